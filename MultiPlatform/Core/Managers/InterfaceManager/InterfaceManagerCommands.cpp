// The commands of the menus, toolbars, welcome window and context menus,
// handed to the binder that owns the work.
#include "InterfaceManager.h"

#include "EditorBinder.h"
#include "EditorCommon.h"
#include "ExtraSettings.h"
#include "InterfaceBinder.h"
#include "InterfaceManagerBinders.h"
#include "PluginsBinder.h"
#include "ProjectBinder.h"
#include "ReferenceBinder.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"
#include "WebRenderBinder.h"

using InterfaceManagerBinders::Answer;
using InterfaceManagerBinders::Find;
using InterfaceManagerBinders::Tell;

namespace
{
// Goes out as the record of EIM_ShowAboutBox. SendText casts the const away, so a receiver must
// only read it: writing to a string literal is undefined behaviour.
const char* const kVersionText = "Version 0.9";

// The answer comes back through the reference, and what IsEditable returns is ignored. Without a
// preview binder the initial false stands, so the editing commands then go to the editor.
bool PreviewIsEdited()
{
    bool bEditable = false;
    if (WebRenderBinder* pRender = Find<WebRenderBinder>())
        pRender->IsEditable(bEditable);
    return bEditable;
}

// Undo, redo and the clipboard act on the preview's page while it is edited.
bool EditPreviewOrEditor(bool bInitialized, bool (WebRenderBinder::*pfnPreview)(), bool (EditorBinder::*pfnEditor)())
{
    // Both Tell calls below pass a literal true, so this is the check that keeps an uninitialised
    // manager from calling a binder.
    if (!bInitialized)
        return false;
    // One command reaches one target. With an editable preview, UndoClick calls
    // WebRenderBinder::Undo and the editor is left alone, even if the preview answers false.
    if (PreviewIsEdited())
        Tell<WebRenderBinder>(true, [&](WebRenderBinder& b) { return (b.*pfnPreview)(); });
    else
        Tell<EditorBinder>(true, [&](EditorBinder& b) { return (b.*pfnEditor)(); });
    return true;
}

// Returns bInitialized and drops the binder's answer. A false result therefore means "not
// initialised" and nothing else, which lets callers use this call as their own initialisation
// check.
bool CallInterface(bool bInitialized, bool (InterfaceBinder::*pfnCall)(int), int iInterfaceId)
{
    return Tell<InterfaceBinder>(bInitialized, [&](InterfaceBinder& b) { return (b.*pfnCall)(iInterfaceId); });
}
} // namespace

// Gives -1 when there is no editor binder, or when the binder leaves the id untouched. The save
// commands pass that -1 on unchanged.
int InterfaceManager::ActiveEditorFileId() const
{
    int iFileId = -1;
    if (EditorBinder* pEditor = Find<EditorBinder>())
        pEditor->GetActiveEditorFileID(iFileId);
    return iFileId;
}

// The cast is there because records travel as void*. Receivers must treat the text as read-only.
// Null is a normal argument here and serves messages that carry no record.
bool InterfaceManager::SendText(EIM_RefreshCode eCode, const char* szText)
{
    return SendRecord(eCode, const_cast<char*>(szText));
}

// True means the message was sent, not that a receiver acted on it. Callers pass addresses of
// their own parameters and locals, so a receiver that needs the data after Send returns must copy
// it. Queries use the same route in reverse: the receiver writes its answer through pRecord. Since
// the pointer has no type, each code and the type behind its record must agree on both sides.
bool InterfaceManager::SendRecord(EIM_RefreshCode eCode, void* pRecord)
{
    if (!m_bInitialized)
        return false;
    Send(eCode, pRecord);
    return true;
}

// Window, application and program settings.

bool InterfaceManager::CloseInterface(int iInterfaceId)
{
    // With Answer, false has three causes: the manager is not initialised, there is no project
    // binder, or the binder itself said no.
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnCloseInterface(iInterfaceId); });
}

