// Rows by the core's addresses, and what is selected.
#include "ImageFileTypes.h"
#include "ProjectBinder.h"
#include "ProjectController.h"

namespace
{
using ProjectTreeNode = ProjectController::ProjectTreeNode;

// A null node asks for the top level, so the root's children are returned. The four childrenFor...
// methods differ only in the root they pass.
template <class T> std::vector<OutlineNode<T>*> ChildrenOr(const OutlineNode<T>* pNode, const OutlineNode<T>& root)
{
    return (pNode ? *pNode : root).Snapshot();
}

// The first row below the node, depth first, that is of the kind and has the id.
ProjectTreeNode* FindFirstBelow(const ProjectTreeNode* pNode, int iId, bool (ProjectNodeData::*pfnKind)() const)
{
    if (!pNode)
        return nullptr;
    for (ProjectTreeNode* pChild : pNode->Snapshot())
    {
        // A child is tested before its own children, so a matching folder is found ahead of a
        // match nested inside it. The kind is tested with the id because rows of different kinds
        // may carry the same number.
        if ((pChild->Record().get()->*pfnKind)() && (*pChild)->itemId() == iId)
            return pChild;
        // Only containers are searched further down; the first hit ends the whole search.
        if ((*pChild)->isContainer())
            if (ProjectTreeNode* pFound = FindFirstBelow(pChild, iId, pfnKind))
                return pFound;
    }
    return nullptr;
}

// Collects every match instead of stopping at the first, and goes on below a matching row too.
// Results are added to addTo without clearing it. pNode must not be null, as it is not tested
// here.
void FindAllBelow(const ProjectTreeNode* pNode, int iId, bool (ProjectNodeData::*pfnKind)() const,
                  std::vector<ProjectTreeNode*>& addTo)
{
    for (ProjectTreeNode* pChild : pNode->Snapshot())
    {
        if ((pChild->Record().get()->*pfnKind)() && (*pChild)->itemId() == iId)
            addTo.push_back(pChild);
        FindAllBelow(pChild, iId, pfnKind, addTo);
    }
}

bool IsFileType(ENodeType eType) { return eType == ENT_File || eType == ENT_FileReference || eType == ENT_FileLink; }

} // namespace

std::vector<ProjectTreeNode*> ProjectController::childrenForProjectItem(const ProjectTreeNode* pNode) const
{
    return ChildrenOr(pNode, *m_pProjectRootTreeNode);
}

std::vector<ProjectController::FileTypeTreeNode*>
ProjectController::childrenForFileTypeItem(const FileTypeTreeNode* pNode) const
{
    return ChildrenOr(pNode, FileTypeRoot());
}

std::vector<ProjectTreeNode*> ProjectController::childrenForOpenFilesItem(const ProjectTreeNode* pNode) const
{
    return ChildrenOr(pNode, *m_pOpenFilesRootTreeNode);
}

std::vector<ProjectTreeNode*> ProjectController::childrenForBookmarksItem(const ProjectTreeNode* pNode) const
{
    return ChildrenOr(pNode, *m_pBookmarksRootTreeNode);
}

// Climbs from pNode towards the root. A node counts as its own descendant, since the first
// comparison is with pNode itself. If either argument is null the answer is false.
bool ProjectController::treeNode(const ProjectTreeNode* pNode, const ProjectTreeNode* pIsDescendantOfNode)
{
    for (const ProjectTreeNode* pUp = pNode; pUp; pUp = pUp->Parent())
        if (pUp == pIsDescendantOfNode)
            return true;
    return false;
}

// Returns an index into m_OpenFileItems, or -1 when the file is not there. The index holds only
// until that list changes.
int ProjectController::openItemWithId(int iFileId) const
{
    for (size_t i = 0; i < m_OpenFileItems.size(); ++i)
        if (m_OpenFileItems[i].iFileId == iFileId)
            return static_cast<int>(i);
    return -1;
}

