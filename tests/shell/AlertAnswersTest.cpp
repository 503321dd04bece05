// The core's questions answered through the program's alerts, on the real
// core with the real main window controller.
#include "ChooserDriver.h"
#include "CoreFixture.h"
#include "ExpectAlert.h"
#include "GuiTest.h"

#include "AppController.h"
#include "AppDelegate.h"
#include "EditorBinder.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "ModelBuilder.h"
#include "OpenPanel.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"

#include "EPM_RefreshCode.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

// A delegate beside the test program's own application object; the end of
// the loop is only counted.
class TestDelegate : public AppDelegate
{
public:
    using AppDelegate::buildMainWindow;
    // Does nothing, so a request to leave the main loop cannot stop the test program; the tests
    // pump events themselves.
    void ExitMainLoop() override {}
};

// The real controller, noting the project codes it is sent.
class NotingController : public AppController
{
public:
    // Notes the code before passing it on, so the list keeps the order of arrival even if the base
    // class sends further codes during the call.
    void refreshProjectManagerWithIUserParam(int iCode, void* pRecord) override
    {
        m_vProjectCodes.push_back(iCode);
        AppController::refreshProjectManagerWithIUserParam(iCode, pRecord);
    }

    // Grows for as long as the controller lives, so a test that counts codes clears it first.
    std::vector<int> m_vProjectCodes;
};

// Each test gets a newly built delegate, controller and main window, and reaches the core through
// the binders as the program does.
class AlertAnswersTest : public CoreTest
{
protected:
    void SetUp() override
    {
        m_pDelegate = std::make_unique<TestDelegate>();
        // Makes the test program's object the wxWidgets application instance again now that the
        // delegate has been constructed.
        wxAppConsole::SetInstance(m_pTestApp);
        ASSERT_TRUE(MasterBinder::GetInstance()->InitPreInterface());
        // The fixture keeps only a plain pointer and does not delete the controller itself.
        m_pController = new NotingController();
        m_pDelegate->buildMainWindow(m_pController);
        // Building the window gives the delegate its interface id. It is still -1 if that did not
        // happen, and activating the interface needs a real one.
        ASSERT_NE(-1, m_pDelegate->interfaceId());
        ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(m_pDelegate->interfaceId()));
        // Whatever launch has queued comes up before the test's alerts.
        PumpUntil([] { return false; }, 100);
    }

    void TearDown() override
    {
        // Termination runs while the delegate still exists. The application instance is put back
        // after the delegate has been destroyed and before the base class cleans up.
        m_pDelegate->applicationWillTerminate();
        m_pDelegate.reset();
        wxAppConsole::SetInstance(m_pTestApp);
        CoreTest::TearDown();
    }

    static ProjectManager& Manager() { return *ProjectBinder::GetThis()->GetManager(); }
    int Window() const { return m_pDelegate->interfaceId(); }

    // Opens a file of the test's folder and types into it; answers its id.
    int OpenModified(const std::string& relative, const std::string& original, const std::string& typed)
    {
        const std::string path = m_env.WriteFile(relative, original);
        EXPECT_TRUE(m_pDelegate->application(path));
        int iFile = -1;
        // A file opened on its own is looked up under the controller's internal project, not under
        // a project of the window.
        EXPECT_TRUE(Manager().GetFileID(m_pController->m_iInternalProjectId, path, iFile));
        // Changes the text in the core only. The file on disk keeps its original content, which
        // lets the tests tell a save from a discard.
        EXPECT_TRUE(ProjectBinder::GetThis()->ModifyFileContent(iFile, typed));
        // The editor that shows it is the active one, as a click makes it.
        for (int iEditor : {m_pController->m_iMainEditorId, m_pController->m_iEditor2Id})
        {
            int iShown = -1;
            // Tries the main editor, then the second one, and stops at the first that shows the
            // file, leaving it active.
            EditorBinder::GetThis()->SetActiveEditorID(iEditor);
            if (EditorBinder::GetThis()->GetActiveEditorFileID(iShown) && iShown == iFile)
                break;
        }
        return iFile;
    }

    // Goes from the file's entry to its content record by id. A missing link in that chain gives
    // false, so a true answer also proves that the core still holds the text.
    bool Modified(int iFile)
    {
        const SFile* pFile = Manager().FindFile(iFile);
        const SFileContent* pContent = pFile != nullptr ? Manager().FindFileContent(pFile->iFileContentID) : nullptr;
        return pContent != nullptr && pContent->bModified;
    }

    // Read when the fixture is constructed, before SetUp makes the delegate, so it still names the
    // test program's own object.
    wxAppConsole* m_pTestApp = wxAppConsole::GetInstance();
    std::unique_ptr<TestDelegate> m_pDelegate;
    NotingController* m_pController = nullptr;
};

