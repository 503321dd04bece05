/*
 * Sets up, empties and shuts down the project model, and builds the first window. Init comes
 * before the rest: it resets the state, makes the file helper and the parsers, and sets
 * m_bInitialised, without which Clear and Done do nothing. Clear empties the model but stays
 * initialised, while Done gives up the helper and the parsers until the next Init.
 * CreateFirstInterface then fills the empty model with one window and its internal project and
 * reports them through SendToInterface.
 */
#include "ProjectManager.h"

#include "ExtraSettings.h"
#include "RecentFiles.h"
#include "RecentProjects.h"

namespace
{
const char* const kInternalProjectName = "InternalProject";
const int kMainEditorID = 0;
const int kEditor2ID = 1;
} // namespace

ProjectManager::ProjectManager()
    : m_bInitialised(false), m_pCallback(nullptr), m_pUserParam(nullptr), m_pNeighbours(new ProjectNeighbours()),
      m_iNextFileID(0), m_iNextFileContentID(0), m_iNextFolderID(0), m_iNextProjectID(0), m_iNextInterfaceID(0),
      m_iSampleProjectCounter(0), m_iPluginProjectCounter(0), m_iQuickProjectCounter(0), m_iQuickFileCounter(0),
      m_bTrackChanges(true)
{
}

ProjectManager::~ProjectManager()
{
    Done();
}

bool ProjectManager::Init(PFN_RefreshCallback<EPM_RefreshCode> pfnCallback, void* pUserParam)
{
    // A second Init without a Done between them is refused and leaves the callback and the model
    // as they were.
    if (m_bInitialised)
        return false;
    m_sLastError = "";
    m_pCallback = pfnCallback;
    m_pUserParam = pUserParam;
    // Done leaves the maps filled, so this is what gives an Init after a Done its empty model.
    ResetModel();
    ResetPendingRequests();
    m_pFileSystemHelper = std::make_unique<FileSystemHelper>();
    m_pFileSystemHelper->Init();
    CreateParsers();
    // The answer is not looked at: Init succeeds whether or not the library folders are in order.
    CheckLibraryLoomwrightStructure();
    m_bInitialised = true;
    return true;
}

bool ProjectManager::Clear()
{
    if (!m_bInitialised)
        return false;
    m_sLastError = "";
    // Openings and disk passes refer to projects by id, so they go before the records do. Dropping
    // the last hold on a ProjectLoad stops its walk and waits for the worker, so this can take a
    // moment.
    m_deqOpenings.clear();
    m_deqDiskPasses.clear();
    ResetModel();
    ResetPendingRequests();
    return true;
}

void ProjectManager::Done()
{
    if (!m_bInitialised)
        return;
    // Ends the walks still held here before the manager gives up its own helpers. The model itself
    // stays until the next Init.
    m_deqOpenings.clear();
    m_deqDiskPasses.clear();
    m_pFileSystemHelper.reset();
    DeleteParsers();
    m_bInitialised = false;
}

void ProjectManager::ResetModel()
{
    m_mapFiles.clear();
    // The keys are views into the sPath of each content, so this index has to be emptied before
    // m_mapFileContents frees those texts.
    m_mapPathToFileContent.clear();
    m_mapFoldedPathToFileContents.clear();
    // Falls together with the folded index; left true, it would make the empty index pass for a
    // complete one.
    m_bFoldedIndexBuilt = false;
    m_mapFileContents.clear();
    // The id sets must go with the contents: numbering starts again at 0, and an id left here
    // would come to mean a new, unrelated content.
    m_setEditedContentIDs.clear();
    m_setModifiedContentIDs.clear();
    m_setTextInEditorIDs.clear();
    m_setWholeTextEditorIDs.clear();
    m_mapFolders.clear();
    m_mapProjects.clear();
    m_mapInterfaces.clear();
    m_iNextFileID = 0;
    m_iNextFileContentID = 0;
    m_iNextFolderID = 0;
    m_iNextProjectID = 0;
    m_iNextInterfaceID = 0;
    m_iSampleProjectCounter = 0;
    m_iPluginProjectCounter = 0;
    m_iQuickProjectCounter = 0;
    m_iQuickFileCounter = 0;
    m_bSyncAfterOpenings = false;
    m_vWalked.clear();
    m_vBundleColorThemes.clear();
}

