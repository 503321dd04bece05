// A quick project saved under a name and place the user chooses, and the
// close of normal and quick projects: the checks, the copy or not of the
// quick project's own folder, the Trash, and what a failure keeps.
#include "ProjectFixture.h"
#include "Paths/Paths.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// One entry for each run of NoteCompletion, holding the code of the last record sent at that
// moment, or -1 if none had been sent. This shows when the completion ran as well as how often.
std::vector<int> g_vCompletionCodes;
// The completion is a plain function without access to the fixture, so SetUp points this at the
// running test's recorder, anew for each test.
RecordingProjectCallback* g_pCallback = nullptr;
bool NoteCompletion(void*)
{
    g_vCompletionCodes.push_back(g_pCallback->m_vCalls.empty() ? -1 : g_pCallback->m_vCalls.back().iCode);
    return true;
}

// Starts each test with one window holding a quick project in Documents, and with a second folder
// to save into. Tests drive the manager's handlers as the user's answers would, then compare the
// recorded messages with what is on disk.
class SaveQuickProjectTest : public ProjectTest
{
protected:
    // A failed ASSERT in here also skips the test body, so the tests can rely on the ids and paths
    // below without checking them again.
    void SetUp() override
    {
        m_sDocuments = m_env.Home() + "Documents/";
        ASSERT_TRUE(Paths::MakeFolder(m_sDocuments, 0700));
        m_manager.CreateFirstInterface();
        ASSERT_TRUE(m_manager.OnQuickNewProject(kWindow));
        // The window also lists its internal project, so the new quick project is taken from the
        // end of the list.
        m_iQuick = m_manager.FindInterface(kWindow)->lProjectIDs.back();
        ASSERT_TRUE(m_manager.FindProject(m_iQuick)->bQuickProject);
        m_sQuickFile = m_manager.FindProject(m_iQuick)->sProjectPath;
        // The name is pinned because later tests spell out QuickProject1 in alert texts, copied
        // folders and Trash paths.
        ASSERT_EQ(m_sDocuments + "QuickProject1.lwproj", m_sQuickFile);
        // The quick project's own folder is its file path with the extension replaced by a slash.
        m_sOwned = m_sDocuments + "QuickProject1/";
        ASSERT_TRUE(Exists(m_sOwned));
        m_sOther = m_env.Root() + "other/";
        ASSERT_TRUE(Paths::MakeFolder(m_sOther, 0700));
        // The list is global and outlives a test, so entries of an earlier test must go.
        g_vCompletionCodes.clear();
        g_pCallback = &m_callback;
        // Drops what creating the quick project sent, so that tests can compare complete lists of
        // codes.
        m_callback.Reset();
    }

    // The window's projects other than the internal one, by name.
    std::vector<std::string> ProjectNames()
    {
        std::vector<std::string> vNames;
        const SInterface* pWindow = m_manager.FindInterface(kWindow);
        for (const int iProjectID : pWindow->lProjectIDs)
        {
            // The internal project is always in the window's list and would otherwise have to
            // appear in each expected list.
            if (iProjectID != pWindow->iInternalProjectID)
                vNames.push_back(m_manager.FindProject(iProjectID)->sProjectName);
        }
        return vNames;
    }

    // A project saved under a new name is expected at the end of the window's list. The reference
    // is into the manager, so fetch it again after a call that closes or replaces projects.
    const SProject& LastProject() { return *m_manager.FindProject(m_manager.FindInterface(kWindow)->lProjectIDs.back()); }

    // (kind, path) of the project's first-level nodes.
    std::vector<std::pair<int, std::string>> FirstLevel(const SProject& project)
    {
        // These are only starting values: GetRootNodeInfo fills in the root's id, name and type,
        // and GetNodeChilds then needs them to find the children.
        int iRootID = -1;
        std::string sName;
        ENodeType eType = ENT_Project;
        std::vector<STreeNode> vChilds;
        m_manager.GetRootNodeInfo(project.iProjectID, iRootID, sName, eType);
        m_manager.GetNodeChilds(project.iProjectID, iRootID, sName, eType, vChilds);
        std::vector<std::pair<int, std::string>> vNodes;
        for (const STreeNode& child : vChilds)
        {
            std::string sPath;
            m_manager.GetNodePath(child.iNodeID, child.nodeType, sPath);
            vNodes.emplace_back(child.nodeType, sPath);
        }
        return vNodes;
    }

