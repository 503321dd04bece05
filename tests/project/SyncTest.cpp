// The model catching up with the disk when a window becomes active: the
// reload question, the missing-items pass and the new-items pass. Disk
// times are set in whole seconds.
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Base disk time of the written files. Later changes are this plus 10, 20 or 30, so which time is
// newer is fixed by the test and not by how fast it runs.
const time_t kT0 = 1700000000;

// Fixture for a project in one window over real files in a temporary site folder. A test writes
// files, builds the project from them, changes the disk behind the model's back, runs one or more
// passes, and then reads the model and the recorded callback codes.
class SyncTest : public ProjectTest
{
protected:
    SyncTest()
    {
        // Ends in a slash, because the helpers append relative paths to it directly and Nodes()
        // cuts exactly this prefix off.
        m_sSite = m_env.Root() + "Site/";
        m_iWindow = m_build.Window();
        // The passes take no window argument; they work on the window reported as active here, so
        // a test that wants another window must change this value first.
        m_pNeighbours->m_iActiveInterface = m_iWindow;
    }

    // Sets access and modification time alike. With AT_SYMLINK_NOFOLLOW a link gets the time
    // itself and its target keeps its own. The ASSERT leaves only this helper, so the calling test
    // runs on after a failure.
    static void SetTime(const std::string& sPath, time_t tWhen)
    {
        const timespec times[2] = {{tWhen, 0}, {tWhen, 0}};
        ASSERT_EQ(0, utimensat(AT_FDCWD, sPath.c_str(), times, AT_SYMLINK_NOFOLLOW)) << sPath;
    }

    // Writes a file of the site with its disk time.
    std::string Write(const std::string& sRelative, const std::string& sText, time_t tWhen = kT0)
    {
        const std::string sPath = m_env.WriteFile("Site/" + sRelative, sText);
        // The time is set after the text, since writing would move it to the present. Rewriting a
        // file without giving tWhen puts it back to kT0, which does not look like a change; tests
        // that want one pass a later time.
        SetTime(sPath, tWhen);
        return sPath;
    }

    // The target may be missing, which is how tests make broken links. The folder that holds the
    // link must already exist, and the link's name must be free, or symlink fails.
    void Link(const std::string& sTarget, const std::string& sRelativeLink)
    {
        ASSERT_EQ(0, symlink(sTarget.c_str(), (m_sSite + sRelativeLink).c_str())) << sRelativeLink;
    }

