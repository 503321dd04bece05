/*
 * Puts one ProjectManager behind a binder, so that callers can ask for project work without
 * holding the manager. Init has the manager made and gives it ToInterfaceRefreshProject; calls
 * then flow two ways, with requests going in through small forwarders and refresh codes coming out
 * to the interface controller through MasterBinder. A forwarder wraps its manager call in a lambda
 * and hands it to an inherited helper along with m_pManager. The binder stores no request data, so
 * a dialog answer depends on the request made before it. FinishOpenings goes to the manager
 * directly.
 */
#include "ProjectBinder.h"

#include "MasterBinder.h"

// Set up by constant initialisation, before constructors of static objects run, so HasInstance
// reads a proper null even when it is called from one of them.
std::atomic<ProjectBinder*> ProjectBinder::m_pThis{nullptr};

void ProjectBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

ProjectBinder* ProjectBinder::GetThis()
{
    return GetOne(m_pThis);
}

void ProjectBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

// Reads the pointer and nothing more, so asking does not bring a binder into being. The answer is
// a snapshot: another thread may create or release the instance right after the load.
bool ProjectBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

// The manager is not made here. A binder that was built but not initialised holds null, and the
// destructor then passes that null on through Done.
ProjectBinder::ProjectBinder() : m_pManager(nullptr) {}

ProjectBinder::~ProjectBinder()
{
    // Inside a destructor the virtual call resolves to this class's own Done. That is needed here,
    // because by the time the base destructor runs this override can no longer be reached and
    // m_pManager is gone.
    Done();
}

bool ProjectBinder::Init()
{
    // m_pManager starts out null and no other line of Init assigns it, so BeginInit is the step
    // that must supply the manager before it answers true. On false, Init stops with neither the
    // callback given nor the flag set.
    if (!BeginInit(m_pManager))
        return false;
    // The callback goes in as part of the manager's own Init, so a refresh raised while it is
    // still starting can already reach the interface. The ready flag is set after this returns;
    // during a first start Clear still refuses.
    m_pManager->Init(ToInterfaceRefreshProject, this);
    m_bInitialized = true;
    return true;
}

void ProjectBinder::Done()
{
    // May be reached with a null pointer, when Init did not run, and a second time from the
    // destructor after an explicit Done. DeleteManager has to cope with both.
    DeleteManager(m_pManager);
}

bool ProjectBinder::Clear()
{
    // The flag alone guards the pointer used below, so the two must agree: wherever m_bInitialized
    // is true, m_pManager has to point to a live manager.
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

// Static, so it can be registered without an object bound to it. The first argument is the binder
// that Init passed along, and it goes unused because the controller is found through MasterBinder.
bool ProjectBinder::ToInterfaceRefreshProject(void*, EPM_RefreshCode eCode, void* pRecord)
{
    // Both captures refer to this call's parameters, so the lambda has to run before the method
    // returns. pRecord is handed on as it came, with no copy or cast, and must stay valid until
    // the controller is done with it.
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshProjectManagerWithIUserParam(eCode, pRecord); });
    // True whether or not a controller took the refresh, since no outcome of SendToInterface is
    // looked at. The manager cannot learn from this value that the interface was absent.
    return true;
}

// Uses ForwardQueryTrue, while the requests that follow use ForwardAnswer or ForwardTrue. The
// helper is chosen method by method, so check the choice whenever one forwarder is copied as the
// pattern for a new one.
bool ProjectBinder::CreateFirstInterface()
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.CreateFirstInterface(); });
}

bool ProjectBinder::OnQuickNewProject(int iArg1)
{
    // iArg1 is captured by reference, as arguments are in the other forwarders. A helper that
    // queued the lambda and returned early would leave it reading a dead stack variable, so the
    // forwarding must finish within the call.
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnQuickNewProject(iArg1); });
}

bool ProjectBinder::OnNewSampleProject(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewSampleProject(iArg1); });
}

bool ProjectBinder::OnNewPluginProject(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewPluginProject(iArg1); });
}

// The int given to OnNewPluginProject does not come back with this answer, and the binder does not
// keep it. The manager has to remember it between the two calls, so an answer makes sense only
// after its request.
bool ProjectBinder::OnNewPluginProjectDialogOK(const std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewPluginProjectDialogOK(sArg1); });
}

// The four On_NPP_ methods carry no argument, so the choice of method is the whole message. What
// it refers to must be clear to the manager from the calls before it.
bool ProjectBinder::On_NPP_ProjectNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPP_ProjectNameIsEmpty_OK(); });
}

bool ProjectBinder::On_NPP_NotValidProjectName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPP_NotValidProjectName_OK(); });
}

bool ProjectBinder::On_NPP_ProjectNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPP_ProjectNameExistsInFS_OK(); });
}

bool ProjectBinder::On_NPP_ProjectNameExistsInInterface_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPP_ProjectNameExistsInInterface_OK(); });
}

bool ProjectBinder::OnNewProjectFromTemplate(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewProjectFromTemplate(iArg1); });
}

// Three strings in a row, which the compiler accepts in any order. They reach the manager as
// received: for "a", "b", "c" it gets "a" first and "c" last.
bool ProjectBinder::OnNewProjectFromTemplateDialogOK(const std::string& sArg1, const std::string& sArg2, const std::string& sArg3)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewProjectFromTemplateDialogOK(sArg1, sArg2, sArg3); });
}

bool ProjectBinder::On_NPFT_ProjectNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFT_ProjectNameIsEmpty_OK(); });
}

bool ProjectBinder::On_NPFT_NotValidProjectName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFT_NotValidProjectName_OK(); });
}

bool ProjectBinder::On_NPFT_ProjectNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFT_ProjectNameExistsInFS_OK(); });
}

bool ProjectBinder::On_NPFT_ProjectNameExistsInInterface_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFT_ProjectNameExistsInInterface_OK(); });
}

bool ProjectBinder::OnNewProjectFromSelection(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewProjectFromSelection(iArg1); });
}

bool ProjectBinder::OnNewProjectFromSelectionDialogOK(const std::string& sArg1, const std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewProjectFromSelectionDialogOK(sArg1, sArg2); });
}

// Second stage of the selection flow. OnNewProjectFromSelectionDialogOK brought two strings and
// this call brings the list alone, so the manager must still hold those strings. An empty list is
// not stopped here; it is forwarded like any other.
bool ProjectBinder::OnNewProjectFromSelectionDialog2OK(const std::vector<std::string>& vArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewProjectFromSelectionDialog2OK(vArg1); });
}

bool ProjectBinder::On_NPFS_ProjectNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFS_ProjectNameIsEmpty_OK(); });
}

bool ProjectBinder::On_NPFS_NotValidProjectName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFS_NotValidProjectName_OK(); });
}

bool ProjectBinder::On_NPFS_ProjectNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFS_ProjectNameExistsInFS_OK(); });
}

bool ProjectBinder::On_NPFS_ProjectNameExistsInInterface_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFS_ProjectNameExistsInInterface_OK(); });
}

// In the server flow the request, both dialog answers and the remote results go through
// ForwardTrue. The template, selection and website flows send theirs through ForwardAnswer, so the
// flows are not copies of one another.
bool ProjectBinder::OnNewProjectFromServer(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnNewProjectFromServer(iArg1); });
}

bool ProjectBinder::OnNewProjectFromServerDialogOK(const std::string& sArg1, const std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnNewProjectFromServerDialogOK(sArg1, sArg2); });
}

// vArg2 is a non-const reference, so a caller needs a named vector even when there is nothing in
// it; a temporary will not bind. The lambda names that same vector, and the caller should be ready
// to find it changed.
bool ProjectBinder::OnNewProjectFromServerDialog2OK(const std::string& sArg1, std::vector<SElementInfo>& vArg2, int iArg3)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnNewProjectFromServerDialog2OK(sArg1, vArg2, iArg3); });
}

