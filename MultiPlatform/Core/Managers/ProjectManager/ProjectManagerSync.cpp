#include "ProjectManager.h"

#include "FileSystemHelper.h"

#include <algorithm>
#include <unordered_set>

namespace
{
// A turn of the disk passes looks at items for about this long.
constexpr std::chrono::milliseconds kDiskPassTurn(8);
constexpr unsigned kDiskStepsPerClockRead = 16;

// One entry of a folder listing as the new-items pass would add it. Its key
// is the path the folder node's children are compared by: a link's own path.
struct SNewItem
{
    std::string sPath;
    std::string sLinkPath;
    ENodeType eType = ENT_File;

    const std::string& Key() const { return sLinkPath.empty() ? sPath : sLinkPath; }
};

// False when the entry is left out: a hidden name or a dangling link.
bool MakeNewItem(FileSystemHelper& helper, const std::string& sFolder, const SFolderEntry& entry, SNewItem& item)
{
    if (entry.sName.empty() || entry.sName[0] == '.')
        return false;
    const std::string sEntryPath = sFolder + entry.sName;
    if (entry.eKind == SFolderEntry::EFE_Folder)
    {
        item.sPath = sEntryPath + "/";
        item.eType = ENT_Folder;
        return true;
    }
    if (entry.eKind != SFolderEntry::EFE_Link)
    {
        item.sPath = sEntryPath;
        item.eType = ENT_File;
        return true;
    }
    std::string sTarget;
    bool bFolder = false;
    if (!helper.ReadLinkTarget(sEntryPath, sTarget) || !helper.IsFolder(sTarget, bFolder))
        return false;
    item.sPath = sTarget;
    item.sLinkPath = sEntryPath;
    item.eType = ENT_FileLink;
    if (bFolder)
    {
        FileSystemHelper::AddPathTerminator(item.sPath);
        item.sLinkPath += "/";
        item.eType = ENT_FolderLink;
    }
    return true;
}

bool OnChain(const FolderChain& vChain, const FileSystemHelper::FileIdentity& identity)
{
    return std::find(vChain.begin(), vChain.end(), identity) != vChain.end();
}

// The disk identities of a folder node and the folder nodes above it, first
// level first: a folder already on it would make the scan loop.
FolderChain ChainOfFolder(ProjectManager& manager, int iProjectID, int iFolderID, ENodeType eType)
{
    FolderChain vChain;
    NodeChain lParents;
    if (!manager.GetListOfParents(iProjectID, iFolderID, eType, lParents))
        return vChain;
    for (const auto& parent : lParents)
    {
        const SFolder* pFolder = ProjectManager::IsFolderType(parent.second) ? manager.FindFolder(parent.first) : nullptr;
        FileSystemHelper::FileIdentity identity;
        if (pFolder != nullptr && manager.GetFileSystemHelper()->GetFileIdentity(pFolder->sPath, identity))
            vChain.push_back(identity);
    }
    return vChain;
}

// True when a file node of the tree below the folder holds unsaved text.
bool FolderHoldsUnsavedText(ProjectManager& manager, int iProjectID, const STreeNode& folder)
{
    std::vector<STreeNode> vBelow;
    if (!manager.GetNodeChildsRecursive(iProjectID, folder.iNodeID, folder.sNodeName, folder.nodeType, vBelow))
        return false;
    for (const STreeNode& node : vBelow)
    {
        const SFile* pFile = ProjectManager::IsFileType(node.nodeType) ? manager.FindFile(node.iNodeID) : nullptr;
        const SFileContent* pContent = pFile != nullptr ? manager.FindFileContent(pFile->iFileContentID) : nullptr;
        if (pContent != nullptr && pContent->bModified)
            return true;
    }
    return false;
}

// The new items of one folder node: the listing against the set of its
// children's paths, made once. A folder that cannot be listed is skipped.
bool AddNewItemsOfFolder(ProjectManager& manager, int iInterfaceID, int iProjectID, int iFolderID)
{
    const SFolder* pFolder = manager.FindFolder(iFolderID);
    FileSystemHelper* pHelper = manager.GetFileSystemHelper();
    // An invalid folder is a missing reference, or one that the first-level
    // step brings back with its current contents.
    if (pFolder == nullptr || !pFolder->bValid || pHelper == nullptr)
        return true;
    const std::string sFolderPath = pFolder->sPath;
    const ENodeType eFolderType = pFolder->nodeType;
    std::vector<SFolderEntry> vEntries;
    std::string sName;
    std::vector<STreeNode> vChilds;
    if (!pHelper->ListFolder(sFolderPath, vEntries) || !manager.GetNodeName(iFolderID, eFolderType, sName) ||
        !manager.GetNodeChilds(iProjectID, iFolderID, sName, eFolderType, vChilds))
        return true;
    std::unordered_set<std::string> setKnown;
    for (const STreeNode& child : vChilds)
    {
        std::string sChildPath;
        if (manager.GetNodePath(child.iNodeID, child.nodeType, sChildPath))
            setKnown.insert(sChildPath);
    }
    bool bAllAdded = true;
    bool bHaveChain = false;
    FolderChain vChain;
    for (const SFolderEntry& entry : vEntries)
    {
        SNewItem item;
        if (!MakeNewItem(*pHelper, sFolderPath, entry, item) || setKnown.count(item.Key()) != 0)
            continue;
        int iNewID = -1;
        if (ProjectManager::IsFileType(item.eType))
        {
            bAllAdded &= manager.AddFileInCore(iInterfaceID, iProjectID, iFolderID, eFolderType, item.sPath, item.sLinkPath,
                                               item.eType, false, true, iNewID);
            continue;
        }
        if (!bHaveChain)
        {
            vChain = ChainOfFolder(manager, iProjectID, iFolderID, eFolderType);
            bHaveChain = true;
        }
        FileSystemHelper::FileIdentity identity;
        if (!pHelper->GetFileIdentity(item.sPath, identity) || OnChain(vChain, identity))
            continue;
        bAllAdded &= manager.AddFolderInCoreRecursive(iInterfaceID, iProjectID, iFolderID, eFolderType, item.sPath,
                                                      item.sLinkPath, item.eType, false, true, iNewID, vChain);
    }
    return bAllAdded;
}
} // namespace

