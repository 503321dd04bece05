// Rows come and go with the core's project codes.
#include "CoreText.h"
#include "IconSource.h"
#include "ImageByName.h"
#include "ImageFileTypes.h"
#include "ProjectBinder.h"
#include "ProjectController.h"

#include <wx/control.h>
#include <wx/menu.h>
#include <wx/thread.h>

#include <algorithm>
#include <vector>

namespace
{
using ProjectTreeNode = ProjectController::ProjectTreeNode;
using FileTypeTreeNode = ProjectController::FileTypeTreeNode;

// The path without trailing slashes; the whole text when nothing else is left.
wxString WithoutTrailingSlashes(const wxString& path)
{
    // "/site/img//" becomes "/site/img". A path made of slashes alone would be trimmed to nothing,
    // so it is returned as it came.
    wxString trimmed = path;
    while (trimmed.EndsWith("/"))
        trimmed.RemoveLast();
    return trimmed.empty() ? path : trimmed;
}

// The last part of the path, trailing slashes left out; the whole text when
// nothing else is left. Cut out in one copy: every listed file comes here.
wxString LastComponent(const wxString& path)
{
    // For "/site/img/" the end moves from 10 to 9, the slash before the name is found at 5, and
    // the three characters from 6 on give "img".
    size_t end = path.length();
    while (end > 0 && path[end - 1] == '/')
        --end;
    if (end == 0)
        return path;
    // A single remaining character is known not to be a slash, so there is nothing to search for.
    const size_t slash = end == 1 ? wxString::npos : path.rfind('/', end - 1);
    return slash == wxString::npos ? path.substr(0, end) : path.substr(slash + 1, end - slash - 1);
}

// "/site/img/" gives "/site", "/img" gives "/" and a bare "img" gives an empty text. The root
// gives itself, so a caller that climbs with this must watch for a path that no longer changes.
wxString WithoutLastComponent(const wxString& path)
{
    const wxString trimmed = WithoutTrailingSlashes(path);
    const int iSlash = trimmed.Find('/', true);
    if (iSlash == wxNOT_FOUND)
        return wxString();
    return iSlash == 0 ? wxString("/") : trimmed.Left(static_cast<size_t>(iSlash));
}

// Puts one slash between the parts unless the directory already ends in one. An empty directory
// gives the bare name, as a slash in front would turn it into a path from the root.
wxString JoinedPath(const wxString& directory, const wxString& name)
{
    return directory.empty() || directory.EndsWith("/") ? directory + name : directory + "/" + name;
}

// The core's answers, with "none" when it has none or is not running.
int CoreProjectOfFile(int iFileId)
{
    // Set before the call, so that -1 is the answer when no core is running. Callers test for a
    // negative id.
    int iProjectId = -1;
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->GetProjectID(iFileId, iProjectId);
    return iProjectId;
}

int CoreLanguageOfFile(int iFileId)
{
    // The same -1 is what AddFileTypeFileRow passes for images, so a file without a known language
    // and an image ask for a category with the same number.
    int iLanguageId = -1;
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->GetFileNameLangID(iFileId, iLanguageId);
    return iLanguageId;
}

std::string CoreProjectName(int iProjectId)
{
    std::string name;
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->GetProjectName(iProjectId, name);
    return name;
}

// Removes the direct children with this id, duplicates included. The loop walks a snapshot because
// Remove changes the list of children while it runs.
template <class T> void RemoveChildrenWithId(OutlineNode<T>& parent, int iId, POutlineView* pView)
{
    for (OutlineNode<T>* pChild : parent.Snapshot())
        if ((*pChild)->itemId() == iId)
        {
            // The view hears of it while the node is still in the tree; after Remove the pointer
            // must not be used.
            if (pView)
                pView->nodeRemoved(pChild);
            parent.Remove(pChild);
        }
}

} // namespace

