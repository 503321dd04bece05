/*
 * Passes user interface commands, state queries and notifications to one InterfaceManager, and
 * sends the manager's refresh codes on to the application controller. Start-up has two phases:
 * InitPreInterface prepares the manager, registers the callback and sets m_bInitialized, and
 * InitPostInterface and Clear do nothing without that flag. After that, each public command wraps
 * the manager method of the same name in a lambda and gives it to ForwardTrue or ForwardAnswer. No
 * interface state is kept here, so ids, flags and pointers go through unchecked and the manager
 * decides what they mean.
 */
#include "InterfaceBinder.h"

#include "MasterBinder.h"

// Holds the shared instance for the static functions below. Being atomic, it is read either as
// null or as a complete pointer, also when another thread is changing it.
std::atomic<InterfaceBinder*> InterfaceBinder::m_pThis{nullptr};

void InterfaceBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

InterfaceBinder* InterfaceBinder::GetThis()
{
    return GetOne(m_pThis);
}

void InterfaceBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool InterfaceBinder::HasInstance()
{
    // A plain load that bypasses GetOne. The answer describes only this moment, so it can be
    // outdated by the time the caller acts on it.
    return m_pThis.load() != nullptr;
}

// The pointer must start as null, since InitPreInterface gives it to BeginInit and Done may run on
// a binder that was never initialized.
InterfaceBinder::InterfaceBinder() : m_pManager(nullptr) {}

InterfaceBinder::~InterfaceBinder()
{
    // Virtual dispatch stops at this class during destruction, so this is InterfaceBinder's own
    // Done. It also runs when Done was called explicitly before.
    Done();
}

bool InterfaceBinder::InitPreInterface()
{
    // The lines below use m_pManager without a null test, so they rely on BeginInit to return
    // false whenever there is no manager to use.
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->InitPreInterface();
    // Registered after the manager's own InitPreInterface, so refresh codes can reach the
    // controller through this function only from here on.
    m_pManager->RegisterCallback(ToInterfaceRefreshInterface, this);
    // Must stay the last step. Set earlier, it would let InitPostInterface and Clear reach a
    // manager whose callback is not yet registered.
    m_bInitialized = true;
    return true;
}

bool InterfaceBinder::InitPostInterface()
{
    // Guards the second phase: calling it before a successful InitPreInterface returns false and
    // leaves the null manager pointer alone.
    if (!m_bInitialized)
        return false;
    m_pManager->InitPostInterface();
    return true;
}

void InterfaceBinder::Done()
{
    DeleteManager(m_pManager);
}

bool InterfaceBinder::Clear()
{
    // Same guard as in InitPostInterface. Here false means that there was nothing to clear, not
    // that clearing failed.
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

// Static because it is registered as a plain callback; the unnamed first parameter is the this
// pointer given at registration and is not needed. The manager gets true in every case, so it
// cannot learn from the result whether a controller received the code.
bool InterfaceBinder::ToInterfaceRefreshInterface(void*, EIM_RefreshCode eCode, void* pRecord)
{
    // The enum becomes the int iUserParam of the controller method, and pRecord becomes its
    // pUserParam. Both are captured by reference, so the lambda may not be stored and run after
    // this function has returned.
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshInterfaceManagerWithIUserParam(eCode, pRecord); });
    return true;
}

// The value comes back through iValue, a reference to the caller's own variable that the manager
// writes directly. The returned bool is separate from it. The other queries with a reference
// parameter work the same way.
bool InterfaceBinder::GetInfo(EIM_TypeInfo eCode, int& iValue)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetInfo(eCode, iValue); });
}

// Nothing is assigned to sLanguage here, so a caller that needs a fallback should set it before
// the call.
bool InterfaceBinder::GetAppLanguage(std::string& sLanguage)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetAppLanguage(sLanguage); });
}

// The id is not looked up or checked here; an unknown one reaches the manager as it is.
bool InterfaceBinder::CloseInterface(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CloseInterface(iInterfaceId); });
}

bool InterfaceBinder::SendInterfaceToDock(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SendInterfaceToDock(iInterfaceId); });
}

bool InterfaceBinder::BringInterfaceUp(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.BringInterfaceUp(iInterfaceId); });
}

// A separate manager call from QuitLoomwright, not an alias for it. Neither calls the other here,
// so a caller must choose the one it means.
bool InterfaceBinder::CloseApplication()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CloseApplication(); });
}

// The acceptance is not remembered in this class. Any later question about it has to be answered
// by the manager.
bool InterfaceBinder::AcceptEULA()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.AcceptEULA(); });
}

bool InterfaceBinder::RejectEULA()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.RejectEULA(); });
}

bool InterfaceBinder::QuitLoomwright()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.QuitLoomwright(); });
}

// Takes no key or id, so a caller cannot limit the request to a single value.
bool InterfaceBinder::ResetDoNotShowAgainValues()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ResetDoNotShowAgainValues(); });
}

bool InterfaceBinder::GetPictorel()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetPictorel(); });
}

bool InterfaceBinder::InitMenuNewProjectFromTemplate()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.InitMenuNewProjectFromTemplate(); });
}

bool InterfaceBinder::InitMenuNewBlankProject()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.InitMenuNewBlankProject(); });
}

