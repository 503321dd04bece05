/*
 * Creates new folders and files, first on disk and then in the project tree. Apart from quick
 * files, which are made at once, a flow has two stages: an opening call stores a pending request
 * in a member and asks the interface for input, and an OK call checks that input and then creates
 * the item. A failed check sends an alert instead, and the pending request stays so that the user
 * can correct the entry or, for files, agree to a replacement. There is one pending request per
 * flow, so opening a flow again overwrites the earlier one.
 */
#include "AlertText.h"
#include "InterfaceRecords.h"
#include "ProjectManager.h"

namespace
{
// Octal: read, write and search for owner, group and others. Where such a mode reaches a POSIX
// mkdir, the process umask takes bits away from it.
const int kNewFolderMode = 0777;
const char* const kQuickFileTemplate = "Text File";

// Shared by the new-folder flow and the new-file-in-folder flow. ENT_Project is refused, so
// neither of them starts on a project node.
bool IsFolderParentType(ENodeType eType)
{
    return eType == ENT_Folder || eType == ENT_FolderReference || eType == ENT_FolderLink;
}
} // namespace

// New folder, named in place in the tree.

bool ProjectManager::OnNewFolder(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType)
{
    // All of this is tested before the pending request is touched, so a refused call leaves an
    // earlier request intact.
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || !IsFolderParentType(eParentType) ||
        FindProject(iProjectID) == nullptr)
        return false;
    // The ids must be in the member before NewFolderParentPath runs, because it reads them from
    // there and not from arguments.
    m_PendingNewFolder = SNewFolderRequest();
    SNewFolderRequest& request = m_PendingNewFolder;
    request.iInterfaceID = iInterfaceID;
    request.iProjectID = iProjectID;
    request.iParentID = iParentID;
    request.eParentType = eParentType;
    SShowNewFolder record;
    if (!NewFolderParentPath(record.sContainerPath))
    {
        // The parent did not match, so the half-filled request is dropped; a later OK must not act
        // on it.
        m_PendingNewFolder = SNewFolderRequest();
        return false;
    }
    // The name is free at this moment only. NewFolderChecks looks at the disk again when the user
    // confirms.
    GetNewFolderName(iInterfaceID, record.sContainerPath, request.sSuggestedName);
    record.iInterfaceID = iInterfaceID;
    record.iProjectID = iProjectID;
    record.iContainerID = iParentID;
    record.containerType = eParentType;
    record.sFolderName = request.sSuggestedName;
    SendToInterface(EPM_ShowNewFolder, &record);
    return true;
}

bool ProjectManager::NewFolderParentPath(std::string& sPath) const
{
    // References and links make the folder where they point to.
    const SFolder* pParent = FindFolder(m_PendingNewFolder.iParentID);
    // The parent is looked up at every call, since it can disappear or change between the request
    // and the user's answer. Project and node type must still be those of the request.
    if (pParent == nullptr || pParent->iProjectID != m_PendingNewFolder.iProjectID ||
        pParent->nodeType != m_PendingNewFolder.eParentType)
        return false;
    // Callers append the folder name straight to this path, so the terminator has to be there.
    sPath = pParent->sPath;
    AddPathTerminator(sPath);
    return true;
}

void ProjectManager::GetNewFolderName(int, const std::string& sParentPath, std::string& sName)
{
    std::string sFolder = sParentPath;
    AddPathTerminator(sFolder);
    // The plain name is tried first, then numbered ones from 1. If "New Folder" and "New Folder 1"
    // both exist, the loop tests the first, then the second, and ends with "New Folder 2". The
    // translated text is what gets tested, so the result depends on the interface language.
    sName = AlertText::Translated(L"New Folder");
    for (int i = 1; m_pFileSystemHelper->FileExists(sFolder + sName); ++i)
        sName = AlertText::Format(L"New Folder %d", {std::to_string(i)});
}

bool ProjectManager::GetNewFolderSuggestedName(std::string& sName)
{
    // An interface id of -1 marks that no request is pending; sName is then left alone.
    if (!m_bInitialised || m_PendingNewFolder.iInterfaceID == -1)
        return false;
    sName = m_PendingNewFolder.sSuggestedName;
    return true;
}

