// The main menu's enabling, check marks and titles.
#include "MenuController.h"

#include "CoreText.h"
#include "MainMenu.h"
#include "MenuQueries.h"
#include "MenuUpdateTrigger.h"

#include <wx/menu.h>

namespace
{
// A flag query's answer; a query that fails leaves the item enabled.
bool FlagOr(bool (MenuQueries::*pfnQuery)(bool&), MenuQueries& q, bool bWhenFailed = true)
{
    // Callers pick the fallback to suit the sense of the flag: those that negate the answer pass
    // false, so that a failed query still enables the item.
    bool bFlag = false;
    return (q.*pfnQuery)(bFlag) ? bFlag : bWhenFailed;
}

// No active file is reported as -1. A query that fails counts as an open editor, so the command
// stays available.
bool EditorOpen(MenuQueries& q)
{
    int iFileId = -1;
    return !q.getActiveEditorFileID(iFileId) || iFileId != -1;
}

// The selection's size, or -1 when it cannot be read.
int SelectedCount(MenuQueries& q, std::vector<SSelectedTreeNode>& vNodes)
{
    return q.getSelectedItemsInProjectTree(vNodes) ? static_cast<int>(vNodes.size()) : -1;
}

// True for exactly one selected node that belongs to a project other than the internal one. An
// unreadable selection counts as true, while none or several give false.
bool OneRealProjectSelected(MenuQueries& q, int iInterfaceId)
{
    std::vector<SSelectedTreeNode> vNodes;
    const int iCount = SelectedCount(q, vNodes);
    if (iCount == -1)
        return true;
    if (iCount != 1)
        return false;
    // The query's result is not tested: if it leaves the id at -1, the comparison below only
    // repeats the test for no project.
    int iInternalProjectId = -1;
    q.getInternalProjectID(iInterfaceId, iInternalProjectId);
    return vNodes[0].iProjectId != -1 && vNodes[0].iProjectId != iInternalProjectId;
}

// While projectOutlineViewHasFocus answers true the command is enabled and the core is not asked,
// since its answer concerns the editor and not the field being edited.
bool EditCommand(MenuQueries& q, bool (MenuQueries::*pfnCan)(bool&))
{
    return q.projectOutlineViewHasFocus() || FlagOr(pfnCan, q);
}

// Upload, Cancel and Configuration: disabled when the core cannot answer.
bool RemoteCommand(MenuQueries& q, bool (MenuQueries::*pfnValidate)(int, ENodeType, bool&))
{
    SSelectedTreeNode node;
    q.getCurrentSelectedTreeNode(node);
    bool bValid = false;
    // Both parts are needed: the query must succeed and its answer must be yes. This is the
    // opposite of FlagOr's default, where failure enables.
    return (q.*pfnValidate)(node.iItemId, node.eType, bValid) && bValid;
}

// A failed query counts as transfers running, so the new project commands are off until the core
// reports exactly 0.
bool NoTransfersRunning(MenuQueries& q)
{
    int iCount = -1;
    return q.getAmountOfOperations(iCount) && iCount == 0;
}
} // namespace

bool MenuController::validateMenuItem(const wxMenuItem* pItem)
{
    // A null item counts as enabled. The other overload takes its inputs as arguments, so the
    // rules can be asked with any MenuQueries object.
    return pItem == nullptr || validateMenuItem(pItem->GetId(), m_iInterfaceId, queries());
}