    // The project "Site" beside its folder, with the first-level folders
    // scanned from disk.
    void MakeProject(const std::vector<std::pair<std::string, ENodeType>>& vFolders)
    {
        // Overwrites m_iProject, so a test that calls this in a loop deletes the previous project
        // at the end of each round.
        ASSERT_TRUE(m_manager.AddProjectInCore(m_iWindow, "Site", m_sSite, false, m_iProject));
        for (const auto& [sRelative, eType] : vFolders)
        {
            int iFolder = -1;
            ASSERT_TRUE(m_manager.AddFolderInCoreRecursive(m_iWindow, m_iProject, m_iProject, ENT_Project, m_sSite + sRelative,
                                                           "", eType, false, true, iFolder));
        }
        // Drops the codes recorded while building, so that later counts start at zero and show
        // only what the passes did.
        m_callback.Reset();
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. An unknown
    // path therefore marks the test as failed but still returns to it, and the id starts out as
    // -1.
    int FileID(const std::string& sRelative)
    {
        int iFileID = -1;
        EXPECT_TRUE(m_manager.GetFileID(m_iProject, m_sSite + sRelative, iFileID));
        return iFileID;
    }

    // Dereferences both lookups unchecked, so the id must be in use. The content is a separate
    // object that several file nodes can share: a change made through one node's id is seen
    // through the others.
    SFileContent& Content(int iFileID) { return *m_manager.FindFileContent(m_manager.FindFile(iFileID)->iFileContentID); }

    // Opens a file in the window the way showing it does: its text loaded,
    // and its last-save and question times taken from the disk.
    void Open(int iFileID)
    {
        ASSERT_TRUE(m_manager.LoadFileContent(iFileID));
        // Puts the file straight into the window's open list, without ShowFile and so without
        // involving an editor. Calling order is list order, which the shared-content test relies
        // on.
        m_manager.FindInterface(m_iWindow)->lOpenFiles.push_back({iFileID, -1});
        long lTime = 0;
        ASSERT_TRUE(m_manager.GetFileSystemLastSave(iFileID, lTime));
        // Both times start at the disk time, so a check right after opening finds nothing newer.
        // For a file at kT0 both are kT0, and only a later disk time such as kT0 + 10 raises the
        // question.
        Content(iFileID).tLastSave = lTime;
        Content(iFileID).tLastAskForUpdate = lTime;
    }

    // Looks only at the list of the fixture's own window; a file open in a second window does not
    // count.
    bool IsOpen(int iFileID)
    {
        for (const SAopenFile& open : m_manager.FindInterface(m_iWindow)->lOpenFiles)
        {
            if (open.iFileID == iFileID)
                return true;
        }
        return false;
    }

    // Stands for a window becoming active. Missing items go before new ones so that a stale node
    // has left its path before the disk is searched for additions: a file replaced by a folder of
    // the same name needs both steps in this order.
    bool Activate()
    {
        // Each result is stored first; joining the calls directly with && would skip the later
        // passes once one returned false.
        bool bAsked = m_manager.CheckForUpdateFilesFromFileSystem();
        bool bMissing = m_manager.UpdateMissingItemsInProjectArea();
        bool bNew = m_manager.UpdateNewItemsInProjectArea();
        return bAsked && bMissing && bNew;
    }

    // The files offered by the last reload question; empty when none.
    std::map<int, SUpdateFile> Offered() const
    {
        const SShouldUpdateFilesFromFileSystem* pLast = nullptr;
        for (const auto& call : m_callback.m_vCalls)
        {
            // The pointer form of any_cast gives null instead of throwing when the record has
            // another type. A later question replaces an earlier one, so call Reset() first where
            // an old question must not be found.
            if (call.iCode == EPM_ShouldUpdateFilesFromFileSystem)
                pLast = std::any_cast<SShouldUpdateFilesFromFileSystem>(&call.record);
        }
        // Returns a copy, so a test can set bReload in it as the user's answer and still hold it
        // after m_callback.Reset().
        return pLast != nullptr ? pLast->Files : std::map<int, SUpdateFile>();
    }

    // Every node of the project as "type node-path", site paths relative.
    std::set<std::string> Nodes()
    {
        int iRoot = -1;
        std::string sName;
        ENodeType eType = ENT_Project;
        std::vector<STreeNode> vNodes;
        EXPECT_TRUE(m_manager.GetRootNodeInfo(m_iProject, iRoot, sName, eType));
        EXPECT_TRUE(m_manager.GetNodeChildsRecursive(m_iProject, iRoot, sName, eType, vNodes));
        // A set makes the comparison independent of scan order, but two nodes with equal type and
        // path fall into one row. Double additions are therefore caught by AddCodes() and not by
        // comparing rows.
        std::set<std::string> rows;
        for (const STreeNode& node : vNodes)
        {
            std::string sPath;
            m_manager.GetNodePath(node.iNodeID, node.nodeType, sPath);
            // Only paths inside the site are shortened; others keep their full form. A folder at
            // Site/pages/ becomes "1 pages/". In the expected rows 1 is a folder, 2 a folder
            // reference, 3 a folder link, 4 a file and 6 a file link.
            if (sPath.compare(0, m_sSite.size(), m_sSite) == 0)
                sPath.erase(0, m_sSite.size());
            rows.insert(std::to_string(node.nodeType) + " " + sPath);
        }
        return rows;
    }

    // Image questions count as additions too, so a result of zero means that a pass neither added
    // a node nor asked about an image.
    size_t AddCodes() const
    {
        return m_callback.Count(EPM_AddFolder) + m_callback.Count(EPM_AddFile) + m_callback.Count(EPM_ImageQuestion);
    }

    std::string m_sSite;
    int m_iWindow = -1;
    // The project made last by MakeProject(); -1 until then. FileID(), Nodes() and most lookups in
    // the tests go through it.
    int m_iProject = -1;
};
} // namespace

TEST_F(SyncTest, PassesAnswerFalseBeforeInit)
{
    // A fresh manager beside the fixture's own, on which nothing has been set up. Each entry point
    // must report false here, even when it is given an empty map.
    ProjectManager manager;
    std::map<int, SUpdateFile> mFiles;
    EXPECT_FALSE(manager.CheckForUpdateFilesFromFileSystem());
    EXPECT_FALSE(manager.UpdateFilesFromFileSystem(mFiles));
    EXPECT_FALSE(manager.UpdateMissingItemsInProjectArea());
    EXPECT_FALSE(manager.UpdateNewItemsInProjectArea());
    EXPECT_FALSE(manager.CheckMissingItemsInNode(0, 0, 0, "Site", ENT_Project));
}

// The disk time goes kT0, kT0 + 10, kT0 + 10, kT0 + 20 over four checks while the question count
// goes 0, 1, 1, 2. The callback is not reset in between, so the counts add up.
TEST_F(SyncTest, ReloadQuestionOffersEachDiskTimeOnceAlsoAfterACancel)
{
    const std::string sPage = Write("pages/index.html", "v1");
    MakeProject({{"pages", ENT_Folder}});
    const int iPage = FileID("pages/index.html");
    Open(iPage);

    ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
    EXPECT_EQ(0u, m_callback.Count(EPM_ShouldUpdateFilesFromFileSystem));

    SetTime(sPage, kT0 + 10);
    ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
    ASSERT_EQ(1u, m_callback.Count(EPM_ShouldUpdateFilesFromFileSystem));
    const auto* pRecord = m_callback.First<SShouldUpdateFilesFromFileSystem>(EPM_ShouldUpdateFilesFromFileSystem);
    ASSERT_NE(nullptr, pRecord);
    EXPECT_EQ(m_iWindow, pRecord->iInterfaceID);
    ASSERT_EQ(1u, pRecord->Files.size());
    const SUpdateFile& entry = pRecord->Files.at(iPage);
    EXPECT_EQ(iPage, entry.iFileID);
    EXPECT_EQ(sPage, entry.sFilePath);
    // The offer arrives with the reload choice off; reloading has to be chosen by setting it in
    // the answer.
    EXPECT_FALSE(entry.bReload);

    // The sheet was cancelled: nothing answers, and the same time is not
    // asked about again; a later one is.
    ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
    EXPECT_EQ(1u, m_callback.Count(EPM_ShouldUpdateFilesFromFileSystem));
    // Nobody answered the first question, so the text is still the old one. What silenced the
    // check before was the time already asked about, kT0 + 10; kT0 + 20 is later than that and is
    // asked about anew.
    SetTime(sPage, kT0 + 20);
    ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
    EXPECT_EQ(2u, m_callback.Count(EPM_ShouldUpdateFilesFromFileSystem));
}