ProjectTreeNode* ProjectController::findFirstProject() const
{
    // Only rows directly below the root are looked at, as projects sit at the top level beside
    // headers such as the non-project files one.
    for (ProjectTreeNode* pRow : m_pProjectRootTreeNode->Snapshot())
        if ((*pRow)->isProject())
            return pRow;
    return nullptr;
}

ProjectTreeNode* ProjectController::projectNodeWithId(int iProjectId) const
{
    for (ProjectTreeNode* pRow : m_pProjectRootTreeNode->Snapshot())
        if ((*pRow)->isProject() && (*pRow)->itemId() == iProjectId)
            return pRow;
    return nullptr;
}

std::vector<ProjectTreeNode*> ProjectController::projectSelectedNodes() const
{
    if (!m_pProjectOutlineView)
        return {};
    return m_pProjectOutlineView->selectedNodes<ProjectNodeData>();
}

ProjectTreeNode* ProjectController::findFirstFolderNodeInNode(const ProjectTreeNode* pNode, int iId)
{
    return FindFirstBelow(pNode, iId, &ProjectNodeData::isFolder);
}

ProjectTreeNode* ProjectController::findFirstFileNodeInNode(const ProjectTreeNode* pNode, int iId)
{
    return FindFirstBelow(pNode, iId, &ProjectNodeData::isFile);
}

// The internal project has no project row, so its header stands in for it. The header is only
// looked up here, so the result is null when it is not in the tree.
ProjectTreeNode* ProjectController::TopRowOfProject(int iProjectId) const
{
    if (iProjectId == m_iInternalProjectId)
        return HeaderIn(*m_pProjectRootTreeNode, kNonProjectFilesHeader);
    return projectNodeWithId(iProjectId);
}

// Falls back to the project's top row when the folder is not found: an unknown folder 99 in
// project 3 gives the row of project 3. A non-null result is therefore not proof that the folder
// exists; null means the project itself has no row.
ProjectTreeNode* ProjectController::folderNodeInProject(int iProjectId, int iFolderId) const
{
    ProjectTreeNode* pTop = TopRowOfProject(iProjectId);
    if (!pTop)
        return nullptr;
    ProjectTreeNode* pFolder = findFirstFolderNodeInNode(pTop, iFolderId);
    return pFolder ? pFolder : pTop;
}

// Unlike the folder lookup this has no fallback. A missing top row is passed on as null, which the
// search answers with null.
ProjectTreeNode* ProjectController::fileNodeInProject(int iProjectId, int iFileId) const
{
    return findFirstFileNodeInNode(TopRowOfProject(iProjectId), iFileId);
}

// With bIsProject set iItemId is ignored and the project's own top row is wanted. For the internal
// project that goes through addNonProjectsNode() and not a plain lookup, which is why this method
// is not const.
ProjectTreeNode* ProjectController::containerNodeInProject(int iProjectId, int iItemId, bool bIsProject)
{
    if (!bIsProject)
        return folderNodeInProject(iProjectId, iItemId);
    if (iProjectId == m_iInternalProjectId)
        return addNonProjectsNode();
    return projectNodeWithId(iProjectId);
}

void ProjectController::findFileNodesInNode(const ProjectTreeNode* pNode, int iId, std::vector<ProjectTreeNode*>& addTo)
{
    FindAllBelow(pNode, iId, &ProjectNodeData::isFile, addTo);
}

void ProjectController::findFolderNodesInNode(const ProjectTreeNode* pNode, int iId,
                                              std::vector<ProjectTreeNode*>& addTo)
{
    FindAllBelow(pNode, iId, &ProjectNodeData::isFolder, addTo);
}