bool ProjectBinder::On_NPFFS_ProjectNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFFS_ProjectNameIsEmpty_OK(); });
}

bool ProjectBinder::On_NPFFS_NotValidProjectName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFFS_NotValidProjectName_OK(); });
}

bool ProjectBinder::On_NPFFS_ProjectNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFFS_ProjectNameExistsInFS_OK(); });
}

bool ProjectBinder::On_NPFFS_ProjectNameExistsInInterface_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFFS_ProjectNameExistsInInterface_OK(); });
}

// Besides the four name checks that the new-project flows share, the server flow has three
// acknowledgements of its own, starting with this one. A further check of this kind would need one
// more method in the same style.
bool ProjectBinder::On_NPFFS_NoServerSelected_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFFS_NoServerSelected_OK(); });
}

bool ProjectBinder::On_NPFFS_LocalPathIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFFS_LocalPathIsEmpty_OK(); });
}

bool ProjectBinder::On_NPFFS_NoSelectedItems_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFFS_NoSelectedItems_OK(); });
}

// The matching cancel leaves out the element list, which shifts the last int: it is the fourth
// argument here and the third in AddProjectFromServerRemoteCancel.
bool ProjectBinder::AddProjectFromServerRemoteOK(int iArg1, const std::string& sArg2, std::vector<SElementInfo>& vArg3, int iArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.AddProjectFromServerRemoteOK(iArg1, sArg2, vArg3, iArg4); });
}

bool ProjectBinder::AddProjectFromServerRemoteCancel(int iArg1, const std::string& sArg2, int iArg3)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.AddProjectFromServerRemoteCancel(iArg1, sArg2, iArg3); });
}

bool ProjectBinder::OnNewProjectFromWebsite(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewProjectFromWebsite(iArg1); });
}

// One dialog answer completes this flow, where the selection and server flows have two stages. The
// single value left to remember from the request is the int of OnNewProjectFromWebsite.
bool ProjectBinder::OnNewProjectFromWebsiteDialogOK(const std::string& sArg1, const std::string& sArg2, const std::string& sArg3,
                                                    int iArg4)
{
    return ForwardAnswer(m_pManager,
                         [&](ProjectManager& m) { return m.OnNewProjectFromWebsiteDialogOK(sArg1, sArg2, sArg3, iArg4); });
}

bool ProjectBinder::On_NPFW_ProjectNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFW_ProjectNameIsEmpty_OK(); });
}

bool ProjectBinder::On_NPFW_NotValidProjectName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFW_NotValidProjectName_OK(); });
}

bool ProjectBinder::On_NPFW_ProjectNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFW_ProjectNameExistsInFS_OK(); });
}

bool ProjectBinder::On_NPFW_ProjectNameExistsInInterface_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NPFW_ProjectNameExistsInInterface_OK(); });
}

// Has the same argument types as AddProjectFromWebsiteRemoteCancel, so calling the wrong one of
// the pair still compiles. The method name is all that separates success from cancel.
bool ProjectBinder::AddProjectFromWebsiteRemoteOK(int iArg1, const std::string& sArg2, int iArg3)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.AddProjectFromWebsiteRemoteOK(iArg1, sArg2, iArg3); });
}

bool ProjectBinder::AddProjectFromWebsiteRemoteCancel(int iArg1, const std::string& sArg2, int iArg3)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.AddProjectFromWebsiteRemoteCancel(iArg1, sArg2, iArg3); });
}

bool ProjectBinder::OnOpenFile(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnOpenFile(iArg1); });
}

bool ProjectBinder::OnOpenFileDialogOK(const std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnOpenFileDialogOK(sArg1); });
}

bool ProjectBinder::On_OF_FileNameExistsInInternalProject_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_OF_FileNameExistsInInternalProject_OK(); });
}

// This call and the two after it bring a string together with the int, so they need no separate
// dialog answer to supply it, as OnOpenFile does with OnOpenFileDialogOK.
bool ProjectBinder::OnOpenFileFromFinder(int iArg1, const std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnOpenFileFromFinder(iArg1, sArg2); });
}

bool ProjectBinder::OnOpenFileFromDragAndDrop(int iArg1, const std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnOpenFileFromDragAndDrop(iArg1, sArg2); });
}

bool ProjectBinder::OnOpenFolderFromFinder(int iArg1, const std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnOpenFolderFromFinder(iArg1, sArg2); });
}

bool ProjectBinder::OnOpenProject(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnOpenProject(iArg1); });
}

bool ProjectBinder::OnOpenProjectDialogOK(const std::string& sArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnOpenProjectDialogOK(sArg1); });
}

bool ProjectBinder::OnOpenRecentElement(int iArg1, const std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnOpenRecentElement(iArg1, sArg2); });
}

// Same signature as OnOpenFileDialogOK and OnOpenProjectDialogOK, but with a manager method of its
// own. The string is not examined here, so telling a project from a file is left to the manager.
bool ProjectBinder::OnOpenProjectOrFileDialogOK(const std::string& sArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnOpenProjectOrFileDialogOK(sArg1); });
}

bool ProjectBinder::OnLoadSolution(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnLoadSolution(iArg1); });
}

// Three ints and then the node type: the same list is used by OnCopyLinkExistFF and
// OnFolderNewFile, and by the upload, duplicate, reference-delete and rename requests for files
// and folders. Swapped ints compile unnoticed; OnNewFolder(1, 5, 9, type) reaches the manager as
// 1, 5, 9, type.
bool ProjectBinder::OnNewFolder(int iArg1, int iArg2, int iArg3, ENodeType eArg4)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewFolder(iArg1, iArg2, iArg3, eArg4); });
}

bool ProjectBinder::OnNewFolderDialogOK(const std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewFolderDialogOK(sArg1); });
}

// The call has no argument to say which folder is meant, so the suggestion can depend only on the
// manager's state at that moment. The bool comes through ForwardQueryAnswer; look at it before
// using the string.
bool ProjectBinder::GetNewFolderSuggestedName(std::string& sArg1)
{
    return ForwardQueryAnswer(m_pManager, [&](ProjectManager& m) { return m.GetNewFolderSuggestedName(sArg1); });
}

bool ProjectBinder::On_NF_FolderNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NF_FolderNameIsEmpty_OK(); });
}

bool ProjectBinder::On_NF_NotValidFolderName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NF_NotValidFolderName_OK(); });
}

bool ProjectBinder::On_NF_FolderNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NF_FolderNameExistsInFS_OK(); });
}

// ExistsInFS and ExistsInParent are separate acknowledgements, so the manager is told which clash
// was confirmed. The new-project flows pair ExistsInFS with ExistsInInterface instead.
bool ProjectBinder::On_NF_FolderNameExistsInParent_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NF_FolderNameExistsInParent_OK(); });
}

bool ProjectBinder::OnCopyLinkExistFF(int iArg1, int iArg2, int iArg3, ENodeType eArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCopyLinkExistFF(iArg1, iArg2, iArg3, eArg4); });
}

// A false flag is forwarded just as a true one is; nothing here takes it for a cancel.
bool ProjectBinder::OnCopyLinkExistFFDialogOK(const std::string& sArg1, bool bArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCopyLinkExistFFDialogOK(sArg1, bArg2); });
}

bool ProjectBinder::On_CLEFF_FFExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_CLEFF_FFExistsInFS_OK(); });
}

bool ProjectBinder::On_CLEFF_FFExistsInParent_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_CLEFF_FFExistsInParent_OK(); });
}

