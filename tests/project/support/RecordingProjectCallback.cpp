/*
 * Receives the manager's refresh codes and keeps a list of them, each with a copy of its record,
 * so that tests can look at the records after the senders are gone. Callback is the static entry
 * point: it finds the recorder through the user pointer, answers an image question at once and
 * passes the call to Record. Record splits a batch of added files into single calls and has
 * CopyProjectRecord choose the record's type from the code. Codes and Count then read the list.
 */
#include "RecordingProjectCallback.h"

#include "SProjectCodeRecords.h"

#include <algorithm>
#include <cctype>

namespace
{
// Copies the record into an any that owns it, because the pointer need not outlive the callback.
// The cast is unchecked: TRecord has to be the type the sender really passed. A null pointer gives
// an empty any.
template <class TRecord> std::any CopyOf(void* pRecord)
{
    return pRecord == nullptr ? std::any() : std::any(*static_cast<TRecord*>(pRecord));
}

} // namespace

// Maps a code to the record type that travels with it; the void pointer carries no type, so this
// switch is the only place that decides how the memory is read. Several codes share a type. A test
// has to name exactly the type returned here in its any_cast, or the cast fails. When a code's
// record type changes, its case must move to the matching group.
std::any CopyProjectRecord(int iCode, void* pRecord)
{
    switch (iCode)
    {
    case EPM_ShowNewProjectFromTemplateDialog:
        return CopyOf<SShowNewProjectFromTemplateDialog>(pRecord);
    case EPM_ShowNewProjectFromWebsiteDialog:
        return CopyOf<SShowNewProjectFromWebsiteDialog>(pRecord);
    case EPM_NPFW_NotValidProjectName:
    case EPM_NPFW_ProjectNameExistsInFS:
    case EPM_NPFW_ProjectExistsInInterface:
        return CopyOf<SNewProjectFromWebsiteName>(pRecord);
    case EPM_ShowNewPluginProjectDialog:
        return CopyOf<SShowNewPluginProjectDialog>(pRecord);
    case EPM_ShowNewProjectFromSelectionDialog:
    case EPM_ShowNewProjectFromServerDialog:
        return CopyOf<SShowNameLocationDialog>(pRecord);
    case EPM_ShowNewProjectFromSelectionSelectionDialog:
    case EPM_ShowOpenFileDialog:
    case EPM_ShowCopyLinkExistingFFDialog:
    case EPM_ShowProjectAddExistingFilesOrFoldersDialog:
        return CopyOf<SShowLocationDialog>(pRecord);
    case EPM_ShowNewProjectFromServerServerDialog:
        return CopyOf<SShowNewProjectFromServerServerDialog>(pRecord);
    case EPM_ShowNewFolder:
        return CopyOf<SShowNewFolder>(pRecord);
    case EPM_SetNewFolderInEditionMode:
        return CopyOf<SSetNewFolderInEditionMode>(pRecord);
    case EPM_ShowNewFileDialog:
        return CopyOf<SShowNewFileDialog>(pRecord);
    case EPM_ShowFolderNewFileDialog:
        return CopyOf<SShowFolderNewFileDialog>(pRecord);
    case EPM_ShowAddExistingFilesOrFoldersDialog:
        return CopyOf<SShowAddExistingFilesOrFoldersDialog>(pRecord);
    case EPM_NPFT_AlertDone:
    case EPM_NPFW_ProjectNameIsEmpty:
    case EPM_NPFW_AlertDone:
    case EPM_NPP_AlertDone:
    case EPM_NPFS_AlertDone:
    case EPM_NPFFS_AlertDone:
    case EPM_NPFFS_Server_AlertDone:
    case EPM_OF_AlertDone:
    case EPM_CLEFF_AlertDone:
    case EPM_NFI_FocusProject:
    case EPM_NFI_AlertDone:
    case EPM_FNFI_FocusFileName:
    case EPM_AEFOF_FocusProject:
    case EPM_AEFOF_AlertDone:
    case EPM_PAEFOF_AlertDone:
        // These codes are all read as the same SInterfaceRequest, so only the code tells one from
        // another. A further group with this type stands near the end of the switch.
        return CopyOf<SInterfaceRequest>(pRecord);
    case EPM_DelProject:
        return CopyOf<SDelProject>(pRecord);
    case EPM_DelFolder:
        return CopyOf<SDelFolder>(pRecord);
    case EPM_DelFile:
        return CopyOf<SDelFile>(pRecord);
    case EPM_AddOpenFile:
        return CopyOf<SAddOpenFile>(pRecord);
    case EPM_FirstInterface:
        return CopyOf<SFirstInterfaceInfo>(pRecord);
    case EPM_SetRecentProjects:
        // The recent lists arrive as the list itself, with no record around it. The copy freezes
        // it as it was at that call, so later changes to the live list do not show in it.
        return CopyOf<RecentProjectList>(pRecord);
    case EPM_SetRecentFiles:
        return CopyOf<RecentFileList>(pRecord);
    case EPM_ImageQuestion:
        return CopyOf<SImageQuestion>(pRecord);
    case EPM_AddProject:
        return CopyOf<SAddProject>(pRecord);
    case EPM_AddFolder:
        return CopyOf<SAddFolder>(pRecord);
    case EPM_AddFile:
        return CopyOf<SAddFile>(pRecord);
    case EPM_ShowGenericAlert:
    case EPM_ShowProjectLoadFail:
    case EPM_ShowProjectIsCurrentlyInInterfaceLP:
        return CopyOf<SShowPlainAlert>(pRecord);
    case EPM_ChangeItemValidState:
        return CopyOf<SChangeItemValidState>(pRecord);
    case EPM_ChangeModifyState:
        return CopyOf<SChangeModifyState>(pRecord);
    case EPM_ShouldUpdateFilesFromFileSystem:
        return CopyOf<SShouldUpdateFilesFromFileSystem>(pRecord);
    case EPM_Show_NPFT_ProjectNameIsEmpty:
    case EPM_Show_NPFT_NotValidProjectName:
    case EPM_Show_NPFT_ProjectNameExistsInFS:
    case EPM_Show_NPFT_ProjectExistsInInterface:
    case EPM_Show_NPP_ProjectNameIsEmpty:
    case EPM_Show_NPP_NotValidProjectName:
    case EPM_Show_NPP_ProjectNameExistsInFS:
    case EPM_Show_NPP_ProjectExistsInInterface:
    case EPM_Show_NPFS_ProjectNameIsEmpty:
    case EPM_Show_NPFS_NotValidProjectName:
    case EPM_Show_NPFS_ProjectNameExistsInFS:
    case EPM_Show_NPFS_ProjectExistsInInterface:
    case EPM_Show_NPFFS_ProjectNameIsEmpty:
    case EPM_Show_NPFFS_NotValidProjectName:
    case EPM_Show_NPFFS_ProjectNameExistsInFS:
    case EPM_Show_NPFFS_ProjectExistsInInterface:
    case EPM_Show_NPFFS_NoServerSelected:
    case EPM_Show_NPFFS_LocalPathIsEmpty:
    case EPM_Show_NPFFS_NoSelectedItems:
    case EPM_Show_OF_FileNameExistsInInternalProject:
    case EPM_Show_NF_FolderNameIsEmpty:
    case EPM_Show_NF_NotValidFolderName:
    case EPM_Show_NF_FolderNameExistsInFS:
    case EPM_Show_NF_FolderExistsInParent:
    case EPM_Show_CLEFF_FFExistsInFS:
    case EPM_Show_CLEFF_FFExistsInParent:
    case EPM_Show_NFI_NoSelectedProject:
    case EPM_Show_NFI_FileNameIsEmpty:
    case EPM_Show_NFI_NotValidFileName:
    case EPM_Show_NFI_FileNameExistsInFS:
    case EPM_Show_NFI_FileExistsInProject:
    case EPM_Show_FNFI_FileNameIsEmpty:
    case EPM_Show_FNFI_NotValidFileName:
    case EPM_Show_FNFI_FileNameExistsInFS:
    case EPM_Show_FNFI_FileExistsInParent:
    case EPM_Show_AEFOF_NoSelectedProject:
    case EPM_Show_AEFOF_FFExistsInProjectRoot:
    case EPM_Show_PAEFOF_FFExistsInProjectRoot:
    case EPM_ShowSaveAsTemplateSaveProjectDialog:
    case EPM_Show_PSAT_ProjectNameIsEmpty:
    case EPM_Show_PSAT_NotValidProjectName:
    case EPM_Show_PSAT_ProjectNameExistsInFS:
    case EPM_Show_FSA_FileNameIsEmpty:
    case EPM_Show_FSA_NotValidFileName:
    case EPM_Show_FSA_FileNameExistsInFS:
    case EPM_Show_SQFA_FileNameIsEmpty:
    case EPM_Show_SQFA_NotValidFileName:
    case EPM_Show_SQFA_FileNameExistsInFS:
    case EPM_Show_SQPA_FileNameIsEmpty:
    case EPM_Show_SQPA_NotValidFileName:
    case EPM_Show_SQPA_FileNameExistsInFS:
    case EPM_ShowCloseQuickProjectDialog1:
    case EPM_Show_CQP_ProjectNameIsEmpty:
    case EPM_Show_CQP_NotValidProjectName:
    case EPM_Show_CQP_ProjectNameExistsInFS:
    case EPM_ShowDeleteFileDialog:
    case EPM_ShowDeleteFolderDialog:
    case EPM_ShowDeleteProjectDialog1:
    case EPM_Show_EDD_DragExistsInFS:
    case EPM_Show_IDD_DragExistsInFS:
    case EPM_ShowCloseFileDialog:
    case EPM_ShowUploadProjectDialog:
    case EPM_ShowUploadFolderDialog:
    case EPM_ShowUploadFileDialog:
    case EPM_ShowDuplicateFileDialog:
    case EPM_ShowDuplicateFolderDialog:
    case EPM_ShowDeleteFileReferenceDialog:
    case EPM_Show_PR_ProjectNameIsEmpty:
    case EPM_Show_PR_NotValidProjectName:
    case EPM_Show_PR_ProjectNameExistsInFS:
    case EPM_Show_PR_ProjectExistsInInterface:
    case EPM_Show_FR_FolderNameIsEmpty:
    case EPM_Show_FR_NotValidFolderName:
    case EPM_Show_FR_FolderNameExistsInFS:
    case EPM_Show_FR_FolderExistsInParent:
    case EPM_Show_FIR_FileNameIsEmpty:
    case EPM_Show_FIR_NotValidFileName:
    case EPM_Show_FIR_FileNameExistsInFS:
    case EPM_Show_FIR_FileExistsInParent:
    case EPM_Show_RFR_NotValidReference:
    case EPM_Show_RFOR_NotValidReference:
        // The whole long run of cases above ends in SShowAlert. The alerts read as SShowPlainAlert
        // are a separate group, so a new alert code has to go where its record type is.
        return CopyOf<SShowAlert>(pRecord);
    case EPM_ShowDeleteFolderReferenceDialog:
        return CopyOf<SShowSaveFilesDialog>(pRecord);
    case EPM_RenameProject:
        return CopyOf<SRenameProject>(pRecord);
    case EPM_ProjectRequest:
        return CopyOf<SProjectRequest>(pRecord);
    case EPM_RenameFolder:
        return CopyOf<SRenameFolder>(pRecord);
    case EPM_RenameFile:
        return CopyOf<SRenameFile>(pRecord);
    case EPM_SetFolderInEditionMode:
    case EPM_SetFileInEditionMode:
        return CopyOf<SSetItemInEditionMode>(pRecord);
    case EPM_ShowRepairFileRefDialog:
    case EPM_ShowRepairFolderRefDialog:
        return CopyOf<SShowLocationDialog>(pRecord);
    case EPM_SetItemLocation:
        return CopyOf<SSetItemLocation>(pRecord);
    case EPM_SetItemState:
        return CopyOf<SSetItemState>(pRecord);
    case EPM_ShowProjectSaveAsTemplateDialog:
    case EPM_ShowFileSaveAsDialog:
    case EPM_ShowSaveQuickFileAsDialog:
    case EPM_ShowSaveQuickProjectAsDialog:
    case EPM_ShowCloseQuickProjectDialog2:
        return CopyOf<SShowNameLocationDialog>(pRecord);
    case EPM_ShowCloseNormalProjectDialog:
    case EPM_ShowDeleteProjectDialog2:
        return CopyOf<SShowSaveFilesDialog>(pRecord);
    case EPM_ShowCloseInterfaceDialog:
    case EPM_ShowCloseAllDialog:
    case EPM_ShowCloseApplicationDialog:
        return CopyOf<SShowSaveAllDialog>(pRecord);
    case EPM_ShowOpenProjectDialog:
        return CopyOf<SShowLocationDialog>(pRecord);
    case EPM_PSAT_AlertDone:
    case EPM_FSA_AlertDone:
    case EPM_SQFA_AlertDone:
    case EPM_SQPA_AlertDone:
    case EPM_CQP_AlertDone:
    case EPM_CloseRFRDialog:
    case EPM_RFR_AlertDone:
    case EPM_CloseRFORDialog:
    case EPM_RFOR_AlertDone:
        return CopyOf<SInterfaceRequest>(pRecord);
    case EPM_ShowAndStartProgressForItem:
    case EPM_HideAndStopProgressForItem:
        return CopyOf<SProgressForItem>(pRecord);
    case EPM_SendTaskBarMessage:
        return CopyOf<STaskBarMessage>(pRecord);
    // A code that is not listed gives an empty any even when it came with a record, since its type
    // is unknown here. Record keeps a separate flag for a non-null pointer, which tells this case
    // from a call without a record.
    default:
        return std::any();
    }
}

