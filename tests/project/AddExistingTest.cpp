// Existing items added as references at a project's root, from the dialog
// with a project list and from a project's own menu: the list, the checks,
// what is added and what is shown.
#include "InterfaceRecords.h"
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

namespace
{
// Starts each test with the projects "Site" and "Other" beside the internal one, and with files on
// disk that belong to no project yet. The tests open a dialog, confirm it with a list of paths,
// and compare the reported codes, the nodes at the root and the files shown.
class AddExistingTest : public ProjectTest
{
protected:
    void SetUp() override
    {
        m_iSite = FirstWindowWithSite(m_iInternal, m_sSite);
        m_env.WriteFile("Other/Other.lwproj", "");
        m_iOther = m_build.Project(kWindow, "Other", m_env.Root() + "Other/Other.lwproj");
        m_sPage = m_env.WriteFile("in/page.html", "<p>");
        m_sStyle = m_env.WriteFile("in/style.css", "p{}");
        m_sPage2 = m_env.WriteFile("in/two.html", "<p>");
        m_env.WriteFile("in/lib/a.js", "");
        // Kept without a trailing slash, as a dialog hands it over. The model stores folder paths
        // with one, so the expectations append it.
        m_sLib = m_env.Root() + "in/lib";
        // Drops what the setup itself reported, so that the tests see their own calls.
        m_callback.Reset();
    }

    // The files that were shown, in order.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> vShown;
        for (const auto& call : m_callback.m_vCalls)
        {
            // A file counts as shown when an EPM_AddOpenFile was reported for it; merely adding it
            // does not put it in this list.
            if (call.iCode != EPM_AddOpenFile)
                continue;
            const SFile* pFile = m_manager.FindFile(std::any_cast<SAddOpenFile>(call.record).iFileID);
            // A file that is gone from the model gives "?", so the comparison fails with a
            // readable line instead of following a null pointer.
            vShown.push_back(pFile != nullptr ? pFile->sPath : "?");
        }
        return vShown;
    }

    // Each row is the node type's number and the node path, in the order the model lists the
    // root's children. A folder reference reads "2 /.../in/lib/" and a file reference "5
    // /.../in/page.html".
    std::vector<std::string> RootPaths(int iProjectID) const
    {
        int iRoot = -1;
        std::string sRoot;
        ENodeType eRoot = ENT_Project;
        std::vector<STreeNode> vChilds;
        m_manager.GetRootNodeInfo(iProjectID, iRoot, sRoot, eRoot);
        m_manager.GetNodeChilds(iProjectID, iRoot, sRoot, eRoot, vChilds);
        std::vector<std::string> vPaths;
        for (const STreeNode& child : vChilds)
        {
            std::string sPath;
            m_manager.GetNodePath(child.iNodeID, child.nodeType, sPath);
            vPaths.push_back(std::to_string(child.nodeType) + " " + sPath);
        }
        return vPaths;
    }

    std::string m_sSite;
    std::string m_sPage;
    std::string m_sStyle;
    std::string m_sPage2;
    std::string m_sLib;
    int m_iInternal = -1;
    int m_iSite = -1;
    int m_iOther = -1;
};

TEST_F(AddExistingTest, TheDialogListsTheProjectsAndPreselectsTheSelectedOne)
{
    struct SCase
    {
        int iSelected;
        int iIndex;
        bool bNoneMatched;
        size_t uEntries;
    };
    // The selection decides the preselected row. "Other" is row 1 and the internal project is row
    // 2, where it appears as "No Project". With nothing selected (-1) a fourth entry is appended,
    // row 3 is chosen and the flag is set.
    const SCase cases[] = {{m_iOther, 1, false, 3}, {m_iInternal, 2, false, 3}, {-1, 3, true, 4}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.iSelected);
        m_pNeighbours->m_selection.iProjectId = c.iSelected;
        m_callback.Reset();
        ASSERT_TRUE(m_manager.OnAddExistingFilesOrFolders(kWindow));
        const auto* pDialog =
            m_callback.First<SShowAddExistingFilesOrFoldersDialog>(EPM_ShowAddExistingFilesOrFoldersDialog);
        ASSERT_NE(nullptr, pDialog);
        EXPECT_EQ('/', pDialog->sLocation.back());
        ASSERT_EQ(c.uEntries, pDialog->vProjectNames.size());
        EXPECT_EQ("Site", pDialog->vProjectNames[0]);
        EXPECT_EQ("Other", pDialog->vProjectNames[1]);
        EXPECT_EQ("No Project", pDialog->vProjectNames[2]);
        EXPECT_EQ(c.iIndex, pDialog->iProjectIndex);
        EXPECT_EQ(c.bNoneMatched, pDialog->bFlag);
    }
    // Window 4 was not created here, so the dialog is refused.
    EXPECT_FALSE(m_manager.OnAddExistingFilesOrFolders(4));
}

