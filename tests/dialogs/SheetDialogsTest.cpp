// The sheet dialogs: a new file in a folder, a project saved as a template,
// and the add-to-project window, behind the real hosting and the real core.
#include "DialogFixture.h"

#include "AddCurrentFileDialog.h"
#include "FolderNewFileDialog.h"
#include "ProjectBinder.h"
#include "SaveAsTemplateDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

namespace
{
STemplateInfo Template(const char* pszName, const char* pszExtension, bool bDefault)
{
    STemplateInfo info;
    info.sTemplateName = pszName;
    info.sExtension = pszExtension;
    info.bDefaultForExtension = bDefault;
    return info;
}

}

class SheetDialogsTest : public DialogTest
{
protected:
    ProjectBinder& Binder() { return *ProjectBinder::GetThis(); }

    // A folder dialog fed with these templates, up on the main window.
    FolderNewFileDialog& ShowFolderDialog(const std::vector<STemplateInfo>& templates, int iMain,
                                          const char* pszName = "Untitled")
    {
        SShowFolderNewFileDialog record;
        record.iInterfaceID = Window();
        record.sFileName = pszName;
        record.vTemplates = templates;
        record.iTemplateIndex = iMain;
        m_app.showFolderNewFileDialog(record);
        return *m_app.m_pFolderNewFileDialog;
    }

    // The core's request for a new file in the css folder of "alpha".
    FolderNewFileDialog& RequestNewFileInCss()
    {
        Node* pAlpha = OpenSmallProject("alpha");
        EXPECT_NE(pAlpha, nullptr);
        Node* pCss = pAlpha ? Child(*pAlpha, "css") : nullptr;
        EXPECT_NE(pCss, nullptr);
        if (pCss != nullptr)
        {
            EXPECT_TRUE(Binder().OnFolderNewFile(Window(), (*pAlpha)->itemId(), (*pCss)->itemId(), ENT_Folder));
        }
        EXPECT_NE(m_app.m_pFolderNewFileDialog, nullptr);
        return *m_app.m_pFolderNewFileDialog;
    }

    static bool IsUp(const FolderNewFileDialog& dialog)
    {
        return dialog.window() != nullptr && dialog.window()->isUp();
    }
};

// The typed extension selects the default template for it; a chosen
// template rewrites the extension.
TEST_F(SheetDialogsTest, FolderDialogKeepsNameAndTemplateInStep)
{
    const std::vector<STemplateInfo> templates = {Template("HTML", ".html", true), Template("CSS", ".css", true),
                                                  Template("Plain CSS", ".css", false), Template("HTM", ".htm", true),
                                                  Template("HTML 5", ".html", true)};
    struct SCase
    {
        const char* pszTyped;
        const char* pszName;
        int iTemplate;
    };
    const SCase cases[] = {
        {"page.htm", "page.htm", 3},
        {"about.CSS", "about.css", 1},
        // Two defaults for ".html": the later one wins.
        {"index.html", "index.html", 4},
        {"notes.xyz", "notes.xyz", 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszTyped);
        FolderNewFileDialog& dialog = ShowFolderDialog(templates, 1);
        EXPECT_EQ(dialog.filename(), "Untitled.css");
        Type(dialog.filenameTextField(), c.pszTyped);
        EXPECT_EQ(dialog.filenameTextField()->GetValue(), c.pszName);
        EXPECT_EQ(dialog.selTemplate(), c.iTemplate);
        EXPECT_EQ(dialog.templateComboBox()->GetSelection(), c.iTemplate);
        Click(dialog.cancelButton());
    }

    FolderNewFileDialog& dialog = ShowFolderDialog(templates, 0);
    Type(dialog.filenameTextField(), "index.html");
    dialog.setSelTemplate(1);
    EXPECT_EQ(dialog.filenameTextField()->GetValue(), "index.css");
    long lFrom = 0;
    long lTo = 0;
    dialog.filenameTextField()->GetSelection(&lFrom, &lTo);
    EXPECT_EQ(std::make_pair(lFrom, lTo), std::make_pair(0L, 5L)) << "the name without its extension is selected";
    Type(dialog.filenameTextField(), ".js");
    dialog.setSelTemplate(0);
    EXPECT_EQ(dialog.filenameTextField()->GetValue(), "Untitled.html");
}

