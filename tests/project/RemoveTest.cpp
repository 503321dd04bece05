// Items leaving the model, with their codes in order, and leaving the disk
// for the Trash with the Trash's real answer.
#include "ChangeLog.h"
#include "ProjectFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Tests removal at three levels. The InCore calls take nodes out of the model and send codes, the
// FromFS calls touch only the disk, and DeleteFile and DeleteFolder do both, keeping the model
// when the disk part fails. The log stands between the manager and the recording callback and
// turns each code into a line such as "189 w1 p2 f5 t4": code, window, project, item and node
// type. Building nodes adds no lines, so a test can compare the log from its start and resets it
// only between removals.
class RemoveTest : public ProjectTest
{
protected:
    // The manager and the callback belong to the base class, so they already exist when the log is
    // attached to them.
    RemoveTest() : m_log(m_manager, RecordingProjectCallback::Callback, &m_callback)
    {
        m_iWindow = m_build.Window();
        m_iProject = m_build.Project(m_iWindow, "Site", m_env.Root() + "Site/Site.lwproj");
    }


    // Each part ends in a space so that parts can be joined; a line that ends with the project has
    // to build that part without it.
    std::string W() const { return "w" + std::to_string(m_iWindow) + " "; }
    std::string P(int iProjectID) const { return "p" + std::to_string(iProjectID) + " "; }

    ChangeLog m_log;
    int m_iWindow = -1;
    int m_iProject = -1;
};
} // namespace

TEST_F(RemoveTest, FolderGoesInPostOrderWithItsOwnCodeLast)
{
    int iCss = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/p/css/");
    int iImg = m_build.Folder(m_iProject, iCss, ENT_Folder, "/p/css/img/");
    int iLogo = m_build.File(m_iProject, iImg, ENT_Folder, "/p/css/img/logo.png");
    int iA = m_build.File(m_iProject, iCss, ENT_Folder, "/p/css/a.css");
    int iB = m_build.File(m_iProject, iCss, ENT_Folder, "/p/css/b.css");
    int iEmpty = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/p/empty/");
    // Code 189 with type 4 is a file leaving, code 185 with type 1 a folder.
    auto del = [&](int iCode, int iID, int iType)
    { return std::to_string(iCode) + " " + W() + P(m_iProject) + "f" + std::to_string(iID) + " t" + std::to_string(iType); };

    ASSERT_TRUE(m_manager.DeleteFolderInCore(m_iWindow, m_iProject, iCss, ENT_Folder));
    // The subfolder and its file go before the folder's own files, and css itself comes last. A
    // listener therefore hears of a child while its parent is still there.
    EXPECT_EQ((std::vector<std::string>{del(189, iLogo, 4), del(185, iImg, 1), del(189, iA, 4), del(189, iB, 4),
                                        del(185, iCss, 1)}),
              m_log.Lines());
    for (int iID : {iLogo, iA, iB})
        EXPECT_FALSE(m_manager.IsInUseFileID(iID));
    EXPECT_FALSE(m_manager.IsInUseFolderID(iImg));
    // Only the empty folder is left in the project's list.
    EXPECT_EQ(1u, m_manager.FindProject(m_iProject)->lFolderIDs.size());
    int iContent = -1;
    // An unknown path is not an error: the call returns true and sets the id to -1, which shows
    // that the content went with its last node.
    EXPECT_TRUE(m_manager.GetFileID("/p/css/a.css", iContent));
    EXPECT_EQ(-1, iContent);

    m_log.Reset();
    ASSERT_TRUE(m_manager.DeleteFolderInCore(m_iWindow, m_iProject, iEmpty, ENT_Folder));
    EXPECT_EQ(std::vector<std::string>{del(185, iEmpty, 1)}, m_log.Lines());
}

TEST_F(RemoveTest, WrongKindsAndUnknownIdsChangeNothing)
{
    int iFolder = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/p/css/");
    int iFile = m_build.File(m_iProject, iFolder, ENT_Folder, "/p/css/a.css");
    EXPECT_FALSE(m_manager.DeleteFolderInCore(m_iWindow, m_iProject, iFile, ENT_File));
    // The id is a real folder, but the type passed with it is not, so both have to agree.
    EXPECT_FALSE(m_manager.DeleteFolderInCore(m_iWindow, m_iProject, iFolder, ENT_File));
    EXPECT_FALSE(m_manager.DeleteFileInCore(m_iWindow, m_iProject, iFile, ENT_Folder));
    // The node and its project are valid here; the unknown window alone must stop the removal.
    EXPECT_FALSE(m_manager.DeleteFileInCore(m_iWindow + 7, m_iProject, iFile, ENT_File));
    EXPECT_FALSE(m_manager.DeleteFileAndRelatedInCore(m_iWindow, 999));
    EXPECT_FALSE(m_manager.DeleteProjectInCore(m_iWindow, 999));
    EXPECT_FALSE(m_manager.DeleteFileFromFS(999));
    EXPECT_FALSE(m_manager.DeleteFolderFromFS(999));
    EXPECT_FALSE(m_manager.DeleteProjectFromFS(999, true));
    EXPECT_TRUE(m_log.Lines().empty());
    EXPECT_TRUE(m_manager.IsInUseFileID(iFile));
    EXPECT_TRUE(m_manager.IsInUseFolderID(iFolder));
}

