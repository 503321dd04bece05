/*
 * Creates projects in a window: quick and sample ones under a generated name, and plug-in,
 * template and selection ones named in a dialog. A dialog route first resets its pending request
 * and stores the window id there. The OK handler adds the typed values, runs the name checks on
 * that member, closes the dialog and moves on, for a selection to a second dialog, otherwise to
 * the build. So the opening call has to come before its OK handler. A build registers the project
 * in the core, then fills it, and a failure while filling goes to AbandonNewProject.
 */
#include "AlertText.h"
#include "ProjectManager.h"
#include "ProjectNameCases.h"

namespace
{
// The codes stand in the order empty name, invalid name, name taken on disk, name taken in the
// window. The closing flag is true where the project gets a folder of its own name.
const SProjectNameCodes kPluginCodes = {EPM_Show_NPP_ProjectNameIsEmpty, EPM_Show_NPP_NotValidProjectName,
                                        EPM_Show_NPP_ProjectNameExistsInFS, EPM_Show_NPP_ProjectExistsInInterface, true};
const SProjectNameCodes kTemplateCodes = {EPM_Show_NPFT_ProjectNameIsEmpty, EPM_Show_NPFT_NotValidProjectName,
                                          EPM_Show_NPFT_ProjectNameExistsInFS, EPM_Show_NPFT_ProjectExistsInInterface,
                                          true};
// A project made from a selection makes no folder: only its file counts.
const SProjectNameCodes kSelectionCodes = {EPM_Show_NPFS_ProjectNameIsEmpty, EPM_Show_NPFS_NotValidProjectName,
                                           EPM_Show_NPFS_ProjectNameExistsInFS, EPM_Show_NPFS_ProjectExistsInInterface,
                                           false};
// These strings pick the template in CreateFolderFromTemplate and ShowTemplateMainFile, so unlike
// the dialog texts they do not go through AlertText::Translated.
const char* const kEmptyProjectTemplate = "Empty Project";
const char* const kSampleProjectTemplate = "Sample Project";
const char* const kPluginProjectTemplate = "Loomwright Plugin";
const int kProjectFolderMode = 0777;
} // namespace

// Names and the shared build.

std::string ProjectManager::NextFreeProjectName(int iInterfaceID, std::string sLocation, const char* pszPrefix,
                                                int& iCounter)
{
    // sLocation is a by-value copy, so the caller's string stays as it was. The terminator keeps
    // folder and name apart when they are joined below.
    AddPathTerminator(sLocation);
    std::string sName;
    do
    {
        // Counting up before the test means the number handed out last is not tried again. With
        // iCounter at 0 and QuickProject1 already on disk, the loop tries 1, then 2, returns
        // QuickProject2 and leaves iCounter at 2, so the next call starts at 3.
        ++iCounter;
        sName = pszPrefix + std::to_string(iCounter);
    } while (IsProjectInInterface(sName, iInterfaceID) || m_pFileSystemHelper->FileExists(sLocation + sName) ||
             m_pFileSystemHelper->FileExists(sLocation + sName + ".lwproj"));
    return sName;
}

// Quick and sample names have separate counters, so using up QuickProject numbers does not advance
// the SampleProject ones. A number stays used even if the project cannot be created afterwards.
void ProjectManager::GetQuickProjectName(int iInterfaceID, const std::string& sLocation, std::string& sName)
{
    sName = NextFreeProjectName(iInterfaceID, sLocation, "QuickProject", m_iQuickProjectCounter);
}

void ProjectManager::GetSampleProjectName(int iInterfaceID, const std::string& sLocation, std::string& sName)
{
    sName = NextFreeProjectName(iInterfaceID, sLocation, "SampleProject", m_iSampleProjectCounter);
}

