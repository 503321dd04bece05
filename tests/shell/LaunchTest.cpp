// The program-wide windows' launch actions, on the real core's settings.
#include "CoreFixture.h"
#include "GuiTest.h"
#include "HostingRecorders.h"

#include "AppController.h"
#include "ConfigureSavePanel.h"
#include "InitialMenuDialog.h"
#include "SavePanel.h"
#include "SettingsBinder.h"
#include "SheetHost.h"

#include "EIM_RefreshCode.h"
#include "ESM_RefreshCode.h"
#include "ExtraSettings.h"
#include "LanguagesInfo.h"

#include <wx/display.h>
#include <wx/frame.h>

#include <gtk/gtk.h>

#include <fstream>
#include <optional>

namespace
{

// Runs an AppController against a started core and a real main frame. Tests put recorders into the
// controller's dialog pointers, trigger an action, and compare the log text, which fixes both the
// calls and their order. TakeHostLog also empties the log, so each comparison covers only what
// happened since the last one.
class LaunchTest : public CoreTest
{
protected:
    void SetUp() override
    {
        // A failure here leaves SetUp at once and skips the test body, but TearDown still runs,
        // which is why it checks m_pFrame for null.
        ASSERT_TRUE(StartCore(m_recorder));
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(40, 40), wxSize(900, 600));
        m_pFrame->Show();
        m_controller.m_pMainWindow = m_pFrame;
        m_controller.m_iInterfaceId = 7;
        // Lets the log print this frame as "main" instead of an address that changes from run to
        // run.
        HostNames() = SHostNames{nullptr, m_pFrame, nullptr};
        // Drops whatever was logged during start-up, which would otherwise appear in the first
        // comparison of a test.
        HostLog().clear();
    }

    void TearDown() override
    {
        // The names are global and hold the frame's pointer, so they are reset before the frame
        // goes away.
        HostNames() = SHostNames{};
        if (m_pFrame != nullptr)
            m_pFrame->Destroy();
        CoreTest::TearDown();
    }

    // Gives access to the settings the controller reads too, so a value set through it affects the
    // next action. GetInfo hands the record out as an untyped pointer, and the cast is right only
    // for the ESM_ExtraSettings code.
    static ExtraSettings& ProgramSettings()
    {
        void* pRecord = nullptr;
        SettingsBinder::GetThis()->GetInfo(ESM_ExtraSettings, pRecord);
        return *static_cast<ExtraSettings*>(pRecord);
    }

    AppController m_controller;
    wxFrame* m_pFrame = nullptr;
};

