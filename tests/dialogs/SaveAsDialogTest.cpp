// The save-as panels of files, quick files and quick projects: the record's
// folder and name, and the kind of request choosing the answer and the
// acknowledgements, through the core's real flows.
#include "DialogFixture.h"

#include "AlertSheet.h"
#include "ChooserDriver.h"
#include "ProjectBinder.h"
#include "SaveAsDialog.h"
#include "SavePanel.h"
#include "SaveProjectAsDialog.h"

#include <wx/button.h>

#include <algorithm>
#include <functional>
#include <string>

class SaveAsDialogTest : public DialogTest
{
protected:
    SavePanel* FilePanel() const { return m_app.m_pSaveAsDialog != nullptr ? m_app.m_pSaveAsDialog->savePanel() : nullptr; }
    SavePanel* ProjectPanel() const
    {
        return m_app.m_pSaveProjectAsDialog != nullptr ? m_app.m_pSaveProjectAsDialog->savePanel() : nullptr;
    }
    static bool Holds(const std::string& folder, const std::string& name)
    {
        const std::vector<std::string> vTree = FolderTree(folder);
        return std::any_of(vTree.begin(), vTree.end(),
                           [&](const std::string& entry) { return entry.find(name) != std::string::npos; });
    }
};

// A file of a project opens its panel in the file's folder with the file's
// name; another name there is sent with that folder and closes the panel.
TEST_F(SaveAsDialogTest, ProjectFileOpensInItsFolderAndSavesUnderTheNewName)
{
    Node* pProject = OpenSmallProject("site");
    ASSERT_NE(pProject, nullptr);
    Node* pFile = Child(*pProject, "site.html");
    ASSERT_NE(pFile, nullptr);
    ASSERT_TRUE(ProjectBinder::GetThis()->OnFileSaveAs(Window(), (*pFile)->itemId()));
    SavePanel* pPanel = FilePanel();
    ASSERT_NE(pPanel, nullptr);
    EXPECT_EQ(pPanel->locationUtf8(), m_env.Root() + "site");
    EXPECT_EQ(pPanel->nameUtf8(), "site.html");
    EXPECT_FALSE(m_app.m_pSaveAsDialog->isQuick());

    ResetCodes();
    ChooserDriver::TypeName(*pPanel, "about.html");
    Click(pPanel->okButton());
    Settle();
    EXPECT_EQ(Sent(135), 1u);
    EXPECT_EQ(FilePanel(), nullptr);
    EXPECT_TRUE(Exists(m_env.Root() + "site/about.html"));
}

