// New projects walked through the project binder the way the interface
// drives them, on a started core with the shipped templates.
#include "CoreFixture.h"
#include "FlowScript.h"
#include "Paths/Paths.h"
#include "ProjectBinder.h"
#include "RecordingNeighbours.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace
{
// Runs each flow against a freshly started core. The recorder handed to the core in SetUp is the
// one the script is built on, so what a binder call sends out is what the steps compare.
class NewProjectFlowTest : public CoreTest
{
protected:
    // A fatal failure here keeps the test body from running, so the tests may take a running core
    // and an existing Documents folder for granted. The trailing slash on the path lets them
    // append plain names such as "Site.lwproj".
    void SetUp() override
    {
        ASSERT_TRUE(StartCore(m_recorder));
        m_sDocuments = m_env.Home() + "Documents/";
        ASSERT_TRUE(Paths::MakeFolder(m_sDocuments, 0700));
    }

    // Dereferences the binder and its manager without a check, so it may be called only after
    // SetUp has started the core.
    ProjectManager& Manager() { return *ProjectBinder::GetThis()->GetManager(); }

    // A user template file written into the user's project templates.
    void WriteUserTemplate(const std::string& sName, const std::string& sText)
    {
        // The file name is joined straight to this folder, so the manager has to return it with a
        // trailing slash. An assertion that fails here leaves only this helper, and the calling
        // test goes on.
        std::string sFolder;
        ASSERT_TRUE(Manager().GetUserProjectTemplatesFolder(sFolder));
        ASSERT_TRUE(Paths::MakeFolder(sFolder, 0700));
        // The unnamed stream closes at the end of the statement, so the template is complete on
        // disk before any flow reads it.
        std::ofstream(sFolder + sName + ".xml") << sText;
    }

    // Lists the children of the project node as "type name", for instance "2 site", so one
    // comparison covers kind, name and order. The project must exist, because the result of
    // FindProject is used unchecked.
    std::vector<std::string> FirstLevelNames(int iProjectID)
    {
        std::vector<STreeNode> vChilds;
        std::vector<std::string> vNames;
        Manager().GetNodeChilds(iProjectID, iProjectID, Manager().FindProject(iProjectID)->sProjectName, ENT_Project,
                                vChilds);
        for (const STreeNode& child : vChilds)
            vNames.push_back(std::to_string(child.nodeType) + " " + child.sNodeName);
        return vNames;
    }

    FlowScript m_script{m_recorder};
    std::string m_sDocuments;
};

// Compares all five texts at once, in the order message, default button, alternate button, other
// button, informative text, so a mismatch prints the whole alert. The null check must stay fatal
// because the lines after it read through the pointer.
void ExpectAlert(const RecordingProjectCallback& sent, int iCode, const std::vector<std::string>& vTexts)
{
    const SShowAlert* pAlert = sent.First<SShowAlert>(iCode);
    ASSERT_NE(nullptr, pAlert);
    EXPECT_EQ(0, pAlert->iInterfaceID);
    EXPECT_EQ(vTexts, (std::vector<std::string>{pAlert->messageText, pAlert->defaultButton, pAlert->alternateButton,
                                                pAlert->otherButton, pAlert->informativeText}));
}

TEST_F(NewProjectFlowTest, FromTemplateRefusesThenBuildsUnderTheNameWithoutExtension)
{
    // Must be written before the dialog opens, because the list sent with code 12 is expected to
    // hold it already, after the shipped "Empty Project".
    WriteUserTemplate("Mine", "<?xml version=\"1.0\" ?><loomwrightproject><name>Mine</name><structure /><components />"
                              "</loomwrightproject>");
    const std::string sDocs = m_sDocuments;
    // A step gives its label, the binder call, the result expected from it, the codes expected
    // from it and, where needed, a check of the records. The steps share one dialog, so their
    // order matters: the refused name has to be acknowledged before the next answer.
    m_script.Run({
        {"open", [](ProjectBinder& b) { return b.OnNewProjectFromTemplate(0); }, true, {12},
         [&](const RecordingProjectCallback& sent)
         {
             const auto* pDialog = sent.First<SShowNewProjectFromTemplateDialog>(12);
             ASSERT_NE(nullptr, pDialog);
             EXPECT_EQ(0, pDialog->iInterfaceID);
             EXPECT_EQ("Untitled", pDialog->sProjectName);
             EXPECT_EQ(sDocs, pDialog->sLocation);
             // The size is asserted first because front and back on an empty list would be
             // undefined.
             ASSERT_EQ(2u, pDialog->vTemplates.size());
             EXPECT_EQ("Empty Project", pDialog->vTemplates.front().sTemplateName);
             EXPECT_EQ("Mine", pDialog->vTemplates.back().sTemplateName);
         }},
        {"answer a:b", [&](ProjectBinder& b) { return b.OnNewProjectFromTemplateDialogOK("Empty Project", "a:b", sDocs); },
         false, {15},
         [](const RecordingProjectCallback& sent)
         {
             // A refused name sends just this alert, with a single button: the two empty texts
             // stand for the alternate and the other button.
             ExpectAlert(sent, 15,
                         {"Invalid project name", "OK", "", "", "a:b is not valid. Please write a valid project name."});
         }},
        {"acknowledge", [](ProjectBinder& b) { return b.On_NPFT_NotValidProjectName_OK(); }, true, {18},
         [](const RecordingProjectCallback& sent)
         {
             ASSERT_NE(nullptr, sent.First<SInterfaceRequest>(18));
             EXPECT_EQ(0, sent.First<SInterfaceRequest>(18)->iInterfaceID);
         }},
        {"answer Site.old",
         [&](ProjectBinder& b) { return b.OnNewProjectFromTemplateDialogOK("Empty Project", "Site.old", sDocs); }, true,
         {13, 182, 184, 192, 2},
         [&](const RecordingProjectCallback& sent)
         {
             ASSERT_NE(nullptr, sent.First<SAddProject>(182));
             EXPECT_EQ("Site", sent.First<SAddProject>(182)->sProjectName);
             const auto* pRecent = sent.First<RecentProjectList>(2);
             ASSERT_NE(nullptr, pRecent);
             // Looks for the path anywhere in the recent list, so the test does not depend on
             // where a new entry is placed.
             EXPECT_TRUE(std::any_of(pRecent->begin(), pRecent->end(),
                                     [&](const RecentProject& p) { return p.ProjectPath == sDocs + "Site.lwproj"; }));
         },
         true},
    });
    // "Site.old" loses its extension: the project file becomes Site.lwproj, the folder Site/, and
    // nothing is created under the name as typed.
    EXPECT_TRUE(Exists(m_sDocuments + "Site.lwproj"));
    EXPECT_TRUE(Exists(m_sDocuments + "Site/"));
    EXPECT_FALSE(Exists(m_sDocuments + "Site.old"));
}

TEST_F(NewProjectFlowTest, FromSelectionReferencesTheChosenItemsInOrder)
{
    // The folder comes into being through the style sheet written inside it on the next line. The
    // trailing slash marks the path as a folder.
    const std::string sFolder = m_env.Root() + "site/";
    m_env.WriteFile("site/css/a.css", "a{}");
    const std::string sB = m_env.WriteFile("b.html", "<p>b</p>");
    const std::string sA = m_env.WriteFile("a.js", "1;");
    const std::string sDocs = m_sDocuments;
    // Filled by the check of the last step, which captures it by reference. It stays at -1 if that
    // step never reports a project.
    int iProjectID = -1;
    m_script.Run({
        {"open", [](ProjectBinder& b) { return b.OnNewProjectFromSelection(0); }, true, {33},
         [&](const RecordingProjectCallback& sent)
         {
             ASSERT_NE(nullptr, sent.First<SShowNameLocationDialog>(33));
             EXPECT_EQ(sDocs, sent.First<SShowNameLocationDialog>(33)->sLocation);
         }},
        {"first page", [&](ProjectBinder& b) { return b.OnNewProjectFromSelectionDialogOK("Picked", sDocs); }, true,
         {34, 35},
         [&](const RecordingProjectCallback& sent)
         {
             ASSERT_NE(nullptr, sent.First<SShowLocationDialog>(35));
             EXPECT_EQ(sDocs, sent.First<SShowLocationDialog>(35)->sLocation);
         }},
        {"no paths", [](ProjectBinder& b) { return b.OnNewProjectFromSelectionDialog2OK({}); }, false, {}},
        {"three paths", [&](ProjectBinder& b) { return b.OnNewProjectFromSelectionDialog2OK({sFolder, sB, sA}); }, true,
         {36, 182, 184, 188, 188, 188, 192, 2},
         [&](const RecordingProjectCallback& sent)
         {
             ASSERT_NE(nullptr, sent.First<SAddProject>(182));
             iProjectID = sent.First<SAddProject>(182)->iProjectID;
         },
         true},
    });
    // The order is that of the answer, folder, b.html, a.js, and not alphabetical: sorting would
    // put a.js before b.html.
    EXPECT_EQ((std::vector<std::string>{"2 site", "5 b.html", "5 a.js"}), FirstLevelNames(iProjectID));
    // The project file is alone in Documents, so the chosen items were neither copied nor given a
    // project folder. They stay where they lie.
    EXPECT_EQ((std::vector<std::string>{"Picked.lwproj"}), FolderTree(m_sDocuments));
}

TEST_F(NewProjectFlowTest, SampleProjectIsBuiltShownAndWritten)
{
    m_script.Run({{"sample", [](ProjectBinder& b) { return b.OnNewSampleProject(0); }, true,
                   {182, 184, 188, 192},
                   [](const RecordingProjectCallback& sent)
                   {
                       std::vector<std::string> vShown;
                       // Walks every recorded call because First would return just one of the two
                       // open files. The cast throws if a record under this code has another type.
                       for (const auto& call : sent.m_vCalls)
                       {
                           if (call.iCode == EPM_AddOpenFile)
                               vShown.push_back(std::any_cast<SAddOpenFile>(call.record).sFilePath);
                       }
                       ASSERT_EQ(2u, vShown.size());
                       // The style sheet is shown before the page. Only the end of each path is
                       // given, so the check holds wherever the test home lies.
                       EXPECT_NE(std::string::npos, vShown[0].find("SampleProject1/css/style.css"));
                       EXPECT_NE(std::string::npos, vShown[1].find("SampleProject1/index.html"));
                   },
                   true}});
    EXPECT_TRUE(Exists(m_sDocuments + "SampleProject1.lwproj"));
    EXPECT_TRUE(Exists(m_sDocuments + "SampleProject1/index.html"));
}

TEST_F(NewProjectFlowTest, HalfMadeQuickProjectLeavesTheWindowAndIsReported)
{
    // Found before the application's own template.
    WriteUserTemplate("Empty Project", "this is not XML <");
    // The project enters the window with 182 before its template turns out to be unreadable, so it
    // has to be taken out again with 183 before the alert is sent.
    m_script.Run({{"quick", [](ProjectBinder& b) { return b.OnQuickNewProject(0); }, false, {182, 183, 11},
                   [&](const RecordingProjectCallback& sent)
                   {
                       const auto* pAlert = sent.First<SShowPlainAlert>(11);
                       ASSERT_NE(nullptr, pAlert);
                       EXPECT_EQ("New Project", pAlert->messageText);
                       EXPECT_EQ("OK", pAlert->defaultButton);
                       EXPECT_EQ("The project \"QuickProject1\" could not be created in " + m_sDocuments + ".",
                                 pAlert->informativeText);
                   }}});
    // Starts at -1 so that a call which leaves it untouched cannot pass for an empty window.
    int iCount = -1;
    ASSERT_TRUE(Manager().GetProjectsAmountInInterface(0, iCount));
    EXPECT_EQ(0, iCount);
    EXPECT_FALSE(Exists(m_sDocuments + "QuickProject1.lwproj"));
}

TEST_F(NewProjectFlowTest, PluginProjectLandsInThePluginsFolderAndReloadsThePlugins)
{
    // The manager takes ownership on the next line. This plain pointer is kept to read the
    // recorded calls, and must not be deleted here or used once the manager has let the neighbours
    // go.
    auto* pNeighbours = new RecordingNeighbours();
    Manager().SetNeighbours(std::unique_ptr<ProjectNeighbours>(pNeighbours));
    std::string sPlugins;
    ASSERT_TRUE(Manager().GetUserPluginsFolder(sPlugins));
    // A name of blanks and tabs counts as empty and brings its own alert, which must be
    // acknowledged before the next answer. "My.Tool" is then cut to "My", as in the template flow.
    m_script.Run({
        {"open", [](ProjectBinder& b) { return b.OnNewPluginProject(0); }, true, {26}},
        {"blank name", [](ProjectBinder& b) { return b.OnNewPluginProjectDialogOK(" \t"); }, false, {28}},
        {"acknowledge", [](ProjectBinder& b) { return b.On_NPP_ProjectNameIsEmpty_OK(); }, true, {32}},
        {"My.Tool", [](ProjectBinder& b) { return b.OnNewPluginProjectDialogOK("My.Tool"); }, true,
         {27, 182, 184, 192, 2}, nullptr, true},
    });
    EXPECT_TRUE(Exists(sPlugins + "My.lwproj"));
    EXPECT_TRUE(Exists(sPlugins + "My/info.json"));
    const std::vector<std::string> vCalls = pNeighbours->Calls("ChangeDefaultPluginName");
    // The call carries the new plugin's folder and then its name, hence "My" twice in a row.
    EXPECT_EQ((std::vector<std::string>{"ChangeDefaultPluginName " + sPlugins + "My My"}), vCalls);
    const std::vector<std::string> vAll = pNeighbours->Calls();
    // The search for the reload begins at the rename, so a reload that came earlier does not
    // count: the plugins must be read again after info.json has its new name.
    const auto itRename = std::find(vAll.begin(), vAll.end(), vCalls.front());
    EXPECT_NE(vAll.end(), std::find(itRename, vAll.end(), "RefreshPlugins"));
}
} // namespace

namespace
{
TEST_F(NewProjectFlowTest, NewFileDialogAsksTheTreeForItsSelection)
{
    // With project 0 selected and no project open, the dialog offers the single entry "No Project"
    // at index 0.
    m_script.m_selection.iProjectId = 0;
    const std::string sDocs = m_sDocuments;
    m_script.Run({
        {"open", [](ProjectBinder& b) { return b.OnNewFile(0); }, true, {70},
         [](const RecordingProjectCallback& sent)
         {
             const auto* pDialog = sent.First<SShowNewFileDialog>(70);
             ASSERT_NE(nullptr, pDialog);
             EXPECT_EQ(std::vector<std::string>{"No Project"}, pDialog->vProjectNames);
             EXPECT_EQ(0, pDialog->iProjectIndex);
             EXPECT_FALSE(pDialog->bMustChangeProject);
         }},
        {"answer", [&](ProjectBinder& b) { return b.OnNewFileDialogOK("No Project", "n.html", sDocs, "HTML File"); },
         true, {71, 188, 190}, nullptr, true},
    });
    // The answer named no project, so the file is created directly in the given folder.
    EXPECT_TRUE(Exists(m_sDocuments + "n.html"));
}
} // namespace