// Only a setting that reads as 0 leaves the box unticked. "first", stored as a string, cannot be
// read as an int and gives the same result as 1.
TEST_F(LaunchTest, TheWelcomeWindowIsUpBeforeItsBoxIsTickedUnlessTheSettingIsZero)
{
    RecInitialMenuDialog welcome;
    wxFrame* pSheet = new wxFrame(m_pFrame, wxID_ANY, "welcome");
    welcome.m_pWindow = pSheet;
    // With the pointer already set, showInitialMenu uses this recorder instead of making a window
    // of its own.
    m_controller.m_pInitialMenuDialog = &welcome;
    const struct
    {
        const char* pszName;
        std::optional<std::string> value;
        EDataType eFormat;
        bool bTicked;
    } cases[] = {
        // A new profile's seed holds the setting; one that cannot be read
        // stands for a profile without it.
        {"zero", "0", EDT_Int, false},
        {"one", "1", EDT_Int, true},
        {"not an int", "first", EDT_String, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        if (c.value)
        {
            ASSERT_TRUE(ProgramSettings().SetProgramSetting("InitialSituation", *c.value, c.eFormat));
        }
        m_controller.showInitialMenu();
        // One string holds the whole sequence: the recent projects are filled in first, and the
        // box is ticked afterwards, with the window already up.
        EXPECT_EQ(TakeHostLog(), std::string("InitialMenuDialog.setRecentProjects(other)") +
                                     (c.bTicked ? "; InitialMenuDialog.checkDoNotShowAgainControl(while up)" : ""));
        EXPECT_FALSE(m_pFrame->IsEnabled());
        // Ends the sheet in each round; otherwise the frame would still be disabled from the
        // previous row, and the check above would prove nothing for the next one.
        SheetHost::end(pSheet, 0);
    }
    pSheet->Destroy();
}

TEST_F(LaunchTest, TheWelcomeWindowMadeOnItsFirstShowGetsTheMainWindow)
{
    // No recorder is set this time, so the call has to create the dialog itself and store it in
    // m_pInitialMenuDialog.
    m_controller.showInitialMenu();
    ASSERT_NE(m_controller.m_pInitialMenuDialog, nullptr);
    wxWindow* pWelcome = m_controller.m_pInitialMenuDialog->window();
    EXPECT_EQ(pWelcome->GetParent(), m_pFrame);
    EXPECT_TRUE(SheetHost::isSheet(pWelcome));
    EXPECT_FALSE(m_pFrame->IsEnabled());
    // Closing through the dialog's own handler must also end the sheet, or the main window would
    // stay disabled.
    m_controller.m_pInitialMenuDialog->closeClick();
    EXPECT_TRUE(m_pFrame->IsEnabled());
}

// A null parameter means no text was given: both text setters are skipped and the window keeps
// what it had. With text, the find field is set and the replace field emptied.
TEST_F(LaunchTest, TheFindWindowKeepsItsTextWhenNoneIsGiven)
{
    RecSearchReplaceDialog find;
    m_controller.m_pSearchReplaceDialog = &find;
    const char* pszText = "needle";
    // The parameter is an untyped, non-const pointer, hence the cast. The action code alone picks
    // the scope: index 1 for open files, 2 for all files.
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowFindInOpenFilesDialog, const_cast<char*>(pszText));
    EXPECT_EQ(TakeHostLog(), "SearchReplaceDialog.setTextToFind(\"needle\"); SearchReplaceDialog.setTextToReplace(\"\"); "
                             "SearchReplaceDialog.hideNotFoundLabel(); SearchReplaceDialog.setDocumentSelIndex(1); "
                             "SearchReplaceDialog.showWindow(); SearchReplaceDialog.setMainWindow(main); "
                             "SearchReplaceDialog.performSearchIfAnyText()");
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowFindInAllFilesDialog, nullptr);
    EXPECT_EQ(TakeHostLog(), "SearchReplaceDialog.hideNotFoundLabel(); SearchReplaceDialog.setDocumentSelIndex(2); "
                             "SearchReplaceDialog.showWindow(); SearchReplaceDialog.setMainWindow(main); "
                             "SearchReplaceDialog.performSearchIfAnyText()");
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_CloseFindDialog, nullptr);
    EXPECT_EQ(TakeHostLog(), "SearchReplaceDialog.close()");
}

TEST_F(LaunchTest, ASecondAboutBoxReusesTheWindowAndCentresItAgain)
{
    RecQBSplashWindow about;
    wxFrame* pWindow = new wxFrame(m_pFrame, wxID_ANY, "about", wxDefaultPosition, wxSize(300, 200));
    about.m_pWindow = pWindow;
    m_controller.m_pAbout = &about;
    // The box opens centred over the main window, which lies well inside the screen.
    const wxRect main = m_pFrame->GetRect();
    for (int i = 0; i < 2; ++i)
    {
        // Pushes the window into the corner before each round, so the second pass succeeds only if
        // showing it again centres it again.
        pWindow->Move(3, 3);
        m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowAboutBox, nullptr);
        const wxRect box = pWindow->GetRect();
        // Centres are compared, not corners. Integer halving can lose a pixel on either side,
        // which the tolerance of 2 absorbs. For a frame at 40 with width 900 the centre is 490, so
        // a box 300 wide starts at 340.
        EXPECT_NEAR(box.x + box.width / 2, main.x + main.width / 2, 2);
        EXPECT_NEAR(box.y + box.height / 2, main.y + main.height / 2, 2);
    }
    // The pointer is unchanged, so the second request did not replace the window.
    EXPECT_EQ(m_controller.m_pAbout, &about);
    EXPECT_EQ(TakeHostLog(), "QBSplashWindow.showSplash(0); QBSplashWindow.showSplash(0)");
    pWindow->Destroy();
}

TEST_F(LaunchTest, ThePreferencesGetTheLanguageOnlyOnceOneWasReported)
{
    RecPreferencesWindow preferences;
    m_controller.m_pPreferencesDialog = &preferences;
    SPreferences record;
    record.bSplitHorizontal = true;
    // Registers the record's address, which the log then prints as "record". The expected text
    // thus proves that this very record is passed on, not a copy.
    HostNames().pRecord = &record;
    // The 7 is the interface id given to the controller in SetUp, and the true comes from
    // bSplitHorizontal.
    const std::string fed = "PreferencesDialog.showWindow(); PreferencesDialog.setInterfaceid(7); "
                            "PreferencesDialog.splitEditorArea(true); PreferencesDialog.setPreferences(record)";
    m_controller.refreshSettingsManagerWithIUserParam(ESM_ShowPreferences, &record);
    EXPECT_EQ(TakeHostLog(), fed);
    // The language is remembered by the controller and sent with the next show, after the
    // preferences themselves. Before this call the setter is left out altogether, not called with
    // an empty name.
    m_controller.setMainLanguage("CSS");
    m_controller.refreshSettingsManagerWithIUserParam(ESM_ShowPreferences, &record);
    EXPECT_EQ(TakeHostLog(), fed + "; PreferencesDialog.setCurLangName(\"CSS\")");
    m_controller.closePreferencesDialog();
    EXPECT_EQ(TakeHostLog(), "PreferencesDialog.ClosePreferencesDialog()");
}