// Each kind of request answers with its own flow: its alerts, the
// acknowledgement's after-alert code and its close code.
TEST_F(SaveAsDialogTest, KindOfRequestChoosesTheAnswers)
{
    Node* pProject = OpenSmallProject("site");
    ASSERT_NE(pProject, nullptr);
    const int iSiteFile = (*Child(*pProject, "site.html"))->itemId();
    ProjectBinder& binder = *ProjectBinder::GetThis();
    const std::string taken = Folder("out/taken");
    m_env.WriteFile("out/taken/taken.html", "x");
    m_env.WriteFile("out/taken/taken.lwproj", "x");

    const struct
    {
        const char* pszKind;
        std::function<void()> fnRequest;
        bool bProject;
        int iShow;
        int iEmpty, iInvalid, iExists, iAfter, iClose;
    } cases[] = {
        {"project file", [&] { binder.OnFileSaveAs(Window(), iSiteFile); }, false, 134, 136, 137, 138, 139, 135},
        {"quick file", [&] { binder.OnFileSaveAs(Window(), NewQuickFile()); }, false, 140, 142, 143, 144, 145, 141},
        {"quick project",
         [&]
         {
             ASSERT_TRUE(binder.OnQuickNewProject(Window()));
             binder.OnProjectSaveAll(Window(), m_iLastProjectId);
         },
         true, 153, 155, 156, 157, 158, 154},
        {"quick project closed",
         [&]
         {
             ASSERT_TRUE(binder.OnQuickNewProject(Window()));
             const int iProject = m_iLastProjectId;
             Answer(AlertSheet::EAS_DefaultId, [&] { binder.OnProjectClose(Window(), iProject); });
         },
         true, 161, 163, 164, 165, 166, 162},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszKind);
        ResetCodes();
        c.fnRequest();
        EXPECT_EQ(Sent(c.iShow), 1u);
        SavePanel* pPanel = c.bProject ? ProjectPanel() : FilePanel();
        ASSERT_NE(pPanel, nullptr);
        pPanel->setFolder(wxString::FromUTF8(taken));

        const struct
        {
            const char* pszName;
            int iAlert;
        } refusals[] = {{"  ", c.iEmpty}, {"a|b", c.iInvalid}, {c.bProject ? "taken" : "taken.html", c.iExists}};
        for (const auto& r : refusals)
        {
            SCOPED_TRACE(r.pszName);
            ResetCodes();
            ChooserDriver::TypeName(*pPanel, r.pszName);
            EXPECT_TRUE(Answer(AlertSheet::EAS_DefaultId, [&] { Click(pPanel->okButton()); }).bShown);
            EXPECT_EQ(ProjectCodes(), (std::vector<int>{r.iAlert, c.iAfter}));
            ASSERT_EQ(c.bProject ? ProjectPanel() : FilePanel(), pPanel);
            EXPECT_EQ(pPanel->nameUtf8(), r.pszName);
        }

        ResetCodes();
        const std::string name = std::string("saved ") + c.pszKind;
        ChooserDriver::TypeName(*pPanel, wxString::FromUTF8(name));
        Click(pPanel->okButton());
        Settle();
        EXPECT_EQ(Sent(c.iClose), 1u);
        EXPECT_EQ(c.bProject ? ProjectPanel() : FilePanel(), nullptr);
        EXPECT_TRUE(Holds(taken, name));
    }
}

// Cancel sends nothing; a later request builds its panel from its record.
TEST_F(SaveAsDialogTest, CancelSendsNothingAndTheNextRequestIsItsOwn)
{
    Node* pProject = OpenSmallProject("site");
    ASSERT_NE(pProject, nullptr);
    ASSERT_TRUE(ProjectBinder::GetThis()->OnFileSaveAs(Window(), (*Child(*pProject, "site.html"))->itemId()));
    ASSERT_NE(FilePanel(), nullptr);
    ChooserDriver::TypeName(*FilePanel(), "changed.html");
    ResetCodes();
    Click(FilePanel()->cancelButton());
    Settle();
    EXPECT_TRUE(ProjectCodes().empty());
    EXPECT_EQ(FilePanel(), nullptr);

    m_app.refreshProjectManagerWithIUserParam(135, nullptr);
    ASSERT_TRUE(ProjectBinder::GetThis()->OnFileSaveAs(Window(), NewQuickFile()));
    ASSERT_NE(FilePanel(), nullptr);
    EXPECT_TRUE(m_app.m_pSaveAsDialog->isQuick());
    EXPECT_NE(FilePanel()->nameUtf8(), "changed.html");
}