bool ProjectManager::CheckForUpdateFilesFromFileSystem()
{
    if (!m_bInitialised)
        return false;
    int iInterfaceID = -1;
    m_pNeighbours->GetActiveInterfaceID(iInterfaceID);
    const SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr)
        return true;
    SShouldUpdateFilesFromFileSystem record;
    record.iInterfaceID = iInterfaceID;
    for (const SAopenFile& open : pWindow->lOpenFiles)
    {
        SFileContent* pContent = ContentOfFile(open.iFileID);
        long lDiskTime = 0;
        if (pContent == nullptr || !GetFileSystemLastSave(open.iFileID, lDiskTime) || lDiskTime <= pContent->tLastAskForUpdate)
            continue;
        // Stamped before the last-save test: each disk time is asked about once.
        pContent->tLastAskForUpdate = lDiskTime;
        if (lDiskTime <= pContent->tLastSave)
            continue;
        SUpdateFile entry;
        entry.iFileID = open.iFileID;
        GetNodePath(open.iFileID, FindFile(open.iFileID)->nodeType, entry.sFilePath);
        record.Files[open.iFileID] = entry;
    }
    if (!record.Files.empty())
        SendToInterface(EPM_ShouldUpdateFilesFromFileSystem, &record);
    return true;
}

bool ProjectManager::UpdateFilesFromFileSystem(std::map<int, SUpdateFile>& mFiles)
{
    if (!m_bInitialised)
        return false;
    int iInterfaceID = -1;
    int iEditor1FileID = -1;
    int iEditor2FileID = -1;
    m_pNeighbours->GetActiveInterfaceID(iInterfaceID);
    m_pNeighbours->GetEditor1FileID(iInterfaceID, iEditor1FileID);
    m_pNeighbours->GetEditor2FileID(iInterfaceID, iEditor2FileID);
    bool bAllRead = true;
    for (const auto& [iFileID, entry] : mFiles)
    {
        const SFile* pFile = FindFile(iFileID);
        SFileContent* pContent = ContentOfFile(iFileID);
        if (pFile == nullptr || pContent == nullptr)
            continue;
        long lDiskTime = 0;
        const bool bHaveDiskTime = GetFileSystemLastSave(iFileID, lDiskTime);
        if (!entry.bReload)
        {
            // The editor's text now differs from the disk copy.
            m_setModifiedContentIDs.insert(pFile->iFileContentID);
            pContent->bModified = true;
            RefreshModifyState(iInterfaceID, iFileID, true);
            continue;
        }
        // Read from where the node is now, not from a path handed back.
        std::string sPath;
        std::string sText;
        STextForm form;
        if (!GetNodePath(iFileID, pFile->nodeType, sPath) || m_pFileSystemHelper == nullptr ||
            !m_pFileSystemHelper->LoadFile(sPath, sText, form))
        {
            // One unreadable file leaves the others of the answer to do.
            bAllRead = false;
            continue;
        }
        SetFileContent(iFileID, sText);
        pContent->textForm = form;
        if (bHaveDiskTime)
            pContent->tLastSave = lDiskTime;
        if (pContent->bModified)
        {
            pContent->bModified = false;
            RefreshModifyState(iInterfaceID, iFileID, false);
        }
        const std::list<int> lSharing = pContent->lFileIDs;
        for (int iSharingID : lSharing)
        {
            if (iSharingID == iEditor1FileID || iSharingID == iEditor2FileID)
                ChangeShowedFile(iInterfaceID, iSharingID, true, true, true);
        }
    }
    return bAllRead;
}

