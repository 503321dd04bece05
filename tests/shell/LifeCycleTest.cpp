// The application object and the main window controller on the real core,
// in the test process: opening paths, the end of launching, the two-pass
// quit, the close button, the order of the teardown, and how the web views
// are to draw, chosen before any of it.
#include "AppController.h"
#include "AppDelegate.h"
#include "CoreFixture.h"
#include "EIM_RefreshCode.h"
#include "EPM_RefreshCode.h"
#include "ExtraSettings.h"
#include "GuiTest.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"
#include "PreferencesDialog.h"
#include "ProjectXml.h"
#include "SProjectCodeRecords.h"
#include "SettingsBinder.h"
#include "WebEngineLoader.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/srchctrl.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

namespace
{
// Written to disk as the project file to open. Its name is what the test looks for in the model,
// and its folder ./css/ is created beside it.
const SProjectXml kSiteProject{"Site", -1, {{ENT_Folder, "./css/", ""}}, {}};

// Records what the life cycle asks of the controller. The core's reports are
// recorded and not dispatched, except the two the life cycle depends on,
// which do what their table entries do: project code 0 hands out the ids,
// interface code 63 grants the next termination request and makes it.
class RecordingController : public AppController
{
public:
    // The log belongs to the fixture, because the destructor below writes an entry that is read
    // after this object is gone.
    explicit RecordingController(std::vector<std::string>& vLog) : m_vLog(vLog) {}

    ~RecordingController() override
    {
        // This body runs before the base class is torn down, so the fields it reports are still
        // readable and show what the teardown had cleared by then.
        std::ostringstream entry;
        entry << "controller deleted; core " << (MasterBinder::HasInstance() ? "alive" : "released") << "; fields "
              << (m_pMainWindow == nullptr && m_pToolBarSearchField == nullptr ? "null" : "set");
        m_vLog.push_back(entry.str());
    }

    void refreshInterfaceManagerWithIUserParam(int iCode, void*) override
    {
        // Recorded before anything else, so a code counts even if there is no delegate to act on
        // it.
        m_vInterfaceCodes.push_back(iCode);
        if (iCode == EIM_CloseApplication && m_pAppDelegate != nullptr)
        {
            // The flag is set before the second request, since it is what tells terminate() that
            // the core has agreed. This runs nested: the first terminate() is still waiting for
            // the core's call to return.
            m_pAppDelegate->setTerminated(true);
            m_pAppDelegate->terminate();
            if (m_fnAfterCloseApplication)
                m_fnAfterCloseApplication();
        }
    }

    void refreshProjectManagerWithIUserParam(int iCode, void* pRecord) override
    {
        m_vProjectCodes.push_back(iCode);
        if (iCode == EPM_FirstInterface && pRecord != nullptr)
        {
            // The cast relies on code 0 carrying this record. The ids are copied out, so the
            // record is not needed after the call.
            const auto& first = *static_cast<const SFirstInterfaceInfo*>(pRecord);
            m_iInterfaceId = first.iInterfaceID;
            m_iInternalProjectId = first.iInternalProjectID;
            // The tests and the fixture read the window's id from the delegate, so it has to learn
            // it here as well.
            if (m_pAppDelegate != nullptr)
                m_pAppDelegate->setInterfaceId(first.iInterfaceID);
        }
        if (iCode == EPM_ShowCloseApplicationDialog && pRecord != nullptr)
            m_lastSaveSheet = *static_cast<const SShowSaveAllDialog*>(pRecord);
    }

    // The codes of these other managers are dropped without a record, so they never reach the base
    // class's own handling.
    void refreshEditorManagerWithIUserParam(int, void*) override {}
    void refreshSettingsManagerWithIUserParam(int, void*) override {}
    void refreshReferenceManagerWithIUserParam(int, void*) override {}
    void refreshHelperManagerWithIUserParam(int, void*) override {}
    void refreshWebRenderManagerWithIUserParam(int, void*) override {}
    void refreshRemoteManagerWithIUserParam(int, void*) override {}
    void refreshPluginsManagerWithIUserParam(int, void*) override {}

