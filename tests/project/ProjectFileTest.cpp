/*
 * Checks how projects are written to and read from project files, by driving the manager and then
 * looking at disk, model and notifications. Projects are built in core, saved and compared with
 * golden files, or XML is written by hand and handed to LoadProjectFile. A load reports no project
 * ID, so LastProject takes it from the end of the window's list and FirstLevelPaths turns that
 * project's top nodes into paths. Notifications gather in m_callback, which has to be reset before
 * a step whose own notices are to be counted.
 */
#include "ProjectFixture.h"
#include "ServersInfo.h"
#include "SettingsManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
// The directory comes from the build as a macro. Tests compare the returned text as a whole, so a
// change of whitespace or attribute order in the writer needs new golden files too.
std::string ProjectGolden(const std::string& sName)
{
    return ReadFileText(std::string(LW_PROJECT_GOLDEN_DIR) + "/" + sName);
}

class ProjectFileTest : public ProjectTest
{
protected:
    // m_build belongs to the base class and is therefore complete before this initialiser opens
    // the window that the helpers share.
    ProjectFileTest() : m_iWindow(m_build.Window()) {}

    // EXPECT_TRUE is used because the fatal ASSERT macros need a void function. A failure is
    // recorded, but the caller goes on with whatever ID it got, -1 if none was set.
    int NewProject(const std::string& sName, const std::string& sLocation)
    {
        int iProjectID = -1;
        EXPECT_TRUE(m_manager.AddProjectInCore(m_iWindow, sName, sLocation, false, iProjectID));
        return iProjectID;
    }
    int Root(int iProjectID)
    {
        int iRootID = -1;
        m_manager.GetRootNodeID(iProjectID, iRootID);
        return iRootID;
    }
    // Covers direct children only, in the order in which GetNodeChilds gives them. The root's ID,
    // name and type must be fetched first because GetNodeChilds takes all three.
    std::vector<std::string> FirstLevelPaths(int iProjectID)
    {
        std::vector<STreeNode> vChilds;
        int iRootID = -1;
        std::string sName;
        ENodeType eType = ENT_Project;
        m_manager.GetRootNodeInfo(iProjectID, iRootID, sName, eType);
        m_manager.GetNodeChilds(iProjectID, iRootID, sName, eType, vChilds);
        std::vector<std::string> vPaths;
        for (const STreeNode& child : vChilds)
        {
            std::string sPath;
            m_manager.GetNodePath(child.iNodeID, child.nodeType, sPath);
            vPaths.push_back(sPath);
        }
        return vPaths;
    }
    // Relies on new projects being appended to the window's list. An empty list gives -1, so
    // comparing the value before and after a load shows whether a project was added.
    int LastProject()
    {
        const SInterface* pWindow = m_manager.FindInterface(m_iWindow);
        return pWindow->lProjectIDs.empty() ? -1 : pWindow->lProjectIDs.back();
    }

    int m_iWindow;
};