// A file's rows all hang below its own project's top row: a large site open
// beside it is not walked each time the file is shown or marked.
std::vector<ProjectTreeNode*> ProjectController::projectFileNodesWithId(int iId) const
{
    std::vector<ProjectTreeNode*> nodes;
    // Stays -1 without a binder, and then the whole tree is searched.
    int iProjectId = -1;
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->GetProjectID(iId, iProjectId);
    // A project known to the core may have no row yet. The search then starts at the root, which
    // costs more time but misses nothing.
    const ProjectTreeNode* pTop = iProjectId != -1 ? TopRowOfProject(iProjectId) : nullptr;
    findFileNodesInNode(pTop ? pTop : m_pProjectRootTreeNode.get(), iId, nodes);
    return nodes;
}

// Folders have no project lookup here, so this walks the entire tree.
std::vector<ProjectTreeNode*> ProjectController::projectFolderNodesWithId(int iId) const
{
    std::vector<ProjectTreeNode*> nodes;
    findFolderNodesInNode(m_pProjectRootTreeNode.get(), iId, nodes);
    return nodes;
}

// Climbs from each row of the file to its nearest project. Two rows of the file in one project put
// that project in the result twice, so callers that need it once must allow for that.
std::vector<ProjectTreeNode*> ProjectController::projectNodesContainingFileId(int iId) const
{
    std::vector<ProjectTreeNode*> projects;
    for (ProjectTreeNode* pFile : projectFileNodesWithId(iId))
        for (ProjectTreeNode* pUp = pFile->Parent(); pUp; pUp = pUp->Parent())
        {
            // A header ends the climb without a result, so files below the non-project files
            // header add no project.
            if ((*pUp)->isHeaderNode())
                break;
            if ((*pUp)->isProject())
            {
                projects.push_back(pUp);
                break;
            }
        }
    return projects;
}

// The row itself is tested first, so a project row gives its own id. For a file in a folder of
// project 4 the climb passes file and folder and returns 4. A null node, or a chain with neither
// project nor header, gives -1.
int ProjectController::projectContainingNode(const ProjectTreeNode* pNode) const
{
    for (const ProjectTreeNode* pUp = pNode; pUp; pUp = pUp->Parent())
    {
        // Of the headers only the non-project files one stands for the internal project; another
        // header returns its own item id.
        if ((*pUp)->isHeaderNode())
            return (*pUp)->headerType() == kNonProjectFilesHeader ? m_iInternalProjectId : (*pUp)->itemId();
        if ((*pUp)->isProject())
            return (*pUp)->itemId();
    }
    return -1;
}

// lParents is a path from the top: the first pair names the project, by id alone, and each later
// pair a folder or file one level down. An empty chain gives null.
ProjectTreeNode* ProjectController::findItemInProject(const NodeChain& lParents)
{
    if (lParents.empty())
        return nullptr;
    const int iProjectId = lParents.front().first;
    ProjectTreeNode* pCurrent =
        iProjectId == m_iInternalProjectId ? addNonProjectsNode() : projectNodeWithId(iProjectId);
    // Each step looks only at direct children. For 2, then folder 5, then file 9, folder 5 must be
    // directly below project 2 and file 9 directly below folder 5. A step that finds nothing sets
    // pCurrent to null, which ends the loop and is returned.
    for (auto it = std::next(lParents.begin()); pCurrent && it != lParents.end(); ++it)
    {
        const bool bFile = IsFileType(it->second);
        ProjectTreeNode* pNext = nullptr;
        // The kind is compared as well as the id, so a folder that shares a file's number is not
        // taken for it.
        for (ProjectTreeNode* pChild : pCurrent->Snapshot())
            if ((bFile ? (*pChild)->isFile() : (*pChild)->isFolder()) && (*pChild)->itemId() == it->first)
            {
                pNext = pChild;
                break;
            }
        pCurrent = pNext;
    }
    return pCurrent;
}