    // These overrides log their name, with the argument where it matters, in place of opening
    // dialogs or unpacking files. The tests compare the log as a whole, so an extra call fails
    // them too.
    void showUserAgreementDialog() override { m_vLog.push_back("showUserAgreementDialog"); }
    void showInitialMenu() override { m_vLog.push_back("showInitialMenu"); }
    void showDailyTips(int iChecked) override { m_vLog.push_back("showDailyTips " + std::to_string(iChecked)); }
    void closePreferencesDialog() override { m_vLog.push_back("closePreferencesDialog"); }
    void closeOpenFiles() override { m_vLog.push_back("closeOpenFiles"); }
    void unzipMarrowbyTheme(const std::string& path) override { m_vLog.push_back("unzipMarrowbyTheme " + path); }
    void unzipLwPlugin(const std::string& path) override { m_vLog.push_back("unzipLwPlugin " + path); }

    size_t Count(const std::vector<int>& vCodes, int iCode) const
    {
        return static_cast<size_t>(std::count(vCodes.begin(), vCodes.end(), iCode));
    }

    std::vector<std::string>& m_vLog;
    std::vector<int> m_vInterfaceCodes;
    std::vector<int> m_vProjectCodes;
    // A copy, because the test answers the prompt after the call that delivered it has returned.
    SShowSaveAllDialog m_lastSaveSheet;
    // Empty unless a test sets it. It runs while the core's call is still on the stack, which lets
    // a test look at the state from inside.
    std::function<void()> m_fnAfterCloseApplication;
};

// A delegate beside the test program's own application object, which stays
// the one wx knows; the end of the event loop is only counted.
class TestDelegate : public AppDelegate
{
public:
    using AppDelegate::buildMainWindow;

    // Counts in place of ending the loop, which here would be the test program's.
    void ExitMainLoop() override { ++m_iExitRequests; }

    int m_iExitRequests = 0;
};

class LifeCycleTest : public CoreTest
{
protected:
    void SetUp() override
    {
        m_pDelegate = std::make_unique<TestDelegate>();
        // Constructing an application object makes it the one wx knows, so the test program's own
        // is put back at once.
        wxAppConsole::SetInstance(m_pTestApp);
    }

    void TearDown() override
    {
        // Takes down the windows, the core and the controller before the delegate goes. The
        // teardown test has already made this call itself, so a second one must do no harm.
        m_pDelegate->applicationWillTerminate();
        m_pDelegate.reset();
        // Destroying an application object clears wx's instance pointer, so it has to be set again
        // before the base fixture continues.
        wxAppConsole::SetInstance(m_pTestApp);
        CoreTest::TearDown();
    }

    // The core's first phase, then the main window around the recording
    // controller, whose waking runs the second phase.
    void Start()
    {
        // The first phase has to come before the window, because building the window wakes the
        // controller and that runs the second phase.
        ASSERT_TRUE(MasterBinder::GetInstance()->InitPreInterface());
        // Held here only for looking at: the delegate's teardown deletes the controller.
        m_pController = new RecordingController(m_vLog);
        m_pDelegate->buildMainWindow(m_pController);
        // An id of -1 would mean that project code 0 never arrived.
        ASSERT_NE(-1, m_pDelegate->interfaceId());
        // The window comes forward, as it does once shown.
        ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(m_pDelegate->interfaceId()));
        // What starting up logged is dropped, so each test sees only what its own steps caused.
        m_vLog.clear();
        m_pController->m_vInterfaceCodes.clear();
        m_pController->m_vProjectCodes.clear();
    }

    // Fetched anew on each call and usable only while the core lives.
    static ProjectManager& Manager() { return *ProjectBinder::GetThis()->GetManager(); }