// Stands alone with a single int, whereas OnNewFile just below is completed by OnNewFileDialogOK.
bool ProjectBinder::OnQuickFile(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnQuickFile(iArg1); });
}

bool ProjectBinder::OnNewFile(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewFile(iArg1); });
}

// Brings four strings where OnFolderNewFileDialogOK brings two. The folder variant has already
// passed three ints and a node type with its request, while OnNewFile passed one int, so more is
// left for this answer to say.
bool ProjectBinder::OnNewFileDialogOK(const std::string& sArg1, const std::string& sArg2, const std::string& sArg3,
                                      const std::string& sArg4)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnNewFileDialogOK(sArg1, sArg2, sArg3, sArg4); });
}

bool ProjectBinder::On_NFI_NoSelectedProject_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NFI_NoSelectedProject_OK(); });
}

bool ProjectBinder::On_NFI_FileNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NFI_FileNameIsEmpty_OK(); });
}

bool ProjectBinder::On_NFI_NotValidFileName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NFI_NotValidFileName_OK(); });
}

// The bool makes this more than an acknowledgement: the manager gets a yes or a no about the
// clash. On_FNFI_FileNameExistsInFS_OK and the two drag-and-drop clashes work the same way, while
// the new-project and new-folder clashes take no argument.
bool ProjectBinder::On_NFI_FileNameExistsInFS_OK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_NFI_FileNameExistsInFS_OK(bArg1); });
}

bool ProjectBinder::OnFolderNewFile(int iArg1, int iArg2, int iArg3, ENodeType eArg4)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnFolderNewFile(iArg1, iArg2, iArg3, eArg4); });
}

// Two strings arrive here, and the four values of OnFolderNewFile are not repeated. Starting a
// second request before this answer would leave nothing in the call to say which of the two it
// belongs to.
bool ProjectBinder::OnFolderNewFileDialogOK(const std::string& sArg1, const std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnFolderNewFileDialogOK(sArg1, sArg2); });
}

bool ProjectBinder::On_FNFI_FileNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FNFI_FileNameIsEmpty_OK(); });
}

bool ProjectBinder::On_FNFI_NotValidFileName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FNFI_NotValidFileName_OK(); });
}

bool ProjectBinder::On_FNFI_FileNameExistsInFS_OK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FNFI_FileNameExistsInFS_OK(bArg1); });
}

bool ProjectBinder::On_FNFI_FileNameExistsInParent_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FNFI_FileNameExistsInParent_OK(); });
}

bool ProjectBinder::OnAddExistingFilesOrFolders(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnAddExistingFilesOrFolders(iArg1); });
}

// A string comes with the list here because the request named just one int.
// OnProjectAddExistingFilesOrFolders takes two ints at the start, and its dialog answer is the
// list alone.
bool ProjectBinder::OnAddExistingFilesOrFoldersDialogOK(const std::string& sArg1, const std::vector<std::string>& vArg2)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnAddExistingFilesOrFoldersDialogOK(sArg1, vArg2); });
}

// This acknowledgement has no counterpart in the On_PAEFOF_ flow, whose request already carries a
// second int. Keep the two flows apart when adding checks to either.
bool ProjectBinder::On_AEFOF_NoSelectedProject_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_AEFOF_NoSelectedProject_OK(); });
}

bool ProjectBinder::On_AEFOF_FFNameExistsInProjectRoot_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_AEFOF_FFNameExistsInProjectRoot_OK(); });
}

bool ProjectBinder::OnProjectAddExistingFilesOrFolders(int iArg1, int iArg2)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnProjectAddExistingFilesOrFolders(iArg1, iArg2); });
}

bool ProjectBinder::OnProjectAddExistingFilesOrFoldersDialogOK(const std::vector<std::string>& vArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnProjectAddExistingFilesOrFoldersDialogOK(vArg1); });
}

bool ProjectBinder::On_PAEFOF_FFNameExistsInProjectRoot_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_PAEFOF_FFNameExistsInProjectRoot_OK(); });
}

// A drop from outside is a list of strings, and OnInternalDragDrop takes ints with node types
// instead. Both lists are non-const references, so a caller who needs the list later should keep a
// copy.
bool ProjectBinder::OnExternalDragDrop(std::vector<std::string>& vArg1, int iArg2, ENodeType eArg3)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnExternalDragDrop(vArg1, iArg2, eArg3); });
}

bool ProjectBinder::On_EDD_DragExistsInFS_OK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_EDD_DragExistsInFS_OK(bArg1); });
}

// Each dragged item travels with a node type of its own, so one drag can mix kinds: items 4 and 9
// may have different types. The trailing int and type stand outside the list, one pair for the
// whole drop.
bool ProjectBinder::OnInternalDragDrop(std::vector<std::pair<int, ENodeType>>& vArg1, int iArg2, ENodeType eArg3)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnInternalDragDrop(vArg1, iArg2, eArg3); });
}

bool ProjectBinder::On_IDD_DragExistsInFS_OK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_IDD_DragExistsInFS_OK(bArg1); });
}

// An upload passes through three calls: this one with two ints, OnUploadProjectDialogOK with a
// bool and UploadProjectRemoteResponse with another bool. The later two name no project, so the
// manager has to match them to this request.
bool ProjectBinder::OnUploadProject(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnUploadProject(iArg1, iArg2); });
}

bool ProjectBinder::OnUploadProjectDialogOK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnUploadProjectDialogOK(bArg1); });
}

bool ProjectBinder::UploadProjectRemoteResponse(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.UploadProjectRemoteResponse(bArg1); });
}

bool ProjectBinder::OnUploadFolder(int iArg1, int iArg2, int iArg3, ENodeType eArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnUploadFolder(iArg1, iArg2, iArg3, eArg4); });
}

bool ProjectBinder::OnUploadFolderDialogOK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnUploadFolderDialogOK(bArg1); });
}

// The project, folder and file responses all have the same one-bool shape but separate manager
// methods. Sending a file's result to the folder method would compile, and the manager would take
// it for the answer to a different request.
bool ProjectBinder::UploadFolderRemoteResponse(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.UploadFolderRemoteResponse(bArg1); });
}

bool ProjectBinder::OnUploadFile(int iArg1, int iArg2, int iArg3, ENodeType eArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnUploadFile(iArg1, iArg2, iArg3, eArg4); });
}

bool ProjectBinder::OnUploadFileDialogOK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnUploadFileDialogOK(bArg1); });
}

bool ProjectBinder::UploadFileRemoteResponse(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.UploadFileRemoteResponse(bArg1); });
}

// Neither this request nor its dialog answer contains a string, so the caller has no say here in
// what the copy is called.
bool ProjectBinder::OnDuplicateFile(int iArg1, int iArg2, int iArg3, ENodeType eArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDuplicateFile(iArg1, iArg2, iArg3, eArg4); });
}

bool ProjectBinder::OnDuplicateFileDialogOK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDuplicateFileDialogOK(bArg1); });
}

bool ProjectBinder::OnDuplicateFolder(int iArg1, int iArg2, int iArg3, ENodeType eArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDuplicateFolder(iArg1, iArg2, iArg3, eArg4); });
}

bool ProjectBinder::OnDuplicateFolderDialogOK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDuplicateFolderDialogOK(bArg1); });
}

bool ProjectBinder::OnDeleteFileReference(int iArg1, int iArg2, int iArg3, ENodeType eArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDeleteFileReference(iArg1, iArg2, iArg3, eArg4); });
}

bool ProjectBinder::OnDeleteFileReferenceDialogOK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDeleteFileReferenceDialogOK(bArg1); });
}

bool ProjectBinder::OnDeleteFolderReference(int iArg1, int iArg2, int iArg3, ENodeType eArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDeleteFolderReference(iArg1, iArg2, iArg3, eArg4); });
}