// Runs the same reload twice, once over clean text and once over unsaved text. In both the disk
// wins; the difference is that only the second has a modified state to take back, so only there is
// a state code expected.
TEST_F(SyncTest, ReloadTakesTheDiskTextWithOrWithoutUnsavedChanges)
{
    for (bool bModified : {false, true})
    {
        SCOPED_TRACE(bModified ? "modified" : "not modified");
        const std::string sName = bModified ? "pages/edited.html" : "pages/clean.html";
        const std::string sPage = Write(sName, "v1");
        MakeProject({{"pages", ENT_Folder}});
        const int iPage = FileID(sName);
        Open(iPage);
        if (bModified)
        {
            Content(iPage).sText = "mine";
            Content(iPage).bModified = true;
        }
        m_pNeighbours->m_mEditor1File[m_iWindow] = iPage;
        Write(sName, "v2", kT0 + 10);

        ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
        // The copy is taken before the reset below, which throws the recorded question away.
        std::map<int, SUpdateFile> mAnswer = Offered();
        ASSERT_EQ(1u, mAnswer.count(iPage));
        mAnswer[iPage].bReload = true;
        m_callback.Reset();
        ASSERT_TRUE(m_manager.UpdateFilesFromFileSystem(mAnswer));

        EXPECT_EQ("v2", Content(iPage).sText);
        EXPECT_FALSE(Content(iPage).bModified);
        // The save time must move along with the text. Left at kT0, it would make the reloaded
        // file look older than the disk, which the check at the end of the round guards against.
        EXPECT_EQ(kT0 + 10, Content(iPage).tLastSave);
        EXPECT_EQ(bModified ? 1u : 0u, m_callback.Count(EPM_ChangeModifyState));
        EXPECT_TRUE(mAnswer[iPage].bReload) << "the answer is not changed";

        m_callback.Reset();
        ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
        EXPECT_TRUE(Offered().empty());
        // Frees the model for the next round, which creates a project of the same name over the
        // same site folder.
        m_manager.DeleteProjectInCore(m_iWindow, m_iProject);
    }
}

TEST_F(SyncTest, ReloadShowsTheNewTextInTheEditorThatShowsTheFile)
{
    Write("pages/index.html", "v1");
    MakeProject({{"pages", ENT_Folder}});
    const int iPage = FileID("pages/index.html");
    // ShowFile is used in place of Open() because the editor has to hold the file for the reload
    // to be passed on to it. The assertion after it also makes back() valid on the later list of
    // calls.
    ASSERT_TRUE(m_manager.ShowFile(m_iWindow, iPage, true, true));
    ASSERT_FALSE(m_pNeighbours->Calls("SetContentInEditor1").empty());
    // Counts from the time ShowFile stored, so the new disk time is later whatever that stored
    // time is.
    Write("pages/index.html", "v2", Content(iPage).tLastSave + 10);

    ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
    std::map<int, SUpdateFile> mAnswer = Offered();
    ASSERT_EQ(1u, mAnswer.count(iPage));
    mAnswer[iPage].bReload = true;
    ASSERT_TRUE(m_manager.UpdateFilesFromFileSystem(mAnswer));
    const std::vector<std::string> vShown = m_pNeighbours->Calls("SetContentInEditor1");
    EXPECT_NE(std::string::npos, vShown.back().find("[v2]")) << vShown.back();
}

// The offer is handed back as it came, with bReload false, which is the answer "keep mine". The
// model then holds v1 while the disk holds v2, so the text has to count as unsaved although nobody
// typed anything.
TEST_F(SyncTest, NotReloadingKeepsTheTextAndMarksItModified)
{
    Write("pages/index.html", "v1");
    MakeProject({{"pages", ENT_Folder}});
    const int iPage = FileID("pages/index.html");
    Open(iPage);
    Write("pages/index.html", "v2", kT0 + 10);

    ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
    std::map<int, SUpdateFile> mAnswer = Offered();
    ASSERT_EQ(1u, mAnswer.size());
    m_callback.Reset();
    ASSERT_TRUE(m_manager.UpdateFilesFromFileSystem(mAnswer));
    EXPECT_EQ("v1", Content(iPage).sText);
    EXPECT_TRUE(Content(iPage).bModified);
    const auto* pState = m_callback.First<SChangeModifyState>(EPM_ChangeModifyState);
    ASSERT_EQ(1u, m_callback.Count(EPM_ChangeModifyState));
    ASSERT_NE(nullptr, pState);
    EXPECT_TRUE(pState->bModified);
}

