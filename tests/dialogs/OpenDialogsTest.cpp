// The open, add and repair dialogs on the program's open panel, driven as a
// user would behind the real hosting and the real core.
#include "DialogFixture.h"
#include "ProjectOpenings.h"

#include "AddExistingFileDialog.h"
#include "ChooserDriver.h"
#include "OpenFileDialog.h"
#include "OpenPanel.h"
#include "OpenProjectDialog.h"
#include "ProjectBinder.h"
#include "RepairRefDialog.h"
#include "SiteFixture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/weakref.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool IsLink(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}
}

class OpenDialogsTest : public DialogTest
{
protected:
    ProjectBinder& Binder() { return *ProjectBinder::GetThis(); }

    // SiteFixture's "site", opened in the window; its row.
    Node* OpenSite()
    {
        const std::string projectPath = SiteFixture::WriteSite(m_env);
        if (!Binder().OnOpenRecentElement(Window(), projectPath) || !WaitUntilProjectsOpened())
            return nullptr;
        for (Node* pRow : m_pPanel->projectRootTreeNode()->Snapshot())
            if (!(*pRow)->isHeaderNode() && (*pRow)->name() == "site")
                return pRow;
        return nullptr;
    }

    // Chooses the items and presses OK, as a user would.
    void ChooseAndOk(OpenPanel* pPanel, const std::vector<std::string>& vPaths)
    {
        ASSERT_NE(pPanel, nullptr);
        ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, vPaths));
        Click(pPanel->okButton());
    }

    OpenFileDialog* OpenFile() const { return m_app.m_pOpenFileDialog; }
    AddExistingFileDialog* AddExisting() const { return m_app.m_pAddExistingFileDialog; }
    RepairRefDialog* Repair() const { return m_app.m_pRepairRefDialog; }
};

// A file already open outside the projects: the core's alert on the panel,
// its acknowledgement, and the panel still up with the entry.
TEST_F(OpenDialogsTest, OpenFileClosesAtItsCodeAndAlertsForAFileAlreadyOpen)
{
    const std::string file = m_env.WriteFile("loose/notes.txt", "notes\n");
    ASSERT_TRUE(Binder().OnOpenFile(Window()));
    ChooseAndOk(OpenFile()->openPanel(), {file});
    EXPECT_EQ(Sent(56), 1u);
    EXPECT_EQ(OpenFile()->openPanel(), nullptr);

    ASSERT_TRUE(Binder().OnOpenFile(Window()));
    OpenPanel* pPanel = OpenFile()->openPanel();
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {file}));
    ResetCodes();
    const SShownAlert shown = Answer(AlertSheet::EAS_DefaultId, [&] { Click(pPanel->okButton()); });
    EXPECT_TRUE(shown.bShown);
    EXPECT_EQ(ProjectCodes(), (std::vector<int>{57, 58}));
    ASSERT_EQ(OpenFile()->openPanel(), pPanel);
    EXPECT_EQ(pPanel->chosenPaths(), std::vector<std::string>{file});
}

TEST_F(OpenDialogsTest, OpenProjectSendsTheProjectFileAndClosesAt168)
{
    const std::string project = SiteFixture::WriteSmallProject(m_env, "alpha");
    ASSERT_TRUE(Binder().OnOpenProject(Window()));
    ChooseAndOk(m_app.m_pOpenProjectDialog->openPanel(), {project});
    EXPECT_EQ(Sent(168), 1u);
    EXPECT_EQ(m_app.m_pOpenProjectDialog->openPanel(), nullptr);
    bool bShown = false;
    for (const Node* pRow : m_pPanel->projectRootTreeNode()->Snapshot())
        bShown = bShown || (*pRow)->name() == "alpha";
    EXPECT_TRUE(bShown);
}