void ProjectManager::ResetPendingRequests()
{
    // Change tracking comes back on with every Init and Clear, even if it was turned off before.
    m_bTrackChanges = true;
    m_iCloseInterfaceID = -1;
    m_iCloseFileID = -1;
    m_bCloseSave = false;
    // Each request is replaced by a freshly built one, so a dialog answered after a Clear does not
    // find the ids and paths of the old model.
    m_PendingNewPluginProject = SNewPluginProjectRequest();
    m_PendingNewProjectFromTemplate = SNewProjectFromTemplateRequest();
    m_PendingNewProjectFromSelection = SNewProjectFromSelectionRequest();
    m_PendingNewProjectFromServer = SNewProjectFromServer();
    m_PendingNewProjectFromWebsite = SNewProjectFromWebsiteRequest();
    m_PendingOpenFile = SOpenFileRequest();
    m_PendingNewFolder = SNewFolderRequest();
    m_PendingNewFile = SNewFileRequest();
    m_PendingFolderNewFile = SFolderNewFileRequest();
    m_PendingSaveFileAs = SSaveFileAsRequest();
    m_PendingSaveQuickFileAs = SSaveQuickFileAsRequest();
    m_PendingSaveQuickProjectAs = SSaveQuickProjectAsRequest();
    m_PendingCloseNormalProject = SCloseNormalProjectRequest();
    m_PendingOpenProject = SOpenProjectRequest();
    m_PendingOpenProjectOrFile = SOpenProjectRequest();
    m_PendingCloseInterface = SCloseRequest();
    m_PendingCloseAll = SCloseRequest();
    m_PendingCloseApplication = SCloseRequest();
    m_PendingCloseQuickProject = SCloseQuickProjectRequest();
    m_PendingDeleteFile = SDeleteFileRequest();
    m_PendingDeleteFolder = SDeleteFolderRequest();
    m_PendingDeleteProject = SDeleteProjectRequest();
    m_PendingProjectRename = SRenameRequest();
    m_PendingFolderRename = SRenameRequest();
    m_PendingFileRename = SRenameRequest();
    m_PendingCopyLink = SCopyLinkRequest();
    m_PendingDuplicateFile = SNodeRequest();
    m_PendingDuplicateFolder = SNodeRequest();
    m_PendingUploadProject = SUploadRequest();
    m_PendingUploadFolder = SUploadRequest();
    m_PendingUploadFile = SUploadRequest();
    m_PendingDeleteFileReference = SNodeRequest();
    m_PendingDeleteFolderReference = SNodeRequest();
    m_PendingRepairFile = SRepairRequest();
    m_PendingRepairFolder = SRepairRequest();
    m_PendingAddExisting = SAddExistingRequest();
    m_PendingProjectAddExisting = SAddExistingRequest();
    m_PendingExternalDrop = SDragDropRequest<SExtDragElement>();
    m_PendingInternalDrop = SDragDropRequest<SIntDragElement>();
    m_vBundleProjectTemplates.clear();
    m_vBundleFileTemplates.clear();
    m_iBundleMainFileTemplate = -1;
}

void ProjectManager::SetNeighbours(std::unique_ptr<ProjectNeighbours> pNeighbours)
{
    // A null is ignored, which keeps m_pNeighbours always set; GetSettingsRecord and Neighbours
    // use it unchecked. Replacing it destroys the former object, so references taken from
    // Neighbours end here.
    if (pNeighbours)
        m_pNeighbours = std::move(pNeighbours);
}

