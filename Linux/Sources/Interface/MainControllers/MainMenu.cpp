/*
 * Builds the menu bar and the search field's menu from tables of items. Each menu function lists
 * its items, and Fill appends them, stores the created items in the controller's outlets and binds
 * their clicks to the controller's methods. build puts the menus on the bar in order, binds the
 * ids that have no table entry and lets the controller set up its recent projects last. The
 * controller is bound by plain pointer, so it must outlive the clicks of the handler it is bound
 * on.
 */
#include "MainMenu.h"

#include "MenuController.h"

#include <wx/menu.h>

#include <initializer_list>

namespace
{
using MC = MenuController;

// One item of a menu: a separator when the id is 0.
struct SItem
{
    int iId;
    // The text is not copied: both pointers refer to string literals, and the title is UTF-8.
    const char* szTitle;
    const char* szShortcut;
    MenuController::Action pfnAction;
    // Which field of the controller receives the created item; null when the controller does not
    // keep it.
    wxMenuItem* MenuController::*pOutlet;
    wxItemKind eKind;
};

// Without the last two arguments the item is a plain one that is bound but not kept.
// Item(EMM_Find, "Find…", "Ctrl+F", &MC::findClick), for example, has a null outlet and the kind
// wxITEM_NORMAL.
SItem Item(int iId, const char* szTitle, const char* szShortcut, MenuController::Action pfnAction,
           wxMenuItem* MenuController::*pOutlet = nullptr, wxItemKind eKind = wxITEM_NORMAL)
{
    return SItem{iId, szTitle, szShortcut, pfnAction, pOutlet, eKind};
}

// The outlet has no default here, unlike in Item: a check mark has to be set from the program's
// state, and that needs the item at hand.
SItem Check(int iId, const char* szTitle, const char* szShortcut, MenuController::Action pfnAction,
            wxMenuItem* MenuController::*pOutlet)
{
    return SItem{iId, szTitle, szShortcut, pfnAction, pOutlet, wxITEM_CHECK};
}

// Fill recognises a separator by its id of 0 and not by its kind, so a real item must never have
// the id 0.
const SItem kSeparator{0, nullptr, nullptr, nullptr, nullptr, wxITEM_SEPARATOR};

// The toolkit reads the text after a tab as the shortcut: "Save" with "Ctrl+S" becomes
// "Save\tCtrl+S", while "Save Project" with an empty shortcut stays as it is, without a tab.
wxString Label(const SItem& item)
{
    // Titles contain characters outside ASCII, such as the ellipsis, so they are converted as
    // UTF-8 explicitly and do not depend on the locale.
    wxString label = wxString::FromUTF8(item.szTitle);
    if (item.szShortcut != nullptr && *item.szShortcut != '\0')
        label << '\t' << item.szShortcut;
    return label;
}

// Appends at the end of the menu, so several calls on one menu continue it. That is how a submenu
// gets between plain items: one call for the items before it, an Append for the submenu, another
// call for the rest.
void Fill(wxMenu* pMenu, MenuController& controller, wxEvtHandler& handler, std::initializer_list<SItem> items)
{
    for (const SItem& item : items)
    {
        if (item.iId == 0)
        {
            pMenu->AppendSeparator();
            continue;
        }
        wxMenuItem* pItem = pMenu->Append(item.iId, Label(item), wxString(), item.eKind);
        // The menu owns the item and the outlet only points at it, so the outlet is valid no
        // longer than the menu. Filling a second menu with the same outlets would redirect them to
        // the newer items.
        if (item.pOutlet != nullptr)
            controller.*item.pOutlet = pItem;
        // Bound for this id alone, so the same method can serve several items, as layoutMenuClick
        // does. An item without an action still appears, but its click is not bound here.
        if (item.pfnAction != nullptr)
            handler.Bind(wxEVT_MENU, item.pfnAction, &controller, item.iId);
    }
}

wxMenu* FileMenu(MC& c, wxEvtHandler& h)
{
    auto* pNewProject = new wxMenu();
    // The submenu's clicks are bound on the same handler as those of its parent menu, so they need
    // no route of their own.
    Fill(pNewProject, c, h,
         {Item(EMM_QuickNewProject, "Quick New Project", "", &MC::quickNewProjectClick),
          Item(EMM_NewProjectFromTemplate, "From Template…", "Ctrl+Shift+N", &MC::newProjectFromTemplateClick),
          Item(EMM_NewProjectFilesFolders, "From Files and Folders…", "", &MC::newProjectFilesFoldersClick),
          Item(EMM_NewProjectServer, "From Server…", "", &MC::newProjectServerClick, &MC::m_pNewProjectFromServerMenuItem),
          Item(EMM_NewProjectWebsite, "From Web Site…", "", &MC::newProjectWebsiteClick,
               &MC::m_pNewProjectFromWebsiteMenuItem)});
    auto* pMenu = new wxMenu();
    Fill(pMenu, c, h,
         {Item(EMM_NewFile, "New File…", "Ctrl+N", &MC::newFileClick),
          Item(EMM_QuickNewFile, "Quick New File", "Ctrl+Alt+N", &MC::quickNewFileClick)});
    pMenu->Append(EMM_NewProject, "New Project", pNewProject);
    // Created empty and kept in the controller; build calls initRecentProjects only after this
    // menu and its item below are in place.
    c.m_pRecentProjectsMenu = new wxMenu();
    Fill(pMenu, c, h,
         {Item(EMM_AddExistingFile, "Add Existing File…", "", &MC::addExistingFileClick),
          kSeparator,
          Item(EMM_OpenFile, "Open File…", "Ctrl+O", &MC::openFileClick),
          Item(EMM_OpenProject, "Open Project…", "Ctrl+Shift+O", &MC::openProjectClick)});
    // Both the submenu and the item that opens it are kept: the first to change the entries, the
    // second to reach the "Open Recent" line itself.
    c.m_pRecentProjectsMenuItem = pMenu->Append(EMM_OpenRecent, "Open Recent", c.m_pRecentProjectsMenu);
    // Quit uses the toolkit's own wxID_EXIT, while the other items of this menu use EMM ids.
    Fill(pMenu, c, h,
         {Item(EMM_OpenSolution, "Open Solution…", "", &MC::openSolutionClick),
          Item(EMM_SaveSolution, "Save Solution…", "", &MC::saveSolutionClick),
          kSeparator,
          Item(EMM_CloseFile, "Close File", "Ctrl+W", &MC::closeFileClick, &MC::m_pCloseFileMenuItem),
          Item(EMM_CloseProject, "Close Project", "Ctrl+Shift+W", &MC::closeProjectClick, &MC::m_pCloseProjectMenuItem),
          Item(EMM_CloseAll, "Close All", "Ctrl+Alt+W", &MC::closeAllClick, &MC::m_pCloseAllMenuItem),
          kSeparator,
          Item(EMM_Save, "Save", "Ctrl+S", &MC::saveClick, &MC::m_pSaveMenuItem),
          Item(EMM_SaveAs, "Save As…", "Ctrl+Shift+S", &MC::saveAsClick, &MC::m_pSaveAsMenuItem),
          Item(EMM_SaveProject, "Save Project", "", &MC::saveProjectClick, &MC::m_pSaveProjectMenuItem),
          Item(EMM_SaveAll, "Save All", "Ctrl+Alt+S", &MC::saveAllClick, &MC::m_pSaveAllMenuItem),
          kSeparator,
          Item(EMM_PageSetup, "Page Setup…", "", &MC::pageSetupClick),
          Item(EMM_Print, "Print…", "Ctrl+P", &MC::printClick, &MC::m_pPrintMenuItem),
          kSeparator,
          Item(EMM_ShowInitialMenu, "Welcome Window", "", &MC::showInitialMenuClick),
          kSeparator,
          Item(wxID_EXIT, "Quit", "Ctrl+Q", &MC::quitClick)});
    return pMenu;
}

wxMenu* EditMenu(MC& c, wxEvtHandler& h)
{
    // Bookmark List, the two speaking items and Preferences have no outlet, so the controller
    // cannot reach them through a field as it can the other items of this menu.
    auto* pMenu = new wxMenu();
    // Move Right and Left have no shortcut: Tab and Shift+Tab belong to the
    // editor, which indents a selection with them.
    Fill(pMenu, c, h,
         {Item(EMM_Undo, "Undo", "Ctrl+Z", &MC::undoClick, &MC::m_pUndoMenuItem),
          Item(EMM_Redo, "Redo", "Ctrl+Shift+Z", &MC::redoClick, &MC::m_pRedoMenuItem),
          kSeparator,
          Item(EMM_Cut, "Cut", "Ctrl+X", &MC::cutClick, &MC::m_pCutMenuItem),
          Item(EMM_Copy, "Copy", "Ctrl+C", &MC::copyClick, &MC::m_pCopyMenuItem),
          Item(EMM_Paste, "Paste", "Ctrl+V", &MC::pasteClick, &MC::m_pPasteMenuItem),
          Item(EMM_Delete, "Delete", "", &MC::deleteClick, &MC::m_pDeleteMenuItem),
          Item(EMM_SelectAll, "Select All", "Ctrl+A", &MC::selectAllClick, &MC::m_pSelectAllMenuItem),
          kSeparator,
          Item(EMM_GoToLine, "Go to Line…", "Ctrl+L", &MC::goToLineClick, &MC::m_pGoToLineMenuItem),
          kSeparator,
          Item(EMM_ToggleBookmark, "Toggle Bookmark", "Ctrl+F2", &MC::toggleBookmarkClick, &MC::m_pToggleBookmarkMenuItem),
          Item(EMM_NextBookmark, "Next Bookmark", "F2", &MC::nextBookmarkClick, &MC::m_pNextBookmarkMenuItem),
          Item(EMM_PrevBookmark, "Previous Bookmark", "Shift+F2", &MC::prevBookmarkClick, &MC::m_pPrevBookmarkMenuItem),
          Item(EMM_NextDocBookmark, "Next Bookmark in File", "Ctrl+Alt+PgDn", &MC::nextDocBookmarkClick,
               &MC::m_pNextDocBookmarkMenuItem),
          Item(EMM_PrevDocBookmark, "Previous Bookmark in File", "Ctrl+Alt+PgUp", &MC::prevDocBookmarkClick,
               &MC::m_pPrevDocBookmarkMenuItem),
          Item(EMM_ViewBookmarkList, "Bookmark List…", "", &MC::viewBookmarkListClick),
          kSeparator,
          Item(EMM_ToggleFold, "Toggle Foldable Block", "Ctrl+Alt+B", &MC::toggleFoldClick, &MC::m_pToggleFoldableMenuItem),
          Item(EMM_MoveRight, "Move Block Right", "", &MC::moveBlockRightClick, &MC::m_pMoveRightMenuItem),
          Item(EMM_MoveLeft, "Move Block Left", "", &MC::moveBlockLeftClick, &MC::m_pMoveLeftMenuItem),
          Item(EMM_MoveUp, "Move Block Up", "Alt+Up", &MC::moveBlockUpClick, &MC::m_pMoveUpMenuItem),
          Item(EMM_MoveDown, "Move Block Down", "Alt+Down", &MC::moveBlockDownClick, &MC::m_pMoveDownMenuItem),
          kSeparator,
          Item(EMM_StartSpeaking, "Start Speaking", "", &MC::startSpeakingClick),
          Item(EMM_StopSpeaking, "Stop Speaking", "", &MC::stopSpeakingClick),
          kSeparator,
          Item(EMM_Preferences, "Preferences…", "Ctrl+,", &MC::showPreferencesClick)});
    return pMenu;
}

wxMenu* FindMenu(MC& c, wxEvtHandler& h)
{
    auto* pMenu = new wxMenu();
    // Only Find Next, Find Previous and Use Selection for Find are kept in outlets; the other
    // searches are bound and then left alone.
    Fill(pMenu, c, h,
         {Item(EMM_Find, "Find…", "Ctrl+F", &MC::findClick),
          Item(EMM_FindNext, "Find Next", "Ctrl+G", &MC::findNextClick, &MC::m_pFindNextMenuItem),
          Item(EMM_FindPrevious, "Find Previous", "Ctrl+Shift+G", &MC::findPreviousClick, &MC::m_pFindPrevMenuItem),
          Item(EMM_UseSelectionForFind, "Use Selection for Find", "Ctrl+E", &MC::useSelectionForFindClick,
               &MC::m_pSelForFindMenuItem),
          Item(EMM_JumpToSelection, "Jump to Selection", "Ctrl+J", &MC::jumpToSelectionClick),
          kSeparator,
          Item(EMM_FindFile, "Find File…", "Ctrl+Alt+O", &MC::findFileClick),
          Item(EMM_FindInOpenFiles, "Find in Open Files…", "Ctrl+Alt+F", &MC::findInOpenFilesClick),
          Item(EMM_FindInAllFiles, "Find in All Files…", "Ctrl+Shift+F", &MC::findInAllFilesClick)});
    return pMenu;
}

wxMenu* ViewMenu(MC& c, wxEvtHandler& h)
{
    auto* pMenu = new wxMenu();
    // The two layout items share one method and are bound under two ids. They are check items, not
    // radio items, so the toolkit does not clear one when the other is marked; code has to do that
    // through the outlets. Check items start unmarked, and the "Hide" titles are written without
    // looking at the actual layout, so both have to be brought in line with it after the build.
    Fill(pMenu, c, h,
         {Check(EMM_Mode1Layout, "Editors Side by Side", "", &MC::layoutMenuClick, &MC::m_pMode1LayoutMenuItem),
          Check(EMM_Mode2Layout, "Editors One Above the Other", "", &MC::layoutMenuClick, &MC::m_pMode2LayoutMenuItem),
          kSeparator,
          Item(EMM_ShowProjectArea, "Hide Project Area", "Ctrl+Alt+1", &MC::showProjectAreaClick,
               &MC::m_pShowProjectAreaMenuItem),
          Item(EMM_ShowPreviewArea, "Hide Preview Area", "Ctrl+Alt+2", &MC::showPreviewAreaClick, &MC::m_pShowPreviewMenuItem),
          Item(EMM_ShowMainEditorArea, "Hide Left Editor Area", "Ctrl+Alt+3", &MC::showMainEditorAreaClick,
               &MC::m_pShowMainEditorAreaMenuItem),
          Item(EMM_ShowEditor2Area, "Hide Right Editor Area", "Ctrl+Alt+4", &MC::showEditor2AreaClick,
               &MC::m_pShowEditor2AreaMenuItem),
          Item(EMM_ShowOnlyEditor, "Show Left Editor Area Only", "Ctrl+Alt+5", &MC::showOnlyEditorAreaClick,
               &MC::m_pShowOnlyEditorMenuItem),
          Item(EMM_InsertPreview, "Preview Inside or Outside", "", &MC::insertPreviewClick),
          Item(EMM_ShowInMainWindow, "Show in Main Window", "", &MC::showInMainWindowClick, &MC::m_pShowInMainWindowMenuItem),
          Item(EMM_OpenInSepWindow, "Open in Separate Window", "", &MC::openInSepWindowClick, &MC::m_pShowInSepWindowMenuItem),
          kSeparator,
          Item(EMM_FocusProjectExplorer, "Focus To Project Explorer", "Ctrl+1", &MC::foucusProjectExplorerClick,
               &MC::m_pFocusProjectExplorer),
          Item(EMM_FocusPreview, "Focus To Preview", "Ctrl+2", &MC::foucusPreviewAreaClick, &MC::m_pFocusPreviewWindow),
          Item(EMM_FocusMainEditor, "Focus To Left Editor", "Ctrl+3", &MC::foucusMainEditorClick, &MC::m_pFocusMainEditor),
          Item(EMM_FocusSecondaryEditor, "Focus To Right Editor", "Ctrl+4", &MC::foucusSecondaryEditorClick,
               &MC::m_pFocusSecondaryEditor),
          kSeparator,
          Check(EMM_ShowLineNumbers, "Line Numbers", "", &MC::showLineNumbersClick, &MC::m_pShowLineNumbersMenuItem),
          Check(EMM_ShowWhiteSpace, "White Space", "", &MC::showWhiteSpaceClick, &MC::m_pShowWhiteSpaceMenuItem),
          Check(EMM_EnableSyntaxHighlighting, "Syntax Highlighting", "", &MC::enablesyntaxHighlightingClick,
                &MC::m_pEnableSyntaxHighlightingMenuItem),
          Check(EMM_EnableAutoCompletion, "Auto-Completion", "", &MC::enableAutoCompletionClick,
                &MC::m_pEnableAutoCompletionMenuItem),
          kSeparator,
          Item(EMM_ViewProjectTree, "Project Tree", "", &MC::viewProjectTreeClick),
          Item(EMM_ViewFilesByType, "Files by Type", "", &MC::viewFilesByTypeClick, &MC::m_pViewFilesByType),
          Item(EMM_ViewOpenFilesTree, "Open Files Tree", "", &MC::viewOpenFilesTreeClick),
          Item(EMM_ViewBookmarksTree, "Bookmarks Tree", "", &MC::viewBookmarksTreeClick),
          kSeparator,
          Item(EMM_ShowLexarium, "Code Reference", "Ctrl+Shift+R", &MC::showLexariumClick),
          Item(EMM_ShowBookmarks, "Bookmarks", "Ctrl+Shift+K", &MC::showBookmarksClick),
          Item(EMM_ShowOpenFiles, "Open Files", "Ctrl+Shift+E", &MC::showOpenFilesClick, &MC::m_pOpenFilesMenuItem),
          kSeparator,
          Item(EMM_ToggleFullScreen, "Full Screen", "F11", &MC::toggleFullScreenClick, &MC::m_pToggleFullScreen)});
    return pMenu;
}

wxMenu* RemoteMenu(MC& c, wxEvtHandler& h)
{
    auto* pMenu = new wxMenu();
    // Upload, Cancel and Configuration are kept so that they can be updated later; Servers is not.
    Fill(pMenu, c, h,
         {Item(EMM_ServerManagement, "Servers…", "", &MC::ServerManagementClick),
          kSeparator,
          Item(EMM_Upload, "Upload", "Ctrl+Alt+U", &MC::uploadClick, &MC::m_pUploadMenuItem),
          Item(EMM_Cancel, "Cancel", "", &MC::cancelClick, &MC::m_pCancelMenuItem),
          Item(EMM_Configuration, "Configuration…", "", &MC::configurationClick, &MC::m_pConfigurationMenuItem)});
    return pMenu;
}

wxMenu* HelpMenu(MC& c, wxEvtHandler& h)
{
    auto* pMenu = new wxMenu();
    // The Command Line Utility item is the only one here with an outlet.
    Fill(pMenu, c, h,
         {Item(EMM_ShowHelp, "Loomwright Help", "F1", &MC::showHelpDialogClick),
          Item(EMM_OnlineHelp, "Online Help", "", &MC::getOnlineHelpClick),
          Item(EMM_Support, "Get Support", "", &MC::getSupportClick),
          kSeparator,
          Item(EMM_KeyboardShortcuts, "Keyboard Shortcuts", "", &MC::keyboardShortcutsClick),
          Item(EMM_DailyTips, "Daily Tips", "", &MC::dailyTipsClick),
          Item(EMM_OpenSampleProject, "Open Sample Project", "", &MC::openOurSampleProjectClick),
          kSeparator,
          Item(EMM_ShowPluginsManager, "Plugins Manager…", "", &MC::showPluginsManagerClick),
          Item(EMM_ShowCommandLineUtility, "Command Line Utility…", "", &MC::showCommandLineUtilityClick,
               &MC::m_pShowCommandLineUtilityMenuItem),
          kSeparator,
          Item(EMM_ShowAbout, "About Loomwright", "", &MC::showAboutBoxClick)});
    return pMenu;
}
} // namespace