bool InterfaceManager::SendInterfaceToDock(int iInterfaceId)
{
    // The record is the address of the by-value parameter, so the receiver reads an int that
    // exists only during this call.
    return SendRecord(EIM_SendInterfaceToDock, &iInterfaceId);
}

bool InterfaceManager::BringInterfaceUp(int iInterfaceId)
{
    return SendRecord(EIM_BringInterfaceUp, &iInterfaceId);
}

bool InterfaceManager::CloseApplication()
{
    return SendText(EIM_CloseApplication, nullptr);
}

bool InterfaceManager::AcceptEULA()
{
    if (!m_bInitialized)
        return false;
    // Written before the message, so that handlers of EIM_AfterUserAgreement run after the setting
    // has been changed to 0.
    WriteProgramInt("ShowUserAgreement", 0);
    Send(EIM_AfterUserAgreement);
    return true;
}

bool InterfaceManager::RejectEULA()
{
    if (!m_bInitialized)
        return false;
    // Unlike AcceptEULA, this path writes no setting, so ShowUserAgreement keeps its earlier
    // value.
    QuitLoomwright();
    return true;
}

// Puts five settings to 1 and InitialSituation to 0. ShowUserAgreement is not in the list, so an
// agreement already accepted stays accepted. The method sends no message of its own, so a new
// setting of this kind needs only another line here.
bool InterfaceManager::ResetDoNotShowAgainValues()
{
    if (!m_bInitialized)
        return false;
    WriteProgramInt("ShowDailyTips", 1);
    WriteProgramInt("InitialSituation", 0);
    WriteProgramInt("ShowCssSaveAlert", 1);
    WriteProgramInt("ShowModifiedThemeAlert", 1);
    WriteProgramInt("ShowFullPath", 1);
    WriteProgramInt("ShowPluginLoadAlert", 1);
    return true;
}

bool InterfaceManager::GetPictorel()
{
    if (!m_bInitialized)
        return false;
    // The receiver gets the address of this local. Anything it writes there is dropped when the
    // method returns.
    bool bShow = true;
    Send(EIM_ShowGetPictorelDialog, &bShow);
    return true;
}

// Welcome window and help.

bool InterfaceManager::InitMenuGo(const std::string& sPath)
{
    // Capturing by reference is enough, because Ask runs the lambda before it returns and does not
    // store it. FileMenuOpenRecent comes through here as well, so a change affects both the
    // welcome window and the File menu.
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnOpenRecentElement(m_iActiveInterfaceId, sPath); });
}

bool InterfaceManager::InitMenuNewBlankProject()
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnQuickNewProject(m_iActiveInterfaceId); });
}

bool InterfaceManager::InitMenuOpenSampleProject()
{
    // OpenOurSampleProjectClick builds on this result and raises the window only after a true
    // answer.
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnNewSampleProject(m_iActiveInterfaceId); });
}

bool InterfaceManager::InitMenuNewProjectFromTemplate()
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnNewProjectFromTemplate(m_iActiveInterfaceId); });
}

bool InterfaceManager::InitMenuOpenMyFilesInProject()
{
    // Calls the same operation as FileMenuNewProjectFromFilesFolders, so both entries behave
    // alike.
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnNewProjectFromSelection(m_iActiveInterfaceId); });
}

bool InterfaceManager::ShowInitialMenuClick()
{
    return SendText(EIM_ShowInitialMenu, nullptr);
}

bool InterfaceManager::ShowPreferencesClick()
{
    // Stops only when the manager is not initialised. A missing interface binder, or one that
    // answers false, does not keep the preferences from opening.
    if (!CallInterface(m_bInitialized, &InterfaceBinder::BringInterfaceUp, m_iActiveInterfaceId))
        return false;
    ShowPreferencesDialog();
    return true;
}

bool InterfaceManager::ShowCommandLineUtilityClick()
{
    // The result can be ignored: while the manager is not initialised this call does nothing and
    // SendText below returns false. The window is raised first, before the dialog message goes
    // out.
    CallInterface(m_bInitialized, &InterfaceBinder::BringInterfaceUp, m_iActiveInterfaceId);
    return SendText(EIM_ShowCommandLineUtilityDialog, nullptr);
}