TEST_F(AddExistingTest, NoTargetAndItemsAlreadyAtTheRootAreRefusedAsAWhole)
{
    ASSERT_TRUE(m_manager.OnAddExistingFilesOrFolders(kWindow));
    m_callback.Reset();
    // An empty project name is refused silently, whereas a name that matches no project, such as
    // the placeholder entry, also raises an alert.
    EXPECT_FALSE(m_manager.OnAddExistingFilesOrFoldersDialogOK("", {m_sPage}));
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_FALSE(m_manager.OnAddExistingFilesOrFoldersDialogOK("-- select --", {m_sPage}));
    ASSERT_EQ(std::vector<int>{EPM_Show_AEFOF_NoSelectedProject}, m_callback.Codes());
    const auto* pAlert = m_callback.First<SShowAlert>(EPM_Show_AEFOF_NoSelectedProject);
    EXPECT_EQ("You must first select a target project for this file", pAlert->messageText);
    EXPECT_EQ("Select target project.", pAlert->informativeText);
    // Confirming the alert leads back to the dialog, where the project choice gets the focus.
    EXPECT_TRUE(m_manager.On_AEFOF_NoSelectedProject_OK());
    EXPECT_EQ(EPM_AEFOF_FocusProject, m_callback.Codes().back());

    // A same-named item with another path is no duplicate; one at that path is.
    m_env.WriteFile("elsewhere/style.css", "");
    m_build.File(m_iSite, m_iSite, ENT_Project, m_env.Root() + "elsewhere/style.css", ENT_FileReference);
    // The reference is stored with a trailing slash while the dialog passes the same folder
    // without one, so the duplicate check has to treat both spellings as equal.
    m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sLib + "/", ENT_FolderReference);
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnAddExistingFilesOrFoldersDialogOK("Site", {m_sStyle, m_sLib}));
    ASSERT_EQ(std::vector<int>{EPM_Show_AEFOF_FFExistsInProjectRoot}, m_callback.Codes());
    pAlert = m_callback.First<SShowAlert>(EPM_Show_AEFOF_FFExistsInProjectRoot);
    EXPECT_EQ("Duplicated Element", pAlert->messageText);
    EXPECT_EQ("An element with this name already exists in the project root.", pAlert->informativeText);
    EXPECT_TRUE(m_manager.On_AEFOF_FFNameExistsInProjectRoot_OK());
    EXPECT_EQ(EPM_AEFOF_AlertDone, m_callback.Codes().back());
    // The style sheet comes first in the list and is no duplicate itself, yet it is not added
    // either: all items are checked before the first one enters the model.
    EXPECT_EQ(0u, m_callback.Count(EPM_AddFile));

    // The OK call of this dialog carries no project, so the target is the one given when the
    // dialog is opened.
    ASSERT_TRUE(m_manager.OnProjectAddExistingFilesOrFolders(kWindow, m_iSite));
    m_callback.Reset();
    // The page is new but the folder is already at the root, so again nothing is added. This
    // dialog reports its own alert and closing codes.
    EXPECT_FALSE(m_manager.OnProjectAddExistingFilesOrFoldersDialogOK({m_sPage, m_sLib}));
    ASSERT_EQ(std::vector<int>{EPM_Show_PAEFOF_FFExistsInProjectRoot}, m_callback.Codes());
    EXPECT_TRUE(m_manager.On_PAEFOF_FFNameExistsInProjectRoot_OK());
    EXPECT_EQ(EPM_PAEFOF_AlertDone, m_callback.Codes().back());
    EXPECT_EQ(0u, m_callback.Count(EPM_AddFile));
}