    // What a path can change in the model: the window's projects and the
    // files and folders of each.
    std::string Model()
    {
        std::ostringstream text;
        for (int iProject : Manager().FindInterface(m_pDelegate->interfaceId())->lProjectIDs)
        {
            const SProject* pProject = Manager().FindProject(iProject);
            // A project with id 3, two files and one folder adds "3:2/1 ". Two such texts are
            // compared to tell that nothing was opened.
            text << iProject << ":" << pProject->lFileIDs.size() << "/" << pProject->lFolderIDs.size() << " ";
        }
        return text.str();
    }

    static ExtraSettings& ProgramSettings()
    {
        // GetInfo fills in the pointer. The reference leads to the record that the launch code
        // consults, so a setting changed through it takes effect there.
        void* pRecord = nullptr;
        SettingsBinder::GetThis()->GetInfo(ESM_ExtraSettings, pRecord);
        return *static_cast<ExtraSettings*>(pRecord);
    }

    // Initialised with the fixture, before SetUp creates the delegate, so it still gets the test
    // program's object.
    wxAppConsole* m_pTestApp = wxAppConsole::GetInstance();
    std::unique_ptr<TestDelegate> m_pDelegate;
    RecordingController* m_pController = nullptr;
    std::vector<std::string> m_vLog;
};

TEST_F(LifeCycleTest, APathOpensByItsKindWithTheFolderTestFirstAndTheExtensionInAnyCase)
{
    Start();
    m_env.WriteFile("Site/css/a.css", "a{}");
    const std::string sProject = m_env.WriteFile("Site/Site.LWPROJ", kSiteProject.Text());
    // A folder whose name ends like a project file. If the extension were looked at before the
    // kind of path, it would be read as a project.
    const std::string sFolder = m_env.Root() + "site.lwproj";
    m_env.WriteFile("site.lwproj/index.html", "<p>");
    const std::string sPage = m_env.WriteFile("page.html", "<p>");
    // The content is no real archive; that is enough, since the unpacking methods only log their
    // path.
    const std::string sTheme = m_env.WriteFile("Night.QBT", "zip");
    const std::string sPlugin = m_env.WriteFile("tool.lwplg", "zip");
    ProjectManager& manager = Manager();
    const int iWindow = m_pDelegate->interfaceId();
    // Loose files and folders are looked up in this internal project, not in one opened from a
    // project file.
    const int iInternal = m_pController->m_iInternalProjectId;

    // bAnswer is what application() returns and bFileLoaded whether a document counts as opened.
    // They differ for packages, which are handled but open nothing. An empty fnOpened means that
    // the model must stay as it was.
    struct SCase
    {
        const char* szName;
        std::string sPath;
        bool bAnswer;
        bool bFileLoaded;
        std::vector<std::string> vCalls;
        std::function<bool()> fnOpened;
    };
    const std::vector<SCase> vCases{
        {"project in capitals", sProject, true, true, {},
         [&] { return manager.FindProject(manager.FindInterface(iWindow)->lProjectIDs.back())->sProjectName == "Site"; }},
        {"folder named like a project", sFolder, true, true, {},
         [&]
         {
             // The id starts at -1 so that both the answer and the id handed back are checked. The
             // model keeps folder paths with a closing slash, hence the added one.
             int iFolder = -1;
             return manager.GetFolderID(iInternal, sFolder + "/", iFolder) && iFolder != -1;
         }},
        {"missing path", m_env.Root() + "gone.html", false, false, {}, nullptr},
        {"theme package", sTheme, true, false, {"unzipMarrowbyTheme " + sTheme}, nullptr},
        {"plug-in package", sPlugin, true, false, {"unzipLwPlugin " + sPlugin}, nullptr},
        {"any other file", sPage, true, true, {},
         [&]
         {
             int iFile = -1;
             return manager.GetFileID(iInternal, sPage, iFile) && iFile != -1;
         }},
    };
    for (const SCase& c : vCases)
    {
        SCOPED_TRACE(c.szName);
        // An earlier case may have set the flag: the project sets it, and the missing path after
        // it expects false.
        m_pDelegate->setFileLoaded(false);
        m_vLog.clear();
        // Taken anew for each case, since what earlier cases opened stays open.
        const std::string sBefore = Model();
        const size_t nCodesBefore = m_pController->m_vProjectCodes.size();

        EXPECT_EQ(c.bAnswer, m_pDelegate->application(c.sPath));
        EXPECT_EQ(c.bFileLoaded, m_pDelegate->fileLoaded());
        EXPECT_EQ(c.vCalls, m_vLog);
        if (c.fnOpened)
            EXPECT_TRUE(c.fnOpened());
        else
        {
            // Equal totals could hide work begun and undone, so the number of project codes must
            // not have grown either.
            EXPECT_EQ(sBefore, Model());
            EXPECT_EQ(nCodesBefore, m_pController->m_vProjectCodes.size());
        }
    }
}

