/*
 * Answers the menu's questions by calling the core's binders. A query normally hands Ask a pointer
 * to a binder method; Ask checks that the binder exists, makes the call and returns the method's
 * own bool, while the answer itself travels through the reference parameter. The two project panel
 * queries at the end go through the menu controller's project controller instead. Nothing is
 * cached here, so each call asks the binder or panel again.
 */
#include "BinderMenuQueries.h"

#include "EditorBinder.h"
#include "InterfaceBinder.h"
#include "MenuController.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "RemoteBinder.h"

namespace
{
// One query of a binder; false when the binder is not there.
template <class TBinder, class... TArgs, class... TValues>
bool Ask(bool (TBinder::*pfnQuery)(TArgs...), TValues&&... values)
{
    // HasInstance is tested first, so GetThis is not called for a binder that is missing; the
    // caller's variable then keeps the value it had. std::forward keeps an lvalue an lvalue, so a
    // reference parameter of the binder method writes straight into the caller's variable.
    return TBinder::HasInstance() && (TBinder::GetThis()->*pfnQuery)(std::forward<TValues>(values)...);
}
} // namespace

bool BinderMenuQueries::isPreferencesDialogShowedAndFocussed(bool& bAnswer)
{
    return Ask(&InterfaceBinder::IsPreferencesDialogShowedAndFocussed, bAnswer);
}
bool BinderMenuQueries::getActiveEditorFileID(int& iFileId) { return Ask(&EditorBinder::GetActiveEditorFileID, iFileId); }
bool BinderMenuQueries::getSelectedItemsInProjectTree(std::vector<SSelectedTreeNode>& vNodes)
{
    return Ask(&InterfaceBinder::GetSelectedItemsInProjectTree, vNodes);
}
bool BinderMenuQueries::getInternalProjectID(int iInterfaceId, int& iProjectId)
{
    return Ask(&ProjectBinder::GetInternalProjectID, iInterfaceId, iProjectId);
}
bool BinderMenuQueries::isThereElementsInProjectTree(int iInterfaceId, bool& bAnswer)
{
    return Ask(&ProjectBinder::IsthereElementsInProjectTree, iInterfaceId, bAnswer);
}
bool BinderMenuQueries::canUndo(bool& bCan) { return Ask(&InterfaceBinder::CanUndo, bCan); }
bool BinderMenuQueries::canRedo(bool& bCan) { return Ask(&InterfaceBinder::CanRedo, bCan); }
bool BinderMenuQueries::canCopy(bool& bCan) { return Ask(&InterfaceBinder::CanCopy, bCan); }
bool BinderMenuQueries::canPaste(bool& bCan) { return Ask(&InterfaceBinder::CanPaste, bCan); }
bool BinderMenuQueries::canGoBookmark(bool& bCan) { return Ask(&InterfaceBinder::CanGoBookmark, bCan); }
bool BinderMenuQueries::canGoFileBookmark(bool& bCan) { return Ask(&InterfaceBinder::CanGoFileBookmark, bCan); }
bool BinderMenuQueries::canFindNext(bool& bCan) { return Ask(&InterfaceBinder::CanFindNext, bCan); }
bool BinderMenuQueries::isActiveMain(bool& bMain) { return Ask(&EditorBinder::IsActiveMain, bMain); }
bool BinderMenuQueries::isProjectAreaCollapsed(bool& bCollapsed)
{
    return Ask(&InterfaceBinder::IsProjectAreaCollapsed, bCollapsed);
}
bool BinderMenuQueries::isMainEditorAreaCollapsed(bool& bCollapsed)
{
    return Ask(&InterfaceBinder::IsMainEditorAreaCollapsed, bCollapsed);
}
bool BinderMenuQueries::isEditor2AreaCollapsed(bool& bCollapsed)
{
    return Ask(&InterfaceBinder::IsEditor2AreaCollapsed, bCollapsed);
}
bool BinderMenuQueries::isPreviewOutside(bool& bOutside) { return Ask(&InterfaceBinder::IsPreviewOutside, bOutside); }
bool BinderMenuQueries::getAmountOfOperations(int& iCount) { return Ask(&RemoteBinder::GetAmountOfOperations, iCount); }
bool BinderMenuQueries::validateUploadMenuItems(int iItemId, ENodeType eType, bool& bValid)
{
    // Plain values and references can be mixed because Ask deduces the method's parameter types
    // and the passed values as two separate packs; one shared pack would have to match exactly.
    return Ask(&ProjectBinder::ValidateUploadMenuItems, iItemId, eType, bValid);
}
bool BinderMenuQueries::validateCancelMenuItems(int iItemId, ENodeType eType, bool& bValid)
{
    return Ask(&ProjectBinder::ValidateCancelMenuItems, iItemId, eType, bValid);
}
bool BinderMenuQueries::validateConfigurationMenuItems(int iItemId, ENodeType eType, bool& bValid)
{
    return Ask(&ProjectBinder::ValidateConfigurationMenuItems, iItemId, eType, bValid);
}
bool BinderMenuQueries::isLwSymbolicLinkCreated(bool& bCreated)
{
    return Ask(&InterfaceBinder::IsLwSymbolicLinkCreated, bCreated);
}

void BinderMenuQueries::getCurrentSelectedTreeNode(SSelectedTreeNode& node)
{
    // Reset first, so that without a project controller the caller gets a default node and not the
    // one left from an earlier call.
    node = SSelectedTreeNode();
    if (m_rController.m_pProjectController != nullptr)
        m_rController.m_pProjectController->getCurrentSelectedTreeNode(node);
}

bool BinderMenuQueries::projectOutlineViewHasFocus()
{
    // A missing project controller counts as no focus; the result alone does not tell the two
    // cases apart.
    return m_rController.m_pProjectController != nullptr && m_rController.m_pProjectController->projectOutlineViewHasFocus();
}