// Undoes AddProjectInCore for a project that could not be filled, then tells the user. The result
// is always false, so a caller can return this call directly as its own failure.
bool ProjectManager::AbandonNewProject(int iInterfaceID, int iProjectID, const std::string& sName,
                                       const std::string& sLocation)
{
    DeleteProjectInCore(iInterfaceID, iProjectID);
    SShowGenericAlert alert;
    alert.messageText = AlertText::Translated(L"New Project");
    alert.defaultButton = AlertText::Translated(L"OK");
    // The values fill the placeholders in order, name first: Demo and /work/ give: The project
    // "Demo" could not be created in /work/.
    alert.informativeText = AlertText::Format(L"The project \"%s\" could not be created in %s.", {sName, sLocation});
    SendToInterface(EPM_ShowGenericAlert, &alert);
    return false;
}

// Shared build for quick, sample, plug-in and template projects. iProjectID is set by the first
// step and the later ones depend on it. Callers must still save the project themselves, as nothing
// here calls SaveProjectFile.
bool ProjectManager::AddProjectFromTemplate(int iInterfaceID, const std::string& sProjectName,
                                            const std::string& sLocation, const std::string& sTemplateName, bool bQuick,
                                            bool bShowMainFile, int& iProjectID)
{
    // Nothing has been registered when this fails, so there is no project to abandon and this
    // method shows no alert.
    if (!AddProjectInCore(iInterfaceID, sProjectName, sLocation, bQuick, iProjectID))
        return false;
    // Plain joining, so sLocation must already end with a separator: /work/ and Demo give
    // /work/Demo/.
    const std::string sFolder = sLocation + sProjectName + "/";
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    int iFolderID = -1;
    // The order matters, and the first failure skips the rest. The folder has to be on disk before
    // it can be read into the tree, the root node has to be known before the folder can hang under
    // it, and the main file can be shown only once its row exists.
    if (!CreateFolderFromTemplate(sFolder, sTemplateName) || !GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType) ||
        !AddFolderInCoreRecursive(iInterfaceID, iProjectID, iRootID, eRootType, sFolder, "", ENT_FolderReference, bQuick,
                                  true, iFolderID) ||
        (bShowMainFile && !ShowTemplateMainFile(sTemplateName, iInterfaceID, iProjectID)))
        return AbandonNewProject(iInterfaceID, iProjectID, sProjectName, sLocation);
    SendToInterface(EPM_ScrollToBottomProjectTree, nullptr);
    return true;
}

// Quick and sample projects.

bool ProjectManager::OnQuickNewProject(int iInterfaceID)
{
    return DoQuickNewProject(iInterfaceID);
}

// Builds and saves in one go without asking the user anything. A window that cannot be found is
// refused before a number is taken from the counter.
bool ProjectManager::DoQuickNewProject(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    std::string sLocation, sName;
    GetDefaultProjectLocation(sLocation);
    // The location has to be known first, because a name counts as free only with respect to that
    // folder.
    GetQuickProjectName(iInterfaceID, sLocation, sName);
    int iProjectID = -1;
    // Saving goes through SaveProjectFile and not FinishNewProject, so this method itself makes no
    // entry in the recent projects.
    if (!AddProjectFromTemplate(iInterfaceID, sName, sLocation, kEmptyProjectTemplate, true, true, iProjectID) ||
        !SaveProjectFile(iProjectID))
        return false;
    m_pNeighbours->BringInterfaceUp(iInterfaceID);
    return true;
}

bool ProjectManager::OnNewSampleProject(int iInterfaceID)
{
    return DoNewSampleProject(iInterfaceID);
}

// Same route as DoQuickNewProject, including the quick flag, but with the sample template and
// without raising the window at the end.
bool ProjectManager::DoNewSampleProject(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    std::string sLocation, sName;
    GetDefaultProjectLocation(sLocation);
    GetSampleProjectName(iInterfaceID, sLocation, sName);
    int iProjectID = -1;
    return AddProjectFromTemplate(iInterfaceID, sName, sLocation, kSampleProjectTemplate, true, true, iProjectID) &&
           SaveProjectFile(iProjectID);
}

// New plug-in project.