// Answers with a map where OnDeleteFileReferenceDialogOK takes a bool, so one answer can cover
// several entries. The map holds one entry for a key: adding keys 3, 7 and 7 again leaves two.
bool ProjectBinder::OnDeleteFolderReferenceDialogOK(std::map<int, SSaveFile>& mArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDeleteFolderReferenceDialogOK(mArg1); });
}

// Takes the same three ints as OnRepairFolderRef and no node type, so the method called is what
// tells the manager whether a file or a folder is meant.
bool ProjectBinder::OnRepairFileRef(int iArg1, int iArg2, int iArg3)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnRepairFileRef(iArg1, iArg2, iArg3); });
}

bool ProjectBinder::OnRepairFileRefDialogOK(const std::string& sArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnRepairFileRefDialogOK(sArg1); });
}

bool ProjectBinder::On_RFR_NotValidReference_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_RFR_NotValidReference_OK(); });
}

bool ProjectBinder::OnRepairFolderRef(int iArg1, int iArg2, int iArg3)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnRepairFolderRef(iArg1, iArg2, iArg3); });
}

bool ProjectBinder::OnRepairFolderRefDialogOK(const std::string& sArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnRepairFolderRefDialogOK(sArg1); });
}

bool ProjectBinder::On_RFOR_NotValidReference_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_RFOR_NotValidReference_OK(); });
}

// Two ints, where OnDeleteFileReference takes three and a node type. The requests end in different
// manager methods, and the shorter argument list is the quickest way to tell them apart at a call
// site.
bool ProjectBinder::OnDeleteFile(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDeleteFile(iArg1, iArg2); });
}

bool ProjectBinder::OnDeleteFileDialogOK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDeleteFileDialogOK(bArg1); });
}

bool ProjectBinder::OnDeleteFolder(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDeleteFolder(iArg1, iArg2); });
}

bool ProjectBinder::OnDeleteFolderDialogOK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDeleteFolderDialogOK(bArg1); });
}

bool ProjectBinder::OnDeleteProject(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDeleteProject(iArg1, iArg2); });
}

// First of two numbered answers: this one brings a bool and OnDeleteProjectDialog2OK a map of
// SSaveFile. Neither repeats the ints of OnDeleteProject, so the manager must carry them across
// both steps.
bool ProjectBinder::OnDeleteProjectDialog1OK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDeleteProjectDialog1OK(bArg1); });
}

bool ProjectBinder::OnDeleteProjectDialog2OK(std::map<int, SSaveFile>& mArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnDeleteProjectDialog2OK(mArg1); });
}

// Two ints are enough for a project; the folder and file renames take three and a node type. The
// new name is not part of the request in any of the three, and follows with the matching dialog
// answer.
bool ProjectBinder::OnProjectRename(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnProjectRename(iArg1, iArg2); });
}

bool ProjectBinder::OnProjectRenameDialogOK(const std::string& sArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnProjectRenameDialogOK(sArg1); });
}

bool ProjectBinder::On_PR_ProjectNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_PR_ProjectNameIsEmpty_OK(); });
}

bool ProjectBinder::On_PR_NotValidProjectName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_PR_NotValidProjectName_OK(); });
}

bool ProjectBinder::On_PR_ProjectNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_PR_ProjectNameExistsInFS_OK(); });
}

bool ProjectBinder::On_PR_ProjectNameExistsInInterface_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_PR_ProjectNameExistsInInterface_OK(); });
}

bool ProjectBinder::OnFolderRename(int iArg1, int iArg2, int iArg3, ENodeType eArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnFolderRename(iArg1, iArg2, iArg3, eArg4); });
}

bool ProjectBinder::OnFolderRenameDialogOK(const std::string& sArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnFolderRenameDialogOK(sArg1); });
}

bool ProjectBinder::On_FR_FolderNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FR_FolderNameIsEmpty_OK(); });
}

bool ProjectBinder::On_FR_NotValidFolderName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FR_NotValidFolderName_OK(); });
}

bool ProjectBinder::On_FR_FolderNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FR_FolderNameExistsInFS_OK(); });
}

bool ProjectBinder::On_FR_FolderNameExistsInParent_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FR_FolderNameExistsInParent_OK(); });
}

bool ProjectBinder::OnFileRename(int iArg1, int iArg2, int iArg3, ENodeType eArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnFileRename(iArg1, iArg2, iArg3, eArg4); });
}

bool ProjectBinder::OnFileRenameDialogOK(const std::string& sArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnFileRenameDialogOK(sArg1); });
}

// On_FIR_ here and On_FR_ above are one letter apart and have the same four endings. The word
// FileName or FolderName in the rest of the name shows which rename is being answered.
bool ProjectBinder::On_FIR_FileNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FIR_FileNameIsEmpty_OK(); });
}

bool ProjectBinder::On_FIR_NotValidFileName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FIR_NotValidFileName_OK(); });
}

bool ProjectBinder::On_FIR_FileNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FIR_FileNameExistsInFS_OK(); });
}

bool ProjectBinder::On_FIR_FileNameExistsInParent_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_FIR_FileNameExistsInParent_OK(); });
}

bool ProjectBinder::OnFileSave(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnFileSave(iArg1, iArg2); });
}

// Starts a save-as whose answer changes its name on the way: look for OnSaveNormalFileAsDialogOK
// in the manager, not for OnFileSaveAsDialogOK.
bool ProjectBinder::OnFileSaveAs(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnFileSaveAs(iArg1, iArg2); });
}

bool ProjectBinder::OnFileSaveAsDialogOK(const std::string& sFolder, const std::string& sName)
{
    // Folder and name are both strings and pass through in that order. Swapping them here would
    // compile and give the manager a folder where it expects the name.
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnSaveNormalFileAsDialogOK(sFolder, sName); });
}

// On_FSA_ here is On_SNFA_ in the manager, for this method and the next two. The endings match, so
// On_FSA_NotValidFileName_OK leads to On_SNFA_NotValidFileName_OK.
bool ProjectBinder::On_FSA_FileNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_SNFA_FileNameIsEmpty_OK(); });
}

bool ProjectBinder::On_FSA_NotValidFileName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_SNFA_NotValidFileName_OK(); });
}

bool ProjectBinder::On_FSA_FileNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_SNFA_FileNameExistsInFS_OK(); });
}

// Quick files have a save-as answer of their own, apart from the normal one above. The two strings
// go through in the order received, unlike those of OnCloseQuickProjectDialog2OK.
bool ProjectBinder::OnSaveQuickFileAsDialogOK(const std::string& sArg1, const std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnSaveQuickFileAsDialogOK(sArg1, sArg2); });
}

bool ProjectBinder::On_SQFA_FileNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_SQFA_FileNameIsEmpty_OK(); });
}

bool ProjectBinder::On_SQFA_NotValidFileName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_SQFA_NotValidFileName_OK(); });
}

bool ProjectBinder::On_SQFA_FileNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_SQFA_FileNameExistsInFS_OK(); });
}

bool ProjectBinder::OnSaveAll(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnSaveAll(iArg1); });
}

// Adds a second int to what OnSaveAll takes. Both forward at once and hold no state here, so
// nothing in the binder stops a wide and a narrow save from being asked for one after the other.
bool ProjectBinder::OnProjectSaveAll(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnProjectSaveAll(iArg1, iArg2); });
}

bool ProjectBinder::OnSaveQuickProjectAsDialogOK(const std::string& sArg1, const std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnSaveQuickProjectAsDialogOK(sArg1, sArg2); });
}

bool ProjectBinder::On_SQPA_FileNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_SQPA_FileNameIsEmpty_OK(); });
}

