/*
 * Declares the link between the main menu and the core. User choices come in as click methods with
 * one common signature, while the core's reports come in through virtual setters, and the stored
 * flags tie the two together because a click asks for the opposite of the last report. Whether an
 * item is enabled is decided from a replaceable queries object. Menu items are reached through
 * plain pointers that this class does not own, and installOn has to run before the menu bar
 * exists.
 */
#pragma once

#include "InterfaceRecords.h"
#include "MenuShortcuts.h"
#include "PluginsRecords.h"
#include "RecentFile.h"
#include "RecentProject.h"

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <memory>
#include <string>
#include <vector>

// The full wx/frame.h is included above because wxWeakRef needs the complete class. Types used
// here only through pointers or references are just named, which keeps their headers out of every
// includer.
class wxFrame;
class wxMenu;
class wxMenuBar;
class wxMenuItem;
class wxUpdateUIEvent;
class wxWindow;
class GoToLineDialog;
class MenuQueries;
class MenuUpdateTrigger;
class ProjectController;
struct SAreaTitles;

// The main menu: its actions, their validation and the menus built at run time.
// Every action sends one call to the core; a few are handled here.
class MenuController
{
public:
    using Action = void (MenuController::*)(wxCommandEvent&);

    // A row of the Open Recent sub-menu. Tags: 0 the projects' header, 1 a
    // project, 2 the separator, 3 the files' header, 4 a file.
    struct SRecentRow
    {
        // The default is also the tag of the projects' header, so a row of any other kind must
        // have its tag set.
        int iTag = 0;
        std::string sTitle;
        std::string sToolTip;
        bool bHidden = false;
    };

    // Leaves the controller usable without a window: the default queries are in place, while the
    // menu bar waits for installOn.
    MenuController();
    // Virtual, since the setters below are open to derived classes. It has to be defined in the
    // .cpp, where the classes held by unique_ptr are complete and can be deleted.
    virtual ~MenuController();
    // The frame's handlers and the update trigger's callback hold this object's address, so a copy
    // would not receive them and would share pointers that the original's destructor cleans up.
    MenuController(const MenuController&) = delete;
    MenuController& operator=(const MenuController&) = delete;

    // Builds the menu bar, puts it on the window and starts its updates.
    void installOn(wxFrame* pMainWindow);
    // Null until installOn has run. The frame holds the bar from then on, so callers must not
    // delete it.
    wxMenuBar* menuBar() const { return m_pMenuBar; }

    // ---- application and help ------------------------------------------------
    void showInitialMenuClick(wxCommandEvent& event);
    // The click methods share the Action signature, so one type of method pointer can refer to any
    // of them. The event matters only where a method has to know which item was chosen.
    void showPreferencesClick(wxCommandEvent& event);
    void showCommandLineUtilityClick(wxCommandEvent& event);
    void showAboutBoxClick(wxCommandEvent& event);
    void showHelpDialogClick(wxCommandEvent& event);
    void getOnlineHelpClick(wxCommandEvent& event);
    void getSupportClick(wxCommandEvent& event);
    void openOurSampleProjectClick(wxCommandEvent& event);
    void keyboardShortcutsClick(wxCommandEvent& event);
    void dailyTipsClick(wxCommandEvent& event);
    void startSpeakingClick(wxCommandEvent& event);
    void stopSpeakingClick(wxCommandEvent& event);
    void quitClick(wxCommandEvent& event);

    // ---- file ----------------------------------------------------------------
    void quickNewFileClick(wxCommandEvent& event);
    void newFileClick(wxCommandEvent& event);
    void newProjectClick(wxCommandEvent& event);
    void quickNewProjectClick(wxCommandEvent& event);
    void newProjectFromTemplateClick(wxCommandEvent& event);
    void newProjectFilesFoldersClick(wxCommandEvent& event);
    void newProjectServerClick(wxCommandEvent& event);
    void newProjectWebsiteClick(wxCommandEvent& event);
    void addExistingFileClick(wxCommandEvent& event);
    void openFileClick(wxCommandEvent& event);
    void openProjectClick(wxCommandEvent& event);
    void closeFileClick(wxCommandEvent& event);
    // Does nothing when the selected node belongs to no project or to the loose files' holder;
    // saveProjectClick keeps the same rule.
    void closeProjectClick(wxCommandEvent& event);
    void closeAllClick(wxCommandEvent& event);
    void saveClick(wxCommandEvent& event);
    void saveAsClick(wxCommandEvent& event);
    void saveProjectClick(wxCommandEvent& event);
    void saveAllClick(wxCommandEvent& event);
    void pageSetupClick(wxCommandEvent& event);
    void printClick(wxCommandEvent& event);
    void openSolutionClick(wxCommandEvent& event);
    void saveSolutionClick(wxCommandEvent& event);