// sPath is captured by reference and not copied here. The caller's string therefore has to stay
// alive and unchanged until the call returns.
bool InterfaceBinder::InitMenuGo(const std::string& sPath)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.InitMenuGo(sPath); });
}

bool InterfaceBinder::InitMenuOpenSampleProject()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.InitMenuOpenSampleProject(); });
}

bool InterfaceBinder::InitMenuOpenMyFilesInProject()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.InitMenuOpenMyFilesInProject(); });
}

bool InterfaceBinder::ShowInitialMenuClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowInitialMenuClick(); });
}

// Calls a different manager method from ShowPreferencesDialog further down. The click methods and
// the dialog methods are kept apart, so one must not be swapped for the other.
bool InterfaceBinder::ShowPreferencesClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowPreferencesClick(); });
}

// Paired in the same way with ShowCommandLineUtilityDialog, which is a manager call of its own.
bool InterfaceBinder::ShowCommandLineUtilityClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowCommandLineUtilityClick(); });
}

bool InterfaceBinder::ShowAboutBoxClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowAboutBoxClick(); });
}

// Unlike the preferences and about box clicks, this one names the interface it came from. The
// online help, support, hosting, shortcut and daily tip clicks below do so too.
bool InterfaceBinder::ShowHelpDialogClick(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowHelpDialogClick(iInterfaceId); });
}

bool InterfaceBinder::OpenOurSampleProjectClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.OpenOurSampleProjectClick(); });
}

bool InterfaceBinder::GetOnlineHelpClick(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetOnlineHelpClick(iInterfaceId); });
}

bool InterfaceBinder::GetSupportClick(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetSupportClick(iInterfaceId); });
}

bool InterfaceBinder::GetFreeHostingClick(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetFreeHostingClick(iInterfaceId); });
}

bool InterfaceBinder::KeyboardShortcutsClick(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.KeyboardShortcutsClick(iInterfaceId); });
}

bool InterfaceBinder::DailyTipsClick(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.DailyTipsClick(iInterfaceId); });
}

// Starting and stopping are two calls without arguments, and no speaking state is kept here. A
// second start in a row is therefore passed on like the first.
bool InterfaceBinder::StartSpeakingClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.StartSpeakingClick(); });
}

bool InterfaceBinder::StopSpeakingClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.StopSpeakingClick(); });
}

bool InterfaceBinder::ShowLexariumClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowLexariumClick(); });
}

bool InterfaceBinder::ShowBookmarksClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowBookmarksClick(); });
}

bool InterfaceBinder::ViewBookmarkListClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ViewBookmarkListClick(); });
}

bool InterfaceBinder::ServerManagement()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ServerManagement(); });
}

// From here to FileMenuNewProjectFromWebsite the calls go through ForwardAnswer, while the
// neighbours use ForwardTrue. The choice belongs to each method, so keep it when copying one of
// these lines.
bool InterfaceBinder::FileMenuNewFile()
{
    return ForwardAnswer(m_pManager, [&](InterfaceManager& m) { return m.FileMenuNewFile(); });
}

bool InterfaceBinder::FileMenuQuickFile()
{
    return ForwardAnswer(m_pManager, [&](InterfaceManager& m) { return m.FileMenuQuickFile(); });
}

bool InterfaceBinder::FileMenuNewProjectFromFilesFolders()
{
    return ForwardAnswer(m_pManager, [&](InterfaceManager& m) { return m.FileMenuNewProjectFromFilesFolders(); });
}

bool InterfaceBinder::FileMenuQuickNewProject()
{
    return ForwardAnswer(m_pManager, [&](InterfaceManager& m) { return m.FileMenuQuickNewProject(); });
}

bool InterfaceBinder::FileMenuNewProjectFromTemplate()
{
    return ForwardAnswer(m_pManager, [&](InterfaceManager& m) { return m.FileMenuNewProjectFromTemplate(); });
}

bool InterfaceBinder::FileMenuNewProjectFromServer()
{
    return ForwardAnswer(m_pManager, [&](InterfaceManager& m) { return m.FileMenuNewProjectFromServer(); });
}

bool InterfaceBinder::FileMenuNewProjectFromWebsite()
{
    return ForwardAnswer(m_pManager, [&](InterfaceManager& m) { return m.FileMenuNewProjectFromWebsite(); });
}

// Back to ForwardTrue, although this too belongs to the file menu. The helper does not follow from
// the menu a command sits in.
bool InterfaceBinder::FileMenuAddFileToProject()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuAddFileToProject(); });
}

bool InterfaceBinder::FileMenuOpenFile()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuOpenFile(); });
}

bool InterfaceBinder::FileMenuOpenProject()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuOpenProject(); });
}

// The recent entry is identified by its path and not by its position in the menu, so a reordered
// list does not change what is opened.
bool InterfaceBinder::FileMenuOpenRecent(const std::string& sPath)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuOpenRecent(sPath); });
}

bool InterfaceBinder::FileMenuSaveFile()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuSaveFile(); });
}

// No target name is passed in, and none is returned. The caller only starts the operation.
bool InterfaceBinder::FileMenuSaveFileAs()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuSaveFileAs(); });
}

// Interface id first, project id second. Both are plain ints, so swapped arguments would compile
// without a warning and address the wrong objects.
bool InterfaceBinder::FileMenuSaveProject(int iInterfaceId, int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuSaveProject(iInterfaceId, iProjectId); });
}