bool ProjectBinder::On_SQPA_NotValidFileName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_SQPA_NotValidFileName_OK(); });
}

bool ProjectBinder::On_SQPA_FileNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_SQPA_FileNameExistsInFS_OK(); });
}

bool ProjectBinder::OnSaveSolution(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnSaveSolution(iArg1); });
}

// Two different answers belong to this request: a bool through
// OnProjectSaveAsTemplateSaveProjectDialogOK and a string through OnProjectSaveAsTemplateDialogOK.
// They have names of their own instead of the numbers used for OnDeleteProject, and neither
// repeats the two ints.
bool ProjectBinder::OnProjectSaveAsTemplate(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnProjectSaveAsTemplate(iArg1, iArg2); });
}

bool ProjectBinder::OnProjectSaveAsTemplateSaveProjectDialogOK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnProjectSaveAsTemplateSaveProjectDialogOK(bArg1); });
}

bool ProjectBinder::OnProjectSaveAsTemplateDialogOK(const std::string& sArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnProjectSaveAsTemplateDialogOK(sArg1); });
}

bool ProjectBinder::On_PSAT_TemplateNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_PSAT_TemplateNameIsEmpty_OK(); });
}

bool ProjectBinder::On_PSAT_NotValidTemplateName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_PSAT_NotValidTemplateName_OK(); });
}

bool ProjectBinder::On_PSAT_TemplateNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_PSAT_TemplateNameExistsInFS_OK(); });
}

bool ProjectBinder::OnImportMarrowbyTheme(const std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnImportMarrowbyTheme(sArg1); });
}

// Gives all three values at once, with no dialog answer to follow. The flag sits between the
// strings: exchanging the two strings still compiles, while a std::string in the flag's place does
// not.
bool ProjectBinder::OnFolderSaveAsTemplate(const std::string& sFolder, bool bKeepFolder, const std::string& sName)
{
    return ForwardAnswer(m_pManager,
                         [&](ProjectManager& m) { return m.OnFolderSaveAsTemplate(sFolder, bKeepFolder, sName); });
}

// This method and the next two take a single string, just as OnImportMarrowbyTheme does. The
// string does not say what went wrong, so the caller has to pick the method that fits the failure.
bool ProjectBinder::OnImportMarrowbyThemeOpenError(const std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnImportMarrowbyThemeOpenError(sArg1); });
}

bool ProjectBinder::OnImportMarrowbyThemeReadError(const std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnImportMarrowbyThemeReadError(sArg1); });
}

bool ProjectBinder::OnImportMarrowbyThemeTooLarge(const std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](ProjectManager& m) { return m.OnImportMarrowbyThemeTooLarge(sArg1); });
}

// Two kinds of answer are possible afterwards: the map of OnCloseNormalProjectDialogOK, or the two
// numbered steps for a quick project. The two ints are passed on without a look at which kind is
// being closed, so that is for the manager to settle.
bool ProjectBinder::OnProjectClose(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnProjectClose(iArg1, iArg2); });
}

bool ProjectBinder::OnCloseNormalProjectDialogOK(std::map<int, SSaveFile>& mArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCloseNormalProjectDialogOK(mArg1); });
}

// The bool is one step of two. OnCloseQuickProjectDialog2OK brings the folder and name, so a new
// caller has to be able to supply both answers in this order.
bool ProjectBinder::OnCloseQuickProjectDialog1OK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCloseQuickProjectDialog1OK(bArg1); });
}

// The dialog answers folder first, like the other save-as answers; the
// manager takes the name first.
bool ProjectBinder::OnCloseQuickProjectDialog2OK(const std::string& sFolder, const std::string& sName)
{
    // Both values are strings, so the compiler would accept them unswapped. For folder "/work" and
    // name "Site" the manager is called with "Site", "/work".
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCloseQuickProjectDialog2OK(sName, sFolder); });
}

bool ProjectBinder::On_CQP_ProjectNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_CQP_ProjectNameIsEmpty_OK(); });
}

bool ProjectBinder::On_CQP_NotValidProjectName_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_CQP_NotValidProjectName_OK(); });
}

bool ProjectBinder::On_CQP_ProjectNameExistsInFS_OK()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.On_CQP_ProjectNameExistsInFS_OK(); });
}

bool ProjectBinder::OnCloseInterface(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCloseInterface(iArg1); });
}

// The first two maps have the same type, so exchanging them compiles and changes what the manager
// is told; the third, of SSaveProject, cannot be misplaced. OnCloseAllDialogOK and
// OnCloseApplicationDialogOK take their maps in the same type order. All three need named maps,
// even empty ones.
bool ProjectBinder::OnCloseInterfaceDialogOK(std::map<int, SSaveFile>& mArg1, std::map<int, SSaveFile>& mArg2,
                                             std::map<int, SSaveProject>& mArg3)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCloseInterfaceDialogOK(mArg1, mArg2, mArg3); });
}

bool ProjectBinder::OnCloseAll(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCloseAll(iArg1); });
}

bool ProjectBinder::OnCloseAllDialogOK(std::map<int, SSaveFile>& mArg1, std::map<int, SSaveFile>& mArg2,
                                       std::map<int, SSaveProject>& mArg3)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCloseAllDialogOK(mArg1, mArg2, mArg3); });
}

// Takes no argument, where OnCloseInterface and OnCloseAll take an int. The dialog answer still
// has the same three maps as theirs, so code that fills them can serve all three.
bool ProjectBinder::OnCloseApplication()
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCloseApplication(); });
}

bool ProjectBinder::OnCloseApplicationDialogOK(std::map<int, SSaveFile>& mArg1, std::map<int, SSaveFile>& mArg2,
                                               std::map<int, SSaveProject>& mArg3)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCloseApplicationDialogOK(mArg1, mArg2, mArg3); });
}

bool ProjectBinder::OnCloseFile(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCloseFile(iArg1); });
}

// The bool does not say which file it is about. After OnCloseFile(4) and OnCloseFile(9), an answer
// of true names neither, so finish one close before asking for the next.
bool ProjectBinder::OnCloseFileDialogOK(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnCloseFileDialogOK(bArg1); });
}

bool ProjectBinder::OnShowFile(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnShowFile(iArg1, iArg2); });
}

// The four-argument form goes to the manager's own four-argument overload. The short form above
// does not fill in values for the two flags, so any difference between the two is decided by the
// manager.
bool ProjectBinder::OnShowFile(int iArg1, int iArg2, bool bArg3, bool bArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnShowFile(iArg1, iArg2, bArg3, bArg4); });
}

bool ProjectBinder::OnChangeShowedFile(int iArg1, int iArg2, bool bArg3)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnChangeShowedFile(iArg1, iArg2, bArg3); });
}

bool ProjectBinder::OnShowInFinder(int iArg1, ENodeType eArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.OnShowInFinder(iArg1, eArg2); });
}

// The Query helpers become the usual route from here on. Methods that stay on ForwardTrue, such as
// Public_SaveProjectAll and GetAllManagedFiles, are easy to overlook when a neighbouring line is
// copied.
bool ProjectBinder::OnEditorActivate(int iArg1, int iArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.OnEditorActivate(iArg1, iArg2); });
}

// Hands text in and gets none back, yet goes through ForwardQueryTrue. The word Query in the
// helper's name is therefore no sign that a call leaves the manager unchanged.
bool ProjectBinder::ModifyFileContent(int iArg1, const std::string& sArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.ModifyFileContent(iArg1, sArg2); });
}

bool ProjectBinder::SelectShowCurrentFile()
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.SelectShowCurrentFile(); });
}

