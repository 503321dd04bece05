/*
 * Creates the project, folder and file records, hangs them in a project's tree and tells the
 * interface about each new row. Each core add makes the record first, fills it in, then tries the
 * tree insert; a failed insert removes the record again, and a successful one ends in a message or
 * a batched record. The recursive folder add builds on the two core adds, walking the disk and
 * grouping files into batches. The last two methods give quick projects and quick files a chosen
 * location.
 */
#include "ProjectManager.h"

#include "FileSystemHelper.h"
#include "ProjectLoad.h"

#include <algorithm>

namespace
{
const char* const kProjectFileExtension = ".lwproj";

// Works as a range test, so it relies on the folder kinds being contiguous in ENodeType, from
// ENT_Folder to ENT_FolderLink. A folder kind declared outside that range would be refused by
// AddFolderInCore.
bool IsFolderKind(ENodeType eType)
{
    return eType >= ENT_Folder && eType <= ENT_FolderLink;
}

bool IsFileKind(ENodeType eType)
{
    return eType >= ENT_File && eType <= ENT_FileLink;
}
} // namespace

// Without a file system helper every path counts as missing, so added nodes get bValid false
// rather than causing a crash.
bool ProjectManager::PathExists(const std::string& sPath) const
{
    return m_pFileSystemHelper != nullptr && m_pFileSystemHelper->FileExists(sPath);
}

// iProjectID is written before the tree insert, so callers may use it only when the result is
// true.
bool ProjectManager::AddProjectInCore(int iInterfaceID, const std::string& sName, const std::string& sLocation,
                                      bool bQuickProject, int& iProjectID)
{
    SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr || sName.empty() || sLocation.empty())
        return false;
    std::string sFolder = sLocation;
    AddPathTerminator(sFolder);
    int iNewID = -1;
    AddProjectInfo(iNewID);
    iProjectID = iNewID;
    SProject& project = *FindProject(iNewID);
    project.iInterfaceID = iInterfaceID;
    project.sProjectName = sName;
    // With a folder of "/work/" and the name "Demo" this gives "/work/Demo.lwproj".
    project.sProjectPath = sFolder + sName + kProjectFileExtension;
    project.bQuickProject = bQuickProject;
    project.bQuickLocationChosen = false;
    // The window's list is extended only after this succeeds, so undoing a failure takes no more
    // than erasing the map entry.
    if (!InsertProjectInProject(iNewID, sName))
    {
        m_mapProjects.erase(iNewID);
        return false;
    }
    pWindow->lProjectIDs.push_back(iNewID);
    SAddProject record;
    record.iInterfaceID = iInterfaceID;
    record.iProjectID = iNewID;
    record.sProjectName = sName;
    record.sProjectPath = project.sProjectPath;
    SendToInterface(EPM_AddProject, &record);
    return true;
}

// Adds a single folder node without looking inside it. A link kind must come with a link path, and
// iFolderID is meaningful only on success.
bool ProjectManager::AddFolderInCore(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                     const std::string& sPath, const std::string& sLinkPath, ENodeType eType, bool bQuick,
                                     bool bReload, int& iFolderID)
{
    if (FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr || sPath.empty() || !IsFolderKind(eType) ||
        (eType == ENT_FolderLink && sLinkPath.empty()))
        return false;
    int iNewID = -1;
    AddFolderInfo(iNewID);
    iFolderID = iNewID;
    SFolder& folder = *FindFolder(iNewID);
    folder.iProjectID = iProjectID;
    folder.nodeType = eType;
    folder.sPath = sPath;
    AddPathTerminator(folder.sPath);
    if (eType == ENT_FolderLink)
    {
        folder.sLinkPath = sLinkPath;
        AddPathTerminator(folder.sLinkPath);
    }
    folder.bQuickProjectFolder = bQuick;
    // A folder absent from disk is still added; bValid carries that state to the interface.
    folder.bValid = PathExists(sPath);

    // Declared ahead of the insert because the insert is handed lParents to fill in.
    SAddFolder record;
    if (!InsertFolderInProjectExt(iProjectID, iParentID, eParentType, iNewID, eType, record.lParents))
    {
        m_mapFolders.erase(iNewID);
        return false;
    }
    record.iInterfaceID = iInterfaceID;
    record.iProjectID = iProjectID;
    record.iParentID = iParentID;
    record.parentType = eParentType;
    record.iFolderID = iNewID;
    record.nodeType = eType;
    // For a link the row shows the place of the link itself, while folder.sPath keeps the path it
    // was added with.
    record.sPath = eType == ENT_FolderLink ? folder.sLinkPath : folder.sPath;
    record.bValid = folder.bValid;
    record.bReload = bReload;
    SendToInterface(EPM_AddFolder, &record);
    return true;
}