bool ProjectManager::UpdateMissingItemsInProjectArea()
{
    if (!m_bInitialised)
        return false;
    if (PassesInTurns())
        return QueueDiskPass(true);
    bool bAllDone = true;
    for (const auto& [iInterfaceID, iProjectID] : WindowProjectPairs())
    {
        // A project being opened is looked at once it is whole.
        if (IsOpening(iProjectID))
        {
            m_bSyncAfterOpenings = true;
            continue;
        }
        int iRootID = -1;
        std::string sRootName;
        ENodeType eRootType = ENT_Project;
        bAllDone &= GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType) &&
                    CheckMissingItemsInNode(iInterfaceID, iProjectID, iRootID, sRootName, eRootType);
    }
    return bAllDone;
}

bool ProjectManager::CheckMissingItemsInNode(int iInterfaceID, int iProjectID, int iNodeID, const std::string& sName,
                                             ENodeType eType)
{
    std::vector<STreeNode> vChilds;
    if (eType > ENT_FolderLink || !m_bInitialised || m_pFileSystemHelper == nullptr ||
        !GetNodeChilds(iProjectID, iNodeID, sName, eType, vChilds))
        return false;
    bool bAllDone = true;
    for (const STreeNode& child : vChilds)
    {
        if (LookForMissingChild(iInterfaceID, iProjectID, child, bAllDone) == ECL_FolderThere)
            CheckMissingItemsInNode(iInterfaceID, iProjectID, child.iNodeID, child.sNodeName, child.nodeType);
    }
    return bAllDone;
}