    // The freedesktop Trash keeps the discarded items themselves under files/. It lies below the
    // test environment's home, so each test sees only what it threw away.
    std::string Trash() const { return m_env.Home() + ".local/share/Trash/files/"; }

    std::string m_sDocuments;
    std::string m_sQuickFile;
    // The quick project's folder, with a trailing slash. Saving elsewhere copies it, saving into
    // Documents leaves it in place.
    std::string m_sOwned;
    // A place other than Documents, so that saving there has to copy the owned folder.
    std::string m_sOther;
    int m_iQuick = -1;
};

// Save All on a quick project opens the naming panel instead of saving. Accepting its proposal
// unchanged must be refused, because the quick project's own file already has that name.
TEST_F(SaveQuickProjectTest, ThePanelProposesTheQuickNameInTheDefaultPlaceWhichIsTaken)
{
    ASSERT_TRUE(m_manager.OnProjectSaveAll(kWindow, m_iQuick));
    const auto* pDialog = m_callback.First<SShowNameLocationDialog>(EPM_ShowSaveQuickProjectAsDialog);
    ASSERT_NE(nullptr, pDialog);
    EXPECT_EQ(m_sDocuments, pDialog->sLocation);
    EXPECT_EQ("QuickProject1", pDialog->sName);
    // A copy is needed: pDialog points into the callback's records, and the Reset that follows
    // drops them.
    const SShowNameLocationDialog proposed = *pDialog;
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnSaveQuickProjectAsDialogOK(proposed.sLocation, proposed.sName));
    const auto* pAlert = m_callback.First<SShowAlert>(EPM_Show_SQPA_FileNameExistsInFS);
    ASSERT_NE(nullptr, pAlert);
    EXPECT_EQ(m_sQuickFile + " already exists in your file system. Please write a different project name.",
              pAlert->informativeText);
    m_callback.Reset();
    // Confirming the alert sends nothing but the notice that it is done; the panel is not shown a
    // second time.
    EXPECT_TRUE(m_manager.On_SQPA_FileNameExistsInFS_OK());
    EXPECT_EQ(std::vector<int>{EPM_SQPA_AlertDone}, m_callback.Codes());
}

TEST_F(SaveQuickProjectTest, TheTypedNameLosesItsExtensionBeforeTheChecks)
{
    // One opened panel serves all the cases below, since a refused answer leaves it waiting for
    // another.
    ASSERT_TRUE(m_manager.OnSaveProjectAs(kWindow, m_iQuick));
    struct SCase
    {
        const char* pszTyped;
        int iCode;
        const char* pszInformative;
    };
    // The name is cut at its last dot before it is checked. ".lwproj" leaves nothing and counts as
    // empty, "a?b.lwproj" leaves "a?b", and ".." leaves ".", which is why the alerts quote the
    // shortened names. Blanks alone count as empty too.
    const std::vector<SCase> vCases = {
        {".lwproj", EPM_Show_SQPA_FileNameIsEmpty, "Please write a project name."},
        {"   ", EPM_Show_SQPA_FileNameIsEmpty, "Please write a project name."},
        {"a?b.lwproj", EPM_Show_SQPA_NotValidFileName, "a?b is not valid. Please write a valid project name."},
        {"..", EPM_Show_SQPA_NotValidFileName, ". is not valid. Please write a valid project name."},
    };
    for (const SCase& c : vCases)
    {
        SCOPED_TRACE(c.pszTyped);
        m_callback.Reset();
        EXPECT_FALSE(m_manager.OnSaveQuickProjectAsDialogOK(m_sOther, c.pszTyped));
        ASSERT_EQ(std::vector<int>{c.iCode}, m_callback.Codes());
        EXPECT_EQ(c.pszInformative, m_callback.First<SShowAlert>(c.iCode)->informativeText);
    }
    // A folder of the name does not count; "Blog 2.0" is named "Blog 2".
    ASSERT_TRUE(Paths::MakeFolder(m_sOther + "Blog 2", 0700));
    m_callback.Reset();
    // The location comes without its trailing slash, as a panel may give it, and must still lead
    // to the same folder as m_sOther.
    EXPECT_TRUE(m_manager.OnSaveQuickProjectAsDialogOK(m_env.Root() + "other", "Blog 2.0"));
    EXPECT_TRUE(Exists(m_sOther + "Blog 2.lwproj"));
    EXPECT_EQ(std::vector<std::string>{"Blog 2"}, ProjectNames());
}