    // ---- edit, go to line, bookmarks and code blocks ---------------------------
    void undoClick(wxCommandEvent& event);
    void redoClick(wxCommandEvent& event);
    // Cut, copy and paste go to the project controller while its tree has the focus and to the
    // core otherwise, never to both.
    void cutClick(wxCommandEvent& event);
    void copyClick(wxCommandEvent& event);
    void pasteClick(wxCommandEvent& event);
    void deleteClick(wxCommandEvent& event);
    void selectAllClick(wxCommandEvent& event);
    void goToLineClick(wxCommandEvent& event);
    // Not an Action but the end of goToLineClick, called with the sheet's return code. Only
    // wxID_OK leads to a call; the sheet pointer is not used.
    void goToLineDidEnd(wxWindow* pSheet, int iReturnCode);
    // Null until goToLineClick has run for the first time; the controller keeps ownership.
    GoToLineDialog* goToLineDialog() const { return m_pGoToLineDialog.get(); }
    void viewBookmarkListClick(wxCommandEvent& event);
    void toggleBookmarkClick(wxCommandEvent& event);
    void nextBookmarkClick(wxCommandEvent& event);
    void prevBookmarkClick(wxCommandEvent& event);
    void nextDocBookmarkClick(wxCommandEvent& event);
    void prevDocBookmarkClick(wxCommandEvent& event);
    void toggleFoldClick(wxCommandEvent& event);
    void moveBlockRightClick(wxCommandEvent& event);
    void moveBlockLeftClick(wxCommandEvent& event);
    void moveBlockUpClick(wxCommandEvent& event);
    void moveBlockDownClick(wxCommandEvent& event);

    // ---- find and the search field's options -----------------------------------
    void findClick(wxCommandEvent& event);
    void findNextClick(wxCommandEvent& event);
    void findPreviousClick(wxCommandEvent& event);
    void useSelectionForFindClick(wxCommandEvent& event);
    void jumpToSelectionClick(wxCommandEvent& event);
    void findFileClick(wxCommandEvent& event);
    void findInOpenFilesClick(wxCommandEvent& event);
    void findInAllFilesClick(wxCommandEvent& event);
    // The four search options form two pairs. Each click marks its own item, clears its partner
    // and sends one flag to the core.
    void setCaseSensitiveSearchClick(wxCommandEvent& event);
    void setCaseInsensitiveSearchClick(wxCommandEvent& event);
    void setAlphabeticalOrderSearchClick(wxCommandEvent& event);
    void setModificationDateOrderSearchClick(wxCommandEvent& event);

    // ---- view, layout and focus ------------------------------------------------
    void layoutMenuClick(wxCommandEvent& event);
    void showProjectAreaClick(wxCommandEvent& event);
    void showPreviewAreaClick(wxCommandEvent& event);
    void insertPreviewClick(wxCommandEvent& event);
    void showMainEditorAreaClick(wxCommandEvent& event);
    void showEditor2AreaClick(wxCommandEvent& event);
    void showOnlyEditorAreaClick(wxCommandEvent& event);
    // The four toggles from here on go through sendToggle: the click leaves the stored state as it
    // is and asks the core for the opposite.
    void showLineNumbersClick(wxCommandEvent& event);
    void showWhiteSpaceClick(wxCommandEvent& event);
    void enablesyntaxHighlightingClick(wxCommandEvent& event);
    void enableAutoCompletionClick(wxCommandEvent& event);
    void viewProjectTreeClick(wxCommandEvent& event);
    void viewFilesByTypeClick(wxCommandEvent& event);
    void viewOpenFilesTreeClick(wxCommandEvent& event);
    void viewBookmarksTreeClick(wxCommandEvent& event);
    // Acts on the frame directly, so it works without the core, and does nothing while the window
    // pointer is null.
    void toggleFullScreenClick(wxCommandEvent& event);
    void openInSepWindowClick(wxCommandEvent& event);
    void showInMainWindowClick(wxCommandEvent& event);
    void foucusProjectExplorerClick(wxCommandEvent& event);
    void foucusPreviewAreaClick(wxCommandEvent& event);
    void foucusMainEditorClick(wxCommandEvent& event);
    void foucusSecondaryEditorClick(wxCommandEvent& event);
    void showLexariumClick(wxCommandEvent& event);
    void showBookmarksClick(wxCommandEvent& event);
    void showOpenFilesClick(wxCommandEvent& event);