wxBitmap ProjectController::iconForPath(const wxString& path, bool bModified, bool bTitle, bool bReference,
                                        bool bLink, bool bFolder, bool bValid) const
{
    // Rows made without an icon source get an empty bitmap, which callers can recognise by IsOk().
    if (!m_pIconSource)
        return wxBitmap();
    return m_pIconSource->iconForPath(path, bModified, bTitle, bReference, bLink, bFolder, bValid);
}

void ProjectController::Reload(POutlineView* pView)
{
    if (pView)
        pView->reloadData();
}

// Moves the row of the non-project files behind the projects. From P1, internal, P2 it makes P1,
// P2, internal. As it runs after each appended project row, the swap concerns neighbours and the
// projects keep their order.
template <class T> void ProjectController::KeepInternalRowLast(POutlineView* pView, OutlineNode<T>& root)
{
    const size_t count = root.ChildCount();
    // Written as i + 1 < count because count is unsigned: count - 1 would wrap around for an empty
    // root. The last row is left out, as it needs no move.
    for (size_t i = 0; i + 1 < count; ++i)
        if ((*root.ChildAt(i))->itemId() == m_iInternalProjectId)
        {
            root.SwapChildren(i, count - 1);
            // The swap happened in the tree behind the view's back, so the root's rows have to be
            // read again.
            if (pView)
                pView->reloadItem(&root);
            return;
        }
}

// Shows the "nothing here" text of the visible area or hides it. Passing false leaves the
// files-by-type area alone, which also avoids building its waiting rows.
void ProjectController::ShowLabelOfVisibleTree(bool bFilesByType)
{
    if (m_eCurVisibleArea == EVA_FilesByType && bFilesByType)
    {
        // Asked through FileTypeRoot(), so files whose rows are still waiting count and the tree
        // is not called empty too early.
        if (FileTypeRoot().HasChildren())
            HideLabel();
        else
            ShowLabel(m_sNoFilesLoadedText);
    }
    else if (m_eCurVisibleArea == EVA_OpenFiles)
    {
        if (m_pOpenFilesRootTreeNode->HasChildren())
            HideLabel();
        else
            ShowLabel(m_sNoFilesOpenedText);
    }
    else if (m_eCurVisibleArea == EVA_Bookmarks)
    {
        if (m_pBookmarksRootTreeNode->HasChildren())
            HideLabel();
        else
            ShowLabel(m_sNoBookmarksAddedText);
    }
}

// ---- additions --------------------------------------------------------------------

void ProjectController::addFolder(const SAddFolder& record)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pParent = findItemInProject(record.lParents);
    const wxString path = CoreText(record.sPath);
    const wxString name = LastComponent(path);
    const wxString directory = WithoutLastComponent(path);
    // A folder row with the same name in the same directory takes over the new id and path instead
    // of gaining a twin. This is how the row that addNewTempFolder puts in with id -1 becomes the
    // real folder.
    if (pParent)
        for (ProjectTreeNode* pChild : pParent->Snapshot())
            if ((*pChild)->isFolder() && (*pChild)->name() == name &&
                WithoutLastComponent((*pChild)->filename()) == directory)
            {
                (*pChild)->setItemId(record.iFolderID);
                (*pChild)->setFilename(path);
                return;
            }
    auto pData = ProjectNodeData::nodeDataWithName(name);
    pData->setFilename(path);
    pData->setNodeType(record.nodeType);
    pData->setItemId(record.iFolderID);
    pData->setImage(iconForPath(path, false, false, record.nodeType == ENT_FolderReference,
                                record.nodeType == ENT_FolderLink, true, record.bValid));
    // With no parent found the record is dropped and no row appears; the steps below cope with
    // that.
    if (pParent)
        AppendRow(m_pProjectOutlineView, pParent, ProjectTreeNode::Make(pData));
    if (record.bReload)
        Reload(m_pProjectOutlineView);
    if (pParent && (*pParent)->isHeaderNode() && (*pParent)->headerType() == kNonProjectFilesHeader)
        Expand(m_pProjectOutlineView, pParent);
    ApplyLabelRuleAfterAddition();
}

