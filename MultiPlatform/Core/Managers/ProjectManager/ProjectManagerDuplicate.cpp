/*
 * Duplicates a file or folder of a project next to the original, on disk and in the project. A
 * request is checked and stored in a pending member; if there are unsaved changes the user is
 * asked about saving, and the dialog's answer later resumes the stored request, otherwise the copy
 * is made at once. Both kinds then take the same path: optional save, parent lookup, search for a
 * free name, copy on disk, and entry in the project.
 */
#include "AlertText.h"
#include "ProjectManager.h"
#include "SProjectCodeRecords.h"

#include <unistd.h>

namespace
{
// Used when pathconf gives no positive limit.
const long kDefaultNameMax = 255;

std::string CopyWithoutTerminator(std::string sPath)
{
    ProjectManager::DelPathTerminator(sPath);
    return sPath;
}
} // namespace

// The request is written after every check has passed, so a refused call leaves the earlier
// pending one as it was. A node that isn't found counts as project -1 and type ENT_Project, which
// makes the comparisons below turn it down.
bool ProjectManager::StartNodeRequest(SNodeRequest& request, int iInterfaceID, int iProjectID, int iNodeID,
                                      ENodeType eType)
{
    const SFolder* pFolder = IsFolderType(eType) ? FindFolder(iNodeID) : nullptr;
    const SFile* pFile = IsFileType(eType) ? FindFile(iNodeID) : nullptr;
    const int iNodeProject = pFolder ? pFolder->iProjectID : (pFile ? pFile->iProjectID : -1);
    const ENodeType eNodeType = pFolder ? pFolder->nodeType : (pFile ? pFile->nodeType : ENT_Project);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr ||
        iNodeProject != iProjectID || eNodeType != eType)
        return false;
    // Starting from a fresh request keeps the save choice and file list of an earlier one from
    // carrying over.
    request = SNodeRequest();
    request.iInterfaceID = iInterfaceID;
    request.iProjectID = iProjectID;
    request.iNodeID = iNodeID;
    request.eType = eType;
    return true;
}

// True after the alert means that the question was sent, not that a copy exists; the copy waits
// for OnDuplicateFileDialogOK.
bool ProjectManager::OnDuplicateFile(int iInterfaceID, int iProjectID, int iFileID, ENodeType eType)
{
    if (!IsFileType(eType) || !StartNodeRequest(m_PendingDuplicateFile, iInterfaceID, iProjectID, iFileID, eType))
        return false;
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr || !pContent->bModified)
        return DoDuplicateFile();
    std::string sPath;
    GetNodePath(iFileID, eType, sPath);
    SendAlert(EPM_ShowDuplicateFileDialog, iInterfaceID, AlertText::Translated(L"Duplicating File"),
              AlertText::Translated(L"Yes"), AlertText::Translated(L"Cancel"), AlertText::Translated(L"No"),
              AlertText::Format(L"Save the file \"%s\" before duplicating?", {sPath}));
    return true;
}

// Resumes the request that OnDuplicateFile stored. With bSave false the copy is made without the
// unsaved edits.
bool ProjectManager::OnDuplicateFileDialogOK(bool bSave)
{
    if (!m_bInitialised)
        return false;
    m_PendingDuplicateFile.bSave = bSave;
    return DoDuplicateFile();
}

bool ProjectManager::DoDuplicateFile()
{
    const SNodeRequest request = m_PendingDuplicateFile;
    // Looked up again by ID, since the file may have left the project while the dialog was open.
    const SFile* pFile = FindFile(request.iNodeID);
    if (!m_bInitialised || pFile == nullptr)
        return false;
    // The copy is taken from disk: a save that failed would leave the text
    // the user wanted in it behind.
    if (request.bSave && !SaveFile(request.iInterfaceID, request.iNodeID))
        return false;
    const std::string sPath = pFile->sPath;
    const std::string sLinkPath = pFile->sLinkPath;
    STreeNode parent;
    std::string sName;
    int iNewID = -1;
    // Each step needs the one before: the name is searched for under the parent, and the copy
    // needs the name. A failure in the first two stops before anything is copied.
    return GetParentNodeInfo(request.iProjectID, request.iNodeID, request.eType, parent) &&
           GetDuplicateFileName(request.iInterfaceID, request.iProjectID, parent.iNodeID, parent.nodeType, sPath,
                                sLinkPath, request.eType, sName) &&
           AddDuplicateFile(request.iInterfaceID, request.iProjectID, parent.iNodeID, parent.nodeType, sPath, sLinkPath,
                            sName, request.eType, iNewID);
}

