#pragma once

#include <wx/defs.h>

#include <string>

class wxEvtHandler;
class wxMenu;
class wxMenuBar;
class MenuController;

// The ids of the main menu's items. They never change, so that tests can
// name an item; the items built at run time (recent entries, plug-ins) take
// ids from ranges of their own.
enum EMainMenuId
{
    EMM_First = wxID_HIGHEST + 3000,
    // File
    EMM_ShowInitialMenu = EMM_First,
    EMM_NewFile,
    EMM_QuickNewFile,
    EMM_NewProject,
    EMM_QuickNewProject,
    EMM_NewProjectFromTemplate,
    EMM_NewProjectFilesFolders,
    EMM_NewProjectServer,
    EMM_NewProjectWebsite,
    EMM_AddExistingFile,
    EMM_OpenFile,
    EMM_OpenProject,
    EMM_OpenSolution,
    EMM_SaveSolution,
    EMM_CloseFile,
    EMM_CloseProject,
    EMM_CloseAll,
    EMM_Save,
    EMM_SaveAs,
    EMM_SaveProject,
    EMM_SaveAll,
    EMM_PageSetup,
    EMM_Print,
    // Edit
    EMM_Undo,
    EMM_Redo,
    EMM_Cut,
    EMM_Copy,
    EMM_Paste,
    EMM_Delete,
    EMM_SelectAll,
    EMM_GoToLine,
    EMM_ViewBookmarkList,
    EMM_ToggleBookmark,
    EMM_NextBookmark,
    EMM_PrevBookmark,
    EMM_NextDocBookmark,
    EMM_PrevDocBookmark,
    EMM_ToggleFold,
    EMM_MoveRight,
    EMM_MoveLeft,
    EMM_MoveUp,
    EMM_MoveDown,
    EMM_StartSpeaking,
    EMM_StopSpeaking,
    EMM_Preferences,
    // Find
    EMM_Find,
    EMM_FindNext,
    EMM_FindPrevious,
    EMM_UseSelectionForFind,
    EMM_JumpToSelection,
    EMM_FindFile,
    EMM_FindInOpenFiles,
    EMM_FindInAllFiles,
    // View
    EMM_Mode1Layout,
    EMM_Mode2Layout,
    EMM_ShowProjectArea,
    EMM_ShowPreviewArea,
    EMM_InsertPreview,
    EMM_ShowMainEditorArea,
    EMM_ShowEditor2Area,
    EMM_ShowOnlyEditor,
    EMM_ShowInMainWindow,
    EMM_OpenInSepWindow,
    EMM_FocusProjectExplorer,
    EMM_FocusPreview,
    EMM_FocusMainEditor,
    EMM_FocusSecondaryEditor,
    EMM_ShowLineNumbers,
    EMM_ShowWhiteSpace,
    EMM_EnableSyntaxHighlighting,
    EMM_EnableAutoCompletion,
    EMM_ViewProjectTree,
    EMM_ViewFilesByType,
    EMM_ViewOpenFilesTree,
    EMM_ViewBookmarksTree,
    EMM_ShowLexarium,
    EMM_ShowBookmarks,
    EMM_ShowOpenFiles,
    EMM_ToggleFullScreen,
    // Remote
    EMM_ServerManagement,
    EMM_Upload,
    EMM_Cancel,
    EMM_Configuration,
    // Help
    EMM_ShowHelp,
    EMM_OnlineHelp,
    EMM_Support,
    EMM_KeyboardShortcuts,
    EMM_DailyTips,
    EMM_OpenSampleProject,
    EMM_ShowPluginsManager,
    EMM_ShowCommandLineUtility,
    EMM_ShowAbout,
    // Only the items up to here follow the validation.
    EMM_Last = EMM_ShowAbout,
    // The toolbar search field's options
    EMM_SearchCaseSensitive,
    EMM_SearchCaseInsensitive,
    EMM_SearchAlphabetical,
    EMM_SearchModificationDate,
    // Items that hold a sub-menu, and the fixed items of the Plug-ins menu,
    // which is built without update handlers
    EMM_OpenRecent,
    EMM_CreateNewPlugin,
    EMM_PluginRefresh,
    EMM_ShowPluginsErrors,
    // Items built at run time.
    EMM_RecentFirst = EMM_First + 1000,
    EMM_RecentLast = EMM_RecentFirst + 999,
    EMM_PluginFirst,
    EMM_PluginLast = EMM_PluginFirst + 9999,
};

// Builds the main window's menu bar in code, fills the menu controller's
// outlets and binds every item to its action on the handler (the frame).
class MainMenu
{
public:
    static wxMenuBar* build(MenuController& controller, wxEvtHandler& handler);
    // Adds the search-option items to the toolbar field's menu and binds them.
    static void fillSearchFieldMenu(MenuController& controller, wxMenu& menu);
};