// Looks at the tree as it stands and does not build waiting rows, so null can also mean that this
// project's files are still waiting.
ProjectController::FileTypeTreeNode* ProjectController::FileTypeProjectRow(int iProjectId) const
{
    for (FileTypeTreeNode* pRow : m_pFileTypeRootTreeNode->Snapshot())
        if ((*pRow)->itemId() == iProjectId)
            return pRow;
    return nullptr;
}

ProjectController::FileTypeTreeNode* ProjectController::AddFileTypeProjectRow(int iProjectId)
{
    std::shared_ptr<FileTypeNodeData> pData;
    // The internal project collects the files that belong to no real project, so it gets a fixed
    // translated name and has no path.
    if (iProjectId == m_iInternalProjectId)
    {
        pData = FileTypeNodeData::fileTypeDataWithName(CoreText(TranslatedText(55, "Non-Project Files")));
        pData->setImage(ImageByName("page_white_stack_16.png"));
    }
    else
    {
        // The name comes from the core and the path from the project tree's row. If that row does
        // not exist the path stays unset.
        pData = FileTypeNodeData::fileTypeDataWithName(CoreText(CoreProjectName(iProjectId)));
        if (const ProjectTreeNode* pProject = projectNodeWithId(iProjectId))
            pData->setFilename((*pProject)->filename());
        pData->setImage(ImageByName("box_16.png"));
    }
    pData->setFileType(FileTypeNodeData::EFT_Project);
    pData->setItemId(iProjectId);
    FileTypeTreeNode* pRow =
        AppendRow(m_pFileTypeOutlineView, m_pFileTypeRootTreeNode.get(), FileTypeTreeNode::Make(pData));
    // The new row was appended last, possibly behind the internal one. pRow names the node and not
    // its position, so it still fits after the swap.
    KeepInternalRowLast(m_pFileTypeOutlineView, *m_pFileTypeRootTreeNode);
    Reload(m_pFileTypeOutlineView);
    Expand(m_pFileTypeOutlineView, pRow);
    return pRow;
}

void ProjectController::AddProjectTreeFileRow(ProjectTreeNode* pParent, const SAddFile& record, const wxString& path,
                                              const wxString& name)
{
    auto pData = ProjectNodeData::nodeDataWithName(name);
    // The record takes the core's own text here, while the icon lookup below uses the converted
    // path. Both must stem from the same record.
    pData->setFilenameFromCore(record.sPath);
    pData->setIsImage(record.bImage);
    pData->setNodeType(record.nodeType);
    pData->setItemId(record.iFileID);
    // The modified flag goes into the icon, so a file added with unsaved changes carries its mark
    // from the start.
    pData->setImage(iconForPath(path, record.bModified, false, record.nodeType == ENT_FileReference,
                                record.nodeType == ENT_FileLink, false, record.bValid));
    if (pParent)
        AppendRow(m_pProjectOutlineView, pParent, ProjectTreeNode::Make(pData));
}

void ProjectController::ExpandNonProjectsHeader(const ProjectTreeNode* pParent)
{
    if (pParent && (*pParent)->isHeaderNode() && (*pParent)->headerType() == kNonProjectFilesHeader)
        Expand(m_pProjectOutlineView, pParent);
}

// Returns false when the core knows no project for the file, and then the tree is untouched. On
// true the project's row exists, but pCategory can still be null if no category was found.
bool ProjectController::AddFileTypeFileRow(const SAddFile& record, const wxString& path, const wxString& name,
                                           FileTypeTreeNode*& pCategory)
{
    pCategory = nullptr;
    const int iProjectId = CoreProjectOfFile(record.iFileID);
    if (iProjectId < 0)
        return false;
    auto pTypeData = FileTypeNodeData::fileTypeDataWithName(name);
    pTypeData->setFilename(path);
    pTypeData->setIsImage(record.bImage);
    pTypeData->setFileType(FileTypeNodeData::EFT_File);
    pTypeData->setItemId(record.iFileID);
    pTypeData->setImage(iconForPath(path, false, false, record.nodeType == ENT_FileReference,
                                    record.nodeType == ENT_FileLink, false, record.bValid));
    // The project's row goes in before the category is looked up, so that the lookup can find its
    // project in the tree.
    if (!FileTypeProjectRow(iProjectId))
        AddFileTypeProjectRow(iProjectId);
    // The core is not asked for the language of an image; -1 goes in its place.
    pCategory = findCategoryInProject(record.lParents, record.bImage ? -1 : CoreLanguageOfFile(record.iFileID));
    if (pCategory)
        AppendRow(m_pFileTypeOutlineView, pCategory, FileTypeTreeNode::Make(pTypeData));
    return true;
}

