// Ids of the model and the contents shared by the file nodes of one path.
#include "ProjectFixture.h"

#include <gtest/gtest.h>

namespace
{
using ProjectModelTest = ProjectTest;

// Folders, files and contents each count up from 0, so one number can name three different records
// and means nothing without its kind.
TEST_F(ProjectModelTest, EachKindHasItsOwnSequenceAndFreedIdsAreNotReused)
{
    std::vector<int> vFolders;
    std::vector<int> vFiles;
    std::vector<int> vContents;
    for (int i = 0; i < 3; ++i)
    {
        int iID = -1;
        m_manager.AddFolderInfo(iID);
        vFolders.push_back(iID);
        m_manager.AddFileInfo(iID);
        vFiles.push_back(iID);
        m_manager.AddFileContentInfo(iID);
        vContents.push_back(iID);
    }
    EXPECT_EQ((std::vector<int>{0, 1, 2}), vFolders);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), vFiles);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), vContents);

    // Releasing the newest content frees its id, but the counter is past it.
    int iContent = -1;
    bool bCreated = false;
    m_manager.ManageAddFileContentID(0, "/s/a.html", iContent, bCreated);
    EXPECT_EQ(3, iContent);
    // Releases the only holder, which removes content 3. The same path then gets 4 and not 3, so
    // an old id that is still held somewhere cannot come to mean a newer content.
    EXPECT_TRUE(m_manager.ManageDelFileContentID(0, "/s/a.html", iContent));
    m_manager.ManageAddFileContentID(0, "/s/a.html", iContent, bCreated);
    EXPECT_EQ(4, iContent);

    int iWindow = m_build.Window();
    EXPECT_EQ(0, iWindow);
    EXPECT_EQ(0, m_build.Project(iWindow, "Site"));
    EXPECT_EQ(1, m_build.Project(iWindow, "Other"));
    // The neighbours are told of each new project by its id, in order of creation.
    EXPECT_EQ(std::vector<std::string>({"AddProjectRemoteInfo 0", "AddProjectRemoteInfo 1"}),
              m_pNeighbours->Calls("AddProjectRemoteInfo"));
}

TEST_F(ProjectModelTest, OnePathSharesOneContentUntilItsLastNodeLetsGo)
{
    // Runs both orders of release, since the content must outlive whichever node goes first.
    for (bool bFileFirst : {true, false})
    {
        SCOPED_TRACE(bFileFirst ? "file released first" : "reference released first");
        const std::string sPath = "/site/index.html";
        int iFile = -1;
        int iReference = -1;
        m_manager.AddFileInfo(iFile);
        m_manager.AddFileInfo(iReference);
        int iFirst = -1;
        int iSecond = -1;
        bool bCreated = false;
        ASSERT_TRUE(m_manager.ManageAddFileContentID(iFile, sPath, iFirst, bCreated));
        EXPECT_TRUE(bCreated);
        // The second node with the same path gets the existing content: bCreated turns false, the
        // count rises to 2, and its id is added to lFileIDs.
        ASSERT_TRUE(m_manager.ManageAddFileContentID(iReference, sPath, iSecond, bCreated));
        EXPECT_FALSE(bCreated);
        ASSERT_EQ(iFirst, iSecond);
        SFileContent* pContent = m_manager.FindFileContent(iFirst);
        ASSERT_NE(nullptr, pContent);
        EXPECT_EQ(2, pContent->iRefCount);
        EXPECT_EQ((std::list<int>{iFile, iReference}), pContent->lFileIDs);
        // Stands for an edit that exists only in memory. It has to survive the first release,
        // because the other node still shows it.
        pContent->sText = "<p>unsaved</p>";
        pContent->bLoaded = true;

        int iGoesFirst = bFileFirst ? iFile : iReference;
        int iStays = bFileFirst ? iReference : iFile;
        EXPECT_TRUE(m_manager.ManageDelFileContentID(iGoesFirst, sPath, iFirst));
        // Looked up again because a release may remove the record, which would leave the old
        // pointer dangling.
        pContent = m_manager.FindFileContent(iFirst);
        ASSERT_NE(nullptr, pContent);
        EXPECT_EQ(1, pContent->iRefCount);
        EXPECT_EQ(std::list<int>{iStays}, pContent->lFileIDs);
        EXPECT_EQ("<p>unsaved</p>", pContent->sText);

        EXPECT_TRUE(m_manager.ManageDelFileContentID(iStays, sPath, iFirst));
        EXPECT_EQ(nullptr, m_manager.FindFileContent(iFirst));

        int iThird = -1;
        m_manager.AddFileInfo(iThird);
        int iNew = -1;
        // The path is the same, but its content was removed with the last node, so a new record is
        // made that is not loaded and has no text left over.
        ASSERT_TRUE(m_manager.ManageAddFileContentID(iThird, sPath, iNew, bCreated));
        EXPECT_TRUE(bCreated);
        EXPECT_NE(iFirst, iNew);
        EXPECT_FALSE(m_manager.FindFileContent(iNew)->bLoaded);
        EXPECT_TRUE(m_manager.FindFileContent(iNew)->sText.empty());
        // Lets go of the path before the next round; otherwise bCreated would be false at its
        // first request.
        m_manager.ManageDelFileContentID(iThird, sPath, iNew);
    }
}

