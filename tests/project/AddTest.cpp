// Projects, folders and files entering the model: refusals, shared contents,
// no orphans after a refused insertion, and folder scans with their links.
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace
{
// Gives each test a project manager with one window, id 0, and helpers that add nodes and read the
// tree back. The tests drive the core insertion calls directly and compare both the model and the
// reports sent to the callback.
class AddTest : public ProjectTest
{
protected:
    AddTest()
    {
        m_manager.CreateFirstInterface();
        // Creating the window may report codes of its own; they are dropped here so that counts
        // start at zero.
        m_callback.Reset();
    }

    int NewProject(const std::string& sName)
    {
        int iProjectID = -1;
        // A failed insertion is noted but does not stop the test, which then goes on with the id
        // -1.
        EXPECT_TRUE(m_manager.AddProjectInCore(0, sName, m_env.Root() + sName, false, iProjectID));
        return iProjectID;
    }

    int AddFile(int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath)
    {
        int iFileID = -1;
        EXPECT_TRUE(m_manager.AddFileInCore(0, iProjectID, iParentID, eParentType, sPath, "", ENT_File, false, true, iFileID));
        return iFileID;
    }

    // Every node below the project root as (type, node path, path).
    using NodeRow = std::tuple<int, std::string, std::string>;
    // The rows form a set, so the order of nodes is ignored and equal rows merge; a test that
    // cares about repeated nodes has to count them separately. For links the two paths differ: the
    // node path shows where the link stands, the other path where it leads.
    std::set<NodeRow> Nodes(int iProjectID, const std::string& sStrip = std::string())
    {
        std::vector<STreeNode> vNodes;
        int iRoot = -1;
        std::string sName;
        ENodeType eType = ENT_Project;
        m_manager.GetRootNodeInfo(iProjectID, iRoot, sName, eType);
        m_manager.GetNodeChildsRecursive(iProjectID, iRoot, sName, eType, vNodes);
        std::set<NodeRow> rows;
        for (const STreeNode& node : vNodes)
        {
            std::string sNodePath;
            m_manager.GetNodePath(node.iNodeID, node.nodeType, sNodePath);
            // Folder and file ids are looked up in separate tables, so the node type must choose
            // the table before the id means anything.
            std::string sPath = m_manager.IsFolderType(node.nodeType) ? m_manager.FindFolder(node.iNodeID)->sPath
                                                                      : m_manager.FindFile(node.iNodeID)->sPath;
            rows.emplace(node.nodeType, Strip(sNodePath, sStrip), Strip(sPath, sStrip));
        }
        return rows;
    }

    static std::string Strip(const std::string& sPath, const std::string& sPrefix)
    {
        // With the prefix "/r/p/", "/r/p/site/a.css" becomes "site/a.css". An empty prefix, or a
        // path that does not start with it, returns the path unchanged.
        return !sPrefix.empty() && sPath.compare(0, sPrefix.size(), sPrefix) == 0 ? sPath.substr(sPrefix.size()) : sPath;
    }

    void Link(const std::string& sTarget, const std::string& sRelativeLink)
    {
        // The target is stored as given and need not exist, which allows dangling links. A
        // relative target is resolved from the folder that holds the link, not from the test's
        // root. The folder for the link must already exist, so files are written first.
        ASSERT_EQ(0, symlink(sTarget.c_str(), (m_env.Root() + sRelativeLink).c_str())) << sRelativeLink;
    }
};

struct SModelSize
{
    size_t uFiles, uFolders, uProjects, uContentRefs;
    bool operator==(const SModelSize& o) const
    {
        return uFiles == o.uFiles && uFolders == o.uFolders && uProjects == o.uProjects && uContentRefs == o.uContentRefs;
    }
};
} // namespace