bool RecordingProjectCallback::Callback(void* pUserParam, EPM_RefreshCode eCode, void* pRecord)
{
    auto* pThis = static_cast<RecordingProjectCallback*>(pUserParam);
    // The question is answered inside the caller's own record, which is how the manager gets the
    // result. This has to come before Record, so that the stored copy holds the answer too.
    if (eCode == EPM_ImageQuestion && pRecord != nullptr)
    {
        auto* pQuestion = static_cast<SImageQuestion*>(pRecord);
        pQuestion->bImage = pThis->IsImagePath(pQuestion->sPath);
    }
    pThis->Record(eCode, pRecord);
    return true;
}

void RecordingProjectCallback::Record(int iCode, void* pRecord)
{
    // A batch is stored as if its files had come one by one: three files give three EPM_AddFile
    // calls and one batch size of 3, and no EPM_AddFiles call. An empty batch leaves only the size
    // 0. With a null record the code is stored as it came, with no size.
    if (iCode == EPM_AddFiles && pRecord != nullptr)
    {
        SAddFiles& batch = *static_cast<SAddFiles*>(pRecord);
        m_vBatchSizes.push_back(batch.vFiles.size());
        for (SAddFile& file : batch.vFiles)
            Record(EPM_AddFile, &file);
        return;
    }
    m_vCalls.push_back({iCode, pRecord != nullptr, CopyProjectRecord(iCode, pRecord)});
}