// Sends the same message as ShowCommandLineUtilityClick but leaves the window order alone.
bool InterfaceManager::ShowCommandLineUtilityDialog()
{
    return SendText(EIM_ShowCommandLineUtilityDialog, nullptr);
}

bool InterfaceManager::ShowAboutBoxClick()
{
    CallInterface(m_bInitialized, &InterfaceBinder::BringInterfaceUp, m_iActiveInterfaceId);
    return SendText(EIM_ShowAboutBox, kVersionText);
}

bool InterfaceManager::ShowHelpDialogClick(int iInterfaceId)
{
    // Raises the interface the caller names, where ShowAboutBoxClick raises the active one.
    CallInterface(m_bInitialized, &InterfaceBinder::BringInterfaceUp, iInterfaceId);
    return SendText(EIM_ShowHelpDialog, nullptr);
}

// The id stays unnamed because it is not used: the message carries no record and no window is
// raised.
bool InterfaceManager::GetOnlineHelpClick(int)
{
    return SendText(EIM_GetOnlineHelp, nullptr);
}

bool InterfaceManager::GetSupportClick(int)
{
    return SendText(EIM_GetSupport, nullptr);
}

bool InterfaceManager::GetFreeHostingClick(int)
{
    return SendText(EIM_GetFreeHosting, nullptr);
}

bool InterfaceManager::OpenOurSampleProjectClick()
{
    if (!InitMenuOpenSampleProject())
        return false;
    // A true answer above already proves the manager is initialised, hence the literal true. The
    // active id is read again here, so if opening the project changed it, the new interface is the
    // one raised.
    CallInterface(true, &InterfaceBinder::BringInterfaceUp, m_iActiveInterfaceId);
    return true;
}

bool InterfaceManager::KeyboardShortcutsClick(int iInterfaceId)
{
    if (!CallInterface(m_bInitialized, &InterfaceBinder::BringInterfaceUp, iInterfaceId))
        return false;
    // The dialog record lives on the stack and is gone once Send has returned and the method ends.
    SShowKeyboardShortcutsDialog dialog;
    dialog.iInterfaceId = iInterfaceId;
    Send(EIM_ShowKeyboardShortcutsDialog, &dialog);
    return true;
}

bool InterfaceManager::DailyTipsClick(int)
{
    if (!m_bInitialized)
        return false;
    // Read at each click, so the receiver gets the current setting, for example 1 after
    // ResetDoNotShowAgainValues. A change it makes to this copy is not written back here.
    int iShowTips = ReadProgramInt("ShowDailyTips");
    Send(EIM_ShowDailyTips, &iShowTips);
    return true;
}

bool InterfaceManager::StartSpeakingClick()
{
    // True is returned even without a preview binder, so it does not show that speech has begun.
    return Tell<WebRenderBinder>(m_bInitialized, [](WebRenderBinder& b) { return b.StartSpeaking(); });
}

bool InterfaceManager::StopSpeakingClick()
{
    return Tell<WebRenderBinder>(m_bInitialized, [](WebRenderBinder& b) { return b.StopSpeaking(); });
}

bool InterfaceManager::ShowLexariumClick()
{
    if (!m_bInitialized)
        return false;
    // BringUp takes no initialisation flag, so the check above has to come before it. The check
    // inside SendText would be too late to stop the window from being raised.
    BringUp();
    return SendText(EIM_ShowLexarium, nullptr);
}

bool InterfaceManager::ShowBookmarksClick()
{
    if (!m_bInitialized)
        return false;
    BringUp();
    return SendText(EIM_ShowBookmarks, nullptr);
}

// Sends the same message as ShowBookmarksClick without raising the window first.
bool InterfaceManager::ViewBookmarkListClick()
{
    return SendText(EIM_ShowBookmarks, nullptr);
}

bool InterfaceManager::ServerManagement()
{
    if (!m_bInitialized)
        return false;
    BringUp();
    return Tell<RemoteBinder>(true, [&](RemoteBinder& b) { return b.ShowServerManagementDialog(m_iActiveInterfaceId); });
}

// File menu.