bool ProjectManager::OnNewFolderDialogOK(const std::string& sFolderName)
{
    if (!m_bInitialised || FindInterface(m_PendingNewFolder.iInterfaceID) == nullptr)
        return false;
    // Stored before the checks because they, the alert texts and DoNewFolder all read the name
    // from the pending request.
    m_PendingNewFolder.sFolderName = sFolderName;
    if (!NewFolderChecks())
        return false;
    return DoNewFolder();
}

// The first failing check decides which alert is sent. It returns what its Treat_ method returns,
// which is the result of SendAlert, and OnNewFolderDialogOK holds the creation back only on false.
// The name is tested for blanks and validity before it is joined to a path.
bool ProjectManager::NewFolderChecks()
{
    const std::string& sName = m_PendingNewFolder.sFolderName;
    std::string sParentPath;
    if (!m_bInitialised || !NewFolderParentPath(sParentPath))
        return false;
    if (IsEmptyOrSpaces(sName))
        return Treat_NF_FolderNameIsEmpty();
    if (!IsValidNameForFileSystem(sName))
        return Treat_NF_NotValidFolderName();
    if (m_pFileSystemHelper->FileExists(sParentPath + sName))
        return Treat_NF_FolderNameExistsInFS();
    // Reached only when the disk has no such name, so it catches a node that the tree still lists
    // although nothing by that name is on disk.
    if (Check_NF_FolderNameExistsInParent())
        return Treat_NF_FolderNameExistsInParent();
    return true;
}

bool ProjectManager::Check_NF_FolderNameExistsInParent()
{
    const SNewFolderRequest& request = m_PendingNewFolder;
    return IsElementInParentNode(request.iProjectID, request.iParentID, request.eParentType, request.sFolderName,
                                 ENT_Folder);
}

bool ProjectManager::Treat_NF_FolderNameIsEmpty()
{
    return SendAlert(EPM_Show_NF_FolderNameIsEmpty, m_PendingNewFolder.iInterfaceID,
                     AlertText::Translated(L"Folder name field is empty or contains only blanks"),
                     AlertText::Translated(L"OK"), "", "", AlertText::Translated(L"Please write a folder name."));
}

bool ProjectManager::Treat_NF_NotValidFolderName()
{
    return SendAlert(EPM_Show_NF_NotValidFolderName, m_PendingNewFolder.iInterfaceID,
                     AlertText::Translated(L"Invalid folder name"), AlertText::Translated(L"OK"), "", "",
                     m_PendingNewFolder.sFolderName +
                         AlertText::Translated(L" is not valid. Please write a valid folder name."));
}

bool ProjectManager::Treat_NF_FolderNameExistsInFS()
{
    std::string sPath;
    // Rebuilt for the message alone. Should the parent be gone, sPath stays empty and the text
    // shows just the folder name.
    NewFolderParentPath(sPath);
    return SendAlert(EPM_Show_NF_FolderNameExistsInFS, m_PendingNewFolder.iInterfaceID, AlertText::Translated(L"Error"),
                     AlertText::Translated(L"OK"), "", "",
                     sPath + m_PendingNewFolder.sFolderName +
                         AlertText::Translated(
                             L" already exists in your file system. Please write a different folder name."));
}

bool ProjectManager::Treat_NF_FolderNameExistsInParent()
{
    return SendAlert(EPM_Show_NF_FolderExistsInParent, m_PendingNewFolder.iInterfaceID,
                     AlertText::Translated(L"Duplicated Folder Name"), AlertText::Translated(L"OK"), "", "",
                     m_PendingNewFolder.sFolderName +
                         AlertText::Translated(L" already exists in this location. Please write a different folder name."));
}

// Puts the tree row back into editing under the same parent. The pending request is kept, so the
// next OnNewFolderDialogOK continues with it and replaces only the name.
bool ProjectManager::SendNewFolderEditAgain()
{
    SSetNewFolderInEditionMode record;
    record.iInterfaceID = m_PendingNewFolder.iInterfaceID;
    record.iProjectID = m_PendingNewFolder.iProjectID;
    record.iContainerID = m_PendingNewFolder.iParentID;
    record.containerType = m_PendingNewFolder.eParentType;
    record.iNumber = -1;
    return SendToInterface(EPM_SetNewFolderInEditionMode, &record);
}

bool ProjectManager::On_NF_FolderNameIsEmpty_OK()
{
    return SendNewFolderEditAgain();
}

bool ProjectManager::On_NF_NotValidFolderName_OK()
{
    return SendNewFolderEditAgain();
}

