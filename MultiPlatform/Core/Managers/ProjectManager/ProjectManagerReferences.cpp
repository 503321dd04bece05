/*
 * Removes file and folder references from a project and repairs references whose target has to be
 * chosen again. Both work in steps around a dialog: the opening call checks the node and stores a
 * pending request, the dialog's OK adds the user's answer to it, and a Do method carries it out.
 * Removal skips the dialog when nothing is modified. A repair is refused while there is unsaved
 * text, insists on the old name, and then puts a new node in before taking the old one out. The OK
 * calls carry no node ID, so they depend on the request stored by the opening call.
 */
#include "AlertText.h"
#include "ProjectManager.h"
#include "SProjectCodeRecords.h"

// Taking a reference out of its project; the disk is not touched.

bool ProjectManager::OnDeleteFileReference(int iInterfaceID, int iProjectID, int iFileID, ENodeType eType)
{
    if (eType != ENT_FileReference ||
        !StartNodeRequest(m_PendingDeleteFileReference, iInterfaceID, iProjectID, iFileID, eType))
        return false;
    const SFileContent* pContent = ContentOfFile(iFileID);
    // No content record counts as nothing to save. This direct path does not set bSave, so it
    // relies on the value StartNodeRequest leaves in the request.
    if (pContent == nullptr || !pContent->bModified)
        return DoDeleteFileReference();
    std::string sPath, sName;
    GetNodeName(iFileID, eType, sPath, sName);
    // An empty button text stays empty: a catalogue would answer "" with its header.
    SendAlert(EPM_ShowDeleteFileReferenceDialog, iInterfaceID,
              AlertText::Format(L"Do you want to save the changes you made in the file \"%s\"?", {sPath}),
              AlertText::Translated(L"Save"), "", AlertText::Translated(L"Don't Save"),
              AlertText::Translated(L"Your changes will be lost if you don't save them."));
    return true;
}

bool ProjectManager::OnDeleteFileReferenceDialogOK(bool bSave)
{
    if (!m_bInitialised)
        return false;
    m_PendingDeleteFileReference.bSave = bSave;
    return DoDeleteFileReference();
}

bool ProjectManager::DoDeleteFileReference()
{
    const SNodeRequest& request = m_PendingDeleteFileReference;
    return m_bInitialised &&
           RemoveFile(request.iInterfaceID, request.iProjectID, request.iNodeID, request.eType, request.bSave);
}

// The save has to come first, because deleting the node would take its unsaved text along. With
// bSave false the text is dropped.
bool ProjectManager::RemoveFile(int iInterfaceID, int iProjectID, int iFileID, ENodeType eType, bool bSave)
{
    // A save asked for and failed keeps the node with its text; the save has
    // said why.
    if (bSave && !SaveFile(iInterfaceID, iFileID))
        return false;
    return DeleteFileInCore(iInterfaceID, iProjectID, iFileID, eType);
}

// The folder version of the same flow. Instead of one yes or no, the dialog gets the modified
// files below the folder, and the answer comes back as a map with an entry per file.
bool ProjectManager::OnDeleteFolderReference(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType)
{
    if (eType != ENT_FolderReference ||
        !StartNodeRequest(m_PendingDeleteFolderReference, iInterfaceID, iProjectID, iFolderID, eType))
        return false;
    SShowDeleteFolderReferenceDialog sheet;
    sheet.iInterfaceID = iInterfaceID;
    // If the modified files cannot be gathered, nothing is removed, since unsaved text could be
    // lost unnoticed.
    if (!GetFolderModifiedFiles(iProjectID, iFolderID, eType, false, false, sheet.Files))
        return false;
    if (sheet.Files.empty())
        return DoDeleteFolderReference();
    // The sheet is a local, so the receiver has to take what it needs before this call returns.
    SendToInterface(EPM_ShowDeleteFolderReferenceDialog, &sheet);
    return true;
}

bool ProjectManager::OnDeleteFolderReferenceDialogOK(std::map<int, SSaveFile>& mFiles)
{
    if (!m_bInitialised)
        return false;
    m_PendingDeleteFolderReference.mFiles = mFiles;
    return DoDeleteFolderReference();
}