// The record comes back as a bare void pointer, so nothing checks that TRecord is the type eType
// stands for. Each caller must pair them rightly, as GetProgramSettings does.
template <class TRecord> TRecord* ProjectManager::GetSettingsRecord(ESM_SettingsType eType)
{
    void* pRecord = nullptr;
    if (!m_pNeighbours->GetSettingsInfo(eType, pRecord))
        return nullptr;
    return static_cast<TRecord*>(pRecord);
}

ExtraSettings* ProjectManager::GetProgramSettings()
{
    return GetSettingsRecord<ExtraSettings>(ESM_ExtraSettings);
}

// Goes on without settings or recent lists, using defaults in their place, and answers true in
// each case.
bool ProjectManager::CreateFirstInterface()
{
    SendToInterface(EPM_InitRecentProjects, nullptr);

    // The lists pruned of paths that have gone; empty lists stand in for
    // records the settings could not give.
    RecentProjectList vNoProjects;
    RecentFileList vNoFiles;
    RecentProjectList* pProjects = nullptr;
    if (!ManageRecentProjects(pProjects))
    {
        pProjects = &vNoProjects;
        // Points at a list local to this function, so the pointer is good only until the function
        // returns.
        SendToInterface(EPM_SetRecentProjects, pProjects);
    }
    RecentFileList* pFiles = nullptr;
    if (!ManageRecentFiles(pFiles))
    {
        pFiles = &vNoFiles;
        SendToInterface(EPM_SetRecentFiles, pFiles);
    }

    SFirstInterfaceInfo info;
    ExtraSettings* pSettings = GetProgramSettings();
    // Without settings both the agreement and the tips are shown; with them, any value but 0 shows
    // them.
    info.bShowUserAgreement = pSettings == nullptr || pSettings->GetProgramSettingAsInt("ShowUserAgreement") != 0;
    info.bShowDailyTips = pSettings == nullptr || pSettings->GetProgramSettingAsInt("ShowDailyTips") != 0;
    pSettings = GetProgramSettings();
    // The -1 used without settings can never match the 2 tested below, so no project is loaded
    // then.
    info.iInitialSituation = pSettings ? pSettings->GetProgramSettingAsInt("InitialSituation") : -1;
    int iPaneArrangement = pSettings ? pSettings->GetProgramSettingAsInt("PaneArrangement") : 0;

    int iInterfaceID = -1;
    AddInterfaceInfo(iInterfaceID);
    int iProjectID = -1;
    AddProjectInfo(iProjectID);
    // The id was just given out by AddProjectInfo, so the lookup is not checked. A std::map does
    // not move its records, so the reference outlasts later insertions.
    SProject& project = m_mapProjects.find(iProjectID)->second;
    project.iInterfaceID = iInterfaceID;
    project.sProjectName = kInternalProjectName;
    project.bInternalProject = true;
    InsertProjectInProject(iProjectID, kInternalProjectName);
    SInterface& window = m_mapInterfaces.find(iInterfaceID)->second;
    window.iMainEditorID = kMainEditorID;
    window.iEditor2ID = kEditor2ID;
    // The tie is kept on both sides: the project names its window and the window lists the
    // project. The internal project is in lProjectIDs as well as in iInternalProjectID, so a loop
    // over the list meets it too.
    window.lProjectIDs.push_back(iProjectID);
    window.iInternalProjectID = iProjectID;

    info.iInterfaceID = iInterfaceID;
    info.iMainEditorID = kMainEditorID;
    info.iEditor2ID = kEditor2ID;
    info.iInternalProjectID = iProjectID;
    info.pRecentProjects = pProjects;
    // Sent only when the window, the project and its tree are complete, so the receiver can ask
    // about these ids during the call.
    SendToInterface(EPM_FirstInterface, &info);

    if (info.iInitialSituation == 2)
        LoadLastProject(iInterfaceID, pProjects);
    // A 0, also the value used without settings, leaves the arrangement as it is.
    if (iPaneArrangement != 0)
        m_pNeighbours->ChangeInitialPaneArrangement(iPaneArrangement);
    return true;
}