    // ---- remote and plug-ins ---------------------------------------------------
    void ServerManagementClick(wxCommandEvent& event);
    // Upload, cancel and configuration act on the node selected at the time of the click, not on
    // the one selected when the menu opened.
    void uploadClick(wxCommandEvent& event);
    void cancelClick(wxCommandEvent& event);
    void configurationClick(wxCommandEvent& event);
    void pluginRefreshClick(wxCommandEvent& event);
    void showPluginsErrrorsClick(wxCommandEvent& event);
    void showPluginsManagerClick(wxCommandEvent& event);
    void createNewPluginClick(wxCommandEvent& event);
    void recentProjectItemClick(wxCommandEvent& event);
    void pluginItemClick(wxCommandEvent& event);

    // ---- validation ------------------------------------------------------------
    // Whether the item may be chosen now, from the answers of the queries.
    bool validateMenuItem(const wxMenuItem* pItem);
    // The same for an item of the main menu named by its fixed id.
    static bool validateMenuItem(int iItemId, int iInterfaceId, MenuQueries& queries);
    // Tests put their own answers in; null goes back to the binders'.
    void setQueries(MenuQueries* pQueries);
    // Safe to call at any time after construction, since a null passed to setQueries selects the
    // controller's own object. The reference goes stale when an injected object is destroyed.
    MenuQueries& queries() const { return *m_pQueries; }

    // ---- states the interface manager reports ------------------------------
    virtual void setLineNumbersState(bool bOn);
    // A click negates the stored flag, so the core has to report a change it has made. With a
    // stored false, a click sends true; without a report, the next click sends true again.
    virtual void setWhiteSpaceState(bool bOn);
    virtual void setSyntaxHighlightingState(bool bOn);
    virtual void setAutoCompletionState(bool bOn);
    virtual void setShowProjectAreaState(bool bShown);
    virtual void setShowPreviewAreaState(bool bShown);
    // The flag here is bCollapsed, the opposite sense of bShown in the two setters above, so one
    // must not be passed on as the other.
    virtual void setShowMainEditorAreaState(bool bCollapsed, bool horizontal);
    virtual void setShowEditor2AreaState(bool bCollapsed, bool horizontal);
    virtual void setShowOnlyEditorAreaState(bool bOnlyEditor, bool horizontal);
    // The controller also calls this itself with the stored layout, from installOn and before each
    // layout request, so an override has to accept the same value repeatedly.
    virtual void setLayoutModeState(int iLayout);
    virtual void setSplitEditorState(const SChangeSplitEditorMode& mode);

    // ---- the main window ----------------------------------------------------
    // wx needs no retargeting of the edit items: the main window's shortcuts
    // act only while it is active. The state is kept for those who ask.
    virtual void mainWindowBecomeKey(bool bKey);
    // Gives back what mainWindowBecomeKey was last told, false before the first call. It does not
    // ask the window.
    bool isMainWindowKey() const { return m_bMainWindowKey; }

    // ---- project codes ------------------------------------------------------
    virtual void setInterfaceId(int iInterfaceId);
    // Is -1 until setInterfaceId is called.
    int interfaceId() const { return m_iInterfaceId; }
    virtual void initRecentProjects();
    virtual void setRecentProjects(const RecentProjectList& projects);
    virtual void setRecentFiles(const RecentFileList& files);
    // Refers to the live list and not to a snapshot, so references to rows should not be kept
    // across a change of the recent projects or files.
    const std::vector<SRecentRow>& recentRows() const { return m_vRecentRows; }

    // ---- plug-ins code 0 --------------------------------------------------------
    virtual void setPluginsMenuItems(const SSetPluginsMenuItems& items);

    // ---- the Upload item's title, set when its menu opens ----------------------
    void updateUploadItem();

    // ---- the open-files menu item (nothing sends it yet) ----------------------
    virtual void invalidateOpenFilesMenuItem(char cValue);

    // A menu title that shows the text as given: "&" doubled, tabs and other
    // control characters made spaces; an empty text is one space.
    static wxString menuTitle(const std::string& text);