void ProjectController::ShowFileTypeRows(const std::vector<FileTypeTreeNode*>& vCategories)
{
    Reload(m_pFileTypeOutlineView);
    // Projects are opened before the categories inside them, from the outside in.
    for (const FileTypeTreeNode* pRow : m_pFileTypeRootTreeNode->Snapshot())
        Expand(m_pFileTypeOutlineView, pRow);
    for (const FileTypeTreeNode* pCategory : vCategories)
        Expand(m_pFileTypeOutlineView, pCategory);
    Reload(m_pFileTypeOutlineView);
}

// Without a view nothing waits and the rows go straight into the tree.
bool ProjectController::TypeRowsWait() const { return m_pFileTypeOutlineView && m_pFileTypeOutlineView->rowsPending(); }

// Keeps just what a row needs later. Of the parent chain the first link is enough, as it is the
// project; -1 stands for an empty chain.
void ProjectController::KeepPendingTypeRow(const SAddFile& record)
{
    m_PendingTypeRows.push_back({record.iFileID, record.lParents.empty() ? -1 : record.lParents.front().first,
                                 record.nodeType, record.bImage, record.bValid, record.sPath});
}

// Reading the tree through this method can change it: waiting rows are built first, which is why a
// const method casts its constness away. Use it where the tree has to be complete, and the member
// itself where building must not start.
ProjectController::FileTypeTreeNode& ProjectController::FileTypeRoot() const
{
    if (!m_PendingTypeRows.empty())
        const_cast<ProjectController*>(this)->AddPendingTypeRows();
    return *m_pFileTypeRootTreeNode;
}

void ProjectController::AddPendingTypeRows()
{
    std::vector<SPendingTypeRow> vPending;
    // The list is emptied before the first row is made. A call of FileTypeRoot() from within the
    // steps below then finds nothing waiting and does not start the work again.
    vPending.swap(m_PendingTypeRows);
    std::unordered_map<int, wxBitmap> icons;
    // The icons leave together with the rows, so a mark set from now on goes to a real row
    // instead.
    icons.swap(m_PendingTypeIcons);
    std::vector<FileTypeTreeNode*> vCategories;
    bool bRows = false;
    for (const SPendingTypeRow& row : vPending)
    {
        SAddFile file;
        file.iFileID = row.iFileID;
        file.nodeType = row.nodeType;
        file.bImage = row.bImage;
        file.bValid = row.bValid;
        // Rebuilds a chain of one link, the project. An entry kept with -1 gets an empty chain
        // again.
        if (row.iProjectID != -1)
            file.lParents.push_back({row.iProjectID, ENT_Project});
        const wxString path = CoreText(row.sPath);
        FileTypeTreeNode* pCategory = nullptr;
        // The core is asked for the project now and not when the file was added, so a file it no
        // longer places in a project is skipped.
        if (!AddFileTypeFileRow(file, path, LastComponent(path), pCategory))
            continue;
        bRows = true;
        const auto marked = icons.find(row.iFileID);
        // The new row was appended a moment ago, so it is the category's last child. It was made
        // with an unmodified icon, and this puts on the one that changeModifyState kept meanwhile.
        if (pCategory && marked != icons.end())
            (*pCategory->ChildAt(pCategory->ChildCount() - 1))->setImage(marked->second);
        // Many files share a category, so each is listed once and opened once at the end.
        if (std::find(vCategories.begin(), vCategories.end(), pCategory) == vCategories.end())
            vCategories.push_back(pCategory);
    }
    if (bRows)
        ShowFileTypeRows(vCategories);
}