// Save, Don't Save and Cancel by their places; Escape as Cancel.
TEST_F(AlertAnswersTest, TheDirtyFilePromptAnswersByButton)
{
    // Each row gives the button, whether the file stays open and what the disk then holds. Only
    // Save writes the typed text; Cancel and Escape leave both the file and its changes in place.
    const struct
    {
        const char* pszName;
        int iButtonId;  // 0: Escape
        bool bOpen;
        const char* pszOnDisk;
    } cases[] = {
        {"save", AlertSheet::EAS_DefaultId, false, "typed"},
        {"don't save", AlertSheet::EAS_AlternateId, false, "<p>"},
        {"cancel", AlertSheet::EAS_OtherId, true, "<p>"},
        {"escape", 0, true, "<p>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // Gives each case its own file, such as dirty/save.html, so one left open by Cancel cannot
        // disturb the next. The name "don't save" becomes dont, without the apostrophe and the
        // space.
        const std::string relative = std::string("dirty/") + (c.pszName[0] == 'd' ? "dont" : c.pszName) + ".html";
        const int iFile = OpenModified(relative, "<p>", "typed");
        SShownAlert shown;
        if (c.iButtonId != 0)
        {
            // OnCloseFile returns before the prompt is up, so the block pumps until the alert has
            // been seen. The second pump, whose condition is never true, runs its full time to let
            // the core act on the answer.
            wxTEST_DIALOG(
                {
                    ASSERT_TRUE(ProjectBinder::GetThis()->OnCloseFile(Window()));
                    EXPECT_FALSE(shown.bShown);
                    PumpUntil([&] { return shown.bShown; }, 30000);
                    PumpUntil([] { return false; }, 50);
                },
                wxExpectModal<AlertSheet>(c.iButtonId, &shown));
            EXPECT_EQ(shown.buttons, (std::vector<std::string>{"Save", "Don't Save", "Cancel"}));
        }
        else
        {
            // A modal expectation would answer without any key being pressed, so this case shows
            // the alert for real. The dismisser is set up before the prompt is asked for.
            AlertDismisser escape(AlertDismisser::EAD_Escape);
            ASSERT_TRUE(ProjectBinder::GetThis()->OnCloseFile(Window()));
            ASSERT_TRUE(PumpUntil([&] { return escape.Done(); }, 5000));
            PumpUntil([] { return false; }, 100);
        }
        EXPECT_EQ(Manager().IsFileOpenedInInterface(Window(), iFile), c.bOpen);
        EXPECT_EQ(ReadFileText(m_env.Root() + relative), c.pszOnDisk);
        if (c.bOpen)
        {
            // Closing was called off, so the file must still count as changed.
            EXPECT_TRUE(Modified(iFile));
        }
    }
}

TEST_F(AlertAnswersTest, ASaveThatCannotWriteLeavesTheFileOpenAndTheCoreSaysWhy)
{
    const int iFile = OpenModified("site/css/a.css", "p{}", "q{}");
    // With a plain file where the folder was, a path below site/css cannot be created, even by
    // root, whom permission bits would not stop.
    ASSERT_TRUE(RemoveTree(m_env.Root() + "site/css"));
    m_env.WriteFile("site/css", "a file now");
    SShownAlert failure;
    // The expectations are met in order: Save on the prompt, then the alert about the failed
    // write. Only the second fills failure, so the pump waits for that one.
    wxTEST_DIALOG(
        {
            ASSERT_TRUE(ProjectBinder::GetThis()->OnCloseFile(Window()));
            PumpUntil([&] { return failure.bShown; }, 30000);
        },
        wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId).Describe("the prompt"),
        wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &failure).Describe("the failure"));
    EXPECT_TRUE(Manager().IsFileOpenedInInterface(Window(), iFile));
    EXPECT_TRUE(Modified(iFile));
    std::string text;
    // The typed text must survive the failed save, as the core now has the only copy.
    EXPECT_TRUE(ProjectBinder::GetThis()->GetFileContent(iFile, text));
    EXPECT_EQ(text, "q{}");
    EXPECT_FALSE(failure.messageText.empty());
}