#define LW_ACTIVE_PROJECT_COMMAND(Name, Operation)                                                                               \
    bool InterfaceManager::Name()                                                                                                \
    {                                                                                                                            \
        return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.Operation(m_iActiveInterfaceId); });       \
    }
// Each of these lines expands to a method that hands the active interface id to one project
// operation and returns its answer. FileMenuNewFile, for instance, returns
// b.OnNewFile(m_iActiveInterfaceId), or false if the manager is not initialised or the binder does
// not exist. The macro passes that id alone, so a command that needs more arguments is written
// out, as FileMenuSaveFile is.
LW_ACTIVE_PROJECT_COMMAND(FileMenuNewFile, OnNewFile)
LW_ACTIVE_PROJECT_COMMAND(FileMenuQuickFile, OnQuickFile)
LW_ACTIVE_PROJECT_COMMAND(FileMenuNewProjectFromFilesFolders, OnNewProjectFromSelection)
LW_ACTIVE_PROJECT_COMMAND(FileMenuQuickNewProject, OnQuickNewProject)
LW_ACTIVE_PROJECT_COMMAND(FileMenuNewProjectFromTemplate, OnNewProjectFromTemplate)
LW_ACTIVE_PROJECT_COMMAND(FileMenuNewProjectFromServer, OnNewProjectFromServer)
LW_ACTIVE_PROJECT_COMMAND(FileMenuNewProjectFromWebsite, OnNewProjectFromWebsite)
LW_ACTIVE_PROJECT_COMMAND(FileMenuAddFileToProject, OnAddExistingFilesOrFolders)
LW_ACTIVE_PROJECT_COMMAND(FileMenuOpenFile, OnOpenFile)
LW_ACTIVE_PROJECT_COMMAND(FileMenuOpenProject, OnOpenProject)
LW_ACTIVE_PROJECT_COMMAND(FileMenuSaveAll, OnSaveAll)
LW_ACTIVE_PROJECT_COMMAND(FileMenuCloseFile, OnCloseFile)
#undef LW_ACTIVE_PROJECT_COMMAND

bool InterfaceManager::FileMenuOpenRecent(const std::string& sPath)
{
    return InitMenuGo(sPath);
}

bool InterfaceManager::FileMenuSaveFile()
{
    // The file id is looked up inside the lambda, so the editor is asked only once the manager is
    // known to be initialised and the project binder exists.
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnFileSave(m_iActiveInterfaceId, ActiveEditorFileId()); });
}

bool InterfaceManager::FileMenuSaveFileAs()
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnFileSaveAs(m_iActiveInterfaceId, ActiveEditorFileId()); });
}

// Works on the interface and project the caller names, which need not be the active ones.
bool InterfaceManager::FileMenuSaveProject(int iInterfaceId, int iProjectId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnProjectSaveAll(iInterfaceId, iProjectId); });
}

bool InterfaceManager::FileMenuCloseProject(int iInterfaceId, int iProjectId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnProjectClose(iInterfaceId, iProjectId); });
}

bool InterfaceManager::FileMenuCloseAll(int iInterfaceId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnCloseAll(iInterfaceId); });
}

bool InterfaceManager::FileMenuPageSetup()
{
    return m_bInitialized;
}

bool InterfaceManager::FileMenuPrint()
{
    // The binder's answer is dropped, so true does not mean that anything was printed.
    return Tell<EditorBinder>(m_bInitialized, [](EditorBinder& b) { return b.PrintCurContent(); });
}

bool InterfaceManager::FileMenuOpenSolution(int iInterfaceId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnLoadSolution(iInterfaceId); });
}

bool InterfaceManager::FileMenuSaveSolution(int iInterfaceId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnSaveSolution(iInterfaceId); });
}

// Editing, bookmarks, blocks and search.

bool InterfaceManager::UndoClick()
{
    return EditPreviewOrEditor(m_bInitialized, &WebRenderBinder::Undo, &EditorBinder::Undo);
}

bool InterfaceManager::RedoClick()
{
    return EditPreviewOrEditor(m_bInitialized, &WebRenderBinder::Redo, &EditorBinder::Redo);
}