// The full path of a save to another place: panel closed, folder copied, new project added, old
// file and folder thrown away, completion run.
TEST_F(SaveQuickProjectTest, SavedElsewhereItsFolderIsCopiedAndTheQuickOneGoesToTheTrash)
{
    // Only its address is handed over as user data; NoteCompletion does not read it.
    int iUser = 0;
    // The completion is passed in when the panel opens but must wait until the panel's answer has
    // been carried out.
    ASSERT_TRUE(m_manager.OnSaveQuickProjectAs(kWindow, m_iQuick, &NoteCompletion, &iUser));
    m_callback.Reset();
    EXPECT_TRUE(m_manager.OnSaveQuickProjectAsDialogOK(m_env.Root() + "other", "Site"));
    EXPECT_EQ(std::vector<std::string>{"Site"}, ProjectNames());
    // The saved project gets a new id, so an id kept from before the save no longer names a
    // project.
    EXPECT_FALSE(m_manager.IsInUseProjectID(m_iQuick));
    EXPECT_FALSE(LastProject().bQuickProject);
    EXPECT_TRUE(Exists(m_sOther + "Site.lwproj"));
    EXPECT_TRUE(Exists(m_sOther + "QuickProject1/"));
    // The new project must refer to the copy. A reference still pointing into Documents would
    // break once the old folder is in the Trash.
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{ENT_FolderReference, m_sOther + "QuickProject1/"}}), FirstLevel(LastProject()));
    EXPECT_FALSE(Exists(m_sQuickFile));
    EXPECT_FALSE(Exists(m_sOwned));
    EXPECT_TRUE(Exists(Trash() + "QuickProject1.lwproj"));
    EXPECT_TRUE(Exists(Trash() + "QuickProject1"));
    const std::vector<int> vCodes = m_callback.Codes();
    // Only the first and last codes are fixed here; the messages between them may change without
    // failing the test.
    EXPECT_EQ(EPM_CloseSQPADialog, vCodes.front());
    EXPECT_EQ(EPM_ScrollToBottomProjectTree, vCodes.back());
    // A single entry proves that the completion ran once, and its value that it ran after the
    // final scroll message.
    EXPECT_EQ(std::vector<int>{EPM_ScrollToBottomProjectTree}, g_vCompletionCodes);
    const RecentProjectList& vRecent = RecentProjectEntries();
    EXPECT_TRUE(std::any_of(vRecent.begin(), vRecent.end(),
                            [&](const RecentProject& p) { return p.ProjectPath == m_sOther + "Site.lwproj"; }));
}

TEST_F(SaveQuickProjectTest, SavedIntoItsOwnFolderNothingIsCopied)
{
    ASSERT_TRUE(m_manager.OnSaveProjectAs(kWindow, m_iQuick));
    // Another spelling of the same folder is still the same folder.
    ASSERT_EQ(0, ::symlink(m_sDocuments.c_str(), (m_env.Root() + "docs").c_str()));
    // Comparing the two paths as text would take them for different places and try to copy the
    // folder onto itself.
    EXPECT_TRUE(m_manager.OnSaveQuickProjectAsDialogOK(m_env.Root() + "docs", "Site"));
    // The reference keeps the Documents spelling of the path, not the one through the link.
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{ENT_FolderReference, m_sOwned}}), FirstLevel(LastProject()));
    EXPECT_TRUE(Exists(m_sOwned));
    EXPECT_FALSE(Exists(m_sQuickFile));
    EXPECT_TRUE(Exists(Trash() + "QuickProject1.lwproj"));
    // Only the old project file is thrown away. The new project still uses the folder, so it must
    // not follow.
    EXPECT_FALSE(Exists(Trash() + "QuickProject1"));
    EXPECT_TRUE(Exists(m_sDocuments + "Site.lwproj"));
}

TEST_F(SaveQuickProjectTest, ATakenFolderInTheChosenPlaceStopsBeforeAnythingIsMade)
{
    // The clash is with the folder to be copied, not with the name "Site", so the name checks
    // alone would let it pass.
    ASSERT_TRUE(Paths::MakeFolder(m_sOther + "QuickProject1", 0700));
    int iUser = 0;
    ASSERT_TRUE(m_manager.OnSaveQuickProjectAs(kWindow, m_iQuick, &NoteCompletion, &iUser));
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnSaveQuickProjectAsDialogOK(m_sOther, "Site"));
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
    EXPECT_EQ("A folder \"" + m_sOther + "QuickProject1\" already exists. Choose another location for the project.",
              m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert)->informativeText);
    // No project was added even for a moment: the folder is checked before the first step that
    // would have to be undone.
    EXPECT_EQ(0u, m_callback.Count(EPM_AddProject));
    EXPECT_EQ(std::vector<std::string>{"QuickProject1"}, ProjectNames());
    EXPECT_FALSE(Exists(m_sOther + "Site.lwproj"));
    // A refusal is not an end of the save, so the completion must not run.
    EXPECT_TRUE(g_vCompletionCodes.empty());
}