// A link is named after its own path, not its target's. The extension is split off so that the
// counter lands before it, as in "notes_0.txt" rather than "notes.txt_0".
bool ProjectManager::GetDuplicateFileName(int, int iProjectID, int iParentID, ENodeType eParentType,
                                          const std::string& sPath, const std::string& sLinkPath, ENodeType eType,
                                          std::string& sName)
{
    const std::string& sBasePath = eType == ENT_FileLink ? sLinkPath : sPath;
    std::string sStem, sExtension;
    GetFileNameNoExtensionFromPath(sBasePath, sStem);
    // A name without a dot keeps none.
    const bool bDot = GetFileExtensionFromPath(sBasePath, sExtension);
    return FreeCopyName(iProjectID, iParentID, eParentType, sBasePath, sStem, bDot ? "." + sExtension : "", sName);
}

// Tries counters from 0 upwards until a name is free. With the prefix untranslated, stem "notes"
// and suffix ".txt" give "Copy_Of_notes_0.txt", then "Copy_Of_notes_1.txt". The loop ends with a
// free name or with one that is too long.
bool ProjectManager::FreeCopyName(int iProjectID, int iParentID, ENodeType eParentType, const std::string& sBasePath,
                                  const std::string& sStem, const std::string& sSuffix, std::string& sName)
{
    std::string sLocation;
    // The terminator goes first so that a folder path ending in one yields the containing folder,
    // not the folder itself. The location is later joined to the name directly, so it must keep
    // its own trailing separator.
    GetFolderLocationFromPath(CopyWithoutTerminator(sBasePath), sLocation);
    // The limit depends on the file system, so it is asked for the place where the copy will go.
    // The result is -1 on an error or when there is no fixed limit.
    long lNameMax = pathconf(sLocation.c_str(), _PC_NAME_MAX);
    if (lNameMax <= 0)
        lNameMax = kDefaultNameMax;
    const std::string sPrefix = AlertText::Translated(L"Copy_Of_") + sStem + "_";
    for (unsigned long n = 0;; ++n)
    {
        // The length is counted in bytes and grows with the counter. At a limit of 255, a 241-byte
        // stem with "Copy_Of_" and ".txt" fits exactly up to _9 (8 + 241 + 2 + 4), while _10 makes
        // 256 and is refused.
        sName = sPrefix + std::to_string(n) + sSuffix;
        // Longer names would only fail on disk later.
        if (sName.size() > static_cast<size_t>(lNameMax))
            return false;
        // Both places are checked, because a file can lie on disk without being in the project,
        // and a project entry can outlive its file.
        if (!IsElementInParentNode(iProjectID, iParentID, eParentType, sName, ENT_File) &&
            !m_pFileSystemHelper->FileExists(sLocation + sName))
            return true;
    }
}

// The paths start as the original's and are handed on as variables for DuplicateFileInFS to turn
// into the copy's. The disk comes first, so a failed copy adds no entry to the project.
bool ProjectManager::AddDuplicateFile(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                      const std::string& sPath, const std::string& sLinkPath, const std::string& sName,
                                      ENodeType eType, int& iNewFileID)
{
    std::string sNewPath = sPath;
    std::string sNewLink = sLinkPath;
    return DuplicateFileInFS(sNewPath, sNewLink, sName, eType) &&
           AddFileInCore(iInterfaceID, iProjectID, iParentID, eParentType, sNewPath, sNewLink, eType, false, true,
                         iNewFileID);
}