TEST_F(AlertAnswersTest, TheDropReplacePromptAnswersYesNoOrNothing)
{
    // A project of the window whose folder already holds b.css.
    ModelBuilder build(Manager());
    const std::string site = m_env.Root() + "Site/";
    m_env.WriteFile("Site/Site.lwproj", "");
    // Builds the core's model from the top down, since each call needs the id and kind of its
    // parent. The files are written to disk separately.
    const int iSite = build.Project(Window(), "Site", site + "Site.lwproj");
    const int iCss = build.Folder(iSite, iSite, ENT_Project, site + "css/");
    m_env.WriteFile("Site/css/b.css", "old b");
    build.File(iSite, iCss, ENT_Folder, site + "css/b.css");
    // The two answers that keep the old file come first; after "yes" the target holds the new text
    // and "old b" could no longer be expected.
    const struct
    {
        const char* pszName;
        int iButtonId;
        const char* pszAfter;
    } cases[] = {
        {"cancel", AlertSheet::EAS_AlternateId, "old b"},
        {"no", AlertSheet::EAS_OtherId, "old b"},
        {"yes", AlertSheet::EAS_DefaultId, "new b"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // The dropped file lies in a folder of its own but has the target's name, which is what
        // brings up the question.
        std::vector<std::string> vPaths{m_env.WriteFile(std::string("drop-") + c.pszName + "/b.css", "new b")};
        SShownAlert shown;
        wxTEST_DIALOG(
            {
                // The drop waits for the answer, so the call says it is not done.
                ProjectBinder::GetThis()->OnExternalDragDrop(vPaths, iCss, ENT_Folder);
                PumpUntil([&] { return shown.bShown; }, 30000);
            },
            wxExpectModal<AlertSheet>(c.iButtonId, &shown));
        const std::string sTarget = m_env.Root() + "Site/css/b.css";
        // After "yes" the copy may still be under way when the block ends, so this pumps until the
        // new text is on disk. The check that follows shows the actual text if the wait runs out.
        PumpUntil([&] { return ReadFileText(sTarget) == c.pszAfter; }, 30000);
        EXPECT_EQ(ReadFileText(sTarget), c.pszAfter);
    }
}

TEST_F(AlertAnswersTest, TheQuickProjectPromptLeadsToSaveAsOrDiscards)
{
    // Don't Save first: it closes the project and asks for no name.
    for (bool bSave : {false, true})
    {
        SCOPED_TRACE(bSave);
        ASSERT_TRUE(ProjectBinder::GetThis()->OnQuickNewProject(Window()));
        // The project just made is the last in the window's list. Its id is kept because the list
        // changes when the project closes.
        const int iQuick = Manager().FindInterface(Window())->lProjectIDs.back();
        wxTEST_DIALOG(
            {
                ASSERT_TRUE(ProjectBinder::GetThis()->OnProjectClose(Window(), iQuick));
                PumpUntil([] { return false; }, 300);
            },
            wxExpectModal<AlertSheet>(bSave ? AlertSheet::EAS_DefaultId : AlertSheet::EAS_AlternateId));
        const auto& projects = Manager().FindInterface(Window())->lProjectIDs;
        // After Don't Save the project has left the list. After Save it is still there, because it
        // waits for a name.
        EXPECT_EQ(std::find(projects.begin(), projects.end(), iQuick) != projects.end(), bSave);
        // Save asks for the project's name and place.
        EXPECT_EQ(m_pController->m_pSaveProjectAsDialog != nullptr, bSave);
    }
}

// The open panel of one existing file comes up over the main window in the
// folder of the request; it closes at OK and hands the file to the core,
// and a cancelled panel sends the core nothing.
TEST_F(AlertAnswersTest, TheOpenPanelComesUpInTheRequestedFolderAndHandsOverOneFile)
{
    const std::string chosen = m_env.WriteFile("pick/chosen.html", "<p>");
    for (const bool bChoose : {false, true})
    {
        SCOPED_TRACE(bChoose ? "chosen" : "cancelled");
        // Drops the codes of launch and of the earlier round, so that the count at the end starts
        // with this request.
        m_pController->m_vProjectCodes.clear();
        SShowOpenProjectDialog request;
        request.sLocation = m_env.Root() + "pick";
        m_pController->refreshProjectManagerWithIUserParam(EPM_ShowOpenProjectOrFileDialog, &request);
        auto* pPanel = dynamic_cast<OpenPanel*>(ChooserDriver::PanelOver(m_pController->m_pMainWindow));
        ASSERT_NE(pPanel, nullptr);
        EXPECT_TRUE(ChooserDriver::ShowsFolder(*pPanel, request.sLocation));
        EXPECT_EQ(gtk_file_chooser_get_action(pPanel->chooser()), GTK_FILE_CHOOSER_ACTION_OPEN);
        EXPECT_FALSE(gtk_file_chooser_get_select_multiple(pPanel->chooser()));
        EXPECT_FALSE(gtk_file_chooser_get_create_folders(pPanel->chooser()));
        // The file is selected in both rounds, so the cancelled one shows that a selection alone
        // is not handed over.
        ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {chosen}));
        // The panel is destroyed after the click and pPanel would then dangle. The weak reference
        // turns null instead, which the wait below relies on.
        wxWeakRef<OpenPanel> panel(pPanel);
        wxButton* pButton = bChoose ? pPanel->okButton() : pPanel->cancelButton();
        // The click is built by hand and handled at once by the button's own handler, with no
        // pointer movement needed.
        wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
        click.SetEventObject(pButton);
        pButton->GetEventHandler()->ProcessEvent(click);
        EXPECT_TRUE(PumpUntil([&] { return !panel; }));
        // The request itself is the first code noted. A second one shows that the chosen file led
        // to more work in the core, and after Cancel there must be none.
        EXPECT_EQ(m_pController->m_vProjectCodes.size() > 1, bChoose);
    }
}

} // namespace
