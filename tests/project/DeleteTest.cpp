// Deleting files, folders and projects from the project panel: the
// questions, what goes to the Trash, what leaves the tree, and what a
// refused Trash or a failed save keeps.
#include "ProjectFixture.h"
#include "Paths/Paths.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace
{
// Drives the project manager's two-step deletes against real files in a test folder: one call
// raises the question, a second call gives the answer. The fixture builds a site with a page and a
// folder, plus a second project that can hold references and links to the site's items. The tests
// then compare the recorded callbacks, the node tree and the disk with its Trash folder. A
// question has to be raised before it is answered, and the recorder is cleared after the nodes are
// built, so the counts cover only what a test does.
const int kDeleteWindow = 0;

class DeleteTest : public ProjectTest
{
protected:
    void SetUp() override
    {
        // FirstWindowWithSite returns the site's project ID and fills in the internal project's ID
        // and the site's folder path, so every later path and node here depends on it running
        // first.
        m_iSite = FirstWindowWithSite(m_iInternal, m_sSite);
        // about.html gets no node of its own. It gives the pages folder some content on disk,
        // which a definition-only delete has to leave there.
        m_env.WriteFile("Site/pages/about.html", "about");
        m_iPages = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "pages/");
        m_iPage = m_build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("Site/index.html", "disk"));
        m_env.WriteFile("Other/Other.lwproj", "");
        m_iOther = m_build.Project(kDeleteWindow, "Other", m_env.Root() + "Other/Other.lwproj");
        m_callback.Reset();
    }

    // Asks and answers Yes in one go. The && stops at a refused question, so false means either
    // that no question was raised or that the delete itself failed.
    bool DeleteFile(int iFileID)
    {
        return m_manager.OnDeleteFile(kDeleteWindow, iFileID) && m_manager.OnDeleteFileDialogOK(true);
    }

    bool DeleteFolder(int iFolderID)
    {
        return m_manager.OnDeleteFolder(kDeleteWindow, iFolderID) && m_manager.OnDeleteFolderDialogOK(true);
    }

    // Delete Definition Only, answering the save sheet with every row set to bSave.
    bool DeleteDefinitionOnly(int iProjectID, bool bSave)
    {
        // The answer false picks Delete Definition Only in the first dialog, while true would pick
        // Delete All Files. The second dialog is raised from within this answer.
        if (!m_manager.OnDeleteProject(kDeleteWindow, iProjectID) || !m_manager.OnDeleteProjectDialog1OK(false))
            return false;
        const auto* pSheet = m_callback.First<SShowDeleteProjectDialog2>(EPM_ShowDeleteProjectDialog2);
        // With no save sheet there is nothing left to answer, so the accepted first answer already
        // counts as success.
        if (pSheet == nullptr)
            return true;
        // The sheet's record is read-only, so the rows are copied, changed and passed back as the
        // user's choice. First looks through all recorded calls, so a second use in one test needs
        // a Reset before it to avoid reading the old sheet.
        std::map<int, SSaveFile> mFiles = pSheet->Files;
        for (auto& row : mFiles)
            row.second.bSaveFile = bSave;
        return m_manager.OnDeleteProjectDialog2OK(mFiles);
    }

    std::string Informative(int iCode) const
    {
        // The placeholder text makes a missing alert show up as a readable mismatch instead of a
        // null access.
        const auto* pAlert = m_callback.First<SShowAlert>(iCode);
        return pAlert != nullptr ? pAlert->informativeText : std::string("(no alert)");
    }

    std::string Trash() const { return m_env.Home() + ".local/share/Trash/files/"; }
    // A regular file stands where the Trash folder belongs, so nothing can be created below it and
    // every move to the Trash fails. It has to be called before anything is trashed, while that
    // path is still free.
    void RefuseTrash() { m_env.WriteFile("home/.local/share/Trash", "not a folder"); }

    std::string m_sSite;
    int m_iInternal = -1;
    int m_iSite = -1;
    int m_iPages = -1;
    int m_iPage = -1;
    int m_iOther = -1;
};