// Takes no ids, unlike FileMenuCloseAll, which is told the interface.
bool InterfaceBinder::FileMenuSaveAll()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuSaveAll(); });
}

bool InterfaceBinder::FileMenuCloseFile()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuCloseFile(); });
}

// Uses the same argument order as FileMenuSaveProject. Closing does not call the save method here,
// so any saving first is up to the manager or the caller.
bool InterfaceBinder::FileMenuCloseProject(int iInterfaceId, int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuCloseProject(iInterfaceId, iProjectId); });
}

bool InterfaceBinder::FileMenuCloseAll(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuCloseAll(iInterfaceId); });
}

bool InterfaceBinder::FileMenuPageSetup()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuPageSetup(); });
}

bool InterfaceBinder::FileMenuPrint()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuPrint(); });
}

// A solution is addressed by the interface id alone; no project id is involved, in contrast to the
// project commands above.
bool InterfaceBinder::FileMenuOpenSolution(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuOpenSolution(iInterfaceId); });
}

bool InterfaceBinder::FileMenuSaveSolution(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileMenuSaveSolution(iInterfaceId); });
}

// No editor id is passed, so the manager has to work out which editor is meant. CanUndo is the
// matching query, but it is not consulted here; the request is forwarded either way.
bool InterfaceBinder::UndoClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.UndoClick(); });
}

// CanRedo is the matching query and, as with undo, the caller has to ask it separately.
bool InterfaceBinder::RedoClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.RedoClick(); });
}

bool InterfaceBinder::CutClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CutClick(); });
}

// Availability is reported by CanCopy. There is a query for copy and one for paste further down,
// but cutting has none of its own in this file.
bool InterfaceBinder::CopyClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CopyClick(); });
}

bool InterfaceBinder::PasteClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.PasteClick(); });
}

// The delete command of the edit group. DeleteClick, which stands with update and commit, is a
// different manager call despite the similar name.
bool InterfaceBinder::EditDeleteClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.EditDeleteClick(); });
}

bool InterfaceBinder::SelectAllClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SelectAllClick(); });
}

// iLine is forwarded without any adjustment or range check, so caller and manager must agree on
// whether counting starts at zero or one. A value of 5 arrives as 5.
bool InterfaceBinder::GoToLineClick(int iLine)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GoToLineClick(iLine); });
}

bool InterfaceBinder::ToggleBookmarkClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ToggleBookmarkClick(); });
}

// Next and previous exist in two pairs: these two, and the Doc pair below. CanGoBookmark and
// CanGoFileBookmark are the separate queries that stand beside them.
bool InterfaceBinder::NextBookmarkClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.NextBookmarkClick(); });
}

bool InterfaceBinder::PrevBookmarkClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.PrevBookmarkClick(); });
}

// Has its own manager method and is not a filtered NextBookmarkClick, so a change to one pair does
// not carry over to the other.
bool InterfaceBinder::NextDocBookmarkClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.NextDocBookmarkClick(); });
}

bool InterfaceBinder::PrevDocBookmarkClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.PrevDocBookmarkClick(); });
}

bool InterfaceBinder::AddFoldClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.AddFoldClick(); });
}

// Each of the four directions has its own method, so there is no direction value that could be out
// of range. None takes a block or a distance; the manager has to find both.
bool InterfaceBinder::MoveBlockRightClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.MoveBlockRightClick(); });
}

bool InterfaceBinder::MoveBlockLeftClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.MoveBlockLeftClick(); });
}

bool InterfaceBinder::MoveBlockUpClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.MoveBlockUpClick(); });
}

bool InterfaceBinder::MoveBlockDownClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.MoveBlockDownClick(); });
}

bool InterfaceBinder::FindClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FindClick(); });
}

// Carries no search text. The next and previous steps depend on a search the manager already
// knows, and CanFindNext tells a caller whether stepping forward is possible.
bool InterfaceBinder::FindNextClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FindNextClick(); });
}

bool InterfaceBinder::FindPreviousClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FindPreviousClick(); });
}

// Closing is a request of its own; FindClick takes no flag for it and is not called a second time
// to close.
bool InterfaceBinder::CloseFindClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CloseFindClick(); });
}

bool InterfaceBinder::UseSelectionForFindClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.UseSelectionForFindClick(); });
}

bool InterfaceBinder::JumpToSelectionClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.JumpToSelectionClick(); });
}

// This and the two calls after it pass no search options. Case and order are set beforehand
// through SetCaseSensitiveSearch and SetOrderSearch.
bool InterfaceBinder::FindFileClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FindFileClick(); });
}

bool InterfaceBinder::FindInOpenFilesClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FindInOpenFilesClick(); });
}

bool InterfaceBinder::FindInAllFilesClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FindInAllFilesClick(); });
}

// Index and name travel together, and this method does not check that they belong to the same
// plugin. A caller should take both from the same list entry.
bool InterfaceBinder::ExecutePlugin(int iIndex, const std::string& sName)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ExecutePlugin(iIndex, sName); });
}

// Returns no plugin list or errors itself. Callers that want to see errors have ShowPluginsErrors
// as a separate request.
bool InterfaceBinder::PluginRefresh()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.PluginRefresh(); });
}

