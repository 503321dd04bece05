// Drops onto the project tree, from outside and from inside: the targets,
// the replace question and its answers, the warnings, and the guards against
// copies into themselves, replaces of the wrong item and lost unsaved text.
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
// Runs drops through the project manager and checks the callbacks, the node tree, the disk and the
// Trash. A drop from outside passes disk paths and a move inside the tree passes node IDs with
// their types; both name a target node and its type. When a name is already taken, the drop stops
// with a question and the manager keeps the remaining items until the answer comes. The recorder
// is cleared after the nodes are built. The value below stands for a drop beside all rows and is
// paired with target -1.
const ENodeType kEmptySpace = static_cast<ENodeType>(7);

class ProjectDragDropTest : public ProjectTest
{
protected:
    void SetUp() override
    {
        m_iSite = FirstWindowWithSite(m_iInternal, m_sSite);
        // The site's css folder already holds a b.css, both on disk and as a node. Of the three
        // files in the drop folder, only b.css therefore clashes, and it sits in the middle so
        // that tests can see what happens before and after the question.
        m_env.WriteFile("Site/css/b.css", "old b");
        m_iCss = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "css/");
        m_iOldB = m_build.File(m_iSite, m_iCss, ENT_Folder, m_sSite + "css/b.css");
        m_env.WriteFile("Other/Other.lwproj", "");
        m_iOther = m_build.Project(kWindow, "Other", m_env.Root() + "Other/Other.lwproj");
        m_sA = m_env.WriteFile("drop/a.css", "new a");
        m_sB = m_env.WriteFile("drop/b.css", "new b");
        m_sC = m_env.WriteFile("drop/c.css", "new c");
        // A drop on empty space names no project, so the manager has to learn the active window
        // from its neighbours.
        m_pNeighbours->m_iActiveInterface = kWindow;
        m_callback.Reset();
    }

    // False has two meanings here: the drop was refused, or it stopped at a question and waits for
    // the answer. Tests tell them apart by the recorded callbacks.
    bool DropFromOutside(std::vector<std::string> vPaths, int iTargetID, ENodeType eType)
    {
        return m_manager.OnExternalDragDrop(vPaths, iTargetID, eType);
    }

    // Each pair holds a node's ID and the type it is dragged as. The lists are taken by value so
    // that tests can pass them in braces.
    bool Move(std::vector<std::pair<int, ENodeType>> vNodes, int iTargetID, ENodeType eType)
    {
        return m_manager.OnInternalDragDrop(vNodes, iTargetID, eType);
    }

    std::string Trash() const { return m_env.Home() + ".local/share/Trash/files/"; }
    // The Trash folder does not exist until something is moved there, so a missing folder counts
    // as an empty list.
    std::vector<std::string> TrashTree() const { return Exists(Trash()) ? FolderTree(Trash()) : std::vector<std::string>(); }

    // The paths of the files shown, in order.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> vShown;
        for (const auto& call : m_callback.m_vCalls)
        {
            // The record holds only the file ID, so the path is looked up when the helper is
            // called. Each shown file must still be in the tree at that point.
            if (call.iCode == EPM_AddOpenFile)
                vShown.push_back(m_manager.FindFile(std::any_cast<SAddOpenFile>(call.record).iFileID)->sPath);
        }
        return vShown;
    }

    std::string Warnings() const
    {
        const auto* pAlert = m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert);
        if (pAlert == nullptr)
            return "(no alert)";
        // The title is checked here once, so the tests compare only the text. A test without a
        // warning gets the placeholder and skips the title check.
        EXPECT_EQ("Drag And Drop Warnings.", pAlert->messageText);
        return pAlert->informativeText;
    }

    // Whether a node of the project has exactly that disk path.
    bool HasNode(int iProjectID, const std::string& sPath) const
    {
        // The root's ID, name and type come from the project and are the starting point for
        // collecting every node below it.
        int iRoot = -1;
        std::string sRoot;
        ENodeType eRoot = ENT_Project;
        std::vector<STreeNode> vNodes;
        m_manager.GetRootNodeInfo(iProjectID, iRoot, sRoot, eRoot);
        m_manager.GetNodeChildsRecursive(iProjectID, iRoot, sRoot, eRoot, vNodes);
        for (const STreeNode& node : vNodes)
        {
            std::string sNodePath;
            // The comparison is by exact string, so a folder has to be given with its trailing
            // slash, as in \"drop/\".
            if (m_manager.GetNodePath(node.iNodeID, node.nodeType, sNodePath) && sNodePath == sPath)
                return true;
        }
        return false;
    }

    std::string m_sSite;
    std::string m_sA;
    std::string m_sB;
    std::string m_sC;
    int m_iInternal = -1;
    int m_iSite = -1;
    int m_iCss = -1;
    int m_iOldB = -1;
    int m_iOther = -1;
};