// A file and a link to it are two nodes with one content. Asking for both would put the same
// question twice, so one entry is expected, under the node that comes first in the open list.
TEST_F(SyncTest, SharedContentIsOfferedOnceForTheFirstOpenNode)
{
    Write("pages/index.html", "v1");
    Link(m_sSite + "pages/index.html", "pages/alias.html");
    MakeProject({{"pages", ENT_Folder}});
    const int iPage = FileID("pages/index.html");
    int iAlias = -1;
    // The link node is picked by its type, which is unambiguous because the project holds a single
    // file link.
    for (int iFileID : m_manager.FindProject(m_iProject)->lFileIDs)
    {
        if (m_manager.FindFile(iFileID)->nodeType == ENT_FileLink)
            iAlias = iFileID;
    }
    ASSERT_NE(-1, iAlias);
    // The alias is opened first on purpose: the expected entry carries the alias id and the link's
    // own path, not those of the real file. Swapping these two lines would change the expected
    // node.
    Open(iAlias);
    Open(iPage);
    SetTime(m_sSite + "pages/index.html", kT0 + 10);

    ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
    const std::map<int, SUpdateFile> mOffered = Offered();
    ASSERT_EQ(1u, mOffered.size());
    ASSERT_EQ(1u, mOffered.count(iAlias));
    EXPECT_EQ(m_sSite + "pages/alias.html", mOffered.at(iAlias).sFilePath);
}

TEST_F(SyncTest, ReloadGoesPastAFileThatCannotBeReadAndSkipsUnknownIds)
{
    Write("pages/a.html", "a1");
    Write("pages/b.html", "b1");
    MakeProject({{"pages", ENT_Folder}});
    const int iA = FileID("pages/a.html");
    const int iB = FileID("pages/b.html");
    Open(iA);
    Open(iB);
    Write("pages/a.html", "a2", kT0 + 10);
    Write("pages/b.html", "b2", kT0 + 10);
    ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
    std::map<int, SUpdateFile> mAnswer = Offered();
    ASSERT_EQ(2u, mAnswer.size());
    for (auto& entry : mAnswer)
        entry.second.bReload = true;
    // Entries go in id order: the first one cannot be read.
    const int iFirst = std::min(iA, iB);
    // Which of the two files has the lower id depends on the order of the folder scan, so the test
    // works with lower and higher id instead of a and b. std::map visits its keys in ascending
    // order.
    const int iSecond = std::max(iA, iB);
    const std::string sFirstText = Content(iFirst).sText;
    ASSERT_EQ(0, unlink(m_manager.FindFile(iFirst)->sPath.c_str()));

    // One unreadable entry makes the whole call return false, but it keeps its old text and does
    // not end the loop. False thus means that at least one entry failed, not that nothing was
    // reloaded.
    EXPECT_FALSE(m_manager.UpdateFilesFromFileSystem(mAnswer));
    EXPECT_EQ(sFirstText, Content(iFirst).sText);
    EXPECT_EQ(iSecond == iA ? "a2" : "b2", Content(iSecond).sText) << "the entry after the failed one is reloaded";

    Write(iSecond == iA ? "pages/a.html" : "pages/b.html", "3", kT0 + 20);
    // Id 9999 belongs to no node, while the path is that of a real file whose disk text is now
    // "3". The entry must be skipped by its id; going by the path would load "3". Skipping is not
    // a failure, so the call returns true.
    std::map<int, SUpdateFile> mGone = {{9999, SUpdateFile{9999, m_manager.FindFile(iSecond)->sPath, true}}};
    EXPECT_TRUE(m_manager.UpdateFilesFromFileSystem(mGone));
    EXPECT_NE("3", Content(iSecond).sText);
}

// Saving rewrites the file and so moves its disk time well past kT0. The save has to store the new
// time with the content, or the next activation would offer the editor's own change as one from
// outside.
TEST_F(SyncTest, FileSavedByTheEditorIsNotOffered)
{
    Write("pages/index.html", "v1", kT0);
    MakeProject({{"pages", ENT_Folder}});
    const int iPage = FileID("pages/index.html");
    Open(iPage);
    Content(iPage).sText = "v2";
    Content(iPage).bModified = true;
    ASSERT_TRUE(m_manager.SaveFile(m_iWindow, iPage));
    ASSERT_EQ("v2", ReadFileText(m_sSite + "pages/index.html"));

    ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
    EXPECT_TRUE(Offered().empty());
}