bool ProjectManager::OnNewPluginProject(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    // Starting from a fresh request keeps the name of an earlier dialog from being carried over.
    m_PendingNewPluginProject = SNewPluginProjectRequest();
    m_PendingNewPluginProject.iInterfaceID = iInterfaceID;
    // The user is not asked for a location: plug-in projects go to the user plug-ins folder. It
    // gets its terminator here because the build joins it directly with the name.
    GetUserPluginsFolder(m_PendingNewPluginProject.sLocation);
    AddPathTerminator(m_PendingNewPluginProject.sLocation);
    // The struct lives on this stack frame and is passed by pointer, so a receiver must copy
    // whatever it needs after the call returns.
    SShowNewPluginProjectDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    dialog.sProjectName = AlertText::Translated(L"Untitled");
    SendToInterface(EPM_ShowNewPluginProjectDialog, &dialog);
    return true;
}

// Only the name comes from the dialog; window and location were stored by OnNewPluginProject. A
// refused name returns before the close message is sent, so the user can correct it in the same
// dialog.
bool ProjectManager::OnNewPluginProjectDialogOK(const std::string& sProjectName)
{
    if (!m_bInitialised || FindInterface(m_PendingNewPluginProject.iInterfaceID) == nullptr)
        return false;
    // The checks and the build work with this result, not with the raw text from the dialog.
    GetFileNameNoExtensionFromPath(sProjectName, m_PendingNewPluginProject.sProjectName);
    if (!NewPluginProjectChecks())
        return false;
    SendToInterface(EPM_CloseNPPDialog, nullptr);
    return DoNewPluginProject();
}

bool ProjectManager::NewPluginProjectChecks()
{
    const SNewPluginProjectRequest& request = m_PendingNewPluginProject;
    return ProjectNameChecks(kPluginCodes, request.iInterfaceID, request.sProjectName, request.sLocation);
}

bool ProjectManager::DoNewPluginProject()
{
    // Taken by value, so the build keeps its name and location even if the pending member is reset
    // while it runs.
    const SNewPluginProjectRequest request = m_PendingNewPluginProject;
    int iProjectID = -1;
    // The last flag is false because the main file must not be shown yet: ChangeDefaultPluginName
    // first has to work on the copied folder.
    if (!AddProjectFromTemplate(request.iInterfaceID, request.sProjectName, request.sLocation, kPluginProjectTemplate,
                                false, false, iProjectID))
        return false;
    // Needs the folder made by the template step, and gets its path without a closing slash:
    // /plugins/ and Echo give /plugins/Echo.
    m_pNeighbours->ChangeDefaultPluginName(request.sLocation + request.sProjectName, request.sProjectName);
    if (!ShowTemplateMainFile(kPluginProjectTemplate, request.iInterfaceID, iProjectID))
        return AbandonNewProject(request.iInterfaceID, iProjectID, request.sProjectName, request.sLocation);
    // No AbandonNewProject here, since FinishNewProject already removes a project it could not
    // save.
    if (!FinishNewProject(iProjectID))
        return false;
    m_pNeighbours->BringInterfaceUp(request.iInterfaceID);
    m_pNeighbours->RefreshPlugins();
    return true;
}

// A new project whose file could not be written (its alert has been shown)
// leaves the window again: nothing stays that looks saved.
bool ProjectManager::FinishNewProject(int iProjectID)
{
    if (!SaveProjectFile(iProjectID))
    {
        // Only the project id is at hand, so the window id is read from the project. pProject must
        // not be used after the delete.
        if (const SProject* pProject = FindProject(iProjectID))
            DeleteProjectInCore(pProject->iInterfaceID, iProjectID);
        return false;
    }
    // Reached after a successful save, so the recent list does not gain a project without a file
    // through this route.
    InsertRecentProject(iProjectID);
    return true;
}

// Each use ties a dialog's tag to its pending request, its code table and its done message. The
// four arguments have to belong to the same dialog, or an alert would be answered for the wrong
// request.
LW_PROJECT_NAME_CASES(NPP, m_PendingNewPluginProject, kPluginCodes, EPM_NPP_AlertDone)
LW_PROJECT_NAME_CASES(NPFT, m_PendingNewProjectFromTemplate, kTemplateCodes, EPM_NPFT_AlertDone)
LW_PROJECT_NAME_CASES(NPFS, m_PendingNewProjectFromSelection, kSelectionCodes, EPM_NPFS_AlertDone)

