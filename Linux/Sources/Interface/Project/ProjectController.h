#pragma once

#include "ERM_RefreshCode.h"
#include "InterfaceRecords.h"
#include "SProjectCodeRecords.h"

#include <vector>

class wxWindow;

// The project panel: the trees of the open projects and what the user does in them.
class ProjectController
{
public:
    virtual ~ProjectController() = default;

    // ---- interface manager: panel views, focus and selection ---------------
    virtual void setProjectAreaButtonState(bool bCollapsed);
    virtual void selectFirstProject();
    virtual void setFocusProjectOutlineView();
    virtual void getCurrentSelectedTreeNode(SSelectedTreeNode& node);
    virtual void getCurrentSelectedTreeNodes(std::vector<SSelectedTreeNode>& nodes);
    virtual void showProjectTree();
    virtual void showOrderedFilesByTypeTree();
    virtual void showOpenFilesTree();
    virtual void showBookmarksTree();

    // ---- reference manager: the bookmarks view ------------------------------
    virtual void updateBookmarksList();
    virtual void addBookmark(const SAddBookmark& bookmark);
    virtual void deleteBookmark(int iRow);
    virtual void updateBookmark(const SUpdateBookmark& bookmark);
    virtual void updateBookmarkFileName(const SUpdateBookmarkFileName& rename);
    virtual void updateBookmarkImage(const SUpdateBookmarkImage& image);
    virtual void selectBookmark(int iRow);

    // ---- the main window ----------------------------------------------------
    virtual void mainWindowResized();

    // ---- life cycle ----------------------------------------------------------
    // The view that hosts the trees.
    virtual void setTreeView(wxWindow* pTreeView);

    // ---- project codes ------------------------------------------------------
    virtual void setInternalProjectId(int iProjectId);
    virtual void setInterfaceId(int iInterfaceId);

    // A new folder in the tree and the checks of its name.
    virtual void addNewTempFolder(const SShowNewFolder& record);
    virtual void alertEmptyFolderName(const SShow_NF_FolderNameIsEmpty& record);
    virtual void alertInvalidFolderName(const SShow_NF_NotValidFolderName& record);
    virtual void alertFolderExists(const SShow_NF_FolderNameExistsInFS& record);
    virtual void alertInParentFolderName(const SShow_NF_FolderExistsInParent& record);
    virtual void startEditingNewFolder(const SSetNewFolderInEditionMode& record);

    // Questions before an upload, a duplicate or a removal.
    virtual void alertSaveProjectBeforeUpload(const SShowUploadProjectDialog& record);
    virtual void alertSaveFolderBeforeUpload(const SShowUploadFolderDialog& record);
    virtual void alertSaveFileBeforeUpload(const SShowUploadFileDialog& record);
    virtual void alertSaveFileBeforeDuplicate(const SShowDuplicateFileDialog& record);
    virtual void alertSaveFolderBeforeDuplicate(const SShowDuplicateFolderDialog& record);
    virtual void alertDeleteFileRef(const SShowDeleteFileReferenceDialog& record);
    virtual void alertSaveProjectBeforeSaveAsTemplate(const SShowSaveAsTemplateSaveProjectDialog& record);
    virtual void alertDeleteFilename(const SShowDeleteFileDialog& record);
    virtual void alertDeleteFolderName(const SShowDeleteFolderDialog& record);
    virtual void alertDeleteProjectName(const SShowDeleteProjectDialog1& record);
    virtual void alertInInterfaceProjectNameLP(const SShowProjectIsCurrentlyInInterfaceLP& record);

    // Renames in the tree.
    virtual void renameProject(const SRenameProject& record);
    virtual void alertEmptyProjectName(const SShow_PR_ProjectNameIsEmpty& record);
    virtual void alertInvalidProjectName(const SShow_PR_NotValidProjectName& record);
    virtual void alertProjectExists(const SShow_PR_ProjectNameExistsInFS& record);
    virtual void alertInInterfaceProjectName(const SShow_PR_ProjectExistsInInterface& record);
    virtual void startEditingProject(int iProjectId);
    virtual void renameFolder(const SRenameFolder& record);
    virtual void alertEmptyFolderNameRF(const SShow_FR_FolderNameIsEmpty& record);
    virtual void alertInvalidFolderNameRF(const SShow_FR_NotValidFolderName& record);
    virtual void alertFolderExistsRF(const SShow_FR_FolderNameExistsInFS& record);
    virtual void alertInParentFolderNameRF(const SShow_FR_FolderExistsInParent& record);
    virtual void startEditingFolder(const SSetFolderInEditionMode& record);
    virtual void renameFile(const SRenameFile& record);
    virtual void alertEmptyFilename(const SShow_FIR_FileNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_FIR_NotValidFileName& record);
    virtual void alertFileExists(const SShow_FIR_FileNameExistsInFS& record);
    virtual void alertInParentFilename(const SShow_FIR_FileExistsInParent& record);
    virtual void startEditingFile(const SSetFileInEditionMode& record);

    // Repaired references.
    virtual void setItemLocation(const SSetItemLocation& record);
    virtual void setItemState(const SSetItemState& record);

    // The tree, the open files and the selection.
    virtual void addProject(const SAddProject& record);
    virtual void deleteProject(const SDelProject& record);
    virtual void addFolder(const SAddFolder& record);
    virtual void deleteFolder(const SDelFolder& record);
    virtual void showAndSelectFile(int iFileId, int inProject);
    virtual void deselectAll();
    virtual void addFile(const SAddFile& record);
    virtual void deleteFile(const SDelFile& record);
    virtual void addOpenFile(const SAddOpenFile& record);
    virtual void refreshProjectTree();
    virtual void closeFileWithId(int iFileId);
    virtual void selectShowedFile(const SSelectShowedFile& record);
    virtual void changeModifyState(const SChangeModifyState& record);
    virtual void changeItemValidState(const SChangeItemValidState& record);
    // Writes the answer into the record.
    virtual void isImageObject(SImageQuestion& record);

    // ---- the progress indicator of one row ---------------------------------
    virtual void showProgressIndicator(bool bShow, ENodeType nodeType, int iProjectId, int iItemId);
};