// What the test saw when the main window was first painted.
struct SFirstPaint
{
    std::function<bool()> fnOpen;
    bool bPainted = false;
    bool bOpenWhenPainted = false;
};

gboolean RecordFirstPaint(GtkWidget*, cairo_t*, gpointer pData)
{
    auto* pPaint = static_cast<SFirstPaint*>(pData);
    // Only the first paint counts; a later one would find the document open and overwrite the
    // answer.
    if (!pPaint->bPainted)
        pPaint->bOpenWhenPainted = pPaint->fnOpen();
    pPaint->bPainted = true;
    // FALSE lets the toolkit go on and draw the window.
    return FALSE;
}

TEST_F(LifeCycleTest, ACommandLineDocumentOpensAfterTheWindowIsFirstPaintedAndAFolderAtOnce)
{
    Start();
    m_env.WriteFile("Site/css/a.css", "a{}");
    const std::string sFolder = m_env.Root() + "Site";
    const std::string sPage = m_env.WriteFile("page.html", "<p>first</p>");
    ProjectManager& manager = Manager();
    const int iInternal = m_pController->m_iInternalProjectId;
    SFirstPaint paint;
    // Asks the model directly. The paint handler and the test share this question, so both mean
    // the same by open.
    paint.fnOpen = [&]
    {
        int iFile = -1;
        return manager.GetFileID(iInternal, sPage, iFile) && iFile != -1;
    };
    wxFrame* pWindow = m_pDelegate->mainWindow();
    ASSERT_NE(nullptr, pWindow);
    // Connected before the window is shown, so the first paint cannot be missed.
    g_signal_connect(pWindow->GetHandle(), "draw", G_CALLBACK(&RecordFirstPaint), &paint);
    m_pDelegate->setFileLoaded(false);

    m_pDelegate->openCommandLine({sFolder, sPage});
    int iFolder = -1;
    // Still inside the same turn, with no events handled: the folder is in the model and the page
    // is not.
    EXPECT_TRUE(manager.GetFolderID(iInternal, sFolder + "/", iFolder) && iFolder != -1);
    EXPECT_FALSE(paint.fnOpen());
    // The flag is already true while the page is waiting, which keeps the welcome window from
    // coming up in the meantime.
    EXPECT_TRUE(m_pDelegate->fileLoaded());

    pWindow->Show();
    EXPECT_TRUE(PumpUntil(paint.fnOpen));
    EXPECT_TRUE(paint.bPainted);
    // The page was not yet in the model at the first paint, so it was opened afterwards.
    EXPECT_FALSE(paint.bOpenWhenPainted);
    // The handler holds the address of a local variable and must be gone before that variable is,
    // as the window lives on until TearDown.
    g_signal_handlers_disconnect_by_data(pWindow->GetHandle(), &paint);
}