void ProjectController::addFile(const SAddFile& record)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pParent = findItemInProject(record.lParents);
    const wxString path = CoreText(record.sPath);
    const wxString name = LastComponent(path);
    AddProjectTreeFileRow(pParent, record, path, name);
    if (record.bReload)
        Reload(m_pProjectOutlineView);
    ExpandNonProjectsHeader(pParent);
    ApplyLabelRuleAfterAddition();
    // The project tree's row is made at once in either case; the files-by-type row is put off
    // until something asks for that tree through FileTypeRoot().
    if (TypeRowsWait())
    {
        KeepPendingTypeRow(record);
        return;
    }
    FileTypeTreeNode* pCategory = nullptr;
    if (AddFileTypeFileRow(record, path, name, pCategory))
        ShowFileTypeRows({pCategory});
}

void ProjectController::addFiles(const SAddFiles& record)
{
    wxASSERT(wxIsMainThread());
    if (record.vFiles.empty())
        return;
    // Remembers the parent chain of the previous file. A run of 200 files from one folder then
    // costs one search for the parent instead of 200. The pointer leads into the record, which
    // outlives the loop.
    const NodeChain* pChain = nullptr;
    ProjectTreeNode* pParent = nullptr;
    std::vector<const ProjectTreeNode*> vParents;
    std::vector<FileTypeTreeNode*> vCategories;
    bool bReload = false;
    bool bFileTypeRows = false;
    // Asked once for the whole batch, so its files are either all kept for later or all added now.
    const bool bTypeRowsWait = TypeRowsWait();
    for (const SAddFile& file : record.vFiles)
    {
        if (pChain == nullptr || *pChain != file.lParents)
        {
            pChain = &file.lParents;
            pParent = findItemInProject(file.lParents);
            // The list can hold a null for files whose parent was not found;
            // ExpandNonProjectsHeader tests for that.
            if (std::find(vParents.begin(), vParents.end(), pParent) == vParents.end())
                vParents.push_back(pParent);
        }
        const wxString path = CoreText(file.sPath);
        const wxString name = LastComponent(path);
        AddProjectTreeFileRow(pParent, file, path, name);
        // One file that asks for a reload is enough, and the tree is then read again once after
        // the loop and not for each file.
        bReload = bReload || file.bReload;
        if (bTypeRowsWait)
        {
            KeepPendingTypeRow(file);
            continue;
        }
        FileTypeTreeNode* pCategory = nullptr;
        if (!AddFileTypeFileRow(file, path, name, pCategory))
            continue;
        bFileTypeRows = true;
        if (std::find(vCategories.begin(), vCategories.end(), pCategory) == vCategories.end())
            vCategories.push_back(pCategory);
    }
    if (bReload)
        Reload(m_pProjectOutlineView);
    for (const ProjectTreeNode* pRow : vParents)
        ExpandNonProjectsHeader(pRow);
    ApplyLabelRuleAfterAddition();
    if (bFileTypeRows)
        ShowFileTypeRows(vCategories);
}

ProjectController::ProjectTreeNode* ProjectController::OpenFilesProjectRow(int iProjectId) const
{
    for (ProjectTreeNode* pRow : m_pOpenFilesRootTreeNode->Snapshot())
        if ((*pRow)->itemId() == iProjectId)
            return pRow;
    return nullptr;
}