bool ProjectManager::On_NF_FolderNameExistsInFS_OK()
{
    return SendNewFolderEditAgain();
}

bool ProjectManager::On_NF_FolderNameExistsInParent_OK()
{
    return SendNewFolderEditAgain();
}

bool ProjectManager::DoNewFolder()
{
    // A copy, so that the arguments stay fixed even if the calls below lead to the member being
    // reset or refilled.
    const SNewFolderRequest request = m_PendingNewFolder;
    std::string sParentPath;
    int iFolderID = -1;
    // The order of the operands matters: NewFolderParentPath fills sParentPath before AddNewFolder
    // uses it.
    return m_bInitialised && NewFolderParentPath(sParentPath) &&
           AddNewFolder(request.iInterfaceID, request.iProjectID, request.iParentID, request.eParentType,
                        sParentPath + request.sFolderName, "", ENT_Folder, iFolderID);
}

bool ProjectManager::AddNewFolder(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                  const std::string& sPath, const std::string& sLinkPath, ENodeType eType, int& iFolderID)
{
    // The tree gets its node only after the disk folder has been made; a failed CreateFolder
    // leaves the tree unchanged and iFolderID unset.
    return m_pFileSystemHelper->CreateFolder(sPath, kNewFolderMode) &&
           AddFolderInCore(iInterfaceID, iProjectID, iParentID, eParentType, sPath, sLinkPath, eType, false, true,
                           iFolderID);
}

// Quick files.

bool ProjectManager::OnQuickFile(int iInterfaceID)
{
    return m_bInitialised && FindInterface(iInterfaceID) != nullptr && DoQuickFile(iInterfaceID);
}

// Quick files go to the root of the window's internal project as file references. There is no
// dialog and no pending request, so a failure is reported by the return value alone.
bool ProjectManager::DoQuickFile(int iInterfaceID)
{
    int iInternalID = -1;
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    if (!m_bInitialised || !GetInternalProjectID(iInterfaceID, iInternalID) ||
        !GetRootNodeInfo(iInternalID, iRootID, sRootName, eRootType))
        return false;
    std::string sLocation, sName;
    GetDefaultProjectLocation(sLocation);
    GetQuickFileName(iInterfaceID, sLocation, sName);
    int iFileID = -1;
    if (!AddNewFile(iInterfaceID, iInternalID, iRootID, eRootType, sLocation + sName, "", ENT_FileReference,
                    kQuickFileTemplate, true, iFileID))
        return false;
    // ShowFile is called directly instead of through ShowNewFile, so InsertRecentFile is not
    // called here for a quick file.
    ShowFile(iInterfaceID, iFileID, true, true);
    m_pNeighbours->BringInterfaceUp(iInterfaceID);
    return true;
}

void ProjectManager::GetQuickFileName(int iInterfaceID, const std::string& sLocation, std::string& sName)
{
    std::string sFolder = sLocation;
    AddPathTerminator(sFolder);
    int iInternalID = -1;
    GetInternalProjectID(iInterfaceID, iInternalID);
    do
    {
        // Raised before use and kept in the member, so numbers go on from call to call. With the
        // counter at 4 and QuickFile5.txt on disk, 5 is tried and rejected, QuickFile6.txt is
        // taken, and the next call begins at 7. A number is spent even if creating the file fails
        // afterwards.
        ++m_iQuickFileCounter;
        sName = "QuickFile" + std::to_string(m_iQuickFileCounter) + ".txt";
    } while (IsFileInProject(sName, iInternalID) || m_pFileSystemHelper->FileExists(sFolder + sName));
}

bool ProjectManager::AddNewFile(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                const std::string& sPath, const std::string& sLinkPath, ENodeType eType,
                                const std::string& sTemplateName, bool bQuick, int& iFileID)
{
    // The file must exist on disk before its node is added; if the template step fails,
    // AddFileInCore is not called.
    return CreateFileFromTemplate(iInterfaceID, iProjectID, sPath, sTemplateName) &&
           AddFileInCore(iInterfaceID, iProjectID, iParentID, eParentType, sPath, sLinkPath, eType, bQuick, true, iFileID);
}

// Shared by the two new-file flows.

