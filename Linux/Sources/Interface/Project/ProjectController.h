#pragma once

#include "ERM_RefreshCode.h"
#include "FileTypeNodeData.h"
#include "InterfaceRecords.h"
#include "OutlineNode/OutlineNode.h"
#include "POutlineView.h"
#include "ProjectNodeData.h"
#include "SProjectCodeRecords.h"

#include <wx/string.h>

#include <memory>
#include <string>
#include <vector>

class IconSource;
class wxAnyButton;
class wxMenu;
class wxStaticText;
class wxWindow;

// The project panel: the trees of the open projects and what the user does in them.
class ProjectController
{
public:
    using ProjectTreeNode = OutlineNode<ProjectNodeData>;
    using FileTypeTreeNode = OutlineNode<FileTypeNodeData>;

    // Header types of header rows.
    static constexpr int kNonProjectFilesHeader = 0;
    static constexpr int kBookmarksHeader = 1;
    // The visible tree.
    enum EVA_VisibleArea : int
    {
        EVA_Project = 0,
        EVA_FilesByType = 1,
        EVA_OpenFiles = 2,
        EVA_Bookmarks = 3,
    };

    // What a selection query reports; each query has its own default type.
    struct sItemInfo
    {
        int iItemId = -1;
        int iProjectId = -1;
        wxString path;
        ENodeType eNodeType = ENT_File;
    };

    ProjectController();
    virtual ~ProjectController();
    ProjectController(const ProjectController&) = delete;
    ProjectController& operator=(const ProjectController&) = delete;

    // ---- set-up and the shape of the trees ------------------------------------
    // Creates the four views in their containers and prepares them.
    virtual void awakeFromNib();
    void initOutlineViewData();
    // The first top-level header of the type in the view's tree, or null.
    ProjectTreeNode* headerNodeOfType(int iHeaderType, const POutlineView* pOutlineView) const;
    ProjectTreeNode* addNonProjectsNode();
    void removeNonProjectsNodeIfEmpty();
    ProjectTreeNode* addBookmarksNode();
    void removeBookmarksNodeIfEmpty();
    // Top-level project rows of the project tree; the header is not counted.
    int projectsCount() const;

    int interfaceId() const { return m_iInterfaceId; }
    int internalProjectId() const { return m_iInternalProjectId; }
    const wxString& appTitle() const { return m_pAppTitle; }
    void setAppTitle(const wxString& title) { m_pAppTitle = title; }
    const wxString& currentTitle() const { return m_pCurrentTitle; }
    void setCurrentTitle(const wxString& title) { m_pCurrentTitle = title; }
    int curVisibleArea() const { return m_eCurVisibleArea; }
    // The file shown in the editor, -1 for none.
    int curOpenFileId() const { return m_iCurOpenFileId; }
    void setCurOpenFileId(int iFileId) { m_iCurOpenFileId = iFileId; }

    // Row icons come from the source; without one rows have none.
    void setIconSource(IconSource* pSource) { m_pIconSource = pSource; }
    wxBitmap iconForPath(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink, bool bFolder,
                         bool bValid) const;

    // ---- look-ups ----------------------------------------------------------------
    std::vector<ProjectTreeNode*> childrenForProjectItem(const ProjectTreeNode* pNode) const;
    std::vector<FileTypeTreeNode*> childrenForFileTypeItem(const FileTypeTreeNode* pNode) const;
    std::vector<ProjectTreeNode*> childrenForOpenFilesItem(const ProjectTreeNode* pNode) const;
    std::vector<ProjectTreeNode*> childrenForBookmarksItem(const ProjectTreeNode* pNode) const;
    // Whether the ancestor is the node itself or one of its parents.
    static bool treeNode(const ProjectTreeNode* pNode, const ProjectTreeNode* pIsDescendantOfNode);
    // Index of the first open-files pop-up item of the file, or -1.
    int openItemWithId(int iFileId) const;
    ProjectTreeNode* findFirstProject() const;
    ProjectTreeNode* projectNodeWithId(int iProjectId) const;
    std::vector<ProjectTreeNode*> projectSelectedNodes() const;
    static ProjectTreeNode* findFirstFolderNodeInNode(const ProjectTreeNode* pNode, int iId);
    // The project's row itself when no folder has the id.
    ProjectTreeNode* folderNodeInProject(int iProjectId, int iFolderId) const;
    static ProjectTreeNode* findFirstFileNodeInNode(const ProjectTreeNode* pNode, int iId);
    ProjectTreeNode* fileNodeInProject(int iProjectId, int iFileId) const;
    // Makes the "Non-Project Files" header when the internal project is asked for.
    ProjectTreeNode* containerNodeInProject(int iProjectId, int iItemId, bool bIsProject);
    static void findFileNodesInNode(const ProjectTreeNode* pNode, int iId, std::vector<ProjectTreeNode*>& addTo);
    static void findFolderNodesInNode(const ProjectTreeNode* pNode, int iId, std::vector<ProjectTreeNode*>& addTo);
    std::vector<ProjectTreeNode*> projectFileNodesWithId(int iId) const;
    std::vector<ProjectTreeNode*> projectFolderNodesWithId(int iId) const;
    std::vector<ProjectTreeNode*> projectNodesContainingFileId(int iId) const;
    int projectContainingNode(const ProjectTreeNode* pNode) const;
    // The row at the end of a path of (id, type) pairs, project first.
    ProjectTreeNode* findItemInProject(const NodeChain& lParents);
    // The category row for the language under the path's project, made when missing.
    FileTypeTreeNode* findCategoryInProject(const NodeChain& lParents, int iLanguageId);