TEST_F(LifeCycleTest, LaunchEndShowsTheAgreementOrTheWelcomeWindowAndTheTipsAsTheSettingsAsk)
{
    Start();
    struct SCase
    {
        bool bAgreementDue;
        bool bWelcomeDue;
        bool bFileLoaded;
        int iShowDailyTips;
        std::vector<std::string> vShown;
    };
    // The agreement comes first and alone, even with a file loaded. An opened file keeps the
    // welcome window away. The tips follow the welcome window only, and only for the setting 1,
    // not for 0 or 2.
    const std::vector<SCase> vCases{
        {true, true, false, 1, {"showUserAgreementDialog"}},
        {true, true, true, 1, {"showUserAgreementDialog"}},
        {true, false, false, 0, {"showUserAgreementDialog"}},
        {false, true, false, 1, {"showInitialMenu", "showDailyTips 1"}},
        {false, true, false, 0, {"showInitialMenu"}},
        {false, true, false, 2, {"showInitialMenu"}},
        {false, true, true, 1, {}},
        {false, false, false, 1, {}},
    };
    for (const SCase& c : vCases)
    {
        SCOPED_TRACE(testing::Message() << "agreement " << c.bAgreementDue << ", welcome " << c.bWelcomeDue
                                        << ", file loaded " << c.bFileLoaded << ", tips " << c.iShowDailyTips);
        ASSERT_TRUE(ProgramSettings().SetProgramSetting("ShowDailyTips", c.iShowDailyTips));
        // The same delegate goes through the end of launching in each round, so all its inputs are
        // set afresh.
        m_pDelegate->setShowUserAgreement(c.bAgreementDue);
        m_pDelegate->setShowInitialMenu(c.bWelcomeDue);
        m_pDelegate->setFileLoaded(c.bFileLoaded);
        m_vLog.clear();
        m_pDelegate->applicationDidFinishLaunching();
        EXPECT_EQ(c.vShown, m_vLog);
    }
}

TEST_F(LifeCycleTest, QuitWithNothingUnsavedEndsTheLoopOnlyAfterTheCoreCallReturned)
{
    Start();
    // Starts at -1 so that a callback that never ran is not mistaken for the wanted 0.
    int iExitsInsideTheCore = -1;
    m_pController->m_fnAfterCloseApplication = [&] { iExitsInsideTheCore = m_pDelegate->m_iExitRequests; };

    // With nothing modified the whole exchange happens inside this call: the core is asked, sends
    // its closing code, and the controller makes the second request.
    m_pDelegate->terminate();
    EXPECT_EQ(std::vector<int>{EIM_CloseApplication}, m_pController->m_vInterfaceCodes);
    EXPECT_EQ(0, iExitsInsideTheCore);
    EXPECT_TRUE(m_pDelegate->terminated());
    // The request to end the loop is left to a later event, so the loop cannot end while the core
    // is still on the stack.
    EXPECT_EQ(0, m_pDelegate->m_iExitRequests);
    EXPECT_TRUE(PumpUntil([&] { return m_pDelegate->m_iExitRequests > 0; }));
    // The condition is never true, so this handles events for the full 100 ms and gives a second
    // exit request time to show up.
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(1, m_pDelegate->m_iExitRequests);
}