bool ProjectManager::GetFileTemplates(std::vector<STemplateInfo>& vTemplates, int& iMainIndex)
{
    vTemplates.clear();
    // The bundled templates are read once and then served from the member. While that list is
    // empty, each call tries to read it again.
    if (m_vBundleFileTemplates.empty())
    {
        std::string sFolder;
        m_iBundleMainFileTemplate = -1;
        if (GetBundleFileTemplatesFolder(sFolder))
            StoreFileTemplatesInfo(sFolder, m_vBundleFileTemplates, m_iBundleMainFileTemplate);
    }
    vTemplates = m_vBundleFileTemplates;
    iMainIndex = m_iBundleMainFileTemplate;
    std::string sUserFolder;
    // User templates are read at every call, so changes to them show up in the next dialog. They
    // go into the caller's list, which leaves the stored bundled list and its main index
    // untouched.
    if (GetUserFileTemplatesFolder(sUserFolder))
        StoreFileTemplatesInfo(sUserFolder, vTemplates, iMainIndex);
    return true;
}

// Clears the way for a new file at sPath: the disk file is deleted, then each node that shares its
// content. If no content is known for the path it returns true without touching the disk.
bool ProjectManager::ReplaceFileAtPath(int iInterfaceID, const std::string& sPath)
{
    auto found = m_mapPathToFileContent.find(sPath);
    const SFileContent* pContent = found != m_mapPathToFileContent.end() ? FindFileContent(found->second) : nullptr;
    if (pContent == nullptr || pContent->lFileIDs.empty())
        return true;
    // Copied now because the deletions below can erase the index entry that found points to.
    const int iContentID = found->second;
    // The file itself, never a link that points to it.
    if (!m_pFileSystemHelper->DeleteFile(sPath, true))
        return false;
    // The content is looked up again after each deletion, as its record can vanish with its last
    // file. With files {3, 7} the passes delete 3, then 7, and the loop ends on a null record or
    // an empty list. A successful deletion must take its id off the list, or the loop would not
    // end.
    for (const SFileContent* pLeft = pContent; pLeft != nullptr && !pLeft->lFileIDs.empty();
         pLeft = FindFileContent(iContentID))
    {
        if (!DeleteFileAndRelatedInCore(iInterfaceID, pLeft->lFileIDs.front()))
            return false;
    }
    return true;
}

// A file is put among the recent ones here only if it belongs to the window's internal project,
// not to a project the user opened.
bool ProjectManager::ShowNewFile(int iInterfaceID, int iProjectID, int iFileID)
{
    int iInternalID = -1;
    if (GetInternalProjectID(iInterfaceID, iInternalID) && iInternalID == iProjectID)
        InsertRecentFile(iFileID);
    ShowFile(iInterfaceID, iFileID, true, true);
    return true;
}

// New file, at the root of a project or of the non-project files.

bool ProjectManager::OnNewFile(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    // A fresh request also forgets a replace permission given in an earlier dialog.
    m_PendingNewFile = SNewFileRequest();
    m_PendingNewFile.iInterfaceID = iInterfaceID;
    SShowNewFileDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    dialog.sFileName = AlertText::Translated(L"Untitled");
    GetDefaultProjectLocation(dialog.sLocation);
    SSelectedTreeNode selected;
    // The project of the selected tree item becomes the preselected one in the dialog.
    m_pNeighbours->GetSelectedItemInProjectTree(selected);
    bool bFound = false;
    GetProjectsNames(iInterfaceID, dialog.vProjectNames, selected.iProjectId, bFound, dialog.iProjectIndex);
    GetFileTemplates(dialog.vTemplates, dialog.iTemplateIndex);
    // Depends on GetProjectsNames having set bFound: without a match the user has to pick a target
    // project.
    dialog.bMustChangeProject = !bFound;
    SendToInterface(EPM_ShowNewFileDialog, &dialog);
    return true;
}