TEST_F(SaveQuickProjectTest, ANewProjectFileThatCannotBeWrittenLeavesTheQuickProjectIntact)
{
    // A folder where the project file must go: the rename over it fails.
    ASSERT_TRUE(Paths::MakeFolder(m_sOther + "Site.lwproj", 0700));
    // Called directly, without the panel and its checks, so the failure comes from the write
    // itself.
    EXPECT_FALSE(m_manager.SaveQuickProjectAs(kWindow, m_iQuick, m_sOther, "Site"));
    EXPECT_TRUE(m_manager.IsInUseProjectID(m_iQuick));
    EXPECT_TRUE(m_manager.FindProject(m_iQuick)->bQuickProject);
    EXPECT_TRUE(Exists(m_sQuickFile));
    // The old file and folder may go to the Trash only after the new project file is written;
    // otherwise this failure would leave neither project.
    EXPECT_TRUE(Exists(m_sOwned));
    EXPECT_EQ(0u, m_callback.Count(EPM_DelProject));
    EXPECT_EQ(0u, m_callback.Count(EPM_ScrollToBottomProjectTree));
}

TEST_F(SaveQuickProjectTest, AFirstLevelFileLinkStaysALink)
{
    const std::string sTarget = m_env.WriteFile("elsewhere/t.css", "t");
    ASSERT_EQ(0, ::symlink(sTarget.c_str(), (m_sDocuments + "t.css").c_str()));
    int iRootID = -1;
    std::string sName;
    ENodeType eType = ENT_Project;
    ASSERT_TRUE(m_manager.GetRootNodeInfo(m_iQuick, iRootID, sName, eType));
    int iLink = -1;
    // The node gets both paths: the target it stands for and the link's own place in Documents.
    ASSERT_TRUE(m_manager.AddFileInCore(kWindow, m_iQuick, iRootID, eType, sTarget, m_sDocuments + "t.css", ENT_FileLink,
                                        false, false, iLink));
    EXPECT_TRUE(m_manager.SaveQuickProjectAs(kWindow, m_iQuick, m_sOther, "Site"));
    const auto vNodes = FirstLevel(LastProject());
    // The link is neither copied to the new place nor replaced by its target. The int cast gives
    // the pair the same type as the list's elements, without which find would not compile.
    EXPECT_NE(vNodes.end(), std::find(vNodes.begin(), vNodes.end(), std::make_pair(int(ENT_FileLink), m_sDocuments + "t.css")));
}

TEST_F(SaveQuickProjectTest, RefusalsSendNothing)
{
    EXPECT_FALSE(m_manager.OnSaveQuickProjectAs(kWindow, -1, nullptr, nullptr));
    // The internal project is in the window's list but is not one the user can save.
    EXPECT_FALSE(m_manager.OnSaveQuickProjectAs(kWindow, m_manager.FindInterface(kWindow)->iInternalProjectID, nullptr,
                                                nullptr));
    // No panel is open and the location is empty, so the answer is dropped without even an alert.
    EXPECT_FALSE(m_manager.OnSaveQuickProjectAsDialogOK("", "Site"));
    EXPECT_TRUE(m_callback.Codes().empty());
}
// Adds a normal project with one file beside the quick project, so that both ways of closing can
// be tested in the same window.
class CloseProjectTest : public SaveQuickProjectTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because it creates the window that the project is added to.
        SaveQuickProjectTest::SetUp();
        m_sSite = m_env.Root() + "Site/";
        // The project file starts empty, so a name found in it later can only come from a write by
        // the manager.
        m_env.WriteFile("Site/Site.lwproj", "");
        m_iSite = m_build.Project(kWindow, "Site", m_sSite + "Site.lwproj");
        // The file hangs directly under the project, which is therefore passed as both project and
        // parent. Its text "disk" tells the saved state from the "typed" one.
        m_iPage = m_build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("Site/css/a.css", "disk"));
        m_callback.Reset();
    }

    std::string m_sSite;
    int m_iSite = -1;
    int m_iPage = -1;
};