ProjectManager::EChildLook ProjectManager::LookForMissingChild(int iInterfaceID, int iProjectID, const STreeNode& child,
                                                              bool& bAllDone)
{
    std::string sPath;
    if (!GetNodePath(child.iNodeID, child.nodeType, sPath))
        return ECL_Gone;
    // Links are followed: a link whose target has gone counts as missing,
    // and so does an item that is now of the other kind.
    bool bIsFolder = false;
    if (m_pFileSystemHelper->IsFolder(sPath, bIsFolder) && bIsFolder == IsFolderType(child.nodeType))
        return IsFolderType(child.nodeType) ? ECL_FolderThere : ECL_FileThere;
    // Unsaved text is never dropped: such a node waits until it is saved
    // or closed.
    const SFileContent* pContent = IsFileType(child.nodeType) ? ContentOfFile(child.iNodeID) : nullptr;
    if ((pContent != nullptr && pContent->bModified) ||
        (IsFolderType(child.nodeType) && FolderHoldsUnsavedText(*this, iProjectID, child)))
        return ECL_Gone;
    switch (child.nodeType)
    {
    case ENT_FolderReference:
        bAllDone &= SetFolderValidField(iInterfaceID, child.iNodeID, false) &&
                    DeleteFolderContentInCore(iInterfaceID, iProjectID, child.iNodeID, child.nodeType);
        break;
    case ENT_Folder:
    case ENT_FolderLink:
        bAllDone &= DeleteFolderInCore(iInterfaceID, iProjectID, child.iNodeID, child.nodeType);
        break;
    case ENT_FileReference:
        bAllDone &= SetFileValidField(iInterfaceID, child.iNodeID, false);
        break;
    default:
        bAllDone &= DeleteFileInCore(iInterfaceID, iProjectID, child.iNodeID, child.nodeType);
        break;
    }
    return ECL_Gone;
}

bool ProjectManager::UpdateNewItemsInProjectArea()
{
    if (!m_bInitialised)
        return false;
    if (PassesInTurns())
        return QueueDiskPass(false);
    bool bAllDone = true;
    for (const auto& [iInterfaceID, iProjectID] : WindowProjectPairs())
    {
        const SProject* pProject = FindProject(iProjectID);
        if (pProject == nullptr)
            continue;
        if (IsOpening(iProjectID))
        {
            m_bSyncAfterOpenings = true;
            continue;
        }
        // Folders added on the way come with their contents.
        const std::vector<int> vFolderIDs(pProject->lFolderIDs.begin(), pProject->lFolderIDs.end());
        for (int iFolderID : vFolderIDs)
            bAllDone &= AddNewItemsOfFolder(*this, iInterfaceID, iProjectID, iFolderID);
        bAllDone &= RestoreFirstLevelItems(iInterfaceID, iProjectID);
    }
    return bAllDone;
}

// A pass over a few thousand items runs at once; one asked for while others
// wait comes after them.
bool ProjectManager::PassesInTurns() const
{
    return m_bLoadInTurns &&
           (m_mapFiles.size() + m_mapFolders.size() > m_uAtOnceItems || !m_deqDiskPasses.empty());
}

// A pass asked for again before its turn came is the same pass.
bool ProjectManager::QueueDiskPass(bool bMissing)
{
    if (m_deqDiskPasses.empty() || m_deqDiskPasses.back().bMissing != bMissing || m_deqDiskPasses.back().bBegun)
    {
        SDiskPass pass;
        pass.bMissing = bMissing;
        m_deqDiskPasses.push_back(std::move(pass));
    }
    for (const auto& pOpening : m_deqOpenings)
    {
        m_deqDiskPasses.back().setLeftToOpenings.insert(pOpening->iProjectID);
        m_bSyncAfterOpenings = true;
    }
    PostDiskPassTurn();
    return true;
}

// A project being opened, or one that was when the pass was asked for, is
// passed over: it is looked at once it is whole.
bool ProjectManager::LeftToOpenings(const SDiskPass& pass, int iProjectID)
{
    if (IsOpening(iProjectID))
        m_bSyncAfterOpenings = true;
    return IsOpening(iProjectID) || pass.setLeftToOpenings.count(iProjectID) != 0;
}

void ProjectManager::PostDiskPassTurn()
{
    if (!m_deqDiskPasses.empty())
        PostTurn(m_bDiskPassTurnPosted, &ProjectManager::ContinueDiskPasses);
}