bool InterfaceManager::CutClick()
{
    return EditPreviewOrEditor(m_bInitialized, &WebRenderBinder::Cut, &EditorBinder::Cut);
}

bool InterfaceManager::CopyClick()
{
    return EditPreviewOrEditor(m_bInitialized, &WebRenderBinder::Copy, &EditorBinder::Copy);
}

bool InterfaceManager::PasteClick()
{
    return EditPreviewOrEditor(m_bInitialized, &WebRenderBinder::Paste, &EditorBinder::Paste);
}

#define LW_EDITOR_COMMAND(Name, Operation)                                                                                       \
    bool InterfaceManager::Name()                                                                                                \
    {                                                                                                                            \
        return Tell<EditorBinder>(m_bInitialized, [](EditorBinder& b) { return b.Operation; });                                  \
    }
// Operation is pasted with its parentheses, which lets an entry carry arguments: FindNextClick
// calls FindLastText(true) and FindPreviousClick calls FindLastText(false). These commands go
// straight to the editor without asking PreviewIsEdited, and return true whenever the manager is
// initialised.
LW_EDITOR_COMMAND(EditDeleteClick, Delete())
LW_EDITOR_COMMAND(SelectAllClick, SelectAll())
LW_EDITOR_COMMAND(MoveBlockRightClick, MoveBlockRight())
LW_EDITOR_COMMAND(MoveBlockLeftClick, MoveBlockLeft())
LW_EDITOR_COMMAND(MoveBlockUpClick, MoveBlockUp())
LW_EDITOR_COMMAND(MoveBlockDownClick, MoveBlockDown())
LW_EDITOR_COMMAND(FindNextClick, FindLastText(true))
LW_EDITOR_COMMAND(FindPreviousClick, FindLastText(false))
LW_EDITOR_COMMAND(JumpToSelectionClick, ScrollCaret())
#undef LW_EDITOR_COMMAND

#define LW_REFERENCE_COMMAND(Name, Operation)                                                                                    \
    bool InterfaceManager::Name()                                                                                                \
    {                                                                                                                            \
        return Tell<ReferenceBinder>(m_bInitialized, [](ReferenceBinder& b) { return b.Operation(); });                          \
    }
LW_REFERENCE_COMMAND(ToggleBookmarkClick, ToggleBookmarkClick)
LW_REFERENCE_COMMAND(NextBookmarkClick, NextGenBookmark)
LW_REFERENCE_COMMAND(PrevBookmarkClick, PrevGenBookmark)
LW_REFERENCE_COMMAND(NextDocBookmarkClick, NextCurBookmark)
LW_REFERENCE_COMMAND(PrevDocBookmarkClick, PrevCurBookmark)
LW_REFERENCE_COMMAND(AddFoldClick, AddFoldClick)
#undef LW_REFERENCE_COMMAND

bool InterfaceManager::GoToLineClick(int iLine)
{
    if (!m_bInitialized)
        return false;
    EditorBinder* pEditor = Find<EditorBinder>();
    // Keeps to the convention of Tell: an initialised manager reports true even when there is no
    // binder to do the work.
    if (pEditor == nullptr)
        return true;
    // Stays -1 if the binder reports no active editor, and GoToLine is then called with -1.
    int iEditorId = -1;
    pEditor->GetActiveEditorID(iEditorId);
    pEditor->GoToLine(iEditorId, iLine);
    return true;
}

bool InterfaceManager::FindClick()
{
    // The editor is prepared before the dialog message goes out. While the manager is not
    // initialised Tell does nothing, and SendText supplies the false result.
    Tell<EditorBinder>(m_bInitialized, [](EditorBinder& b) { return b.PrepareForSearch(false); });
    return SendText(EIM_ShowFindDialog, nullptr);
}