TEST_F(CloseProjectTest, ANormalProjectWithoutChangesIsWrittenAndLeaves)
{
    EXPECT_TRUE(m_manager.OnProjectClose(kWindow, m_iSite));
    // With nothing modified there is no question: the project leaves at once, with exactly these
    // two messages.
    EXPECT_EQ((std::vector<int>{EPM_DelProject, EPM_ClearSearchField}), m_callback.Codes());
    EXPECT_NE(std::string::npos, ReadFileText(m_sSite + "Site.lwproj").find("a.css"));
    EXPECT_FALSE(m_manager.IsInUseProjectID(m_iSite));
}

TEST_F(CloseProjectTest, DontSaveKeepsTheDiskTextAndStillWritesTheProjectFile)
{
    TypeText(m_iPage, "typed");
    ASSERT_TRUE(m_manager.OnProjectClose(kWindow, m_iSite));
    const auto* pSheet = m_callback.First<SShowCloseNormalProjectDialog>(EPM_ShowCloseNormalProjectDialog);
    ASSERT_NE(nullptr, pSheet);
    // A copy of the sheet's list, changed and handed back as the user's answer.
    std::map<int, SSaveFile> mFiles = pSheet->Files;
    ASSERT_EQ(1u, mFiles.count(m_iPage));
    // Showing the sheet closes nothing yet; the project stays until the answer arrives.
    EXPECT_TRUE(m_manager.IsInUseProjectID(m_iSite));
    for (auto& entry : mFiles)
        entry.second.bSaveFile = false;
    EXPECT_TRUE(m_manager.OnCloseNormalProjectDialogOK(mFiles));
    EXPECT_EQ("disk", ReadFileText(m_sSite + "css/a.css"));
    // The choice concerns file contents only. The project file is written even when each file is
    // declined.
    EXPECT_NE(std::string::npos, ReadFileText(m_sSite + "Site.lwproj").find("a.css"));
    EXPECT_FALSE(m_manager.IsInUseProjectID(m_iSite));
}

TEST_F(CloseProjectTest, AChosenFileThatCannotBeSavedKeepsTheProjectOpen)
{
    TypeText(m_iPage, "typed");
    ASSERT_TRUE(m_manager.OnProjectClose(kWindow, m_iSite));
    std::map<int, SSaveFile> mFiles = m_callback.First<SShowCloseNormalProjectDialog>(EPM_ShowCloseNormalProjectDialog)->Files;
    mFiles[m_iPage].bSaveFile = true;
    // With a regular file where the folder was, css/a.css cannot be created. Unlike missing
    // permissions, this stops root as well.
    ASSERT_TRUE(RemoveTree(m_sSite + "css"));
    m_env.WriteFile("Site/css", "now a file");
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnCloseNormalProjectDialogOK(mFiles));
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
    EXPECT_EQ(0u, m_callback.Count(EPM_DelProject));
    EXPECT_TRUE(m_manager.IsInUseProjectID(m_iSite));
    // The typed text now exists only in memory, so both the text and its mark must survive the
    // failed close.
    EXPECT_TRUE(ContentOf(m_iPage).bModified);
    EXPECT_EQ("typed", ContentOf(m_iPage).sText);
}

TEST_F(CloseProjectTest, DontSaveOnAQuickProjectLeavesTheDiskUntouched)
{
    // Nothing was typed, yet a quick project asks before closing, where an unmodified normal one
    // does not.
    ASSERT_TRUE(m_manager.OnProjectClose(kWindow, m_iQuick));
    const auto* pQuestion = m_callback.First<SShowAlert>(EPM_ShowCloseQuickProjectDialog1);
    ASSERT_NE(nullptr, pQuestion);
    EXPECT_EQ("Do you want to save the changes you made in the project \"QuickProject1\"?", pQuestion->messageText);
    m_callback.Reset();
    EXPECT_TRUE(m_manager.OnCloseQuickProjectDialog1OK(false));
    // The template's page and style sheet are open: they close first.
    const std::vector<int> vCodes = m_callback.Codes();
    ASSERT_GE(vCodes.size(), 2u);
    // The open files send their own messages first, in a number not fixed here, so only the last
    // two are compared. The size check above keeps end() - 2 within the list.
    EXPECT_EQ((std::vector<int>{EPM_DelProject, EPM_ClearSearchField}), std::vector<int>(vCodes.end() - 2, vCodes.end()));
    EXPECT_TRUE(Exists(m_sQuickFile));
    EXPECT_TRUE(Exists(m_sOwned));
    // Not even the Trash folder was created, so nothing at all was thrown away.
    EXPECT_FALSE(Exists(Trash()));
}

