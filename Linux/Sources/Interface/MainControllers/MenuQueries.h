#pragma once

#include "ENodeType.h"
#include "InterfaceRecords.h"

#include <vector>

// The answers the main menu's validation needs. Each query answers whether it
// could be asked; the real one asks the binders and the project panel.
class MenuQueries
{
public:
    virtual ~MenuQueries() = default;

    virtual bool isPreferencesDialogShowedAndFocussed(bool& bAnswer) = 0;
    virtual bool getActiveEditorFileID(int& iFileId) = 0;
    virtual bool getSelectedItemsInProjectTree(std::vector<SSelectedTreeNode>& vNodes) = 0;
    virtual bool getInternalProjectID(int iInterfaceId, int& iProjectId) = 0;
    virtual bool isThereElementsInProjectTree(int iInterfaceId, bool& bAnswer) = 0;
    virtual bool canUndo(bool& bCan) = 0;
    virtual bool canRedo(bool& bCan) = 0;
    virtual bool canCopy(bool& bCan) = 0;
    virtual bool canPaste(bool& bCan) = 0;
    virtual bool canGoBookmark(bool& bCan) = 0;
    virtual bool canGoFileBookmark(bool& bCan) = 0;
    virtual bool canFindNext(bool& bCan) = 0;
    virtual bool isActiveMain(bool& bMain) = 0;
    virtual bool isProjectAreaCollapsed(bool& bCollapsed) = 0;
    virtual bool isMainEditorAreaCollapsed(bool& bCollapsed) = 0;
    virtual bool isEditor2AreaCollapsed(bool& bCollapsed) = 0;
    virtual bool isPreviewOutside(bool& bOutside) = 0;
    virtual bool getAmountOfOperations(int& iCount) = 0;
    virtual bool validateUploadMenuItems(int iItemId, ENodeType eType, bool& bValid) = 0;
    virtual bool validateCancelMenuItems(int iItemId, ENodeType eType, bool& bValid) = 0;
    virtual bool validateConfigurationMenuItems(int iItemId, ENodeType eType, bool& bValid) = 0;
    virtual bool isLwSymbolicLinkCreated(bool& bCreated) = 0;
    // The selected node as the project panel has it.
    virtual void getCurrentSelectedTreeNode(SSelectedTreeNode& node) = 0;
    // A text field of the main window is being edited.
    virtual bool projectOutlineViewHasFocus() = 0;
};