TEST_F(DeleteTest, QuestionsNameThePathOrProjectAndReferencesAreRefusedWithoutOne)
{
    // Both references sit in the other project but point at items of the site, so only the node
    // type tells them apart from the plain nodes asked about below.
    const int iFileRef = m_build.File(m_iOther, m_iOther, ENT_Project, m_sSite + "index.html", ENT_FileReference);
    const int iFolderRef = m_build.Folder(m_iOther, m_iOther, ENT_Project, m_sSite + "pages/", ENT_FolderReference);

    ASSERT_TRUE(m_manager.OnDeleteFile(kDeleteWindow, m_iPage));
    EXPECT_EQ("You are about to delete \"" + m_sSite + "index.html\" file. Are you sure?",
              Informative(EPM_ShowDeleteFileDialog));
    ASSERT_TRUE(m_manager.OnDeleteFolder(kDeleteWindow, m_iPages));
    EXPECT_EQ("You are about to delete \"" + m_sSite + "pages/\" folder. Are you sure?",
              Informative(EPM_ShowDeleteFolderDialog));
    ASSERT_TRUE(m_manager.OnDeleteProject(kDeleteWindow, m_iSite));
    const auto* pProject = m_callback.First<SShowAlert>(EPM_ShowDeleteProjectDialog1);
    ASSERT_NE(nullptr, pProject);
    EXPECT_EQ("Delete Definition Only", pProject->defaultButton);
    EXPECT_EQ("Delete All Files", pProject->alternateButton);
    EXPECT_NE(std::string::npos, pProject->informativeText.find("\"Site\" project"));

    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnDeleteFile(kDeleteWindow, iFileRef));
    EXPECT_FALSE(m_manager.OnDeleteFolder(kDeleteWindow, iFolderRef));
    // Window 7 and project 999 do not exist. A refusal has to be silent as well, which the empty
    // callback list shows for all four calls.
    EXPECT_FALSE(m_manager.OnDeleteFile(7, m_iPage));
    EXPECT_FALSE(m_manager.OnDeleteProject(kDeleteWindow, 999));
    EXPECT_TRUE(m_callback.Codes().empty());

    // Cancel does nothing.
    ASSERT_TRUE(m_manager.OnDeleteFile(kDeleteWindow, m_iPage));
    m_callback.Reset();
    // A cancelled answer returns false, the same value as a failed delete, so the empty callback
    // list is what tells the two apart.
    EXPECT_FALSE(m_manager.OnDeleteFileDialogOK(false));
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_TRUE(Exists(m_sSite + "index.html"));
}

TEST_F(DeleteTest, AFileSharedWithAReferenceLeavesEveryTreeAndGoesToTheTrashOnce)
{
    const int iRef = m_build.File(m_iOther, m_iOther, ENT_Project, m_sSite + "index.html", ENT_FileReference);
    // The typed text stays in memory. The Trash therefore receives \"disk\", the last content
    // written to the file, and not \"unsaved\".
    TypeText(m_iPage, "unsaved");
    ASSERT_TRUE(DeleteFile(m_iPage));
    // One callback for the page in the site and one for the reference in the other project,
    // although there is a single file on disk.
    EXPECT_EQ(2u, m_callback.Count(EPM_DelFile));
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iPage));
    EXPECT_EQ(nullptr, m_manager.FindFile(iRef));
    EXPECT_FALSE(Exists(m_sSite + "index.html"));
    EXPECT_EQ("disk", ReadFileText(Trash() + "index.html"));
    // A modified file goes without a save question.
    EXPECT_EQ(0u, m_callback.Count(EPM_ShowGenericAlert));
}

TEST_F(DeleteTest, AFileLinkTakesOnlyTheLinkAway)
{
    const std::string sLink = m_env.Root() + "Other/link.html";
    ASSERT_EQ(0, ::symlink((m_sSite + "index.html").c_str(), sLink.c_str()));
    // The link node carries the target's path as well as its own link path. A delete that went by
    // the target's path would hit m_iPage and index.html too.
    const int iLink = m_build.File(m_iOther, m_iOther, ENT_Project, m_sSite + "index.html", ENT_FileLink, sLink);
    ASSERT_TRUE(DeleteFile(iLink));
    EXPECT_EQ(1u, m_callback.Count(EPM_DelFile));
    EXPECT_EQ(nullptr, m_manager.FindFile(iLink));
    EXPECT_NE(nullptr, m_manager.FindFile(m_iPage));
    // The target is checked first because it must outlive the link. As it still exists, a link
    // left behind would be seen at the next check even if the lookup follows links.
    EXPECT_EQ("disk", ReadFileText(m_sSite + "index.html"));
    EXPECT_FALSE(Exists(sLink));
}

