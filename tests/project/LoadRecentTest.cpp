// Opening projects and loading file texts keep the recent lists in step:
// what opens is recorded, what cannot be read leaves the list.
#include "ProjectFixture.h"
#include "RecentFiles.h"
#include "RecentProjects.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Gives each test one window to load projects into, and reads the recent lists back as plain paths
// so that content and order are compared together.
class LoadRecentTest : public ProjectTest
{
protected:
    LoadRecentTest() : m_iWindow(m_build.Window()) {}

    std::vector<std::string> ProjectPaths()
    {
        std::vector<std::string> vPaths;
        for (const RecentProject& entry : RecentProjectEntries())
            vPaths.push_back(entry.ProjectPath);
        return vPaths;
    }
    std::vector<std::string> FilePaths()
    {
        std::vector<std::string> vPaths;
        for (const RecentFile& entry : RecentFileEntries())
            vPaths.push_back(entry.ToOpen);
        return vPaths;
    }
    // Codes of the recent lists and the load outcomes, in order.
    std::vector<int> LoadCodes()
    {
        std::vector<int> vCodes = m_callback.Codes();
        // Drops the codes of other notices, so a test states only the order of the recent list
        // updates and the load outcomes. The callback keeps collecting until Reset(), which
        // therefore has to come before the call under test.
        vCodes.erase(std::remove_if(vCodes.begin(), vCodes.end(),
                                    [](int iCode)
                                    {
                                        return iCode != EPM_SetRecentProjects && iCode != EPM_SetRecentFiles &&
                                               iCode != EPM_ShowProjectLoadFail && iCode != EPM_ScrollToBottomProjectTree;
                                    }),
                     vCodes.end());
        return vCodes;
    }
    // The project must exist in the model first, because InsertRecentProject takes its id and not
    // a path. ASSERT_TRUE leaves only this helper on failure, not the calling test.
    void RecordProject(const std::string& sName, const std::string& sPath)
    {
        ASSERT_TRUE(m_manager.InsertRecentProject(m_build.Project(m_iWindow, sName, sPath)));
    }

    int m_iWindow;
};

TEST_F(LoadRecentTest, ProjectFilesThatCannotBeReadLeaveTheListAndOpenedOnesAreRecorded)
{
    // Empties the list from the front so that the exact comparisons below hold. The assertion also
    // ends the loop if a removal fails; otherwise it could spin forever.
    while (!RecentProjectEntries().empty())
        ASSERT_TRUE(m_manager.RemoveRecentProject(RecentProjectEntries().front().ProjectPath));
    // Three ways to fail follow: no file at the path, text that is not XML, and well-formed XML
    // that carries a DOCTYPE with an entity. The third is refused although its entity would give a
    // usable name.
    const std::string sGone = m_env.Root() + "Gone/Gone.lwproj";
    const std::string sBroken = m_env.WriteFile("Broken/Broken.lwproj", "not xml <");
    const std::string sTyped = m_env.WriteFile(
        "Typed/Typed.lwproj", "<!DOCTYPE LoomwrightProject [ <!ENTITY n \"Typed\"> ]><LoomwrightProject><ProjectInformation>"
                              "<ProjectName>&n;</ProjectName></ProjectInformation></LoomwrightProject>");
    // Never loaded in this test, so its entry must survive the three failures.
    const std::string sKept = m_env.Root() + "Kept/Kept.lwproj";
    RecordProject("Gone", sGone);
    RecordProject("Broken", sBroken);
    RecordProject("Typed", sTyped);
    RecordProject("Kept", sKept);

    for (const std::string& sPath : {sGone, sBroken, sTyped})
    {
        SCOPED_TRACE(sPath);
        m_callback.Reset();
        EXPECT_FALSE(m_manager.LoadProjectFile(m_iWindow, sPath));
        // The order counts: the shortened list is announced before the failure is shown.
        EXPECT_EQ((std::vector<int>{EPM_SetRecentProjects, EPM_ShowProjectLoadFail}), LoadCodes());
    }
    EXPECT_EQ(std::vector<std::string>{sKept}, ProjectPaths());

    // A file opened under another name is recorded under its project's own
    // path, the one the next save writes.
    const std::string sOpened =
        m_env.WriteFile("Site/site.lwproj", "<?xml version=\"1.0\" ?><LoomwrightProject><ProjectInformation><ProjectName>Home"
                                            "</ProjectName></ProjectInformation></LoomwrightProject>");
    m_callback.Reset();
    EXPECT_TRUE(m_manager.LoadProjectFile(m_iWindow, sOpened));
    EXPECT_EQ((std::vector<int>{EPM_ScrollToBottomProjectTree, EPM_SetRecentProjects}), LoadCodes());
    // The file read was Site/site.lwproj, but its ProjectName is Home, so Site/Home.lwproj is
    // recorded in the same folder. New entries go to the end, after the kept one.
    EXPECT_EQ((std::vector<std::string>{sKept, m_env.Root() + "Site/Home.lwproj"}), ProjectPaths());
}