TEST_F(LifeCycleTest, AModifiedFileHoldsTheQuitUntilItsPromptIsAnswered)
{
    Start();
    ASSERT_TRUE(m_pDelegate->application(m_env.WriteFile("page.html", "<p>")));
    int iFile = -1;
    ASSERT_TRUE(Manager().GetFileID(m_pController->m_iInternalProjectId, m_env.Root() + "page.html", iFile));
    // Changes the text in the core only; the file on disk keeps "<p>".
    ASSERT_TRUE(ProjectBinder::GetThis()->ModifyFileContent(iFile, "typed"));

    // Pass 1 twice: the prompt is cancelled by never being answered.
    for (size_t nRequest = 1; nRequest <= 2; ++nRequest)
    {
        m_pDelegate->terminate();
        // The count follows the requests, 1 and then 2, so an unanswered prompt does not block the
        // next one.
        EXPECT_EQ(nRequest, m_pController->Count(m_pController->m_vProjectCodes, EPM_ShowCloseApplicationDialog));
        EXPECT_EQ(0u, m_pController->Count(m_pController->m_vInterfaceCodes, EIM_CloseApplication));
        EXPECT_FALSE(m_pDelegate->terminated());
    }
    // An exit would come from a later event, so its absence can be judged only after events have
    // been handled.
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(0, m_pDelegate->m_iExitRequests);

    // Don't Save.
    SShowSaveAllDialog& sheet = m_pController->m_lastSaveSheet;
    // The rows are keyed by file id, and the modified page must be among them.
    ASSERT_EQ(1u, sheet.modifiedFiles.count(iFile));
    // Clearing the flag in each row is the answer not to save.
    for (auto& row : sheet.modifiedFiles)
        row.second.bSaveFile = false;
    // With the prompt answered the core goes on by itself: no third terminate() is needed for the
    // closing code to arrive.
    ASSERT_TRUE(
        ProjectBinder::GetThis()->OnCloseApplicationDialogOK(sheet.modifiedFiles, sheet.quickFiles, sheet.quickProjects));
    EXPECT_EQ(1u, m_pController->Count(m_pController->m_vInterfaceCodes, EIM_CloseApplication));
    EXPECT_TRUE(m_pDelegate->terminated());
    EXPECT_TRUE(PumpUntil([&] { return m_pDelegate->m_iExitRequests == 1; }));
    // The typed text was dropped and the file was not written.
    EXPECT_EQ("<p>", ReadFileText(m_env.Root() + "page.html"));
}

TEST_F(LifeCycleTest, ALogOutIsRefusedAndStartsTheQuitUnlessTheCoreHasFinished)
{
    Start();
    ASSERT_TRUE(m_pDelegate->application(m_env.WriteFile("page.html", "<p>")));
    int iFile = -1;
    ASSERT_TRUE(Manager().GetFileID(m_pController->m_iInternalProjectId, m_env.Root() + "page.html", iFile));
    ASSERT_TRUE(ProjectBinder::GetThis()->ModifyFileContent(iFile, "typed"));

    wxCloseEvent logOut(wxEVT_QUERY_END_SESSION);
    // A veto counts only on an event that allows one, so this has to be set by hand.
    logOut.SetCanVeto(true);
    m_pDelegate->ProcessEvent(logOut);
    // The session is held back because the quit has to wait for the prompt, which the same event
    // has brought up.
    EXPECT_TRUE(logOut.GetVeto());
    EXPECT_EQ(1u, m_pController->Count(m_pController->m_vProjectCodes, EPM_ShowCloseApplicationDialog));

    // Stands for the core having agreed to close, without going through the prompt.
    m_pDelegate->setTerminated(true);
    wxCloseEvent secondLogOut(wxEVT_QUERY_END_SESSION);
    secondLogOut.SetCanVeto(true);
    m_pDelegate->ProcessEvent(secondLogOut);
    EXPECT_FALSE(secondLogOut.GetVeto());
    // Still 1: the second event is let through and does not start another quit.
    EXPECT_EQ(1u, m_pController->Count(m_pController->m_vProjectCodes, EPM_ShowCloseApplicationDialog));
}