// Adds one file node and ties it to a content record, which may already exist for the path. With
// pBatch set, the row is queued there and the caller must flush it through SendAddedFiles;
// otherwise it is sent at once.
bool ProjectManager::AddFileInCore(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                   const std::string& sPath, const std::string& sLinkPath, ENodeType eType, bool bQuickFile,
                                   bool bReload, int& iFileID, bool bListed, SAddFiles* pBatch)
{
    if (FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr || sPath.empty() || !IsFileKind(eType) ||
        (eType == ENT_FileLink && sLinkPath.empty()))
        return false;
    int iNewID = -1;
    AddFileInfo(iNewID);
    iFileID = iNewID;
    int iContentID = -1;
    bool bNewContent = false;
    ManageAddFileContentID(iNewID, sPath, iContentID, bNewContent);
    SFile& file = *FindFile(iNewID);
    file.iProjectID = iProjectID;
    file.iFileContentID = iContentID;
    file.nodeType = eType;
    file.sPath = sPath;
    if (eType == ENT_FileLink)
        file.sLinkPath = sLinkPath;
    file.bQuickFile = bQuickFile;
    file.bQuickLocationChosen = false;
    file.iFirstVisibleLine = 0;
    file.iCursorPosition = 0;
    // bListed means the caller has just read the entry from a folder listing, so the disk lookup
    // is skipped for it.
    file.bValid = bListed || PathExists(sPath);
    // Content that already existed keeps its bImage, so the question is asked once per content
    // record. The answer is read back from the same struct, so the receiver must fill it in before
    // SendToInterface returns.
    if (bNewContent)
    {
        SImageQuestion question;
        question.sPath = sPath;
        SendToInterface(EPM_ImageQuestion, &question);
        FindFileContent(iContentID)->bImage = question.bImage;
    }

    SAddFile record;
    if (!InsertFileInProjectExt(iProjectID, iParentID, eParentType, iNewID, eType, record.lParents))
    {
        // No orphan stays behind: the record goes, and the content with it
        // when it was made for this file.
        ManageDelFileContentID(iNewID, sPath, iContentID);
        m_mapFiles.erase(iNewID);
        return false;
    }
    const SFileContent& content = *FindFileContent(iContentID);
    record.iInterfaceID = iInterfaceID;
    record.iProjectID = iProjectID;
    record.iParentID = iParentID;
    record.parentType = eParentType;
    record.iFileID = iNewID;
    record.nodeType = eType;
    record.sPath = eType == ENT_FileLink ? sLinkPath : sPath;
    record.bImage = content.bImage;
    record.bValid = file.bValid;
    record.bModified = content.bModified;
    record.bReload = bReload;
    if (pBatch != nullptr)
        pBatch->vFiles.push_back(std::move(record));
    else
        SendToInterface(EPM_AddFile, &record);
    return true;
}

// Does nothing on an empty batch, so callers can flush without checking. Clearing leaves the batch
// ready for reuse.
void ProjectManager::SendAddedFiles(SAddFiles& batch)
{
    if (batch.vFiles.empty())
        return;
    SendToInterface(EPM_AddFiles, &batch);
    batch.vFiles.clear();
}

// Entry point for a whole tree: it starts the walk with an empty chain of open folders.
bool ProjectManager::AddFolderInCoreRecursive(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                              const std::string& sPath, const std::string& sLinkPath, ENodeType eType,
                                              bool bQuick, bool bReload, int& iFolderID)
{
    FolderChain vChain;
    return AddFolderInCoreRecursive(iInterfaceID, iProjectID, iParentID, eParentType, sPath, sLinkPath, eType, bQuick, bReload,
                                    iFolderID, vChain);
}