bool InterfaceBinder::ShowPluginsErrors()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowPluginsErrors(); });
}

bool InterfaceBinder::ShowPluginsManager()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowPluginsManager(); });
}

bool InterfaceBinder::CreateNewPlugin()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CreateNewPlugin(); });
}

// The argument is the wanted state and not a toggle, so sending true twice asks for the same thing
// twice. The three switches that follow also work this way.
bool InterfaceBinder::ShowLineNumbers(bool bShow)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowLineNumbers(bShow); });
}

bool InterfaceBinder::ShowWhiteSpace(bool bShow)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowWhiteSpace(bShow); });
}

bool InterfaceBinder::EnableSyntaxHighlighting(bool bEnable)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.EnableSyntaxHighlighting(bEnable); });
}

bool InterfaceBinder::EnableAutoCompletion(bool bEnable)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.EnableAutoCompletion(bEnable); });
}

// The order is project, node, type. The type goes along because the node id alone is not all the
// manager is given to tell files from folders or other nodes.
bool InterfaceBinder::UploadClick(int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.UploadClick(iProjectId, iNodeId, eType); });
}

// Needs node and type but no project id, so its argument list is not interchangeable with that of
// UploadClick.
bool InterfaceBinder::CancelClick(int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CancelClick(iNodeId, eType); });
}

// Addresses a whole project; there is no node or type to choose a part of it.
bool InterfaceBinder::ConfigurationClick(int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ConfigurationClick(iProjectId); });
}

// This call and those down to DiffClick take no arguments, in contrast to UploadClick. The caller
// cannot name the target, so the manager must determine it, and the selection should be right
// before the call.
bool InterfaceBinder::UpdateClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.UpdateClick(); });
}

bool InterfaceBinder::CommitClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CommitClick(); });
}

bool InterfaceBinder::AddClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.AddClick(); });
}

// Belongs with the commands around it and is not EditDeleteClick. Mixing them up would still
// compile, since both have the same empty argument list.
bool InterfaceBinder::DeleteClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.DeleteClick(); });
}

bool InterfaceBinder::RenameClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.RenameClick(); });
}

bool InterfaceBinder::ShowLogClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowLogClick(); });
}

bool InterfaceBinder::DiffClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.DiffClick(); });
}

// The project context calls take the interface id before the project id, with
// ProjectContextShowInBrowser as the exception that takes only the project.
bool InterfaceBinder::ProjectContextAddExistingFilesOrFolders(int iInterfaceId, int iProjectId)
{
    return ForwardTrue(m_pManager,
                       [&](InterfaceManager& m) { return m.ProjectContextAddExistingFilesOrFolders(iInterfaceId, iProjectId); });
}

bool InterfaceBinder::ProjectContextSaveAll(int iInterfaceId, int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ProjectContextSaveAll(iInterfaceId, iProjectId); });
}

bool InterfaceBinder::ProjectContextSaveAsTemplate(int iInterfaceId, int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ProjectContextSaveAsTemplate(iInterfaceId, iProjectId); });
}

// No confirmation is asked for here; the request goes straight to the manager.
bool InterfaceBinder::ProjectContextDelete(int iInterfaceId, int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ProjectContextDelete(iInterfaceId, iProjectId); });
}

// The new name is not an argument, so it has to be obtained after this call has been forwarded.
bool InterfaceBinder::ProjectContextRename(int iInterfaceId, int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ProjectContextRename(iInterfaceId, iProjectId); });
}

bool InterfaceBinder::ProjectContextClose(int iInterfaceId, int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ProjectContextClose(iInterfaceId, iProjectId); });
}

bool InterfaceBinder::ProjectContextUpload(int iInterfaceId, int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ProjectContextUpload(iInterfaceId, iProjectId); });
}

bool InterfaceBinder::ProjectContextCancel(int iInterfaceId, int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ProjectContextCancel(iInterfaceId, iProjectId); });
}

// The single argument is the project id, not the interface id that comes first in the neighbouring
// methods.
bool InterfaceBinder::ProjectContextShowInBrowser(int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ProjectContextShowInBrowser(iProjectId); });
}

bool InterfaceBinder::ProjectContextConfiguration(int iInterfaceId, int iProjectId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ProjectContextConfiguration(iInterfaceId, iProjectId); });
}