TEST_F(ProjectDragDropTest, ThreeFilesOntoAFolderAskForTheSecondAndYesReplacesIt)
{
    // The result is false because the drop is suspended, not because it failed: a.css is already
    // copied, b.css raises the question and c.css has not been touched.
    ASSERT_FALSE(DropFromOutside({m_sA, m_sB, m_sC}, m_iCss, ENT_Folder));
    EXPECT_EQ("new a", ReadFileText(m_sSite + "css/a.css"));
    EXPECT_FALSE(Exists(m_sSite + "css/c.css"));
    ASSERT_EQ(1u, m_callback.Count(EPM_Show_EDD_DragExistsInFS));
    const auto* pQuestion = m_callback.First<SShowAlert>(EPM_Show_EDD_DragExistsInFS);
    EXPECT_EQ("\"b.css\" already exists in your file system. Do you want to replace it?", pQuestion->messageText);
    EXPECT_EQ("Yes", pQuestion->defaultButton);
    EXPECT_EQ("Cancel", pQuestion->alternateButton);
    EXPECT_EQ("No", pQuestion->otherButton);
    EXPECT_EQ("\"" + m_sSite + "css/b.css\" already exists. Replacing it will overwrite its current contents.",
              pQuestion->informativeText);

    ASSERT_TRUE(m_manager.On_EDD_DragExistsInFS_OK(true));
    EXPECT_EQ("new b", ReadFileText(m_sSite + "css/b.css"));
    EXPECT_EQ("new c", ReadFileText(m_sSite + "css/c.css"));
    // Yes moves the old file to the Trash before the new one takes its place, so the replaced
    // content can be recovered.
    EXPECT_EQ("old b", ReadFileText(Trash() + "b.css"));
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iOldB));
    // The recorder was not cleared between drop and answer, so the three additions are a.css from
    // the drop and b.css and c.css from the answer.
    EXPECT_EQ(3u, m_callback.Count(EPM_AddFile));
    EXPECT_EQ((std::vector<std::string>{m_sSite + "css/a.css", m_sSite + "css/b.css", m_sSite + "css/c.css"}), Shown());
    EXPECT_EQ(0u, m_callback.Count(EPM_ShowGenericAlert));
    // A late answer finds no item.
    m_callback.Reset();
    // The first answer used up the waiting drop. A second one has nothing to act on and must not
    // replace anything again.
    EXPECT_FALSE(m_manager.On_EDD_DragExistsInFS_OK(true));
    EXPECT_TRUE(m_callback.Codes().empty());
}

TEST_F(ProjectDragDropTest, NoSkipsTheSecondFileAndCancelLeavesTheRest)
{
    ASSERT_FALSE(DropFromOutside({m_sA, m_sB, m_sC}, m_iCss, ENT_Folder));
    // No skips only the file in question and goes on with the list. The old b.css keeps its node,
    // and nothing reaches the Trash.
    ASSERT_TRUE(m_manager.On_EDD_DragExistsInFS_OK(false));
    EXPECT_EQ("old b", ReadFileText(m_sSite + "css/b.css"));
    EXPECT_NE(nullptr, m_manager.FindFile(m_iOldB));
    EXPECT_EQ("new c", ReadFileText(m_sSite + "css/c.css"));
    EXPECT_TRUE(TrashTree().empty());

    // a.css and c.css were copied by the first drop. They are removed from disk so that b.css is
    // again the first clash; otherwise the question would already come up for a.css.
    RemoveTree(m_sSite + "css/a.css");
    RemoveTree(m_sSite + "css/c.css");
    ASSERT_FALSE(DropFromOutside({m_sA, m_sB, m_sC}, m_iCss, ENT_Folder));
    // Cancel calls nothing: the second and third stay undone.
    EXPECT_TRUE(Exists(m_sSite + "css/a.css"));
    EXPECT_EQ("old b", ReadFileText(m_sSite + "css/b.css"));
    EXPECT_FALSE(Exists(m_sSite + "css/c.css"));
}