// The results are meant for sArg2 and sArg3, and this method does not clear them first. If the
// manager is not reached they keep what they held, so start with known values. The same goes for
// the other out arguments below.
bool ProjectBinder::GetMainEditorDocument(int iArg1, std::string& sArg2, std::string& sArg3)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetMainEditorDocument(iArg1, sArg2, sArg3); });
}

bool ProjectBinder::OnCurTextModified(int iArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.OnCurTextModified(iArg1); });
}

bool ProjectBinder::OnEditorTextWhole(int iArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.OnEditorTextWhole(iArg1); });
}

bool ProjectBinder::GetProjectName(int iArg1, std::string& sArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetProjectName(iArg1, sArg2); });
}

bool ProjectBinder::GetProjectID(int iArg1, int& iArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetProjectID(iArg1, iArg2); });
}

bool ProjectBinder::GetNodeName(int iArg1, ENodeType eArg2, std::string& sArg3)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetNodeName(iArg1, eArg2, sArg3); });
}

// The second string reference selects the manager's own four-argument overload. A call with one
// string gets the shorter form, and there is no default that links the two.
bool ProjectBinder::GetNodeName(int iArg1, ENodeType eArg2, std::string& sArg3, std::string& sArg4)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetNodeName(iArg1, eArg2, sArg3, sArg4); });
}

// Two bools come back and they mean different things: whether the file is a link is written to
// bArg2, while the return value comes from the helper. A test such as if (IsFileLink(7, bLink))
// does not test bLink.
bool ProjectBinder::IsFileLink(int iArg1, bool& bArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.IsFileLink(iArg1, bArg2); });
}

bool ProjectBinder::IsFileReference(int iArg1, bool& bArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.IsFileReference(iArg1, bArg2); });
}

bool ProjectBinder::IsModifiedFile(int iArg1, bool& bArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.IsModifiedFile(iArg1, bArg2); });
}

// Has the same signature as OnProjectSaveAll and uses the same helper, but ends in a different
// manager method. Do not merge the two without comparing what the manager does in both.
bool ProjectBinder::Public_SaveProjectAll(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.Public_SaveProjectAll(iArg1, iArg2); });
}

bool ProjectBinder::TrackChanges(bool bArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.TrackChanges(bArg1); });
}

bool ProjectBinder::IsFileInFileSystem(const std::string& sArg1, bool& bArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.IsFileInFileSystem(sArg1, bArg2); });
}

// Gives back an int through iArg3 as well as a bool, and goes through ForwardQueryAnswer, unlike
// the Is methods above, which write a bool argument and use ForwardQueryTrue.
bool ProjectBinder::IsFileOpenedInInterface(int iArg1, int iArg2, int& iArg3)
{
    return ForwardQueryAnswer(m_pManager, [&](ProjectManager& m) { return m.IsFileOpenedInInterface(iArg1, iArg2, iArg3); });
}

// With no out argument the returned bool is the whole answer, so this overload depends on
// ForwardQueryAnswer. The two ints are of one type and can be exchanged unnoticed.
bool ProjectBinder::IsFileOpenedInInterface(int iArg1, int iArg2)
{
    return ForwardQueryAnswer(m_pManager, [&](ProjectManager& m) { return m.IsFileOpenedInInterface(iArg1, iArg2); });
}

bool ProjectBinder::SelectShowedFile(int iArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.SelectShowedFile(iArg1); });
}

// The result is grouped: each string key holds a list, so three files under one key make one map
// entry with a list of three. Counting the map's entries counts the groups and not the files.
bool ProjectBinder::GetAllManagedFiles(std::map<std::string, std::list<SFileInfoExt>>& mArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.GetAllManagedFiles(mArg1); });
}

// Has the same grouped map as GetAllManagedFiles plus a second map from int to string, and goes
// through ForwardQueryTrue where that one uses ForwardTrue. The two are not interchangeable routes
// to the same call.
bool ProjectBinder::GetAllManagedFileNames(std::map<std::string, std::list<SFileInfoExt>>& mArg1,
                                           std::map<int, std::string>& mArg2)
{
    // The quick search takes the names again once the codes of an open pause.
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetAllManagedFileNames(mArg1, mArg2); });
}

// Returns a flat vector instead of the grouped map. uArg2 is unsigned, so a negative number passed
// in wraps round: with a 64-bit size_t, -1 arrives as 18446744073709551615.
bool ProjectBinder::GetManagedFileNamesAfter(int iArg1, size_t uArg2, std::vector<SFileInfoExt>& vArg3,
                                             std::map<int, std::string>& mArg4)
{
    return ForwardQueryTrue(m_pManager,
                            [&](ProjectManager& m) { return m.GetManagedFileNamesAfter(iArg1, uArg2, vArg3, mArg4); });
}

bool ProjectBinder::GetAllEditableFiles(std::vector<SFileInfo>& vArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.GetAllEditableFiles(vArg1); });
}

bool ProjectBinder::GetAllEditableFileNames(std::vector<SFileInfo>& vArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.GetAllEditableFileNames(vArg1); });
}

// Starts with the same two argument types as GetManagedFileNamesAfter, but the last result is an
// int instead of a map, and the helper is ForwardTrue. A caller written for one needs changes to
// use the other.
bool ProjectBinder::GetEditableFileNamesAfter(int iArg1, size_t uArg2, std::vector<SFileInfo>& vArg3, int& iArg4)
{
    return ForwardTrue(m_pManager,
                       [&](ProjectManager& m) { return m.GetEditableFileNamesAfter(iArg1, uArg2, vArg3, iArg4); });
}

// Two overloads differ only in the element type of the vector, so the variable passed in decides
// which manager method runs: a vector of SFileInfo comes here, one of SFileInfoExtForOpenFiles
// goes to the next.
bool ProjectBinder::GetAllOpenEditableFiles(std::vector<SFileInfo>& vArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetAllOpenEditableFiles(vArg1); });
}

bool ProjectBinder::GetAllOpenEditableFiles(std::vector<SFileInfoExtForOpenFiles>& vArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetAllOpenEditableFiles(vArg1); });
}

// The flag is an input even though it stands after the result vector. GetPreviewableFilesAfter has
// no such flag, so the choice made with bArg2 cannot be repeated there.
bool ProjectBinder::GetAllPreviewableFiles(std::vector<SFileInfo>& vArg1, bool bArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.GetAllPreviewableFiles(vArg1, bArg2); });
}

bool ProjectBinder::GetPreviewableFilesAfter(int iArg1, size_t uArg2, std::vector<SFileInfo>& vArg3, int& iArg4)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.GetPreviewableFilesAfter(iArg1, uArg2, vArg3, iArg4); });
}

bool ProjectBinder::IsthereElementsInProjectTree(int iArg1, bool& bArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.IsthereElementsInProjectTree(iArg1, bArg2); });
}

bool ProjectBinder::GetInternalProjectID(int iArg1, int& iArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetInternalProjectID(iArg1, iArg2); });
}

bool ProjectBinder::GetShowedCssFile(int iArg1, int& iArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetShowedCssFile(iArg1, iArg2); });
}

// The two ints have the same type and no check is made here, so exchanging them compiles and asks
// about a different item. The node type goes with them because an int alone does not say what kind
// of node it is.
bool ProjectBinder::GetPathRelativeToProject(int iArg1, int iArg2, ENodeType eArg3, std::string& sArg4)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetPathRelativeToProject(iArg1, iArg2, eArg3, sArg4); });
}

// GetNodeID below has the same signature, so the wrong one of the two would compile and write its
// number into the same kind of variable. A third form of GetFileID takes an additional int in
// front of the string.
bool ProjectBinder::GetFileID(const std::string& sArg1, int& iArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetFileID(sArg1, iArg2); });
}