// The full form of the folder arguments is interface, project, node, type. The first three are
// ints, so only the last is protected by the type system against a wrong order.
bool InterfaceBinder::FolderContextNewFile(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager,
                       [&](InterfaceManager& m) { return m.FolderContextNewFile(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Goes through ForwardAnswer, while FolderContextNewFile directly above uses ForwardTrue with the
// same arguments.
bool InterfaceBinder::FolderContextNewFolder(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardAnswer(m_pManager,
                         [&](InterfaceManager& m) { return m.FolderContextNewFolder(iInterfaceId, iProjectId, iNodeId, eType); });
}

bool InterfaceBinder::FolderContextDuplicate(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager,
                       [&](InterfaceManager& m) { return m.FolderContextDuplicate(iInterfaceId, iProjectId, iNodeId, eType); });
}

// The second folder command that uses ForwardAnswer. The other folder context calls around it use
// ForwardTrue.
bool InterfaceBinder::FolderCopyLinkExistFF(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardAnswer(m_pManager,
                         [&](InterfaceManager& m) { return m.FolderCopyLinkExistFF(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Takes neither project id nor node type. The second argument is therefore the node, where
// FolderContextNewFolder expects the project.
bool InterfaceBinder::FolderContextDeleteFolder(int iInterfaceId, int iNodeId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FolderContextDeleteFolder(iInterfaceId, iNodeId); });
}

bool InterfaceBinder::FolderContextRename(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager,
                       [&](InterfaceManager& m) { return m.FolderContextRename(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Works on a node without any interface or project id, so the node id has to be enough for the
// manager to find the item.
bool InterfaceBinder::FolderContextShowInFinder(int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FolderContextShowInFinder(iNodeId, eType); });
}

// Separate from FolderContextDeleteFolder: this one is given the project and the type as well, and
// calls a manager method of its own for references.
bool InterfaceBinder::FolderContextDeleteReference(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m)
                       { return m.FolderContextDeleteReference(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Leaves out the node type that the matching delete call takes. The new target is not passed
// either.
bool InterfaceBinder::FolderContextRepairReference(int iInterfaceId, int iProjectId, int iNodeId)
{
    return ForwardTrue(m_pManager,
                       [&](InterfaceManager& m) { return m.FolderContextRepairReference(iInterfaceId, iProjectId, iNodeId); });
}

bool InterfaceBinder::FolderContextUpload(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager,
                       [&](InterfaceManager& m) { return m.FolderContextUpload(iInterfaceId, iProjectId, iNodeId, eType); });
}

// The project id is missing here although FolderContextUpload has it, so a cancel cannot be
// written by copying the upload's argument list.
bool InterfaceBinder::FolderContextCancel(int iInterfaceId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FolderContextCancel(iInterfaceId, iNodeId, eType); });
}

// Starts with the project id, because this call has no interface id. For project 2 and node 7 the
// arguments are 2, 7 and the type.
bool InterfaceBinder::FolderContextShowInBrowser(int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FolderContextShowInBrowser(iProjectId, iNodeId, eType); });
}

// Opening, saving and saving under another name need only interface and node. The second int is
// the node and not a project id.
bool InterfaceBinder::FileContextOpen(int iInterfaceId, int iNodeId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileContextOpen(iInterfaceId, iNodeId); });
}

bool InterfaceBinder::FileContextSave(int iInterfaceId, int iNodeId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileContextSave(iInterfaceId, iNodeId); });
}

bool InterfaceBinder::FileContextSaveAs(int iInterfaceId, int iNodeId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileContextSaveAs(iInterfaceId, iNodeId); });
}

// Returns to the full four arguments, in the same order as FolderContextDuplicate. The id of the
// duplicate is not handed back.
bool InterfaceBinder::FileContextDuplicate(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager,
                       [&](InterfaceManager& m) { return m.FileContextDuplicate(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Two arguments, as in FolderContextDeleteFolder. FileContextDeleteReference is the separate call
// for references and takes four.
bool InterfaceBinder::FileContextDelete(int iInterfaceId, int iNodeId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileContextDelete(iInterfaceId, iNodeId); });
}

bool InterfaceBinder::FileContextRename(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager,
                       [&](InterfaceManager& m) { return m.FileContextRename(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Mirrors the folder version: node and type only.
bool InterfaceBinder::FileContextShowInFinder(int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileContextShowInFinder(iNodeId, eType); });
}

bool InterfaceBinder::FileContextDeleteReference(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m)
                       { return m.FileContextDeleteReference(iInterfaceId, iProjectId, iNodeId, eType); });
}

// As with folders, the repair call has no type argument, while deleting a reference needs one.
bool InterfaceBinder::FileContextRepairReference(int iInterfaceId, int iProjectId, int iNodeId)
{
    return ForwardTrue(m_pManager,
                       [&](InterfaceManager& m) { return m.FileContextRepairReference(iInterfaceId, iProjectId, iNodeId); });
}

bool InterfaceBinder::FileContextUpload(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager,
                       [&](InterfaceManager& m) { return m.FileContextUpload(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Interface, node, type. The middle argument is the node, where FileContextUpload has the project
// in second place.
bool InterfaceBinder::FileContextCancel(int iInterfaceId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileContextCancel(iInterfaceId, iNodeId, eType); });
}

// Project, node, type, without an interface id, as in the folder version.
bool InterfaceBinder::FileContextShowInBrowser(int iProjectId, int iNodeId, ENodeType eType)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.FileContextShowInBrowser(iProjectId, iNodeId, eType); });
}

// The three commands that create a project from the blank area use ForwardAnswer, like their file
// menu counterparts. Only the interface id is given, since no project or node lies under the
// pointer.
bool InterfaceBinder::BlankContextNewProjectFromTemplate(int iInterfaceId)
{
    return ForwardAnswer(m_pManager, [&](InterfaceManager& m) { return m.BlankContextNewProjectFromTemplate(iInterfaceId); });
}

bool InterfaceBinder::BlankContextNewProjectFromFilesFolders(int iInterfaceId)
{
    return ForwardAnswer(m_pManager, [&](InterfaceManager& m) { return m.BlankContextNewProjectFromFilesFolders(iInterfaceId); });
}