// The order differs by window: the tips are shown first and then get their check mark, while the
// shortcuts get their information before they are shown.
TEST_F(LaunchTest, TheSmallWindowsOpenInTheirOrder)
{
    RecDailyTipsDialog tips;
    RecKeyboardShortcutsDialog shortcuts;
    RecCommandLineUtilityDialog utility;
    m_controller.m_pDailyTipsDialog = &tips;
    m_controller.m_pKeyboardShortcutsDialog = &shortcuts;
    m_controller.m_pCommandLineUtilityDialog = &utility;
    int iChecked = 0;
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowDailyTips, &iChecked);
    SShowKeyboardShortcutsDialog request;
    // Differs from the controller's own id of 7, so the 3 in the log shows that the id is taken
    // from the request.
    request.iInterfaceId = 3;
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowKeyboardShortcutsDialog, &request);
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowCommandLineUtilityDialog, nullptr);
    EXPECT_EQ(TakeHostLog(), "DailyTipsDialog.showWindow(); DailyTipsDialog.setCheckedStatus(0); "
                             "KeyboardShortcutsDialog.setKeyShortsDialogInfo(3); KeyboardShortcutsDialog.showWindow(); "
                             "CommandLineUtilityDialog.showWindow()");
}

TEST_F(LaunchTest, QueriesAndClosesBeforeTheWindowsExistAnswerNoAndDoNothing)
{
    for (int iCode : {EIM_IsPreferencesDialogFocussed, EIM_IsOpenFilesDialogFocussed})
    {
        // Starts as true, so the check below passes only if the query really writes its answer.
        bool bFocussed = true;
        m_controller.refreshInterfaceManagerWithIUserParam(iCode, &bFocussed);
        EXPECT_FALSE(bFocussed) << iCode;
    }
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_CloseFindDialog, nullptr);
    m_controller.closePreferencesDialog();
    m_controller.showUserAgreementDialog();
    // Asking about or closing a window must not create it, so the pointers have to be null still.
    EXPECT_EQ(m_controller.m_pSearchReplaceDialog, nullptr);
    EXPECT_EQ(m_controller.m_pPreferencesDialog, nullptr);
    EXPECT_EQ(m_controller.m_pUserAgreementDialog, nullptr);
    EXPECT_TRUE(m_pFrame->IsEnabled());
}

TEST_F(LaunchTest, TheAgreementWaitsForLaunchEndAndBeginsAsASheet)
{
    RecUserAgreementDialog agreement;
    wxFrame* pSheet = new wxFrame(m_pFrame, wxID_ANY, "agreement");
    agreement.m_pWindow = pSheet;
    m_controller.m_pUserAgreementDialog = &agreement;
    // The same call does nothing while m_pUserAgreementDialog is null; with a dialog in place it
    // starts the sheet before returning, and the main window is disabled.
    m_controller.showUserAgreementDialog();
    EXPECT_TRUE(SheetHost::isSheet(pSheet));
    EXPECT_FALSE(m_pFrame->IsEnabled());
    SheetHost::end(pSheet, 0);
    pSheet->Destroy();
}

TEST_F(LaunchTest, TheGuideIsBuiltIntoTheResourcesAsAPdf)
{
    std::ifstream guide(TestEnvironment::ResourcesFolder() + "Mac Loomwright QSG.pdf", std::ios::binary);
    ASSERT_TRUE(guide.good());
    // Five bytes are enough for the signature a PDF starts with. The string is sized beforehand
    // because read writes straight into its buffer.
    std::string head(5, '\0');
    guide.read(&head[0], 5);
    EXPECT_EQ(head, "%PDF-");
    // Its text is not laid out as a resource of its own.
    EXPECT_FALSE(Exists(TestEnvironment::ResourcesFolder() + "Help"));
    // Without the guide the request does nothing.
    m_env.SetVariable("LOOMWRIGHT_RESOURCES", m_env.Root());
    // Nothing is compared here: the test passes if the request returns normally with the resource
    // folder pointing at the test's own root.
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowHelpDialog, nullptr);
}