bool ProjectBinder::GetNodeID(const std::string& sArg1, int& iArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetNodeID(sArg1, iArg2); });
}

// Not the same question as GetFileLangID, although both take an int and fill an int: they end in
// separate manager methods. Exchanging them compiles, and the difference would show only in the
// numbers returned.
bool ProjectBinder::GetFileNameLangID(int iFileID, int& iLangID)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetFileNameLangID(iFileID, iLangID); });
}

bool ProjectBinder::GetFileLangID(int iArg1, int& iArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetFileLangID(iArg1, iArg2); });
}

// Uses ForwardQueryAnswer where the language lookups above use ForwardQueryTrue. One int goes in
// and three values come out, so check the returned bool before relying on any of them.
bool ProjectBinder::GetLangInfo(int iArg1, int& iArg2, std::string& sArg3, std::string& sArg4)
{
    return ForwardQueryAnswer(m_pManager, [&](ProjectManager& m) { return m.GetLangInfo(iArg1, iArg2, sArg3, sArg4); });
}

bool ProjectBinder::GetFileImageFlag(int iArg1, bool& bArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetFileImageFlag(iArg1, bArg2); });
}

// The type of the first argument picks the overload: GetFileContent(7, sText) asks by number, and
// a string in first place asks through the form below. The content goes to sArg2 in both.
bool ProjectBinder::GetFileContent(int iArg1, std::string& sArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetFileContent(iArg1, sArg2); });
}

bool ProjectBinder::GetFileContent(const std::string& sArg1, std::string& sArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetFileContent(sArg1, sArg2); });
}

// Three results are filled by one question, and this method does not say which of them count. Pass
// fresh variables: text left over from an earlier file could otherwise be taken for this one's.
bool ProjectBinder::GetFileTextOrPath(int iFileID, std::string& sText, std::string& sPath, bool& bHeld)
{
    return ForwardQueryTrue(m_pManager,
                       [&](ProjectManager& m) { return m.GetFileTextOrPath(iFileID, sText, sPath, bHeld); });
}

// The results are keyed by string, and a map holds one text for a key. Two texts stored under the
// same key could not both come back.
bool ProjectBinder::GetModifiedTexts(std::map<std::string, std::string>& mTexts)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.GetModifiedTexts(mTexts); });
}

// The out variable's type picks the overload, SDate here and long below. An int variable fits
// neither, since it cannot bind to a reference to long.
bool ProjectBinder::GetFileSystemLastSave(int iArg1, SDate& rArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetFileSystemLastSave(iArg1, rArg2); });
}

bool ProjectBinder::GetFileSystemLastSave(int iArg1, long& lArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetFileSystemLastSave(iArg1, lArg2); });
}

// Same signature as the long form of GetFileSystemLastSave, but a different question with its own
// manager method. Keep the results in clearly named variables, as the type does not separate them.
bool ProjectBinder::GetFileLastModificationDate(int iArg1, long& lArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetFileLastModificationDate(iArg1, lArg2); });
}

// Goes through ForwardQueryAnswer, while GetFileNameAlt, which has the same arguments, goes
// through ForwardQueryTrue. Replacing one by the other changes the manager method and the helper
// together.
bool ProjectBinder::GetFileName(int iArg1, std::string& sArg2)
{
    return ForwardQueryAnswer(m_pManager, [&](ProjectManager& m) { return m.GetFileName(iArg1, sArg2); });
}

bool ProjectBinder::GetFileNameAlt(int iArg1, std::string& sArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetFileNameAlt(iArg1, sArg2); });
}

bool ProjectBinder::GetAllReferences(int iArg1, std::vector<std::string>& vArg2)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.GetAllReferences(iArg1, vArg2); });
}

// The extra leading int is what sets this form apart from GetFileID above; the string and the int
// result follow in the same order.
bool ProjectBinder::GetFileID(int iArg1, const std::string& sArg2, int& iArg3)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetFileID(iArg1, sArg2, iArg3); });
}

// Both inputs are ints, so exchanging them compiles and puts a different question. The answer is
// in bArg3; the returned bool is not it.
bool ProjectBinder::IsFileInProject(int iArg1, int iArg2, bool& bArg3)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.IsFileInProject(iArg1, iArg2, bArg3); });
}

bool ProjectBinder::IsFilePathInProject(int iArg1, const std::string& sArg2, bool& bArg3)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.IsFilePathInProject(iArg1, sArg2, bArg3); });
}

bool ProjectBinder::GetCurrentFilename(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetCurrentFilename(sArg1); });
}

bool ProjectBinder::GetItemName(int iArg1, ENodeType eArg2, std::string& sArg3)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetItemName(iArg1, eArg2, sArg3); });
}

bool ProjectBinder::IsFileInInternalProject(int iArg1, bool& bArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.IsFileInInternalProject(iArg1, bArg2); });
}

bool ProjectBinder::GetProjectsAmountInInterface(int iArg1, int& iArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetProjectsAmountInInterface(iArg1, iArg2); });
}

bool ProjectBinder::GetMainEditorID(int iArg1, int& iArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetMainEditorID(iArg1, iArg2); });
}

bool ProjectBinder::GetEditor2ID(int iArg1, int& iArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetEditor2ID(iArg1, iArg2); });
}

// Takes the same vector type as GetBundleColorThemes, and neither method empties the vector first.
// Use a separate, empty vector for each, so that the result does not depend on whether the manager
// appends.
bool ProjectBinder::GetColorThemes(std::vector<SColorThemeInfo>& vArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetColorThemes(vArg1); });
}

bool ProjectBinder::GetBundleColorThemes(std::vector<SColorThemeInfo>& vArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetBundleColorThemes(vArg1); });
}

// This and the similar lookups for folders, files and programs all fill one string, so a wrong
// pairing of binder and manager method would compile. GetUserPluginsFolder, for instance, has the
// same shape as this one.
bool ProjectBinder::GetBundlePluginsFolder(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetBundlePluginsFolder(sArg1); });
}

bool ProjectBinder::GetBundleSnippetsFolder(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetBundleSnippetsFolder(sArg1); });
}

bool ProjectBinder::GetImportExportExec(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetImportExportExec(sArg1); });
}

bool ProjectBinder::GetWgetExec(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetWgetExec(sArg1); });
}

bool ProjectBinder::GetDailyTipsFile(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetDailyTipsFile(sArg1); });
}

bool ProjectBinder::GetShortCutsFile(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetShortCutsFile(sArg1); });
}

bool ProjectBinder::GetUserColorThemesFolder(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetUserColorThemesFolder(sArg1); });
}

bool ProjectBinder::GetUserPluginsFolder(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetUserPluginsFolder(sArg1); });
}

bool ProjectBinder::GetUserSnippetsFolder(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetUserSnippetsFolder(sArg1); });
}

bool ProjectBinder::GetSharedSettingsFile(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetSharedSettingsFile(sArg1); });
}

bool ProjectBinder::GetCommLogFile(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetCommLogFile(sArg1); });
}

// The first two strings are taken by value, so the caller's own strings stay as they are whatever
// happens to the copies. Only sArg3 refers back to the caller.
bool ProjectBinder::GetRelativePaths(std::string sArg1, std::string sArg2, std::string& sArg3)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetRelativePaths(sArg1, sArg2, sArg3); });
}

bool ProjectBinder::GetDefaultLocation(std::string& sArg1)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetDefaultLocation(sArg1); });
}

// Mirrors GetRelativePaths in its arguments, copies included, so the two calls are easy to confuse
// and only the name shows the direction of the conversion.
bool ProjectBinder::GetAbsolutePaths(std::string sArg1, std::string sArg2, std::string& sArg3)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetAbsolutePaths(sArg1, sArg2, sArg3); });
}