// Three items reach the chosen project in the chooser's order, in one
// answer.
TEST_F(OpenDialogsTest, AddExistingToAChosenProjectSendsEveryItemInTheChoosersOrder)
{
    ASSERT_NE(OpenSmallProject("alpha"), nullptr);
    Node* pBeta = OpenSmallProject("beta");
    ASSERT_NE(pBeta, nullptr);
    const std::vector<std::string> items = {m_env.WriteFile("add/z.html", "z"), Folder("add/folder"),
                                            m_env.WriteFile("add/a.css", "a")};
    ASSERT_TRUE(Binder().OnAddExistingFilesOrFolders(Window()));
    AddExistingFileDialog* pDialog = AddExisting();
    wxChoice* pProjects = pDialog->projectComboBox();
    ASSERT_NE(pProjects, nullptr);
    const int iBeta = pProjects->FindString("beta");
    ASSERT_NE(iBeta, wxNOT_FOUND);
    pProjects->SetSelection(iBeta);
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pDialog->openPanel(), items));
    std::string order;
    for (const std::string& path : ChooserDriver::Chosen(*pDialog->openPanel()))
        order += (order.empty() ? "" : ",") + path.substr(path.rfind('/') + 1);
    ResetCodes();
    Click(pDialog->openPanel()->okButton());
    EXPECT_EQ(Sent(87), 1u);
    EXPECT_EQ(pDialog->openPanel(), nullptr);
    const std::string names = Names(*pBeta);
    ASSERT_GE(names.size(), order.size());
    EXPECT_EQ(names.substr(names.size() - order.size()), order);
}

// The alert of an item already at the project's root answers by the
// request's kind.
TEST_F(OpenDialogsTest, ExistsAtRootAlertAnswersByKind)
{
    Node* pAlpha = OpenSmallProject("alpha");
    ASSERT_NE(pAlpha, nullptr);
    const int iAlpha = (*pAlpha)->itemId();
    const std::string taken = m_env.WriteFile("elsewhere/ref.html", "x");
    ASSERT_TRUE(Binder().OnProjectAddExistingFilesOrFolders(Window(), iAlpha));
    ChooseAndOk(AddExisting()->openPanel(), {taken});
    ASSERT_EQ(Sent(93), 1u);
    struct SCase
    {
        const char* pszKind;
        std::function<void()> fnRequest;
        int iAlert, iAfter;
    };
    const SCase cases[] = {
        {"chosen project", [&] { Binder().OnAddExistingFilesOrFolders(Window()); }, 89, 91},
        {"given project", [&] { Binder().OnProjectAddExistingFilesOrFolders(Window(), iAlpha); }, 94,
         95},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszKind);
        c.fnRequest();
        OpenPanel* pPanel = AddExisting()->openPanel();
        ASSERT_NE(pPanel, nullptr);
        if (wxChoice* pProjects = AddExisting()->projectComboBox())
            pProjects->SetSelection(pProjects->FindString("alpha"));
        ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {taken}));
        ResetCodes();
        EXPECT_TRUE(Answer(AlertSheet::EAS_DefaultId, [&] { Click(pPanel->okButton()); }).bShown);
        EXPECT_EQ(ProjectCodes(), (std::vector<int>{c.iAlert, c.iAfter}));
        EXPECT_EQ(AddExisting()->openPanel(), pPanel);
        Click(pPanel->cancelButton());
    }
}