TEST_F(ProjectDragDropTest, AFolderOntoASameNamedFileAsksAsWell)
{
    // The file has to go first, because a folder of the same name cannot be made while it exists.
    ASSERT_EQ(0, ::unlink(m_sB.c_str()));
    m_env.WriteFile("drop/b.css/inner.css", "x");
    EXPECT_FALSE(DropFromOutside({m_env.Root() + "drop/b.css"}, m_iCss, ENT_Folder));
    EXPECT_EQ(std::vector<int>{EPM_Show_EDD_DragExistsInFS}, m_callback.Codes());
    ASSERT_TRUE(m_manager.On_EDD_DragExistsInFS_OK(true));
    EXPECT_EQ("x", ReadFileText(m_sSite + "css/b.css/inner.css"));
    // The existing item is a file and the new one a folder, so the two cannot be merged. The file
    // goes to the Trash and its node leaves the tree.
    EXPECT_EQ("old b", ReadFileText(Trash() + "b.css"));
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iOldB));
}

TEST_F(ProjectDragDropTest, DuplicatesAtARootAreListedInOneAlertInDropOrder)
{
    m_build.File(m_iOther, m_iOther, ENT_Project, m_sA, ENT_FileReference);
    m_build.File(m_iOther, m_iOther, ENT_Project, m_sC, ENT_FileReference);
    // The drop succeeds although two of its three files are skipped. The warnings follow the drop
    // order, c.css before a.css, and not the order in which the references were made.
    ASSERT_TRUE(DropFromOutside({m_sC, m_sB, m_sA}, m_iOther, ENT_Project));
    EXPECT_EQ("The project \"Other\" currently contains a reference called \"c.css\" pointing to \"" + m_sC +
                  "\".\n\nThe project \"Other\" currently contains a reference called \"a.css\" pointing to \"" + m_sA +
                  "\".\n\n",
              Warnings());
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
    EXPECT_EQ(1u, m_callback.Count(EPM_AddFile));
    EXPECT_TRUE(HasNode(m_iOther, m_sB));
    // On a project root a file from outside is not copied. It becomes a reference to the place
    // where it lies.
    EXPECT_EQ(ENT_FileReference, m_manager.FindFile(m_callback.First<SAddFile>(EPM_AddFile)->iFileID)->nodeType);
}

TEST_F(ProjectDragDropTest, EmptySpaceGoesToTheActiveWindowsInternalProject)
{
    ASSERT_TRUE(DropFromOutside({m_sA, m_env.Root() + "drop"}, -1, kEmptySpace));
    EXPECT_TRUE(HasNode(m_iInternal, m_sA));
    // The folder was dropped without a trailing slash, but its node carries one.
    EXPECT_TRUE(HasNode(m_iInternal, m_env.Root() + "drop/"));
    // Only the dropped file is opened. The folder also contains a.css, b.css and c.css, yet none
    // of them is shown on its account.
    EXPECT_EQ((std::vector<std::string>{m_sA}), Shown());
    EXPECT_TRUE(Exists(m_sA));
}

TEST_F(ProjectDragDropTest, FileRowsUnknownTargetsAndOddTypesAreRefusedAndAnEmptyListDoesNothing)
{
    struct SCase
    {
        int iTarget;
        ENodeType eType;
    };
    // The list mixes file rows, which cannot hold items, with IDs that do not exist, types that do
    // not fit the node, such as m_iCss as a folder link, and type values outside the expected
    // ones. Empty space is refused as well when it comes with an ID other than -1.
    const SCase refused[] = {{m_iOldB, ENT_File},         {m_iOldB, ENT_FileReference}, {m_iOldB, ENT_FileLink},
                             {3, kEmptySpace},            {m_iCss, ENT_FolderLink},     {99, ENT_Folder},
                             {99, ENT_Project},           {-5, ENodeType(-5)},          {m_iCss, ENodeType(9)}};
    for (const SCase& c : refused)
    {
        SCOPED_TRACE(std::to_string(c.iTarget) + " " + std::to_string(c.eType));
        EXPECT_FALSE(DropFromOutside({m_sA}, c.iTarget, c.eType));
        EXPECT_FALSE(Move({{m_iOldB, ENT_File}}, c.iTarget, c.eType));
    }
    // Empty space accepts files from outside but not a move from inside the tree.
    EXPECT_FALSE(Move({{m_iOldB, ENT_File}}, -1, kEmptySpace));
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_FALSE(Exists(m_sSite + "css/a.css"));
    // An empty list is a success with no effect, unlike a bad target, which is a failure.
    EXPECT_TRUE(DropFromOutside({}, m_iCss, ENT_Folder));
    EXPECT_TRUE(Move({}, m_iSite, ENT_Project));
    EXPECT_TRUE(m_callback.Codes().empty());
}

