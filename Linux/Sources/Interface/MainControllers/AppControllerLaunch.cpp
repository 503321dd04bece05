// The program-wide windows: each is made on first use, kept for the run,
// and called in the order its opening needs.
#include "AppController.h"

#include "AppDelegate.h"
#include "AlertSheet.h"
#include "AppVersion.h"
#include "Browsers/Browsers.h"
#include "CommandLineUtilityDialog.h"
#include "DailyTipsDialog.h"
#include "InitialMenuDialog.h"
#include "KeyboardShortcutsDialog.h"
#include "Paths/Paths.h"
#include "PreferencesDialog.h"
#include "ProjectManager.h"
#include "QBSplashWindow.h"
#include "SearchReplaceDialog.h"
#include "SettingsRecord.h"
#include "SheetHost.h"
#include "UserAgreementDialog.h"
#include "WindowPlacement.h"

#include "ExtraSettings.h"
#include "ProgramDefaults.h"
#include "RecentProjects.h"

#include <wx/frame.h>
#include <wx/accel.h>
#include <wx/menu.h>

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace
{

// Reads the stored value when the settings record exists and the built-in default when it does
// not, so callers get a number even before any settings are there and need no null test of their
// own.
int ProgramSetting(const std::string& name)
{
    ExtraSettings* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    return pSettings != nullptr ? pSettings->GetProgramSettingAsInt(name) : ProgramDefaults::Int(name);
}

// The key of Quit, pressed in the welcome sheet, which disables the menu
// bar's window: the sheet ends as its Close button ends it, then the program
// quits.
void QuitFromWelcome(wxKeyEvent& event)
{
    // Walks from the control that had the key to its sheet, from there to the parent frame, the
    // menu bar and the Quit item. Each step hands a null on to the next, so the single test
    // further down covers a break anywhere in the chain.
    auto* pFrom = wxDynamicCast(event.GetEventObject(), wxWindow);
    wxWindow* pWelcome = pFrom != nullptr ? wxGetTopLevelParent(pFrom) : nullptr;
    auto* pMain = pWelcome != nullptr ? wxDynamicCast(pWelcome->GetParent(), wxFrame) : nullptr;
    wxMenuBar* pBar = pMain != nullptr ? pMain->GetMenuBar() : nullptr;
    wxMenuItem* pItem = pBar != nullptr ? pBar->FindItem(wxID_EXIT) : nullptr;
    // GetAccel builds a new entry that the caller owns, hence the smart pointer. Reading the key
    // from the menu item keeps this handler in step with whatever shortcut the menu gives Quit.
    const std::unique_ptr<wxAcceleratorEntry> pQuit(pItem != nullptr ? pItem->GetAccel() : nullptr);
    auto* pDelegate = dynamic_cast<AppDelegate*>(wxTheApp);
    // Key and modifiers must both match exactly: with Ctrl+Q on the item, Ctrl+Shift+Q is left
    // alone. The accelerator flags and the event's modifiers can be compared because wxWidgets
    // gives Alt, Ctrl and Shift the same bits in both.
    if (pQuit == nullptr || pDelegate == nullptr || pQuit->GetKeyCode() != event.GetKeyCode() ||
        pQuit->GetFlags() != event.GetModifiers())
    {
        // A key hook that does not skip swallows the key, so without this no other key would reach
        // the controls of the sheet.
        event.Skip();
        return;
    }
    pWelcome->Close();
    pDelegate->terminate();
}

} // namespace

// ---------------------------------------------------------------- welcome window and agreement

// Launch end shows them; the core's start only prepares them.
void AppController::showInitialMenuWithRecentProjects(const RecentProjectList& recentProjects)
{
    // Fills the sheet without opening it. Only the delegate is told, and
    // manageInitialMenuAfterUserAgreement asks it later whether the sheet is wanted.
    InitialMenuDialog& welcome = windowOnce(m_pInitialMenuDialog);
    welcome.setRecentProjects(recentProjects);
    welcome.setMainWindow(m_pMainWindow);
    if (m_pAppDelegate != nullptr)
        m_pAppDelegate->setShowInitialMenu(true);
}

void AppController::showUserAgreementParams()
{
    // Called for its effect alone: the window has to exist before showUserAgreementDialog, which
    // does nothing when the pointer is still null.
    windowOnce(m_pUserAgreementDialog);
    if (m_pAppDelegate != nullptr)
        m_pAppDelegate->setShowUserAgreement(true);
}

void AppController::showUserAgreementDialog()
{
    if (m_pUserAgreementDialog != nullptr)
        SheetHost::begin(m_pUserAgreementDialog->window(), m_pMainWindow);
}

void AppController::showInitialMenu()
{
    // The main window is set here only when this call makes the sheet;
    // showInitialMenuWithRecentProjects has already set it on a sheet that it made.
    if (m_pInitialMenuDialog == nullptr)
        windowOnce(m_pInitialMenuDialog).setMainWindow(m_pMainWindow);
    InitialMenuDialog& welcome = *m_pInitialMenuDialog;
    // Stands in when there is no settings record or the record holds no list, so the sheet's rows
    // are replaced on every showing and none stay from an earlier one.
    static const RecentProjectList kNoProjects;
    RecentProjects* pRecent = SettingsRecord<RecentProjects>(ESM_RecentProjects);
    RecentProjectList* pList = pRecent != nullptr ? pRecent->GetRecentProjects() : nullptr;
    welcome.setRecentProjects(pList != nullptr ? *pList : kNoProjects);
    const int iInitialSituation = ProgramSetting("InitialSituation");
    wxWindow* pWindow = welcome.window();
    // The window is kept between showings, so a bare Bind would add the handler once more each
    // time. Unbinding a handler that is not bound only returns false, which makes the first
    // showing no special case.
    pWindow->Unbind(wxEVT_CHAR_HOOK, &QuitFromWelcome);
    pWindow->Bind(wxEVT_CHAR_HOOK, &QuitFromWelcome);
    // The sheet is up at once, so the box is ticked before anyone sees it.
    SheetHost::begin(pWindow, m_pMainWindow);
    if (iInitialSituation != 0)
        welcome.checkDoNotShowAgainControl();
}