TEST_F(AddExistingTest, TheChosenProjectGetsReferencesAndTheFirstPageAndFirstOtherFileAreShown)
{
    ASSERT_TRUE(m_manager.OnAddExistingFilesOrFolders(kWindow));
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnAddExistingFilesOrFoldersDialogOK("Other", {m_sLib, m_sPage, m_sStyle, m_sPage2}));
    EXPECT_EQ(EPM_CloseAEFOFDialog, m_callback.Codes().front());
    // The references keep the order of the chosen list here, and the folder gets its trailing
    // slash.
    EXPECT_EQ((std::vector<std::string>{"2 " + m_sLib + "/", "5 " + m_sPage, "5 " + m_sStyle, "5 " + m_sPage2}),
              RootPaths(m_iOther));
    // page.html is the first page and style.css the first other file. two.html is a second page,
    // so it is added without being shown, and the folder is not shown either.
    EXPECT_EQ((std::vector<std::string>{m_sPage, m_sStyle}), Shown());
    EXPECT_EQ(0u, m_callback.Count(EPM_SetRecentFiles));
}

TEST_F(AddExistingTest, NoProjectGoesToTheInternalProjectAndTheRecentFiles)
{
    ASSERT_TRUE(m_manager.OnAddExistingFilesOrFolders(kWindow));
    ASSERT_TRUE(m_manager.OnAddExistingFilesOrFoldersDialogOK("No Project", {m_sPage, m_sStyle}));
    EXPECT_EQ((std::vector<std::string>{"5 " + m_sPage, "5 " + m_sStyle}), RootPaths(m_iInternal));
    // The style sheet was the last item added, so it is the newest entry at the end of the recent
    // files.
    EXPECT_EQ(m_sStyle, RecentFileEntries().back().ToOpen);
}

TEST_F(AddExistingTest, AProjectsOwnDialogShowsOnlyTheLastFile)
{
    ASSERT_TRUE(m_manager.OnProjectAddExistingFilesOrFolders(kWindow, m_iSite));
    const auto* pDialog = m_callback.First<SShowLocationDialog>(EPM_ShowProjectAddExistingFilesOrFoldersDialog);
    ASSERT_NE(nullptr, pDialog);
    EXPECT_EQ('/', pDialog->sLocation.back());
    m_callback.Reset();
    const std::string sMissing = m_env.Root() + "in/missing.txt";
    ASSERT_TRUE(m_manager.OnProjectAddExistingFilesOrFoldersDialogOK({m_sPage, m_sStyle, sMissing, m_sLib, m_sPage2}));
    EXPECT_EQ(EPM_ClosePAEFOFDialog, m_callback.Codes().front());
    // The folder was chosen fourth but is listed ahead of the files; the files keep their chosen
    // order among themselves.
    EXPECT_EQ((std::vector<std::string>{"2 " + m_sLib + "/", "5 " + m_sPage, "5 " + m_sStyle, "5 " + sMissing,
                                        "5 " + m_sPage2}),
              RootPaths(m_iSite));
    // Five items were chosen and just the last file is shown, unlike the dialog with the project
    // list, which shows a first page and a first other file.
    EXPECT_EQ((std::vector<std::string>{m_sPage2}), Shown());
    // A missing path becomes an invalid reference.
    for (const auto& call : m_callback.m_vCalls)
    {
        if (call.iCode == EPM_AddFile)
        {
            const SFile* pFile = m_manager.FindFile(std::any_cast<SAddFile>(call.record).iFileID);
            // Both sides are booleans: the missing path must give an invalid file, and each of the
            // other paths a valid one.
            EXPECT_EQ(pFile->sPath != sMissing, pFile->bValid) << pFile->sPath;
        }
    }
    // No project has the id 77, so the dialog does not open.
    EXPECT_FALSE(m_manager.OnProjectAddExistingFilesOrFolders(kWindow, 77));
}
} // namespace