bool MenuController::validateMenuItem(int iItemId, int iInterfaceId, MenuQueries& q)
{
    // Declared ahead of the switch because a jump to a later case label may not pass its
    // initialisation.
    std::vector<SSelectedTreeNode> vNodes;
    switch (iItemId)
    {
    case EMM_CloseFile:
        // Off while the preferences dialog has the focus, even with a file open. If that cannot be
        // asked, the editor alone decides.
        return !FlagOr(&MenuQueries::isPreferencesDialogShowedAndFocussed, q, false) && EditorOpen(q);
    case EMM_Save:
        // Works on a selection of any size: 3 nodes or an unreadable selection (-1) enable it, 0
        // disables it.
        return SelectedCount(q, vNodes) != 0;
    case EMM_SaveAs:
    {
        const int iCount = SelectedCount(q, vNodes);
        // One new name can serve one node, so 3 selected nodes disable this item although Save
        // stays enabled.
        return iCount == -1 || iCount == 1;
    }
    case EMM_GoToLine:
    case EMM_ToggleBookmark:
    case EMM_Print:
        return EditorOpen(q);
    case EMM_CloseProject:
    case EMM_SaveProject:
        return OneRealProjectSelected(q, iInterfaceId);
    case EMM_CloseAll:
    case EMM_SaveAll:
    {
        bool bAny = false;
        // Enabled when the tree has elements, or when that cannot be found out.
        return !q.isThereElementsInProjectTree(iInterfaceId, bAny) || bAny;
    }
    case EMM_Undo:
        return FlagOr(&MenuQueries::canUndo, q);
    case EMM_Redo:
        return FlagOr(&MenuQueries::canRedo, q);
    case EMM_Cut:
    case EMM_Copy:
    case EMM_Delete:
    case EMM_ToggleFold:
    case EMM_MoveRight:
    case EMM_MoveLeft:
    case EMM_MoveUp:
    case EMM_MoveDown:
    case EMM_UseSelectionForFind:
        // The whole group, moving and folding included, follows the one answer to canCopy.
        return EditCommand(q, &MenuQueries::canCopy);
    case EMM_Paste:
        return EditCommand(q, &MenuQueries::canPaste);
    case EMM_NextBookmark:
    case EMM_PrevBookmark:
        return FlagOr(&MenuQueries::canGoBookmark, q);
    case EMM_NextDocBookmark:
    case EMM_PrevDocBookmark:
        return FlagOr(&MenuQueries::canGoFileBookmark, q);
    case EMM_FindNext:
    case EMM_FindPrevious:
        return FlagOr(&MenuQueries::canFindNext, q);
    case EMM_OpenInSepWindow:
        // Nothing is behind it; an enabled item that does nothing misleads.
        return false;
    case EMM_ShowInMainWindow:
        // Here a failed query disables the item: the preview is taken to be inside the main
        // window.
        return FlagOr(&MenuQueries::isPreviewOutside, q, false);
    case EMM_Mode1Layout:
    case EMM_Mode2Layout:
    case EMM_ShowMainEditorArea:
    case EMM_FocusSecondaryEditor:
        // Each editor area's show or hide item depends on the other area. With editor 2 collapsed,
        // the main area's item is off, so these two items cannot collapse both areas one after the
        // other.
        return !FlagOr(&MenuQueries::isEditor2AreaCollapsed, q, false);
    case EMM_ShowEditor2Area:
    case EMM_ShowOnlyEditor:
    case EMM_FocusMainEditor:
        return !FlagOr(&MenuQueries::isMainEditorAreaCollapsed, q, false);
    case EMM_FocusProjectExplorer:
        return !FlagOr(&MenuQueries::isProjectAreaCollapsed, q, false);
    case EMM_NewProjectServer:
    case EMM_NewProjectWebsite:
        // Both kinds of new project wait until no transfer is running.
        return NoTransfersRunning(q);
    case EMM_Upload:
        return RemoteCommand(q, &MenuQueries::validateUploadMenuItems);
    case EMM_Cancel:
        return RemoteCommand(q, &MenuQueries::validateCancelMenuItems);
    case EMM_Configuration:
        return RemoteCommand(q, &MenuQueries::validateConfigurationMenuItems);
    case EMM_ShowCommandLineUtility:
        // Off once the link exists; a failed query leaves it on.
        return !FlagOr(&MenuQueries::isLwSymbolicLinkCreated, q, false);
    default:
        // Full screen among them: GTK always offers it.
        return true;
    }
}