// Lists the other projects in window order, then "No Project" for the internal one, then "--
// select --" if there is a choice and nothing matched. Take internal project 10 and projects 11
// and 12. Selecting 12 gives index 1, selecting 10 gives index 2 with "No Project", and an unknown
// id adds "-- select --" and gives index 3. With no other project the list is just "No Project" at
// index 0.
bool ProjectManager::GetProjectsNames(int iInterfaceID, std::vector<std::string>& vNames, int iSelectedProjectID,
                                      bool& bFound, int& iSelectedIndex)
{
    vNames.clear();
    bFound = false;
    iSelectedIndex = -1;
    const SInterface* pWindow = FindInterface(iInterfaceID);
    const int iInternalID = pWindow != nullptr ? pWindow->iInternalProjectID : -1;
    int iCounter = 0;
    for (int iProjectID : pWindow != nullptr ? pWindow->lProjectIDs : std::list<int>())
    {
        const SProject* pProject = FindProject(iProjectID);
        // Skipped projects do not raise iCounter, which keeps it equal to the position in vNames.
        if (iProjectID == iInternalID || pProject == nullptr)
            continue;
        vNames.push_back(pProject->sProjectName);
        if (!bFound && iProjectID == iSelectedProjectID)
            bFound = true, iSelectedIndex = iCounter;
        else if (!bFound)
            ++iCounter;
    }
    vNames.push_back(AlertText::Translated(L"No Project"));
    if (!bFound && iInternalID != -1 && iInternalID == iSelectedProjectID)
        bFound = true, iSelectedIndex = iCounter;
    else if (!bFound)
    {
        if (vNames.size() > 1)
            vNames.push_back(AlertText::Translated(L"-- select --"));
        iSelectedIndex = static_cast<int>(vNames.size()) - 1;
    }
    return true;
}

// The first project in window order with this name wins. When none matches, the result is false
// but iProjectID still receives the internal project, which is how "No Project" finds its target.
// Without a window iProjectID is not set.
bool ProjectManager::GetProjectID(int iInterfaceID, const std::string& sProjectName, int& iProjectID)
{
    const SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr)
        return false;
    for (int iID : pWindow->lProjectIDs)
    {
        const SProject* pProject = FindProject(iID);
        if (pProject != nullptr && pProject->sProjectName == sProjectName)
        {
            iProjectID = iID;
            return true;
        }
    }
    iProjectID = pWindow->iInternalProjectID;
    return false;
}

bool ProjectManager::OnNewFileDialogOK(const std::string& sProjectName, const std::string& sFileName,
                                       const std::string& sLocation, const std::string& sTemplateName)
{
    SNewFileRequest& request = m_PendingNewFile;
    // An empty file name is let through here because NewFileChecks answers it with an alert; the
    // other empty values just end the call.
    if (!m_bInitialised || sProjectName.empty() || sLocation.empty() || sTemplateName.empty() ||
        FindInterface(request.iInterfaceID) == nullptr)
        return false;
    // Permission to replace belongs to one file name. If the user allowed it for a.txt and then
    // enters b.txt, the permission is withdrawn and an existing b.txt is asked about anew. The
    // comparison has to precede the assignment of the new name.
    if (sFileName != request.sFileName)
        request.iReplaceAllowed = 0;
    request.sProjectName = sProjectName;
    request.sFileName = sFileName;
    request.sLocation = sLocation;
    AddPathTerminator(request.sLocation);
    request.sTemplateName = sTemplateName;
    if (!NewFileChecks())
        return false;
    // Sent only once the checks have passed, so the dialog is still open while an alert is being
    // answered.
    SendToInterface(EPM_CloseNFIDialog, nullptr);
    return DoNewFile();
}

bool ProjectManager::NewFileChecks()
{
    const SNewFileRequest& request = m_PendingNewFile;
    if (!m_bInitialised)
        return false;
    // Must be the same source text as the entry added in GetProjectsNames, since the dialog hands
    // back the displayed name and not an id.
    if (request.sProjectName == AlertText::Translated(L"-- select --"))
        return Treat_NFI_NoSelectedProject();
    if (IsEmptyOrSpaces(request.sFileName))
        return Treat_NFI_FileNameIsEmpty();
    if (!IsValidNameForFileSystem(request.sFileName))
        return Treat_NFI_NotValidFileName();
    // Skipped once the user has agreed to replace, otherwise the same question would come up
    // again.
    if (request.iReplaceAllowed == 0 && m_pFileSystemHelper->FileExists(request.sLocation + request.sFileName))
        return Treat_NFI_FileNameExistsInFS();
    return true;
}

bool ProjectManager::Treat_NFI_NoSelectedProject()
{
    return SendAlert(EPM_Show_NFI_NoSelectedProject, m_PendingNewFile.iInterfaceID,
                     AlertText::Translated(L"You must first select a target project for this file"),
                     AlertText::Translated(L"OK"), "", "", AlertText::Translated(L"Select target project."));
}

bool ProjectManager::Treat_NFI_FileNameIsEmpty()
{
    return SendFileNameAlert(EPM_Show_NFI_FileNameIsEmpty, m_PendingNewFile.iInterfaceID, EPN_Empty, "", "");
}