// Finds the category row for a language below its project in the files-by-type tree, and adds the
// row if it is missing. Null comes back only for an empty chain or a project with no row in that
// tree.
ProjectController::FileTypeTreeNode* ProjectController::findCategoryInProject(const NodeChain& lParents,
                                                                               int iLanguageId)
{
    if (lParents.empty())
        return nullptr;
    int iProjectRowId = -1;
    if (lParents.front().first == m_iInternalProjectId)
        iProjectRowId = m_iInternalProjectId;
    else if (const ProjectTreeNode* pProject = projectNodeWithId(lParents.front().first))
        iProjectRowId = (*pProject)->itemId();
    FileTypeTreeNode* pProjectRow = nullptr;
    for (FileTypeTreeNode* pRow : m_pFileTypeRootTreeNode->Snapshot())
        if ((*pRow)->itemId() == iProjectRowId)
            pProjectRow = pRow;
    if (!pProjectRow)
        return nullptr;
    // Several languages may share a category, so rows are compared by category and not by
    // language.
    const int iCategory = FileTypeNodeData::getCategoryForLanguage(iLanguageId);
    for (FileTypeTreeNode* pChild : pProjectRow->Snapshot())
        if ((*pChild)->isCategory() && (*pChild)->categoryType() == iCategory)
            return pChild;
    // Reached only when no child has this category, which keeps a project from getting the same
    // category twice.
    return AppendRow(m_pFileTypeOutlineView, pProjectRow,
                     FileTypeTreeNode::Make(FileTypeNodeData::categoryDataWithName("cat", iCategory)));
}

// ---- selection ------------------------------------------------------------------

ProjectController::sItemInfo ProjectController::SelectedInfo(const ProjectTreeNode* pRow, ENodeType eDefault,
                                                             bool (ProjectNodeData::*pfnKind)() const) const
{
    // A missing row, or one of the wrong kind, returns the struct's defaults with eDefault as the
    // type. Callers must look at the ids, not the type, to tell whether anything was found.
    sItemInfo info;
    info.eNodeType = eDefault;
    if (!pRow || !(pRow->Record().get()->*pfnKind)())
        return info;
    info.iItemId = (*pRow)->itemId();
    info.iProjectId = projectContainingNode(pRow);
    info.path = (*pRow)->filename();
    info.eNodeType = (*pRow)->nodeType();
    return info;
}

ProjectController::sItemInfo ProjectController::fileInfoAtRow(int iRow) const
{
    // The negative test has to come before the cast, as -1 would turn into a huge row number.
    const ProjectTreeNode* pRow = m_pProjectOutlineView && iRow >= 0
                                      ? m_pProjectOutlineView->nodeAtRow<ProjectNodeData>(static_cast<size_t>(iRow))
                                      : nullptr;
    return SelectedInfo(pRow, ENT_File, &ProjectNodeData::isFile);
}

ProjectController::sItemInfo ProjectController::fileSelectedInfo() const
{
    return SelectedInfo(fileNodeSelected(), ENT_File, &ProjectNodeData::isFile);
}

ProjectController::sItemInfo ProjectController::folderSelectedInfo() const
{
    return SelectedInfo(folderNodeSelected(), ENT_Folder, &ProjectNodeData::isFolder);
}

ProjectController::sItemInfo ProjectController::projectSelectedInfo() const
{
    return SelectedInfo(projectNodeSelected(), ENT_Project, &ProjectNodeData::isProject);
}

int ProjectController::fileSelected(const POutlineView* pOutlineView) const
{
    if (!pOutlineView)
        return -1;
    // The files-by-type view holds another record type, so its selection must be read as
    // FileTypeNodeData. The other three share ProjectNodeData and are handled together below; an
    // unknown view gives -1.
    if (pOutlineView == m_pFileTypeOutlineView)
    {
        const FileTypeTreeNode* pRow = pOutlineView->selectedNode<FileTypeNodeData>();
        return pRow && (*pRow)->isFile() ? (*pRow)->itemId() : -1;
    }
    if (pOutlineView != m_pProjectOutlineView && pOutlineView != m_pOpenFilesOutlineView &&
        pOutlineView != m_pBookmarksOutlineView)
        return -1;
    const ProjectTreeNode* pRow = pOutlineView->selectedNode<ProjectNodeData>();
    return pRow && (*pRow)->isFile() ? (*pRow)->itemId() : -1;
}

