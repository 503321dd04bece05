// The name sheets of a new project from a server and from a web site, behind
// the real hosting and the real core.
#include "ServerWindowsFixture.h"

#include "AlertSheet.h"
#include "NewProjectFFSDialog.h"
#include "NewProjectFWDialog.h"
#include "ProjectBinder.h"
#include "ChooserDriver.h"
#include "SavePanel.h"
#include "ServerSetts.h"
#include "SheetHost.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Opens either name sheet through the binder, so the core's own code makes the application show
// it, then works the panel's controls. The helpers return the panel, or null if the dialog object
// is absent, and callers assert on that before using it.
class NewProjectSheetsTest : public ServerWindowsTest
{
protected:
    SavePanel* OpenServerNameSheet()
    {
        // EXPECT is used because a fatal assertion cannot appear in a function that returns a
        // value. The panel is read straight after the call, so opening must be complete when the
        // binder returns.
        EXPECT_TRUE(ProjectBinder::GetThis()->OnNewProjectFromServer(Window()));
        return m_app.m_pNewProjectFFSDialog != nullptr ? m_app.m_pNewProjectFFSDialog->savePanel() : nullptr;
    }
    SavePanel* OpenSiteSheet()
    {
        EXPECT_TRUE(ProjectBinder::GetThis()->OnNewProjectFromWebsite(Window()));
        return m_app.m_pNewProjectFWDialog != nullptr ? m_app.m_pNewProjectFWDialog->savePanel() : nullptr;
    }
};

// 43 closes the name sheet and 44 opens the server sheet in the same call.
TEST_F(NewProjectSheetsTest, ConfirmingANameOpensTheServerSheetAndTheNameSheetStaysUpUntilThen)
{
    Seed({});
    SavePanel* pPanel = OpenServerNameSheet();
    ASSERT_NE(pPanel, nullptr);
    EXPECT_EQ(pPanel->okButton()->GetLabelText(), "OK");
    pPanel->setFolder(wxString::FromUTF8(Folder("sites")));
    ChooserDriver::TypeName(*pPanel, "a:b");
    // Codes sent while opening the sheet are dropped here, so the exact comparison below sees only
    // what the click causes.
    ResetCodes();
    // The click runs inside Answer, which replies to the alert with its default button. That reply
    // is what adds 50 after 47.
    const SShownAlert invalid = Answer(AlertSheet::EAS_DefaultId, [&] { Click(pPanel->okButton()); });
    EXPECT_TRUE(invalid.bShown);
    EXPECT_EQ(ProjectCodes(), (std::vector<int>{47, 50})) << "the alert, then its acknowledgement's code";
    ASSERT_EQ(m_app.m_pNewProjectFFSDialog->savePanel(), pPanel) << "an alert leaves the panel up";

    ChooserDriver::TypeName(*pPanel, "MyProject");
    ResetCodes();
    Click(pPanel->okButton());
    EXPECT_EQ(ProjectCodes(), (std::vector<int>{43, 44}));
    // The dialog object outlives its panel: after the sheet closes, the object is still there and
    // savePanel() is null.
    EXPECT_EQ(m_app.m_pNewProjectFFSDialog->savePanel(), nullptr);
    ASSERT_NE(m_app.m_pServerSettsDialog, nullptr);
    EXPECT_TRUE(SheetHost::isSheet(m_app.m_pServerSettsDialog->window()));
}

TEST_F(NewProjectSheetsTest, CancelEndsEitherSheetAndSendsNothing)
{
    // Both sheets are opened in turn over the same window, so the second pass also shows that the
    // first cancelled sheet did not block the next.
    for (bool bSite : {false, true})
    {
        SavePanel* pPanel = bSite ? OpenSiteSheet() : OpenServerNameSheet();
        ASSERT_NE(pPanel, nullptr);
        // A usable name is typed first, so the absence of codes is due to Cancel and not to an
        // empty field.
        ChooserDriver::TypeName(*pPanel, "Unsent");
        ResetCodes();
        Click(pPanel->cancelButton());
        Settle();
        EXPECT_TRUE(ProjectCodes().empty());
        // The frame must be usable again once the sheet has gone; a frame left disabled would
        // ignore the user.
        EXPECT_TRUE(m_pFrame->IsThisEnabled());
    }
    EXPECT_EQ(m_app.m_pNewProjectFFSDialog->savePanel(), nullptr);
    EXPECT_EQ(m_app.m_pNewProjectFWDialog->savePanel(), nullptr);
}