// A rectangular selection prepares the search without opening the window.
bool InterfaceManager::UseSelectionForFindClick()
{
    if (!m_bInitialized)
        return false;
    // These defaults cover a missing editor binder: the selection then counts as not rectangular,
    // and the dialog message is still sent.
    std::string sText;
    bool bRectangular = false;
    if (EditorBinder* pEditor = Find<EditorBinder>())
    {
        // Runs before the two queries, so they see the selection as the preparation leaves it. The
        // flag is true here, while the other search commands pass false.
        pEditor->PrepareForSearch(true);
        pEditor->GetSelectedText(sText);
        pEditor->IsRectangularSelection(bRectangular);
    }
    // The pointer is valid only while sText lives, so the receiver must copy the text to keep it.
    // FindClick sends the same code with null, so handlers have to accept both forms.
    if (!bRectangular)
        SendText(EIM_ShowFindDialog, sText.c_str());
    return true;
}

bool InterfaceManager::CloseFindClick()
{
    return SendText(EIM_CloseFindDialog, nullptr);
}

bool InterfaceManager::FindFileClick()
{
    return SendText(EIM_FocusFileSearch, nullptr);
}

bool InterfaceManager::FindInOpenFilesClick()
{
    Tell<EditorBinder>(m_bInitialized, [](EditorBinder& b) { return b.PrepareForSearch(false); });
    return SendText(EIM_ShowFindInOpenFilesDialog, nullptr);
}

bool InterfaceManager::FindInAllFilesClick()
{
    Tell<EditorBinder>(m_bInitialized, [](EditorBinder& b) { return b.PrepareForSearch(false); });
    return SendText(EIM_ShowFindInAllFilesDialog, nullptr);
}

// View options, plug-ins and remote publishing.

bool InterfaceManager::ShowLineNumbers(bool bShow)
{
    if (!m_bInitialized)
        return false;
    // The options object may be absent. The editors are then still switched and the message still
    // sent, but the choice is not recorded in the options.
    if (EditorCommon* pOptions = EditorOptions())
        pOptions->SetLineNumberEnable(bShow);
    Tell<EditorBinder>(true, [&](EditorBinder& b) { return b.ShowLineNumbersAll(bShow); });
    // Sent last, once the options and the editors have been given the new value.
    SendValue(EIM_SetLineNumbersState, bShow);
    return true;
}

// Follows the same three steps as ShowLineNumbers: options, editors, message. Leaving one out
// would let the stored option, the editors or the receivers of the message disagree.
bool InterfaceManager::ShowWhiteSpace(bool bShow)
{
    if (!m_bInitialized)
        return false;
    if (EditorCommon* pOptions = EditorOptions())
        pOptions->SetWhiteSpaceEnable(bShow);
    Tell<EditorBinder>(true, [&](EditorBinder& b) { return b.ShowWhiteSpaceAll(bShow); });
    SendValue(EIM_SetWhiteSpaceState, bShow);
    return true;
}

bool InterfaceManager::EnableSyntaxHighlighting(bool bEnable)
{
    if (!m_bInitialized)
        return false;
    if (EditorCommon* pOptions = EditorOptions())
        pOptions->SetSyntaxEnable(bEnable);
    Tell<EditorBinder>(true, [&](EditorBinder& b) { return b.EnableSyntaxHighlightingAll(bEnable); });
    SendValue(EIM_SetSyntaxHighlightingState, bEnable);
    return true;
}

bool InterfaceManager::EnableAutoCompletion(bool bEnable)
{
    if (!m_bInitialized)
        return false;
    if (EditorCommon* pOptions = EditorOptions())
        pOptions->SetAutoCompEnable(bEnable);
    Tell<EditorBinder>(true, [&](EditorBinder& b) { return b.EnableAutoCompletionAll(bEnable); });
    SendValue(EIM_SetAutoCompletionState, bEnable);
    return true;
}

// A plug-in that fails or is not found still gives true here, because Tell discards the binder's
// answer.
bool InterfaceManager::ExecutePlugin(int iIndex, const std::string& sName)
{
    return Tell<PluginsBinder>(m_bInitialized, [&](PluginsBinder& b) { return b.ExecutePlugin(iIndex, sName); });
}

bool InterfaceManager::PluginRefresh()
{
    return Tell<PluginsBinder>(m_bInitialized, [](PluginsBinder& b) { return b.RefreshPlugins(); });
}