// OK follows the field's text; a name that is only a dot and an extension
// is remembered without choosing a template, even once a base is typed.
TEST_F(SheetDialogsTest, FolderDialogOkNeedsTextAndADotNameChoosesNoTemplate)
{
    FolderNewFileDialog& dialog =
        ShowFolderDialog({Template("HTML", ".html", true), Template("CSS", ".css", true)}, 0);
    EXPECT_TRUE(dialog.okButton()->IsEnabled());
    Type(dialog.filenameTextField(), "");
    EXPECT_FALSE(dialog.okButton()->IsEnabled());
    Type(dialog.filenameTextField(), "a");
    EXPECT_TRUE(dialog.okButton()->IsEnabled());

    Type(dialog.filenameTextField(), ".css");
    EXPECT_EQ(dialog.selTemplate(), 0);
    EXPECT_EQ(dialog.currentExtension(), "css");
    Type(dialog.filenameTextField(), "x.css");
    EXPECT_EQ(dialog.selTemplate(), 0);
    EXPECT_EQ(dialog.filenameTextField()->GetValue(), "x.css");
}

// The core checks the name: its alerts come on the sheet, which keeps the
// entry; a good name creates the file and ends the sheet.
TEST_F(SheetDialogsTest, FolderDialogAlertsKeepTheSheetAndAGoodNameCreatesTheFile)
{
    FolderNewFileDialog& dialog = RequestNewFileInCss();
    ASSERT_TRUE(IsUp(dialog));
    const std::string css = m_env.Root() + "alpha/css/";

    Type(dialog.filenameTextField(), "a/b.css");
    ResetCodes();
    EXPECT_TRUE(Answer(AlertSheet::EAS_DefaultId, [&] { Click(dialog.okButton()); }).bShown);
    EXPECT_EQ(ProjectCodes().front(), 82);
    EXPECT_TRUE(IsUp(dialog));
    EXPECT_EQ(dialog.filenameTextField()->GetValue(), "a/b.css");

    // The replace question: Escape answers nothing and overwrites nothing.
    Type(dialog.filenameTextField(), "a.css");
    ResetCodes();
    EXPECT_TRUE(Answer(kEscape, [&] { Click(dialog.okButton()); }).bShown);
    EXPECT_EQ(ProjectCodes(), std::vector<int>{83});
    EXPECT_EQ(ReadFileText(css + "a.css"), "a { }\n");
    EXPECT_TRUE(IsUp(dialog));

    Type(dialog.filenameTextField(), "new.css");
    ResetCodes();
    Click(dialog.okButton());
    EXPECT_EQ(Sent(80), 1u);
    EXPECT_FALSE(IsUp(dialog));
    EXPECT_TRUE(Exists(css + "new.css"));
    EXPECT_TRUE(m_pFrame->IsThisEnabled());
}

TEST_F(SheetDialogsTest, FolderDialogReplaceQuestionOverwritesOnTheDefaultButton)
{
    FolderNewFileDialog& dialog = RequestNewFileInCss();
    const std::string css = m_env.Root() + "alpha/css/";
    Type(dialog.filenameTextField(), "a.css");
    ResetCodes();
    EXPECT_TRUE(Answer(AlertSheet::EAS_DefaultId, [&] { Click(dialog.okButton()); }).bShown);
    EXPECT_EQ(Sent(83), 1u);
    EXPECT_EQ(Sent(80), 1u);
    EXPECT_FALSE(IsUp(dialog));
    EXPECT_NE(ReadFileText(css + "a.css"), "a { }\n");
}

// Cancel, Escape and the close box end the sheet and send nothing.
TEST_F(SheetDialogsTest, FolderDialogCancelSendsNothing)
{
    const std::function<void(FolderNewFileDialog&)> ways[] = {
        [](FolderNewFileDialog& dialog) { Click(dialog.cancelButton()); },
        [](FolderNewFileDialog& dialog) { dialog.window()->Close(); },
        [](FolderNewFileDialog& dialog)
        {
            wxKeyEvent key(wxEVT_CHAR_HOOK);
            key.m_keyCode = WXK_ESCAPE;
            key.SetEventObject(dialog.window());
            dialog.window()->GetEventHandler()->ProcessEvent(key);
        },
    };
    FolderNewFileDialog& dialog = RequestNewFileInCss();
    for (const auto& fnCancel : ways)
    {
        ASSERT_TRUE(IsUp(dialog));
        Type(dialog.filenameTextField(), "c.css");
        ResetCodes();
        fnCancel(dialog);
        Settle();
        EXPECT_FALSE(IsUp(dialog));
        EXPECT_TRUE(ProjectCodes().empty());
        EXPECT_TRUE(m_pFrame->IsThisEnabled());
        dialog.show(m_pFrame);
    }
}

