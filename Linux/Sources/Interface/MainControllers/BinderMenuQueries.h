/*
 * Gives the menu code one object to question about the program's state. Where a query has both a
 * bool result and a reference parameter, the result says whether the question was answered and the
 * parameter holds the answer, so read the parameter only after true. getCurrentSelectedTreeNode
 * reports nothing back, and projectOutlineViewHasFocus returns the answer itself.
 */
#pragma once

#include "MenuQueries.h"

class MenuController;

// The menu's answers from the core's binders and the project panel.
class BinderMenuQueries : public MenuQueries
{
public:
    explicit BinderMenuQueries(MenuController& controller) : m_rController(controller) {}

    bool isPreferencesDialogShowedAndFocussed(bool& bAnswer) override;
    bool getActiveEditorFileID(int& iFileId) override;
    bool getSelectedItemsInProjectTree(std::vector<SSelectedTreeNode>& vNodes) override;
    bool getInternalProjectID(int iInterfaceId, int& iProjectId) override;
    bool isThereElementsInProjectTree(int iInterfaceId, bool& bAnswer) override;
    bool canUndo(bool& bCan) override;
    bool canRedo(bool& bCan) override;
    bool canCopy(bool& bCan) override;
    bool canPaste(bool& bCan) override;
    bool canGoBookmark(bool& bCan) override;
    bool canGoFileBookmark(bool& bCan) override;
    bool canFindNext(bool& bCan) override;
    bool isActiveMain(bool& bMain) override;
    bool isProjectAreaCollapsed(bool& bCollapsed) override;
    bool isMainEditorAreaCollapsed(bool& bCollapsed) override;
    bool isEditor2AreaCollapsed(bool& bCollapsed) override;
    bool isPreviewOutside(bool& bOutside) override;
    bool getAmountOfOperations(int& iCount) override;
    bool validateUploadMenuItems(int iItemId, ENodeType eType, bool& bValid) override;
    bool validateCancelMenuItems(int iItemId, ENodeType eType, bool& bValid) override;
    bool validateConfigurationMenuItems(int iItemId, ENodeType eType, bool& bValid) override;
    bool isLwSymbolicLinkCreated(bool& bCreated) override;
    void getCurrentSelectedTreeNode(SSelectedTreeNode& node) override;
    bool projectOutlineViewHasFocus() override;

private:
    // Not owned: the controller must outlive this object. Its project controller is looked up
    // through it on each call, so that one may be set or cleared later.
    MenuController& m_rController;
};
