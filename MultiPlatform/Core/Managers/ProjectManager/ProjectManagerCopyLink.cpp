/*
 * Puts an existing file or folder into a project folder, as a copy or as a symbolic link. The
 * opening step stores the target in m_PendingCopyLink and shows a dialog. Its OK step adds source,
 * type and target path to that record, checks the name against the disk and the tree, then closes
 * the dialog and does the work. The dialog handlers after the first take no ids, so the record has
 * to be filled before them. The Add helpers change the disk before the tree.
 */
#include "AlertText.h"
#include "ProjectManager.h"
#include "SProjectCodeRecords.h"

namespace
{
std::string LinkWithoutTerminator(std::string sPath)
{
    ProjectManager::DelPathTerminator(sPath);
    return sPath;
}
} // namespace

bool ProjectManager::OnCopyLinkExistFF(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eFolderType)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || !IsFolderType(eFolderType) ||
        FindProject(iProjectID) == nullptr)
        return false;
    // The whole record is replaced, so no source path, name or type from an earlier dialog is
    // carried into this one.
    m_PendingCopyLink = SCopyLinkRequest();
    m_PendingCopyLink.iInterfaceID = iInterfaceID;
    m_PendingCopyLink.iProjectID = iProjectID;
    m_PendingCopyLink.iFolderID = iFolderID;
    m_PendingCopyLink.eFolderType = eFolderType;
    SShowCopyLinkExistingFFDialog record;
    record.iInterfaceID = iInterfaceID;
    GetDefaultProjectLocation(record.sLocation);
    SendToInterface(EPM_ShowCopyLinkExistingFFDialog, &record);
    return true;
}

// Looks the folder up by id at the moment of use, as it may have left the tree while the dialog
// was open. A folder that belongs to another project than the stored one is refused too. The
// terminator lets callers append a name directly.
bool ProjectManager::CopyLinkTargetFolder(std::string& sFolder) const
{
    const SFolder* pFolder = FindFolder(m_PendingCopyLink.iFolderID);
    if (pFolder == nullptr || pFolder->iProjectID != m_PendingCopyLink.iProjectID)
        return false;
    sFolder = pFolder->sPath;
    AddPathTerminator(sFolder);
    return true;
}

bool ProjectManager::OnCopyLinkExistFFDialogOK(const std::string& sPath, bool bLink)
{
    std::string sFolder;
    if (!m_bInitialised || sPath.empty() || !CopyLinkTargetFolder(sFolder))
        return false;
    bool bIsFolder = false;
    m_pFileSystemHelper->IsFolder(sPath, bIsFolder);
    SCopyLinkRequest& request = m_PendingCopyLink;
    request.sSourcePath = sPath;
    request.bLink = bLink;
    request.bFolder = bIsFolder;
    // The sum needs each link type to lie two above its plain type in ENodeType: a linked folder
    // gives 2 * 1 + ENT_Folder, which must be ENT_FolderLink, and a copied file gives 0 +
    // ENT_File.
    request.eNewType = static_cast<ENodeType>(2 * bLink + (bIsFolder ? ENT_Folder : ENT_File));
    GetFFNameWithoutPath(sPath, request.eNewType, request.sItemName);
    // With sFolder "/p/src/" and the source "/tmp/a.txt" this gives "/p/src/a.txt".
    request.sTargetPath = sFolder + request.sItemName;
    if (!CopyLinkExistFFChecks())
        return false;
    // Sent after the checks pass; on a name clash the dialog is not told to close, so another path
    // can be chosen in it.
    SendToInterface(EPM_CloseCLEFFDialog, nullptr);
    return DoCopyLinkExistFF();
}

bool ProjectManager::GetFFNameWithoutPath(const std::string& sPath, ENodeType eType, std::string& sName)
{
    if (IsFileType(eType))
        GetFilenameFromPath(sPath, sName);
    else if (IsFolderType(eType))
        GetFolderNameFromPath(sPath, sName);
    else
        return false;
    return true;
}

// The link flag is tested first, so a linked folder is called a link in the alerts, not a folder.
std::string ProjectManager::CopyLinkKindWord() const
{
    if (m_PendingCopyLink.bLink)
        return AlertText::Translated(L"link");
    return m_PendingCopyLink.bFolder ? AlertText::Translated(L"folder") : AlertText::Translated(L"file");
}

// Both alert methods hand back what SendAlert returns, and that becomes the result here. A clash
// stops the copy only as long as SendAlert returns false.
bool ProjectManager::CopyLinkExistFFChecks()
{
    const SCopyLinkRequest& request = m_PendingCopyLink;
    if (!m_bInitialised)
        return false;
    if (m_pFileSystemHelper->FileExists(request.sTargetPath))
        return Treat_CLEFF_FFExistsInFS();
    // The tree is asked as well because it can hold a node of this name with nothing at that path
    // on the disk.
    if (IsElementInParentNode(request.iProjectID, request.iFolderID, request.eFolderType, request.sItemName,
                              request.eNewType))
        return Treat_CLEFF_FFExistsInParent();
    return true;
}

bool ProjectManager::Treat_CLEFF_FFExistsInFS()
{
    return SendAlert(EPM_Show_CLEFF_FFExistsInFS, m_PendingCopyLink.iInterfaceID, AlertText::Translated(L"Error"),
                     AlertText::Translated(L"OK"), "", "",
                     m_PendingCopyLink.sTargetPath +
                         AlertText::Format(L" already exists in your file system. Please select a different %s name.",
                                           {CopyLinkKindWord()}));
}