TEST_F(LaunchTest, ASavePanelOffersTheDefaultExtensionFirstAndStartsAtThePath)
{
    // Set before the panel is configured, since the default extension is expected at the front of
    // the first filter.
    ASSERT_TRUE(ProgramSettings().SetProgramSetting("DefaultEditorExtension", "php", EDT_String));
    std::vector<std::string> vExtensions;
    void* pRecord = nullptr;
    // The extensions come from the core rather than from a fixed list, so the expectation follows
    // the languages the core knows.
    ASSERT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_Languages, pRecord));
    ASSERT_NE(pRecord, nullptr);
    static_cast<LanguagesInfo*>(pRecord)->GetLanguageExtensions(vExtensions);
    ASSERT_FALSE(vExtensions.empty());

    auto* pPanel = new SavePanel(m_pFrame, wxEmptyString, "Save");
    ConfigureSavePanel(*pPanel, m_env.Root() + "site/index.html");
    std::vector<std::string> vFilters;
    // GTK allocates the list for the caller but keeps the filters, so only the list nodes are
    // freed below.
    GSList* pFilters = gtk_file_chooser_list_filters(pPanel->chooser());
    for (GSList* pFilter = pFilters; pFilter != nullptr; pFilter = pFilter->next)
        vFilters.push_back(gtk_file_filter_get_name(GTK_FILE_FILTER(pFilter->data)));
    g_slist_free(pFilters);
    ASSERT_EQ(vFilters.size(), 2u);
    // rfind with position 0 tests for a prefix. If the first known extension were "html", the name
    // would have to begin with "php, html"; the rest is left open.
    EXPECT_EQ(vFilters[0].rfind("php, " + vExtensions.front(), 0), 0u) << vFilters[0];
    EXPECT_EQ(vFilters[1], "All files");
    EXPECT_TRUE(gtk_file_chooser_get_create_folders(pPanel->chooser()));
    // The path is split at its last slash: "site/index.html" gives the name "index.html" and a
    // folder ending in "site", without a trailing slash.
    EXPECT_EQ(pPanel->name(), "index.html");
    EXPECT_EQ(pPanel->folder(), m_env.Root() + "site");

    auto* pUntitled = new SavePanel(m_pFrame, wxEmptyString, "Save");
    // An empty path stands for a document never saved, which gets the name "Untitled".
    ConfigureSavePanel(*pUntitled, "");
    EXPECT_EQ(pUntitled->name(), "Untitled");
    // wx deletes top-level windows later, from the event loop, so the test waits for both to go
    // before TearDown destroys their parent.
    EXPECT_TRUE(DestroyAndWait({pPanel, pUntitled}));
}

// Answers of save prompts that nothing presents yet: they keep the file's
// choice, and the style-sheet one stores its do-not-ask-again choice.
TEST_F(LaunchTest, TheDormantSaveAnswersKeepTheChoiceAndTheSuppression)
{
    m_controller.m_TempSaveFile.iNodeID = 4;
    m_controller.alertDirtyFileCloseIntEnded(1);
    EXPECT_TRUE(m_controller.m_TempSaveFile.bSaveFile);
    // -1 keeps the choice to save just as 1 does; 0 is the answer that clears it.
    m_controller.alertDirtyFileCloseIntEnded(-1);
    EXPECT_TRUE(m_controller.m_TempSaveFile.bSaveFile);
    m_controller.alertDirtyFileCloseIntEnded(0);
    EXPECT_FALSE(m_controller.m_TempSaveFile.bSaveFile);

    m_controller.alertDirtyFileCSSSaveEnded(1, false);
    // -5 is the fallback for a setting that is absent. Getting it back shows that nothing is
    // stored without the do-not-ask-again choice, which a fallback of 0 could not tell from a
    // stored 0.
    EXPECT_EQ(ProgramSettings().GetProgramSettingAsInt("ShowCssSaveAlert", -5), -5);
    m_controller.alertDirtyFileCSSSaveEnded(1, true);
    // With the choice made, two settings are written: the alert is switched off with 0, and the
    // answer itself goes to SaveAllCss, 1 here and 0 after the next call.
    EXPECT_EQ(ProgramSettings().GetProgramSettingAsInt("ShowCssSaveAlert", -5), 0);
    EXPECT_EQ(ProgramSettings().GetProgramSettingAsInt("SaveAllCss", -5), 1);
    m_controller.alertDirtyFileCSSSaveEnded(0, true);
    EXPECT_EQ(ProgramSettings().GetProgramSettingAsInt("SaveAllCss", -5), 0);
    EXPECT_FALSE(m_controller.m_TempSaveFile.bSaveFile);
    // The other two reach the core, which answers without effect.
    m_controller.alertDirtyFileRemEnded(1);
    m_controller.alertDirtyFileProjSaveEnded(0);
}

} // namespace