    // ---- selection ---------------------------------------------------------------
    sItemInfo fileInfoAtRow(int iRow) const;
    sItemInfo fileSelectedInfo() const;
    sItemInfo folderSelectedInfo() const;
    sItemInfo projectSelectedInfo() const;
    int fileSelected(const POutlineView* pOutlineView) const;
    int projectSelected() const;
    int folderSelected() const;
    int bookmarkSelected() const;
    ProjectTreeNode* fileNodeSelected() const;
    ProjectTreeNode* folderNodeSelected() const;
    ProjectTreeNode* projectNodeSelected() const;
    ProjectTreeNode* containerNodeInProjectSelected() const;
    FileTypeTreeNode* containerNodeInFileTypeSelected() const;
    ProjectTreeNode* containerNodeInOpenFilesSelected() const;
    ProjectTreeNode* containerNodeInBookmarksSelected() const;
    bool isInternalProjectFileSelected() const;
    static bool isImageFilename(const wxString& path);

    // The open-files pop-up: per item, the file id and the row's record.
    struct SOpenFileItem
    {
        int iFileId = -1;
        std::shared_ptr<ProjectNodeData> pRecord;
    };
    const std::vector<SOpenFileItem>& openFileItems() const { return m_OpenFileItems; }
    wxMenu* openFilesMenu() const { return m_pOpenFilesMenu.get(); }

    ProjectTreeNode* projectRootTreeNode() const { return m_pProjectRootTreeNode.get(); }
    FileTypeTreeNode* fileTypeRootTreeNode() const { return m_pFileTypeRootTreeNode.get(); }
    ProjectTreeNode* openFilesRootTreeNode() const { return m_pOpenFilesRootTreeNode.get(); }
    ProjectTreeNode* bookmarksRootTreeNode() const { return m_pBookmarksRootTreeNode.get(); }