TEST_F(LifeCycleTest, TheCloseButtonAsksTheCoreAndLeavesTheWindowToIt)
{
    Start();
    wxFrame* pFrame = m_pDelegate->mainWindow();
    ASSERT_NE(nullptr, pFrame);
    pFrame->Show();

    // Close() returns false when the event is vetoed, so the window stays until the core decides.
    EXPECT_FALSE(pFrame->Close());
    // Deletion of a frame is put off to a later event, so time is given for one before the window
    // is checked.
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(pFrame, m_pDelegate->mainWindow());
    EXPECT_FALSE(pFrame->IsBeingDeleted());
    EXPECT_EQ(1u, m_pController->Count(m_pController->m_vInterfaceCodes, EIM_SendInterfaceToDock));

    // A close that cannot be refused takes the window; nothing keeps it.
    EXPECT_TRUE(pFrame->Close(true));
    // The frame is deleted only once events are handled; after that both the controller and the
    // delegate must have forgotten it.
    EXPECT_TRUE(PumpUntil([&] { return m_pController->m_pMainWindow == nullptr; }));
    EXPECT_EQ(nullptr, m_pDelegate->mainWindow());
}

TEST_F(LifeCycleTest, TeardownClosesTheDialogsThenTheWindowsWhileTheCoreLivesThenTheCoreThenTheController)
{
    Start();
    wxFrame* pFrame = m_pDelegate->mainWindow();
    pFrame->Show();
    // A window made on first use and closed since is taken down by its own
    // controller, before the others go.
    m_pController->showPreferences(SPreferences());
    // Kept because closing only hides the window, and the test needs it again to watch its
    // destruction.
    wxWindow* pPreferences = m_pController->m_pPreferencesDialog->window();
    m_pController->m_pPreferencesDialog->ClosePreferencesDialog();
    pPreferences->Bind(wxEVT_DESTROY,
                       [&](wxWindowDestroyEvent& event)
                       {
                           // Skipping lets the other handlers of the event run as well, among them
                           // those that clear fields.
                           event.Skip();
                           // Destroy events travel up from child windows, so only the one for the
                           // window itself is logged.
                           if (event.GetEventObject() == pPreferences)
                               m_vLog.push_back(std::string("preferences destroyed; field ") +
                                                (m_pController->m_pPreferencesDialog == nullptr ? "null" : "set"));
                       });
    // A window of its own that belongs to the main window goes once only.
    (new wxDialog(pFrame, wxID_ANY, "Tips"))->Show();
    auto* pSearch = new wxSearchCtrl(pFrame, wxID_ANY);
    m_pController->m_pToolBarSearchField = pSearch;
    // Registers the field to become null when the control goes. The destructor's entry reports
    // this field among the others.
    m_pController->clearOnDestroy(m_pController->m_pToolBarSearchField);
    pSearch->SetFocus();
    // The field's last event reaches the core, as a focused control's may.
    pSearch->Bind(wxEVT_DESTROY,
                  [&](wxWindowDestroyEvent& event)
                  {
                      event.Skip();
                      if (event.GetEventObject() != pSearch)
                          return;
                      // The instance is asked for first, so a released core is reported as gone
                      // and not called. Activating the window then shows that it still answers,
                      // and does not merely exist.
                      m_vLog.push_back(std::string("search field destroyed; core ") +
                                       (InterfaceBinder::HasInstance() &&
                                                InterfaceBinder::GetThis()->OnInterfaceActivate(m_pDelegate->interfaceId())
                                            ? "answers"
                                            : "gone"));
                  });

    m_pDelegate->terminate();
    ASSERT_TRUE(PumpUntil([&] { return m_pDelegate->m_iExitRequests == 1; }));
    // Called by hand, because the exit request is only counted and no loop ends here to bring this
    // about.
    m_pDelegate->applicationWillTerminate();

    // The search field goes with the main window, its parent, and the core must still answer at
    // that moment. The controller comes last, after the core, so it can report both the released
    // core and its own cleared fields.
    const std::vector<std::string> vExpected{
        "closePreferencesDialog",
        "closeOpenFiles",
        "preferences destroyed; field null",
        "search field destroyed; core answers",
        "controller deleted; core released; fields null",
    };
    EXPECT_EQ(vExpected, m_vLog);
    EXPECT_FALSE(MasterBinder::HasInstance());
    EXPECT_EQ(nullptr, m_pDelegate->mainWindow());
    EXPECT_EQ(nullptr, m_pDelegate->m_pAppController);
}