bool ProjectManager::Treat_NFI_NotValidFileName()
{
    return SendFileNameAlert(EPM_Show_NFI_NotValidFileName, m_PendingNewFile.iInterfaceID, EPN_Invalid,
                             m_PendingNewFile.sFileName, "");
}

bool ProjectManager::Treat_NFI_FileNameExistsInFS()
{
    // Set before the alert goes out, so that an answer arriving during the call is already
    // accepted.
    m_PendingNewFile.bReplaceAsked = true;
    return SendFileNameAlert(EPM_Show_NFI_FileNameExistsInFS, m_PendingNewFile.iInterfaceID, EPN_ExistsInFS,
                             m_PendingNewFile.sFileName, m_PendingNewFile.sLocation + m_PendingNewFile.sFileName);
}

// Holds the file name texts for both new-file flows; eCode tells the interface which flow and
// which alert it is. The path is used only by the EPN_ExistsInFS case, the one alert here with two
// buttons.
bool ProjectManager::SendFileNameAlert(EPM_RefreshCode eCode, int iInterfaceID, EPN_Case eCase,
                                       const std::string& sName, const std::string& sPath)
{
    const std::string sOK = AlertText::Translated(L"OK");
    switch (eCase)
    {
    case EPN_Empty:
        return SendAlert(eCode, iInterfaceID, AlertText::Translated(L"File name field is empty or contains only blanks"),
                         sOK, "", "", AlertText::Translated(L"Please write a file name."));
    case EPN_Invalid:
        return SendAlert(eCode, iInterfaceID, AlertText::Translated(L"Invalid file name"), sOK, "", "",
                         sName + AlertText::Translated(L" is not valid. Please write a valid file name."));
    case EPN_ExistsInFS:
        return SendAlert(
            eCode, iInterfaceID,
            AlertText::Format(L"\"%s\" already exists in your file system. Do you want to replace it?", {sName}),
            AlertText::Translated(L"Replace"), AlertText::Translated(L"Cancel"), "",
            sPath + AlertText::Translated(L" already exists. Replacing it will overwrite its current contents."));
    case EPN_InInterface:
        return SendAlert(
            eCode, iInterfaceID, AlertText::Translated(L"Duplicated File Name"), sOK, "", "",
            sName + AlertText::Translated(L" already exists in the parent folder. Please write a different file name."));
    }
    return false;
}

bool ProjectManager::On_NFI_NoSelectedProject_OK()
{
    return SendAcknowledgement(EPM_NFI_FocusProject, m_PendingNewFile.iInterfaceID);
}

bool ProjectManager::On_NFI_FileNameIsEmpty_OK()
{
    return SendAcknowledgement(EPM_NFI_AlertDone, m_PendingNewFile.iInterfaceID);
}

bool ProjectManager::On_NFI_NotValidFileName_OK()
{
    return SendAcknowledgement(EPM_NFI_AlertDone, m_PendingNewFile.iInterfaceID);
}

bool ProjectManager::On_NFI_FileNameExistsInFS_OK(bool bReplace)
{
    SNewFileRequest& request = m_PendingNewFile;
    // An answer counts once and only after the question was asked; a repeated or stray one is
    // refused.
    if (!request.bReplaceAsked)
        return false;
    request.bReplaceAsked = false;
    if (!bReplace)
    {
        request.iReplaceAllowed = 0;
        return SendAcknowledgement(EPM_NFI_AlertDone, request.iInterfaceID);
    }
    request.iReplaceAllowed = 1;
    // OnNewFileDialogOK takes references and writes to the same request, so it is given copies.
    // The name it receives equals the stored one, so the permission just granted survives and the
    // checks go past the existing file.
    const SNewFileRequest copy = request;
    return OnNewFileDialogOK(copy.sProjectName, copy.sFileName, copy.sLocation, copy.sTemplateName);
}