void ProjectManager::ContinueDiskPasses()
{
    m_bDiskPassTurnPosted = false;
    const Clock::time_point deadline = Clock::now() + kDiskPassTurn;
    for (unsigned uCount = 1; !m_deqDiskPasses.empty(); ++uCount)
    {
        if (uCount % kDiskStepsPerClockRead == 0 && Clock::now() > deadline)
        {
            PostDiskPassTurn();
            return;
        }
        if (!m_deqDiskPasses.front().vRewalks.empty())
        {
            if (!StepRewalks())
                return;
            continue;
        }
        SDiskPass& pass = m_deqDiskPasses.front();
        if (!pass.bBegun)
        {
            pass.bBegun = true;
            pass.vProjects = WindowProjectPairs();
        }
        if (pass.bMissing ? StepMissingPass(pass) : StepNewItemsPass(pass))
            m_deqDiskPasses.pop_front();
    }
}

// One child of a folder being walked, or the first level of the next
// project; true once every project was walked.
bool ProjectManager::StepMissingPass(SDiskPass& pass)
{
    if (pass.vFrames.empty())
    {
        if (pass.uProject == pass.vProjects.size())
            return true;
        const auto [iInterfaceID, iProjectID] = pass.vProjects[pass.uProject++];
        SDiskPass::SFrame frame{iInterfaceID, iProjectID};
        if (!LeftToOpenings(pass, iProjectID) && GetRootChilds(iProjectID, frame.vChilds))
            pass.vFrames.push_back(std::move(frame));
        return false;
    }
    SDiskPass::SFrame& frame = pass.vFrames.back();
    if (frame.uNext == frame.vChilds.size())
    {
        pass.vFrames.pop_back();
        return false;
    }
    const STreeNode child = frame.vChilds[frame.uNext++];
    const int iInterfaceID = frame.iInterfaceID;
    const int iProjectID = frame.iProjectID;
    bool bAllDone = true;
    SDiskPass::SFrame below{iInterfaceID, iProjectID};
    ++m_uDiskPassLooks;
    const bool bBelow = pass.vFrames.size() > 1 || pass.setFirstLevelOnly.count(iProjectID) == 0;
    if (LookForMissingChild(iInterfaceID, iProjectID, child, bAllDone) == ECL_FolderThere && bBelow &&
        GetNodeChilds(iProjectID, child.iNodeID, child.sNodeName, child.nodeType, below.vChilds))
        pass.vFrames.push_back(std::move(below));
    return false;
}

// One folder of a project, or its first level once its folders are done;
// true once every project was looked at.
bool ProjectManager::StepNewItemsPass(SDiskPass& pass)
{
    if (pass.uProject == pass.vProjects.size())
        return true;
    const auto [iInterfaceID, iProjectID] = pass.vProjects[pass.uProject];
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr || LeftToOpenings(pass, iProjectID))
    {
        pass.bFoldersTaken = false;
        ++pass.uProject;
        return false;
    }
    if (!pass.bFoldersTaken)
    {
        pass.vFolderIDs.clear();
        if (pass.setFirstLevelOnly.count(iProjectID) == 0)
            pass.vFolderIDs.assign(pProject->lFolderIDs.begin(), pProject->lFolderIDs.end());
        pass.uFolder = 0;
        pass.bFoldersTaken = true;
    }
    if (pass.uFolder < pass.vFolderIDs.size())
    {
        ++m_uDiskPassLooks;
        AddNewItemsOfFolder(*this, iInterfaceID, iProjectID, pass.vFolderIDs[pass.uFolder++]);
        return false;
    }
    RestoreFirstLevelItems(iInterfaceID, iProjectID);
    pass.bFoldersTaken = false;
    ++pass.uProject;
    return false;
}

void ProjectManager::QueueRewalks(std::vector<SWalked> vWalked)
{
    SDiskPass pass;
    pass.bBegun = true;
    for (SWalked& walked : vWalked)
    {
        auto pLoad = std::make_shared<ProjectLoad>(walked.vFirstLevel, true);
        std::vector<ProjectLoad::SEntry> vNone;
        pLoad->Take(vNone); // the end of the walk is then told
        pLoad->StartWorker(LaterHere(&ProjectManager::PostDiskPassTurn));
        pass.vRewalks.emplace_back(std::move(walked), std::move(pLoad));
    }
    m_deqDiskPasses.push_back(std::move(pass));
    PostDiskPassTurn();
}