bool ProjectManager::DoDeleteFolderReference()
{
    SNodeRequest& request = m_PendingDeleteFolderReference;
    return m_bInitialised &&
           RemoveFolder(request.iInterfaceID, request.iProjectID, request.iNodeID, request.eType, request.mFiles);
}

bool ProjectManager::RemoveFolder(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType,
                                  std::map<int, SSaveFile>& mFiles)
{
    // One failed save stops the removal, so the folder stays in the project with its files.
    if (!SaveFiles(iInterfaceID, mFiles))
        return false;
    return DeleteFolderInCore(iInterfaceID, iProjectID, iFolderID, eType);
}

// Repairing a reference: a new reference to the chosen item of the same
// name takes the old node's place.

bool ProjectManager::StartRepair(SRepairRequest& request, int iInterfaceID, int iProjectID, int iNodeID,
                                 ENodeType eType, EPM_RefreshCode eDialog)
{
    std::string sOldPath;
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr ||
        !RepairOldPath(iNodeID, eType, sOldPath))
        return false;
    // The lookups can be dereferenced here because RepairOldPath has just found the node and
    // confirmed its type. The test below then rejects a node that belongs to another project.
    const int iNodeProject = eType == ENT_FileReference ? FindFile(iNodeID)->iProjectID : FindFolder(iNodeID)->iProjectID;
    if (iNodeProject != iProjectID)
        return false;
    SRepairRequest started;
    started.iInterfaceID = iInterfaceID;
    started.iProjectID = iProjectID;
    started.iNodeID = iNodeID;
    if (RefuseModifiedRepair(started, eType))
        return false;
    request = started;
    SShowLocationDialog record;
    record.iInterfaceID = iInterfaceID;
    // The dialog starts in the folder that held the old target.
    GetFolderLocationFromPath(sOldPath, record.sLocation);
    SendToInterface(eDialog, &record);
    return true;
}

// Gives the path the reference points to now, and doubles as the check that the node exists and
// really is a reference of the asked kind. Any type other than ENT_FileReference is looked up as a
// folder.
bool ProjectManager::RepairOldPath(int iNodeID, ENodeType eType, std::string& sPath) const
{
    if (eType == ENT_FileReference)
    {
        const SFile* pFile = FindFile(iNodeID);
        if (pFile == nullptr || pFile->nodeType != ENT_FileReference)
            return false;
        sPath = ContentPath(*pFile);
        return true;
    }
    const SFolder* pFolder = FindFolder(iNodeID);
    if (pFolder == nullptr || pFolder->nodeType != ENT_FolderReference)
        return false;
    sPath = pFolder->sPath;
    return true;
}

// Compares only the last part of both paths, exactly and with case. With an old target of
// /a/notes.txt, choosing /b/notes.txt passes, while /b/Notes.txt differs.
bool ProjectManager::RepairNameDiffers(const SRepairRequest& request, ENodeType eType) const
{
    std::string sOldPath, sOldName, sNewName;
    RepairOldPath(request.iNodeID, eType, sOldPath);
    if (eType == ENT_FileReference)
    {
        GetFilenameFromPath(sOldPath, sOldName);
        GetFilenameFromPath(request.sPath, sNewName);
    }
    else
    {
        GetFolderNameFromPath(sOldPath, sOldName);
        GetFolderNameFromPath(request.sPath, sNewName);
    }
    return sOldName != sNewName;
}