// Per node kind, an item gone from disk: what stays, how it stays, and the
// codes; with unsaved text in the node or below it nothing changes.
TEST_F(SyncTest, MissingItemsByNodeKind)
{
    struct SCase
    {
        ENodeType eType;
        bool bStays;
        std::vector<int> vCodes; // without unsaved text
    };
    // The codes are compared in order. A folder that leaves reports its files before itself; a
    // folder reference reports its invalid state first and then the loss of the file below it.
    const std::vector<SCase> cases = {
        {ENT_Folder, false, {EPM_DelFile, EPM_DelFolder}},
        {ENT_FolderReference, true, {EPM_ChangeItemValidState, EPM_DelFile}},
        {ENT_FolderLink, false, {EPM_DelFile, EPM_DelFolder}},
        {ENT_File, false, {EPM_DelFile}},
        {ENT_FileReference, true, {EPM_ChangeItemValidState}},
        {ENT_FileLink, false, {EPM_DelFile}},
    };
    // Nothing is ever created under this path, so the nodes built below are missing from the
    // start. They are put into the model directly, because a scan could not find them.
    const std::string sGone = m_env.Root() + "gone/";
    for (const SCase& c : cases)
    {
        for (bool bUnsaved : {false, true})
        {
            SCOPED_TRACE(std::to_string(c.eType) + (bUnsaved ? " unsaved" : " saved"));
            const int iProject = m_build.Project(m_iWindow, "P", m_sSite + "P.lwproj");
            int iNode = -1;
            int iFile = -1;
            if (ProjectManager::IsFolderType(c.eType))
            {
                iNode = m_build.Folder(iProject, iProject, ENT_Project, sGone + "f/", c.eType,
                                       c.eType == ENT_FolderLink ? m_sSite + "flink/" : "");
                iFile = m_build.File(iProject, iNode, c.eType, sGone + "f/a.css");
            }
            else
            {
                // For the file kinds the tested node and the node that may hold unsaved text are
                // the same one. For the folder kinds the text sits one level down, which tests
                // that a folder looks below itself before it leaves.
                iNode = iFile = m_build.File(iProject, iProject, ENT_Project, sGone + "a.css", c.eType,
                                             c.eType == ENT_FileLink ? m_sSite + "alink.css" : "");
            }
            Content(iFile).bModified = bUnsaved;
            m_callback.Reset();

            EXPECT_TRUE(m_manager.UpdateMissingItemsInProjectArea());
            const bool bFolder = ProjectManager::IsFolderType(c.eType);
            const bool bNodeStays = bUnsaved || c.bStays;
            EXPECT_EQ(bNodeStays, bFolder ? m_manager.IsInUseFolderID(iNode) : m_manager.IsInUseFileID(iNode));
            // The file survives if it has unsaved text or is itself the reference. The file below
            // a missing folder reference goes, although the reference stays.
            EXPECT_EQ(bUnsaved || (c.bStays && !bFolder), m_manager.IsInUseFileID(iFile));
            EXPECT_EQ(bUnsaved ? std::vector<int>() : c.vCodes, m_callback.Codes());
            if (bNodeStays)
            {
                const bool bValid = bFolder ? m_manager.FindFolder(iNode)->bValid : m_manager.FindFile(iNode)->bValid;
                // A node kept for its unsaved text stays valid, while a kept reference turns
                // invalid. Still being in the project is therefore no sign that an item exists on
                // disk.
                EXPECT_EQ(bUnsaved, bValid);
            }
            // Only references stay; the next pass marks them again.
            if (!bUnsaved && c.bStays)
            {
                m_callback.Reset();
                EXPECT_TRUE(m_manager.UpdateMissingItemsInProjectArea());
                // The repeated pass reports the state again although the node is already invalid,
                // and reports nothing else, since the file below it left in the first pass.
                EXPECT_EQ(std::vector<int>{EPM_ChangeItemValidState}, m_callback.Codes());
            }
            if (bUnsaved)
                Content(iFile).bModified = false;
            // The pass covers the window's projects, so one left over from this round would add
            // its codes to the next.
            m_manager.DeleteProjectInCore(m_iWindow, iProject);
        }
    }
}

// Two names swap kind: a file becomes a folder and a folder becomes a file. A path that merely
// exists is not enough for a node to stay; the kind must match, so the missing pass removes both
// nodes and the new pass adds them as "1 pages/was-file/" and "4 pages/was-folder".
TEST_F(SyncTest, ItemsThatChangeKindOnDiskAreReplaced)
{
    Write("pages/was-file", "");
    Write("pages/was-folder/inside.txt", "");
    MakeProject({{"pages", ENT_Folder}});
    ASSERT_EQ((std::set<std::string>{"1 pages/", "4 pages/was-file", "1 pages/was-folder/", "4 pages/was-folder/inside.txt"}),
              Nodes());
    ASSERT_EQ(0, unlink((m_sSite + "pages/was-file").c_str()));
    ASSERT_TRUE(RemoveTree(m_sSite + "pages/was-folder"));
    Write("pages/was-file/keep.txt", "");
    Write("pages/was-folder", "");

    EXPECT_TRUE(Activate());
    EXPECT_EQ((std::set<std::string>{"1 pages/", "1 pages/was-file/", "4 pages/was-file/keep.txt", "4 pages/was-folder"}),
              Nodes());
}