TEST_F(RemoveTest, SharedContentOutlivesOneNodeAndRelatedRemovalTakesEveryNode)
{
    int iOther = m_build.Project(m_iWindow, "Other", "/o/Other.lwproj");
    int iFile = m_build.File(m_iProject, m_iProject, ENT_Project, "/p/a.css");
    int iRef = m_build.File(iOther, iOther, ENT_Project, "/p/a.css", ENT_FileReference);
    int iLink = m_build.File(iOther, iOther, ENT_Project, "/p/a.css", ENT_FileLink, "/o/a-link.css");
    // Three nodes share this content, so its count starts at 3. It falls to 2 with the link and to
    // 1 with the plain file, rises to 2 when the file is added again, and the record goes when the
    // last two nodes leave together.
    const int iContent = m_manager.FindFile(iFile)->iFileContentID;

    // A link goes alone; the target's other nodes stay.
    ASSERT_TRUE(m_manager.DeleteFileAndRelatedInCore(m_iWindow, iLink));
    EXPECT_EQ(std::vector<std::string>{"189 " + W() + P(iOther) + "f" + std::to_string(iLink) + " t6"}, m_log.Lines());
    ASSERT_NE(nullptr, m_manager.FindFileContent(iContent));
    EXPECT_EQ(2, m_manager.FindFileContent(iContent)->iRefCount);

    m_log.Reset();
    ASSERT_TRUE(m_manager.DeleteFileInCore(m_iWindow, m_iProject, iFile, ENT_File));
    ASSERT_NE(nullptr, m_manager.FindFileContent(iContent));
    EXPECT_EQ(1, m_manager.FindFileContent(iContent)->iRefCount);
    EXPECT_TRUE(m_manager.IsInUseFileID(iRef));

    // A file referenced from a second project: both nodes, each with its
    // own project id and the given window.
    int iAgain = m_build.File(m_iProject, m_iProject, ENT_Project, "/p/a.css");
    m_log.Reset();
    ASSERT_TRUE(m_manager.DeleteFileAndRelatedInCore(m_iWindow, iAgain));
    EXPECT_EQ((std::vector<std::string>{"189 " + W() + P(iOther) + "f" + std::to_string(iRef) + " t5",
                                        "189 " + W() + P(m_iProject) + "f" + std::to_string(iAgain) + " t4"}),
              m_log.Lines());
    EXPECT_EQ(nullptr, m_manager.FindFileContent(iContent));
}

TEST_F(RemoveTest, ProjectLeavesWithOneCodeAndItsContents)
{
    int iFolder = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/p/css/");
    int iFile = m_build.File(m_iProject, iFolder, ENT_Folder, "/p/css/a.css");
    // The entry is put in by hand, so the removal finds an open file to close.
    m_manager.FindInterface(m_iWindow)->lOpenFiles.push_back({iFile, 0});
    ASSERT_TRUE(m_manager.DeleteProjectInCore(m_iWindow, m_iProject));
    // The open file is closed first, with the codes of a close.
    EXPECT_EQ(std::vector<std::string>{"183 " + W() + "p" + std::to_string(m_iProject)},
              m_log.Lines({EPM_DelProject, EPM_DelFolder, EPM_DelFile}));
    EXPECT_FALSE(m_manager.IsInUseProjectID(m_iProject));
    EXPECT_FALSE(m_manager.IsInUseFolderID(iFolder));
    EXPECT_FALSE(m_manager.IsInUseFileID(iFile));
    EXPECT_TRUE(m_manager.FindInterface(m_iWindow)->lProjectIDs.empty());
    EXPECT_TRUE(m_manager.FindInterface(m_iWindow)->lOpenFiles.empty());
    int iContent = 0;
    EXPECT_TRUE(m_manager.GetFileID("/p/css/a.css", iContent));
    EXPECT_EQ(-1, iContent);
}

