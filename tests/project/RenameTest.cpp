// New names on disk and in the model: what follows a renamed item, the code
// order, links re-made safely, and duplicates beside the item.
#include "ChangeLog.h"
#include "ProjectFixture.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Calls the lower steps of a rename directly. The InCore methods change the model alone, so those
// tests use paths such as /p/a.css that need not exist; the InFS methods change the disk alone and
// need real files below m_env.Root(). m_log turns the model's messages into lines of text, so a
// test can compare their content and order at once.
class ProjectRenameTest : public ProjectTest
{
protected:
    ProjectRenameTest() : m_log(m_manager, RecordingProjectCallback::Callback, &m_callback)
    {
        m_iWindow = m_build.Window();
        m_iProject = m_build.Project(m_iWindow, "Site", "/x/Site/Site.lwproj");
    }

    // readlink does not end the text with a zero, so the string is built from the returned length.
    // A missing path or one that is not a link gives an empty string.
    static std::string LinkTarget(const std::string& sLink)
    {
        char buffer[4096];
        ssize_t n = readlink(sLink.c_str(), buffer, sizeof buffer);
        return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
    }
    // A Trash folder that does not exist counts as empty, since nothing may have been moved there
    // yet. The comparison adds 1 for each entry other than "." and "..", hidden ones included.
    size_t TrashCount() const
    {
        DIR* pDir = opendir((m_env.Home() + ".local/share/Trash/files").c_str());
        if (pDir == nullptr)
            return 0;
        size_t uCount = 0;
        while (dirent* pEntry = readdir(pDir))
            uCount += std::string(pEntry->d_name) != "." && std::string(pEntry->d_name) != "..";
        closedir(pDir);
        return uCount;
    }
    // Gives the name the tree shows, by listing the project's nodes from its root again instead of
    // reading the path. The node must exist, because the result of FindFolder or FindFile is used
    // without a test. Id and type are matched together.
    std::string TreeName(int iNodeID, ENodeType eType)
    {
        std::vector<STreeNode> vChilds;
        int iRoot = -1;
        std::string sRoot;
        ENodeType eRoot = ENT_Project;
        int iProjectID = m_manager.IsFolderType(eType) ? m_manager.FindFolder(iNodeID)->iProjectID
                                                       : m_manager.FindFile(iNodeID)->iProjectID;
        m_manager.GetRootNodeInfo(iProjectID, iRoot, sRoot, eRoot);
        m_manager.GetNodeChildsRecursive(iProjectID, iRoot, sRoot, eRoot, vChilds);
        for (const STreeNode& node : vChilds)
        {
            if (node.iNodeID == iNodeID && node.nodeType == eType)
                return node.sNodeName;
        }
        return "<none>";
    }
    // The part of a log line after its code: F(3, 7, "/p/a.css") gives "p3 f7 /p/a.css". The tests
    // use it for folders as well, with the same "f".
    static std::string F(int iProjectID, int iID, const std::string& sPath)
    {
        return "p" + std::to_string(iProjectID) + " f" + std::to_string(iID) + " " + sPath;
    }

    ChangeLog m_log;
    int m_iWindow = -1;
    int m_iProject = -1;
};
} // namespace

TEST_F(ProjectRenameTest, ProjectTakesTheNameAndItsFileFollowsInTheSameFolder)
{
    ASSERT_TRUE(m_manager.RenameProjectInCore(m_iWindow, m_iProject, "Shop"));
    // The path in the message is derived from the name: the folder /x/Site/ and the extension
    // stay, and Site becomes Shop.
    EXPECT_EQ(std::vector<std::string>{"106 p" + std::to_string(m_iProject) + " Shop /x/Site/Shop.lwproj"}, m_log.Lines());
    EXPECT_EQ("/x/Site/Shop.lwproj", m_manager.FindProject(m_iProject)->sProjectPath);
    int iRoot = -1;
    std::string sName;
    ENodeType eType = ENT_Folder;
    ASSERT_TRUE(m_manager.GetRootNodeInfo(m_iProject, iRoot, sName, eType));
    EXPECT_EQ("Shop", sName);

    m_log.Reset();
    int iFile = m_build.File(m_iProject, m_iProject, ENT_Project, "/x/a.css");
    // Refusals in turn for an empty project name, an empty new path, an empty old path and an
    // unknown folder id. None of them may leave a message.
    EXPECT_FALSE(m_manager.RenameProjectInCore(m_iWindow, m_iProject, ""));
    EXPECT_FALSE(m_manager.RenameFileInCore(m_iWindow, iFile, "", "/x/a.css"));
    EXPECT_FALSE(m_manager.RenameFileInCore(m_iWindow, iFile, "/x/b.css", ""));
    EXPECT_FALSE(m_manager.RenameFolderInCore(m_iWindow, m_iProject, 99, ENT_Folder, "/x/b/", "/x/a/"));
    EXPECT_TRUE(m_log.Lines().empty());
}

