// The new-file panel behind the real hosting and the real core: the codes
// the core answers OK with, the panel that stays up under its alerts, and
// the name and template that follow each other.
#include "DialogFixture.h"

#include "ChooserDriver.h"
#include "FileNameParts.h"
#include "NewFileDialog.h"
#include "ProjectBinder.h"
#include "SavePanel.h"

#include <wx/button.h>
#include <wx/choice.h>

#include <string>

class NewFileDialogTest : public DialogTest
{
protected:
    NewFileDialog* Dialog() const { return m_app.m_pNewFileDialog; }
    SavePanel* Panel() const { return Dialog() != nullptr ? Dialog()->savePanel() : nullptr; }

    // The core's new-file request in the window, the panel set to save into
    // the folder and the project entry chosen.
    SavePanel* Request(const std::string& folder, int iProject = 0)
    {
        EXPECT_TRUE(ProjectBinder::GetThis()->OnNewFile(Window()));
        SavePanel* pPanel = Panel();
        if (pPanel == nullptr)
            return nullptr;
        pPanel->setFolder(wxString::FromUTF8(folder));
        Dialog()->projectChoice()->SetSelection(iProject);
        return pPanel;
    }
    // What OK of the panel brings, the alert answered with the button.
    SShownAlert Confirm(const wxString& name, int iButtonId)
    {
        ChooserDriver::TypeName(*Panel(), name);
        return Answer(iButtonId, [&] { Click(Panel()->okButton()); });
    }
};

// A blank name brings the core's alert over the panel, which keeps the
// entry; a good name then closes the panel and makes the file.
TEST_F(NewFileDialogTest, RefusedNameKeepsThePanelThenAGoodNameMakesTheFile)
{
    Node* pProject = OpenSmallProject("site");
    ASSERT_NE(pProject, nullptr);
    const std::string folder = Folder("site/pages");
    ASSERT_NE(Request(folder), nullptr);
    ResetCodes();

    const SShownAlert shown = Confirm("   ", AlertSheet::EAS_DefaultId);
    EXPECT_TRUE(shown.bShown);
    EXPECT_EQ(ProjectCodes(), (std::vector<int>{73, 78}));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->name(), "   ");

    ResetCodes();
    ChooserDriver::TypeName(*Panel(), "page.html");
    Click(Panel()->okButton());
    EXPECT_EQ(Sent(71), 1u);
    Settle();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(Dialog()->timer().IsRunning());
    EXPECT_TRUE(Exists(folder + "/page.html"));
    EXPECT_NE(Child(*pProject, "page.html"), nullptr);
}

// The replace question: the default button overwrites; the alternate
// button and Escape keep the old file, and the panel with it.
TEST_F(NewFileDialogTest, ReplaceQuestionOverwritesOnlyAtTheDefaultButton)
{
    ASSERT_NE(OpenSmallProject("site"), nullptr);
    const struct
    {
        const char* pszName;
        int iButtonId;
        bool bReplaced;
    } cases[] = {
        {"keep.html", AlertSheet::EAS_AlternateId, false},
        {"escape.html", kEscape, false},
        {"replace.html", AlertSheet::EAS_DefaultId, true},
    };
    const std::string folder = Folder("site/old");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const std::string path = m_env.WriteFile(std::string("site/old/") + c.pszName, "OLD");
        ASSERT_NE(Request(folder), nullptr);
        ResetCodes();
        Confirm(c.pszName, c.iButtonId);
        EXPECT_EQ(Sent(75), 1u);
        EXPECT_EQ(ReadFileText(path) != "OLD", c.bReplaced);
        EXPECT_EQ(Sent(71), c.bReplaced ? 1u : 0u);
        EXPECT_EQ(Panel() == nullptr, c.bReplaced);
        if (Panel() != nullptr)
            EXPECT_EQ(Panel()->name(), c.pszName);
    }
}

// A "/" in the name goes into the folder it names, as in the chooser's own
// dialog: the file is made there.
TEST_F(NewFileDialogTest, NameWithASlashGoesIntoTheFolderItNames)
{
    ASSERT_NE(OpenSmallProject("site"), nullptr);
    const std::string folder = Folder("site/pages");
    Folder("site/pages/a");
    ASSERT_NE(Request(folder), nullptr);
    ChooserDriver::TypeName(*Panel(), "a/b.html");
    EXPECT_EQ(Panel()->locationUtf8(), folder + "/a");
    EXPECT_EQ(Panel()->nameUtf8(), "b.html");
    ResetCodes();
    Click(Panel()->okButton());
    Settle();
    EXPECT_EQ(Sent(71), 1u);
    EXPECT_TRUE(Exists(folder + "/a/b.html"));
}