// The project row itself must be selected; with a file inside the project selected the result is
// -1.
int ProjectController::projectSelected() const
{
    const ProjectTreeNode* pRow = projectNodeSelected();
    return pRow ? (*pRow)->itemId() : -1;
}

int ProjectController::folderSelected() const
{
    const ProjectTreeNode* pRow = folderNodeSelected();
    return pRow ? (*pRow)->itemId() : -1;
}

// The result is the index below the bookmarks header, the same numbering that deleteBookmark,
// updateBookmark and selectBookmark take. A selected header gives -1.
int ProjectController::bookmarkSelected() const
{
    const ProjectTreeNode* pRow =
        m_pBookmarksOutlineView ? m_pBookmarksOutlineView->selectedNode<ProjectNodeData>() : nullptr;
    if (!pRow || !(*pRow)->isBookmark() || !pRow->Parent())
        return -1;
    return static_cast<int>(pRow->Parent()->IndexOf(pRow));
}

// Shared by the four lookups below, which differ only in the test they pass. Null means there is
// no view, no selection or a row of another kind.
ProjectTreeNode* ProjectController::SelectedProjectRowOf(bool (ProjectNodeData::*pfnKind)() const) const
{
    ProjectTreeNode* pRow = m_pProjectOutlineView ? m_pProjectOutlineView->selectedNode<ProjectNodeData>() : nullptr;
    return pRow && (pRow->Record().get()->*pfnKind)() ? pRow : nullptr;
}

ProjectTreeNode* ProjectController::fileNodeSelected() const { return SelectedProjectRowOf(&ProjectNodeData::isFile); }

ProjectTreeNode* ProjectController::folderNodeSelected() const
{
    return SelectedProjectRowOf(&ProjectNodeData::isFolder);
}

ProjectTreeNode* ProjectController::projectNodeSelected() const
{
    return SelectedProjectRowOf(&ProjectNodeData::isProject);
}

ProjectTreeNode* ProjectController::containerNodeInProjectSelected() const
{
    return SelectedProjectRowOf(&ProjectNodeData::isContainer);
}

ProjectController::FileTypeTreeNode* ProjectController::containerNodeInFileTypeSelected() const
{
    FileTypeTreeNode* pRow =
        m_pFileTypeOutlineView ? m_pFileTypeOutlineView->selectedNode<FileTypeNodeData>() : nullptr;
    return pRow && (*pRow)->isContainer() ? pRow : nullptr;
}

ProjectTreeNode* ProjectController::containerNodeInOpenFilesSelected() const
{
    ProjectTreeNode* pRow =
        m_pOpenFilesOutlineView ? m_pOpenFilesOutlineView->selectedNode<ProjectNodeData>() : nullptr;
    return pRow && (*pRow)->isContainer() ? pRow : nullptr;
}

ProjectTreeNode* ProjectController::containerNodeInBookmarksSelected() const
{
    ProjectTreeNode* pRow =
        m_pBookmarksOutlineView ? m_pBookmarksOutlineView->selectedNode<ProjectNodeData>() : nullptr;
    return pRow && (*pRow)->isContainer() ? pRow : nullptr;
}

bool ProjectController::isInternalProjectFileSelected() const
{
    const sItemInfo info = fileSelectedInfo();
    // The id test comes first because with no file selected the info holds only defaults, and its
    // project id alone would say nothing.
    return info.iItemId >= 0 && info.iProjectId == m_iInternalProjectId;
}

bool ProjectController::isImageFilename(const wxString& path) { return IsImageFileName(path); }