TEST_F(LifeCycleTest, AControlDestroyedWhileRunningLeavesItsFieldNull)
{
    Start();
    auto* pSearch = new wxSearchCtrl(m_pDelegate->mainWindow(), wxID_ANY);
    m_pController->m_pToolBarSearchField = pSearch;
    m_pController->clearOnDestroy(m_pController->m_pToolBarSearchField);
    // Deleting the control directly sends its destroy event at once, so the field is null without
    // any events being pumped.
    delete pSearch;
    EXPECT_EQ(nullptr, m_pController->m_pToolBarSearchField);
    // Only the field registered for the control is cleared; the window it sat in is untouched.
    EXPECT_NE(nullptr, m_pController->m_pMainWindow);
}

// A compositing manager of the test's own: it holds the screen's selection
// for as long as it lives.
class CompositingManager
{
public:
    // Opens a connection of its own to the default display, which also tells the number of the
    // default screen.
    CompositingManager() : m_pConnection(xcb_connect(nullptr, &m_iScreen))
    {
        const xcb_setup_t* pSetup = xcb_get_setup(m_pConnection);
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(pSetup);
        // The iterator starts at screen 0 and has to be moved to the one the connection named.
        for (int i = 0; i < m_iScreen; ++i)
            xcb_screen_next(&screen);
        const xcb_window_t window = xcb_generate_id(m_pConnection);
        // A selection needs a window as its owner. This one is one pixel in size, takes input only
        // and is never mapped, so nothing appears.
        xcb_create_window(m_pConnection, XCB_COPY_FROM_PARENT, window, screen.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // The selection is named after the screen: for screen 0 it is "_NET_WM_CM_S0".
        const std::string sName = "_NET_WM_CM_S" + std::to_string(m_iScreen);
        xcb_intern_atom_reply_t* pAtom = xcb_intern_atom_reply(
            m_pConnection, xcb_intern_atom(m_pConnection, 0, static_cast<uint16_t>(sName.size()), sName.c_str()),
            nullptr);
        xcb_set_selection_owner(m_pConnection, window, pAtom->atom, XCB_CURRENT_TIME);
        free(pAtom);
        // Requests are buffered. Waiting for the answer to any later one makes sure that the
        // server has handled the change of owner before the constructor returns.
        free(xcb_get_input_focus_reply(m_pConnection, xcb_get_input_focus(m_pConnection), nullptr));
    }
    // Closing the connection destroys its window, and the selection loses its owner with it.
    ~CompositingManager() { xcb_disconnect(m_pConnection); }
    // A copy would close the same connection a second time.
    CompositingManager(const CompositingManager&) = delete;
    CompositingManager& operator=(const CompositingManager&) = delete;

private:
    // Declared before the connection because members are initialised in that order: xcb_connect
    // writes the screen number here, and a later default of 0 would wipe it out.
    int m_iScreen = 0;
    xcb_connection_t* m_pConnection;
};

// How the web views draw is decided before the toolkit and its threads
// start, so from the display itself: by whether a compositing manager holds
// the screen's selection, as the toolkit would tell.
TEST(DrawingChoiceTest, TheDisplayItselfTellsWhetherACompositingManagerIsThere)
{
    // Needs a display without a compositing manager of its own, or the first and last checks fail.
    EXPECT_FALSE(WebEngineLoader::Composited());
    {
        CompositingManager manager;
        EXPECT_TRUE(WebEngineLoader::Composited());
    }
    // The answer follows the display each time it is asked and is not remembered from the call
    // before.
    EXPECT_FALSE(WebEngineLoader::Composited());
}
} // namespace
