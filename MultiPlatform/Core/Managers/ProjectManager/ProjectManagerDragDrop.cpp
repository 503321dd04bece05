/*
 * Handles drops onto the project tree, paths from outside and nodes dragged inside it. On a
 * project root an item becomes a reference; in a folder outside items are copied and tree nodes
 * are moved. The start call resolves the target, builds a list of items and stores it as the
 * pending drop, and RunDropItems then checks and does one item after another. When a name is
 * taken, the loop stops at that item and asks; the answer handler stores the reply and runs the
 * loop again from there. Warnings wait until the end and are shown together.
 */
#include "AlertText.h"
#include "ProjectManager.h"
#include "SProjectCodeRecords.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace
{
// Accepted as a target type just for drops from outside and with the target id -1;
// ResolveDropTarget then turns it into the internal project of the active window.
const int kEmptySpace = 7;

std::string DropWithoutTerminator(std::string sPath)
{
    ProjectManager::DelPathTerminator(sPath);
    return sPath;
}

// Links and ".." resolved; empty when the path cannot be resolved.
std::string RealPath(const std::string& sPath)
{
    // Given a null buffer, realpath allocates the result itself, so it has to be released with
    // free.
    char* pszReal = realpath(DropWithoutTerminator(sPath).c_str(), nullptr);
    if (pszReal == nullptr)
        return std::string();
    std::string sReal(pszReal);
    free(pszReal);
    return sReal;
}

// Whether the real folder sTarget is sFolder or lies below it, by whole
// path components.
bool IsAtOrBelow(const std::string& sTarget, const std::string& sFolder)
{
    if (sTarget.empty() || sFolder.empty())
        return false;
    // The root folder needs its own case: for "/a" below "/" the test further down would look for
    // '/' at index 1 and find 'a'.
    if (sFolder == "/" || sTarget == sFolder)
        return true;
    // The character after the prefix decides: for the folder "/a/b" it is at index 4, '/' in
    // "/a/b/c" but 'c' in "/a/bc", which is a neighbour and not inside.
    return sTarget.size() > sFolder.size() && sTarget.compare(0, sFolder.size(), sFolder) == 0 &&
           sTarget[sFolder.size()] == '/';
}

// The same object on disk, links not followed; the text decides when
// either path cannot be read.
bool IsSameDiskObject(const std::string& sFirst, const std::string& sSecond)
{
    // With a trailing "/" lstat would follow a link and report its target instead of the link.
    const std::string sA = DropWithoutTerminator(sFirst);
    const std::string sB = DropWithoutTerminator(sSecond);
    struct stat first;
    struct stat second;
    if (lstat(sA.c_str(), &first) != 0 || lstat(sB.c_str(), &second) != 0)
        return sA == sB;
    // Device and inode together name one object, so two spellings of one path match, as on a disk
    // that ignores letter case. Where the target does not exist yet, the text comparison above has
    // already answered.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

template <class TItem> std::string CollectWarnings(const std::vector<TItem>& vItems)
{
    std::string sText;
    for (const TItem& item : vItems)
    {
        if (!item.sWarning.empty())
            sText += item.sWarning + "\n\n";
    }
    return sText;
}

// An answer to the replace question applies to the current item; one that
// finds none is ignored.
template <class TItem> bool StoreAnswer(SDragDropRequest<TItem>& request, bool bReplace)
{
    // After the last item uCurrent equals the size of the list, so a late answer changes nothing.
    if (request.uCurrent >= request.vItems.size())
        return false;
    // 1 means replace and 2 means keep what is there; 0, the state before an answer, is what lets
    // the checks ask.
    request.vItems[request.uCurrent].iAnswer = bReplace ? 1 : 2;
    return true;
}
} // namespace

// What both drops share: the target, the item loop, the question, the
// replace step and the warnings.

template <class TItem>
bool ProjectManager::ResolveDropTarget(SDragDropRequest<TItem>& request, int iTargetID, ENodeType eTargetType,
                                       bool bEmptySpace)
{
    if (IsFolderType(eTargetType))
    {
        const SFolder* pFolder = FindFolder(iTargetID);
        const SProject* pProject = pFolder != nullptr ? FindProject(pFolder->iProjectID) : nullptr;
        // pProject is null whenever pFolder is, so the first test keeps the second from reading
        // through a null pointer. A node whose type differs from the one the window sent is
        // refused.
        if (pProject == nullptr || pFolder->nodeType != eTargetType)
            return false;
        request.iProjectID = pProject->iProjectID;
        request.iInterfaceID = pProject->iInterfaceID;
    }
    else if (eTargetType == ENT_Project)
    {
        const SProject* pProject = FindProject(iTargetID);
        if (pProject == nullptr)
            return false;
        request.iProjectID = iTargetID;
        request.iInterfaceID = pProject->iInterfaceID;
    }
    else if (bEmptySpace && static_cast<int>(eTargetType) == kEmptySpace && iTargetID == -1)
    {
        int iInterfaceID = -1;
        int iInternalID = -1;
        if (!m_pNeighbours->GetActiveInterfaceID(iInterfaceID) || !GetInternalProjectID(iInterfaceID, iInternalID))
            return false;
        request.iInterfaceID = iInterfaceID;
        request.iProjectID = iInternalID;
        // From here on the drop is an ordinary one onto a project root, so the later steps know
        // just folders and ENT_Project.
        iTargetID = iInternalID;
        eTargetType = ENT_Project;
    }
    else
        return false;
    request.iTargetID = iTargetID;
    request.eTargetType = eTargetType;
    return true;
}

bool ProjectManager::DropFolderPath(int iFolderID, std::string& sPath) const
{
    // A drop onto a link lands in the folder the link points to.
    const SFolder* pFolder = FindFolder(iFolderID);
    if (pFolder == nullptr)
        return false;
    sPath = pFolder->sPath;
    AddPathTerminator(sPath);
    return true;
}

// A false from a check means either a failure or a question now on screen; uCurrent stays at that
// item in both cases. With three items and the second one taken, item 0 is done, the loop returns
// at uCurrent 1, and after the answer it starts again at 1 without repeating item 0.
template <class TItem>
bool ProjectManager::RunDropItems(SDragDropRequest<TItem>& request, bool (ProjectManager::*pfnChecks)(int),
                                  bool (ProjectManager::*pfnDo)(int))
{
    while (request.uCurrent < request.vItems.size())
    {
        const int iIndex = static_cast<int>(request.uCurrent);
        if (!(this->*pfnChecks)(iIndex))
            return false;
        // request must be the pending member itself and not a copy, because the checks write bToDo
        // into the member and it is read here.
        if (request.vItems[request.uCurrent].bToDo && !(this->*pfnDo)(iIndex))
            return false;
        ++request.uCurrent;
    }
    return SendDropWarnings(CollectWarnings(request.vItems));
}

bool ProjectManager::SendDropWarnings(const std::string& sText)
{
    if (sText.empty())
        return true;
    SShowGenericAlert alert;
    alert.messageText = AlertText::Translated(L"Drag And Drop Warnings.");
    alert.defaultButton = AlertText::Translated(L"OK");
    alert.informativeText = sText;
    SendToInterface(EPM_ShowGenericAlert, &alert);
    return true;
}

bool ProjectManager::SendDropQuestion(EPM_RefreshCode eCode, int iInterfaceID, const std::string& sName,
                                      const std::string& sTargetPath)
{
    // The result goes back as the result of the check, so the loop waits for the answer only if
    // SendAlert returns false. A true would let the loop pass over the item, as its bToDo is false
    // at this point.
    return SendAlert(
        eCode, iInterfaceID,
        AlertText::Format(L"\"%s\" already exists in your file system. Do you want to replace it?", {sName}),
        AlertText::Translated(L"Yes"), AlertText::Translated(L"Cancel"), AlertText::Translated(L"No"),
        AlertText::Format(L"\"%s\" already exists. Replacing it will overwrite its current contents.", {sTargetPath}));
}

std::string ProjectManager::RootReferenceWarning(int iProjectID, const std::string& sName, const std::string& sPath)
{
    std::string sProjectName;
    GetProjectName(iProjectID, sProjectName);
    return AlertText::Format(L"The project \"%s\" currently contains a reference called \"%s\" pointing to \"%s\".",
                             {sProjectName, sName, sPath});
}

bool ProjectManager::ReplaceAtDropTarget(int iInterfaceID, int iProjectID, const std::string& sTargetPath)
{
    // Exactly that path: a file of another letter case is never touched.
    const std::string sPath = DropWithoutTerminator(sTargetPath);
    if (!ReplaceFileAtPath(iInterfaceID, sPath))
        return false;
    // Folder nodes give their path with the trailing "/", so the comparison below needs it too.
    const std::string sFolderPath = sPath + "/";
    for (const auto& entry : m_mapFolders)
    {
        const SFolder& folder = entry.second;
        std::string sNodePath;
        if (folder.iProjectID != iProjectID || !GetNodePath(folder.iFolderID, folder.nodeType, sNodePath) ||
            sNodePath != sFolderPath)
            continue;
        if (!DeleteFolder(iInterfaceID, iProjectID, folder.iFolderID, folder.nodeType))
            return false;
        // The search has to end here: DeleteFolder can take entries out of m_mapFolders, which
        // would leave the loop's iterator and folder invalid.
        break;
    }
    // Whatever no node shows, so that nothing is overwritten or merged.
    return TrashItem(sPath);
}

// Paths dropped from outside.

bool ProjectManager::OnExternalDragDrop(std::vector<std::string>& vPaths, int iTargetID, ENodeType eTargetType)
{
    // Filled locally and stored at the end, so a drop that is refused on the way does nothing, not
    // even for the paths before the bad one, and leaves the earlier pending drop in place.
    SDragDropRequest<SExtDragElement> request;
    if (!m_bInitialised || !ResolveDropTarget(request, iTargetID, eTargetType, true))
        return false;
    const bool bFolderTarget = request.eTargetType != ENT_Project;
    std::string sFolder;
    if (bFolderTarget && !DropFolderPath(request.iTargetID, sFolder))
        return false;
    const std::string sRealTarget = bFolderTarget ? RealPath(sFolder) : std::string();
    for (const std::string& sPath : vPaths)
    {
        SExtDragElement item;
        item.sSourcePath = sPath;
        m_pFileSystemHelper->IsFolder(sPath, item.bIsFolder);
        item.sTargetPath = sPath;
        if (bFolderTarget)
        {
            // A folder that holds the target would be copied into itself.
            if (item.bIsFolder && IsAtOrBelow(sRealTarget, RealPath(sPath)))
                return false;
            std::string sName;
            GetFFNameWithoutPath(sPath, item.bIsFolder ? ENT_Folder : ENT_File, sName);
            item.sTargetPath = sFolder + sName;
            // An item dropped onto the folder it already lies in has itself as target, and a
            // replace would put the source in the Trash before the copy. Such items are left out.
            if (IsSameDiskObject(sPath, item.sTargetPath))
                continue;
        }
        request.vItems.push_back(item);
    }
    m_PendingExternalDrop = request;
    return OnExternalDragDropIterations();
}

bool ProjectManager::OnExternalDragDropIterations()
{
    return m_bInitialised && RunDropItems(m_PendingExternalDrop, &ProjectManager::ExternalDragDropChecks,
                                          &ProjectManager::DoExternalDragDrop);
}

bool ProjectManager::ExternalDragDropChecks(int iIndex)
{
    const SDragDropRequest<SExtDragElement>& request = m_PendingExternalDrop;
    SExtDragElement& item = m_PendingExternalDrop.vItems[static_cast<size_t>(iIndex)];
    // Set again on each pass, as the same item is checked a second time after an answer.
    item.bToDo = false;
    if (request.eTargetType == ENT_Project)
    {
        if (IsElementWithPahtInParentNode(request.iProjectID, request.iTargetID, ENT_Project, item.sSourcePath,
                                          item.bIsFolder ? ENT_FolderReference : ENT_FileReference))
            return Treat_EDD_ReferenceExistsInProjectRoot(iIndex);
    }
    else if (item.iAnswer == 0 && m_pFileSystemHelper->FileExists(DropWithoutTerminator(item.sTargetPath)))
        return Treat_EDD_DragExistsInFS(iIndex);
    // An item answered with 2 also gets here with bToDo true; DoExternalDragDrop is where it is
    // skipped.
    item.bToDo = true;
    return true;
}

// Returns true although the item is not done: the loop goes on with the next one and the warning
// is shown at the end.
bool ProjectManager::Treat_EDD_ReferenceExistsInProjectRoot(int iIndex)
{
    SExtDragElement& item = m_PendingExternalDrop.vItems[static_cast<size_t>(iIndex)];
    std::string sName;
    GetFFNameWithoutPath(item.sSourcePath, item.bIsFolder ? ENT_Folder : ENT_File, sName);
    item.sWarning = RootReferenceWarning(m_PendingExternalDrop.iProjectID, sName, item.sSourcePath);
    item.bToDo = false;
    return true;
}

bool ProjectManager::Treat_EDD_DragExistsInFS(int iIndex)
{
    SExtDragElement& item = m_PendingExternalDrop.vItems[static_cast<size_t>(iIndex)];
    item.bToDo = false;
    std::string sName;
    GetFFNameWithoutPath(item.sSourcePath, item.bIsFolder ? ENT_Folder : ENT_File, sName);
    return SendDropQuestion(EPM_Show_EDD_DragExistsInFS, m_PendingExternalDrop.iInterfaceID, sName, item.sTargetPath);
}

// The order matters: the answer has to be in the item before the loop checks it again, or the same
// question would be asked once more.
bool ProjectManager::On_EDD_DragExistsInFS_OK(bool bReplace)
{
    return m_bInitialised && StoreAnswer(m_PendingExternalDrop, bReplace) && OnExternalDragDropIterations();
}

bool ProjectManager::DoExternalDragDrop(int iIndex)
{
    const SDragDropRequest<SExtDragElement>& request = m_PendingExternalDrop;
    if (iIndex < 0 || static_cast<size_t>(iIndex) >= request.vItems.size())
        return false;
    const SExtDragElement item = request.vItems[static_cast<size_t>(iIndex)];
    if (item.iAnswer == 2)
        return true;
    int iFileID = -1;
    int iFolderID = -1;
    bool bAdded = false;
    if (request.eTargetType == ENT_Project)
        bAdded = AddReferenceAtRoot(request.iInterfaceID, request.iProjectID, request.iTargetID, item.sSourcePath,
                                    item.bIsFolder, iFileID);
    else
    {
        std::string sFolder;
        // The old item is cleared away before copying, so the copy finds the name free. Without an
        // answer of 1 nothing is removed.
        if (!DropFolderPath(request.iTargetID, sFolder) ||
            (item.iAnswer == 1 && !ReplaceAtDropTarget(request.iInterfaceID, request.iProjectID, item.sTargetPath)))
            return false;
        bAdded = item.bIsFolder ? AddCopyFolder(request.iInterfaceID, request.iProjectID, request.iTargetID,
                                                request.eTargetType, sFolder, item.sSourcePath, "", ENT_Folder, iFolderID)
                                : AddCopyFile(request.iInterfaceID, request.iProjectID, request.iTargetID,
                                              request.eTargetType, sFolder, item.sSourcePath, "", ENT_File, iFileID);
    }
    if (!bAdded)
        return false;
    // A folder leaves iFileID at -1, so nothing is opened for it.
    if (iFileID != -1)
        ShowFile(request.iInterfaceID, iFileID, true, true);
    return true;
}

// The disk is not touched: the node refers to sPath where it lies. For a folder iFileID stays as
// it was, which the callers read as nothing to show.
bool ProjectManager::AddReferenceAtRoot(int iInterfaceID, int iProjectID, int iRootID, const std::string& sPath,
                                        bool bFolder, int& iFileID)
{
    if (!bFolder)
        return AddFileInCore(iInterfaceID, iProjectID, iRootID, ENT_Project, sPath, "", ENT_FileReference, false, true,
                             iFileID);
    std::string sFolder = sPath;
    AddPathTerminator(sFolder);
    int iFolderID = -1;
    return AddFolderInCoreRecursive(iInterfaceID, iProjectID, iRootID, ENT_Project, sFolder, "", ENT_FolderReference,
                                    false, true, iFolderID);
}

// Nodes dragged inside the tree.

bool ProjectManager::OnInternalDragDrop(std::vector<std::pair<int, ENodeType>>& vNodes, int iTargetID,
                                        ENodeType eTargetType)
{
    SDragDropRequest<SIntDragElement> request;
    if (!m_bInitialised || !ResolveDropTarget(request, iTargetID, eTargetType, false))
        return false;
    const bool bFolderTarget = request.eTargetType != ENT_Project;
    std::string sFolder;
    if (bFolderTarget && !DropFolderPath(request.iTargetID, sFolder))
        return false;
    const std::string sRealTarget = bFolderTarget ? RealPath(sFolder) : std::string();
    for (const auto& node : vNodes)
    {
        if (node.second == ENT_Project)
            continue;
        SIntDragElement item;
        item.iNodeID = node.first;
        item.eNodeType = node.second;
        item.bIsFolder = IsFolderType(node.second);
        const SFolder* pFolder = item.bIsFolder ? FindFolder(node.first) : nullptr;
        const SFile* pFile = IsFileType(node.second) ? FindFile(node.first) : nullptr;
        // A node that is not found falls back to ENT_Project. That can never equal node.second, as
        // projects were skipped above, so the drop is refused.
        const ENodeType eKnown = pFolder ? pFolder->nodeType : (pFile ? pFile->nodeType : ENT_Project);
        if (eKnown != node.second || !GetNodeName(node.first, node.second, item.sSourcePath, item.sName))
            return false;
        if (bFolderTarget)
        {
            // pFolder is not null here, because a missing folder has already failed the type test.
            // Its sPath is used, so for a link the folder it points to is compared.
            if (item.bIsFolder && IsAtOrBelow(sRealTarget, RealPath(pFolder->sPath)))
                return false;
            item.sTargetPath = sFolder + item.sName;
            if (IsSameDiskObject(item.sSourcePath, item.sTargetPath))
                continue;
        }
        request.vItems.push_back(item);
    }
    m_PendingInternalDrop = request;
    return OnInternalDragDropIterations();
}

bool ProjectManager::OnInternalDragDropIterations()
{
    return m_bInitialised && RunDropItems(m_PendingInternalDrop, &ProjectManager::InternalDragDropChecks,
                                          &ProjectManager::DoInternalDragDrop);
}

// No content for a file counts as nothing unsaved, and so does a failed search through a folder.
bool ProjectManager::DragNodeHasUnsavedText(const SIntDragElement& item)
{
    if (!item.bIsFolder)
    {
        const SFileContent* pContent = ContentOfFile(item.iNodeID);
        return pContent != nullptr && pContent->bModified;
    }
    const SFolder* pFolder = FindFolder(item.iNodeID);
    std::map<int, SSaveFile> mFiles;
    return pFolder != nullptr &&
           GetFolderModifiedFiles(pFolder->iProjectID, item.iNodeID, item.eNodeType, false, false, mFiles) &&
           !mFiles.empty();
}

bool ProjectManager::InternalDragDropChecks(int iIndex)
{
    const SDragDropRequest<SIntDragElement>& request = m_PendingInternalDrop;
    SIntDragElement& item = m_PendingInternalDrop.vItems[static_cast<size_t>(iIndex)];
    item.bToDo = false;
    // An earlier item may have taken this node along: with a folder and a file inside it both
    // dragged, moving the folder first removes the file's node. The item is then passed over
    // without a warning.
    const bool bGone = item.bIsFolder ? FindFolder(item.iNodeID) == nullptr : FindFile(item.iNodeID) == nullptr;
    if (bGone)
        return true;
    // A node about to leave the model would take its unsaved text along.
    const bool bLeaves = request.eTargetType != ENT_Project || IsReferenceType(item.eNodeType);
    // A plain file dragged to a root stays where it is, so bLeaves is false; a reference dragged
    // there, or a node dragged into a folder, gives up its old node. The test comes before the
    // question and runs again after the answer, so text typed in between is noticed.
    if (bLeaves && DragNodeHasUnsavedText(item))
    {
        item.sWarning = item.bIsFolder
                            ? AlertText::Format(L"\"%s\" holds files with unsaved changes and was not moved. Save or "
                                                L"close them, then drag it again.",
                                                {item.sSourcePath})
                            : AlertText::Format(L"\"%s\" has unsaved changes and was not moved. Save or close it, "
                                                L"then drag it again.",
                                                {item.sSourcePath});
        return true;
    }
    if (request.eTargetType == ENT_Project)
    {
        if (IsElementWithPahtInParentNode(request.iProjectID, request.iTargetID, ENT_Project, item.sSourcePath,
                                          item.bIsFolder ? ENT_FolderReference : ENT_FileReference))
            return Treat_IDD_ReferenceExistsInProjectRoot(iIndex);
    }
    else if (item.iAnswer == 0 && m_pFileSystemHelper->FileExists(DropWithoutTerminator(item.sTargetPath)))
        return Treat_IDD_DragExistsInFS(iIndex);
    item.bToDo = true;
    return true;
}

bool ProjectManager::Treat_IDD_ReferenceExistsInProjectRoot(int iIndex)
{
    SIntDragElement& item = m_PendingInternalDrop.vItems[static_cast<size_t>(iIndex)];
    item.sWarning = RootReferenceWarning(m_PendingInternalDrop.iProjectID, item.sName, item.sSourcePath);
    item.bToDo = false;
    return true;
}

bool ProjectManager::Treat_IDD_DragExistsInFS(int iIndex)
{
    SIntDragElement& item = m_PendingInternalDrop.vItems[static_cast<size_t>(iIndex)];
    item.bToDo = false;
    return SendDropQuestion(EPM_Show_IDD_DragExistsInFS, m_PendingInternalDrop.iInterfaceID, item.sName,
                            item.sTargetPath);
}

bool ProjectManager::On_IDD_DragExistsInFS_OK(bool bReplace)
{
    return m_bInitialised && StoreAnswer(m_PendingInternalDrop, bReplace) && OnInternalDragDropIterations();
}

bool ProjectManager::DoInternalDragDrop(int iIndex)
{
    const SDragDropRequest<SIntDragElement>& request = m_PendingInternalDrop;
    if (iIndex < 0 || static_cast<size_t>(iIndex) >= request.vItems.size())
        return false;
    const SIntDragElement item = request.vItems[static_cast<size_t>(iIndex)];
    if (item.iAnswer == 2)
        return true;
    // Both lookups are read without a null test because the checks just before leave bToDo false
    // for a missing node. Project and window are those of the node, which may differ from the
    // target's and are needed to remove it.
    const int iOwnProject = item.bIsFolder ? FindFolder(item.iNodeID)->iProjectID : FindFile(item.iNodeID)->iProjectID;
    const int iOwnWindow = FindProject(iOwnProject)->iInterfaceID;
    int iFileID = -1;
    bool bDone = false;
    if (request.eTargetType == ENT_Project)
    {
        // A reference moves to the root; anything else gets a reference there.
        if (IsReferenceType(item.eNodeType) && !RemoveDraggedNode(iOwnWindow, iOwnProject, item, false))
            return false;
        // The path was stored when the drop began, so it can still be used after the old reference
        // has been removed.
        bDone = AddReferenceAtRoot(request.iInterfaceID, request.iProjectID, request.iTargetID, item.sSourcePath,
                                   item.bIsFolder, iFileID);
    }
    else
        bDone = MoveDraggedNode(iOwnWindow, iOwnProject, item, iFileID);
    if (!bDone)
        return false;
    if (iFileID != -1)
        ShowFile(request.iInterfaceID, iFileID, true, true);
    return true;
}

bool ProjectManager::MoveDraggedNode(int iOwnWindow, int iOwnProject, const SIntDragElement& item, int& iFileID)
{
    const SDragDropRequest<SIntDragElement>& request = m_PendingInternalDrop;
    std::string sFolder;
    if (!DropFolderPath(request.iTargetID, sFolder) ||
        (item.iAnswer == 1 && !ReplaceAtDropTarget(request.iInterfaceID, request.iProjectID, item.sTargetPath)))
        return false;
    int iFolderID = -1;
    // The new node is a plain file or folder whatever was dragged, so a reference dropped into a
    // folder becomes a real copy.
    const bool bCopied = item.bIsFolder ? AddCopyFolder(request.iInterfaceID, request.iProjectID, request.iTargetID,
                                                        request.eTargetType, sFolder, item.sSourcePath, "", ENT_Folder,
                                                        iFolderID)
                                        : AddCopyFile(request.iInterfaceID, request.iProjectID, request.iTargetID,
                                                      request.eTargetType, sFolder, item.sSourcePath, "", ENT_File,
                                                      iFileID);
    if (!bCopied)
        return false;
    // The copy stands: a reference only leaves its project, anything else
    // also leaves the disk. A refused Trash keeps the node.
    RemoveDraggedNode(iOwnWindow, iOwnProject, item, !IsReferenceType(item.eNodeType));
    return true;
}

bool ProjectManager::RemoveDraggedNode(int iOwnWindow, int iOwnProject, const SIntDragElement& item, bool bFromDisk)
{
    if (item.bIsFolder)
        return bFromDisk ? DeleteFolder(iOwnWindow, iOwnProject, item.iNodeID, item.eNodeType)
                         : DeleteFolderInCore(iOwnWindow, iOwnProject, item.iNodeID, item.eNodeType);
    if (!bFromDisk)
        return DeleteFileInCore(iOwnWindow, iOwnProject, item.iNodeID, item.eNodeType);
    // Disk first, then the model: if the file cannot be removed, its node stays.
    return DeleteFileFromFS(item.iNodeID) && DeleteFileAndRelatedInCore(iOwnWindow, item.iNodeID);
}