// Records with odd names and folders: the panel shows what it can and never
// reads a name as a format; a proposed folder that is gone is made for the
// showing.
TEST_F(SaveAsDialogTest, OddRecordsGiveAPanelThatShowsWhatItCan)
{
    const std::string folder = Folder("odd place");
    const struct
    {
        std::string name;
        std::string location;
        const char* pszShown;
        const char* pszLocation;
    } cases[] = {
        {"100%s %d.html", folder, "100%s %d.html", "odd place"},
        {"a\xC2\xA0"
         "b.html",
         folder + "/",
         "a\xC2\xA0"
         "b.html",
         "odd place"},
        {"\xFF"
         "x.html",
         folder,
         "\xEF\xBF\xBD"
         "x.html",
         "odd place"},
        {"", folder, "", "odd place"},
        {"page.html", folder + "/missing", "page.html", "odd place/missing"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszShown);
        SShowFileSaveAsDialog record;
        record.iInterfaceID = Window();
        record.sName = c.name;
        record.sLocation = c.location;
        m_app.refreshProjectManagerWithIUserParam(134, &record);
        SavePanel* pPanel = FilePanel();
        ASSERT_NE(pPanel, nullptr);
        EXPECT_EQ(pPanel->nameUtf8(), c.pszShown);
        EXPECT_EQ(pPanel->locationUtf8(), m_env.Root() + c.pszLocation);
    }
    // A request while the panel is up replaces it with its own record.
    Settle();
    int iPanels = 0;
    for (wxWindow* pWindow : wxTopLevelWindows)
        iPanels += dynamic_cast<SavePanel*>(pWindow) != nullptr && pWindow->IsShown() ? 1 : 0;
    EXPECT_EQ(iPanels, 1);
}

// The window title names the shown file through every save-as: a project
// file saved under another name stays the shown file (the copy is not
// opened); a quick file or a quick project's file saved elsewhere closes, and
// the title goes to the file shown next, or back to the program's name.
TEST_F(SaveAsDialogTest, TitleFollowsTheShownFileThroughSaveAs)
{
    ProjectBinder& binder = *ProjectBinder::GetThis();
    const std::string out = Folder("out");
    auto save = [&](SavePanel* pPanel, const char* pszName)
    {
        ASSERT_NE(pPanel, nullptr);
        pPanel->setFolder(wxString::FromUTF8(out));
        ChooserDriver::TypeName(*pPanel, pszName);
        Click(pPanel->okButton());
        Settle();
    };

    const int iQuick = NewQuickFile();
    Settle();
    EXPECT_EQ(m_pFrame->GetTitle(), "QuickFile1.txt");
    ASSERT_TRUE(binder.OnFileSaveAs(Window(), iQuick));
    save(FilePanel(), "notes.txt");
    EXPECT_EQ(m_pFrame->GetTitle(), "Loomwright");

    Node* pProject = OpenSmallProject("site");
    ASSERT_NE(pProject, nullptr);
    const int iSite = (*Child(*pProject, "site.html"))->itemId();
    ASSERT_TRUE(binder.OnShowFile(Window(), iSite, true, true));
    Settle();
    EXPECT_EQ(m_pFrame->GetTitle(), "site - site.html");
    ASSERT_TRUE(binder.OnFileSaveAs(Window(), iSite));
    ChooserDriver::TypeName(*FilePanel(), "about.html");
    Click(FilePanel()->okButton());
    Settle();
    ASSERT_NE(Child(*pProject, "about.html"), nullptr);
    EXPECT_FALSE(binder.IsFileOpenedInInterface(Window(), (*Child(*pProject, "about.html"))->itemId()));
    EXPECT_EQ(m_pFrame->GetTitle(), "site - site.html");

    ASSERT_TRUE(binder.OnQuickNewProject(Window()));
    const int iQuickProject = m_iLastProjectId;
    ASSERT_TRUE(binder.OnProjectAddExistingFilesOrFolders(Window(), iQuickProject));
    ASSERT_TRUE(binder.OnProjectAddExistingFilesOrFoldersDialogOK({m_env.WriteFile("loose/page.html", "<p>x</p>")}));
    Settle();
    ASSERT_TRUE(binder.OnShowFile(Window(), m_iLastFileId, true, true));
    Settle();
    EXPECT_EQ(m_pFrame->GetTitle(), "QuickProject1 - page.html");
    ASSERT_TRUE(binder.OnProjectSaveAll(Window(), iQuickProject));
    save(ProjectPanel(), "My Site");
    EXPECT_TRUE(Exists(out + "/My Site.lwproj"));
    EXPECT_EQ(m_pFrame->GetTitle(), "site - site.html");
}