// The link option starts off at every request; a folder chosen with it on
// becomes a link, and a name taken on disk brings the alert that answers
// however it ends.
TEST_F(OpenDialogsTest, CopyOrLinkStartsUnlinkedAndLinksAChosenFolder)
{
    Node* pAlpha = OpenSmallProject("alpha");
    ASSERT_NE(pAlpha, nullptr);
    Node* pCss = Child(*pAlpha, "css");
    ASSERT_NE(pCss, nullptr);
    const std::string folder = Folder("assets/img");
    m_env.WriteFile("assets/img/x.png", "png");
    auto request = [&] { Binder().OnCopyLinkExistFF(Window(), (*pAlpha)->itemId(), (*pCss)->itemId(), ENT_Folder); };

    request();
    ASSERT_NE(AddExisting()->symLinkView(), nullptr);
    EXPECT_FALSE(AddExisting()->symLinkView()->GetValue());
    EXPECT_FALSE(AddExisting()->openPanel()->setup().bMultiple);
    AddExisting()->symLinkView()->SetValue(true);
    Click(AddExisting()->openPanel()->cancelButton());
    request();
    EXPECT_FALSE(AddExisting()->symLinkView()->GetValue()) << "off again at the next request";

    AddExisting()->symLinkView()->SetValue(true);
    ResetCodes();
    ChooseAndOk(AddExisting()->openPanel(), {folder});
    EXPECT_EQ(Sent(66), 1u);
    EXPECT_TRUE(IsLink(m_env.Root() + "alpha/css/img"));

    request();
    OpenPanel* pPanel = AddExisting()->openPanel();
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {folder}));
    ResetCodes();
    EXPECT_TRUE(Answer(kEscape, [&] { Click(pPanel->okButton()); }).bShown);
    EXPECT_EQ(ProjectCodes(), (std::vector<int>{67, 69}));
    EXPECT_EQ(AddExisting()->openPanel(), pPanel);
}

// A repair whose chosen item has another name than the reference brings the
// core's alert on the panel; the same name repairs it and closes the panel.
TEST_F(OpenDialogsTest, RepairAlertsForAnotherNameAndClosesForTheSameName)
{
    Node* pSite = OpenSite();
    ASSERT_NE(pSite, nullptr);
    const int iProject = (*pSite)->itemId();
    Node* pRef = Child(*pSite, "ref.html");
    Node* pShared = Child(*pSite, "shared");
    ASSERT_TRUE(pRef && pShared);
    const std::string movedFile = m_env.WriteFile("moved/ref.html", "<p>ref</p>\n");
    const std::string otherFile = m_env.WriteFile("moved/other.html", "x");
    const std::string movedFolder = Folder("moved/shared");
    const std::string otherFolder = Folder("moved/other");
    struct SCase
    {
        const char* pszKind;
        std::function<void()> fnRequest;
        std::string other, same;
        int iAlert, iAfter, iClose;
    };
    const SCase cases[] = {
        {"file", [&] { Binder().OnRepairFileRef(Window(), iProject, (*pRef)->itemId()); }, otherFile, movedFile, 128,
         129, 125},
        {"folder", [&] { Binder().OnRepairFolderRef(Window(), iProject, (*pShared)->itemId()); }, otherFolder,
         movedFolder, 132, 133, 131},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszKind);
        c.fnRequest();
        OpenPanel* pPanel = Repair()->openPanel();
        ASSERT_NE(pPanel, nullptr);
        ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {c.other}));
        ResetCodes();
        EXPECT_TRUE(Answer(AlertSheet::EAS_DefaultId, [&] { Click(pPanel->okButton()); }).bShown);
        EXPECT_EQ(ProjectCodes(), (std::vector<int>{c.iAlert, c.iAfter}));
        ASSERT_EQ(Repair()->openPanel(), pPanel);
        ResetCodes();
        ChooseAndOk(pPanel, {c.same});
        EXPECT_EQ(Sent(c.iClose), 1u);
        EXPECT_EQ(Repair()->openPanel(), nullptr);
    }
}

// Cancel sends nothing; a close code with no panel up changes nothing, and
// the next request builds its panel from its own record.
TEST_F(OpenDialogsTest, CancelSendsNothingAndTheNextRequestStartsAfresh)
{
    const std::string first = Folder("first");
    const std::string second = Folder("second");
    SShowOpenFileDialog record;
    record.iInterfaceID = Window();
    record.sLocation = first + "/";
    m_app.showOpenFileDialog(record);
    OpenPanel* pPanel = OpenFile()->openPanel();
    ASSERT_NE(pPanel, nullptr);
    EXPECT_EQ(pPanel->setup().sStartFolder, first + "/");
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {m_env.WriteFile("first/a.txt", "a")}));
    ResetCodes();
    Click(pPanel->cancelButton());
    Settle();
    EXPECT_TRUE(ProjectCodes().empty());
    EXPECT_EQ(OpenFile()->openPanel(), nullptr);
    m_app.refreshProjectManagerWithIUserParam(56, nullptr);
    EXPECT_EQ(OpenFile()->openPanel(), nullptr);

    record.sLocation = second;
    m_app.showOpenFileDialog(record);
    ASSERT_NE(OpenFile()->openPanel(), nullptr);
    EXPECT_EQ(OpenFile()->openPanel()->setup().sStartFolder, second);
    EXPECT_TRUE(OpenFile()->openPanel()->chosenPaths().empty());
}