bool ProjectManager::DoNewFile()
{
    if (!m_bInitialised)
        return false;
    // Withdraws an open replace question, so a late answer to it cannot start a second creation.
    m_PendingNewFile.bReplaceAsked = false;
    const SNewFileRequest request = m_PendingNewFile;
    int iProjectID = -1;
    // The result is ignored on purpose of the fallback: for "No Project" it is false, yet
    // iProjectID holds the internal project.
    GetProjectID(request.iInterfaceID, request.sProjectName, iProjectID);
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    const std::string sPath = request.sLocation + request.sFileName;
    int iFileID = -1;
    if (!GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType))
        return false;
    // A file inside a folder of the project is that folder's file: a
    // reference at the root would be a second row for it once the folder is
    // read again.
    int iParentID = iRootID;
    ENodeType eParentType = eRootType;
    ENodeType eType = ENT_FileReference;
    int iFolderID = -1;
    const SFolder* pFolder = GetFolderID(iProjectID, request.sLocation, iFolderID) ? FindFolder(iFolderID) : nullptr;
    if (pFolder != nullptr)
    {
        iParentID = iFolderID;
        eParentType = pFolder->nodeType;
        eType = ENT_File;
    }
    // Replacing comes first, as it deletes the old disk file and its nodes. If that fails, no new
    // file is made.
    if ((request.iReplaceAllowed == 1 && !ReplaceFileAtPath(request.iInterfaceID, sPath)) ||
        !AddNewFile(request.iInterfaceID, iProjectID, iParentID, eParentType, sPath, "", eType, request.sTemplateName,
                    false, iFileID))
        return false;
    return ShowNewFile(request.iInterfaceID, iProjectID, iFileID);
}

// New file in a folder of a project.

bool ProjectManager::OnFolderNewFile(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eFolderType)
{
    const SFolder* pFolder = FindFolder(iFolderID);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || !IsFolderParentType(eFolderType) ||
        FindProject(iProjectID) == nullptr || pFolder == nullptr || pFolder->iProjectID != iProjectID)
        return false;
    // Only the folder's id is kept, not its path; FolderNewFilePath reads the path from the folder
    // record each time it is needed.
    m_PendingFolderNewFile = SFolderNewFileRequest();
    m_PendingFolderNewFile.iInterfaceID = iInterfaceID;
    m_PendingFolderNewFile.iProjectID = iProjectID;
    m_PendingFolderNewFile.iFolderID = iFolderID;
    m_PendingFolderNewFile.eFolderType = eFolderType;
    SShowFolderNewFileDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    dialog.sFileName = AlertText::Translated(L"Untitled");
    GetFileTemplates(dialog.vTemplates, dialog.iTemplateIndex);
    SendToInterface(EPM_ShowFolderNewFileDialog, &dialog);
    return true;
}

bool ProjectManager::FolderNewFilePath(std::string& sPath) const
{
    const SFolder* pFolder = FindFolder(m_PendingFolderNewFile.iFolderID);
    if (pFolder == nullptr || pFolder->iProjectID != m_PendingFolderNewFile.iProjectID)
        return false;
    sPath = pFolder->sPath;
    AddPathTerminator(sPath);
    // The name is joined without any test. FolderNewFileChecks therefore uses the path only after
    // the name has passed the blank and validity checks.
    sPath += m_PendingFolderNewFile.sFileName;
    return true;
}

bool ProjectManager::OnFolderNewFileDialogOK(const std::string& sFileName, const std::string& sTemplateName)
{
    SFolderNewFileRequest& request = m_PendingFolderNewFile;
    if (!m_bInitialised || sTemplateName.empty() || FindInterface(request.iInterfaceID) == nullptr)
        return false;
    // As in OnNewFileDialogOK, a changed name loses the permission to replace, and the test needs
    // the old name still in place.
    if (sFileName != request.sFileName)
        request.iReplaceAllowed = 0;
    request.sFileName = sFileName;
    request.sTemplateName = sTemplateName;
    if (!FolderNewFileChecks())
        return false;
    SendToInterface(EPM_CloseFNFIDialog, nullptr);
    return DoFolderNewFile();
}

bool ProjectManager::FolderNewFileChecks()
{
    const SFolderNewFileRequest& request = m_PendingFolderNewFile;
    std::string sPath;
    if (!m_bInitialised || !FolderNewFilePath(sPath))
        return false;
    if (IsEmptyOrSpaces(request.sFileName))
        return Treat_FNFI_FileNameIsEmpty();
    if (!IsValidNameForFileSystem(request.sFileName))
        return Treat_FNFI_NotValidFileName();
    if (request.iReplaceAllowed == 0 && m_pFileSystemHelper->FileExists(sPath))
        return Treat_FNFI_FileNameExistsInFS();
    // A second node of the same name would follow; with the replace
    // permission the node of that path goes first.
    if (request.iReplaceAllowed == 0 && Check_FNFI_FileNameExistsInParent())
        return Treat_FNFI_FileNameExistsInParent();
    return true;
}