ProjectController::ProjectTreeNode* ProjectController::AddOpenFilesProjectRow(const SAddOpenFile& record)
{
    std::shared_ptr<ProjectNodeData> pData;
    // Non-project files get a header record instead of a project one. Both kinds carry the project
    // id, which is how OpenFilesProjectRow finds them again.
    if (record.iProjectID == m_iInternalProjectId)
    {
        pData = ProjectNodeData::headerDataWithName(CoreText(TranslatedText(55, "Non-Project Files")),
                                                    kNonProjectFilesHeader);
        pData->setImage(ImageByName("page_white_stack_16.png"));
    }
    else
    {
        pData = ProjectNodeData::nodeDataWithName(CoreText(record.sProjectName));
        pData->setFilename(CoreText(record.sProjectPath));
        pData->setImage(ImageByName("box_16.png"));
        pData->setNodeType(ENT_Project);
    }
    pData->setItemId(record.iProjectID);
    ProjectTreeNode* pRow =
        AppendRow(m_pOpenFilesOutlineView, m_pOpenFilesRootTreeNode.get(), ProjectTreeNode::Make(pData));
    KeepInternalRowLast(m_pOpenFilesOutlineView, *m_pOpenFilesRootTreeNode);
    Reload(m_pOpenFilesOutlineView);
    Expand(m_pOpenFilesOutlineView, pRow);
    return pRow;
}

void ProjectController::AddOpenFilesMenuItem(const std::shared_ptr<ProjectNodeData>& pRecord)
{
    // The list and the menu must grow and shrink together, because renameFile and closeFileWithId
    // use the index in the list as the position in the menu.
    m_OpenFileItems.push_back({pRecord->itemId(), pRecord});
    if (!m_pOpenFilesMenu)
        return;
    auto* pItem = new wxMenuItem(m_pOpenFilesMenu.get(), wxID_ANY, wxControl::EscapeMnemonics(pRecord->name()), pRecord->filename());
    // The bitmap is set before the item is appended, and from Append on the menu owns the item, so
    // it is not deleted here.
    if (pRecord->image().IsOk())
        pItem->SetBitmap(pRecord->image());
    m_pOpenFilesMenu->Append(pItem);
}

void ProjectController::addOpenFile(const SAddOpenFile& record)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pProjectRow = OpenFilesProjectRow(record.iProjectID);
    // A file already listed keeps its one row and its one pop-up item: closing
    // it removes only one of each.
    if (pProjectRow)
        for (const ProjectTreeNode* pChild : pProjectRow->Snapshot())
            if ((*pChild)->itemId() == record.iFileID)
                return;
    const wxString path = CoreText(record.sFilePath);
    auto pData = ProjectNodeData::nodeDataWithName(LastComponent(path));
    pData->setFilename(path);
    pData->setIsImage(record.bImage);
    pData->setNodeType(record.nodeType);
    pData->setItemId(record.iFileID);
    pData->setImage(iconForPath(path, false, false, record.nodeType == ENT_FileReference,
                                record.nodeType == ENT_FileLink, false, record.bValid));
    // The list entry and the tree row below share this one record. A later change of name, mark or
    // icon in the list therefore reaches the row too.
    AddOpenFilesMenuItem(pData);
    if (!pProjectRow)
        pProjectRow = AddOpenFilesProjectRow(record);
    AppendRow(m_pOpenFilesOutlineView, pProjectRow, ProjectTreeNode::Make(pData));
    Reload(m_pOpenFilesOutlineView);
    Expand(m_pOpenFilesOutlineView, pProjectRow);
    ApplyLabelRuleAfterAddition();
    // The file may have been announced as shown before this item came. The title is then built
    // again, now from the item.
    if (record.iFileID == m_iCurOpenFileId)
        ShowFileTitle();
}

void ProjectController::addNewTempFolder(const SShowNewFolder& record)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pParent =
        containerNodeInProject(record.iProjectID, record.iContainerID, record.containerType == ENT_Project);
    // A container without a row leaves nowhere to put the folder, so no editor is opened either.
    if (!pParent)
        return;
    const wxString name = CoreText(record.sFolderName);
    auto pData = ProjectNodeData::nodeDataWithName(name);
    pData->setFilename(JoinedPath(CoreText(record.sContainerPath), name));
    pData->setNodeType(ENT_Folder);
    // The core has given no id yet; addFolder replaces the -1 once it reports a folder of this
    // name in this directory.
    pData->setItemId(-1);
    pData->setImage(iconForPath((*pParent)->filename(), false, false, false, false, true, true));
    // Goes in as the first child, so the new row appears directly beneath its container.
    ProjectTreeNode* pRow = InsertRow(m_pProjectOutlineView, pParent, 0, ProjectTreeNode::Make(pData));
    Reload(m_pProjectOutlineView);
    Expand(m_pProjectOutlineView, pParent);
    // The parent is reloaded and opened first, because a name can be edited just in a row that the
    // view shows.
    if (m_pProjectOutlineView)
        m_pProjectOutlineView->editNodeLater(pRow);
}