// What moves is decided by the path and not by the place in the tree. The nodes cover each side:
// children below the old path, children that lie elsewhere, and a node of another project with a
// path below it.
TEST_F(ProjectRenameTest, FolderRenameMovesEveryPathBelowItAndOnlyThose)
{
    int iOther = m_build.Project(m_iWindow, "Other", "/o/Other.lwproj");
    int iCss = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/p/css/");
    int iImg = m_build.Folder(m_iProject, iCss, ENT_Folder, "/p/css/img/");
    int iA = m_build.File(m_iProject, iCss, ENT_Folder, "/p/css/a.css");
    int iOutside = m_build.File(m_iProject, iCss, ENT_Folder, "/q/b.css", ENT_FileReference);
    // Contains "/p/css/" but does not begin with it. Replacing the text wherever it occurs would
    // wrongly turn this into /backup/p/style/x.css.
    int iBackup = m_build.File(m_iProject, iCss, ENT_Folder, "/backup/p/css/x.css", ENT_FileReference);
    int iRefElsewhere = m_build.File(iOther, iOther, ENT_Project, "/p/css/a.css", ENT_FileReference);
    // Set by hand so that the test can tell whether the content itself moved or was replaced by a
    // fresh one, which would lose the mark.
    m_manager.FindFileContent(m_manager.FindFile(iA)->iFileContentID)->bModified = true;

    ASSERT_TRUE(m_manager.RenameFolderInCore(m_iWindow, m_iProject, iCss, ENT_Folder, "/p/style/", "/p/css/"));
    // The subfolder comes first, then the files, then the renamed folder itself. The reference in
    // Other is reported under its own project although the call named m_iProject.
    EXPECT_EQ((std::vector<std::string>{"112 " + F(m_iProject, iImg, "/p/style/img/"),
                                        "118 " + F(m_iProject, iA, "/p/style/a.css"),
                                        "118 " + F(iOther, iRefElsewhere, "/p/style/a.css"),
                                        "112 " + F(m_iProject, iCss, "/p/style/")}),
              m_log.Lines());
    EXPECT_EQ("/q/b.css", m_manager.FindFile(iOutside)->sPath);
    EXPECT_EQ("/backup/p/css/x.css", m_manager.FindFile(iBackup)->sPath);
    EXPECT_EQ("style", TreeName(iCss, ENT_Folder));

    // The content moved with its nodes: one content at the new path, found
    // exactly and by folded case, none at the old one.
    int iFound = -1;
    EXPECT_TRUE(m_manager.GetFileID("/p/style/a.css", iFound));
    EXPECT_NE(-1, iFound);
    EXPECT_TRUE(m_manager.GetFileID("/P/STYLE/A.CSS", iFound));
    EXPECT_NE(-1, iFound);
    // GetFileID returns true even when it finds nothing; the answer is the id, which is then -1.
    EXPECT_TRUE(m_manager.GetFileID("/p/css/a.css", iFound));
    EXPECT_EQ(-1, iFound);
    const int iContent = m_manager.FindFile(iA)->iFileContentID;
    EXPECT_EQ("/p/style/a.css", m_manager.FindFileContent(iContent)->sPath);
    EXPECT_TRUE(m_manager.FindFileContent(iContent)->bModified);

    // Removing both nodes releases the content the index points at.
    EXPECT_TRUE(m_manager.DeleteFileInCore(m_iWindow, m_iProject, iA, ENT_File));
    EXPECT_TRUE(m_manager.DeleteFileInCore(m_iWindow, iOther, iRefElsewhere, ENT_FileReference));
    EXPECT_EQ(nullptr, m_manager.FindFileContent(iContent));
    EXPECT_TRUE(m_manager.GetFileID("/P/STYLE/A.CSS", iFound));
    EXPECT_EQ(-1, iFound);
}