// Contents are matched by exact spelling, unlike the path lookups, which fall back to ignoring
// case. Two files that differ only in case must not share one text.
TEST_F(ProjectModelTest, PathsThatDifferInCaseHaveTwoContents)
{
    int iUpper = -1;
    int iLower = -1;
    bool bCreated = false;
    m_manager.ManageAddFileContentID(0, "/Site/Index.html", iUpper, bCreated);
    m_manager.ManageAddFileContentID(1, "/Site/index.html", iLower, bCreated);
    EXPECT_TRUE(bCreated);
    EXPECT_NE(iUpper, iLower);
}

TEST_F(ProjectModelTest, ReleaseWithAnotherPathOrUnknownContentChangesNothing)
{
    int iContent = -1;
    bool bCreated = false;
    m_manager.ManageAddFileContentID(0, "/a.html", iContent, bCreated);
    // The path must be spelled just as the content holds it. A refused release leaves the count at
    // 1, so the content is not lost.
    EXPECT_FALSE(m_manager.ManageDelFileContentID(0, "/A.html", iContent));
    EXPECT_FALSE(m_manager.ManageDelFileContentID(0, "/a.html", iContent + 1));
    ASSERT_NE(nullptr, m_manager.FindFileContent(iContent));
    EXPECT_EQ(1, m_manager.FindFileContent(iContent)->iRefCount);
    EXPECT_EQ(nullptr, m_manager.FindFileContent(iContent + 1));
}

TEST_F(ProjectModelTest, UnknownIdsCreateNoRecords)
{
    std::string sText = "preset";
    EXPECT_FALSE(m_manager.GetNodeName(9, ENT_File, sText));
    EXPECT_FALSE(m_manager.GetNodeName(9, ENT_Folder, sText));
    EXPECT_FALSE(m_manager.GetNodeName(9, ENT_Project, sText));
    // A value that matches no node kind used here is refused like an unknown id.
    EXPECT_FALSE(m_manager.GetNodeName(0, ENodeType(7), sText));
    EXPECT_EQ("preset", sText);
    EXPECT_FALSE(m_manager.IsInUseFileID(9));
    EXPECT_FALSE(m_manager.IsInUseFolderID(9));
    EXPECT_FALSE(m_manager.IsInUseProjectID(9));
    EXPECT_FALSE(m_manager.IsInUseInterfaceID(9));
    // Null after the failed questions shows that asking adds no empty record, as operator[] on a
    // std::map would do.
    EXPECT_EQ(nullptr, m_manager.FindFile(9));
}

TEST(TreeNodeTest, EqualityCountsTheNameWhileTheOrderDoesNot)
{
    TreeNode upper(3, "Index.html", ENT_File);
    TreeNode lower(3, "index.html", ENT_File);
    EXPECT_FALSE(upper == lower);
    // Nodes can have equal order keys and still be unequal, so a matching key alone does not prove
    // that two nodes are the same.
    EXPECT_EQ(upper.GetOrderKey(), lower.GetOrderKey());
    EXPECT_TRUE(upper == TreeNode(3, "Index.html", ENT_File));
    EXPECT_FALSE(upper == TreeNode(3, "Index.html", ENT_FileReference));
    TreeNode fresh;
    // A fresh node has id 0, which is also the first real id, so 0 cannot serve as a mark for an
    // unset node.
    EXPECT_EQ(0, fresh.GetNodeID());
    EXPECT_EQ(ENT_File, fresh.GetType());
    EXPECT_TRUE(fresh.IsFile());
    // IsFile and IsFolder hold for the plain kinds; the link and the folder reference tested here
    // do not count.
    EXPECT_FALSE(TreeNode(1, "x", ENT_FileLink).IsFile());
    EXPECT_TRUE(TreeNode(1, "x", ENT_Folder).IsFolder());
    EXPECT_FALSE(TreeNode(1, "x", ENT_FolderReference).IsFolder());
}
} // namespace