// Builds the message from translated pieces, with the chosen name first and the required one
// second. Choosing b.txt for a.txt gives in English: "b.txt" is not valid. The file should be
// named "a.txt". The result of SendAlert is passed up and decides whether the repair goes on.
bool ProjectManager::TreatRepairName(const SRepairRequest& request, ENodeType eType, EPM_RefreshCode eCode)
{
    std::string sOldPath, sOldName, sNewName;
    RepairOldPath(request.iNodeID, eType, sOldPath);
    const bool bFile = eType == ENT_FileReference;
    if (bFile)
    {
        GetFilenameFromPath(sOldPath, sOldName);
        GetFilenameFromPath(request.sPath, sNewName);
    }
    else
    {
        GetFolderNameFromPath(sOldPath, sOldName);
        GetFolderNameFromPath(request.sPath, sNewName);
    }
    const std::string sMiddle = bFile ? AlertText::Translated(L"\" is not valid. The file should be named \"")
                                      : AlertText::Translated(L"\" is not valid. The folder should be named \"");
    return SendAlert(eCode, request.iInterfaceID, AlertText::Translated(L"Invalid reference"),
                     AlertText::Translated(L"OK"), "", "",
                     AlertText::Translated(L"\"") + sNewName + sMiddle + sOldName + AlertText::Translated(L"\"."));
}

// Unsaved text below the node would be closed away with it.
bool ProjectManager::RefuseModifiedRepair(const SRepairRequest& request, ENodeType eType)
{
    bool bModified = false;
    if (eType == ENT_FileReference)
    {
        const SFileContent* pContent = ContentOfFile(request.iNodeID);
        bModified = pContent != nullptr && pContent->bModified;
    }
    else
    {
        std::map<int, SSaveFile> mFiles;
        GetFolderModifiedFiles(request.iProjectID, request.iNodeID, eType, false, false, mFiles);
        bModified = !mFiles.empty();
    }
    if (!bModified)
        return false;
    std::string sPath;
    GetNodePath(request.iNodeID, eType, sPath);
    SShowGenericAlert alert;
    alert.messageText = AlertText::Translated(L"Repair Reference");
    alert.defaultButton = AlertText::Translated(L"OK");
    alert.informativeText = AlertText::Format(
        L"\"%s\" has unsaved changes. Save or close it before repairing the reference.", {sPath});
    SendToInterface(EPM_ShowGenericAlert, &alert);
    return true;
}

bool ProjectManager::OnRepairFileRef(int iInterfaceID, int iProjectID, int iFileID)
{
    return StartRepair(m_PendingRepairFile, iInterfaceID, iProjectID, iFileID, ENT_FileReference,
                       EPM_ShowRepairFileRefDialog);
}

bool ProjectManager::OnRepairFileRefDialogOK(const std::string& sPath)
{
    if (!m_bInitialised || sPath.empty())
        return false;
    // Stored before the checks because they read the path from the pending request, not from a
    // parameter.
    m_PendingRepairFile.sPath = sPath;
    if (!RepairFileRefChecks())
        return false;
    // Closed only after the name check has passed, so a wrong choice leaves the dialog open for
    // another try.
    SendToInterface(EPM_CloseRFRDialog, nullptr);
    return DoRepairFileRef();
}

bool ProjectManager::RepairFileRefChecks()
{
    if (!Check_RFR_NotValidReference())
        return true;
    return Treat_RFR_NotValidReference();
}

bool ProjectManager::Check_RFR_NotValidReference()
{
    return RepairNameDiffers(m_PendingRepairFile, ENT_FileReference);
}

bool ProjectManager::Treat_RFR_NotValidReference()
{
    return TreatRepairName(m_PendingRepairFile, ENT_FileReference, EPM_Show_RFR_NotValidReference);
}

// Tells the interface that the alert was dismissed. The pending request is kept, so the user can
// confirm the dialog again with another path.
bool ProjectManager::On_RFR_NotValidReference_OK()
{
    return m_bInitialised && SendAcknowledgement(EPM_RFR_AlertDone, m_PendingRepairFile.iInterfaceID);
}