// ---- removals ---------------------------------------------------------------------

void ProjectController::RemoveFileFromFileTypeTree(int iFileId)
{
    // FileTypeRoot() turns waiting rows into real ones first; otherwise a file deleted while it
    // waits could turn up later.
    for (FileTypeTreeNode* pProject : FileTypeRoot().Snapshot())
        for (FileTypeTreeNode* pCategory : pProject->Snapshot())
        {
            RemoveChildrenWithId(*pCategory, iFileId, m_pFileTypeOutlineView);
            // Emptied categories go right away, and the projects follow below. The order matters,
            // since a project counts as empty only after its categories are gone.
            if (!pCategory->HasChildren())
                RemoveRow(m_pFileTypeOutlineView, pCategory);
        }
    removeNonProjectsNodeIfEmpty();
    // Takes a new snapshot, as the step before may have removed a row that the first one still
    // lists.
    for (FileTypeTreeNode* pProject : m_pFileTypeRootTreeNode->Snapshot())
        if (!pProject->HasChildren())
            RemoveRow(m_pFileTypeOutlineView, pProject);
    ShowLabelOfVisibleTree(true);
}

void ProjectController::deleteFile(const SDelFile& record)
{
    wxASSERT(wxIsMainThread());
    if (ProjectTreeNode* pRow = fileNodeInProject(record.iProjectID, record.iFileID))
        RemoveRow(m_pProjectOutlineView, pRow);
    Reload(m_pProjectOutlineView);
    RemoveFileFromFileTypeTree(record.iFileID);
    Reload(m_pFileTypeOutlineView);
    removeNonProjectsNodeIfEmpty();
}

void ProjectController::deleteFolder(const SDelFolder& record)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pRow = folderNodeInProject(record.iProjectID, record.iFolderID);
    // Nothing is removed unless the row found is a folder.
    if (!pRow || !(*pRow)->isFolder())
        return;
    RemoveRow(m_pProjectOutlineView, pRow);
    Reload(m_pProjectOutlineView);
    const ProjectTreeNode* pProject = projectNodeWithId(record.iProjectID);
    // The files-by-type tree is grouped by category and not by folder, so its branch for the
    // project goes when the project has no rows left.
    if (pProject && !pProject->HasChildren())
        RemoveChildrenWithId(FileTypeRoot(), record.iProjectID, m_pFileTypeOutlineView);
    Reload(m_pFileTypeOutlineView);
    removeNonProjectsNodeIfEmpty();
}

void ProjectController::deleteProject(const SDelProject& record)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pRow = projectNodeWithId(record.iProjectID);
    if (!pRow)
        return;
    // The progress display works with the row's record, so it has to stop before the row is
    // removed.
    if (m_pProgressCell)
        m_pProgressCell->hardStopProgress(*pRow->Record());
    RemoveRow(m_pProjectOutlineView, pRow);
    // The removed row may have been the last, and then the label takes the place of the empty
    // tree.
    if (!m_pProjectRootTreeNode->HasChildren())
        ShowLabel(m_sNoFilesLoadedText);
    Reload(m_pProjectOutlineView);
    // The project's waiting rows would only go with its row.
    m_PendingTypeRows.erase(std::remove_if(m_PendingTypeRows.begin(), m_PendingTypeRows.end(),
                                           [&record](const SPendingTypeRow& row)
                                           { return row.iProjectID == record.iProjectID; }),
                            m_PendingTypeRows.end());
    // Walks the root directly: this project's waiting rows were just dropped, and those of other
    // projects may go on waiting.
    for (FileTypeTreeNode* pTop : m_pFileTypeRootTreeNode->Snapshot())
        if ((*pTop)->isProject() && (*pTop)->itemId() == record.iProjectID)
            RemoveRow(m_pFileTypeOutlineView, pTop);
    Reload(m_pFileTypeOutlineView);
    for (ProjectTreeNode* pTop : m_pOpenFilesRootTreeNode->Snapshot())
        if ((*pTop)->isProject() && (*pTop)->itemId() == record.iProjectID)
            RemoveRow(m_pOpenFilesOutlineView, pTop);
    // Passing false keeps the files-by-type tree out of it, so deleting a project does not force
    // the waiting rows to be built.
    ShowLabelOfVisibleTree(false);
    Reload(m_pOpenFilesOutlineView);
}