// Two open files vanish together and differ only in unsaved text. The clean one is deleted and
// closed; the modified one is the last copy of the user's work and stays open, valid and
// unchanged.
TEST_F(SyncTest, ModifiedOpenFileThatVanishesIsKeptUntilItComesBack)
{
    Write("pages/mine.html", "v1");
    Write("pages/other.html", "o1");
    MakeProject({{"pages", ENT_Folder}});
    const int iMine = FileID("pages/mine.html");
    const int iOther = FileID("pages/other.html");
    Open(iMine);
    Open(iOther);
    Content(iMine).sText = "unsaved work";
    Content(iMine).bModified = true;
    ASSERT_EQ(0, unlink((m_sSite + "pages/mine.html").c_str()));
    ASSERT_EQ(0, unlink((m_sSite + "pages/other.html").c_str()));

    Activate();
    ASSERT_TRUE(m_manager.IsInUseFileID(iMine));
    EXPECT_TRUE(IsOpen(iMine));
    EXPECT_TRUE(m_manager.FindFile(iMine)->bValid);
    EXPECT_TRUE(Content(iMine).bModified);
    EXPECT_EQ("unsaved work", Content(iMine).sText);
    EXPECT_FALSE(m_manager.IsInUseFileID(iOther));
    EXPECT_FALSE(IsOpen(iOther));
    const auto* pDel = m_callback.First<SDelFile>(EPM_DelFile);
    // Exactly one deletion is reported, the one for other.html.
    EXPECT_EQ(1u, m_callback.Count(EPM_DelFile));
    (void)pDel;

    // The file returns with different text at kT0 + 30, later than the kT0 stored on opening, so
    // it is offered for reload. The new-items pass must recognise the kept node by its path and
    // not add another.
    Write("pages/mine.html", "theirs", kT0 + 30);
    m_callback.Reset();
    Activate();
    const std::map<int, SUpdateFile> mOffered = Offered();
    EXPECT_EQ(1u, mOffered.count(iMine));
    EXPECT_EQ(0u, AddCodes()) << "the kept node is not added a second time";
    EXPECT_EQ("unsaved work", Content(iMine).sText);
}

// A reference keeps its node when its file goes, but an open tab is not kept with it: the file
// leaves the open list and the node turns invalid. Only the missing-items pass runs, so the
// recorded codes come from it alone.
TEST_F(SyncTest, OpenFileReferenceThatVanishesStaysInvalidAndClosed)
{
    const std::string sPath = m_env.WriteFile("elsewhere/ref.css", "r");
    MakeProject({});
    int iRef = -1;
    ASSERT_TRUE(
        m_manager.AddFileInCore(m_iWindow, m_iProject, m_iProject, ENT_Project, sPath, "", ENT_FileReference, false, true, iRef));
    ASSERT_TRUE(m_manager.ShowFile(m_iWindow, iRef, true, true));
    ASSERT_TRUE(IsOpen(iRef));
    ASSERT_EQ(0, unlink(sPath.c_str()));
    m_callback.Reset();

    EXPECT_TRUE(m_manager.UpdateMissingItemsInProjectArea());
    ASSERT_TRUE(m_manager.IsInUseFileID(iRef));
    EXPECT_FALSE(m_manager.FindFile(iRef)->bValid);
    EXPECT_FALSE(IsOpen(iRef));
    EXPECT_EQ(0u, m_callback.Count(EPM_ShouldUpdateFilesFromFileSystem));
    const auto* pState = m_callback.First<SChangeItemValidState>(EPM_ChangeItemValidState);
    ASSERT_NE(nullptr, pState);
    EXPECT_EQ(iRef, pState->iNodeID);
    EXPECT_FALSE(pState->bValid);
}

// Only pages is a project folder, so beside.html is out of reach although it lies in the site. The
// hidden file and the broken link add nothing either. The second activation shows that the added
// items are recognised and not added again.
TEST_F(SyncTest, NewItemsAreAddedOnceAndHiddenOrOutsideOnesNever)
{
    Write("pages/index.html", "");
    Write("assets/logo.png", "");
    MakeProject({{"pages", ENT_Folder}});
    const std::set<std::string> before = Nodes();

    Write("pages/new.html", "");
    Write("pages/.hidden.html", "");
    Write("pages/sub/x.css", "");
    Write("beside.html", "");
    Link(m_sSite + "assets", "pages/to-assets");
    // Two links to one target must become two nodes, so links are told apart by their own path and
    // not by where they lead.
    Link(m_sSite + "assets/logo.png", "pages/logo1.png");
    Link(m_sSite + "assets/logo.png", "pages/logo2.png");
    Link(m_sSite + "nowhere", "pages/broken");

    EXPECT_TRUE(Activate());
    std::set<std::string> expected = before;
    // The linked folder's row shows the link's path, but the file inside it appears under the
    // target's path, as "4 assets/logo.png".
    for (const char* row : {"4 pages/new.html", "1 pages/sub/", "4 pages/sub/x.css", "3 pages/to-assets/", "4 assets/logo.png",
                            "6 pages/logo1.png", "6 pages/logo2.png"})
        expected.insert(row);
    EXPECT_EQ(expected, Nodes());
    int iLink = -1;
    for (int iFolderID : m_manager.FindProject(m_iProject)->lFolderIDs)
    {
        if (m_manager.FindFolder(iFolderID)->nodeType == ENT_FolderLink)
            iLink = iFolderID;
    }
    ASSERT_NE(-1, iLink);
    // A folder link keeps two paths: sPath leads to the target and sLinkPath to the link. Both end
    // in a slash, though the link was created without one.
    EXPECT_EQ(m_sSite + "assets/", m_manager.FindFolder(iLink)->sPath);
    EXPECT_EQ(m_sSite + "pages/to-assets/", m_manager.FindFolder(iLink)->sLinkPath);

    m_callback.Reset();
    EXPECT_TRUE(Activate());
    EXPECT_EQ(0u, AddCodes());
    EXPECT_EQ(expected, Nodes());
}