TEST_F(ProjectRenameTest, FolderLinkRenameChangesTheLinkAlone)
{
    int iLink = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/t/shared/", ENT_FolderLink, "/p/shared");
    int iBelow = m_build.File(m_iProject, iLink, ENT_FolderLink, "/t/shared/s.css");
    // The new path is given before the old one, and for a link both are link paths and not
    // targets.
    ASSERT_TRUE(m_manager.RenameFolderInCore(m_iWindow, m_iProject, iLink, ENT_FolderLink, "/p/common", "/p/shared"));
    EXPECT_EQ(std::vector<std::string>{"112 " + F(m_iProject, iLink, "/p/common")}, m_log.Lines());
    EXPECT_EQ("/p/common", m_manager.FindFolder(iLink)->sLinkPath);
    EXPECT_EQ("/t/shared/", m_manager.FindFolder(iLink)->sPath);
    // A file below a linked folder has its path under the target, which did not move, so neither
    // its path nor a message for it changes.
    EXPECT_EQ("/t/shared/s.css", m_manager.FindFile(iBelow)->sPath);
    EXPECT_EQ("common", TreeName(iLink, ENT_FolderLink));
}

TEST_F(ProjectRenameTest, FileRenameCarriesFilesAndReferencesAndGivesLinksTheNewTarget)
{
    int iOther = m_build.Project(m_iWindow, "Other", "/o/Other.lwproj");
    int iFile = m_build.File(m_iProject, m_iProject, ENT_Project, "/p/a.css");
    int iRef = m_build.File(iOther, iOther, ENT_Project, "/p/a.css", ENT_FileReference);
    // For a link, sPath is the target and sLinkPath is where the link itself stands.
    int iLink = m_build.File(iOther, iOther, ENT_Project, "/p/a.css", ENT_FileLink, "/o/a-link.css");
    const int iContent = m_manager.FindFile(iFile)->iFileContentID;

    ASSERT_TRUE(m_manager.RenameFileInCore(m_iWindow, iFile, "/p/b.css", "/p/a.css"));
    // Two lines for three nodes: the link takes the new target silently, since the name it shows
    // in the tree is its own and has not changed.
    EXPECT_EQ((std::vector<std::string>{"118 " + F(m_iProject, iFile, "/p/b.css"), "118 " + F(iOther, iRef, "/p/b.css")}),
              m_log.Lines());
    EXPECT_EQ("/p/b.css", m_manager.FindFileContent(iContent)->sPath);
    EXPECT_EQ("/p/b.css", m_manager.FindFile(iLink)->sPath);
    EXPECT_EQ("/o/a-link.css", m_manager.FindFile(iLink)->sLinkPath);
    EXPECT_EQ("b.css", TreeName(iRef, ENT_FileReference));
    EXPECT_EQ("a-link.css", TreeName(iLink, ENT_FileLink));

    // The link's own name alone: the content and the index stay.
    m_log.Reset();
    ASSERT_TRUE(m_manager.RenameFileInCore(m_iWindow, iLink, "/o/b-link.css", "/o/a-link.css"));
    EXPECT_EQ(std::vector<std::string>{"118 " + F(iOther, iLink, "/o/b-link.css")}, m_log.Lines());
    EXPECT_EQ("/p/b.css", m_manager.FindFileContent(iContent)->sPath);
    // Starts at 0, so that the -1 expected below must have been written by the call. The index
    // knows a content by its target path and not by the path of a link.
    int iFound = 0;
    EXPECT_TRUE(m_manager.GetFileID("/o/b-link.css", iFound));
    EXPECT_EQ(-1, iFound);
    EXPECT_EQ("b-link.css", TreeName(iLink, ENT_FileLink));
}