// Call it once per handler: a second call would bind the clicks again and point the outlets at the
// new items. The bar is returned unattached, so the caller has to give it to a frame.
wxMenuBar* MainMenu::build(MenuController& controller, wxEvtHandler& handler)
{
    // Shortcuts of all these menus work side by side in one window. No two items share one at
    // present, so check the other tables before adding a new one.
    auto* pBar = new wxMenuBar();
    pBar->Append(FileMenu(controller, handler), "&File");
    pBar->Append(EditMenu(controller, handler), "&Edit");
    // The mnemonic is the "i" because "F" already opens the File menu; the letters marked with &
    // differ across the whole bar.
    pBar->Append(FindMenu(controller, handler), "F&ind");
    pBar->Append(ViewMenu(controller, handler), "&View");
    pBar->Append(RemoteMenu(controller, handler), "&Remote");
    // Put on the bar empty; its entries have to be added through the controller's pointer.
    controller.m_pPluginsMenu = new wxMenu();
    pBar->Append(controller.m_pPluginsMenu, "&Plugins");
    pBar->Append(HelpMenu(controller, handler), "&Help");
    // The dynamic items' clicks, whatever their number.
    handler.Bind(wxEVT_MENU, &MenuController::recentProjectItemClick, &controller, EMM_RecentFirst, EMM_RecentLast);
    // The range includes both ends, and one method receives it all, so the event's id has to tell
    // which entry was clicked.
    handler.Bind(wxEVT_MENU, &MenuController::pluginItemClick, &controller, EMM_PluginFirst, EMM_PluginLast);
    // None of the tables has an item with these three ids. With the bindings in place now, an item
    // added later under one of them needs no binding of its own.
    handler.Bind(wxEVT_MENU, &MenuController::createNewPluginClick, &controller, EMM_CreateNewPlugin);
    handler.Bind(wxEVT_MENU, &MenuController::pluginRefreshClick, &controller, EMM_PluginRefresh);
    handler.Bind(wxEVT_MENU, &MenuController::showPluginsErrrorsClick, &controller, EMM_ShowPluginsErrors);
    // Must stay after FileMenu, which sets the recent projects menu and its item in the
    // controller.
    controller.initRecentProjects();
    return pBar;
}