TEST_F(ProjectDragDropTest, AFolderIsNeverCopiedIntoItself)
{
    m_env.WriteFile("Site/A/B/x.txt", "x");
    const int iA = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "A/");
    const int iB = m_build.Folder(m_iSite, iA, ENT_Folder, m_sSite + "A/B/");
    m_env.WriteFile("ext/site/css/s.css", "s");
    // The reference sits in the site while the target belongs to the other project. Nothing in the
    // tree links the two, so only their disk paths show that the target lies inside the source.
    const int iRef = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_env.Root() + "ext/site/", ENT_FolderReference);
    const int iOtherCss = m_build.Folder(m_iOther, m_iOther, ENT_Project, m_env.Root() + "ext/site/css/");
    // Taken from the root of the whole test folder, so a stray copy anywhere in it would show up
    // in the comparison at the end.
    const auto before = FolderTree(m_env.Root());

    EXPECT_FALSE(Move({{iA, ENT_Folder}}, iB, ENT_Folder));
    EXPECT_FALSE(Move({{iA, ENT_Folder}}, iA, ENT_Folder));
    // The same folder comes from outside as a plain path without a trailing slash, so the check
    // cannot rely on node IDs or on equal spelling.
    EXPECT_FALSE(DropFromOutside({m_sSite + "A"}, iB, ENT_Folder));
    EXPECT_FALSE(Move({{iRef, ENT_FolderReference}}, iOtherCss, ENT_Folder));
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_EQ(before, FolderTree(m_env.Root()));
    EXPECT_NE(nullptr, m_manager.FindFolder(iA));
    EXPECT_NE(nullptr, m_manager.FindFolder(iRef));
}

TEST_F(ProjectDragDropTest, AnItemDroppedWhereItAlreadyLiesIsLeftAlone)
{
    // The name exists in the target, but it is the dropped file itself. Asking to replace it would
    // offer to trash the very file that is to be copied.
    EXPECT_TRUE(DropFromOutside({m_sSite + "css/b.css"}, m_iCss, ENT_Folder));
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_EQ("old b", ReadFileText(m_sSite + "css/b.css"));

    m_env.WriteFile("linked/l.txt", "l");
    ASSERT_EQ(0, ::symlink((m_env.Root() + "linked").c_str(), (m_sSite + "lnk").c_str()));
    const int iLink =
        m_build.Folder(m_iSite, m_iSite, ENT_Project, m_env.Root() + "linked/", ENT_FolderLink, m_sSite + "lnk/");
    // The file's path runs through the real folder, while the target is a link found under another
    // path. Both have to be resolved to the same folder to see that nothing needs moving.
    const int iL = m_build.File(m_iSite, iLink, ENT_FolderLink, m_env.Root() + "linked/l.txt");
    EXPECT_TRUE(Move({{iL, ENT_File}}, iLink, ENT_FolderLink));
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_EQ("l", ReadFileText(m_env.Root() + "linked/l.txt"));
    EXPECT_NE(nullptr, m_manager.FindFile(iL));
    EXPECT_TRUE(TrashTree().empty());
}

TEST_F(ProjectDragDropTest, YesReplacesExactlyTheItemAtThePath)
{
    // Index.html stands on disk only; index.html is a node.
    m_env.WriteFile("Site/css/Index.html", "disk only");
    // Two names that differ only in case must exist side by side, so this test needs a file system
    // that tells them apart.
    const int iLower = m_build.File(m_iSite, m_iCss, ENT_Folder, m_env.WriteFile("Site/css/index.html", "lower"));
    const std::string sNew = m_env.WriteFile("drop/Index.html", "new");
    ASSERT_FALSE(DropFromOutside({sNew}, m_iCss, ENT_Folder));
    ASSERT_TRUE(m_manager.On_EDD_DragExistsInFS_OK(true));
    EXPECT_EQ("new", ReadFileText(m_sSite + "css/Index.html"));
    // The replaced file has no node, so it must be found by its path. A search of the nodes that
    // ignored case would trash index.html instead.
    EXPECT_EQ("disk only", ReadFileText(Trash() + "Index.html"));
    EXPECT_EQ("lower", ReadFileText(m_sSite + "css/index.html"));
    EXPECT_NE(nullptr, m_manager.FindFile(iLower));

    // A folder that no node shows goes whole to the Trash, and nothing merges.
    m_env.WriteFile("Site/css/kit/old.css", "old");
    m_env.WriteFile("drop/kit/new.css", "new");
    m_callback.Reset();
    ASSERT_FALSE(DropFromOutside({m_env.Root() + "drop/kit"}, m_iCss, ENT_Folder));
    ASSERT_TRUE(m_manager.On_EDD_DragExistsInFS_OK(true));
    // Only new.css may be left in the folder. If old.css were still listed, the folders would have
    // been merged.
    EXPECT_EQ((std::vector<std::string>{"new.css"}), FolderTree(m_sSite + "css/kit/"));
    EXPECT_EQ("old", ReadFileText(Trash() + "kit/old.css"));
}