    // Outlets of the main window, not owned.
    ProjectController* m_pProjectController = nullptr;
    // Set by installOn and used as the parent of the go-to-line sheet. Being a plain pointer it
    // does not notice the frame's destruction; m_pInstalledOn does.
    wxFrame* m_pMainWindow = nullptr;

    // Menu item outlets, not owned.
    wxMenuItem* m_pNewProjectFromServerMenuItem = nullptr;
    // The outlets are null before the menu is built. Code that may run earlier has to test them,
    // as checkPair, sendToggle and layoutMenuClick do.
    wxMenuItem* m_pNewProjectFromWebsiteMenuItem = nullptr;
    wxMenu* m_pRecentProjectsMenu = nullptr;
    wxMenuItem* m_pRecentProjectsMenuItem = nullptr;
    wxMenu* m_pPluginsMenu = nullptr;
    wxMenuItem* m_pCloseFileMenuItem = nullptr;
    wxMenuItem* m_pCloseProjectMenuItem = nullptr;
    wxMenuItem* m_pCloseAllMenuItem = nullptr;
    wxMenuItem* m_pSaveMenuItem = nullptr;
    wxMenuItem* m_pSaveAsMenuItem = nullptr;
    wxMenuItem* m_pSaveProjectMenuItem = nullptr;
    wxMenuItem* m_pSaveAllMenuItem = nullptr;
    wxMenuItem* m_pUndoMenuItem = nullptr;
    wxMenuItem* m_pRedoMenuItem = nullptr;
    wxMenuItem* m_pCutMenuItem = nullptr;
    wxMenuItem* m_pCopyMenuItem = nullptr;
    wxMenuItem* m_pPasteMenuItem = nullptr;
    wxMenuItem* m_pDeleteMenuItem = nullptr;
    wxMenuItem* m_pSelectAllMenuItem = nullptr;
    wxMenuItem* m_pGoToLineMenuItem = nullptr;
    wxMenuItem* m_pToggleBookmarkMenuItem = nullptr;
    wxMenuItem* m_pPrevBookmarkMenuItem = nullptr;
    wxMenuItem* m_pNextBookmarkMenuItem = nullptr;
    wxMenuItem* m_pPrevDocBookmarkMenuItem = nullptr;
    wxMenuItem* m_pNextDocBookmarkMenuItem = nullptr;
    wxMenuItem* m_pToggleFoldableMenuItem = nullptr;
    wxMenuItem* m_pMoveRightMenuItem = nullptr;
    wxMenuItem* m_pMoveLeftMenuItem = nullptr;
    wxMenuItem* m_pMoveUpMenuItem = nullptr;
    wxMenuItem* m_pMoveDownMenuItem = nullptr;
    wxMenuItem* m_pFindNextMenuItem = nullptr;
    wxMenuItem* m_pFindPrevMenuItem = nullptr;
    wxMenuItem* m_pSelForFindMenuItem = nullptr;
    // The items of the four toggles; sendToggle sets their marks back after wx has changed them.
    wxMenuItem* m_pShowLineNumbersMenuItem = nullptr;
    wxMenuItem* m_pShowWhiteSpaceMenuItem = nullptr;
    wxMenuItem* m_pEnableSyntaxHighlightingMenuItem = nullptr;
    wxMenuItem* m_pEnableAutoCompletionMenuItem = nullptr;
    // The two layout items are told apart by their ids in layoutMenuClick, so their ids must
    // differ.
    wxMenuItem* m_pMode1LayoutMenuItem = nullptr;
    wxMenuItem* m_pMode2LayoutMenuItem = nullptr;
    wxMenuItem* m_pShowInMainWindowMenuItem = nullptr;
    wxMenuItem* m_pShowInSepWindowMenuItem = nullptr;
    wxMenuItem* m_pShowProjectAreaMenuItem = nullptr;
    wxMenuItem* m_pShowPreviewMenuItem = nullptr;
    wxMenuItem* m_pShowMainEditorAreaMenuItem = nullptr;
    wxMenuItem* m_pShowEditor2AreaMenuItem = nullptr;
    wxMenuItem* m_pShowOnlyEditorMenuItem = nullptr;
    wxMenuItem* m_pFocusProjectExplorer = nullptr;
    wxMenuItem* m_pFocusPreviewWindow = nullptr;
    wxMenuItem* m_pFocusMainEditor = nullptr;
    wxMenuItem* m_pFocusSecondaryEditor = nullptr;
    wxMenuItem* m_pToggleFullScreen = nullptr;
    // Two pairs of exclusive choices, case first and then order. checkPair is what keeps each pair
    // to one mark.
    wxMenuItem* m_pSearchFieldMenuSen = nullptr;
    wxMenuItem* m_pSearchFieldMenuInsen = nullptr;
    wxMenuItem* m_pSearchFieldMenuAlp = nullptr;
    wxMenuItem* m_pSearchFieldMenuMod = nullptr;
    wxMenuItem* m_pOpenFilesMenuItem = nullptr;
    wxMenuItem* m_pUploadMenuItem = nullptr;
    wxMenuItem* m_pCancelMenuItem = nullptr;
    wxMenuItem* m_pConfigurationMenuItem = nullptr;
    wxMenuItem* m_pPrintMenuItem = nullptr;
    wxMenuItem* m_pViewFilesByType = nullptr;
    wxMenuItem* m_pShowCommandLineUtilityMenuItem = nullptr;

private:
    // Lets the builder reach the private part when installOn hands it this controller, so changes
    // to private members can affect it as well.
    friend class MainMenu;