TEST_F(NewProjectSheetsTest, TheMirrorWarningFollowsTheKindAndTheKindIsKept)
{
    ASSERT_NE(OpenSiteSheet(), nullptr);
    // This reference is used across several openings, so the test relies on the same dialog object
    // serving each of them while its panel comes and goes.
    NewProjectFWDialog& dialog = *m_app.m_pNewProjectFWDialog;
    EXPECT_FALSE(dialog.websiteField()->GetValue().empty()) << "the core's default address";
    // The sequence shows the warning, hides it for 1 and 0, then shows it again. It ends on 2 so
    // that the reopened sheet below has a kind to restore that needs the warning.
    const int kinds[] = {2, 1, 0, 2};
    for (int iKind : kinds)
    {
        Choose(dialog.downloadType(), iKind);
        EXPECT_EQ(dialog.selDownloadType(), iKind);
        EXPECT_EQ(dialog.warningText()->IsShown(), iKind == 2);
    }
    wxString warning = dialog.warningText()->GetLabelText();
    // Line breaks in the label are turned into spaces, so the comparison does not depend on where
    // the text is wrapped.
    warning.Replace("\n", " ");
    EXPECT_EQ(warning,
              "Mirroring follows every link on the site's own host and can download a very large number of files.");
    Click(dialog.savePanel()->cancelButton());
    Settle();
    ASSERT_NE(OpenSiteSheet(), nullptr);
    // Nothing has been chosen since reopening: both the selection and the warning must come from
    // the kept kind, even though the sheet was cancelled.
    EXPECT_EQ(dialog.downloadType()->GetSelection(), 2);
    EXPECT_TRUE(dialog.warningText()->IsShown());
    // The opposite case: kind 1 is kept through a cancel as well, so the next opening must start
    // with the warning hidden.
    Choose(dialog.downloadType(), 1);
    Click(dialog.savePanel()->cancelButton());
    Settle();
    ASSERT_NE(OpenSiteSheet(), nullptr);
    EXPECT_FALSE(dialog.warningText()->IsShown());
}

// The site sheet's alerts are built here; the name is text between the
// quotes, never a format.
TEST_F(NewProjectSheetsTest, SiteAlertsQuoteTheNameAsText)
{
    ASSERT_NE(OpenSiteSheet(), nullptr);
    NewProjectFWDialog& dialog = *m_app.m_pNewProjectFWDialog;
    struct SCase
    {
        std::function<void()> fnAlert;
        const char* pMessage;
        const char* pInformative;
    };
    // The names are picked to go wrong if treated as anything but text: "% d" and "%s" are printf
    // conversions, and "<b>" would vanish as markup. Each must appear unchanged between the
    // quotes.
    const SCase cases[] = {
        {[&] { dialog.alertInvalidProjectName("100% done"); }, "Invalid project name",
         "\"100% done\" is not valid. Please write a valid project name."},
        {[&] { dialog.alertProjectExists("%@ %s"); }, "Error",
         "\"%@ %s\" already exists in your file system. Please write a different project name."},
        {[&] { dialog.alertInInterfaceProjectName("<b>x</b>"); }, "Project name currently in use",
         "\"<b>x</b>\" is already in use. Please write a different project name."},
        {[&] { dialog.alertEmptyProjectName(); }, "Project name field is empty or contains only blanks",
         "Please write a project name."},
    };
    for (const SCase& c : cases)
    {
        // The alert is raised from within Answer, which replies to it and returns the texts and
        // buttons it showed.
        const SShownAlert shown = Answer(AlertSheet::EAS_DefaultId, c.fnAlert);
        EXPECT_EQ(shown.messageText, c.pMessage);
        EXPECT_EQ(shown.informativeText, c.pInformative);
        EXPECT_EQ(shown.buttons, (std::vector<std::string>{"OK", "", ""}));
        EXPECT_NE(dialog.savePanel(), nullptr);
    }
}

// The server flow's name alerts come from the core with their texts.
TEST_F(NewProjectSheetsTest, ServerNameAlertsShowTheCoresTextsAndKeepThePanel)
{
    const std::string sites = Folder("sites");
    // The file lies in the folder the panel is pointed at below; without it "Taken" would be
    // accepted and the sheet would close.
    m_env.WriteFile("sites/Taken.lwproj", "<project/>");
    struct SCase
    {
        const char* pName;
        int iCode;
    };
    // Each name meets a different refusal: blanks give 46, a forbidden character 47, an existing
    // project file 48. The acknowledgement is 50 for all three, so "Taken" must yield exactly 48,
    // 50.
    const SCase cases[] = {{"   ", 46}, {"a:b", 47}, {"Taken", 48}};
    SavePanel* pPanel = OpenServerNameSheet();
    ASSERT_NE(pPanel, nullptr);
    pPanel->setFolder(wxString::FromUTF8(sites));
    for (const SCase& c : cases)
    {
        // Adds the name to any failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.pName);
        ChooserDriver::TypeName(*pPanel, c.pName);
        ResetCodes();
        const SShownAlert shown = Answer(AlertSheet::EAS_DefaultId, [&] { Click(pPanel->okButton()); });
        EXPECT_EQ(ProjectCodes(), (std::vector<int>{c.iCode, 50}));
        // Only the presence of texts is checked here; their exact wording is compared in
        // NewProjectDialogsTest.cpp.
        EXPECT_FALSE(shown.messageText.empty());
        EXPECT_FALSE(shown.buttons.at(0).empty());
        // The panel is opened once, before the loop, so each refusal must leave that same panel up
        // for the next name to be typed.
        EXPECT_EQ(m_app.m_pNewProjectFFSDialog->savePanel(), pPanel);
    }
}