bool ProjectManager::OnDuplicateFolder(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType)
{
    // The order matters: StartNodeRequest resets the pending request, so the modified files must
    // be collected into it afterwards.
    if (!IsFolderType(eType) ||
        !StartNodeRequest(m_PendingDuplicateFolder, iInterfaceID, iProjectID, iFolderID, eType) ||
        !GetFolderModifiedFiles(iProjectID, iFolderID, eType, false, true, m_PendingDuplicateFolder.mFiles))
        return false;
    // No modified files means nothing to ask, so the copy is made straight away.
    if (m_PendingDuplicateFolder.mFiles.empty())
        return DoDuplicateFolder();
    std::string sPath;
    GetNodePath(iFolderID, eType, sPath);
    SendAlert(EPM_ShowDuplicateFolderDialog, iInterfaceID, AlertText::Translated(L"Duplicating Folder"),
              AlertText::Translated(L"Yes"), AlertText::Translated(L"Cancel"), AlertText::Translated(L"No"),
              AlertText::Format(L"Save the files of the folder \"%s\" before duplicating?", {sPath}));
    return true;
}

bool ProjectManager::OnDuplicateFolderDialogOK(bool bSave)
{
    if (!m_bInitialised)
        return false;
    m_PendingDuplicateFolder.bSave = bSave;
    return DoDuplicateFolder();
}

bool ProjectManager::DoDuplicateFolder()
{
    // A copy, list of modified files included, so the steps below work on one request even if the
    // pending member is replaced meanwhile.
    const SNodeRequest request = m_PendingDuplicateFolder;
    const SFolder* pFolder = FindFolder(request.iNodeID);
    if (!m_bInitialised || pFolder == nullptr)
        return false;
    // As with a single file, a failed save stops the duplication before anything is copied.
    if (request.bSave && !SaveFiles(request.iInterfaceID, request.mFiles))
        return false;
    const std::string sPath = pFolder->sPath;
    const std::string sLinkPath = pFolder->sLinkPath;
    STreeNode parent;
    std::string sName;
    int iNewID = -1;
    return GetParentNodeInfo(request.iProjectID, request.iNodeID, request.eType, parent) &&
           GetDuplicateFolderName(request.iInterfaceID, request.iProjectID, parent.iNodeID, parent.nodeType, sPath,
                                  sLinkPath, request.eType, sName) &&
           AddDuplicateFolder(request.iInterfaceID, request.iProjectID, parent.iNodeID, parent.nodeType, sPath,
                              sLinkPath, sName, request.eType, iNewID);
}

// The suffix is empty because a dot in a folder name starts no extension: "v1.2" becomes
// "Copy_Of_v1.2_0", with the counter at the very end.
bool ProjectManager::GetDuplicateFolderName(int, int iProjectID, int iParentID, ENodeType eParentType,
                                            const std::string& sPath, const std::string& sLinkPath, ENodeType eType,
                                            std::string& sName)
{
    const std::string& sBasePath = eType == ENT_FolderLink ? sLinkPath : sPath;
    std::string sFolderName;
    GetFolderNameFromPath(sBasePath, sFolderName);
    return FreeCopyName(iProjectID, iParentID, eParentType, sBasePath, sFolderName, "", sName);
}

// Works like AddDuplicateFile, except that the project side is added recursively, so that what
// lies inside the copied folder is entered as well.
bool ProjectManager::AddDuplicateFolder(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                        const std::string& sPath, const std::string& sLinkPath, const std::string& sName,
                                        ENodeType eType, int& iNewFolderID)
{
    std::string sNewPath = sPath;
    std::string sNewLink = sLinkPath;
    return DuplicateFolderInFS(sNewPath, sNewLink, sName, eType) &&
           AddFolderInCoreRecursive(iInterfaceID, iProjectID, iParentID, eParentType, sNewPath, sNewLink, eType, false,
                                    true, iNewFolderID);
}