    // The selected node's project is a real one, not the loose files' holder.
    bool isRealProject(const SSelectedTreeNode& node);
    // bChecked is the state last stored, not the mark the item shows now, which the click has
    // already flipped.
    void sendToggle(wxCommandEvent& event, wxMenuItem* pItem, bool bChecked, bool (*pfnSend)(bool));
    void setCheck(wxMenuItem* pItem, bool& rState, bool bOn);
    void setTitle(wxMenuItem* pItem, int iKey, const char* szFallback);
    void setAreaTitle(wxMenuItem* pItem, const SAreaTitles& titles, bool bCollapsed, bool horizontal);
    // The order of the arguments decides the outcome: the first item ends checked, the second
    // unchecked.
    void checkPair(wxMenuItem* pOn, wxMenuItem* pOff);
    // This handler and the next two are bound in installOn and unbound in the destructor. A
    // further one needs both steps, because wx does not track this class.
    void OnUpdateMenuItem(wxUpdateUIEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    void OnIdle(wxIdleEvent& event);
    // Open Recent.
    void replaceRecentRows(int iTag, int iHeaderTag, std::vector<SRecentRow> vRows);
    void manageOpenRecentState(int iTotal, int iFiles, int iProjects);
    void rebuildRecentMenu();
    // Plug-ins.
    void appendPluginItem(wxMenu* pMenu, int iPluginId, const SMenuItemInfo& info, std::vector<MenuShortcuts::SKey>& vTaken);

    // Kept between uses, so that opening the sheet again does not build a new dialog.
    std::unique_ptr<GoToLineDialog> m_pGoToLineDialog;
    // Sent along with many commands and used to look up the internal project id.
    int m_iInterfaceId = -1;
    // Stays alive while injected queries are in use, so that setQueries can go back to it at any
    // time.
    std::unique_ptr<MenuQueries> m_pOwnQueries;
    // Points either to the object above or to an injected one, and so never owns what it points
    // to.
    MenuQueries* m_pQueries = nullptr;
    // A plain pointer because the frame deletes its own menu bar. The destructor deletes the bar
    // only after taking it off a frame that is still alive.
    wxMenuBar* m_pMenuBar = nullptr;
    // Cleared by wx when the frame is destroyed, which lets the two objects go in either order.
    wxWeakRef<wxFrame> m_pInstalledOn;
    // Its callback uses this object and the menu bar, so the destructor resets it before anything
    // else. It is null until installOn.
    std::unique_ptr<MenuUpdateTrigger> m_pUpdateTrigger;
    bool m_bMainWindowKey = false;
    // The check states the core last reported; a click sends their negation.
    bool m_bLineNumbers = false;
    // Like the other three flags it starts false, so a click that comes before the core's first
    // report sends true.
    bool m_bWhiteSpace = false;
    bool m_bSyntaxHighlighting = false;
    bool m_bAutoCompletion = false;
    // The core's layout at its start: the editors side by side.
    int m_iLayout = 0;
    // Starts empty, and recentRows gives out a reference to it, so adding or removing rows can
    // invalidate iterators a caller still holds.
    std::vector<SRecentRow> m_vRecentRows;
    int m_iNextPluginId = 0;
};