// The menu is also its own event handler: a popup menu offers a click to itself before the window,
// so the bindings work whichever window shows it.
void MainMenu::fillSearchFieldMenu(MenuController& controller, wxMenu& menu)
{
    // Fill sets the outlets that the two Check calls below use, so it has to come first. The four
    // items form two either-or pairs, but as check items they are independent for the toolkit; the
    // controller has to clear the other one of a pair.
    Fill(&menu, controller, menu,
         {Check(EMM_SearchCaseSensitive, "Case Sensitive", "", &MC::setCaseSensitiveSearchClick, &MC::m_pSearchFieldMenuSen),
          Check(EMM_SearchCaseInsensitive, "Case Insensitive", "", &MC::setCaseInsensitiveSearchClick,
                &MC::m_pSearchFieldMenuInsen),
          kSeparator,
          Check(EMM_SearchAlphabetical, "Alphabetical Order", "", &MC::setAlphabeticalOrderSearchClick,
                &MC::m_pSearchFieldMenuAlp),
          Check(EMM_SearchModificationDate, "Modification Date Order", "", &MC::setModificationDateOrderSearchClick,
                &MC::m_pSearchFieldMenuMod)});
    // The core starts case-insensitive and alphabetical.
    controller.m_pSearchFieldMenuInsen->Check(true);
    controller.m_pSearchFieldMenuAlp->Check(true);
}