bool InterfaceManager::ShowPluginsErrors()
{
    return Tell<PluginsBinder>(m_bInitialized, [](PluginsBinder& b) { return b.ShowPluginsErrors(); });
}

bool InterfaceManager::ShowPluginsManager()
{
    return Tell<PluginsBinder>(m_bInitialized, [](PluginsBinder& b) { return b.ShowPluginsManager(); });
}

bool InterfaceManager::CreateNewPlugin()
{
    // Uses Tell where the other new-project commands use Answer, so a refusal by the project
    // binder is not reported to the caller.
    return Tell<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnNewPluginProject(m_iActiveInterfaceId); });
}

bool InterfaceManager::UploadClick(int iProjectId, int iNodeId, ENodeType eType)
{
    const int iActive = m_iActiveInterfaceId;
    // A project is uploaded as a whole, so its node id is not passed on.
    if (eType == ENT_Project)
        return Tell<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnUploadProject(iActive, iProjectId); });
    // The range tests depend on the order of ENodeType. A value placed between ENT_Folder and
    // ENT_FolderLink is uploaded as a folder, and one between ENT_File and ENT_FileLink as a file.
    // The exact type is passed along so the binder can tell them apart.
    if (eType >= ENT_Folder && eType <= ENT_FolderLink)
        return Tell<ProjectBinder>(m_bInitialized,
                                   [&](ProjectBinder& b) { return b.OnUploadFolder(iActive, iProjectId, iNodeId, eType); });
    if (eType >= ENT_File && eType <= ENT_FileLink)
        return Tell<ProjectBinder>(m_bInitialized,
                                   [&](ProjectBinder& b) { return b.OnUploadFile(iActive, iProjectId, iNodeId, eType); });
    // Other node types upload nothing, yet still give true on an initialised manager, in line with
    // the Tell calls above.
    return m_bInitialized;
}

bool InterfaceManager::CancelClick(int iNodeId, ENodeType eType)
{
    return Tell<RemoteBinder>(m_bInitialized, [&](RemoteBinder& b) { return b.CancelOperation(iNodeId, eType); });
}

bool InterfaceManager::ConfigurationClick(int iProjectId)
{
    return Tell<RemoteBinder>(m_bInitialized,
                              [&](RemoteBinder& b) { return b.OnProjectServerConfiguration(m_iActiveInterfaceId, iProjectId); });
}

// Source-control entries without function.
bool InterfaceManager::UpdateClick()
{
    return m_bInitialized;
}

bool InterfaceManager::CommitClick()
{
    return m_bInitialized;
}

bool InterfaceManager::AddClick()
{
    return m_bInitialized;
}

bool InterfaceManager::DeleteClick()
{
    return m_bInitialized;
}

bool InterfaceManager::RenameClick()
{
    return m_bInitialized;
}

bool InterfaceManager::ShowLogClick()
{
    return m_bInitialized;
}

bool InterfaceManager::DiffClick()
{
    return m_bInitialized;
}

// Preferences, themes and the command-line launcher.

bool InterfaceManager::PreferencesOk(SPreferences* pPreferences)
{
    return Answer<SettingsBinder>(m_bInitialized, [&](SettingsBinder& b) { return b.SetPreferences(pPreferences); });
}

// Makes the same call as PreferencesColorChanged and restores nothing by itself. What the colours
// become depends on the values the caller has put in pPreferences.
bool InterfaceManager::PreferencesCancel(SPreferences* pPreferences)
{
    return Answer<SettingsBinder>(m_bInitialized, [&](SettingsBinder& b) { return b.SetColorPreferences(pPreferences, true); });
}

bool InterfaceManager::PreferencesColorChanged(SPreferences* pPreferences)
{
    return Answer<SettingsBinder>(m_bInitialized, [&](SettingsBinder& b) { return b.SetColorPreferences(pPreferences, true); });
}