// Decision: with no template selected OK sends the empty template name,
// which the core refuses without a word.
TEST_F(SheetDialogsTest, FolderDialogWithoutATemplateSendsNothingTheCoreTakes)
{
    FolderNewFileDialog& dialog = RequestNewFileInCss();
    SShowFolderNewFileDialog record;
    record.iInterfaceID = Window();
    record.sFileName = "x.html";
    record.iTemplateIndex = 5;
    record.vTemplates = {Template("HTML", ".html", true)};
    m_app.showFolderNewFileDialog(record);
    ASSERT_TRUE(IsUp(dialog));
    ResetCodes();
    Click(dialog.okButton());
    Settle();
    EXPECT_TRUE(ProjectCodes().empty());
    EXPECT_TRUE(IsUp(dialog));
    EXPECT_FALSE(Exists(m_env.Root() + "alpha/css/x.html"));
}

// Save follows the field; each refused name brings its alert with the sheet
// and the entry kept; a good name stores the project under the templates.
TEST_F(SheetDialogsTest, SaveAsTemplateAlertsForBadNamesAndStoresAGoodOne)
{
    Node* pAlpha = OpenSmallProject("alpha");
    ASSERT_NE(pAlpha, nullptr);
    ASSERT_TRUE(Binder().OnProjectSaveAsTemplate(Window(), (*pAlpha)->itemId()));
    SaveAsTemplateDialog* pDialog = m_app.m_pSaveAsTemplateDialog;
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(pDialog->window()->isUp());
    const std::string templates = pDialog->location();
    ASSERT_FALSE(templates.empty());

    Type(pDialog->filenameField(), "");
    EXPECT_FALSE(pDialog->saveButton()->IsEnabled());
    Type(pDialog->filenameField(), "m");
    EXPECT_TRUE(pDialog->saveButton()->IsEnabled());

    const auto expectRefused = [&](const std::string& name, int iAlert)
    {
        SCOPED_TRACE(name);
        Type(pDialog->filenameField(), name);
        ResetCodes();
        EXPECT_TRUE(Answer(AlertSheet::EAS_DefaultId, [&] { Click(pDialog->saveButton()); }).bShown);
        EXPECT_EQ(ProjectCodes(), (std::vector<int>{iAlert, 152}));
        EXPECT_TRUE(pDialog->window()->isUp());
        EXPECT_EQ(pDialog->filenameField()->GetValue(), name);
    };
    expectRefused("   ", 149);
    expectRefused("..", 150);

    Type(pDialog->filenameField(), "My Template");
    ResetCodes();
    Click(pDialog->saveButton());
    EXPECT_EQ(Sent(148), 1u);
    EXPECT_FALSE(pDialog->window()->isUp());
    EXPECT_TRUE(Exists(templates + "My Template.xml")) << templates;

    ASSERT_TRUE(Binder().OnProjectSaveAsTemplate(Window(), (*pAlpha)->itemId()));
    expectRefused("My Template", 151);
}

// The add-to-project window: the file's name stands in the question as it
// is, never as a format, and neither button answers the core.
TEST_F(SheetDialogsTest, AddToProjectWindowNamesTheFileAndAnswersNothing)
{
    SShowAddToProjectDialog record;
    record.iInterfaceID = Window();
    record.vTexts = {"alpha", "beta"};
    record.sText = "/home/u/site/100%s done.html";
    record.iNumber = 7;
    m_app.showAddToProjectDialog(record);
    AddCurrentFileDialog* pDialog = m_app.m_pAddToProjectDialog;
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->infoText(), "Which project do you want to add 100%s done.html to?");
    EXPECT_EQ(pDialog->selProject(), 0);
    EXPECT_EQ(pDialog->fileId(), 7);
    ASSERT_TRUE(pDialog->window()->IsShown());
    ResetCodes();
    pDialog->okClick();
    EXPECT_FALSE(pDialog->window()->IsShown());
    m_app.showAddToProjectDialog(record);
    pDialog->cancelClick();
    EXPECT_FALSE(pDialog->window()->IsShown());
    Settle();
    EXPECT_TRUE(ProjectCodes().empty());
}

// Names from the core are shown as they are: a "%" stays, a byte that is
// not UTF-8 becomes U+FFFD, and nothing is lost around it.
TEST_F(SheetDialogsTest, FolderDialogShowsOddRecordNamesAsTheyAre)
{
    const struct
    {
        const char* pszName;
        const char* pszShown;
    } cases[] = {
        {"100%s %n.html", "100%s %n.html"},
        {"caf\xff.html", "caf\xEF\xBF\xBD.html"},
        {"a\xC2\xA0" "b.html", "a\xC2\xA0" "b.html"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszShown);
        FolderNewFileDialog& dialog = ShowFolderDialog({Template("HTML", ".html", true)}, 0, c.pszName);
        EXPECT_EQ(dialog.filenameTextField()->GetValue().utf8_string(), c.pszShown);
        Click(dialog.cancelButton());
    }
}