TEST_F(ProjectRenameTest, DiskRenamesMoveItemsAndRemakeLinksSafely)
{
    const std::string sRoot = m_env.Root();
    m_env.WriteFile("p/a.css", "a");
    m_env.WriteFile("p/css/x.css", "x");
    m_env.WriteFile("t/s.css", "s");
    ASSERT_EQ(0, symlink((sRoot + "t/s.css").c_str(), (sRoot + "p/s-link.css").c_str()));
    ASSERT_EQ(0, symlink((sRoot + "t").c_str(), (sRoot + "p/t-link").c_str()));
    int iFile = m_build.File(m_iProject, m_iProject, ENT_Project, sRoot + "p/a.css");
    int iFolder = m_build.Folder(m_iProject, m_iProject, ENT_Project, sRoot + "p/css/");
    int iFileLink = m_build.File(m_iProject, m_iProject, ENT_Project, sRoot + "t/s.css", ENT_FileLink, sRoot + "p/s-link.css");
    int iFolderLink = m_build.Folder(m_iProject, m_iProject, ENT_Project, sRoot + "t/", ENT_FolderLink, sRoot + "p/t-link");

    EXPECT_TRUE(m_manager.RenameFileInFS(iFile, sRoot + "p/b.css"));
    EXPECT_EQ("a", ReadFileText(sRoot + "p/b.css"));
    EXPECT_TRUE(m_manager.RenameFolderInFS(iFolder, sRoot + "p/style/"));
    EXPECT_EQ("x", ReadFileText(sRoot + "p/style/x.css"));
    // Plain items are moved straight to the new path. The replaced links below do pass through the
    // Trash, which is why the count is taken at each stage.
    EXPECT_EQ(0u, TrashCount());

    // A new path that is taken: false, the old link stands, nothing in the Trash.
    m_env.WriteFile("p/taken.css", "t");
    // The new link has to be made before the old one is given up; otherwise a taken name would
    // leave the user with neither.
    EXPECT_FALSE(m_manager.RenameFileInFS(iFileLink, sRoot + "p/taken.css"));
    EXPECT_EQ(sRoot + "t/s.css", LinkTarget(sRoot + "p/s-link.css"));
    EXPECT_EQ("t", ReadFileText(sRoot + "p/taken.css"));
    EXPECT_EQ(0u, TrashCount());

    EXPECT_TRUE(m_manager.RenameFileInFS(iFileLink, sRoot + "p/s2-link.css"));
    EXPECT_EQ(sRoot + "t/s.css", LinkTarget(sRoot + "p/s2-link.css"));
    EXPECT_FALSE(Exists(sRoot + "p/s-link.css"));
    // The new path may end in a slash, yet the link is made without it: symlink cannot create a
    // path that ends in one.
    EXPECT_TRUE(m_manager.RenameFolderInFS(iFolderLink, sRoot + "p/t2-link/"));
    EXPECT_EQ(sRoot + "t", LinkTarget(sRoot + "p/t2-link"));
    EXPECT_FALSE(Exists(sRoot + "p/t-link"));
    // The two old links and nothing else. Their targets stay where they were, as the next line
    // checks for the file.
    EXPECT_EQ(2u, TrashCount());
    EXPECT_EQ("s", ReadFileText(sRoot + "t/s.css"));

    EXPECT_FALSE(m_manager.RenameFileInFS(999, sRoot + "p/z.css"));
    // RenameFileInFS takes the old path from the node. That is still p/a.css, which the first
    // rename moved away, so a caller must update the model between two disk renames of one item.
    EXPECT_FALSE(m_manager.RenameFileInFS(iFile, sRoot + "p/c.css")) << "the model still names the old path";
}

// Path and link path go in as those of the original and come back as those of the duplicate, which
// is why both variables are set anew before each call.
TEST_F(ProjectRenameTest, DuplicatesStandBesideTheirItems)
{
    const std::string sRoot = m_env.Root();
    m_env.WriteFile("p/a.css", "a");
    m_env.WriteFile("far/lib/x.js", "x");
    ASSERT_EQ(0, symlink((sRoot + "p/a.css").c_str(), (sRoot + "p/a-link.css").c_str()));

    std::string sPath = sRoot + "p/a.css", sLink = sRoot + "p/a-link.css";
    // Duplicating a link makes a second link to the same target beside the first. The new name
    // therefore changes sLink, and the target file is not copied.
    ASSERT_TRUE(m_manager.DuplicateFileInFS(sPath, sLink, "a-link copy.css", ENT_FileLink));
    EXPECT_EQ(sRoot + "p/a-link copy.css", sLink);
    EXPECT_EQ(sRoot + "p/a.css", LinkTarget(sLink));

    sPath = sRoot + "p/a.css";
    sLink.clear();
    ASSERT_TRUE(m_manager.DuplicateFileInFS(sPath, sLink, "a copy.css", ENT_File));
    EXPECT_EQ(sRoot + "p/a copy.css", sPath);
    EXPECT_EQ("a", ReadFileText(sPath));

    sPath = sRoot + "far/lib/";
    sLink.clear();
    // The new name replaces the last part of the path and the trailing slash is kept: far/lib/
    // becomes far/lib copy/. What the folder holds is copied with it.
    ASSERT_TRUE(m_manager.DuplicateFolderInFS(sPath, sLink, "lib copy", ENT_FolderReference));
    EXPECT_EQ(sRoot + "far/lib copy/", sPath);
    EXPECT_EQ("x", ReadFileText(sRoot + "far/lib copy/x.js"));
}