bool ProjectManager::StepRewalks()
{
    std::set<int> setSame;
    for (auto& [walked, pLoad] : m_deqDiskPasses.front().vRewalks)
    {
        std::vector<ProjectLoad::SEntry> vNone;
        if (!pLoad->Take(vNone))
            return false;
        if (SameAsOpened(walked, *pLoad))
            setSame.insert(walked.iProjectID);
    }
    m_deqDiskPasses.pop_front();
    for (const bool bMissing : {false, true})
    {
        SDiskPass pass;
        pass.bMissing = bMissing;
        pass.setFirstLevelOnly = setSame;
        m_deqDiskPasses.push_front(std::move(pass));
    }
    return true;
}

// The same walk, and the project holds what the opening added: no item was
// taken out or added by hand meanwhile.
bool ProjectManager::SameAsOpened(const SWalked& walked, ProjectLoad& rewalk)
{
    const SProject* pProject = FindProject(walked.iProjectID);
    return pProject != nullptr && rewalk.Mark() == walked.uMark && rewalk.ItemCount() == walked.uItems &&
           pProject->lFileIDs.size() + pProject->lFolderIDs.size() == walked.uItems;
}

bool ProjectManager::RestoreFirstLevelItems(int iInterfaceID, int iProjectID)
{
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    std::vector<STreeNode> vChilds;
    if (!GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType) ||
        !GetNodeChilds(iProjectID, iRootID, sRootName, eRootType, vChilds))
        return false;
    bool bAllDone = true;
    for (const STreeNode& child : vChilds)
    {
        const SFile* pFile = IsFileType(child.nodeType) ? FindFile(child.iNodeID) : nullptr;
        const SFolder* pFolder = IsFolderType(child.nodeType) ? FindFolder(child.iNodeID) : nullptr;
        std::string sPath;
        if ((pFile == nullptr || pFile->bValid) && (pFolder == nullptr || pFolder->bValid))
            continue;
        // An item of the other kind at its path is still missing, as the
        // missing-items pass sees it.
        bool bIsFolder = false;
        if (!GetNodePath(child.iNodeID, child.nodeType, sPath) || m_pFileSystemHelper == nullptr ||
            !m_pFileSystemHelper->IsFolder(sPath, bIsFolder) || bIsFolder != IsFolderType(child.nodeType))
            continue;
        if (pFile != nullptr)
            bAllDone &= SetFileValidField(iInterfaceID, child.iNodeID, true);
        else
            bAllDone &= ReaddFirstLevelFolder(iInterfaceID, iProjectID, child.iNodeID, iRootID, eRootType);
    }
    return bAllDone;
}

// A first-level folder that has come back returns as what it was (folder,
// reference or link) with a new id and what is in it now.
bool ProjectManager::ReaddFirstLevelFolder(int iInterfaceID, int iProjectID, int iFolderID, int iRootID, ENodeType eRootType)
{
    const SFolder* pFolder = FindFolder(iFolderID);
    if (pFolder == nullptr)
        return false;
    const ENodeType eType = pFolder->nodeType;
    std::string sPath = pFolder->sPath;
    const std::string sLinkPath = pFolder->sLinkPath;
    if (eType == ENT_FolderLink)
    {
        // The link may point somewhere else now.
        std::string sLink = sLinkPath;
        DelPathTerminator(sLink);
        std::string sTarget;
        if (m_pFileSystemHelper->ReadLinkTarget(sLink, sTarget))
            sPath = sTarget;
        AddPathTerminator(sPath);
    }
    int iNewID = -1;
    return DeleteFolderInCore(iInterfaceID, iProjectID, iFolderID, eType) &&
           AddFolderInCoreRecursive(iInterfaceID, iProjectID, iRootID, eRootType, sPath, sLinkPath, eType, false, true, iNewID);
}