TEST_F(CloseProjectTest, SavedIntoItsOwnFolderOnlyTheProjectFileChangesItsName)
{
    ASSERT_TRUE(m_manager.OnProjectClose(kWindow, m_iQuick));
    ASSERT_TRUE(m_manager.OnCloseQuickProjectDialog1OK(true));
    const auto* pPanel = m_callback.First<SShowNameLocationDialog>(EPM_ShowCloseQuickProjectDialog2);
    ASSERT_NE(nullptr, pPanel);
    EXPECT_EQ(m_sDocuments, pPanel->sLocation);
    m_callback.Reset();
    // This handler takes the name first and the location second, the reverse of
    // OnSaveQuickProjectAsDialogOK. Both are strings, so the compiler does not notice a swap.
    EXPECT_FALSE(m_manager.OnCloseQuickProjectDialog2OK("QuickProject1", m_env.Home() + "Documents"));
    EXPECT_EQ(std::vector<int>{EPM_Show_CQP_ProjectNameExistsInFS}, m_callback.Codes());
    m_callback.Reset();
    // The refused answer left the panel usable, so a second one is accepted. "Shop.old" is cut at
    // its last dot and becomes Shop.lwproj.
    EXPECT_TRUE(m_manager.OnCloseQuickProjectDialog2OK("Shop.old", m_env.Home() + "Documents"));
    EXPECT_EQ(EPM_CloseCQPDialog, m_callback.Codes().front());
    EXPECT_EQ(EPM_ClearSearchField, m_callback.Codes().back());
    EXPECT_FALSE(m_manager.IsInUseProjectID(m_iQuick));
    EXPECT_FALSE(Exists(m_sQuickFile));
    // Here the old project file disappears without passing through the Trash, unlike in a Save As
    // into the same folder.
    EXPECT_FALSE(Exists(Trash()));
    EXPECT_TRUE(Exists(m_sOwned));
    // The folder keeps its old name, so the renamed project file has to go on referring to
    // QuickProject1.
    EXPECT_NE(std::string::npos, ReadFileText(m_sDocuments + "Shop.lwproj").find("QuickProject1"));
    // The list of recent projects has its newest entry at the back.
    EXPECT_EQ(m_sDocuments + "Shop.lwproj", RecentProjectEntries().back().ProjectPath);
}

TEST_F(CloseProjectTest, SavedElsewhereItsFolderMovesThroughTheTrash)
{
    ASSERT_TRUE(m_manager.OnProjectClose(kWindow, m_iQuick));
    ASSERT_TRUE(m_manager.OnCloseQuickProjectDialog1OK(true));
    EXPECT_TRUE(m_manager.OnCloseQuickProjectDialog2OK("Shop", m_env.Root() + "other"));
    EXPECT_TRUE(Exists(m_sOther + "QuickProject1/"));
    // The folder is copied to the new place and the original thrown away, so it can be found in
    // both.
    EXPECT_TRUE(Exists(Trash() + "QuickProject1"));
    EXPECT_FALSE(Exists(m_sOwned));
    EXPECT_FALSE(Exists(m_sQuickFile));
    EXPECT_NE(std::string::npos, ReadFileText(m_sOther + "Shop.lwproj").find("QuickProject1"));
}

TEST_F(CloseProjectTest, ANewProjectFileThatCannotBeWrittenKeepsTheOldOneAndTheProject)
{
    ASSERT_TRUE(Paths::MakeFolder(m_sDocuments + "Shop.lwproj", 0700));
    // Closes directly with the answers the two dialogs would give: save, the name, then the
    // location.
    EXPECT_FALSE(m_manager.QuickProjectClose(kWindow, m_iQuick, true, "Shop", m_sDocuments));
    EXPECT_TRUE(Exists(m_sQuickFile));
    EXPECT_TRUE(m_manager.IsInUseProjectID(m_iQuick));
    // The project may leave the tree only after its new file is written, so a failed write must
    // not send this message.
    EXPECT_EQ(0u, m_callback.Count(EPM_DelProject));
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
}
} // namespace