TEST_F(AddTest, RefusalsChangeNothing)
{
    // A real project lets the folder and file cases name a valid parent, so each call is refused
    // for the one argument its name describes.
    const int iProject = NewProject("Site");
    m_callback.Reset();
    const std::string sRoot = m_env.Root();
    struct SCase
    {
        const char* name;
        std::function<bool(ProjectManager&, int&)> add;
    } cases[] = {
        {"project without name", [&](ProjectManager& m, int& i) { return m.AddProjectInCore(0, "", sRoot, false, i); }},
        {"project without location", [&](ProjectManager& m, int& i) { return m.AddProjectInCore(0, "P", "", false, i); }},
        {"project in unknown window", [&](ProjectManager& m, int& i) { return m.AddProjectInCore(9, "P", sRoot, false, i); }},
        {"folder without path", [&](ProjectManager& m, int& i)
         { return m.AddFolderInCore(0, iProject, iProject, ENT_Project, "", "", ENT_Folder, false, true, i); }},
        {"folder link without link path", [&](ProjectManager& m, int& i)
         { return m.AddFolderInCore(0, iProject, iProject, ENT_Project, "/a/", "", ENT_FolderLink, false, true, i); }},
        {"file type to the folder form", [&](ProjectManager& m, int& i)
         { return m.AddFolderInCore(0, iProject, iProject, ENT_Project, "/a/", "", ENT_File, false, true, i); }},
        {"folder in unknown project", [&](ProjectManager& m, int& i)
         { return m.AddFolderInCore(0, 42, 42, ENT_Project, "/a/", "", ENT_Folder, false, true, i); }},
        {"file without path", [&](ProjectManager& m, int& i)
         { return m.AddFileInCore(0, iProject, iProject, ENT_Project, "", "", ENT_File, false, true, i); }},
        {"file link without link path", [&](ProjectManager& m, int& i)
         { return m.AddFileInCore(0, iProject, iProject, ENT_Project, "/a.css", "", ENT_FileLink, false, true, i); }},
        {"folder type to the file form", [&](ProjectManager& m, int& i)
         { return m.AddFileInCore(0, iProject, iProject, ENT_Project, "/a.css", "", ENT_FolderReference, false, true, i); }},
        {"scan in unknown window", [&](ProjectManager& m, int& i)
         { return m.AddFolderInCoreRecursive(5, iProject, iProject, ENT_Project, sRoot, "", ENT_Folder, false, true, i); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The arbitrary 77 shows that a refused call leaves the caller's id untouched rather than
        // setting it to -1.
        int iID = 77;
        EXPECT_FALSE(c.add(m_manager, iID));
        EXPECT_EQ(77, iID);
        // The callback is not reset between cases, so a report leaked by one case also fails the
        // ones after it; the first failing trace names the cause.
        EXPECT_TRUE(m_callback.Codes().empty());
        EXPECT_EQ(nullptr, m_manager.FindFolder(0));
        EXPECT_EQ(nullptr, m_manager.FindFile(0));
        EXPECT_EQ(nullptr, m_manager.FindProject(2));
    }
}

TEST_F(AddTest, ProjectAndFolderPathsAreStoredAndReported)
{
    int iProject = -1;
    ASSERT_TRUE(m_manager.AddProjectInCore(0, "Site", "/x/Site", false, iProject));
    EXPECT_EQ(1, iProject);
    const SAddProject* pProject = m_callback.First<SAddProject>(EPM_AddProject);
    ASSERT_NE(nullptr, pProject);
    // The project file's path is the location, a slash, the project name and the extension:
    // "/x/Site" and "Site" give "/x/Site/Site.lwproj".
    EXPECT_EQ("/x/Site/Site.lwproj", pProject->sProjectPath);
    // A new project is appended to its window's list.
    EXPECT_EQ(iProject, m_manager.FindInterface(0)->lProjectIDs.back());

    m_env.WriteFile("site/css/a.css", "");
    int iFolder = -1;
    ASSERT_TRUE(m_manager.AddFolderInCore(0, iProject, iProject, ENT_Project, m_env.Root() + "site/css", "", ENT_Folder, false,
                                          true, iFolder));
    // The folder was passed without a trailing slash and is stored with one, so later path
    // comparisons have a single form to deal with.
    EXPECT_EQ(m_env.Root() + "site/css/", m_manager.FindFolder(iFolder)->sPath);
    int iLink = -1;
    // The target "/nowhere/t" does not exist. The link is still added, but marked invalid, and
    // that does not affect the folder that holds it.
    ASSERT_TRUE(m_manager.AddFolderInCore(0, iProject, iFolder, ENT_Folder, "/nowhere/t", "/x/Site/l", ENT_FolderLink, false,
                                          false, iLink));
    const auto& calls = m_callback.m_vCalls;
    // The cast throws if the last report was not a folder record, so it also checks that adding
    // the link ended with one.
    const SAddFolder& link = std::any_cast<const SAddFolder&>(calls.back().record);
    // The record carries the link's own path with a slash appended, not the target's path.
    EXPECT_EQ("/x/Site/l/", link.sPath);
    EXPECT_FALSE(link.bValid);
    EXPECT_FALSE(link.bReload);
    // The parent chain runs from the outside in: first the project, then the folder that directly
    // holds the link.
    EXPECT_EQ((NodeChain{{iProject, ENT_Project}, {iFolder, ENT_Folder}}), link.lParents);
    EXPECT_TRUE(m_manager.FindFolder(iFolder)->bValid);
}

TEST_F(AddTest, SecondNodeOfAPathSharesItsContent)
{
    const int iFirst = NewProject("One");
    const int iSecond = NewProject("Two");
    m_callback.Reset();
    const int iFile = AddFile(iFirst, iFirst, ENT_Project, "/site/Logo.PNG");
    // The image question comes before the add report because the answer is part of the reported
    // record.
    EXPECT_EQ((std::vector<int>{EPM_ImageQuestion, EPM_AddFile}), m_callback.Codes());
    SFileContent* pContent = m_manager.FindFileContent(m_manager.FindFile(iFile)->iFileContentID);
    ASSERT_NE(nullptr, pContent);
    EXPECT_TRUE(pContent->bImage);
    // Set directly on the shared content, so that the second node's record can be modified only by
    // reading the state of that content.
    pContent->bModified = true;

    m_callback.Reset();
    const int iOther = AddFile(iSecond, iSecond, ENT_Project, "/site/Logo.PNG");
    // The content of this path already exists, so its image answer is reused and no question is
    // asked.
    EXPECT_EQ((std::vector<int>{EPM_AddFile}), m_callback.Codes());
    // The reference count matches the number of nodes on the content, and the id list keeps the
    // order in which they were added.
    EXPECT_EQ(2, pContent->iRefCount);
    EXPECT_EQ((std::list<int>{iFile, iOther}), pContent->lFileIDs);
    const SAddFile* pAdd = m_callback.First<SAddFile>(EPM_AddFile);
    EXPECT_TRUE(pAdd->bImage);
    EXPECT_TRUE(pAdd->bModified);

    // Another letter case is another file on this system.
    AddFile(iSecond, iSecond, ENT_Project, "/site/logo.png");
    // Both counts start at the last reset: two files were added since, but just the lower-case
    // path needed a new content and so a question.
    EXPECT_EQ(2u, m_callback.Count(EPM_AddFile));
    EXPECT_EQ(1u, m_callback.Count(EPM_ImageQuestion));
}

TEST_F(AddTest, RefusedInsertionLeavesNoOrphan)
{
    const int iFirst = NewProject("One");
    const int iSecond = NewProject("Two");
    int iForeign = -1;
    // The folder belongs to the second project, while the insertions below name the first one.
    // That mismatch is what makes them fail.
    ASSERT_TRUE(m_manager.AddFolderInCore(0, iSecond, iSecond, ENT_Project, "/two/f/", "", ENT_Folder, false, true, iForeign));
    const int iShared = AddFile(iFirst, iFirst, ENT_Project, "/one/shared.html");
    m_callback.Reset();

    // The first path already has a content, so a refused insertion must give back its extra
    // reference. The second has none, so a content created on the way must be removed again.
    for (const char* path : {"/one/shared.html", "/one/new.html"})
    {
        SCOPED_TRACE(path);
        int iFile = -1;
        EXPECT_FALSE(m_manager.AddFileInCore(0, iFirst, iForeign, ENT_Folder, path, "", ENT_File, false, true, iFile));
        // Holds whether the refused call left the id at -1 or had already written a new one: no
        // file may be found under it.
        EXPECT_EQ(nullptr, m_manager.FindFile(iFile));
        EXPECT_EQ(0u, m_callback.Count(EPM_AddFile));
        // The one remaining id is that of shared.html, added before the loop.
        EXPECT_EQ(1u, m_manager.FindProject(iFirst)->lFileIDs.size());
    }
    const SFileContent* pContent = m_manager.FindFileContent(m_manager.FindFile(iShared)->iFileContentID);
    EXPECT_EQ(1, pContent->iRefCount);
    EXPECT_EQ(std::list<int>{iShared}, pContent->lFileIDs);
    int iFound = 77;
    // Asking for an unknown path succeeds and writes -1; the 77 before it proves that the value
    // really was written.
    ASSERT_TRUE(m_manager.GetFileID("/one/new.html", iFound));
    EXPECT_EQ(-1, iFound);
    // Lookups also match paths in another letter case, so a leftover entry could still be found
    // this way after the exact path is gone.
    ASSERT_TRUE(m_manager.GetFileID("/ONE/NEW.HTML", iFound));
    EXPECT_EQ(-1, iFound);
    // A content made anew for the refused file went with it: adding the
    // path again asks the image question again.
    AddFile(iFirst, iFirst, ENT_Project, "/one/new.html");
    // Counted since the reset before the loop: one question from the refused attempt and one from
    // this addition. shared.html asked none, since its content existed.
    EXPECT_EQ(2u, m_callback.Count(EPM_ImageQuestion));

    int iFolder = -1;
    // A folder has no content to share, but the refused node must likewise not stay behind in the
    // model.
    EXPECT_FALSE(m_manager.AddFolderInCore(0, iFirst, iForeign, ENT_Folder, "/one/sub/", "", ENT_Folder, false, true, iFolder));
    EXPECT_EQ(nullptr, m_manager.FindFolder(iFolder));
}

TEST_F(AddTest, ScanAddsTheVisibleTreeWithItsLinks)
{
    const std::string sRoot = m_env.Root();
    m_env.WriteFile("p/site/index.html", "");
    m_env.WriteFile("p/site/.DS_Store", "");
    m_env.WriteFile("p/site/.git/config", "");
    m_env.WriteFile("p/site/css/main.css", "");
    m_env.WriteFile("p/shared/x.css", "");
    m_env.WriteFile("p/shared/img/a.png", "");
    Link(sRoot + "p/shared", "p/site/shared-link");      // folder link
    Link(sRoot + "p/shared/x.css", "p/site/x-link.css"); // file link
    Link(sRoot + "p/missing", "p/site/dangling");        // left out
    // Resolved from p/site/css, the two steps up lead to p, so the target is p/shared/x.css, the
    // same file that x-link.css reaches by an absolute path.
    Link("../../shared/x.css", "p/site/css/rel.css");    // relative file link
    Link(".", "p/site/self");                            // its own folder
    Link("..", "p/site/css/up");                         // a parent

    const int iProject = NewProject("P");
    m_callback.Reset();
    int iFolder = -1;
    ASSERT_TRUE(m_manager.AddFolderInCoreRecursive(0, iProject, iProject, ENT_Project, sRoot + "p/site", "", ENT_Folder, false,
                                                   true, iFolder));
    const std::string p = sRoot + "p/";
    // Each row is the type, the node path and the stored path. Nodes below a folder link carry the
    // target's paths, so x.css appears as "shared/x.css" and not below "site/shared-link/". The
    // names starting with a dot, the dangling link and the two links to the scanned folders
    // themselves have no row.
    const std::set<NodeRow> expected = {
        {ENT_Folder, "site/", "site/"},
        {ENT_File, "site/index.html", "site/index.html"},
        {ENT_Folder, "site/css/", "site/css/"},
        {ENT_File, "site/css/main.css", "site/css/main.css"},
        {ENT_FileLink, "site/css/rel.css", "shared/x.css"},
        {ENT_FolderLink, "site/shared-link/", "shared/"},
        {ENT_File, "shared/x.css", "shared/x.css"},
        {ENT_Folder, "shared/img/", "shared/img/"},
        {ENT_File, "shared/img/a.png", "shared/img/a.png"},
        {ENT_FileLink, "site/x-link.css", "shared/x.css"},
    };
    EXPECT_EQ(expected, Nodes(iProject, p));

    // Parents first; image questions only for new contents.
    std::set<std::pair<int, int>> reported = {{iProject, ENT_Project}};
    for (const auto& call : m_callback.m_vCalls)
    {
        if (call.iCode == EPM_AddFolder)
        {
            const auto& r = std::any_cast<const SAddFolder&>(call.record);
            // A record whose parent is not yet known would leave the receiver with nothing to
            // attach the row to. Parents are matched by id and type together, because a project
            // and a folder may have the same id.
            EXPECT_TRUE(reported.count({r.iParentID, r.parentType})) << r.sPath;
            reported.emplace(r.iFolderID, r.nodeType);
        }
        else if (call.iCode == EPM_AddFile)
        {
            const auto& r = std::any_cast<const SAddFile&>(call.record);
            EXPECT_TRUE(reported.count({r.iParentID, r.parentType})) << r.sPath;
            // Listed a moment ago: present, without a second look at the disk.
            EXPECT_TRUE(r.bValid) << r.sPath;
            EXPECT_TRUE(m_manager.FindFile(r.iFileID)->bValid) << r.sPath;
        }
    }
    // The four folders are site, css, shared-link and img. The six files are index.html, main.css,
    // rel.css, x-link.css, x.css and a.png.
    EXPECT_EQ(4u, m_callback.Count(EPM_AddFolder));
    EXPECT_EQ(6u, m_callback.Count(EPM_AddFile));
    EXPECT_EQ(4u, m_callback.Count(EPM_ImageQuestion)); // x.css is shared by three nodes

    const int iAgain = NewProject("Again");
    // The same folder, this time with a trailing slash and with all contents already in the model,
    // must give the same tree in another project.
    ASSERT_TRUE(m_manager.AddFolderInCoreRecursive(0, iAgain, iAgain, ENT_Project, sRoot + "p/site/", "", ENT_Folder, false, true,
                                                   iFolder));
    EXPECT_EQ(expected, Nodes(iAgain, p));
}

TEST_F(AddTest, CyclesOfFolderLinksEndTheScan)
{
    const std::string sRoot = m_env.Root();
    m_env.WriteFile("p/a/a.html", "");
    m_env.WriteFile("p/b/b.html", "");
    Link(sRoot + "p/b", "p/a/to-b");
    Link(sRoot + "p/a", "p/b/to-a");
    Link(sRoot + "p/a", "p/a/to-self");

    const int iProject = NewProject("P");
    const std::string p = sRoot + "p/";
    int iFolder = -1;
    // Both folders go into the same project, so each is present once as a scanned folder and once
    // more as the target of the other's link.
    for (const char* folder : {"a", "b"})
        ASSERT_TRUE(m_manager.AddFolderInCoreRecursive(0, iProject, iProject, ENT_Project, p + folder, "", ENT_Folder, false,
                                                       true, iFolder));
    const std::set<NodeRow> expected = {
        {ENT_Folder, "a/", "a/"},           {ENT_File, "a/a.html", "a/a.html"}, {ENT_FolderLink, "a/to-b/", "b/"},
        {ENT_File, "b/b.html", "b/b.html"}, {ENT_Folder, "b/", "b/"},           {ENT_FolderLink, "b/to-a/", "a/"},
    };
    // Below each first-level folder the other one appears once, through
    // its link, and no link leads back up the chain.
    std::set<NodeRow> nodes = Nodes(iProject, p);
    // Scanning "a" gives a/, a.html, the link to-b and b.html; there to-a would lead back to "a"
    // and is left out, as is to-self. Scanning "b" gives the mirrored four.
    EXPECT_EQ(expected, nodes);
    // The eight nodes shrink to six distinct rows, because a.html and b.html each occur twice with
    // equal paths. Counting the ids catches extra repetitions that the set would hide.
    EXPECT_EQ(8u, m_manager.FindProject(iProject)->lFileIDs.size() + m_manager.FindProject(iProject)->lFolderIDs.size());
}

// A scan reports a folder's files in batches, each of one folder's files and
// sent before the next subfolder, so that the rows keep the listing's order;
// a folder of files alone is one batch.
TEST_F(AddTest, AFolderScanReportsTheFilesOfEachFolderInBatches)
{
    for (const char* sFile : {"a.html", "b.css", "c.js", "sub/x.js", "sub/y.js", "sub/deep/z.php"})
        m_env.WriteFile(std::string("s/") + sFile, "");
    m_env.WriteFile("flat/one.html", "");
    m_env.WriteFile("flat/two.html", "");
    const int iProject = NewProject("P");
    int iFolder = -1;

    m_callback.Reset();
    ASSERT_TRUE(m_manager.AddFolderInCoreRecursive(0, iProject, iProject, ENT_Project, m_env.Root() + "flat", "", ENT_Folder,
                                                   false, false, iFolder));
    // Two files in a folder without subfolders make exactly one batch of size 2.
    EXPECT_EQ(std::vector<size_t>{2}, m_callback.m_vBatchSizes);

    m_callback.Reset();
    ASSERT_TRUE(m_manager.AddFolderInCoreRecursive(0, iProject, iProject, ENT_Project, m_env.Root() + "s", "", ENT_Folder,
                                                   false, false, iFolder));
    std::vector<int> vParents; // of the added files, in order
    // Holds the ids of the folders reported so far, starting with the project, so a file that
    // arrives before its folder fails the check below.
    std::set<int> vFolders{iProject};
    for (const auto& call : m_callback.m_vCalls)
        if (call.iCode == EPM_AddFolder)
            vFolders.insert(std::any_cast<const SAddFolder&>(call.record).iFolderID);
        else if (call.iCode == EPM_AddFile)
        {
            const auto& r = std::any_cast<const SAddFile&>(call.record);
            EXPECT_EQ(1u, vFolders.count(r.iParentID)) << r.sPath; // its folder came first
            vParents.push_back(r.iParentID);
        }
    ASSERT_EQ(6u, vParents.size());
    size_t uFirst = 0;
    // Lays the batch sizes over the files in report order, with uFirst as the index where the
    // current batch begins. Sizes 3, 2 and 1 would cover files 0 to 2, 3 to 4 and 5.
    for (size_t uSize : m_callback.m_vBatchSizes)
    {
        // Stops the test before the loop could read past the end of vParents if the sizes add up
        // to too much.
        ASSERT_LE(uFirst + uSize, vParents.size());
        for (size_t i = uFirst; i < uFirst + uSize; ++i)
            EXPECT_EQ(vParents[uFirst], vParents[i]) << "a batch holds one folder's files";
        uFirst += uSize;
    }
    // The sizes must add up to all six files, so none was reported outside a batch.
    EXPECT_EQ(vParents.size(), uFirst);
    // Files lie in three folders and a batch never mixes folders, so fewer than three batches is
    // impossible.
    EXPECT_GE(m_callback.m_vBatchSizes.size(), 3u);
    EXPECT_LE(m_callback.m_vBatchSizes.size(), 4u); // the top folder's files, split by "sub" at most once

    // Adding one file still reports it alone.
    m_callback.Reset();
    AddFile(iProject, iProject, ENT_Project, m_env.Root() + "flat/one.html");
    // An empty list means that no batch was reported, although the file itself was.
    EXPECT_TRUE(m_callback.m_vBatchSizes.empty());
    EXPECT_EQ(1u, m_callback.Count(EPM_AddFile));
}

TEST_F(AddTest, MissingFolderIsAddedInvalidAndTheScanFails)
{
    const int iProject = NewProject("P");
    m_callback.Reset();
    int iFolder = -1;
    // A false result does not mean that nothing was added: the folder node stays, marked invalid,
    // and its id is written to iFolder. This differs from the refused calls, which leave the model
    // and the id alone.
    EXPECT_FALSE(m_manager.AddFolderInCoreRecursive(0, iProject, iProject, ENT_Project, m_env.Root() + "gone", "", ENT_Folder,
                                                    false, true, iFolder));
    ASSERT_NE(nullptr, m_manager.FindFolder(iFolder));
    EXPECT_FALSE(m_manager.FindFolder(iFolder)->bValid);
    const SAddFolder* pRecord = m_callback.First<SAddFolder>(EPM_AddFolder);
    ASSERT_NE(nullptr, pRecord);
    EXPECT_FALSE(pRecord->bValid);
    EXPECT_EQ(m_env.Root() + "gone/", pRecord->sPath);
}

TEST_F(AddTest, QuickLocationsMoveTheirPaths)
{
    int iProject = -1;
    ASSERT_TRUE(m_manager.AddProjectInCore(0, "Quick", "/tmp/q", true, iProject));
    ASSERT_TRUE(m_manager.SetQuickProjectLocation(iProject, "/home/me/Site"));
    // Moving the project replaces the folder and keeps the file name formed from the project's
    // name.
    EXPECT_EQ("/home/me/Site/Quick.lwproj", m_manager.FindProject(iProject)->sProjectPath);
    EXPECT_TRUE(m_manager.FindProject(iProject)->bQuickLocationChosen);

    int iFile = -1;
    ASSERT_TRUE(
        m_manager.AddFileInCore(0, iProject, iProject, ENT_Project, "/tmp/q/untitled.html", "", ENT_File, true, true, iFile));
    const int iPlain = AddFile(iProject, iProject, ENT_Project, "/tmp/q/plain.html");
    // The file was added without the quick flag, so its path may not be moved this way.
    EXPECT_FALSE(m_manager.SetQuickFileLocation(iPlain, "/home/me"));
    ASSERT_TRUE(m_manager.SetQuickFileLocation(iFile, "/home/me"));
    // The new location replaces the folder part while the name untitled.html stays.
    EXPECT_EQ("/home/me/untitled.html", m_manager.FindFile(iFile)->sPath);
    int iFound = -1;
    // The path lookup has to follow the move: the new path finds the file in either letter case,
    // and the old path gives -1.
    ASSERT_TRUE(m_manager.GetFileID("/home/me/untitled.html", iFound));
    EXPECT_EQ(iFile, iFound);
    ASSERT_TRUE(m_manager.GetFileID("/HOME/me/untitled.html", iFound));
    EXPECT_EQ(iFile, iFound);
    ASSERT_TRUE(m_manager.GetFileID("/tmp/q/untitled.html", iFound));
    EXPECT_EQ(-1, iFound);
    // The content is released under its new path.
    ASSERT_TRUE(m_manager.RemoveFileInProject(iProject, iFile, ENT_File));
    // The file record can still be read after its removal from the project, and so can its content
    // id. Releasing the content is a separate step, which deletes it here because no other node
    // uses it.
    const int iContent = m_manager.FindFile(iFile)->iFileContentID;
    EXPECT_TRUE(m_manager.ManageDelFileContentID(iFile, "/home/me/untitled.html", iContent));
    EXPECT_EQ(nullptr, m_manager.FindFileContent(iContent));
}