bool ProjectManager::Treat_CLEFF_FFExistsInParent()
{
    std::string sTitle;
    if (m_PendingCopyLink.bLink)
        sTitle = AlertText::Translated(L"Duplicated Link Name");
    else if (m_PendingCopyLink.bFolder)
        sTitle = AlertText::Translated(L"Duplicated Folder Name");
    else
        sTitle = AlertText::Translated(L"Duplicated File Name");
    return SendAlert(EPM_Show_CLEFF_FFExistsInParent, m_PendingCopyLink.iInterfaceID, sTitle,
                     AlertText::Translated(L"OK"), "", "",
                     m_PendingCopyLink.sTargetPath +
                         AlertText::Format(L" already exists in the parent folder. Please write a different %s name.",
                                           {CopyLinkKindWord()}));
}

bool ProjectManager::On_CLEFF_FFExistsInFS_OK()
{
    return SendAcknowledgement(EPM_CLEFF_AlertDone, m_PendingCopyLink.iInterfaceID);
}

bool ProjectManager::On_CLEFF_FFExistsInParent_OK()
{
    return SendAcknowledgement(EPM_CLEFF_AlertDone, m_PendingCopyLink.iInterfaceID);
}

bool ProjectManager::DoCopyLinkExistFF()
{
    const SCopyLinkRequest request = m_PendingCopyLink;
    std::string sFolder;
    if (!m_bInitialised || !CopyLinkTargetFolder(sFolder))
        return false;
    std::string sSourceName;
    GetFFNameWithoutPath(request.sSourcePath, request.eNewType, sSourceName);
    int iNewID = -1;
    bool bAdded = false;
    switch (request.eNewType)
    {
    case ENT_File:
        bAdded = AddCopyFile(request.iInterfaceID, request.iProjectID, request.iFolderID, request.eFolderType, sFolder,
                             request.sSourcePath, "", ENT_File, iNewID);
        break;
    case ENT_FileLink:
        bAdded = AddLinkFile(request.iInterfaceID, request.iProjectID, request.iFolderID, request.eFolderType,
                             request.sSourcePath, sFolder + sSourceName, ENT_FileLink, iNewID);
        break;
    // The folder cases return at once: the recent list and ShowFile below are for files.
    case ENT_Folder:
        return AddCopyFolder(request.iInterfaceID, request.iProjectID, request.iFolderID, request.eFolderType, sFolder,
                             request.sSourcePath, "", ENT_Folder, iNewID);
    default:
        return AddLinkFolder(request.iInterfaceID, request.iProjectID, request.iFolderID, request.eFolderType,
                             request.sSourcePath, sFolder + sSourceName, ENT_FolderLink, iNewID);
    }
    if (!bAdded)
        return false;
    // Just the window's internal project feeds the recent files; the new file is shown in either
    // case.
    const SInterface* pInterface = FindInterface(request.iInterfaceID);
    if (pInterface != nullptr && pInterface->iInternalProjectID == request.iProjectID)
        InsertRecentFile(iNewID);
    ShowFile(request.iInterfaceID, iNewID, true, true);
    return true;
}

// CopyFile runs first and reports the new path in sNewPath, which is what the node gets. If the
// copy fails, && keeps the tree unchanged.
bool ProjectManager::AddCopyFile(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                 const std::string& sDestFolder, const std::string& sSourcePath,
                                 const std::string& sLinkPath, ENodeType eType, int& iFileID)
{
    std::string sNewPath;
    return m_pFileSystemHelper->CopyFile(sSourcePath, sDestFolder, sNewPath) &&
           AddFileInCore(iInterfaceID, iProjectID, iParentID, eParentType, sNewPath, sLinkPath, eType, false, true,
                         iFileID);
}

// The node keeps both paths: sPath for the file the link points to and sLinkPath for the link
// itself, which TrashFileNode later needs to remove the link alone.
bool ProjectManager::AddLinkFile(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                 const std::string& sPath, const std::string& sLinkPath, ENodeType eType, int& iFileID)
{
    return m_pFileSystemHelper->CreateSymbolicLink(sPath, sLinkPath) &&
           AddFileInCore(iInterfaceID, iProjectID, iParentID, eParentType, sPath, sLinkPath, eType, false, true,
                         iFileID);
}

bool ProjectManager::AddCopyFolder(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                   const std::string& sDestFolder, const std::string& sSourcePath,
                                   const std::string& sLinkPath, ENodeType eType, int& iFolderID)
{
    std::string sNewPath;
    if (!m_pFileSystemHelper->CopyFolder(sSourcePath, sDestFolder, sNewPath))
        return false;
    // Folder nodes are compared by a path ending in the terminator, as in ReplaceAtDropTarget, so
    // it is added before the node is made.
    AddPathTerminator(sNewPath);
    return AddFolderInCoreRecursive(iInterfaceID, iProjectID, iParentID, eParentType, sNewPath, sLinkPath, eType, false,
                                    true, iFolderID);
}

bool ProjectManager::AddLinkFolder(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                   const std::string& sPath, const std::string& sLinkPath, ENodeType eType,
                                   int& iFolderID)
{
    // With a trailing terminator the link path would mean a folder behind the link rather than the
    // link to be created. The node still gets both paths as they came in.
    return m_pFileSystemHelper->CreateSymbolicLink(LinkWithoutTerminator(sPath), LinkWithoutTerminator(sLinkPath)) &&
           AddFolderInCoreRecursive(iInterfaceID, iProjectID, iParentID, eParentType, sPath, sLinkPath, eType, false,
                                    true, iFolderID);
}