bool InterfaceBinder::BlankContextNewProjectFromServer(int iInterfaceId)
{
    return ForwardAnswer(m_pManager, [&](InterfaceManager& m) { return m.BlankContextNewProjectFromServer(iInterfaceId); });
}

// Here the group changes to ForwardTrue, which also serves the two calls after it.
bool InterfaceBinder::BlankContextOpenProject(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.BlankContextOpenProject(iInterfaceId); });
}

bool InterfaceBinder::BlankContextNewFile(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.BlankContextNewFile(iInterfaceId); });
}

// No project id is available, unlike ProjectContextAddExistingFilesOrFolders, so the manager has
// to pick the destination.
bool InterfaceBinder::BlankContextAddExistingFilesOrFolders(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.BlankContextAddExistingFilesOrFolders(iInterfaceId); });
}

bool InterfaceBinder::ShowPreferencesDialog()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowPreferencesDialog(); });
}

bool InterfaceBinder::ClosePreferencesDialog()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ClosePreferencesDialog(); });
}

// One flag covers both conditions in the name, so false does not say whether the dialog is absent
// or merely without focus.
bool InterfaceBinder::IsPreferencesDialogShowedAndFocussed(bool& bAnswer)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.IsPreferencesDialogShowedAndFocussed(bAnswer); });
}

// The pointer is passed on without a null check and is neither copied nor deleted here. The caller
// keeps its object alive at least until the call returns.
bool InterfaceBinder::PreferencesOk(SPreferences* pPreferences)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.PreferencesOk(pPreferences); });
}

// Cancelling also hands over the preferences object, so a caller must have one ready here just as
// for PreferencesOk.
bool InterfaceBinder::PreferencesCancel(SPreferences* pPreferences)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.PreferencesCancel(pPreferences); });
}

// Reports a colour change apart from other preview changes. There is no refresh flag, which
// PreferencesPreviewChanged does have.
bool InterfaceBinder::PreferencesColorChanged(SPreferences* pPreferences)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.PreferencesColorChanged(pPreferences); });
}

// The same preferences pointer as above plus bRefresh, which is passed through and not evaluated
// here.
bool InterfaceBinder::PreferencesPreviewChanged(SPreferences* pPreferences, bool bRefresh)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.PreferencesPreviewChanged(pPreferences, bRefresh); });
}

// Import and export are given an interface id and no file path, so the caller cannot choose the
// theme file through these calls.
bool InterfaceBinder::PreferencesImportTheme(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.PreferencesImportTheme(iInterfaceId); });
}

bool InterfaceBinder::PreferencesExportTheme(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.PreferencesExportTheme(iInterfaceId); });
}

bool InterfaceBinder::ShowCommandLineUtilityDialog()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowCommandLineUtilityDialog(); });
}

// Success is not reported through an out parameter. IsLwSymbolicLinkCreated is the separate query
// that fills one.
bool InterfaceBinder::CreateLwSymbolicLink()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CreateLwSymbolicLink(); });
}

bool InterfaceBinder::IsLwSymbolicLinkCreated(bool& bCreated)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.IsLwSymbolicLinkCreated(bCreated); });
}

bool InterfaceBinder::ShowOpenFilesDialog()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowOpenFilesDialog(); });
}

bool InterfaceBinder::CloseOpenFilesDialog()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CloseOpenFilesDialog(); });
}

bool InterfaceBinder::RefreshOpenFilesDialog()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.RefreshOpenFilesDialog(); });
}

// Takes the shown state from the caller as a value. It is a different request from
// ShowOpenFilesDialog and CloseOpenFilesDialog, and it calls neither of them here.
bool InterfaceBinder::SetOpenFilesDialogIsShowed(bool bShowed)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SetOpenFilesDialogIsShowed(bShowed); });
}

// Combines shown and focused in one flag, as the preferences query does.
bool InterfaceBinder::IsOpenFilesDialogShowedAndFocussed(bool& bAnswer)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.IsOpenFilesDialogShowedAndFocussed(bAnswer); });
}

bool InterfaceBinder::ShowOpenFilesClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowOpenFilesClick(); });
}

// The layout is handed on as the enum value, with no check here that it is one of the named ones.
bool InterfaceBinder::ChangeLayout(EIM_Layouts eLayout)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ChangeLayout(eLayout); });
}

bool InterfaceBinder::SetCaseSensitiveSearch(bool bFlag)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SetCaseSensitiveSearch(bFlag); });
}

// The matching query has a different name, IsAlphabeticalOrderSearch. Search for both when
// changing this setting.
bool InterfaceBinder::SetOrderSearch(bool bFlag)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SetOrderSearch(bFlag); });
}

// Writes the flag into the caller's variable. Setter and query both go to the manager, so no copy
// here can get out of step.
bool InterfaceBinder::IsCaseSensitiveSearch(bool& bFlag)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.IsCaseSensitiveSearch(bFlag); });
}

bool InterfaceBinder::IsAlphabeticalOrderSearch(bool& bFlag)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.IsAlphabeticalOrderSearch(bFlag); });
}

// The area clicks from here to SplitPreviewAreaModeClick take no wanted state, unlike
// MainEditorClick and Editor2Click, which are told whether to show.
bool InterfaceBinder::ShowProjectAreaClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowProjectAreaClick(); });
}