#undef LW_PROJECT_NAME_CASES

// New project from a template.

bool ProjectManager::GetProjectTemplates(std::vector<SProjectTemplateInfo>& vTemplates)
{
    vTemplates.clear();
    // The bundled templates are read once and then kept. An empty list counts as not read yet, so
    // the folder is tried again on the next call.
    if (m_vBundleProjectTemplates.empty())
    {
        std::string sFolder;
        if (GetBundleProjectTemplatesFolder(sFolder))
            StoreProjectTemplatesInfo(sFolder, m_vBundleProjectTemplates);
    }
    // The result is a copy, and the user templates go into that copy, not into the cache. They are
    // read again on each call, so changes in the user folder show up the next time the dialog
    // opens.
    vTemplates = m_vBundleProjectTemplates;
    std::string sUserFolder;
    if (GetUserProjectTemplatesFolder(sUserFolder))
        StoreProjectTemplatesInfo(sUserFolder, vTemplates);
    // True even when no template was found; callers have to look at the list itself.
    return true;
}

bool ProjectManager::OnNewProjectFromTemplate(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    m_PendingNewProjectFromTemplate = SNewProjectFromTemplateRequest();
    m_PendingNewProjectFromTemplate.iInterfaceID = iInterfaceID;
    SShowNewProjectFromTemplateDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    dialog.sProjectName = AlertText::Translated(L"Untitled");
    GetDefaultProjectLocation(dialog.sLocation);
    GetProjectTemplates(dialog.vTemplates);
    SendToInterface(EPM_ShowNewProjectFromTemplateDialog, &dialog);
    return true;
}

bool ProjectManager::OnNewProjectFromTemplateDialogOK(const std::string& sTemplateName, const std::string& sProjectName,
                                                      const std::string& sLocation)
{
    // A missing template or location is refused here without an alert. An empty project name
    // passes, because the name checks have their own code for it.
    if (!m_bInitialised || sTemplateName.empty() || sLocation.empty() ||
        FindInterface(m_PendingNewProjectFromTemplate.iInterfaceID) == nullptr)
        return false;
    // A reference, so the writes land in the pending member, which is where
    // NewProjectFromTemplateChecks and DoNewProjectFromTemplate read them.
    SNewProjectFromTemplateRequest& request = m_PendingNewProjectFromTemplate;
    request.sTemplateName = sTemplateName;
    GetFileNameNoExtensionFromPath(sProjectName, request.sProjectName);
    request.sLocation = sLocation;
    AddPathTerminator(request.sLocation);
    if (!NewProjectFromTemplateChecks())
        return false;
    SendToInterface(EPM_CloseNPFTDialog, nullptr);
    return DoNewProjectFromTemplate();
}

bool ProjectManager::NewProjectFromTemplateChecks()
{
    const SNewProjectFromTemplateRequest& request = m_PendingNewProjectFromTemplate;
    return ProjectNameChecks(kTemplateCodes, request.iInterfaceID, request.sProjectName, request.sLocation);
}

bool ProjectManager::DoNewProjectFromTemplate()
{
    if (!m_bInitialised)
        return false;
    const SNewProjectFromTemplateRequest request = m_PendingNewProjectFromTemplate;
    int iProjectID = -1;
    // Not quick, main file shown. FinishNewProject runs only after a successful build, when
    // iProjectID is valid.
    return AddProjectFromTemplate(request.iInterfaceID, request.sProjectName, request.sLocation, request.sTemplateName,
                                  false, true, iProjectID) &&
           FinishNewProject(iProjectID);
}

// New project from a selection of files and folders.

