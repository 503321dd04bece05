// The recent projects and files in the settings store: order, limit, the
// early stop on the same item, renames and pruning.
#include "ChangeLog.h"
#include "ProjectFixture.h"
#include "ExtraSettings.h"
#include "RecentFiles.h"
#include "RecentProjects.h"

#include <gtest/gtest.h>

namespace
{
class RecentTest : public ProjectTest
{
protected:
    // The window is opened in the body so that m_log has been constructed by then; it passes on to
    // the recording callback of the fixture.
    RecentTest() : m_log(m_manager, RecordingProjectCallback::Callback, &m_callback) { m_iWindow = m_build.Window(); }

    // The list as "name path" rows, oldest first.
    std::vector<std::string> ProjectRows()
    {
        std::vector<std::string> vRows;
        for (const RecentProject& entry : RecentProjectEntries())
            vRows.push_back(entry.ProjectName + " " + entry.ProjectPath);
        return vRows;
    }
    // Adds the project to the model only. It creates no file and sends no recent-list notice; a
    // project enters the recent list through InsertRecentProject.
    int Project(const std::string& sName, const std::string& sPath)
    {
        return m_build.Project(m_iWindow, sName, sPath);
    }
    // The front entry is read afresh in each round because the list shrinks. A failed removal
    // leaves the helper at once, which keeps the loop from running forever. The log is reset last,
    // so the notices of these removals do not count in the test.
    void Clear()
    {
        while (!RecentProjectEntries().empty())
            ASSERT_TRUE(m_manager.RemoveRecentProject(RecentProjectEntries().front().ProjectPath));
        m_log.Reset();
    }

    ChangeLog m_log;
    int m_iWindow = -1;
};
} // namespace

TEST_F(RecentTest, ProjectsKeepTenMostRecentLastAndStopOnlyOnTheSameProject)
{
    Clear();
    std::vector<int> vIDs;
    // Eleven projects are one more than the list holds, so inserting P10 pushes out P0 and leaves
    // P1 as the oldest. The list is sent after each insert, which makes eleven notices.
    for (int i = 0; i < 11; ++i)
        vIDs.push_back(Project("P" + std::to_string(i), "/r/P" + std::to_string(i) + ".lwproj"));
    for (int iID : vIDs)
        ASSERT_TRUE(m_manager.InsertRecentProject(iID));
    ASSERT_EQ(10u, RecentProjectEntries().size());
    EXPECT_EQ("P1 /r/P1.lwproj", ProjectRows().front());
    EXPECT_EQ("P10 /r/P10.lwproj", ProjectRows().back());
    EXPECT_EQ(11u, m_log.Lines({EPM_SetRecentProjects}).size());

    // The rows build on each other, so their order matters. P4 from the middle moves to the end
    // without changing the size; /s/P4 then counts as a new project, because the path differs, and
    // pushes out the oldest. The quick project is created after this table, hence -1 as its mark.
    struct SCase
    {
        const char* pszWhat;
        int iProjectID;
        bool bResult;
        const char* pszLast;
        size_t uSize;
    } cases[] = {
        {"the most recent again", vIDs[10], false, "P10 /r/P10.lwproj", 10},
        {"one from the middle moves to the end", vIDs[4], true, "P4 /r/P4.lwproj", 10},
        {"the same name in another folder", Project("P4", "/s/P4.lwproj"), true, "P4 /s/P4.lwproj", 10},
        {"a quick project", -1, false, "P4 /s/P4.lwproj", 10},
        {"an unknown project", 999, false, "P4 /s/P4.lwproj", 10},
    };
    int iQuick = Project("Quick", "/q/Quick.lwproj");
    m_manager.FindProject(iQuick)->bQuickProject = true;
    for (SCase& c : cases)
    {
        SCOPED_TRACE(c.pszWhat);
        m_log.Reset();
        // A refused insert must leave the last row and the size alone and must send no notice.
        EXPECT_EQ(c.bResult, m_manager.InsertRecentProject(c.iProjectID == -1 ? iQuick : c.iProjectID));
        EXPECT_EQ(c.pszLast, ProjectRows().back());
        EXPECT_EQ(c.uSize, RecentProjectEntries().size());
        EXPECT_EQ(c.bResult ? 1u : 0u, m_log.Lines({EPM_SetRecentProjects}).size());
    }
    std::vector<std::string> vRows = ProjectRows();
    // The move left no second copy of the old P4 behind, and the new project of the same name did
    // not replace it.
    EXPECT_EQ(1, std::count(vRows.begin(), vRows.end(), "P4 /r/P4.lwproj"));
}