TEST_F(ProjectFileTest, ExampleProjectIsWrittenAsTheGoldenFileAndReadBack)
{
    const std::string sSite = m_env.Root() + "site/";
    m_env.WriteFile("site/css/style.css", "p{}");
    m_env.WriteFile("shared/logo.txt", "x");
    m_env.WriteFile("site/index.html", "<html></html>");
    const int iProject = NewProject("Home", sSite);
    int iID = -1;
    ASSERT_TRUE(m_manager.AddFileInCore(m_iWindow, iProject, Root(iProject), ENT_Project, sSite + "index.html", "",
                                        ENT_File, false, false, iID));
    // shared/ lies beside site/, not under it, so the golden file also covers how a path outside
    // the project folder is stored.
    ASSERT_TRUE(m_manager.AddFolderInCore(m_iWindow, iProject, Root(iProject), ENT_Project, m_env.Root() + "shared/", "",
                                          ENT_FolderReference, false, false, iID));
    ASSERT_TRUE(m_manager.AddFolderInCore(m_iWindow, iProject, Root(iProject), ENT_Project, sSite + "css/", "",
                                          ENT_Folder, false, false, iID));
    ASSERT_TRUE(m_manager.SaveProjectFile(iProject));
    EXPECT_EQ(ProjectGolden("example.lwproj"), ReadFileText(sSite + "Home.lwproj"));

    // A window refuses a project whose name it already shows, as the "taken" case of LoadOutcomes
    // checks. Taking the ID off the list lets the same file load again, while the old record
    // itself is not deleted here, so the loaded project must get another ID.
    m_manager.FindInterface(m_iWindow)->lProjectIDs.remove(iProject);
    m_callback.Reset();
    ASSERT_TRUE(m_manager.LoadProjectFile(m_iWindow, sSite + "Home.lwproj"));
    const int iLoaded = LastProject();
    ASSERT_NE(iProject, iLoaded);
    // The items were added as index.html, shared/, css/ and come back as css/, shared/,
    // index.html, so the expected order is not the order of adding.
    EXPECT_EQ((std::vector<std::string>{sSite + "css/", m_env.Root() + "shared/", sSite + "index.html"}),
              FirstLevelPaths(iLoaded));
    // The three items exist on disk, so none is reported as invalid. The tree is refreshed once
    // for the whole load, not once per item.
    EXPECT_EQ(0u, m_callback.Count(EPM_ChangeItemValidState));
    EXPECT_EQ(1u, m_callback.Count(EPM_RefreshProjectTree));
    EXPECT_EQ(1u, m_callback.Count(EPM_ScrollToBottomProjectTree));
}

TEST_F(ProjectFileTest, EmptyProjectIsWrittenAsTheGoldenFile)
{
    const std::string sSite = m_env.Root() + "empty/";
    // Writing a file is how the folder comes into being; the save needs somewhere to put
    // Empty.lwproj.
    m_env.WriteFile("empty/keep", "");
    const int iProject = NewProject("Empty", sSite);
    ASSERT_TRUE(m_manager.SaveProjectFile(iProject));
    EXPECT_EQ(ProjectGolden("empty.lwproj"), ReadFileText(sSite + "Empty.lwproj"));
}

TEST_F(ProjectFileTest, FailedWriteGivesFalseAndOneAlertAndKeepsTheModel)
{
    // "plain" is a regular file, yet the project's location treats it as a folder. Opening
    // plain/Quick.lwproj then fails because a path component is not a directory, which holds
    // whatever rights the test runs with.
    const std::string sFile = m_env.WriteFile("plain", "x");
    int iProject = NewProject("Quick", sFile + "/");
    SProject* pProject = m_manager.FindProject(iProject);
    pProject->bQuickProject = true;
    pProject->bQuickLocationChosen = true;
    m_callback.Reset();
    EXPECT_FALSE(m_manager.SaveProjectFile(iProject));
    // Comparing the complete list of codes shows that the alert is sent once and that no other
    // notice goes with it.
    ASSERT_EQ(std::vector<int>{EPM_ShowGenericAlert}, m_callback.Codes());
    const SShowGenericAlert* pAlert = m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert);
    ASSERT_NE(nullptr, pAlert);
    EXPECT_EQ("Error", pAlert->messageText);
    EXPECT_EQ("OK", pAlert->defaultButton);
    // find returning 0 means that the text starts with this sentence. What follows the colon is
    // left uncompared.
    EXPECT_EQ(0u, pAlert->informativeText.find("The project file \"" + sFile + "/Quick.lwproj\" could not be written: "));
    // A quick project may lose its flag only after its file has been written. Here the write
    // failed, so the flag must still be set; the next test covers the successful write.
    EXPECT_TRUE(m_manager.FindProject(iProject)->bQuickProject);
}