bool ProjectManager::OnNewProjectFromSelection(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    m_PendingNewProjectFromSelection = SNewProjectFromSelectionRequest();
    m_PendingNewProjectFromSelection.iInterfaceID = iInterfaceID;
    SShowNewProjectFromSelectionDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    dialog.sName = AlertText::Translated(L"Untitled");
    GetDefaultProjectLocation(dialog.sLocation);
    SendToInterface(EPM_ShowNewProjectFromSelectionDialog, &dialog);
    return true;
}

// Creates nothing yet. It settles name and location and opens the chooser for the files and
// folders; the project is made in OnNewProjectFromSelectionDialog2OK.
bool ProjectManager::OnNewProjectFromSelectionDialogOK(const std::string& sProjectName, const std::string& sLocation)
{
    if (!m_bInitialised || sLocation.empty() || FindInterface(m_PendingNewProjectFromSelection.iInterfaceID) == nullptr)
        return false;
    SNewProjectFromSelectionRequest& request = m_PendingNewProjectFromSelection;
    GetFileNameNoExtensionFromPath(sProjectName, request.sProjectName);
    request.sLocation = sLocation;
    AddPathTerminator(request.sLocation);
    if (!NewProjectFromSelectionChecks())
        return false;
    SendToInterface(EPM_CloseNPFSDialog, nullptr);
    SShowNewProjectFromSelectionSelectionDialog chooser;
    chooser.iInterfaceID = request.iInterfaceID;
    chooser.sLocation = request.sLocation;
    SendToInterface(EPM_ShowNewProjectFromSelectionSelectionDialog, &chooser);
    return true;
}

bool ProjectManager::NewProjectFromSelectionChecks()
{
    const SNewProjectFromSelectionRequest& request = m_PendingNewProjectFromSelection;
    return ProjectNameChecks(kSelectionCodes, request.iInterfaceID, request.sProjectName, request.sLocation);
}

bool ProjectManager::OnNewProjectFromSelectionDialog2OK(const std::vector<std::string>& vPaths)
{
    if (!m_bInitialised || vPaths.empty())
        return false;
    // Only the paths are added. Window, name and location are still in the request from the first
    // dialog, so it must not be reset between the two.
    m_PendingNewProjectFromSelection.vPaths = vPaths;
    SendToInterface(EPM_NPFS_SelectionDone, nullptr);
    return DoNewProjectFromSelection();
}

bool ProjectManager::DoNewProjectFromSelection()
{
    const SNewProjectFromSelectionRequest request = m_PendingNewProjectFromSelection;
    int iProjectID = -1;
    return AddProjectFromSelection(request.iInterfaceID, request.sProjectName, request.sLocation, request.vPaths,
                                   iProjectID) &&
           FinishNewProject(iProjectID);
}

bool ProjectManager::AddProjectFromSelection(int iInterfaceID, const std::string& sProjectName,
                                             const std::string& sLocation, const std::vector<std::string>& vPaths,
                                             int& iProjectID)
{
    if (!AddProjectInCore(iInterfaceID, sProjectName, sLocation, false, iProjectID))
        return false;
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    // bAdded carries the result through the loop and stops it at the first failure. If the second
    // of three paths fails, the third is not tried and the whole project is abandoned.
    bool bAdded = GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType);
    for (size_t i = 0; bAdded && i < vPaths.size(); ++i)
    {
        // Starts as false, so a path that IsFolder does not mark as a folder is added as a file.
        bool bFolder = false;
        int iNodeID = -1;
        m_pFileSystemHelper->IsFolder(vPaths[i], bFolder);
        bAdded = bFolder ? AddFolderInCoreRecursive(iInterfaceID, iProjectID, iRootID, eRootType, vPaths[i], "",
                                                    ENT_FolderReference, false, true, iNodeID)
                         : AddFileInCore(iInterfaceID, iProjectID, iRootID, eRootType, vPaths[i], "", ENT_FileReference,
                                         false, true, iNodeID);
    }
    if (!bAdded)
        return AbandonNewProject(iInterfaceID, iProjectID, sProjectName, sLocation);
    SendToInterface(EPM_ScrollToBottomProjectTree, nullptr);
    return true;
}