// Decision: an add request whose project entry is out of range answers with
// the empty entry, which the core refuses without a word.
TEST_F(OpenDialogsTest, AddWithNoProjectEntryLeavesThePanelUpAndCreatesNothing)
{
    Node* pAlpha = OpenSmallProject("alpha");
    ASSERT_NE(pAlpha, nullptr);
    const std::string names = Names(*pAlpha);
    SShowAddExistingFilesOrFoldersDialog record;
    record.iInterfaceID = Window();
    record.vProjectNames = {"alpha"};
    record.iProjectIndex = -1;
    m_app.showAddExistingFileDialog(record);
    ASSERT_EQ(AddExisting()->projectComboBox()->GetSelection(), wxNOT_FOUND);
    ResetCodes();
    ChooseAndOk(AddExisting()->openPanel(), {m_env.WriteFile("add/x.html", "x")});
    Settle();
    EXPECT_TRUE(ProjectCodes().empty());
    EXPECT_NE(AddExisting()->openPanel(), nullptr);
    EXPECT_EQ(Names(*pAlpha), names);
}

// The "-- select --" entry is no project: the core asks for one, then asks
// for the focus on the choice; the panel stays up.
TEST_F(OpenDialogsTest, AddWithoutAChosenProjectAsksForOne)
{
    ASSERT_NE(OpenSmallProject("alpha"), nullptr);
    ASSERT_TRUE(Binder().OnAddExistingFilesOrFolders(Window()));
    OpenPanel* pPanel = AddExisting()->openPanel();
    wxChoice* pProjects = AddExisting()->projectComboBox();
    ASSERT_TRUE(pPanel && pProjects);
    const int iSelect = pProjects->FindString("-- select --");
    ASSERT_NE(iSelect, wxNOT_FOUND);
    pProjects->SetSelection(iSelect);
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {m_env.WriteFile("add/x.html", "x")}));
    ResetCodes();
    EXPECT_TRUE(Answer(AlertSheet::EAS_DefaultId, [&] { Click(pPanel->okButton()); }).bShown);
    EXPECT_EQ(ProjectCodes(), (std::vector<int>{88, 90}));
    EXPECT_EQ(AddExisting()->openPanel(), pPanel);
}

// A request that comes while its panel is up replaces it: one panel, from
// the new record, with the main window still waiting for it.
TEST_F(OpenDialogsTest, RequestWhileUpRebuildsThePanelFromTheNewRecord)
{
    const std::string first = Folder("first");
    const std::string second = Folder("second");
    SShowOpenFileDialog record;
    record.iInterfaceID = Window();
    record.sLocation = first;
    m_app.showOpenFileDialog(record);
    wxWeakRef<OpenPanel> firstPanel(OpenFile()->openPanel());
    ASSERT_TRUE(firstPanel);
    record.sLocation = second + "/";
    m_app.showOpenFileDialog(record);
    ASSERT_NE(OpenFile()->openPanel(), nullptr);
    EXPECT_FALSE(firstPanel && firstPanel->isUp());
    EXPECT_EQ(OpenFile()->openPanel()->startFolder(), second);
    EXPECT_FALSE(m_pFrame->IsThisEnabled());
    Click(OpenFile()->openPanel()->cancelButton());
    EXPECT_TRUE(m_pFrame->IsThisEnabled());
}