TEST_F(ProjectDragDropTest, AModifiedFileIsNotMovedAndIsNamedInTheWarnings)
{
    const int iPages = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "pages/");
    const int iClean = m_build.File(m_iSite, iPages, ENT_Folder, m_env.WriteFile("Site/pages/clean.html", "clean"));
    const int iDirty = m_build.File(m_iSite, iPages, ENT_Folder, m_env.WriteFile("Site/pages/dirty.html", "disk"));
    TypeText(iDirty, "unsaved");
    // The file is also open in the window, so the test can check later that the refused move
    // leaves its tab in place.
    ASSERT_TRUE(m_manager.ShowFile(kWindow, iDirty, true, true));
    m_callback.Reset();
    // One item is moved and the other refused, and the result is still true. The refusal is
    // reported through the warning alone.
    ASSERT_TRUE(Move({{iClean, ENT_File}, {iDirty, ENT_File}}, m_iCss, ENT_Folder));
    EXPECT_EQ("clean", ReadFileText(m_sSite + "css/clean.html"));
    EXPECT_FALSE(Exists(m_sSite + "pages/clean.html"));
    EXPECT_EQ(nullptr, m_manager.FindFile(iClean));
    EXPECT_EQ("\"" + m_sSite + "pages/dirty.html\" has unsaved changes and was not moved. Save or close it, then drag "
                                 "it again.\n\n",
              Warnings());
    ASSERT_NE(nullptr, m_manager.FindFile(iDirty));
    EXPECT_EQ(m_sSite + "pages/dirty.html", m_manager.FindFile(iDirty)->sPath);
    // A move would end with a new node for the copied file, so the unsaved text has to stay with
    // the old node, still marked as modified.
    EXPECT_EQ("unsaved", ContentOf(iDirty).sText);
    EXPECT_TRUE(ContentOf(iDirty).bModified);
    EXPECT_TRUE(m_manager.IsFileOpenedInInterface(kWindow, iDirty));
    EXPECT_FALSE(Exists(m_sSite + "css/dirty.html"));
}

TEST_F(ProjectDragDropTest, AReferenceWhoseCopyFailsStaysInItsProject)
{
    const std::string sShared = m_env.WriteFile("outside/shared.css", "s");
    const int iRef = m_build.File(m_iSite, m_iSite, ENT_Project, sShared, ENT_FileReference);
    m_env.WriteFile("Other/dest/keep", "");
    const int iDest = m_build.Folder(m_iOther, m_iOther, ENT_Project, m_env.Root() + "Other/dest/");
    // The folder node is built while the folder exists. A regular file then takes the folder's
    // place, so the copy into it has to fail.
    RemoveTree(m_env.Root() + "Other/dest");
    m_env.WriteFile("Other/dest", "now a regular file");
    EXPECT_FALSE(Move({{iRef, ENT_FileReference}}, iDest, ENT_Folder));
    // The reference may leave its project only after the copy has worked; otherwise a failed move
    // would lose it.
    EXPECT_NE(nullptr, m_manager.FindFile(iRef));
    EXPECT_EQ(0u, m_callback.Count(EPM_DelFile));
    EXPECT_EQ("s", ReadFileText(sShared));
}

TEST_F(ProjectDragDropTest, ProjectNodesMakeNoItem)
{
    // A file named like the project waits in the target. If the project node were treated as an
    // item to copy, its name would clash there and raise a question.
    m_env.WriteFile("Site/css/Other", "named like the project");
    const int iFile = m_build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("Site/page.html", "p"));
    // The project node is passed over without failing the move, so the file behind it in the list
    // still arrives.
    ASSERT_TRUE(Move({{m_iOther, ENT_Project}, {iFile, ENT_File}}, m_iCss, ENT_Folder));
    EXPECT_EQ(0u, m_callback.Count(EPM_Show_IDD_DragExistsInFS));
    EXPECT_EQ("p", ReadFileText(m_sSite + "css/page.html"));
    EXPECT_EQ("named like the project", ReadFileText(m_sSite + "css/Other"));
    EXPECT_NE(nullptr, m_manager.FindProject(m_iOther));
}