void MenuController::OnUpdateMenuItem(wxUpdateUIEvent& event)
{
    // Uses the same rules as a direct call to validateMenuItem, so both give the same answer for
    // an item.
    event.Enable(validateMenuItem(event.GetId(), m_iInterfaceId, queries()));
}

// GTK ignores the shortcut of an item that was disabled when it was last
// updated, and wx updates a menu only when it opens: so the whole bar is
// brought up to date at the idle time after anything happened (see
// MenuUpdateTrigger).
void MenuController::OnIdle(wxIdleEvent& event)
{
    // Without this, other idle handlers would not get the event.
    event.Skip();
    if (m_pUpdateTrigger != nullptr)
        m_pUpdateTrigger->idle();
}

// ---- check marks -------------------------------------------------------------------

void MenuController::setCheck(wxMenuItem* pItem, bool& rState, bool bOn)
{
    // The state is stored before the item is tested, so it is kept even when there is no menu item
    // to mark.
    rState = bOn;
    if (pItem != nullptr)
        pItem->Check(bOn);
}

void MenuController::setLineNumbersState(bool bOn) { setCheck(m_pShowLineNumbersMenuItem, m_bLineNumbers, bOn); }
void MenuController::setWhiteSpaceState(bool bOn) { setCheck(m_pShowWhiteSpaceMenuItem, m_bWhiteSpace, bOn); }
void MenuController::setSyntaxHighlightingState(bool bOn)
{
    setCheck(m_pEnableSyntaxHighlightingMenuItem, m_bSyntaxHighlighting, bOn);
}
void MenuController::setAutoCompletionState(bool bOn) { setCheck(m_pEnableAutoCompletionMenuItem, m_bAutoCompletion, bOn); }

void MenuController::setLayoutModeState(int iLayout)
{
    // Any other value is ignored, which keeps the former layout and its mark.
    if (iLayout != 0 && iLayout != 1)
        return;
    m_iLayout = iLayout;
    // Both items are written, so setting one mark clears the other: 0 marks Mode 1 and 1 marks
    // Mode 2.
    if (m_pMode1LayoutMenuItem != nullptr)
        m_pMode1LayoutMenuItem->Check(iLayout == 0);
    if (m_pMode2LayoutMenuItem != nullptr)
        m_pMode2LayoutMenuItem->Check(iLayout == 1);
}

// ---- titles -------------------------------------------------------------------------

// The item keeps its shortcut.
void MenuController::setTitle(wxMenuItem* pItem, int iKey, const char* szFallback)
{
    // Callers pass their item pointers unchecked and rely on this test.
    if (pItem == nullptr)
        return;
    // The shortcut is joined on after menuTitle, which would turn its tab into a space. "Show
    // Project Area<tab>F9" thus becomes "Hide Project Area<tab>F9". iKey picks the translation and
    // szFallback is the English text that goes with it.
    wxString title = menuTitle(TranslatedText(iKey, szFallback));
    const wxString shortcut = pItem->GetItemLabel().AfterFirst('\t');
    if (!shortcut.empty())
        title << '\t' << shortcut;
    pItem->SetItemLabel(title);
}

void MenuController::setShowProjectAreaState(bool bShown)
{
    // The title names what a click will do, not the present state: a shown area offers Hide.
    if (bShown)
        setTitle(m_pShowProjectAreaMenuItem, 35, "Hide Project Area");
    else
        setTitle(m_pShowProjectAreaMenuItem, 34, "Show Project Area");
}

void MenuController::setShowPreviewAreaState(bool bShown)
{
    if (bShown)
        setTitle(m_pShowPreviewMenuItem, 37, "Hide Preview Area");
    else
        setTitle(m_pShowPreviewMenuItem, 36, "Show Preview Area");
}