// No template or project entry chosen: the empty string goes to the core,
// which ignores it; the panel stays up and nothing is made.
TEST_F(NewFileDialogTest, UnselectedTemplateOrProjectLeavesThePanelUp)
{
    ASSERT_NE(OpenSmallProject("site"), nullptr);
    const std::string folder = Folder("site/pages");
    for (int iCase = 0; iCase < 2; ++iCase)
    {
        SCOPED_TRACE(iCase == 0 ? "template index out of range" : "no project entry");
        ASSERT_NE(Request(folder), nullptr);
        if (iCase == 0)
        {
            SShowNewFileDialog record;
            record.iInterfaceID = Window();
            record.sFileName = "Untitled";
            record.sLocation = folder;
            record.vProjectNames = {"site", "No Project"};
            record.iProjectIndex = 0;
            record.vTemplates = {{"HTML", ".html", true}};
            record.iTemplateIndex = 7;
            m_app.refreshProjectManagerWithIUserParam(70, &record);
            EXPECT_EQ(Dialog()->selTemplate(), 7);
        }
        else
            Dialog()->projectChoice()->SetSelection(wxNOT_FOUND);
        ASSERT_NE(Panel(), nullptr);
        ResetCodes();
        ChooserDriver::TypeName(*Panel(), "made.html");
        Click(Panel()->okButton());
        Settle();
        EXPECT_TRUE(ProjectCodes().empty());
        EXPECT_NE(Panel(), nullptr);
        EXPECT_FALSE(Exists(folder + "/made.html"));
    }
}

// Cancel sends nothing and stops the timer; codes for a panel that is not
// up change nothing; the next request builds its panel from its own record.
TEST_F(NewFileDialogTest, CancelSendsNothingAndTheNextRequestStartsAfresh)
{
    ASSERT_NE(OpenSmallProject("site"), nullptr);
    const std::string folder = Folder("site/pages");
    ASSERT_NE(Request(folder), nullptr);
    EXPECT_TRUE(Dialog()->timer().IsRunning());
    ChooserDriver::TypeName(*Panel(), "typed.css");
    ResetCodes();
    Click(Panel()->cancelButton());
    Settle();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(Dialog()->timer().IsRunning());
    EXPECT_TRUE(m_pFrame->IsThisEnabled());
    EXPECT_TRUE(ProjectCodes().empty());

    SShowAlert alert;
    alert.messageText = "late";
    for (int iCode : {71, 73, 75, 76, 77})
        m_app.refreshProjectManagerWithIUserParam(iCode, &alert);
    Settle();
    for (wxWindow* pWindow : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<AlertSheet*>(pWindow), nullptr) << "an alert without a panel";

    ASSERT_NE(Request(folder), nullptr);
    EXPECT_EQ(Panel()->name(), "Untitled.html");
    EXPECT_TRUE(Dialog()->timer().IsRunning());
}

// Typing an extension that a default template has selects that template
// within the timer's half second.
TEST_F(NewFileDialogTest, TimerFollowsTheTypedExtension)
{
    ASSERT_NE(OpenSmallProject("site"), nullptr);
    ASSERT_NE(Request(Folder("site")), nullptr);
    const std::vector<wxString>& templates = Dialog()->templatesArray();
    int iCss = -1;
    for (size_t i = 0; i < templates.size() && iCss < 0; ++i)
        if (templates[i].Lower().Contains("css"))
            iCss = static_cast<int>(i);
    ASSERT_GE(iCss, 0) << "the shipped file templates have a CSS one";
    ChooserDriver::TypeName(*Panel(), "about.CSS");
    EXPECT_TRUE(PumpUntil([&] { return Panel()->name() == "about.css"; }, 2000));
    EXPECT_EQ(Dialog()->templateChoice()->GetSelection(), Dialog()->selTemplate());
    EXPECT_TRUE(templates[Dialog()->selTemplate()].Lower().Contains("css"));
}