bool RecordingProjectCallback::IsImagePath(const std::string& sPath) const
{
    // Cutting at the last slash first keeps a dot in a folder name from counting: "/a.b/readme"
    // becomes "readme", which has no extension. Without a slash rfind gives npos, and npos + 1
    // wraps to 0, so the whole string is the name.
    std::string sName = sPath.substr(sPath.rfind('/') + 1);
    size_t uDot = sName.rfind('.');
    if (uDot == std::string::npos)
        return false;
    // Only the part after the last dot counts, so "photo.old.PNG" gives "PNG", lowered to "png"
    // below. A name such as ".png" also has the extension "png".
    std::string sExtension = sName.substr(uDot + 1);
    std::transform(sExtension.begin(), sExtension.end(), sExtension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Taken by value, so that lowering the case changes a copy and the configured list keeps its
    // spelling.
    for (std::string sKnown : m_sImageExtensions)
    {
        std::transform(sKnown.begin(), sKnown.end(), sKnown.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (sKnown == sExtension)
            return true;
    }
    return false;
}

// Gives the codes in the order they were stored, so a test can compare a whole sequence at once;
// files of a batch appear as one EPM_AddFile each.
std::vector<int> RecordingProjectCallback::Codes() const
{
    std::vector<int> vCodes;
    for (const SCall& call : m_vCalls)
        vCodes.push_back(call.iCode);
    return vCodes;
}

// Counting EPM_AddFile includes the files that came in batches; m_vBatchSizes is what shows how
// they were grouped.
size_t RecordingProjectCallback::Count(int iCode) const
{
    return static_cast<size_t>(
        std::count_if(m_vCalls.begin(), m_vCalls.end(), [iCode](const SCall& call) { return call.iCode == iCode; }));
}