TEST_F(ProjectFileTest, QuickProjectWithChosenLocationBecomesOrdinaryAfterItsWrite)
{
    m_env.WriteFile("q/keep", "");
    const int iProject = NewProject("Q", m_env.Root() + "q/");
    m_manager.FindProject(iProject)->bQuickProject = true;
    m_manager.FindProject(iProject)->bQuickLocationChosen = true;
    ASSERT_TRUE(m_manager.SaveProjectFile(iProject));
    EXPECT_FALSE(m_manager.FindProject(iProject)->bQuickProject);
}

// The parts are pasted in without escaping, so callers pass text that is already valid XML. Nodes
// land directly under the first-level element, and the default server ID of -1 is used by the
// tests that are not about servers.
std::string ProjectText(const std::string& sName, const std::string& sNodes = std::string(),
                        const std::string& sServer = "<ServerInfo ServerID=\"-1\"></ServerInfo>")
{
    return "<?xml version=\"1.0\" ?><LoomwrightProject><ProjectInformation><ProjectName>" + sName +
           "</ProjectName>" + sServer + "</ProjectInformation><ProjectTreeFirstLevel>" + sNodes +
           "</ProjectTreeFirstLevel></LoomwrightProject>";
}

TEST_F(ProjectFileTest, LoadOutcomes)
{
    // This project stays in the window for the whole table. "Taken" then collides with it while
    // "TAKEN" loads, which fixes the name comparison as case-sensitive.
    NewProject("Taken", m_env.Root() + "taken/");
    struct SCase
    {
        const char* pszName;
        const char* pszContent; // null: no file
        bool bResult;
        int iAlert;  // -1: none
        bool bAdded;
    };
    // The table below keeps bare pointers from c_str(), so these strings need names and must not
    // change or go away before the loop is done.
    const std::string sTaken = ProjectText("Taken");
    const std::string sCase = ProjectText("TAKEN");
    const std::string sSlash = ProjectText("a/b");
    const std::string sDots = ProjectText("..");
    const std::string sEmpty = ProjectText("");
    // Deeper than the parser's stack would bear.
    std::string sNested;
    // 200000 opening tags and as many closing ones make about 1.4 MB of well-formed XML, so the
    // depth is what the refusal must rest on, not a syntax error.
    for (int i = 0; i < 200000; ++i)
        sNested += "<a>";
    for (int i = 0; i < 200000; ++i)
        sNested += "</a>";
    const std::string sDeep = ProjectText("Deep", sNested);
    // Entities that would expand to gigabytes, and a declaration alone.
    const std::string sRoot = "<LoomwrightProject><ProjectInformation><ProjectName>&l9;</ProjectName>"
                              "</ProjectInformation></LoomwrightProject>";
    std::string sLaughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE LoomwrightProject [\n <!ENTITY l0 \"lol\">\n";
    // Each entity repeats the one before it ten times: l0 has 3 characters, l1 has 30, and l9
    // would have 3 * 10^9.
    for (int i = 1; i < 10; ++i)
    {
        sLaughs += " <!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            sLaughs += "&l" + std::to_string(i - 1) + ";";
        sLaughs += "\">\n";
    }
    sLaughs += "]>\n" + sRoot;
    const std::string sDocType = "<!DOCTYPE LoomwrightProject>" + sRoot;
    // An absent name element raises the load-fail alert, whereas an empty name gives false with no
    // alert. "a/b" and ".." are refused with an alert because a project name also has to serve as
    // a file name.
    const SCase cases[] = {
        {"missing.lwproj", nullptr, false, EPM_ShowProjectLoadFail, false},
        {"text.lwproj", "not xml", false, EPM_ShowProjectLoadFail, false},
        {"other.lwproj", "<?xml version=\"1.0\" ?><Other/>", false, EPM_ShowProjectLoadFail, false},
        {"laughs.lwproj", sLaughs.c_str(), false, EPM_ShowProjectLoadFail, false},
        {"doctype.lwproj", sDocType.c_str(), false, EPM_ShowProjectLoadFail, false},
        {"noinfo.lwproj", "<LoomwrightProject><ProjectTreeFirstLevel/></LoomwrightProject>", false,
         EPM_ShowProjectLoadFail, false},
        {"noname.lwproj", "<LoomwrightProject><ProjectInformation/></LoomwrightProject>", false,
         EPM_ShowProjectLoadFail, false},
        {"slash.lwproj", sSlash.c_str(), false, EPM_ShowProjectLoadFail, false},
        {"dots.lwproj", sDots.c_str(), false, EPM_ShowProjectLoadFail, false},
        {"taken.lwproj", sTaken.c_str(), false, EPM_ShowProjectIsCurrentlyInInterfaceLP, false},
        {"case.lwproj", sCase.c_str(), true, -1, true},
        {"empty.lwproj", sEmpty.c_str(), false, -1, false},
        {"deep.lwproj", sDeep.c_str(), false, EPM_ShowProjectLoadFail, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const std::string sPath =
            c.pszContent != nullptr ? m_env.WriteFile(std::string("load/") + c.pszName, c.pszContent) : m_env.Root() + c.pszName;
        // Taken anew in each round, because the "case" row adds a project and so changes the last
        // ID for the rows after it.
        const int iBefore = LastProject();
        m_callback.Reset();
        EXPECT_EQ(c.bResult, m_manager.LoadProjectFile(m_iWindow, sPath));
        // The sum shows that one alert of either kind was sent, or none; the check below then
        // tells which kind it was.
        EXPECT_EQ(c.iAlert == -1 ? 0u : 1u,
                  m_callback.Count(EPM_ShowProjectLoadFail) + m_callback.Count(EPM_ShowProjectIsCurrentlyInInterfaceLP));
        if (c.iAlert != -1)
        {
            EXPECT_EQ(1u, m_callback.Count(c.iAlert));
        }
        EXPECT_EQ(c.bAdded, LastProject() != iBefore);
    }
    const SShowProjectLoadFail* pFail = nullptr;
    m_callback.Reset();
    m_manager.LoadProjectFile(m_iWindow, m_env.Root() + "gone.lwproj");
    pFail = m_callback.First<SShowProjectLoadFail>(EPM_ShowProjectLoadFail);
    ASSERT_NE(nullptr, pFail);
    EXPECT_EQ("The project \"" + m_env.Root() + "gone.lwproj\" failed to load.", pFail->informativeText);
}

TEST_F(ProjectFileTest, OnlyWrittenFormsInsideTheDiskAreAdded)
{
    m_env.WriteFile("h/site/good.html", "x");
    // Ten of the eleven nodes must be dropped without failing the load: five with a bad path form,
    // one with an absolute link name, and four with a bad type, the last being too large for a
    // 32-bit int. The nodes with bad types point at the existing good.html, so a wrongly accepted
    // one would show up as a second entry.
    const std::string sNodes = "<Node Type=\"1\" LinkName=\"\">/etc/</Node>"
                               "<Node Type=\"1\" LinkName=\"\">etc/</Node>"
                               "<Node Type=\"1\" LinkName=\"\">../../../../../../../../../</Node>"
                               "<Node Type=\"1\" LinkName=\"\">./../../../../../../../../../etc/</Node>"
                               "<Node Type=\"1\" LinkName=\"\">./a/../../../../../../../etc/</Node>"
                               "<Node Type=\"4\" LinkName=\"/etc/passwd\">./good.html</Node>"
                               "<Node Type=\"0\" LinkName=\"\">./good.html</Node>"
                               "<Node Type=\"7\" LinkName=\"\">./good.html</Node>"
                               "<Node Type=\"x\" LinkName=\"\">./good.html</Node>"
                               "<Node Type=\"99999999999\" LinkName=\"\">./good.html</Node>"
                               "<Node Type=\"4\" LinkName=\"\">./good.html</Node>";
    const std::string sPath = m_env.WriteFile("h/site/Site.lwproj", ProjectText("Site", sNodes));
    ASSERT_TRUE(m_manager.LoadProjectFile(m_iWindow, sPath));
    EXPECT_EQ(std::vector<std::string>{m_env.Root() + "h/site/good.html"}, FirstLevelPaths(LastProject()));
}

TEST_F(ProjectFileTest, MissingItemsAreAddedInvalidAndTheFolderIsNotScanned)
{
    const std::string sNodes = "<Node Type=\"1\" LinkName=\"\">./gone/</Node>"
                               "<Node Type=\"4\" LinkName=\"\">./gone.html</Node>";
    const std::string sPath = m_env.WriteFile("m/Site.lwproj", ProjectText("Site", sNodes));
    ASSERT_TRUE(m_manager.LoadProjectFile(m_iWindow, sPath));
    // Neither path exists, so one notice per item is expected, and both nodes must still be in the
    // tree.
    EXPECT_EQ(2u, m_callback.Count(EPM_ChangeItemValidState));
    EXPECT_EQ(2u, FirstLevelPaths(LastProject()).size());
}

TEST_F(ProjectFileTest, ServerListingOnlyForTheHostedService)
{
    SettingsManager* pSettings = m_pNeighbours->Settings();
    ASSERT_NE(nullptr, pSettings);
    void* pRecord = nullptr;
    ASSERT_TRUE(pSettings->GetInfo(ESM_Servers, pRecord));
    ServersInfo* pServers = static_cast<ServersInfo*>(pRecord);
    std::vector<ServerInfo> vServers = pServers->GetServerList(false);
    ServerInfo ftp;
    ftp.ServerName = "ftp";
    ftp.Protocol = 0;
    ServerInfo hosted;
    hosted.ServerName = "hosted";
    hosted.Protocol = 7;
    // The list is read, extended and handed back whole, so that records already there are kept.
    vServers.push_back(ftp);
    vServers.push_back(hosted);
    ASSERT_TRUE(pServers->SetServerList(vServers));
    ASSERT_TRUE(pServers->WriteToDB());
    // The new records were given no ID here, so the list is fetched again after the write and
    // their IDs are looked up by name.
    vServers = pServers->GetServerList(true);
    int iFtp = -1;
    int iHosted = -1;
    for (const ServerInfo& server : vServers)
    {
        if (server.ServerName == "ftp")
            iFtp = server.IDServer;
        if (server.ServerName == "hosted")
            iHosted = server.IDServer;
    }
    ASSERT_NE(-1, iFtp);
    ASSERT_NE(-1, iHosted);
    struct SCase
    {
        int iServerID;
        size_t nListings;
    };
    // The third ID matches neither new server. The load must succeed in all three rows; only the
    // hosted server may cause a listing.
    const SCase cases[] = {{iFtp, 0}, {iHosted, 1}, {987654, 0}};
    int iNumber = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.iServerID);
        // Each round needs its own name, since the earlier projects stay in the window and a
        // repeated name would be refused.
        const std::string sName = "S" + std::to_string(iNumber++);
        const std::string sServer = "<ServerInfo ServerID=\"" + std::to_string(c.iServerID) + "\">/www</ServerInfo>";
        const std::string sPath = m_env.WriteFile("r/" + sName + "/" + sName + ".lwproj", ProjectText(sName, "", sServer));
        // The recorded calls add up over the rounds, so the difference is what belongs to this
        // load.
        const size_t nBefore = m_pNeighbours->Calls("GetDirLisForProjectLoad").size();
        ASSERT_TRUE(m_manager.LoadProjectFile(m_iWindow, sPath));
        EXPECT_EQ(c.nListings, m_pNeighbours->Calls("GetDirLisForProjectLoad").size() - nBefore);
    }
}
}