TEST_F(ProjectDragDropTest, InsideTheTreeTheKindsOfSourceAndTargetDecide)
{
    // A plain file from a sub-folder onto its root: a reference sharing the content.
    ASSERT_TRUE(Move({{m_iOldB, ENT_File}}, m_iSite, ENT_Project));
    const int iNewRef = m_callback.First<SAddFile>(EPM_AddFile)->iFileID;
    EXPECT_EQ(ENT_FileReference, m_manager.FindFile(iNewRef)->nodeType);
    // The same content ID means that both nodes edit one text, so typing in one cannot drift away
    // from the other.
    EXPECT_EQ(m_manager.FindFile(m_iOldB)->iFileContentID, m_manager.FindFile(iNewRef)->iFileContentID);
    // Nothing moved on disk: the root got a second way to the file, and the original stays in css.
    EXPECT_TRUE(Exists(m_sSite + "css/b.css"));

    // That reference onto the same root again: the warning, nothing changes.
    m_callback.Reset();
    // The reference is itself the duplicate the warning speaks of. It has to survive, since
    // removing it as the source would leave the root without it.
    ASSERT_TRUE(Move({{iNewRef, ENT_FileReference}}, m_iSite, ENT_Project));
    EXPECT_EQ("The project \"Site\" currently contains a reference called \"b.css\" pointing to \"" + m_sSite +
                  "css/b.css\".\n\n",
              Warnings());
    EXPECT_NE(nullptr, m_manager.FindFile(iNewRef));

    // A reference to another root moves there.
    m_callback.Reset();
    ASSERT_TRUE(Move({{iNewRef, ENT_FileReference}}, m_iOther, ENT_Project));
    EXPECT_EQ(nullptr, m_manager.FindFile(iNewRef));
    // The reference changes its project, but its disk path still points into the site's css
    // folder.
    EXPECT_TRUE(HasNode(m_iOther, m_sSite + "css/b.css"));

    // A move between two projects of the window.
    m_env.WriteFile("Other/in/keep", "");
    const int iIn = m_build.Folder(m_iOther, m_iOther, ENT_Project, m_env.Root() + "Other/in/");
    m_callback.Reset();
    ASSERT_TRUE(Move({{m_iOldB, ENT_File}}, iIn, ENT_Folder));
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iOldB));
    EXPECT_FALSE(HasNode(m_iSite, m_sSite + "css/b.css"));
    EXPECT_TRUE(HasNode(m_iOther, m_env.Root() + "Other/in/b.css"));
    EXPECT_EQ((std::vector<std::string>{m_env.Root() + "Other/in/b.css"}), Shown());
    EXPECT_EQ("old b", ReadFileText(m_env.Root() + "Other/in/b.css"));
    // Moving a plain file copies it to the target and sends the original to the Trash, so one copy
    // is in the new folder and one in the Trash.
    EXPECT_EQ("old b", ReadFileText(Trash() + "b.css"));
}

TEST_F(ProjectDragDropTest, AMovedFolderAndAFolderLinkLandInTheTarget)
{
    m_env.WriteFile("Site/js/app.js", "app");
    const int iJs = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "js/");
    m_build.File(m_iSite, iJs, ENT_Folder, m_sSite + "js/app.js");
    m_env.WriteFile("linked/l.txt", "l");
    ASSERT_EQ(0, ::symlink((m_env.Root() + "linked").c_str(), (m_sSite + "lnk").c_str()));
    const int iLink =
        m_build.Folder(m_iSite, m_iSite, ENT_Project, m_env.Root() + "linked/", ENT_FolderLink, m_sSite + "lnk/");
    // Dropped onto the link: they land in the folder it points to.
    ASSERT_TRUE(Move({{iJs, ENT_Folder}}, iLink, ENT_FolderLink));
    EXPECT_EQ("app", ReadFileText(m_env.Root() + "linked/js/app.js"));
    EXPECT_FALSE(Exists(m_sSite + "js"));
    EXPECT_EQ(nullptr, m_manager.FindFolder(iJs));
    // The new node carries the real path under linked and not the one through lnk.
    EXPECT_TRUE(HasNode(m_iSite, m_env.Root() + "linked/js/"));
}
} // namespace