// The three values filled here have the types and order that GetNodeChilds takes after its first
// int. A walk through the tree can therefore pass them straight on to it.
bool ProjectBinder::GetRootNodeInfo(int iArg1, int& iArg2, std::string& sArg3, ENodeType& eArg4)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetRootNodeInfo(iArg1, iArg2, sArg3, eArg4); });
}

// Everything needed to find the parent comes with the call, so unlike a dialog answer it does not
// rest on an earlier request. The vector is not cleared here; use an empty one for each parent.
bool ProjectBinder::GetNodeChilds(int iArg1, int iArg2, const std::string& sArg3, ENodeType eArg4,
                                  std::vector<STreeNode>& vArg5)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetNodeChilds(iArg1, iArg2, sArg3, eArg4, vArg5); });
}

bool ProjectBinder::GetAppVersion(std::string& sArg1, int& iArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.GetAppVersion(sArg1, iArg2); });
}

bool ProjectBinder::ShowAndStartProgressBar()
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.ShowAndStartProgressBar(); });
}

bool ProjectBinder::HideAndStopProgressBar()
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.HideAndStopProgressBar(); });
}

// HideAndStopProgressForItem takes the same three arguments. The binder does not remember what was
// started, so the caller has to keep them and pass the same values when the work ends, on failure
// paths as well.
bool ProjectBinder::ShowAndStartProgressForItem(int iArg1, int iArg2, ENodeType eArg3)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.ShowAndStartProgressForItem(iArg1, iArg2, eArg3); });
}

bool ProjectBinder::HideAndStopProgressForItem(int iArg1, int iArg2, ENodeType eArg3)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.HideAndStopProgressForItem(iArg1, iArg2, eArg3); });
}

bool ProjectBinder::ShowTaskBarMessage()
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.ShowTaskBarMessage(); });
}

// The text is a wxString and not a std::string as elsewhere in this class. It is held by reference
// while the lambda runs and not copied here.
bool ProjectBinder::SendTaskBarMessage(const wxString& sArg1, bool bArg2)
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.SendTaskBarMessage(sArg1, bArg2); });
}

bool ProjectBinder::HideTaskBarMessage()
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.HideTaskBarMessage(); });
}

// The Validate methods go through ForwardQueryAnswer and also fill a flag, so two answers come
// back. Read both: a false return and a false bArg3 are separate results, and bArg3 is not reset
// here beforehand.
bool ProjectBinder::ValidateRemoteMenu(int iArg1, ENodeType eArg2, bool& bArg3)
{
    return ForwardQueryAnswer(m_pManager, [&](ProjectManager& m) { return m.ValidateRemoteMenu(iArg1, eArg2, bArg3); });
}

bool ProjectBinder::ValidateUploadContextMenuItems(int iArg1, ENodeType eArg2, bool& bArg3)
{
    return ForwardQueryAnswer(m_pManager, [&](ProjectManager& m) { return m.ValidateUploadContextMenuItems(iArg1, eArg2, bArg3); });
}

bool ProjectBinder::ValidateCancelContextMenuItems(int iArg1, ENodeType eArg2, bool& bArg3)
{
    return ForwardQueryAnswer(m_pManager, [&](ProjectManager& m) { return m.ValidateCancelContextMenuItems(iArg1, eArg2, bArg3); });
}

bool ProjectBinder::ValidateShowInBroserContextMenuItems(int iArg1, ENodeType eArg2, bool& bArg3)
{
    return ForwardQueryAnswer(m_pManager,
                         [&](ProjectManager& m) { return m.ValidateShowInBroserContextMenuItems(iArg1, eArg2, bArg3); });
}

bool ProjectBinder::ValidateConfigurationContextMenuItems(int iArg1, ENodeType eArg2, bool& bArg3)
{
    return ForwardQueryAnswer(m_pManager,
                         [&](ProjectManager& m) { return m.ValidateConfigurationContextMenuItems(iArg1, eArg2, bArg3); });
}

// Same arguments as ValidateUploadContextMenuItems, but a separate manager method: the menu and
// context-menu forms are asked one by one, so a rule changed for one does not carry over by
// itself.
bool ProjectBinder::ValidateUploadMenuItems(int iArg1, ENodeType eArg2, bool& bArg3)
{
    return ForwardQueryAnswer(m_pManager, [&](ProjectManager& m) { return m.ValidateUploadMenuItems(iArg1, eArg2, bArg3); });
}

bool ProjectBinder::ValidateCancelMenuItems(int iArg1, ENodeType eArg2, bool& bArg3)
{
    return ForwardQueryAnswer(m_pManager, [&](ProjectManager& m) { return m.ValidateCancelMenuItems(iArg1, eArg2, bArg3); });
}

bool ProjectBinder::ValidateConfigurationMenuItems(int iArg1, ENodeType eArg2, bool& bArg3)
{
    return ForwardQueryAnswer(m_pManager, [&](ProjectManager& m) { return m.ValidateConfigurationMenuItems(iArg1, eArg2, bArg3); });
}

// Takes nothing and fills nothing, so what it finds is not handed to the caller.
// UpdateFilesFromFileSystem is the call that brings a map of SUpdateFile to the manager, and it
// uses ForwardTrue instead.
bool ProjectBinder::CheckForUpdateFilesFromFileSystem()
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.CheckForUpdateFilesFromFileSystem(); });
}

bool ProjectBinder::UpdateFilesFromFileSystem(std::map<int, SUpdateFile>& mArg1)
{
    return ForwardTrue(m_pManager, [&](ProjectManager& m) { return m.UpdateFilesFromFileSystem(mArg1); });
}

bool ProjectBinder::UpdateNewItemsInProjectArea()
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.UpdateNewItemsInProjectArea(); });
}

bool ProjectBinder::UpdateMissingItemsInProjectArea()
{
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { return m.UpdateMissingItemsInProjectArea(); });
}

// The parameters are unnamed because nothing reads them; the manager is not passed along, and the
// map comes back just as the caller filled it.
bool ProjectBinder::OnRemoveSave(int, int, int, ENodeType, bool, std::map<int, SSaveFile>&)
{
    return ForwardNothing();
}

bool ProjectBinder::SaveProjectAsk(int, int, std::map<int, SSaveFile>&)
{
    return ForwardNothing();
}

bool ProjectBinder::OnLoadProjectProjectInInterface()
{
    return ForwardNothing();
}

bool ProjectBinder::SetLoadInTurns(bool bOn)
{
    // The lambda has to give the helper a bool, so it returns true after the call instead of
    // passing on a result from SetLoadInTurns.
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { m.SetLoadInTurns(bOn); return true; });
}

bool ProjectBinder::IsOpeningProjects(bool& bOpening)
{
    // The manager's answer is stored in bOpening, and the lambda's own true goes to the helper.
    // bOpening is written only when the lambda runs, so give it a value beforehand.
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { bOpening = m.IsOpeningProjects(); return true; });
}

bool ProjectBinder::IsPassingOverDisk(bool& bPassing)
{
    // Works as IsOpeningProjects does: the state goes into bPassing, and a returned true does not
    // mean that a pass is under way.
    return ForwardQueryTrue(m_pManager, [&](ProjectManager& m) { bPassing = m.IsPassingOverDisk(); return true; });
}

bool ProjectBinder::FinishOpenings()
{
    // Calls the manager directly, on the caller's own thread and without a forwarding helper. That
    // is why it makes both checks itself: the flag for a finished Init and the pointer for a
    // manager that is there.
    if (m_bInitialized && m_pManager != nullptr)
        m_pManager->FinishOpenings();
    // True also when there was no manager to call, so the return value does not show that any
    // opening was finished.
    return true;
}