void ProjectController::closeFileWithId(int iFileId)
{
    wxASSERT(wxIsMainThread());
    const int iItem = openItemWithId(iFileId);
    // A file that is not in the open list was closed before or never opened here, so there is
    // nothing to undo.
    if (iItem < 0)
        return;
    m_OpenFileItems.erase(m_OpenFileItems.begin() + iItem);
    // The index was found before the entry was erased and still fits the menu, which has not
    // changed yet. Destroy removes the item and frees it as well.
    if (m_pOpenFilesMenu && static_cast<size_t>(iItem) < m_pOpenFilesMenu->GetMenuItemCount())
        m_pOpenFilesMenu->Destroy(m_pOpenFilesMenu->FindItemByPosition(static_cast<size_t>(iItem)));
    const int iProjectId = CoreProjectOfFile(iFileId);
    for (ProjectTreeNode* pTop : m_pOpenFilesRootTreeNode->Snapshot())
    {
        if ((*pTop)->itemId() != iProjectId)
            continue;
        RemoveChildrenWithId(*pTop, iFileId, m_pOpenFilesOutlineView);
        // A project row lives as long as it has open files beneath it.
        if (!pTop->HasChildren())
            RemoveRow(m_pOpenFilesOutlineView, pTop);
        if (m_eCurVisibleArea == EVA_OpenFiles)
            ShowLabelOfVisibleTree(false);
        Reload(m_pOpenFilesOutlineView);
    }
    if (iFileId == m_iCurOpenFileId)
    {
        ResetTitle();
        // -1 is what ShowFileTitle reads as "no file", so a later call does not look for the
        // closed one.
        m_iCurOpenFileId = -1;
    }
}

// ---- marks and questions -------------------------------------------------------------

void ProjectController::refreshProjectTree() { Reload(m_pProjectOutlineView); }

void ProjectController::isImageObject(SImageQuestion& record)
{
    // The answer goes back in the record itself. "/site/a.png" is cut to "a.png"; without a slash
    // rfind gives npos, and adding 1 wraps to 0, so the whole text is used.
    wxASSERT(wxIsMainThread());
    // The name alone: a large site asks for every file it opens.
    record.bImage = IsImageFileName(CoreText(record.sPath.substr(record.sPath.rfind('/') + 1)));
}

void ProjectController::showProgressIndicator(bool bShow, int iNodeType, int iProjectId, int iItemId)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pRow = nullptr;
    // The kind decides which lookup is used, and an unknown kind leaves without touching the view.
    // For a project the item id is the one that names it, not iProjectId.
    if (iNodeType >= ENT_Folder && iNodeType <= ENT_FolderLink)
        pRow = folderNodeInProject(iProjectId, iItemId);
    else if (iNodeType >= ENT_File && iNodeType <= ENT_FileLink)
        pRow = fileNodeInProject(iProjectId, iItemId);
    else if (iNodeType == ENT_Project)
        pRow = projectNodeWithId(iItemId);
    else
        return;
    if (pRow)
        (*pRow)->setShowProgress(bShow);
    Reload(m_pProjectOutlineView);
    // The indicators are placed after the reload, as that can move the rows they belong to.
    if (m_pProgressCell)
        m_pProgressCell->placeIndicators();
}
