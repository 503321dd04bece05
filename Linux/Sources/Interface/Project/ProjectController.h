#pragma once

#include "ERM_RefreshCode.h"
#include "FileTypeNodeData.h"
#include "IconCache.h"
#include "ImageTextAndProgressCell.h"
#include "InterfaceRecords.h"
#include "OutlineNode/OutlineNode.h"
#include "POutlineView.h"
#include "POutlineViewDelegate.h"
#include "ProjectNodeData.h"
#include "SProjectCodeRecords.h"
#include "TruncateMiddle.h"

#include <wx/dnd.h>
#include <wx/string.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class IconSource;
class wxAnyButton;
class wxMenu;
class wxMenuItem;
class wxStaticText;
class wxWindow;
class wxTrackerNode;

// The project panel: the trees of the open projects and what the user does in them.
class ProjectController : public POutlineViewDelegate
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
    FileTypeTreeNode* fileTypeRootTreeNode() const { return &FileTypeRoot(); }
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
    // The files of one folder scan: the same rows as one addFile each, with
    // each tree brought up to date once.
    virtual void addFiles(const SAddFiles& record);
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

    // ---- title, icons, bookmarks ----
    // Writes the title, shortened in the middle to the window's width less 250
    // points. GTK windows show no represented file, edited mark or document
    // icon, so the path, the flag and the image go no further.
    void updateAppTitle(const wxString& title, const wxString& filename, bool bModified, const wxBitmap& image);
    // How wide a title is; the system font of 12 points unless set.
    void setTitleMeasure(TextMeasure measure) { m_fnTitleMeasure = std::move(measure); }
    int getVisibleArea() const { return m_eCurVisibleArea; }
    // Row looks for the four views and the title's fit to the window; called
    // once the views exist.
    void connectRowLooksAndTitle();

    // The icon cache of the window; the panel's own icon source unless
    // another is set.
    IconCache& iconCache() { return *m_pIconCache; }
    // The spinners of the project tree's busy rows; null before awakeFromNib.
    ImageTextAndProgressCell* progressCell() const { return m_pProgressCell.get(); }
    wxBitmap getCachedIcon(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink,
                           bool bFolder, bool bValid) const;
    void storeCachedIcon(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink, bool bFolder,
                         bool bValid, const wxBitmap& icon);
    wxBitmap buildIcon(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink, bool bFolder);
    wxBitmap buildIcon32(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink,
                         bool bFolder);
    static SIcons MakeSIcons();
    // ---- outline views, drops, rename, menus ----
    // Answers for the four views, and the project tree's menus, drags and drops.
    void initOutlineViews();
    bool isCommandPressed() const { return m_bIsCommandPressed; }

    void outlineViewMouseDownAndCommand(POutlineView& view, bool bCommand) override;
    void outlineViewSingleClick(POutlineView& view, bool bSingle) override;
    void outlineViewDoubleAction(POutlineView& view) override;
    std::vector<wxTreeItemId> outlineViewSelectionIndexesForProposedSelection(
        POutlineView& view, const std::vector<wxTreeItemId>& proposed) override;
    void outlineViewOpenItem(POutlineView& view, const wxTreeItemId& item, bool bFocus) override;
    void outlineViewDeleteItem(POutlineView& view, const wxTreeItemId& item) override;
    void outlineViewBelongsToSelection(POutlineView& view, const wxTreeItemId& item) override;
    wxMenu* outlineViewMenuForItem(POutlineView& view, const wxTreeItemId& item) override;
    wxMenu* outlineViewMenuForEmptySpace(POutlineView& view) override;
    wxString outlineViewToolTipForCell(POutlineView& view, const wxTreeItemId& item) override;
    bool outlineViewShouldEditTableColumn(POutlineView& view, const wxTreeItemId& item) override;
    void outlineViewDidEditColumn(POutlineView& view, const wxTreeItemId& item) override;
    void outlineViewSetObjectValue(POutlineView& view, const wxTreeItemId& item, const wxString& text) override;
    void controlTextDidEndEditing(POutlineView& view, const wxTreeItemId& item, const wxString& text) override;
    void outlineViewDidAbortEditingAtColumn(POutlineView& view, const wxTreeItemId& item) override;

    // The views' double-click actions.
    void projectAreaDoubleClick();
    void fileTypesAreaDoubleClick();
    void openFilesAreaDoubleClick();
    void bookmarksAreaDoubleClick();

    // Drags and drops in the project tree. What a drop carries: whether it is
    // this tree's own drag, the file names, and whether it was text alone.
    struct SDrop
    {
        bool bInternal = false;
        bool bTextOnly = false;
        std::vector<std::string> files;
    };
    // The start of a drag of the rows (in row order); false refuses it. The
    // path is the last row's.
    bool outlineViewWriteItems(POutlineView& view, const std::vector<wxTreeItemId>& items, wxString& path);
    // A child index of -1 proposes a drop onto the item; a null item is the root.
    wxDragResult outlineViewValidateDrop(POutlineView& view, bool bFromThisTree, const wxTreeItemId& item,
                                         int iChildIndex);
    bool outlineViewAcceptDrop(POutlineView& view, const SDrop& drop, const wxTreeItemId& item, int iChildIndex);
    // The drag's rows, for as long as the controller holds them.
    struct SDraggedRow
    {
        unsigned long long uSerial = 0;
        std::shared_ptr<ProjectNodeData> pRecord;
    };
    std::shared_ptr<const std::vector<SDraggedRow>> projectDraggedNodes() const { return m_pProjectDraggedNodes; }

    // In-place editing of the selected row (the menus' Rename items).
    void renameProjClick();
    void renameFoldClick();
    void renameFileClick();

    // Menus: whether an item of the row menus is enabled, and the Upload title.
    bool validateMenuItem(const wxMenuItem* pItem) const;
    wxString uploadTitle() const;
    wxMenu* projectTreeMenu() const { return m_pProjectTreeMenu.get(); }
    wxMenu* projectLocalMenu() const { return m_pProjectLocalMenu.get(); }
    wxMenu* folderLocalMenu() const { return m_pFolderLocalMenu.get(); }
    wxMenu* fileLocalMenu() const { return m_pFileLocalMenu.get(); }

    // Empty space.
    void newProjectClick();
    void newProjectFFClick();
    void newProjectFromServerClick();
    void openProjectClick();
    void newFileClick();
    void addExistingFileClick();
    // Project menu.
    void addExistingFileProjClick();
    void saveAllProjClick();
    void saveAsTemplateProjClick();
    void deleteProjClick();
    void closeProjClick();
    void uploadProjClick();
    void cancelProjClick();
    void showInBrowserProjClick();
    void configurationClick();
    // Folder menu.
    void newFileFoldClick();
    void newFolderFoldClick();
    void duplicateFoldClick();
    void copyLinkFoldClick();
    void deleteFoldClick();
    void showInFinderFoldClick();
    void deleteRefFoldClick();
    void repairRefFoldClick();
    void uploadFolderClick();
    void cancelFolderClick();
    void showInBrowserFolderClick();
    // File menu.
    void openFileClick();
    void saveFileClick();
    void saveAsFileClick();
    void duplicateFileClick();
    void deleteFileClick();
    void showInFinderFileClick();
    void deleteRefFileClick();
    void repairRefFileClick();
    void uploadFileClick();
    void cancelFileClick();
    void showInBrowserFileClick();
    // The bottom bar.
    void collapseClick();
    void openFilePopupClick(int iFileId);
    // The text being edited in the main window (the rename editor among them).
    bool projectOutlineViewHasFocus() const;
    void copyActionInOutlineView();
    void cutActionInOutlineView();
    void pasteActionInOutlineView();

    // Items of the row menus.
    wxMenuItem* m_pAddFileProjMenuItem = nullptr;
    wxMenuItem* m_pSaveAllProjMenuItem = nullptr;
    wxMenuItem* m_pSaveAsThemeProjMenuItem = nullptr;
    wxMenuItem* m_pDelProjMenuItem = nullptr;
    wxMenuItem* m_pRenameProjMenuItem = nullptr;
    wxMenuItem* m_pCloseProjMenuItem = nullptr;
    wxMenuItem* m_pRemoteProjMenuItem = nullptr;
    wxMenuItem* m_pUploadProjMenuItem = nullptr;
    wxMenuItem* m_pCancelProjMenuItem = nullptr;
    wxMenuItem* m_pShowInBroserProjMenuItem = nullptr;
    wxMenuItem* m_pConfigProjMenuItem = nullptr;
    wxMenuItem* m_pNewFileFoldMenuItem = nullptr;
    wxMenuItem* m_pNewFolderFoldMenuItem = nullptr;
    wxMenuItem* m_pDuplicateFoldMenuItem = nullptr;
    wxMenuItem* m_pCpyLnkFoldMenuItem = nullptr;
    wxMenuItem* m_pDelFoldMenuItem = nullptr;
    wxMenuItem* m_pRenameFoldMenuItem = nullptr;
    wxMenuItem* m_pShowInFinderFoldMenuItem = nullptr;
    wxMenuItem* m_pDelRefFoldMenuItem = nullptr;
    wxMenuItem* m_pRepRefFoldMenuItem = nullptr;
    wxMenuItem* m_pRemoteFolMenuItem = nullptr;
    wxMenuItem* m_pUploadFolderMenuItem = nullptr;
    wxMenuItem* m_pCancelFolderMenuItem = nullptr;
    wxMenuItem* m_pShowInBrowserFolderMenuItem = nullptr;
    wxMenuItem* m_pOpenFileMenuItem = nullptr;
    wxMenuItem* m_pSaveFileMenuItem = nullptr;
    wxMenuItem* m_pSaveAsFileMenuItem = nullptr;
    wxMenuItem* m_pDuplicateFileMenuItem = nullptr;
    wxMenuItem* m_pDelFileMenuItem = nullptr;
    wxMenuItem* m_pRenameFileMenuItem = nullptr;
    wxMenuItem* m_pShowInFinderFileMenuItem = nullptr;
    wxMenuItem* m_pDelRefFileMenuItem = nullptr;
    wxMenuItem* m_pRepRefFileMenuItem = nullptr;
    wxMenuItem* m_pRemoteFileMenuItem = nullptr;
    wxMenuItem* m_pUploadFileMenuItem = nullptr;
    wxMenuItem* m_pCancelFileMenuItem = nullptr;
    wxMenuItem* m_pShowInBrowserFileMenuItem = nullptr;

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
    // A file's row in each tree; the files-by-type one only when the core
    // knows the file's project (false otherwise), in its category, which is
    // null when none is found.
    void AddProjectTreeFileRow(ProjectTreeNode* pParent, const SAddFile& record, const wxString& path,
                               const wxString& name);
    bool AddFileTypeFileRow(const SAddFile& record, const wxString& path, const wxString& name,
                            FileTypeTreeNode*& pCategory);
    void ExpandNonProjectsHeader(const ProjectTreeNode* pParent);
    // The files-by-type tree after additions: every project row and the
    // categories that took files open.
    void ShowFileTypeRows(const std::vector<FileTypeTreeNode*>& vCategories);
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
    // While the files-by-type tree has never been shown, its file rows wait
    // here, with the icons marks gave them meanwhile, and are made when
    // anything else asks for the tree; additions alone cost no rows. Only
    // the project of a file's parents is kept: its category is found from it.
    struct SPendingTypeRow
    {
        int iFileID = -1;
        int iProjectID = -1;
        ENodeType nodeType = ENT_File;
        bool bImage = false;
        bool bValid = true;
        std::string sPath;
    };
    mutable std::vector<SPendingTypeRow> m_PendingTypeRows;
    std::unordered_map<int, wxBitmap> m_PendingTypeIcons;
    bool TypeRowsWait() const;
    void KeepPendingTypeRow(const SAddFile& file);
    // The tree with every waiting row made.
    FileTypeTreeNode& FileTypeRoot() const;
    void AddPendingTypeRows();
    std::unique_ptr<ProjectTreeNode> m_pOpenFilesRootTreeNode;
    std::unique_ptr<ProjectTreeNode> m_pBookmarksRootTreeNode;
    std::shared_ptr<const std::vector<SDraggedRow>> m_pProjectDraggedNodes;
    int m_iCurOpenFileId = -1;
    bool m_bCurFileModified = false;
    int m_iInternalProjectId = -1;
    int m_iInterfaceId = -1;
    int m_iTempItemId = -1;
    int m_iTempProjectId = -1;
    ENodeType m_eTempNodeType = ENT_File;
    wxString m_pAppTitle = "Loomwright";
    wxString m_pCurrentTitle = "Loomwright";
    wxWindow* m_pProjectTreeView = nullptr;
    int m_eCurVisibleArea = EVA_Project;
    std::string m_sNoFilesLoadedText = "No Files Loaded";
    std::string m_sNoFilesOpenedText = "No Files Opened";
    std::string m_sNoBookmarksAddedText = "No Bookmarks Added";
    bool m_bIsCommandPressed = false;
    IconSource* m_pIconSource = nullptr;
    std::unique_ptr<wxMenu> m_pOpenFilesMenu;
    std::vector<SOpenFileItem> m_OpenFileItems;

    // ---- share A ----
    void useOwnIconCache();
    void ResetTitle();
    // "<project> - " for a file under a project row, else empty.
    wxString ProjectPrefixOf(int iFileId) const;
    static bool ShowFullPath();
    // Writes the title of the shown file and keeps it as the current one.
    void ShowTitle(const wxString& title, const wxString& path, bool bModified, const wxBitmap& icon);
    wxBitmap TitleIcon(const wxString& path, bool bModified, ENodeType eType, bool bValid) const;
    // The title of the shown file: its project, its name and the edited mark.
    void ShowFileTitle();
    const ProjectNodeData* TitleRowOf(int iFileId) const;
    // Gives rows whose icons or marks changed their new looks.
    static void RefreshLooks(POutlineView* pView);
    std::shared_ptr<ProjectNodeData> BookmarkRecord(int iFileId, int iLine, const std::string& comment) const;
    void ShowTree(int iArea);
    // The four view buttons: their pictures, and a click switches the view.
    void connectViewButtons();
    ProjectTreeNode* BookmarksHeader() const { return headerNodeOfType(kBookmarksHeader, m_pBookmarksOutlineView); }
    SSelectedTreeNode SelectedEntry(const ProjectTreeNode* pRow) const;
    static void SelectAlone(POutlineView* pView, const ProjectTreeNode* pRow);
    // A row below the top level shows its new name once its parent is reloaded.
    template <class T> static void ReloadNameOf(POutlineView* pView, const OutlineNode<T>* pRow)
    {
        if (pView && pRow && pRow->Parent())
            pView->reloadItem(pRow->Parent());
    }

    std::unique_ptr<IconCache> m_pIconCache;
    std::unique_ptr<ImageTextAndProgressCell> m_pProgressCell;
    TextMeasure m_fnTitleMeasure;
    // ---- share B ----
    // Which of the four views, null for another.
    ProjectTreeNode* ProjectNodeOf(const POutlineView& view, const wxTreeItemId& item) const;
    static void ToggleRow(POutlineView* pView, const wxTreeItemId& item);
    void BuildMenus();
    void ConnectBottomBar();
    void WatchMainWindow();
    void ForgetWindows();
    void BindMenuChecks(wxMenu* pMenu);
    void initDragDrop();
    // The commit of an edited name by the row's kind.
    void CommitName(const ProjectNodeData& record, const wxString& text);
    static void SetNameOfRecord(ProjectNodeData& record, const wxString& text);
    // The row's kind among the row menus' items; Rule is what the kind asks.
    bool NeedsValidNode(const wxMenuItem* pItem) const;
    bool NeedsOneRow(const wxMenuItem* pItem) const;
    int CoreAnswer(const wxMenuItem* pItem, const ProjectNodeData& node) const;
    void EditSelectedRow(bool (ProjectNodeData::*pfnKind)() const);
    std::unique_ptr<wxMenu> m_pProjectTreeMenu;
    std::unique_ptr<wxMenu> m_pProjectLocalMenu;
    std::unique_ptr<wxMenu> m_pFolderLocalMenu;
    std::unique_ptr<wxMenu> m_pFileLocalMenu;
    std::unique_ptr<wxTrackerNode> m_pWindowWatch;
};