    // ---- outlets, connected by the main window before awakeFromNib ------------
    wxWindow* m_pMainWindow = nullptr;
    // The containers of the four trees; each view fills its container.
    wxWindow* m_pOutlineviewScrollview = nullptr;
    wxWindow* m_pFileTypeOutlineviewScrollview = nullptr;
    wxWindow* m_pOpenFilesOutlineviewScrollview = nullptr;
    wxWindow* m_pBookmarksOutlineviewScrollview = nullptr;
    POutlineView* m_pProjectOutlineView = nullptr;
    POutlineView* m_pFileTypeOutlineView = nullptr;
    POutlineView* m_pOpenFilesOutlineView = nullptr;
    POutlineView* m_pBookmarksOutlineView = nullptr;
    wxAnyButton* m_pProjectAreaButton = nullptr;
    wxAnyButton* m_pOpenFilesButton = nullptr;
    wxAnyButton* m_pShowProjectTreeButton = nullptr;
    wxAnyButton* m_pShowFilesByTypeTreeButton = nullptr;
    wxAnyButton* m_pShowOpenFilesTreeButton = nullptr;
    wxAnyButton* m_pShowBookmarksTreeButton = nullptr;
    wxStaticText* m_pLabel = nullptr;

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
    // The host of the trees; the empty-view label is laid over it.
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
    // Sets or clears the progress mark of a project, folder or file row.
    virtual void showProgressIndicator(bool bShow, int iNodeType, int iProjectId, int iItemId);

private:
    // Tree changes that the tree's view follows at once.
    template <class T>
    static OutlineNode<T>* InsertRow(POutlineView* pView, OutlineNode<T>* pParent, size_t index,
                                     std::unique_ptr<OutlineNode<T>> pChild)
    {
        OutlineNode<T>* pAdded = pParent->Insert(index, std::move(pChild));
        if (pView)
            pView->nodeInserted(pAdded);
        return pAdded;
    }
    template <class T>
    static OutlineNode<T>* AppendRow(POutlineView* pView, OutlineNode<T>* pParent, std::unique_ptr<OutlineNode<T>> pChild)
    {
        return InsertRow(pView, pParent, pParent->ChildCount(), std::move(pChild));
    }
    template <class T> static void RemoveRow(POutlineView* pView, OutlineNode<T>* pNode)
    {
        if (pView)
            pView->nodeRemoved(pNode);
        if (OutlineNode<T>* pParent = pNode->Parent())
            pParent->Remove(pNode);
    }
    static void Reload(POutlineView* pView);
    // Selects the row alone and opens its name for editing.
    void EditRow(ProjectTreeNode* pRow, bool bExpandParent);
    template <class T> static void Expand(POutlineView* pView, const OutlineNode<T>* pNode)
    {
        if (pView)
            pView->expandNode(pNode);
    }
    // The top-level row of the project in a tree, or null.
    FileTypeTreeNode* FileTypeProjectRow(int iProjectId) const;
    ProjectTreeNode* OpenFilesProjectRow(int iProjectId) const;
    // Keeps the internal project's top-level row last.
    template <class T> void KeepInternalRowLast(POutlineView* pView, OutlineNode<T>& root);
    FileTypeTreeNode* AddFileTypeProjectRow(int iProjectId);
    ProjectTreeNode* AddOpenFilesProjectRow(const SAddOpenFile& record);
    void AddOpenFilesMenuItem(const std::shared_ptr<ProjectNodeData>& pRecord);
    void RemoveFileFromFileTypeTree(int iFileId);
    void ShowLabelOfVisibleTree(bool bProjectTreeToo);
    ProjectTreeNode* TopRowOfProject(int iProjectId) const;
    sItemInfo SelectedInfo(const ProjectTreeNode* pRow, ENodeType eDefault, bool (ProjectNodeData::*pfnKind)() const) const;
    ProjectTreeNode* SelectedProjectRowOf(bool (ProjectNodeData::*pfnKind)() const) const;
    POutlineView* CreateOutlineView(wxWindow* pContainer, bool bEditLabels);
    void ShowLabel(const std::string& text);
    void HideLabel();
    // After a row is added: the label goes, unless it covers an empty
    // bookmarks tree that is the one shown.
    void ApplyLabelRuleAfterAddition();
    static void CentreLabel(wxStaticText* pLabel, wxWindow* pTreeView);
    // The first header of the type among the root's children, or null.
    static ProjectTreeNode* HeaderIn(const ProjectTreeNode& root, int iHeaderType);

    std::unique_ptr<ProjectTreeNode> m_pProjectRootTreeNode;
    std::unique_ptr<FileTypeTreeNode> m_pFileTypeRootTreeNode;
    std::unique_ptr<ProjectTreeNode> m_pOpenFilesRootTreeNode;
    std::unique_ptr<ProjectTreeNode> m_pBookmarksRootTreeNode;
    std::vector<ProjectTreeNode*> m_pProjectDraggedNodes;
    int m_iCurOpenFileId = -1;
    int m_iInternalProjectId = -1;
    int m_iInterfaceId = -1;
    int m_iTempItemId = -1;
    int m_iTempProjectId = -1;
    ENodeType m_eTempNodeType = ENT_File;
    wxString m_pAppTitle = "Loomwright";
    wxString m_pCurrentTitle;
    wxWindow* m_pProjectTreeView = nullptr;
    int m_eCurVisibleArea = EVA_Project;
    std::string m_sNoFilesLoadedText = "No Files Loaded";
    std::string m_sNoFilesOpenedText = "No Files Opened";
    std::string m_sNoBookmarksAddedText = "No Bookmarks Added";
    bool m_bIsCommandPressed = false;
    IconSource* m_pIconSource = nullptr;
    std::unique_ptr<wxMenu> m_pOpenFilesMenu;
    std::vector<SOpenFileItem> m_OpenFileItems;
};