// The steps that keep name and template in step, called directly.
class NewFileStepsTest : public NewFileDialogTest
{
protected:
    void SetUp() override
    {
        NewFileDialogTest::SetUp();
        SShowNewFileDialog record;
        record.iInterfaceID = Window();
        record.sFileName = "Untitled";
        record.sLocation = Folder("steps");
        record.vProjectNames = {"No Project"};
        record.iProjectIndex = 0;
        record.vTemplates = {{"HTML", ".html", true},
                             {"CSS", ".css", true},
                             {"HTML 5", ".html", true},
                             {"Text", ".txt", false},
                             {"Script", ".js", true}};
        record.iTemplateIndex = 0;
        m_app.refreshProjectManagerWithIUserParam(70, &record);
        ASSERT_NE(Panel(), nullptr);
    }
    wxString Name() const { return Panel()->name(); }
    std::pair<long, long> Selection() const
    {
        const std::pair<int, int> selection = ChooserDriver::NameSelection(*Panel());
        return {selection.first, selection.second};
    }
};

TEST_F(NewFileStepsTest, ChosenTemplateRewritesTheExtension)
{
    EXPECT_EQ(Name(), "Untitled.html");
    Dialog()->focusFilenameField();
    EXPECT_EQ(Selection(), std::make_pair(0L, 8L));

    const struct
    {
        const char* pszTyped;
        int iTemplate;
        const char* pszName;
        std::pair<long, long> selection;
    } cases[] = {
        {"index.html", 1, "index.css", {0, 5}}, {".css", 3, "Untitled.txt", {0, 8}},        {"", 1, "Untitled.css", {0, 8}},
        {"a.b.html", 4, "a.b.js", {0, 3}},      {"100% page", 0, "100% page.html", {0, 9}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszTyped);
        ChooserDriver::TypeName(*Panel(), wxString::FromUTF8(c.pszTyped));
        Choose(Dialog()->templateChoice(), c.iTemplate);
        EXPECT_EQ(Name(), wxString::FromUTF8(c.pszName));
        EXPECT_EQ(Dialog()->selTemplate(), c.iTemplate);
        EXPECT_EQ(Selection(), c.selection);
    }
}

TEST_F(NewFileStepsTest, TypedExtensionSelectsItsDefaultTemplate)
{
    const struct
    {
        const char* pszTyped;
        const char* pszName; // after the check
        int iTemplate;       // selected after the check
        const char* pszRemembered;
    } cases[] = {
        {"about.CSS", "about.css", 1, "css"}, {"about.md", "about.md", 1, "md"}, // no template: nothing changes
        {"other.md", "other.md", 1, "md"},                                       // same extension: not examined again
        {"a.html", "a.html", 2, "html"},                                         // two defaults: the later wins
        {"notes.txt", "notes.txt", 2, "txt"},                                    // not a default template
        {"app.JS", "app.js", 4, "js"},        {"plain", "plain", 4, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszTyped);
        ChooserDriver::TypeName(*Panel(), c.pszTyped);
        Dialog()->checkFilenameForExt();
        EXPECT_EQ(Name(), c.pszName);
        EXPECT_EQ(Dialog()->selTemplate(), c.iTemplate);
        EXPECT_EQ(Dialog()->templateChoice()->GetSelection(), c.iTemplate);
        EXPECT_EQ(Dialog()->currentExtension(), c.pszRemembered);
    }
}

TEST(FileNamePartsTest, ExtensionsAndLowering)
{
    const struct
    {
        const char* pszName;
        const char* pszExtension;
        const char* pszBase;
    } cases[] = {
        {"index.html", "html", "index"},  {".css", "", ".css"}, {"a.b.CSS", "CSS", "a.b"}, {"plain", "", "plain"},
        {"dir.d/file", "", "dir.d/file"}, {"a.", "", "a"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(FileNameParts::Extension(c.pszName), c.pszExtension);
        EXPECT_EQ(FileNameParts::WithoutExtension(c.pszName), c.pszBase);
    }
    EXPECT_EQ(StrToLow("AbC.HTML"), "abc.html");
    EXPECT_EQ(StrToLow("\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\x89");
    EXPECT_EQ(StrToLow(std::string("aB\0CD", 5)), "ab");
}

// Escape on a one-button alert counts as its button: the core hears the
// acknowledgement, and the panel keeps the entry.
TEST_F(NewFileDialogTest, EscapeOnTheEmptyNameAlertAcknowledgesIt)
{
    ASSERT_NE(OpenSmallProject("site"), nullptr);
    ASSERT_NE(Request(Folder("site/pages")), nullptr);
    ResetCodes();
    EXPECT_TRUE(Confirm(" ", kEscape).bShown);
    EXPECT_EQ(ProjectCodes(), (std::vector<int>{73, 78}));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->name(), " ");
}