TEST_F(LoadRecentTest, FileTextsThatCannotBeReadLeaveTheRecentFilesOfFilesOpenedAlone)
{
    while (!RecentFileEntries().empty())
        ASSERT_TRUE(m_manager.RemoveRecentFile(RecentFileEntries().front().ToOpen));
    const int iInternal = m_build.Project(m_iWindow, "InternalProject");
    // The flag marks the project that holds files opened on their own. It is the only difference
    // in kind between the two missing files below, and it decides whether a failed load removes
    // the entry.
    m_manager.FindProject(iInternal)->bInternalProject = true;
    const int iSite = m_build.Project(m_iWindow, "Site", m_env.Root() + "Site/Site.lwproj");
    const std::string sGoneAlone = m_env.Root() + "gone-alone.html";
    const std::string sGoneInSite = m_env.Root() + "Site/gone.html";
    const std::string sPresent = m_env.WriteFile("present.html", "<p>here</p>");
    const int iGoneAlone = m_build.File(iInternal, iInternal, ENT_Project, sGoneAlone);
    const int iGoneInSite = m_build.File(iSite, iSite, ENT_Project, sGoneInSite);
    const int iPresent = m_build.File(iInternal, iInternal, ENT_Project, sPresent);
    for (int iFileID : {iGoneAlone, iGoneInSite, iPresent})
        ASSERT_TRUE(m_manager.InsertRecentFile(iFileID));

    // Each case names a file, the expected result of the load, and whether its entry is dropped
    // from the recent list.
    struct SCase
    {
        int iFileID;
        bool bLoaded;
        bool bLeavesList;
    } const cases[] = {
        {iGoneAlone, false, true},
        {iGoneInSite, false, false},
        {iPresent, true, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.iFileID);
        m_callback.Reset();
        // Taken afresh for each case, because the first one already shortens the list: three
        // entries become two and then stay two.
        const size_t uBefore = RecentFileEntries().size();
        EXPECT_EQ(c.bLoaded, m_manager.LoadFileContent(c.iFileID));
        EXPECT_EQ(uBefore - (c.bLeavesList ? 1 : 0), RecentFileEntries().size());
        // The list is announced only when it has changed, so a failed load inside an ordinary
        // project sends no such code.
        EXPECT_EQ(c.bLeavesList ? 1u : 0u, m_callback.Count(EPM_SetRecentFiles));
    }
    // The missing file of the ordinary project keeps its entry, in its old place.
    EXPECT_EQ((std::vector<std::string>{sGoneInSite, sPresent}), FilePaths());

    // The text asked for by id still comes back, empty, for the file that
    // could not be read.
    std::string sText = "preset";
    EXPECT_TRUE(m_manager.GetFileContent(iGoneAlone, sText));
    EXPECT_EQ("", sText);
}
} // namespace