// Leaves the second argument to the caller, where the cancel and colour commands fix it to true.
bool InterfaceManager::PreferencesPreviewChanged(SPreferences* pPreferences, bool bRefresh)
{
    return Answer<SettingsBinder>(m_bInitialized,
                                  [&](SettingsBinder& b) { return b.SetColorPreferences(pPreferences, bRefresh); });
}

bool InterfaceManager::PreferencesImportTheme(int iInterfaceId)
{
    return Answer<SettingsBinder>(m_bInitialized, [&](SettingsBinder& b) { return b.OnImportTheme(iInterfaceId); });
}

bool InterfaceManager::PreferencesExportTheme(int iInterfaceId)
{
    return Answer<SettingsBinder>(m_bInitialized, [&](SettingsBinder& b) { return b.OnExportTheme(iInterfaceId, false); });
}

bool InterfaceManager::CreateLwSymbolicLink()
{
    return SendText(EIM_CreateLwSymbolicLink, nullptr);
}

// The receiver writes its answer into bCreated. The return value only tells that the question was
// sent, so callers should set bCreated beforehand in case nothing answers.
bool InterfaceManager::IsLwSymbolicLinkCreated(bool& bCreated)
{
    return SendRecord(EIM_IsLwSymbolicLinkCreated, &bCreated);
}

// Queries for menu validation and for other parts.

#define LW_EDITOR_QUERY(Name)                                                                                                    \
    bool InterfaceManager::Name(bool& bCan)                                                                                      \
    {                                                                                                                            \
        return Tell<EditorBinder>(m_bInitialized, [&](EditorBinder& b) { return b.Name(bCan); });                                \
    }
// The method and the binder's query share a name, so one macro argument is enough: CanCopy(bCan)
// calls b.CanCopy(bCan). The answer is in bCan and the return value only reflects initialisation.
// Without an editor binder bCan keeps the value the caller gave it.
LW_EDITOR_QUERY(CanCopy)
LW_EDITOR_QUERY(CanUndo)
LW_EDITOR_QUERY(CanRedo)
LW_EDITOR_QUERY(CanPaste)
LW_EDITOR_QUERY(CanFindNext)
#undef LW_EDITOR_QUERY

bool InterfaceManager::CanGoBookmark(bool& bCan)
{
    // Here too the answer is in bCan, which stays untouched when there is no reference binder.
    return Tell<ReferenceBinder>(m_bInitialized, [&](ReferenceBinder& b) { return b.CanGoBookmark(bCan); });
}

bool InterfaceManager::CanGoFileBookmark(bool& bCan)
{
    return Tell<ReferenceBinder>(m_bInitialized, [&](ReferenceBinder& b) { return b.CanGoFileBookmark(bCan); });
}

bool InterfaceManager::GetInterfaceMainEditor(int iInterfaceId, int& iEditorId)
{
    // True does not guarantee a valid id: without a project binder iEditorId is left as it was.
    // Callers should start from a value they can recognise as unset.
    return Tell<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.GetMainEditorID(iInterfaceId, iEditorId); });
}

bool InterfaceManager::GetInterfaceEditor2(int iInterfaceId, int& iEditorId)
{
    return Tell<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.GetEditor2ID(iInterfaceId, iEditorId); });
}

bool InterfaceManager::GetActiveInterfaceMainEditor(int& iEditorId)
{
    return GetInterfaceMainEditor(m_iActiveInterfaceId, iEditorId);
}

bool InterfaceManager::GetActiveInterfaceEditor2(int& iEditorId)
{
    return GetInterfaceEditor2(m_iActiveInterfaceId, iEditorId);
}

bool InterfaceManager::GetSelectedItemInProjectTree(SSelectedTreeNode& node)
{
    // The receiver fills the caller's node through the untyped pointer, so it must treat the
    // record as exactly an SSelectedTreeNode.
    return SendRecord(EIM_GetSelectedTreeNode, &node);
}

bool InterfaceManager::GetSelectedItemsInProjectTree(std::vector<SSelectedTreeNode>& vNodes)
{
    // The record is the vector itself, not its elements. It is not cleared here, so a caller
    // reusing a vector should empty it first.
    return SendRecord(EIM_GetSelectedTreeNodes, &vNodes);
}