// Asks the tree, not the disk, and so finds a node whose file is no longer on disk.
bool ProjectManager::Check_FNFI_FileNameExistsInParent()
{
    const SFolderNewFileRequest& request = m_PendingFolderNewFile;
    return IsElementInParentNode(request.iProjectID, request.iFolderID, request.eFolderType, request.sFileName, ENT_File);
}

bool ProjectManager::Treat_FNFI_FileNameIsEmpty()
{
    return SendFileNameAlert(EPM_Show_FNFI_FileNameIsEmpty, m_PendingFolderNewFile.iInterfaceID, EPN_Empty, "", "");
}

bool ProjectManager::Treat_FNFI_NotValidFileName()
{
    return SendFileNameAlert(EPM_Show_FNFI_NotValidFileName, m_PendingFolderNewFile.iInterfaceID, EPN_Invalid,
                             m_PendingFolderNewFile.sFileName, "");
}

bool ProjectManager::Treat_FNFI_FileNameExistsInFS()
{
    std::string sPath;
    FolderNewFilePath(sPath);
    // On_FNFI_FileNameExistsInFS_OK refuses an answer unless this flag is set, so it is raised
    // before the alert is sent.
    m_PendingFolderNewFile.bReplaceAsked = true;
    return SendFileNameAlert(EPM_Show_FNFI_FileNameExistsInFS, m_PendingFolderNewFile.iInterfaceID, EPN_ExistsInFS,
                             m_PendingFolderNewFile.sFileName, sPath);
}

// This alert offers only OK, so no replace question is opened and the user has to choose another
// name.
bool ProjectManager::Treat_FNFI_FileNameExistsInParent()
{
    return SendFileNameAlert(EPM_Show_FNFI_FileExistsInParent, m_PendingFolderNewFile.iInterfaceID, EPN_InInterface,
                             m_PendingFolderNewFile.sFileName, "");
}

bool ProjectManager::On_FNFI_FileNameIsEmpty_OK()
{
    return SendAcknowledgement(EPM_FNFI_FocusFileName, m_PendingFolderNewFile.iInterfaceID);
}

bool ProjectManager::On_FNFI_NotValidFileName_OK()
{
    return SendAcknowledgement(EPM_FNFI_FocusFileName, m_PendingFolderNewFile.iInterfaceID);
}

bool ProjectManager::On_FNFI_FileNameExistsInParent_OK()
{
    return SendAcknowledgement(EPM_FNFI_FocusFileName, m_PendingFolderNewFile.iInterfaceID);
}

bool ProjectManager::On_FNFI_FileNameExistsInFS_OK(bool bReplace)
{
    SFolderNewFileRequest& request = m_PendingFolderNewFile;
    if (!request.bReplaceAsked)
        return false;
    request.bReplaceAsked = false;
    if (!bReplace)
    {
        // Declining leaves the dialog's request in place with no permission, so confirming the
        // same name again brings the question back.
        request.iReplaceAllowed = 0;
        return SendAcknowledgement(EPM_FNFI_FocusFileName, request.iInterfaceID);
    }
    request.iReplaceAllowed = 1;
    // The copy keeps the arguments apart from the request that OnFolderNewFileDialogOK rewrites.
    // The whole check sequence runs again, this time with the permission set.
    const SFolderNewFileRequest copy = request;
    return OnFolderNewFileDialogOK(copy.sFileName, copy.sTemplateName);
}

bool ProjectManager::DoFolderNewFile()
{
    if (!m_bInitialised)
        return false;
    m_PendingFolderNewFile.bReplaceAsked = false;
    const SFolderNewFileRequest request = m_PendingFolderNewFile;
    std::string sPath;
    int iFileID = -1;
    // The operands run in a needed order: the path is built, the old file and its nodes are
    // removed if that was allowed, and then the new file is created. The first failure ends the
    // chain, and nothing is shown.
    if (!FolderNewFilePath(sPath) || (request.iReplaceAllowed == 1 && !ReplaceFileAtPath(request.iInterfaceID, sPath)) ||
        !AddNewFile(request.iInterfaceID, request.iProjectID, request.iFolderID, request.eFolderType, sPath, "", ENT_File,
                    request.sTemplateName, false, iFileID))
        return false;
    return ShowNewFile(request.iInterfaceID, request.iProjectID, iFileID);
}