void AppController::manageInitialMenuAfterUserAgreement()
{
    // Welcome and tips are decided apart: a file already loaded, or a missing delegate, holds back
    // the welcome sheet, while the tips depend on their own setting alone.
    if (m_pAppDelegate != nullptr && m_pAppDelegate->showInitialMenu() && !m_pAppDelegate->fileLoaded())
        showInitialMenu();
    if (ProgramSetting("ShowDailyTips") != 0)
        showDailyTips(1);
}

// ---------------------------------------------------------------- small windows

void AppController::showDailyTips(int iChecked)
{
    DailyTipsDialog& tips = windowOnce(m_pDailyTipsDialog);
    tips.showWindow();
    tips.setCheckedStatus(iChecked);
}

// The core's text is not used: the box shows the program's own version.
void AppController::showAboutBoxWithText()
{
    std::string version;
    std::string build;
    ProjectManager::SplitAppVersion(LW_APP_VERSION, version, build);
    QBSplashWindow& about = windowOnce(m_pAbout, "about.png", version, build);
    // Without a window there is nothing to centre, yet showSplash below is still called.
    if (wxWindow* pWindow = about.window())
        WindowPlacement::CentreOverMainWindow(pWindow, m_pMainWindow);
    about.showSplash(0.0);
}

// The guide opens in the desktop's viewer of PDF documents; when it cannot,
// an alert says why.
void AppController::showHelpDialogWithParams()
{
    std::string folder;
    struct stat info {};
    // The name is joined to the folder without a separator, so GetResourcesFolder has to deliver a
    // path that ends in a slash. When it fails the path is empty, and the test below stops before
    // stat. A directory of that name is refused too, since only a regular file passes.
    const std::string path = Paths::GetResourcesFolder(folder) ? folder + "Mac Loomwright QSG.pdf" : std::string();
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        alertCannotOpen("The guide could not be opened.", "The file \"" + path + "\" is missing from this installation.");
        return;
    }
    std::string sWhy;
    if (!Browsers::OpenDefault(Browsers::FileUri(path), sWhy))
        alertCannotOpen("The guide could not be opened.", "The desktop could not open the file \"" + path + "\": " + sWhy +
                                                              ". A viewer of PDF documents opens it.");
}

void AppController::alertCannotOpen(const std::string& sMessage, const std::string& sWhy, wxWindow* pOver)
{
    fprintf(stderr, "loomwright: %s %s\n", sMessage.c_str(), sWhy.c_str());
    // Without a window of its own to cover, the alert goes over the main window.
    AlertSheet::begin(pOver != nullptr ? pOver : m_pMainWindow, SAlertTexts{sMessage, "OK", std::string(), std::string(), sWhy});
}

void AppController::showKeyboardShortcutsDialogWithParams(const SShowKeyboardShortcutsDialog& request)
{
    KeyboardShortcutsDialog& shortcuts = windowOnce(m_pKeyboardShortcutsDialog);
    shortcuts.setKeyShortsDialogInfo(request.iInterfaceId);
    shortcuts.showWindow();
}

void AppController::showCommandLineUtilityDialog()
{
    windowOnce(m_pCommandLineUtilityDialog).showWindow();
}

// ---------------------------------------------------------------- find window

// Without a text the window keeps its last one; no search starts here.
void AppController::showFindDlgWithText(const std::optional<std::string>& text, int mode)
{
    SearchReplaceDialog& find = windowOnce(m_pSearchReplaceDialog);
    // An absent text and an empty one differ: the first leaves both fields as they were, the
    // second empties the find field. A given text also clears the replacement, so that an old one
    // is not applied to a new search.
    if (text)
    {
        find.setTextToFind(*text);
        find.setTextToReplace(std::string());
    }
    find.hideNotFoundLabel();
    find.setDocumentSelIndex(mode);
    find.showWindow();
    find.setMainWindow(m_pMainWindow);
    find.performSearchIfAnyText();
}

void AppController::closeFindDlg()
{
    if (m_pSearchReplaceDialog != nullptr)
        m_pSearchReplaceDialog->close();
}

// ---------------------------------------------------------------- preferences

void AppController::showPreferences(const SPreferences& preferences)
{
    PreferencesDialog& window = windowOnce(m_pPreferencesDialog);
    window.showWindow();
    window.setInterfaceid(m_iInterfaceId);
    window.splitEditorArea(preferences.bSplitHorizontal);
    window.setPreferences(preferences);
    // A name stored since start-up counts, even an empty one.
    if (m_bMainLanguageSet)
        window.setCurLangName(m_pMainLanguage);
}

void AppController::closePreferencesDialog()
{
    if (m_pPreferencesDialog != nullptr)
        m_pPreferencesDialog->ClosePreferencesDialog();
}

void AppController::isPreferencesDialogFocussed(bool& bFocussed)
{
    // The answer is written in every case, and it is false for a window that was never made;
    // asking does not create it.
    bFocussed = m_pPreferencesDialog != nullptr && isKeyWindow(m_pPreferencesDialog->window());
}