// The reference is added before pages, so a pass that gave up at the first missing folder would
// not reach new.html.
TEST_F(SyncTest, MissingReferenceDoesNotStopTheNewItemsPass)
{
    Write("ref/a.css", "");
    Write("pages/index.html", "");
    MakeProject({{"ref", ENT_FolderReference}, {"pages", ENT_Folder}});
    ASSERT_TRUE(RemoveTree(m_sSite + "ref"));
    // This activation marks the reference invalid and drops a.css. The next one then starts with a
    // reference that is already invalid.
    Activate();
    Write("pages/new.html", "");

    m_callback.Reset();
    Activate();
    EXPECT_EQ(1u, Nodes().count("4 pages/new.html"));
    EXPECT_EQ(1u, Nodes().count("2 ref/"));
    EXPECT_EQ(0u, Nodes().count("4 ref/a.css"));
}

// While the folder is away the node keeps its id and only turns invalid. On its return the node is
// replaced, not revived, so an id held from before no longer works and must be looked up again.
// The contents are read anew: b.css is there, a.css is not.
TEST_F(SyncTest, ReturningFolderReferenceComesBackWithANewIdAndItsContents)
{
    Write("ref/a.css", "");
    MakeProject({{"ref", ENT_FolderReference}});
    const int iOld = m_manager.FindProject(m_iProject)->lFolderIDs.front();
    ASSERT_TRUE(RemoveTree(m_sSite + "ref"));

    Activate();
    ASSERT_TRUE(m_manager.IsInUseFolderID(iOld));
    EXPECT_FALSE(m_manager.FindFolder(iOld)->bValid);
    EXPECT_EQ(std::set<std::string>{"2 ref/"}, Nodes());

    Write("ref/b.css", "");
    Activate();
    EXPECT_FALSE(m_manager.IsInUseFolderID(iOld));
    EXPECT_EQ((std::set<std::string>{"2 ref/", "4 ref/b.css"}), Nodes());
    const int iNew = m_manager.FindProject(m_iProject)->lFolderIDs.front();
    EXPECT_TRUE(m_manager.FindFolder(iNew)->bValid);
    EXPECT_EQ(ENT_FolderReference, m_manager.FindFolder(iNew)->nodeType);
}

// A project file read while a first-level folder or folder link was
// missing adds it invalid; when it comes back it returns as what it was.
TEST_F(SyncTest, FirstLevelFolderMissingAtLoadReturnsWithItsOwnKind)
{
    for (ENodeType eType : {ENT_Folder, ENT_FolderLink})
    {
        SCOPED_TRACE(std::to_string(eType));
        const bool bLink = eType == ENT_FolderLink;
        const std::string sName = bLink ? "lnk" : "dir";
        const std::string sTarget = m_env.Root() + "target-" + sName + "/";
        // The link is made before its target and points nowhere until c.html is written into the
        // target folder below.
        if (bLink)
            Link(sTarget, sName);
        MakeProject({});
        int iFolder = -1;
        const std::string sPath = bLink ? sTarget : m_sSite + sName + "/";
        ASSERT_TRUE(m_manager.AddFolderInCore(m_iWindow, m_iProject, m_iProject, ENT_Project, sPath,
                                              bLink ? m_sSite + sName + "/" : "", eType, false, false, iFolder));
        // Puts the node into the state described above: present in the project, with its kind and
        // paths, but invalid.
        ASSERT_TRUE(m_manager.SetFolderValidField(m_iWindow, iFolder, false));
        m_env.WriteFile((bLink ? "target-" + sName : "Site/" + sName) + "/c.html", "");

        Activate();
        EXPECT_FALSE(m_manager.IsInUseFolderID(iFolder));
        // One folder, not two: the invalid node must be replaced by the returned one. The
        // assertion also makes front() valid on the next line.
        ASSERT_EQ(1u, m_manager.FindProject(m_iProject)->lFolderIDs.size());
        const SFolder* pFolder = m_manager.FindFolder(m_manager.FindProject(m_iProject)->lFolderIDs.front());
        EXPECT_EQ(eType, pFolder->nodeType);
        EXPECT_TRUE(pFolder->bValid);
        EXPECT_EQ(sPath, pFolder->sPath);
        EXPECT_EQ(1u, m_manager.FindProject(m_iProject)->lFileIDs.size());

        m_callback.Reset();
        EXPECT_TRUE(Activate());
        // Once the folder is back the state has settled, so a further activation must send no code
        // of any kind.
        EXPECT_TRUE(m_callback.Codes().empty());
        m_manager.DeleteProjectInCore(m_iWindow, m_iProject);
    }
}

// Folders a and b link to each other, and a also links to itself, so following links blindly would
// not end. The test does not state which nodes the first scan makes, only that the passes agree
// with it, twice in a row.
TEST_F(SyncTest, CyclesOfFolderLinksAddNothing)
{
    Write("a/a.html", "");
    Write("b/b.html", "");
    Link(m_sSite + "b", "a/to-b");
    Link(m_sSite + "a", "b/to-a");
    Link(m_sSite + "a", "a/to-self");
    MakeProject({{"a", ENT_Folder}, {"b", ENT_Folder}});
    const std::set<std::string> before = Nodes();

    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(Activate());
        EXPECT_EQ(0u, AddCodes());
        EXPECT_EQ(before, Nodes());
    }
}