// A title for each state of an editor area: collapsed or shown, one above
// the other or side by side.
struct SAreaTitles
{
    // A text key and its English fallback make a pair. Top stands for areas one above the other
    // and Side for side by side, also in the table for the second editor, whose texts say Bottom
    // and Right. The type is outside the unnamed namespace because a MenuController method takes
    // it as a parameter.
    int iCollapsedTop;
    const char* szCollapsedTop;
    int iCollapsedSide;
    const char* szCollapsedSide;
    int iShownTop;
    const char* szShownTop;
    int iShownSide;
    const char* szShownSide;
};

namespace
{
// Filled by position, so the pairs must follow the order of the fields: collapsed top, collapsed
// side, shown top, shown side.
const SAreaTitles kMainEditorTitles{40, "Show Top Editor Area", 38, "Show Left Editor Area",
                                    41, "Hide Top Editor Area", 39, "Hide Left Editor Area"};
const SAreaTitles kEditor2Titles{44, "Show Bottom Editor Area", 42, "Show Right Editor Area",
                                 45, "Hide Bottom Editor Area", 43, "Hide Right Editor Area"};
} // namespace

// Chooses one of the four pairs. For the main editor, shown and side by side (both flags false)
// gives key 39, "Hide Left Editor Area".
void MenuController::setAreaTitle(wxMenuItem* pItem, const SAreaTitles& titles, bool bCollapsed, bool horizontal)
{
    if (bCollapsed)
        horizontal ? setTitle(pItem, titles.iCollapsedTop, titles.szCollapsedTop)
                   : setTitle(pItem, titles.iCollapsedSide, titles.szCollapsedSide);
    else
        horizontal ? setTitle(pItem, titles.iShownTop, titles.szShownTop)
                   : setTitle(pItem, titles.iShownSide, titles.szShownSide);
}

void MenuController::setShowMainEditorAreaState(bool bCollapsed, bool horizontal)
{
    setAreaTitle(m_pShowMainEditorAreaMenuItem, kMainEditorTitles, bCollapsed, horizontal);
}

void MenuController::setShowEditor2AreaState(bool bCollapsed, bool horizontal)
{
    setAreaTitle(m_pShowEditor2AreaMenuItem, kEditor2Titles, bCollapsed, horizontal);
}

void MenuController::setShowOnlyEditorAreaState(bool bOnlyEditor, bool horizontal)
{
    // Tested first: once a single editor is shown the item restores the areas, and the direction
    // of the split no longer matters.
    if (bOnlyEditor)
        setTitle(m_pShowOnlyEditorMenuItem, 48, "Restore Areas");
    else if (horizontal)
        setTitle(m_pShowOnlyEditorMenuItem, 47, "Show Top Editor Area Only");
    else
        setTitle(m_pShowOnlyEditorMenuItem, 46, "Show Left Editor Area Only");
}

// Renames every item whose text depends on the split, so the titles agree on one direction. A
// horizontal split with editor 2 collapsed gives "Focus To Bottom Editor" and, through key 44,
// "Show Bottom Editor Area".
void MenuController::setSplitEditorState(const SChangeSplitEditorMode& mode)
{
    const bool horizontal = mode.bSplitHorizontal;
    if (horizontal)
    {
        setTitle(m_pFocusMainEditor, 50, "Focus To Top Editor");
        setTitle(m_pFocusSecondaryEditor, 52, "Focus To Bottom Editor");
    }
    else
    {
        setTitle(m_pFocusMainEditor, 49, "Focus To Left Editor");
        setTitle(m_pFocusSecondaryEditor, 51, "Focus To Right Editor");
    }
    setShowMainEditorAreaState(mode.bMainEditorCollapsed, horizontal);
    setShowEditor2AreaState(mode.bEditor2Collapsed, horizontal);
    setShowOnlyEditorAreaState(mode.bOnlyEditor, horizontal);
}

void MenuController::invalidateOpenFilesMenuItem(char cValue)
{
    // Zero enables the item and any other value disables it.
    if (m_pOpenFilesMenuItem != nullptr)
        m_pOpenFilesMenuItem->Enable(cValue == 0);
}