// Adds the folder itself, then its entries in listing order, calling itself for subfolders. A
// false result can leave part of the tree in the project: what was added before the failure stays,
// and iFolderID then names the folder already inserted.
bool ProjectManager::AddFolderInCoreRecursive(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                              const std::string& sPath, const std::string& sLinkPath, ENodeType eType,
                                              bool bQuick, bool bReload, int& iFolderID, FolderChain& vChain)
{
    if (FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr)
        return false;
    std::string sScanPath = sPath;
    AddPathTerminator(sScanPath);
    int iNewID = -1;
    if (!AddFolderInCore(iInterfaceID, iProjectID, iParentID, eParentType, sScanPath, sLinkPath, eType, bQuick, bReload, iNewID))
        return false;
    iFolderID = iNewID;
    std::vector<SFolderEntry> vEntries;
    if (m_pFileSystemHelper == nullptr || !m_pFileSystemHelper->ListFolder(sScanPath, vEntries))
        return false;
    FileSystemHelper::FileIdentity identity;
    // While the entries are scanned, vChain holds the identities of the folders open above them,
    // this one included. A folder whose identity can't be read is not pushed, and bPushed keeps
    // the later pop matched to that.
    const bool bPushed = m_pFileSystemHelper->GetFileIdentity(sScanPath, identity);
    if (bPushed)
        vChain.push_back(identity);
    // A batch is sent before a subfolder's rows so that the rows keep the
    // folder's order, and a huge folder's records are not all held at once.
    bool bAllAdded = true;
    SAddFiles batch;
    batch.vFiles.reserve(std::min(vEntries.size(), kFilesPerBatch));
    for (const SFolderEntry& entry : vEntries)
    {
        ProjectLoad::SItem child;
        // An entry that ScanEntry turns down is skipped and does not count as a failure.
        if (!ProjectLoad::ScanEntry(*m_pFileSystemHelper, sScanPath, entry, vChain, child))
            continue;
        int iChildID = -1;
        if (IsFolderKind(child.eType))
        {
            // With a batch limit above three, entries a.txt, b.txt, sub and c.txt send a batch of
            // two, then the folder sub with its contents, then a batch of one.
            SendAddedFiles(batch);
            // Children are added with the quick flag off, so only the top folder can carry bQuick.
            bAllAdded = AddFolderInCoreRecursive(iInterfaceID, iProjectID, iNewID, eType, child.sPath, child.sLinkPath,
                                                 child.eType, false, bReload, iChildID, vChain);
        }
        else
        {
            bAllAdded = AddFileInCore(iInterfaceID, iProjectID, iNewID, eType, child.sPath, child.sLinkPath, child.eType,
                                      false, bReload, iChildID, true, &batch);
            if (batch.vFiles.size() >= kFilesPerBatch)
                SendAddedFiles(batch);
        }
        // Leaves the loop instead of returning, so that the queued rows are still sent and the
        // chain is still popped.
        if (!bAllAdded)
            break;
    }
    SendAddedFiles(batch);
    if (bPushed)
        vChain.pop_back();
    return bAllAdded;
}

// Applies to quick projects only. It changes the stored path and keeps the project name; nothing
// is written to disk here.
bool ProjectManager::SetQuickProjectLocation(int iProjectID, const std::string& sLocation)
{
    SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr || sLocation.empty() || !pProject->bQuickProject)
        return false;
    std::string sFolder = sLocation;
    AddPathTerminator(sFolder);
    pProject->sProjectPath = sFolder + pProject->sProjectName + kProjectFileExtension;
    pProject->bQuickLocationChosen = true;
    return true;
}

bool ProjectManager::SetQuickFileLocation(int iFileID, const std::string& sLocation)
{
    SFile* pFile = FindFile(iFileID);
    if (pFile == nullptr || sLocation.empty() || !pFile->bQuickFile)
        return false;
    SFileContent* pContent = FindFileContent(pFile->iFileContentID);
    if (pContent == nullptr)
        return false;
    std::string sName;
    // The file name comes from the content's current path, so a move changes the folder and keeps
    // the name: "/tmp/a.txt" moved to "/work/" becomes "/work/a.txt".
    GetFilenameFromPath(pContent->sPath, sName);
    std::string sNewPath = sLocation;
    AddPathTerminator(sNewPath);
    sNewPath += sName;
    // The content, its index entries and the nodes that share it move
    // together, or its release would miss it later.
    if (!RenameFileContent(pFile->iFileContentID, sNewPath))
        return false;
    pFile->bQuickLocationChosen = true;
    return true;
}