TEST_F(DeleteTest, OnlyAFileOpenedWithoutAProjectLeavesTheRecentFiles)
{
    // A file opened without a project is a child of the internal project, and that parent is what
    // sets it apart from the page in the site.
    const int iLoose = m_build.File(m_iInternal, m_iInternal, ENT_Project, m_env.WriteFile("loose.txt", "x"));
    ASSERT_TRUE(m_manager.InsertRecentFile(iLoose));
    ASSERT_TRUE(m_manager.InsertRecentFile(m_iPage));
    // Counted with both files inserted: deleting the page leaves the count as it is, and deleting
    // the loose file lowers it by one.
    const size_t uBefore = RecentFileEntries().size();
    ASSERT_TRUE(DeleteFile(m_iPage));
    EXPECT_EQ(uBefore, RecentFileEntries().size());
    ASSERT_TRUE(DeleteFile(iLoose));
    EXPECT_EQ(uBefore - 1, RecentFileEntries().size());
    for (const RecentFile& entry : RecentFileEntries())
        EXPECT_NE(m_env.Root() + "loose.txt", entry.ToOpen);
}

TEST_F(DeleteTest, ARefusedTrashKeepsTheNodeAndSaysWhyAVanishedItemJustLeaves)
{
    RefuseTrash();
    EXPECT_FALSE(DeleteFile(m_iPage));
    EXPECT_FALSE(DeleteFolder(m_iPages));
    // One alert for the file and one for the folder. Neither delete may announce a removed node,
    // because both items are still on disk.
    EXPECT_EQ(2u, m_callback.Count(EPM_ShowGenericAlert));
    EXPECT_EQ(0u, m_callback.Count(EPM_DelFile) + m_callback.Count(EPM_DelFolder));
    EXPECT_NE(nullptr, m_manager.FindFile(m_iPage));
    EXPECT_NE(nullptr, m_manager.FindFolder(m_iPages));
    EXPECT_TRUE(Exists(m_sSite + "index.html"));

    m_callback.Reset();
    // The Trash is still blocked here, so the delete can succeed only because a file that is
    // already gone needs no move.
    ASSERT_EQ(0, ::unlink((m_sSite + "index.html").c_str()));
    EXPECT_TRUE(DeleteFile(m_iPage));
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iPage));
    EXPECT_EQ(1u, m_callback.Count(EPM_DelFile));
    EXPECT_EQ(0u, m_callback.Count(EPM_ShowGenericAlert));
}

TEST_F(DeleteTest, DefinitionOnlyWritesTheChosenFilesAndKeepsTheItems)
{
    // The unsaved text gives the save sheet a row to answer. Without a modified file there would
    // be nothing to write back.
    TypeText(m_iPage, "typed");
    ASSERT_TRUE(m_manager.InsertRecentProject(m_iSite));
    ASSERT_TRUE(DeleteDefinitionOnly(m_iSite, true));
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowDeleteProjectDialog2));
    EXPECT_EQ(1u, m_callback.Count(EPM_DelProject));
    EXPECT_EQ(nullptr, m_manager.FindProject(m_iSite));
    EXPECT_EQ("typed", ReadFileText(m_sSite + "index.html"));
    EXPECT_TRUE(Exists(m_sSite + "pages/about.html"));
    // The project file is the one item that leaves the site folder. It goes to the Trash, so the
    // definition can still be recovered.
    EXPECT_FALSE(Exists(m_sSite + "Site.lwproj"));
    EXPECT_TRUE(Exists(Trash() + "Site.lwproj"));
    for (const RecentProject& entry : RecentProjectEntries())
        EXPECT_NE(m_sSite + "Site.lwproj", entry.ProjectPath);
}