TEST_F(RecentTest, RenameKeepsThePlace)
{
    Clear();
    for (const char* pszName : {"A", "Site", "C"})
        m_manager.InsertRecentProject(Project(pszName, std::string("/r/") + pszName + ".lwproj"));
    m_log.Reset();
    ASSERT_TRUE(m_manager.RenameRecentProject("/r/Site.lwproj", "/r/Shop.lwproj", "Shop"));
    EXPECT_EQ((std::vector<std::string>{"A /r/A.lwproj", "Shop /r/Shop.lwproj", "C /r/C.lwproj"}), ProjectRows());
    // Rewritten rows: their ids keep the list's order.
    for (size_t i = 1; i < RecentProjectEntries().size(); ++i)
        EXPECT_LT(RecentProjectEntries()[i - 1].IDProject, RecentProjectEntries()[i].IDProject);
    // Each log line starts with the number of the notice, followed here by the whole list, so the
    // rename sends one notice with the final state.
    EXPECT_EQ(std::vector<std::string>{"2 A /r/A.lwproj | Shop /r/Shop.lwproj | C /r/C.lwproj"}, m_log.Lines());

    m_log.Reset();
    // Removing a path that is not listed counts as success: the list stays as it is but is sent
    // all the same.
    EXPECT_TRUE(m_manager.RemoveRecentProject("/not/listed.lwproj"));
    EXPECT_EQ(3u, RecentProjectEntries().size());
    EXPECT_EQ(1u, m_log.Lines({EPM_SetRecentProjects}).size());
}

TEST_F(RecentTest, FilesAreRecordedByPathAndQuickFilesNever)
{
    // Clear empties the projects only, so the files are drained here.
    while (!RecentFileEntries().empty())
        m_manager.RemoveRecentFile(RecentFileEntries().front().ToOpen);
    int iProject = Project("Site", "/r/Site.lwproj");
    // Both files are called index.html, so the second can be recorded only if entries are told
    // apart by path.
    int iA = m_build.File(iProject, iProject, ENT_Project, "/r/a/index.html");
    int iB = m_build.File(iProject, iProject, ENT_Project, "/r/b/index.html");
    // For a link, the recent entry uses the link's own name and path, /r/x-link.css, and not its
    // target /t/x.css.
    int iLink = m_build.File(iProject, iProject, ENT_Project, "/t/x.css", ENT_FileLink, "/r/x-link.css");
    int iQuick = m_build.File(iProject, iProject, ENT_Project, "/r/Untitled.html");
    m_manager.FindFile(iQuick)->bQuickFile = true;

    EXPECT_TRUE(m_manager.InsertRecentFile(iA));
    // This file is already the most recent one, so nothing is recorded and the result is false.
    EXPECT_FALSE(m_manager.InsertRecentFile(iA));
    EXPECT_TRUE(m_manager.InsertRecentFile(iB));
    EXPECT_TRUE(m_manager.InsertRecentFile(iLink));
    EXPECT_FALSE(m_manager.InsertRecentFile(iQuick));
    ASSERT_EQ(3u, RecentFileEntries().size());
    EXPECT_EQ("/r/a/index.html", RecentFileEntries()[0].ToOpen);
    EXPECT_EQ("/r/b/index.html", RecentFileEntries()[1].ToOpen);
    EXPECT_EQ("x-link.css", RecentFileEntries()[2].ToShow);
    EXPECT_EQ("/r/x-link.css", RecentFileEntries()[2].ToOpen);
    EXPECT_EQ(-1, RecentFileEntries()[2].IsRemote);

    ASSERT_TRUE(m_manager.RenameRecentFile("/r/a/index.html", "/r/a/home.html", "home.html"));
    EXPECT_EQ("home.html", RecentFileEntries()[0].ToShow);
    EXPECT_EQ("/r/a/home.html", RecentFileEntries()[0].ToOpen);
}

TEST_F(RecentTest, PruningDropsMissingPathsAndSendsTheShortList)
{
    Clear();
    // The one path of the three that exists on disk. The missing ones lie on either side of it in
    // the list, so pruning has to drop entries at both ends.
    std::string sKept = m_env.WriteFile("Kept/Kept.lwproj", "<x/>");
    m_manager.InsertRecentProject(Project("Gone", m_env.Root() + "Gone/Gone.lwproj"));
    m_manager.InsertRecentProject(Project("Kept", sKept));
    m_manager.InsertRecentProject(Project("Lost", m_env.Root() + "Lost.lwproj"));
    m_log.Reset();
    std::vector<RecentProject>* pList = nullptr;
    ASSERT_TRUE(m_manager.ManageRecentProjects(pList));
    ASSERT_NE(nullptr, pList);
    // Equal addresses show that the caller is given the store's own list and not a copy, so it
    // already reflects the pruning.
    EXPECT_EQ(&RecentProjectEntries(), pList);
    // Two entries are dropped, but the shortened list is sent once.
    EXPECT_EQ(std::vector<std::string>{"2 Kept " + sKept}, m_log.Lines());

    while (!RecentFileEntries().empty())
        m_manager.RemoveRecentFile(RecentFileEntries().front().ToOpen);
    int iProject = Project("Site", sKept);
    std::string sPage = m_env.WriteFile("Kept/page.html", "p");
    m_manager.InsertRecentFile(m_build.File(iProject, iProject, ENT_Project, m_env.Root() + "Kept/gone.html"));
    m_manager.InsertRecentFile(m_build.File(iProject, iProject, ENT_Project, sPage));
    m_log.Reset();
    std::vector<RecentFile>* pFiles = nullptr;
    ASSERT_TRUE(m_manager.ManageRecentFiles(pFiles));
    EXPECT_EQ(std::vector<std::string>{"3 page.html " + sPage}, m_log.Lines());
}

