// Project node trees: sibling order, unique keys, ancestors, lookups.
#include "ProjectFixture.h"

#include <gtest/gtest.h>

namespace
{
// Keeps the id together with the type because files and folders number separately: one level can
// hold folder 0 and file 0 as different nodes. Names are dropped, so a comparison checks order and
// identity only.
std::vector<std::pair<int, ENodeType>> Nodes(const std::vector<STreeNode>& vNodes)
{
    std::vector<std::pair<int, ENodeType>> vOut;
    for (const STreeNode& node : vNodes)
        vOut.emplace_back(node.iNodeID, node.nodeType);
    return vOut;
}

// Gives a braced list the NodeChain type, since EXPECT_EQ cannot deduce a type from bare braces.
NodeChain Chain(std::initializer_list<std::pair<int, ENodeType>> nodes)
{
    return NodeChain(nodes);
}

class TreeTest : public ProjectTest
{
protected:
    // Each test starts with one window and one project. Expected chains below write 0 for the
    // project's id, so this project has to stay the first one made.
    void SetUp() override
    {
        m_iWindow = m_build.Window();
        m_iProject = m_build.Project(m_iWindow, "Site", "/w/Site/Site.lwproj");
    }

    // The project id is passed twice, as the project to search and as the node to open, because
    // the root node carries its project's id. A failed lookup is reported here without stopping
    // the test, so a caller that expects an empty list still fails.
    std::vector<STreeNode> RootChilds()
    {
        std::vector<STreeNode> vChilds;
        EXPECT_TRUE(m_manager.GetNodeChilds(m_iProject, m_iProject, "Site", ENT_Project, vChilds));
        return vChilds;
    }