// Swaps the nodes under the same parent. Everything that can be checked, including that the chosen
// file exists, is checked before the tree is touched.
bool ProjectManager::DoRepairFileRef()
{
    // A copy, so the IDs used for the add, the delete and the undo stay the same even if the
    // pending request changes meanwhile.
    const SRepairRequest request = m_PendingRepairFile;
    STreeNode parent;
    int iNewID = -1;
    if (!m_bInitialised || FindFile(request.iNodeID) == nullptr ||
        !GetParentNodeInfo(request.iProjectID, request.iNodeID, ENT_FileReference, parent) ||
        !m_pFileSystemHelper->FileExists(request.sPath))
        return false;
    // The new node first: the old one goes only once its place is taken.
    if (!AddFileInCore(request.iInterfaceID, request.iProjectID, parent.iNodeID, parent.nodeType, request.sPath, "",
                       ENT_FileReference, false, true, iNewID))
        return false;
    if (!DeleteFileInCore(request.iInterfaceID, request.iProjectID, request.iNodeID, ENT_FileReference))
    {
        // The old node could not be removed, so the new one is taken out again; otherwise the
        // project would hold both references.
        DeleteFileInCore(request.iInterfaceID, request.iProjectID, iNewID, ENT_FileReference);
        return false;
    }
    ShowFile(request.iInterfaceID, iNewID, true, true);
    return true;
}

bool ProjectManager::OnRepairFolderRef(int iInterfaceID, int iProjectID, int iFolderID)
{
    return StartRepair(m_PendingRepairFolder, iInterfaceID, iProjectID, iFolderID, ENT_FolderReference,
                       EPM_ShowRepairFolderRefDialog);
}

bool ProjectManager::OnRepairFolderRefDialogOK(const std::string& sPath)
{
    if (!m_bInitialised || sPath.empty())
        return false;
    // As with files, the path must be in the pending request before RepairFolderRefChecks runs.
    m_PendingRepairFolder.sPath = sPath;
    if (!RepairFolderRefChecks())
        return false;
    SendToInterface(EPM_CloseRFORDialog, nullptr);
    return DoRepairFolderRef();
}

bool ProjectManager::RepairFolderRefChecks()
{
    if (!Check_RFOR_NotValidReference())
        return true;
    return Treat_RFOR_NotValidReference();
}

bool ProjectManager::Check_RFOR_NotValidReference()
{
    return RepairNameDiffers(m_PendingRepairFolder, ENT_FolderReference);
}

bool ProjectManager::Treat_RFOR_NotValidReference()
{
    return TreatRepairName(m_PendingRepairFolder, ENT_FolderReference, EPM_Show_RFOR_NotValidReference);
}

bool ProjectManager::On_RFOR_NotValidReference_OK()
{
    return m_bInitialised && SendAcknowledgement(EPM_RFOR_AlertDone, m_PendingRepairFolder.iInterfaceID);
}

bool ProjectManager::DoRepairFolderRef()
{
    const SRepairRequest request = m_PendingRepairFolder;
    STreeNode parent;
    bool bIsFolder = false;
    // IsFolder reports twice: its return value says whether the question could be answered, and
    // bIsFolder holds the answer. Both must be true, so a path to a plain file is turned away.
    if (!m_bInitialised || FindFolder(request.iNodeID) == nullptr ||
        !GetParentNodeInfo(request.iProjectID, request.iNodeID, ENT_FolderReference, parent) ||
        !m_pFileSystemHelper->IsFolder(request.sPath, bIsFolder) || !bIsFolder)
        return false;
    std::string sPath = request.sPath;
    // Done on a copy, after the folder test, because the folder is added by its path with the
    // terminator.
    AddPathTerminator(sPath);
    int iNewID = -1;
    if (!AddFolderInCoreRecursive(request.iInterfaceID, request.iProjectID, parent.iNodeID, parent.nodeType, sPath, "",
                                  ENT_FolderReference, false, true, iNewID))
    {
        // The recursive add can fail after its top node was made. The lookup tells the cases
        // apart: a node that exists is deleted with what was added below it, and an ID still at -1
        // should find nothing.
        if (FindFolder(iNewID) != nullptr)
            DeleteFolderInCore(request.iInterfaceID, request.iProjectID, iNewID, ENT_FolderReference);
        return false;
    }
    // Reached only with the new folder fully added, so a failed add never costs the user the old
    // reference.
    return DeleteFolderInCore(request.iInterfaceID, request.iProjectID, request.iNodeID, ENT_FolderReference);
}