TEST_F(RecentTest, StartUpSendsItsFirstCodesWithPrunedLists)
{
    Clear();
    std::string sKept = m_env.WriteFile("Kept/Kept.lwproj", "<x/>");
    m_manager.InsertRecentProject(Project("Gone", m_env.Root() + "Gone/Gone.lwproj"));
    m_manager.InsertRecentProject(Project("Kept", sKept));
    m_log.Reset();
    ASSERT_TRUE(m_manager.CreateFirstInterface());
    std::vector<std::string> vLines = m_log.Lines();
    ASSERT_EQ(4u, vLines.size());
    EXPECT_EQ("1", vLines[0]);
    EXPECT_EQ("2 Kept " + sKept, vLines[1]);
    // This test does not set up the recent files, so only the number of the notice is compared.
    // Both lists have to arrive before code 0.
    EXPECT_EQ("3", vLines[2].substr(0, 1));
    EXPECT_EQ("0", vLines[3]);
}

TEST_F(RecentTest, LastProjectSkipsOtherExtensionsAndReopensAtStartUp)
{
    Clear();
    int iWindow = -1;
    ASSERT_TRUE(m_manager.CreateFirstInterface());
    // Project 0 comes with the first interface and tells which window was made. If it is absent,
    // -1 makes the check below stop the test.
    iWindow = m_manager.FindProject(0) ? m_manager.FindProject(0)->iInterfaceID : -1;
    ASSERT_NE(nullptr, m_manager.FindInterface(iWindow));
    m_env.WriteFile("Site/index.html", "i");
    int iProject = -1;
    ASSERT_TRUE(m_manager.AddProjectInCore(iWindow, "Site", m_env.Root() + "Site/", false, iProject));
    ASSERT_TRUE(m_manager.SaveProjectFile(iProject));
    const std::string sPath = m_manager.FindProject(iProject)->sProjectPath;
    // The project is saved first and then removed, so its file is there while it is no longer open
    // and loading it really adds a project.
    ASSERT_TRUE(m_manager.DeleteProjectInCore(iWindow, iProject));

    // The list runs from oldest to newest, so Upper would be tried first. Its file exists, which
    // leaves the upper-case extension as the reason to skip it and go back to Site.
    std::vector<RecentProject> vList(2);
    vList[0].Set("Site", sPath);
    vList[1].Set("Upper", m_env.WriteFile("Upper/Upper.LWPROJ", "<x/>"));
    std::vector<RecentProject> vNone;
    EXPECT_FALSE(m_manager.LoadLastProject(iWindow, nullptr));
    EXPECT_FALSE(m_manager.LoadLastProject(iWindow, &vNone));
    m_log.Reset();
    EXPECT_TRUE(m_manager.LoadLastProject(iWindow, &vList));
    EXPECT_EQ(1u, m_log.Lines({EPM_AddProject}).size()) << "Site, not Upper";
    std::vector<RecentProject> vUpperOnly(1, vList[1]);
    m_log.Reset();
    // Having nothing with the right extension still gives true; only a null or empty list gives
    // false.
    EXPECT_TRUE(m_manager.LoadLastProject(iWindow, &vUpperOnly));
    EXPECT_TRUE(m_log.Lines({EPM_AddProject}).empty());

    // At start-up with "InitialSituation" 2 the most recent project opens
    // after code 0.
    void* pRecord = nullptr;
    ASSERT_TRUE(m_pNeighbours->GetSettingsInfo(ESM_ExtraSettings, pRecord));
    static_cast<ExtraSettings*>(pRecord)->SetProgramSetting("InitialSituation", 2);
    RecentProject entry;
    // Stored directly in the settings record, since InsertRecentProject needs the ID of a project
    // in the model and Site's path is all that is used here.
    entry.Set("Site", sPath);
    void* pRecent = nullptr;
    m_pNeighbours->GetSettingsInfo(ESM_RecentProjects, pRecent);
    static_cast<RecentProjects*>(pRecent)->SaveRecentProject(entry);
    m_log.Reset();
    ASSERT_TRUE(m_manager.CreateFirstInterface());
    // Filtered to two kinds of notice, so the lists sent before them do not matter. The first
    // three characters of the second line are the number of the add-project notice.
    std::vector<std::string> vLines = m_log.Lines({EPM_FirstInterface, EPM_AddProject});
    ASSERT_EQ(2u, vLines.size());
    EXPECT_EQ("0", vLines[0]);
    EXPECT_EQ("182", vLines[1].substr(0, 3));

    // The setting is still 2, so the empty list is the reason why nothing opens this time.
    Clear();
    m_log.Reset();
    ASSERT_TRUE(m_manager.CreateFirstInterface());
    EXPECT_TRUE(m_log.Lines({EPM_AddProject}).empty());
}