bool InterfaceBinder::ShowPreviewAreaClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowPreviewAreaClick(); });
}

bool InterfaceBinder::ShowMainEditorAreaClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowMainEditorAreaClick(); });
}

bool InterfaceBinder::ShowEditor2AreaClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowEditor2AreaClick(); });
}

bool InterfaceBinder::ShowOnlyEditorClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ShowOnlyEditorClick(); });
}

bool InterfaceBinder::SplitEditorAreaModeClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SplitEditorAreaModeClick(); });
}

bool InterfaceBinder::SplitPreviewAreaModeClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SplitPreviewAreaModeClick(); });
}

// szTab is a bare C string. Only the pointer is passed on, so the text must stay valid during the
// call, and a null pointer would arrive at the manager as null.
bool InterfaceBinder::ProjectAreaButtonClick(const char* szTab)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ProjectAreaButtonClick(szTab); });
}

// Also takes the tab text as a pointer, but lets the caller state separately whether the area
// itself should be shown.
bool InterfaceBinder::ChangeProjectAreaTab(const char* szTab, bool bShowArea)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ChangeProjectAreaTab(szTab, bShowArea); });
}

// Two bools side by side: show first, reinsert second. The compiler cannot notice a swap.
bool InterfaceBinder::PreviewClick(bool bShow, bool bReinsert)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.PreviewClick(bShow, bReinsert); });
}

bool InterfaceBinder::InOutPreviewClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.InOutPreviewClick(); });
}

// A separate notice for closing the outside preview. It does not go through InOutPreviewClick.
bool InterfaceBinder::OutsidePreviewCloseClick()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.OutsidePreviewCloseClick(); });
}

bool InterfaceBinder::MainEditorClick(bool bShow)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.MainEditorClick(bShow); });
}

bool InterfaceBinder::Editor2Click(bool bShow)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.Editor2Click(bShow); });
}

// Sets the wanted state of both editors in one request, main editor first. With true and false the
// caller asks for the main editor without the second one.
bool InterfaceBinder::SwitchClick(bool bShowMain, bool bShowEditor2)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SwitchClick(bShowMain, bShowEditor2); });
}

// Edit mode comes first and render second. Both are sent on even if the combination makes no sense
// to the manager.
bool InterfaceBinder::SetModeClick(bool bEditMode, bool bRender)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SetModeClick(bEditMode, bRender); });
}

// The permission is in bCan, not in the returned bool. A caller that tests only the return value
// would not learn whether copying is possible. This holds for the whole Can group.
bool InterfaceBinder::CanCopy(bool& bCan)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CanCopy(bCan); });
}

bool InterfaceBinder::CanUndo(bool& bCan)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CanUndo(bCan); });
}

bool InterfaceBinder::CanRedo(bool& bCan)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CanRedo(bCan); });
}

bool InterfaceBinder::CanPaste(bool& bCan)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CanPaste(bCan); });
}

bool InterfaceBinder::CanGoBookmark(bool& bCan)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CanGoBookmark(bCan); });
}

// Asked separately from CanGoBookmark; neither answer is derived from the other here.
bool InterfaceBinder::CanGoFileBookmark(bool& bCan)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CanGoFileBookmark(bCan); });
}

bool InterfaceBinder::CanFindNext(bool& bCan)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.CanFindNext(bCan); });
}

bool InterfaceBinder::GetActiveInterfaceID(int& iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetActiveInterfaceID(iInterfaceId); });
}

// The first int is an input passed by value and the second is the output. Passing the same
// variable for both would overwrite the interface id.
bool InterfaceBinder::GetInterfaceMainEditor(int iInterfaceId, int& iEditorId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetInterfaceMainEditor(iInterfaceId, iEditorId); });
}

bool InterfaceBinder::GetInterfaceEditor2(int iInterfaceId, int& iEditorId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetInterfaceEditor2(iInterfaceId, iEditorId); });
}

// Spares the caller the step through GetActiveInterfaceID, and has its own manager method instead
// of combining the two calls here.
bool InterfaceBinder::GetActiveInterfaceMainEditor(int& iEditorId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetActiveInterfaceMainEditor(iEditorId); });
}

bool InterfaceBinder::GetActiveInterfaceEditor2(int& iEditorId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetActiveInterfaceEditor2(iEditorId); });
}

// Fills one node structure. For a multiple selection use the vector version below; this one has no
// way to say that more items were selected.
bool InterfaceBinder::GetSelectedItemInProjectTree(SSelectedTreeNode& node)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetSelectedItemInProjectTree(node); });
}

// The vector is not emptied here before the manager receives it, so pass an empty one unless old
// entries are wanted.
bool InterfaceBinder::GetSelectedItemsInProjectTree(std::vector<SSelectedTreeNode>& vNodes)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.GetSelectedItemsInProjectTree(vNodes); });
}

// True means collapsed, so a caller that wants to know whether the area is visible has to negate
// the value. The other collapsed queries read the same way.
bool InterfaceBinder::IsProjectAreaCollapsed(bool& bCollapsed)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.IsProjectAreaCollapsed(bCollapsed); });
}

bool InterfaceBinder::IsPreviewAreaCollapsed(bool& bCollapsed)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.IsPreviewAreaCollapsed(bCollapsed); });
}