    int m_iWindow = -1;
    int m_iProject = -1;
};

TEST(UniqueTreeTest, KeysAreUniqueInTheWholeTreeAndCopiesAreDeep)
{
    // The root's value is a key like the others, which is why inserting 0 further down is refused
    // below.
    tcl::unique_tree<int> tree(0);
    auto* pA = tree.insert(tree.root(), 5);
    auto* pB = tree.insert(pA, 7);
    ASSERT_NE(nullptr, pB);
    // 7 already stands two levels down, under 5. The insert is refused although the root has no
    // direct child 7, so uniqueness is not a matter of siblings.
    EXPECT_EQ(nullptr, tree.insert(tree.root(), 7));
    EXPECT_EQ(nullptr, tree.insert(pB, 0));
    // find_deep looks strictly below its starting node: 7 is found from the root but not from the
    // node 7 itself, and 0 is not found from the root.
    EXPECT_EQ(pB, tree.find_deep(tree.root(), 7));
    EXPECT_EQ(nullptr, tree.find_deep(pB, 7));
    EXPECT_EQ(nullptr, tree.find_deep(tree.root(), 0));

    // Copied while the tree still holds 0, 5 and 7, so that the erase that follows can show
    // whether the two share nodes.
    tcl::unique_tree<int> copy(tree);
    // Erasing 5 takes its child 7 along: the size falls from 3 to 1, and key 7 becomes free for a
    // new insert under the root.
    EXPECT_TRUE(tree.erase(pA));
    EXPECT_EQ(1u, tree.size());
    EXPECT_EQ(nullptr, tree.find_key(7));
    ASSERT_NE(nullptr, tree.insert(tree.root(), 7));
    EXPECT_EQ(3u, copy.size());
    auto* pCopied = copy.find_key(7);
    ASSERT_NE(nullptr, pCopied);
    // In the copy 7 still hangs under 5, although the source has lost 5 and now has its 7 directly
    // under the root.
    EXPECT_EQ(5, pCopied->parent()->value());
    EXPECT_FALSE(copy.erase(copy.root()));

    std::vector<int> vOrder;
    for (auto it = copy.preorder_begin(copy.root()); it != copy.preorder_end(); ++it)
        vOrder.push_back(it->value());
    EXPECT_EQ((std::vector<int>{0, 5, 7}), vOrder);
    // Changing a value also changes the key: 1 is free and accepted, 5 belongs to a child and is
    // refused. The refusal leaves the root at 1, where find_key then finds it.
    EXPECT_TRUE(copy.set_value(copy.root(), 1));
    EXPECT_FALSE(copy.set_value(copy.root(), 5));
    EXPECT_EQ(copy.root(), copy.find_key(1));
}

TEST_F(TreeTest, SiblingsGoByKindThenIdAndWideIdsDoNotCollide)
{
    // Folders, references and links before files, each by id; ids of 5000
    // and more keep their own place.
    int iFile1 = -1;
    // The files go in before the folders, so plain insertion order could not produce the expected
    // list. They get ids 0 and 1.
    for (int i = 0; i < 2; ++i)
        iFile1 = m_build.File(m_iProject, m_iProject, ENT_Project, "/w/Site/z" + std::to_string(i) + ".html");
    int iFolder2 = -1;
    for (int i = 0; i < 3; ++i)
        iFolder2 = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/w/Site/a" + std::to_string(i) + "/");
    ASSERT_EQ(1, iFile1);
    ASSERT_EQ(2, iFolder2);
    // The pointer is used again after the removal, so the test relies on the folder's record
    // outliving its place in the project.
    SFolder* pFirst = m_manager.FindFolder(0);
    ASSERT_TRUE(m_manager.RemoveFolderInProject(m_iProject, 0, ENT_Folder));
    ASSERT_TRUE(m_manager.RemoveFolderInProject(m_iProject, 1, ENT_Folder));
    // The type changes only after the removal, which had to name the node as ENT_Folder. The
    // insert then has to name the new type.
    pFirst->nodeType = ENT_FolderReference;
    ASSERT_TRUE(m_manager.InsertFolderInProject(m_iProject, m_iProject, ENT_Project, 0, ENT_FolderReference));

    // Raises the id counter without touching the tree: ids 3 to 5000 are handed out, and iWide
    // ends with the last one. Only the folders inserted explicitly become nodes.
    int iWide = -1;
    for (int i = 3; i <= 5000; ++i)
        m_manager.AddFolderInfo(iWide);
    ASSERT_EQ(5000, iWide);
    SFolder* pWide = m_manager.FindFolder(iWide);
    pWide->sPath = "/w/Site/wide/";
    ASSERT_TRUE(m_manager.InsertFolderInProject(m_iProject, m_iProject, ENT_Project, iWide, ENT_Folder));
    for (int i = 5001; i <= 7000; ++i)
        m_manager.AddFolderInfo(iWide);
    m_manager.FindFolder(7000)->sPath = "/w/Site/later/";
    ASSERT_TRUE(m_manager.InsertFolderInProject(m_iProject, m_iProject, ENT_Project, 7000, ENT_Folder));

    // Kind is compared before id: reference 0 comes after folder 7000, and file 0 after reference
    // 0. Inside a kind the id decides, so 2, 5000 and 7000 follow each other.
    std::vector<std::pair<int, ENodeType>> vExpected = {{2, ENT_Folder},          {5000, ENT_Folder}, {7000, ENT_Folder},
                                                        {0, ENT_FolderReference}, {0, ENT_File},      {1, ENT_File}};
    EXPECT_EQ(vExpected, Nodes(RootChilds()));

    // A second insert of a node that stands changes nothing.
    size_t uFolders = m_manager.FindProject(m_iProject)->lFolderIDs.size();
    EXPECT_FALSE(m_manager.InsertFolderInProject(m_iProject, m_iProject, ENT_Project, 2, ENT_Folder));
    NodeChain lParents;
    // The refused insert must also leave the list of parents empty, so a caller cannot take it for
    // the chain of a new node.
    EXPECT_FALSE(m_manager.InsertFileInProjectExt(m_iProject, m_iProject, ENT_Project, 1, ENT_File, lParents));
    EXPECT_TRUE(lParents.empty());
    // The project keeps a list of folder ids beside its tree. A refused insert must not add a
    // second entry there while the tree stays as it was.
    EXPECT_EQ(uFolders, m_manager.FindProject(m_iProject)->lFolderIDs.size());
    EXPECT_EQ(vExpected, Nodes(RootChilds()));
}

TEST_F(TreeTest, AncestorsRunFromTheRootToTheParent)
{
    int iFolder3 = -1;
    for (int i = 0; i < 4; ++i)
        iFolder3 = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/w/Site/f" + std::to_string(i) + "/");
    // Uses up ids 4, 5 and 6, so the next folder is 7 and its id differs clearly from its depth
    // and from its parent's id 3.
    for (int i = 4; i < 7; ++i)
    {
        int iID = -1;
        m_manager.AddFolderInfo(iID);
    }
    int iFolder7 = -1;
    m_manager.AddFolderInfo(iFolder7);
    ASSERT_EQ(7, iFolder7);
    m_manager.FindFolder(iFolder7)->sPath = "/w/Site/f3/deep/";
    NodeChain lParents;
    // The chain handed back by the insert stops at the parent: project 0, then folder 3, without
    // the new folder 7.
    ASSERT_TRUE(m_manager.InsertFolderInProjectExt(m_iProject, iFolder3, ENT_Folder, iFolder7, ENT_Folder, lParents));
    EXPECT_EQ(Chain({{0, ENT_Project}, {3, ENT_Folder}}), lParents);

    NodeChain lChain;
    // Unlike the insert's chain, this one ends with the node asked about, so folder 7 gives three
    // entries and the project gives just itself.
    ASSERT_TRUE(m_manager.GetListOfParents(m_iProject, iFolder7, ENT_Folder, lChain));
    EXPECT_EQ(Chain({{0, ENT_Project}, {3, ENT_Folder}, {7, ENT_Folder}}), lChain);
    lChain.clear();
    ASSERT_TRUE(m_manager.GetListOfParents(m_iProject, m_iProject, ENT_Project, lChain));
    EXPECT_EQ(Chain({{0, ENT_Project}}), lChain);

    STreeNode parent;
    ASSERT_TRUE(m_manager.GetParentNodeInfo(m_iProject, iFolder7, ENT_Folder, parent));
    EXPECT_EQ(3, parent.iNodeID);
    EXPECT_EQ("f3", parent.sNodeName);
    // The root has no parent, yet the call succeeds. The variable still holds f3 from the call
    // before, so the check also shows that the old values are replaced by -1 and ENT_File.
    ASSERT_TRUE(m_manager.GetParentNodeInfo(m_iProject, m_iProject, ENT_Project, parent));
    EXPECT_EQ(-1, parent.iNodeID);
    EXPECT_EQ("", parent.sNodeName);
    EXPECT_EQ(ENT_File, parent.nodeType);
}

TEST_F(TreeTest, LocatingNeedsIdTypeAndTheExactName)
{
    int iFolder = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/w/Site/css/");
    m_build.File(m_iProject, iFolder, ENT_Folder, "/w/Site/css/a.css");
    // Filled beforehand to tell two failures apart: a node not found in a known project empties
    // the vector, while the unknown project 99 further down leaves its two entries alone.
    std::vector<STreeNode> vChilds(3);
    EXPECT_FALSE(m_manager.GetNodeChilds(m_iProject, iFolder, "CSS", ENT_Folder, vChilds));
    EXPECT_TRUE(vChilds.empty());
    EXPECT_FALSE(m_manager.GetNodeChilds(m_iProject, m_iProject, "site", ENT_Project, vChilds));
    EXPECT_TRUE(m_manager.GetNodeChilds(m_iProject, iFolder, "css", ENT_Folder, vChilds));
    EXPECT_EQ(1u, vChilds.size());
    vChilds.assign(2, STreeNode());
    EXPECT_FALSE(m_manager.GetNodeChilds(99, iFolder, "css", ENT_Folder, vChilds));
    EXPECT_EQ(2u, vChilds.size());

    // The last argument says folder although a.css was added as a file, and the answer is still
    // true. The name does have to match in case, as the next line shows.
    EXPECT_TRUE(m_manager.IsElementInParentNode(m_iProject, iFolder, ENT_Folder, "a.css", ENT_Folder));
    EXPECT_FALSE(m_manager.IsElementInParentNode(m_iProject, iFolder, ENT_Folder, "A.css", ENT_File));
    EXPECT_TRUE(m_manager.IsElementWithPahtInParentNode(m_iProject, iFolder, ENT_Folder, "/w/Site/css/a.css", ENT_File));
    EXPECT_FALSE(m_manager.IsElementWithPahtInParentNode(m_iProject, iFolder, ENT_Folder, "/w/Site/CSS/a.css", ENT_File));
    // This overload takes the parent's name as well and accepts a path that differs in case, where
    // the overload above refuses one.
    EXPECT_TRUE(m_manager.IsElementWithPahtInParentNode(m_iProject, iFolder, "css", ENT_Folder, "/w/Site/CSS/A.css"));
}

TEST_F(TreeTest, RecursiveChildsComeInPreOrder)
{
    int iA = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/w/Site/a/");
    int iB = m_build.Folder(m_iProject, iA, ENT_Folder, "/w/Site/a/b/");
    int iFileInB = m_build.File(m_iProject, iB, ENT_Folder, "/w/Site/a/b/x.html");
    int iFileInA = m_build.File(m_iProject, iA, ENT_Folder, "/w/Site/a/y.html");
    int iC = m_build.Folder(m_iProject, iA, ENT_Folder, "/w/Site/a/c/");
    int iFileInC = m_build.File(m_iProject, iC, ENT_Folder, "/w/Site/a/c/z.html");
    // The one default entry shows that the recursive call appends: it is still first in the
    // result, as -1 and ENT_File. GetNodeChilds clears its vector instead.
    std::vector<STreeNode> vAll(1);
    ASSERT_TRUE(m_manager.GetNodeChildsRecursive(m_iProject, iA, "a", ENT_Folder, vAll));
    // Each folder is followed by its own content before its next sibling. y.html was added before
    // folder c but comes last, because files sort after folders on their level.
    std::vector<std::pair<int, ENodeType>> vExpected = {{-1, ENT_File},   {iB, ENT_Folder},     {iFileInB, ENT_File},
                                                        {iC, ENT_Folder}, {iFileInC, ENT_File}, {iFileInA, ENT_File}};
    EXPECT_EQ(vExpected, Nodes(vAll));
}

TEST_F(TreeTest, FindNodeFollowsNames)
{
    int iCss = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/w/Site/css/");
    int iFile = m_build.File(m_iProject, iCss, ENT_Folder, "/w/Site/css/a.css");
    // iID and eType are the values expected after the call, also on failure. A path that leads
    // nowhere sets -1 and ENT_Project, while the last row keeps the presets 77 and ENT_FileLink.
    // Repeated, leading and trailing slashes do not count, but case does.
    struct SCase
    {
        const char* pPath;
        bool bFound;
        int iID;
        ENodeType eType;
    } const cases[] = {
        {"Site", true, m_iProject, ENT_Project},
        {"/Site/", true, m_iProject, ENT_Project},
        {"Site//css///a.css", true, iFile, ENT_File},
        {"Site/css", true, iCss, ENT_Folder},
        {"Other/css/a.css", false, -1, ENT_Project},
        {"Site/CSS/a.css", false, -1, ENT_Project},
        {"Site/css/a.css/more", false, -1, ENT_Project},
        {"/", false, -1, ENT_Project},
        {"", false, 77, ENT_FileLink},
    };
    for (const SCase& c : cases)
    {
        int iID = 77;
        std::string sName = "preset";
        ENodeType eType = ENT_FileLink;
        EXPECT_EQ(c.bFound, m_manager.FindNode(m_iProject, c.pPath, iID, sName, eType)) << c.pPath;
        EXPECT_EQ(c.iID, iID) << c.pPath;
        EXPECT_EQ(c.eType, eType) << c.pPath;
    }
    int iID = 77;
    std::string sName;
    ENodeType eType = ENT_File;
    EXPECT_FALSE(m_manager.FindNode(42, "Site", iID, sName, eType));
}

TEST_F(TreeTest, RemovingALinkFindsItUnderItsOwnName)
{
    // The link points to a folder named target but is shown under the last part of its own path,
    // so the node is called shown. Removal has to find it by that name.
    int iLink = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/elsewhere/target/", ENT_FolderLink, "/w/Site/shown/");
    m_build.File(m_iProject, iLink, ENT_Folder, "/elsewhere/target/a.html");
    std::vector<STreeNode> vChilds = RootChilds();
    ASSERT_EQ(1u, vChilds.size());
    EXPECT_EQ("shown", vChilds[0].sNodeName);
    EXPECT_TRUE(m_manager.RemoveFolderInProject(m_iProject, iLink, ENT_FolderLink));
    EXPECT_TRUE(RootChilds().empty());
    // Only the root is left, so nothing below the link stays behind in the tree.
    EXPECT_EQ(1u, m_manager.FindProject(m_iProject)->projectTree.size());
    EXPECT_FALSE(m_manager.FindProject(m_iProject)->lFolderIDs.contains(iLink));
    // Gone from the tree already: the list is still updated and the answer true.
    EXPECT_TRUE(m_manager.RemoveFileInProject(m_iProject, 0, ENT_File));
    EXPECT_TRUE(m_manager.FindProject(m_iProject)->lFileIDs.empty());
    EXPECT_FALSE(m_manager.RemoveFileInProject(m_iProject, 0, ENT_Folder));
}

TEST_F(TreeTest, RootsAndProjectCopies)
{
    int iID = -1;
    std::string sName;
    ENodeType eType = ENT_File;
    ASSERT_TRUE(m_manager.GetRootNodeInfo(m_iProject, iID, sName, eType));
    EXPECT_EQ(m_iProject, iID);
    EXPECT_EQ("Site", sName);
    EXPECT_EQ(ENT_Project, eType);
    EXPECT_FALSE(m_manager.InsertProjectInProject(m_iProject, ""));
    EXPECT_FALSE(m_manager.InsertProjectInProject(55, "X"));
    // A preset value shows that a failed call leaves the output untouched.
    iID = 77;
    EXPECT_FALSE(m_manager.GetInternalProjectRootNodeID(9, iID));
    EXPECT_EQ(77, iID);

    m_build.Folder(m_iProject, m_iProject, ENT_Project, "/w/Site/css/");
    // The copy owns its tree and its id list: after the removal it still counts root and folder, 2
    // nodes, while the project is down to 1.
    SProject copy = *m_manager.FindProject(m_iProject);
    ASSERT_TRUE(m_manager.RemoveFolderInProject(m_iProject, 0, ENT_Folder));
    EXPECT_EQ(2u, copy.projectTree.size());
    EXPECT_TRUE(copy.lFolderIDs.contains(0));
    EXPECT_EQ(1u, m_manager.FindProject(m_iProject)->projectTree.size());
}

TEST_F(TreeTest, FolderIdsByPathAcrossTheWindowsProjects)
{
    int iOther = m_build.Project(m_iWindow, "Other");
    int iA = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/shared/");
    int iB = m_build.Folder(iOther, iOther, ENT_Project, "/shared/", ENT_FolderReference);
    m_build.Folder(iOther, iOther, ENT_Project, "/Shared/");
    // The 99 has to disappear, so a successful search replaces the old content. The two failing
    // searches below leave the two ids found in place.
    std::vector<int> vIDs = {99};
    ASSERT_TRUE(m_manager.GetFolderIDsMatchingPath(m_iWindow, "/shared/", vIDs));
    // Folders and references both match, one from each project of the window. "/Shared/" is left
    // out because case counts.
    EXPECT_EQ((std::vector<int>{iA, iB}), vIDs);
    EXPECT_FALSE(m_manager.GetFolderIDsMatchingPath(m_iWindow, "", vIDs));
    EXPECT_FALSE(m_manager.GetFolderIDsMatchingPath(5, "/shared/", vIDs));
    EXPECT_EQ(2u, vIDs.size());
}
} // namespace