TEST_F(RemoveTest, DiskRemovalsMoveTheNodePathAndKeepTheModelWhenNothingMoved)
{
    const std::string sRoot = m_env.Root();
    m_env.WriteFile("shared/style.css", "p{}");
    m_env.WriteFile("site/css/a.css", "a{}");
    ASSERT_EQ(0, symlink((sRoot + "shared").c_str(), (sRoot + "site/shared-link").c_str()));
    ASSERT_EQ(0, symlink((sRoot + "shared/style.css").c_str(), (sRoot + "site/style-link.css").c_str()));
    // A link node holds two paths, the target first and its own place last. Disk removals must use
    // its own place, or the shared original would be moved.
    int iLinkFolder =
        m_build.Folder(m_iProject, m_iProject, ENT_Project, sRoot + "shared/", ENT_FolderLink, sRoot + "site/shared-link");
    int iLinkFile = m_build.File(m_iProject, m_iProject, ENT_Project, sRoot + "shared/style.css", ENT_FileLink,
                                 sRoot + "site/style-link.css");
    int iCss = m_build.Folder(m_iProject, m_iProject, ENT_Project, sRoot + "site/css/");

    // These calls leave the model alone, so both link nodes are still known afterwards; the
    // DeleteFile check below builds on that.
    EXPECT_TRUE(m_manager.DeleteFolderFromFS(iLinkFolder));
    EXPECT_TRUE(m_manager.DeleteFileFromFS(iLinkFile));
    EXPECT_FALSE(Exists(sRoot + "site/shared-link"));
    EXPECT_FALSE(Exists(sRoot + "site/style-link.css"));
    EXPECT_EQ("p{}", ReadFileText(sRoot + "shared/style.css"));

    // Taken away behind the manager's back, so there is nothing left to move. The combined call
    // must then return false and keep the node.
    ASSERT_TRUE(RemoveTree(sRoot + "site/css"));
    EXPECT_FALSE(m_manager.DeleteFolder(m_iWindow, m_iProject, iCss, ENT_Folder));
    EXPECT_TRUE(m_manager.IsInUseFolderID(iCss));
    // The link has already left the disk above, so this second attempt fails in the same way.
    EXPECT_FALSE(m_manager.DeleteFile(m_iWindow, m_iProject, iLinkFile, ENT_FileLink));
    EXPECT_TRUE(m_manager.IsInUseFileID(iLinkFile));
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(RemoveTest, ProjectFromDiskWithAndWithoutItsItems)
{
    const std::string sRoot = m_env.Root();
    struct SCase
    {
        bool bQuick;
        bool bAllItems;
        // The expected fate of the far reference. The project's own folder also goes for a quick
        // project, so the third case loses own/ but keeps far/ref.css.
        bool bItemsGone;
    } cases[] = {{false, false, false}, {false, true, true}, {true, false, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.bQuick) + std::to_string(c.bAllItems));
        // Clears what the previous case left. The result is not checked because the first pass has
        // nothing to remove.
        RemoveTree(sRoot + "Site");
        RemoveTree(sRoot + "far");
        std::string sFile = m_env.WriteFile("Site/Site.lwproj", "<x/>");
        m_env.WriteFile("Site/own/index.html", "i");
        m_env.WriteFile("far/ref.css", "r");
        // Disk removal keeps the model, so the previous project still exists and each case needs a
        // new one.
        int iProject = m_build.Project(m_iWindow, "Site", sFile);
        m_manager.FindProject(iProject)->bQuickProject = c.bQuick;
        int iOwn = m_build.Folder(iProject, iProject, ENT_Project, sRoot + "Site/own/");
        m_manager.FindFolder(iOwn)->bQuickProjectFolder = c.bQuick;
        m_build.File(iProject, iProject, ENT_Project, sRoot + "far/ref.css", ENT_FileReference);

        EXPECT_TRUE(m_manager.DeleteProjectFromFS(iProject, c.bAllItems));
        EXPECT_FALSE(Exists(sFile));
        // True on the left means the folder must be gone; the first case keeps it, the other two
        // lose it.
        EXPECT_EQ(c.bQuick || c.bItemsGone, !Exists(sRoot + "Site/own"));
        EXPECT_EQ(c.bItemsGone, !Exists(sRoot + "far/ref.css"));
        // The directory that held the project file stays in all three cases, even when the items
        // go.
        EXPECT_TRUE(Exists(sRoot + "Site"));
        EXPECT_TRUE(m_manager.IsInUseFolderID(iOwn));
    }
    // Three projects left the disk without a single code, since codes belong to the removal from
    // the model.
    EXPECT_TRUE(m_log.Lines().empty());
}