// Unlike a reference, a plain folder is removed when it vanishes, together with x.css. When the
// name returns, the new-items pass finds it below pages and adds it as an ordinary folder with its
// present contents.
TEST_F(SyncTest, FolderDeletedBelowAFolderNodeLeavesAndReturnsAsAFolder)
{
    Write("pages/sub/x.css", "");
    MakeProject({{"pages", ENT_Folder}});
    int iSub = -1;
    ASSERT_TRUE(m_manager.GetFolderID(m_iProject, m_sSite + "pages/sub/", iSub));
    ASSERT_TRUE(RemoveTree(m_sSite + "pages/sub"));

    EXPECT_TRUE(Activate());
    EXPECT_FALSE(m_manager.IsInUseFolderID(iSub));
    EXPECT_EQ(std::set<std::string>{"1 pages/"}, Nodes());

    Write("pages/sub/y.css", "");
    EXPECT_TRUE(Activate());
    EXPECT_EQ((std::set<std::string>{"1 pages/", "1 pages/sub/", "4 pages/sub/y.css"}), Nodes());
}

// A first-level reference whose path now holds an item of the other kind is
// missing to both passes: it stays invalid with its id, and each activation
// says so once.
TEST_F(SyncTest, FirstLevelReferenceReplacedByTheOtherKindStaysInvalid)
{
    for (ENodeType eType : {ENT_FileReference, ENT_FolderReference})
    {
        SCOPED_TRACE(std::to_string(eType));
        const bool bFolder = eType == ENT_FolderReference;
        const std::string sName = bFolder ? "was-folder" : "was-file";
        MakeProject({});
        int iNode = -1;
        if (bFolder)
        {
            Write(sName + "/a.css", "");
            ASSERT_TRUE(m_manager.AddFolderInCoreRecursive(m_iWindow, m_iProject, m_iProject, ENT_Project,
                                                           m_sSite + sName + "/", "", eType, false, true, iNode));
            ASSERT_TRUE(RemoveTree(m_sSite + sName));
            // The same path now names a plain file. In the other branch a folder takes the name of
            // the file, with inside.txt in it, so each kind of reference meets its opposite.
            Write(sName, "now a file");
        }
        else
        {
            Write(sName, "");
            ASSERT_TRUE(m_manager.AddFileInCore(m_iWindow, m_iProject, m_iProject, ENT_Project, m_sSite + sName, "", eType,
                                                false, true, iNode));
            ASSERT_EQ(0, unlink((m_sSite + sName).c_str()));
            Write(sName + "/inside.txt", "");
        }

        // The second round starts from a node that is already invalid and must end the same way.
        // One state code per activation shows that the two passes do not both report the node, and
        // no add code shows that the item now at the path is not taken in.
        for (int i = 0; i < 2; ++i)
        {
            m_callback.Reset();
            EXPECT_TRUE(Activate());
            const bool bInUse = bFolder ? m_manager.IsInUseFolderID(iNode) : m_manager.IsInUseFileID(iNode);
            ASSERT_TRUE(bInUse);
            EXPECT_FALSE(bFolder ? m_manager.FindFolder(iNode)->bValid : m_manager.FindFile(iNode)->bValid);
            EXPECT_EQ(0u, AddCodes());
            EXPECT_EQ(1u, m_callback.Count(EPM_ChangeItemValidState));
        }
        m_manager.DeleteProjectInCore(m_iWindow, m_iProject);
        ASSERT_TRUE(RemoveTree(m_sSite + sName));
    }
}

// Showing a file in a second window must not take the disk's newer time as
// the one the text was read at: the outside change is still offered.
TEST_F(SyncTest, FirstShowingInAnotherWindowKeepsAnOutsideChangeOffered)
{
    const std::string sPage = Write("pages/index.html", "v1");
    MakeProject({{"pages", ENT_Folder}});
    const int iPage = FileID("pages/index.html");
    ASSERT_TRUE(m_manager.ShowFile(m_iWindow, iPage, true, true));
    // The first showing stores the disk time at which the text was read. This is the value that
    // the second showing must leave alone.
    ASSERT_EQ(kT0, Content(iPage).tLastSave);

    const int iSecond = m_build.Window();
    const int iOther = m_build.Project(iSecond, "Other");
    const int iRoot = m_build.Folder(iOther, iOther, ENT_Project, m_sSite + "pages/");
    const int iSame = m_build.File(iOther, iRoot, ENT_Folder, sPage);
    // Both windows' nodes share one content, and with it one text and one save time. Without this
    // the rest of the test would prove nothing.
    ASSERT_EQ(Content(iPage).iFileContentID, Content(iSame).iFileContentID);

    Write("pages/index.html", "v2 from outside", kT0 + 10);
    // The content is already loaded, so the second window shows v1. Storing kT0 + 10 at this point
    // would claim that v1 is as new as the disk, and the change from outside would go unnoticed.
    ASSERT_TRUE(m_manager.ShowFile(iSecond, iSame, true, true));
    EXPECT_EQ("v1", Content(iSame).sText);

    // Moves the check to the second window, whose open list holds iSame; the offer must therefore
    // carry that id and not iPage.
    m_pNeighbours->m_iActiveInterface = iSecond;
    m_callback.Reset();
    ASSERT_TRUE(m_manager.CheckForUpdateFilesFromFileSystem());
    const std::map<int, SUpdateFile> mOffered = Offered();
    ASSERT_EQ(1u, mOffered.size());
    EXPECT_EQ(1u, mOffered.count(iSame));
}