// Asks about the preview's place and not about its visibility, which is why it stands beside
// IsPreviewAreaCollapsed and does not replace it.
bool InterfaceBinder::IsPreviewOutside(bool& bOutside)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.IsPreviewOutside(bOutside); });
}

bool InterfaceBinder::IsMainEditorAreaCollapsed(bool& bCollapsed)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.IsMainEditorAreaCollapsed(bCollapsed); });
}

bool InterfaceBinder::IsEditor2AreaCollapsed(bool& bCollapsed)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.IsEditor2AreaCollapsed(bCollapsed); });
}

bool InterfaceBinder::ActionsForShowImages()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ActionsForShowImages(); });
}

// The flag concerns the main editor, while the call for files without a preview takes a flag for
// the second editor. The two bools are not interchangeable.
bool InterfaceBinder::ActionsForShowPreviewableFiles(bool bShowMainEditor)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ActionsForShowPreviewableFiles(bShowMainEditor); });
}

bool InterfaceBinder::ActionsForShowNonPreviewableFiles(bool bShowEditor2)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ActionsForShowNonPreviewableFiles(bShowEditor2); });
}

// Expects an editor id and not an interface id, unlike many other int arguments in this class. The
// same goes for the call after it.
bool InterfaceBinder::ActionsForCloseLastPreviewableFile(int iEditorId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ActionsForCloseLastPreviewableFile(iEditorId); });
}

bool InterfaceBinder::ActionsForCloseLastNonPreviewableFile(int iEditorId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ActionsForCloseLastNonPreviewableFile(iEditorId); });
}

// The three show requests each name one area and carry no flag.
bool InterfaceBinder::ForceShowPreviewArea()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ForceShowPreviewArea(); });
}

bool InterfaceBinder::ForceShowMainEditorArea()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ForceShowMainEditorArea(); });
}

bool InterfaceBinder::ForceShowEditor2Area()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ForceShowEditor2Area(); });
}

// Hides two areas with one request. There is no matching single call in this group for hiding just
// one of them.
bool InterfaceBinder::ForceHidePreviewAndMainEditorAreas()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ForceHidePreviewAndMainEditorAreas(); });
}

bool InterfaceBinder::OnInterfaceActivate(int iInterfaceId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.OnInterfaceActivate(iInterfaceId); });
}

// Interface id first, editor id second, the same order in which GetInterfaceMainEditor takes and
// returns them.
bool InterfaceBinder::OnEditorActivate(int iInterfaceId, int iEditorId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.OnEditorActivate(iInterfaceId, iEditorId); });
}

// Reported separately from activation. Nothing here pairs the two or puts them in order, so the
// caller has to send both when focus moves between editors.
bool InterfaceBinder::OnEditorDeActivate(int iInterfaceId, int iEditorId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.OnEditorDeActivate(iInterfaceId, iEditorId); });
}

// Tells the manager about a change, where IsProjectAreaCollapsed asks it. True means collapsed in
// both directions.
bool InterfaceBinder::OnProjectAreaCollapsed(bool bCollapsed)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.OnProjectAreaCollapsed(bCollapsed); });
}

bool InterfaceBinder::OnPreviewAreaCollapsed(bool bCollapsed)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.OnPreviewAreaCollapsed(bCollapsed); });
}

bool InterfaceBinder::OnMainEditorAreaCollapsed(bool bCollapsed)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.OnMainEditorAreaCollapsed(bCollapsed); });
}

bool InterfaceBinder::OnEditor2AreaCollapsed(bool bCollapsed)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.OnEditor2AreaCollapsed(bCollapsed); });
}

// Only the focus request is sent; no area is expanded here first, so a caller that needs a visible
// area should ask for that on its own.
bool InterfaceBinder::SetFocusProjectArea()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SetFocusProjectArea(); });
}

bool InterfaceBinder::SetFocusPreviewWindow()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SetFocusPreviewWindow(); });
}

bool InterfaceBinder::SetFocusMainEditorWindow()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SetFocusMainEditorWindow(); });
}

bool InterfaceBinder::SetFocusSecondaryEditor()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SetFocusSecondaryEditor(); });
}

// Chooses the editor by id, whereas the two calls above name a fixed position and need no id.
bool InterfaceBinder::SetFocusEditor(int iEditorId)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.SetFocusEditor(iEditorId); });
}

// Each tree view has its own request, so there is no view value to check. Nothing here records
// which tree is showing.
bool InterfaceBinder::ViewProjectFilesTree()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ViewProjectFilesTree(); });
}

bool InterfaceBinder::ViewFilesByTypeTree()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ViewFilesByTypeTree(); });
}

bool InterfaceBinder::ViewOpenFilesTree()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ViewOpenFilesTree(); });
}

bool InterfaceBinder::ViewBookmarksTree()
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ViewBookmarksTree(); });
}

// The parameter has the enum type, so a caller that combines several values with bit operators
// must cast the integer result back to EPM_pane_arrangement. The value is then forwarded without a
// check.
bool InterfaceBinder::ChangeInitialPaneArrangement(EPM_pane_arrangement eMask)
{
    return ForwardTrue(m_pManager, [&](InterfaceManager& m) { return m.ChangeInitialPaneArrangement(eMask); });
}