TEST_F(DeleteTest, AChosenFileThatCannotBeSavedStopsDefinitionOnly)
{
    const std::string sLost = m_env.WriteFile("Site/css/a.css", "disk");
    const int iStyle = m_build.File(m_iSite, m_iSite, ENT_Project, sLost);
    TypeText(iStyle, "keep me");
    // The folder has to be empty before rmdir can remove it. The regular file then put at its path
    // keeps the save from writing a.css or creating its folder again.
    ASSERT_EQ(0, ::unlink(sLost.c_str()));
    ASSERT_EQ(0, ::rmdir((m_sSite + "css").c_str()));
    m_env.WriteFile("Site/css", "now a regular file");
    EXPECT_FALSE(DeleteDefinitionOnly(m_iSite, true));
    EXPECT_EQ(0u, m_callback.Count(EPM_DelProject));
    EXPECT_NE(nullptr, m_manager.FindProject(m_iSite));
    // The failed save has to stop the delete before the project closes, since the typed text now
    // exists only in memory.
    EXPECT_EQ("keep me", ContentOf(iStyle).sText);
    EXPECT_TRUE(Exists(m_sSite + "Site.lwproj"));
    EXPECT_FALSE(Exists(Trash() + "Site.lwproj"));

    // Don't Save gets past it.
    m_callback.Reset();
    EXPECT_TRUE(DeleteDefinitionOnly(m_iSite, false));
    EXPECT_EQ(nullptr, m_manager.FindProject(m_iSite));
}

TEST_F(DeleteTest, AllFilesAlsoTrashesAReferencedFolderOutsideTheProject)
{
    m_env.WriteFile("outside/shared.css", "shared");
    // The folder lies outside the site and is attached only by reference, yet Delete All Files
    // moves the real folder and its content.
    m_build.Folder(m_iSite, m_iSite, ENT_Project, m_env.Root() + "outside/", ENT_FolderReference);
    ASSERT_TRUE(m_manager.OnDeleteProject(kDeleteWindow, m_iSite));
    ASSERT_TRUE(m_manager.OnDeleteProjectDialog1OK(true));
    EXPECT_EQ(0u, m_callback.Count(EPM_ShowDeleteProjectDialog2));
    EXPECT_EQ(1u, m_callback.Count(EPM_DelProject));
    EXPECT_FALSE(Exists(m_env.Root() + "outside"));
    EXPECT_FALSE(Exists(m_sSite + "index.html"));
    EXPECT_FALSE(Exists(m_sSite + "pages"));
    EXPECT_EQ("shared", ReadFileText(Trash() + "outside/shared.css"));
    EXPECT_TRUE(Exists(Trash() + "Site.lwproj"));
}

TEST_F(DeleteTest, AllFilesOfAQuickProjectTrashesItsFileAndFolderOnce)
{
    // The test home starts without a Documents folder, so it is made before the quick project is
    // created.
    ASSERT_TRUE(Paths::MakeFolder(m_env.Home() + "Documents/", 0700));
    ASSERT_TRUE(m_manager.OnQuickNewProject(kDeleteWindow));
    // A new project is appended to the window's list, so the last ID belongs to the quick project.
    const int iQuick = m_manager.FindInterface(kDeleteWindow)->lProjectIDs.back();
    // The path is copied into a string because the project record is gone by the time the disk is
    // checked.
    const std::string sProjectFile = m_manager.FindProject(iQuick)->sProjectPath;
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnDeleteProject(kDeleteWindow, iQuick));
    ASSERT_TRUE(m_manager.OnDeleteProjectDialog1OK(true));
    EXPECT_EQ(nullptr, m_manager.FindProject(iQuick));
    EXPECT_FALSE(Exists(sProjectFile));
    EXPECT_EQ(0u, m_callback.Count(EPM_ShowGenericAlert));
    std::vector<std::string> vTrashed;
    for (const auto& entry : std::filesystem::directory_iterator(Trash()))
        vTrashed.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before comparing. The
    // shorter name sorts first. A second trashing of the folder or file would show as an extra
    // entry or an alert.
    std::sort(vTrashed.begin(), vTrashed.end());
    EXPECT_EQ((std::vector<std::string>{"QuickProject1", "QuickProject1.lwproj"}), vTrashed);
}

TEST_F(DeleteTest, ARefusedTrashKeepsTheProject)
{
    RefuseTrash();
    ASSERT_TRUE(m_manager.OnDeleteProject(kDeleteWindow, m_iSite));
    EXPECT_FALSE(m_manager.OnDeleteProjectDialog1OK(true));
    // Several items of the site could be refused, but the user gets a single alert and the project
    // stays whole.
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
    EXPECT_EQ(0u, m_callback.Count(EPM_DelProject));
    EXPECT_NE(nullptr, m_manager.FindProject(m_iSite));
    EXPECT_TRUE(Exists(m_sSite + "Site.lwproj"));
}
} // namespace
