// Renaming projects, folders and files in place: the name checks and their
// edit-again answers, what moves on disk and in the model, and what a failed
// step puts back.
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
// Each test works in two steps: a call such as OnFileRename names the node to edit, and the
// matching DialogOK call hands over the typed name. Between them the tests read m_callback for
// what was sent, the disk for what moved and the model for what changed. SetUp gives them two
// projects in kWindow: Site with pages/about.html and index.html, and Other, which is used for
// collisions, links and references that cross projects.
class RenameFlowsTest : public ProjectTest
{
protected:
    // Order matters here: FirstWindowWithSite fills m_sSite and m_iInternal, and the later paths
    // and nodes are built from m_sSite, which ends in a slash.
    void SetUp() override
    {
        m_iSite = FirstWindowWithSite(m_iInternal, m_sSite);
        // An item directly under a project has the project as its parent, so m_iSite is passed
        // twice with ENT_Project. about.html below hangs under the folder node instead, hence
        // ENT_Folder.
        m_iPages = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "pages/");
        m_iAbout = m_build.File(m_iSite, m_iPages, ENT_Folder, m_env.WriteFile("Site/pages/about.html", "about"));
        m_iPage = m_build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("Site/index.html", "disk"));
        // taken.html is written to disk but gets no node, so a collision with it can be found in
        // the file system and not among the parent's children.
        m_env.WriteFile("Site/taken.html", "");
        m_env.WriteFile("Other/Other.lwproj", "");
        m_iOther = m_build.Project(kWindow, "Other", m_env.Root() + "Other/Other.lwproj");
        // Drops whatever building the nodes has sent, because the tests compare Codes() with exact
        // lists.
        m_callback.Reset();
    }

    // A missing alert comes back as a marker text, so the comparison fails with a readable
    // difference instead of following a null pointer.
    std::string Informative(int iCode) const
    {
        const auto* pAlert = m_callback.First<SShowAlert>(iCode);
        return pAlert != nullptr ? pAlert->informativeText : std::string("(no alert)");
    }

    std::string m_sSite;
    // The ids stay -1 until SetUp has run. m_iInternal is the project whose loose files have their
    // recent entries renamed along with them; a file of Site does not get this.
    int m_iInternal = -1;
    int m_iSite = -1;
    int m_iPages = -1;
    int m_iAbout = -1;
    int m_iPage = -1;
    int m_iOther = -1;
};

// One refused name: what is typed, the alert code that must be the sole one sent, and the two
// texts of that alert.
struct SCheckCase
{
    const char* pszName;
    int iCode;
    const char* pszMessage;
    // With "<dir>" for the folder that holds the item.
    const char* pszInformative;
};

// Replaces the first "<dir>" and leaves a text without it as it is; 5 is the length of the marker.
// With sDir "/r/Site/", "<dir>Taken.lwproj already exists" becomes "/r/Site/Taken.lwproj already
// exists".
std::string Expand(std::string sText, const std::string& sDir)
{
    const size_t uAt = sText.find("<dir>");
    if (uAt != std::string::npos)
        sText.replace(uAt, 5, sDir);
    return sText;
}

TEST_F(RenameFlowsTest, ProjectNamesAreCheckedAndEachAlertReopensTheEditor)
{
    // The last two names separate the two kinds of collision. Taken has a project file in Site's
    // folder but no project in the model. Other is an open project whose file lies in another
    // folder, so the disk check finds no Site/Other.lwproj and the check of open projects refuses
    // it.
    const SCheckCase cases[] = {
        {"  ", EPM_Show_PR_ProjectNameIsEmpty, "Project name field is empty or contains only blanks",
         "Please write a project name."},
        {"a/b", EPM_Show_PR_NotValidProjectName, "Invalid project name",
         "a/b is not valid. Please write a valid project name."},
        {"..", EPM_Show_PR_NotValidProjectName, "Invalid project name",
         ".. is not valid. Please write a valid project name."},
        {"Taken", EPM_Show_PR_ProjectNameExistsInFS, "Error",
         "<dir>Taken.lwproj already exists in your file system. Please write a different project name."},
        {"Other", EPM_Show_PR_ProjectExistsInInterface, "Project name currently in use",
         "Other is already in use. Please write a different project name."},
    };
    m_env.WriteFile("Site/Taken.lwproj", "");
    // Runs parallel to cases, index by index, so a case added above needs its answer at the same
    // place here. On_PR_NotValidProjectName_OK stands twice because both "a/b" and ".." lead to
    // that alert.
    bool (ProjectManager::*answers[])() = {
        &ProjectManager::On_PR_ProjectNameIsEmpty_OK, &ProjectManager::On_PR_NotValidProjectName_OK,
        &ProjectManager::On_PR_NotValidProjectName_OK, &ProjectManager::On_PR_ProjectNameExistsInFS_OK,
        &ProjectManager::On_PR_ProjectNameExistsInInterface_OK};
    // One start serves all five names. A refusal keeps the pending rename, and the answer to the
    // alert asks for the editor again for the same project.
    ASSERT_TRUE(m_manager.OnProjectRename(kWindow, m_iSite));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].pszName);
        // Cleared in each round, so that First finds this round's alert and request and not those
        // of an earlier name.
        m_callback.Reset();
        EXPECT_FALSE(m_manager.OnProjectRenameDialogOK(cases[i].pszName));
        // Has to be an ASSERT: the next line follows the pointer from First without testing it.
        ASSERT_EQ(std::vector<int>{cases[i].iCode}, m_callback.Codes());
        EXPECT_EQ(cases[i].pszMessage, m_callback.First<SShowAlert>(cases[i].iCode)->messageText);
        EXPECT_EQ(Expand(cases[i].pszInformative, m_sSite), Informative(cases[i].iCode));
        // The list of codes was already checked to hold the alert alone, so a project request
        // found after this call was sent by the answer itself.
        EXPECT_TRUE((m_manager.*answers[i])());
        const auto* pAgain = m_callback.First<SProjectRequest>(EPM_ProjectRequest);
        ASSERT_NE(nullptr, pAgain);
        EXPECT_EQ(m_iSite, pAgain->iProjectID);
        EXPECT_EQ(kWindow, pAgain->iInterfaceID);
    }
    EXPECT_EQ("Site", m_manager.FindProject(m_iSite)->sProjectName);
}

TEST_F(RenameFlowsTest, FolderAndFileNamesAreCheckedAndEachAlertReopensTheEditor)
{
    m_env.WriteFile("Site/pages/taken/x", "");
    // The two ghosts have nodes but nothing on disk, so their names pass the disk check and are
    // caught among the parent's children. They are used crosswise: the folder is renamed to the
    // file node's name and the file to the folder node's name, which shows that files and folders
    // of one parent share their names.
    m_build.File(m_iSite, m_iSite, ENT_Project, m_sSite + "ghost.html");
    m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "ghost/");
    // taken.html is a file on disk, yet it blocks a folder name too: the disk check asks whether
    // anything stands at the path, whatever its kind.
    const SCheckCase folderCases[] = {
        {"", EPM_Show_FR_FolderNameIsEmpty, "Folder name field is empty or contains only blanks",
         "Please write a folder name."},
        {"a:b", EPM_Show_FR_NotValidFolderName, "Invalid folder name",
         "a:b is not valid. Please write a valid folder name."},
        {"taken.html", EPM_Show_FR_FolderNameExistsInFS, "Error",
         "<dir>taken.html already exists in your file system. Please write a different folder name."},
        {"ghost.html", EPM_Show_FR_FolderExistsInParent, "Duplicated Folder Name",
         "ghost.html already exists in this location. Please write a different folder name."},
    };
    // Same order as folderCases, one answer for each alert.
    bool (ProjectManager::*folderAnswers[])() = {
        &ProjectManager::On_FR_FolderNameIsEmpty_OK, &ProjectManager::On_FR_NotValidFolderName_OK,
        &ProjectManager::On_FR_FolderNameExistsInFS_OK, &ProjectManager::On_FR_FolderNameExistsInParent_OK};
    // pages lies directly in Site, so "<dir>" in the texts above expands to m_sSite.
    ASSERT_TRUE(m_manager.OnFolderRename(kWindow, m_iSite, m_iPages, ENT_Folder));
    for (size_t i = 0; i < std::size(folderCases); ++i)
    {
        SCOPED_TRACE(folderCases[i].pszName);
        m_callback.Reset();
        EXPECT_FALSE(m_manager.OnFolderRenameDialogOK(folderCases[i].pszName));
        ASSERT_EQ(std::vector<int>{folderCases[i].iCode}, m_callback.Codes());
        EXPECT_EQ(folderCases[i].pszMessage, m_callback.First<SShowAlert>(folderCases[i].iCode)->messageText);
        EXPECT_EQ(Expand(folderCases[i].pszInformative, m_sSite), Informative(folderCases[i].iCode));
        EXPECT_TRUE((m_manager.*folderAnswers[i])());
        // The editor is reopened on the node id and not on a name, so the answer must still know
        // which folder the refused rename was about.
        const auto* pAgain = m_callback.First<SSetItemInEditionMode>(EPM_SetFolderInEditionMode);
        ASSERT_NE(nullptr, pAgain);
        EXPECT_EQ(m_iPages, pAgain->iNodeID);
        EXPECT_EQ(m_iSite, pAgain->iProjectID);
    }

    const SCheckCase fileCases[] = {
        {" ", EPM_Show_FIR_FileNameIsEmpty, "File name field is empty or contains only blanks",
         "Please write a file name."},
        {"a/b.html", EPM_Show_FIR_NotValidFileName, "Invalid file name",
         "a/b.html is not valid. Please write a valid file name."},
        {"taken.html", EPM_Show_FIR_FileNameExistsInFS, "Error",
         "<dir>taken.html already exists in your file system. Please write a different file name."},
        {"ghost", EPM_Show_FIR_FileExistsInParent, "Duplicated File Name",
         "ghost already exists in this location. Please write a different file name."},
    };
    // Same order as fileCases; the loop below picks the answer by the index of the case.
    bool (ProjectManager::*fileAnswers[])() = {
        &ProjectManager::On_FIR_FileNameIsEmpty_OK, &ProjectManager::On_FIR_NotValidFileName_OK,
        &ProjectManager::On_FIR_FileNameExistsInFS_OK, &ProjectManager::On_FIR_FileNameExistsInParent_OK};
    ASSERT_TRUE(m_manager.OnFileRename(kWindow, m_iSite, m_iPage, ENT_File));
    for (size_t i = 0; i < std::size(fileCases); ++i)
    {
        SCOPED_TRACE(fileCases[i].pszName);
        m_callback.Reset();
        EXPECT_FALSE(m_manager.OnFileRenameDialogOK(fileCases[i].pszName));
        ASSERT_EQ(std::vector<int>{fileCases[i].iCode}, m_callback.Codes());
        EXPECT_EQ(fileCases[i].pszMessage, m_callback.First<SShowAlert>(fileCases[i].iCode)->messageText);
        EXPECT_EQ(Expand(fileCases[i].pszInformative, m_sSite), Informative(fileCases[i].iCode));
        EXPECT_TRUE((m_manager.*fileAnswers[i])());
        const auto* pAgain = m_callback.First<SSetItemInEditionMode>(EPM_SetFileInEditionMode);
        ASSERT_NE(nullptr, pAgain);
        EXPECT_EQ(m_iPage, pAgain->iNodeID);
    }
    // Eight refusals later both items still stand under their first names, so no check ran after a
    // move.
    EXPECT_TRUE(Exists(m_sSite + "index.html"));
    EXPECT_TRUE(Exists(m_sSite + "pages/about.html"));
}

// Two quiet refusals that must not be confused with the alerts above. Typing the present name
// returns false from the dialog step, while a node that does not fit the arguments is refused at
// the start.
TEST_F(RenameFlowsTest, UnchangedNamesUnknownNodesAndWrongKindsSendNothing)
{
    ASSERT_TRUE(m_manager.OnProjectRename(kWindow, m_iSite));
    EXPECT_FALSE(m_manager.OnProjectRenameDialogOK("Site"));
    ASSERT_TRUE(m_manager.OnFolderRename(kWindow, m_iSite, m_iPages, ENT_Folder));
    EXPECT_FALSE(m_manager.OnFolderRenameDialogOK("pages"));
    ASSERT_TRUE(m_manager.OnFileRename(kWindow, m_iSite, m_iPage, ENT_File));
    EXPECT_FALSE(m_manager.OnFileRenameDialogOK("index.html"));
    // index.html is a plain file, so asking for it as a link fails: the type passed in must match
    // the node's own. The next calls pass a folder to the file flow, a folder of Site together
    // with Other's project id, and a window number other than kWindow.
    EXPECT_FALSE(m_manager.OnFileRename(kWindow, m_iSite, m_iPage, ENT_FileLink));
    EXPECT_FALSE(m_manager.OnFileRename(kWindow, m_iSite, m_iPages, ENT_Folder));
    EXPECT_FALSE(m_manager.OnFolderRename(kWindow, m_iOther, m_iPages, ENT_Folder));
    EXPECT_FALSE(m_manager.OnProjectRename(9, m_iSite));
    // Nothing is reset on the way, so this covers the whole test.
    EXPECT_TRUE(m_callback.Codes().empty());
}

TEST_F(RenameFlowsTest, AProjectRenameWritesTheNewFileDropsTheOldAndRenamesTheRecentEntry)
{
    // The entry must exist before the rename, or there would be nothing to rename in the list. The
    // reset after it removes the message that the insertion may have sent.
    ASSERT_TRUE(m_manager.InsertRecentProject(m_iSite));
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnProjectRename(kWindow, m_iSite));
    ASSERT_TRUE(m_manager.OnProjectRenameDialogOK("Shop"));
    // The project's own change is sent before the new recent list.
    EXPECT_EQ((std::vector<int>{EPM_RenameProject, EPM_SetRecentProjects}), m_callback.Codes());
    const auto* pRenamed = m_callback.First<SRenameProject>(EPM_RenameProject);
    EXPECT_EQ(m_sSite + "Shop.lwproj", pRenamed->sProjectPath);
    EXPECT_EQ("Shop", pRenamed->sProjectName);
    EXPECT_TRUE(Exists(m_sSite + "Shop.lwproj"));
    EXPECT_FALSE(Exists(m_sSite + "Site.lwproj"));
    // The items stay where they are.
    EXPECT_TRUE(Exists(m_sSite + "index.html"));
    // Both name and path must follow. An entry with the new name and the old path would point at a
    // file that the rename has removed.
    EXPECT_EQ("Shop", RecentProjectEntries().back().ProjectName);
    EXPECT_EQ(m_sSite + "Shop.lwproj", RecentProjectEntries().back().ProjectPath);
}

// Makes the write of the new project file fail by limiting the size of files the process may
// write, then checks that the change already made to the model is undone and announced again.
TEST_F(RenameFlowsTest, AnUnwrittenProjectFileRenamesTheModelBack)
{
    ASSERT_TRUE(m_manager.OnProjectRename(kWindow, m_iSite));
    rlimit old{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
    rlimit small = old;
    // Just the soft limit is lowered. An ordinary process may raise it again up to the hard limit,
    // which is how the old value is restored below.
    small.rlim_cur = 16;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead, so this has to come before the limit is set.
    void (*pOldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    const bool bRenamed = m_manager.OnProjectRenameDialogOK("Shop");
    // Restored before any check is made, since the limit holds for the whole process and would
    // also cut short a result file of the test run. The handler goes back last, once no write can
    // run into the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, pOldHandler);

    EXPECT_FALSE(bRenamed);
    // The window is told of the new name before the file is written, so a failure needs a second
    // EPM_RenameProject to take it back after the alert.
    EXPECT_EQ((std::vector<int>{EPM_RenameProject, EPM_ShowGenericAlert, EPM_RenameProject}), m_callback.Codes());
    // First would give the rename to Shop; the one that takes it back is the last call recorded.
    const SRenameProject& back = std::any_cast<const SRenameProject&>(m_callback.m_vCalls.back().record);
    EXPECT_EQ("Site", back.sProjectName);
    EXPECT_EQ("Site", m_manager.FindProject(m_iSite)->sProjectName);
    EXPECT_EQ(m_sSite + "Site.lwproj", m_manager.FindProject(m_iSite)->sProjectPath);
    EXPECT_EQ("", ReadFileText(m_sSite + "Site.lwproj"));
    EXPECT_FALSE(Exists(m_sSite + "Shop.lwproj"));
}

TEST_F(RenameFlowsTest, AFolderRenameMovesItOnDiskAndReportsEveryPathBelow)
{
    ASSERT_TRUE(m_manager.OnFolderRename(kWindow, m_iSite, m_iPages, ENT_Folder));
    ASSERT_TRUE(m_manager.OnFolderRenameDialogOK("docs"));
    // The file below is reported before the folder itself. A receiver must therefore cope with a
    // child's new path while the folder still has its old one.
    EXPECT_EQ((std::vector<int>{EPM_RenameFile, EPM_RenameFolder}), m_callback.Codes());
    EXPECT_EQ(m_sSite + "docs/about.html", m_callback.First<SRenameFile>(EPM_RenameFile)->sPath);
    EXPECT_EQ(m_sSite + "docs/", m_callback.First<SRenameFolder>(EPM_RenameFolder)->sPath);
    EXPECT_EQ(m_sSite + "docs/", m_manager.FindFolder(m_iPages)->sPath);
    EXPECT_EQ(m_sSite + "docs/about.html", m_manager.FindFile(m_iAbout)->sPath);
    EXPECT_EQ("about", ReadFileText(m_sSite + "docs/about.html"));
    EXPECT_FALSE(Exists(m_sSite + "pages"));
}

TEST_F(RenameFlowsTest, LinksAreReplacedByNewLinksAndTheirTargetsStay)
{
    const std::string sFileLink = m_env.Root() + "Other/home.html";
    const std::string sFolderLink = m_env.Root() + "Other/linked";
    // The links are made without a trailing slash, and their targets too, so the targets read back
    // below have none either. The folder node, in contrast, stores its target and its link path
    // with a slash.
    ASSERT_EQ(0, ::symlink((m_sSite + "index.html").c_str(), sFileLink.c_str()));
    ASSERT_EQ(0, ::symlink((m_sSite + "pages").c_str(), sFolderLink.c_str()));
    const int iFileLink = m_build.File(m_iOther, m_iOther, ENT_Project, m_sSite + "index.html", ENT_FileLink, sFileLink);
    const int iFolderLink =
        m_build.Folder(m_iOther, m_iOther, ENT_Project, m_sSite + "pages/", ENT_FolderLink, sFolderLink + "/");

    // The file name is tested beside the link, not beside its target.
    m_env.WriteFile("Other/taken.html", "");
    ASSERT_TRUE(m_manager.OnFileRename(kWindow, m_iOther, iFileLink, ENT_FileLink));
    EXPECT_FALSE(m_manager.OnFileRenameDialogOK("taken.html"));
    EXPECT_EQ(m_env.Root() + "Other/taken.html already exists in your file system. Please write a different file name.",
              Informative(EPM_Show_FIR_FileNameExistsInFS));

    // Follows a refused name with neither an answer to the alert nor a new OnFileRename, so the
    // pending rename outlives the refusal.
    ASSERT_TRUE(m_manager.OnFileRenameDialogOK("start.html"));
    EXPECT_EQ(m_sSite + "index.html", LinkTarget(m_env.Root() + "Other/start.html"));
    EXPECT_FALSE(Exists(sFileLink));
    EXPECT_EQ("disk", ReadFileText(m_sSite + "index.html"));
    EXPECT_EQ(m_env.Root() + "Other/start.html", m_manager.FindFile(iFileLink)->sLinkPath);
    // Both nodes have the same target path. Renaming the link changes its sLinkPath and must leave
    // the plain file's node in Site alone.
    EXPECT_EQ(m_sSite + "index.html", m_manager.FindFile(m_iPage)->sPath);

    ASSERT_TRUE(m_manager.OnFolderRename(kWindow, m_iOther, iFolderLink, ENT_FolderLink));
    ASSERT_TRUE(m_manager.OnFolderRenameDialogOK("shared"));
    EXPECT_EQ(m_sSite + "pages", LinkTarget(m_env.Root() + "Other/shared"));
    EXPECT_FALSE(Exists(sFolderLink));
    EXPECT_TRUE(Exists(m_sSite + "pages/about.html"));
    EXPECT_EQ(m_sSite + "pages/", m_manager.FindFolder(m_iPages)->sPath);
}

TEST_F(RenameFlowsTest, ANameTheModelRefusesMovesTheFileBack)
{
    // Another node holds the new path while nothing stands there on disk.
    const int iGhost = m_build.File(m_iOther, m_iOther, ENT_Project, m_sSite + "ghost.html");
    ASSERT_TRUE(m_manager.OnFileRename(kWindow, m_iSite, m_iPage, ENT_File));
    EXPECT_FALSE(m_manager.OnFileRenameDialogOK("ghost.html"));
    // This refusal sends nothing, not even an alert; the return value is the sole sign of it.
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_EQ("disk", ReadFileText(m_sSite + "index.html"));
    EXPECT_FALSE(Exists(m_sSite + "ghost.html"));
    EXPECT_EQ(m_sSite + "index.html", m_manager.FindFile(m_iPage)->sPath);
    EXPECT_EQ(m_sSite + "ghost.html", m_manager.FindFile(iGhost)->sPath);
}

TEST_F(RenameFlowsTest, OnlyAFileOfTheInternalProjectRenamesItsRecentEntry)
{
    const int iLoose = m_build.File(m_iInternal, m_iInternal, ENT_Project, m_env.WriteFile("loose.txt", "x"));
    ASSERT_TRUE(m_manager.InsertRecentFile(iLoose));
    // index.html gets a recent entry as well, so the count of 0 below comes from its project and
    // not from a missing entry.
    ASSERT_TRUE(m_manager.InsertRecentFile(m_iPage));
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnFileRename(kWindow, m_iSite, m_iPage, ENT_File));
    ASSERT_TRUE(m_manager.OnFileRenameDialogOK("home.html"));
    EXPECT_EQ(0u, m_callback.Count(EPM_SetRecentFiles));

    ASSERT_TRUE(m_manager.OnFileRename(kWindow, m_iInternal, iLoose, ENT_File));
    ASSERT_TRUE(m_manager.OnFileRenameDialogOK("notes.txt"));
    // Counts both renames, as nothing was reset between them: none for the file of Site, one for
    // the loose file.
    EXPECT_EQ(1u, m_callback.Count(EPM_SetRecentFiles));
    bool bRenamed = false;
    for (const RecentFile& entry : RecentFileEntries())
    {
        // Looks at each entry, so an old entry left beside the renamed one fails the test too.
        EXPECT_NE(m_env.Root() + "loose.txt", entry.ToOpen);
        bRenamed = bRenamed || (entry.ToOpen == m_env.Root() + "notes.txt" && entry.ToShow == "notes.txt");
    }
    EXPECT_TRUE(bRenamed);
}

TEST_F(RenameFlowsTest, AModifiedFileKeepsItsTextAndMarkAndSharingNodesFollow)
{
    // The reference in Other has the same path as index.html, so one rename must reach two nodes
    // in two projects. That is the 2 expected below.
    const int iRef = m_build.File(m_iOther, m_iOther, ENT_Project, m_sSite + "index.html", ENT_FileReference);
    TypeText(m_iPage, "unsaved");
    ASSERT_TRUE(m_manager.OnFileRename(kWindow, m_iSite, m_iPage, ENT_File));
    ASSERT_TRUE(m_manager.OnFileRenameDialogOK("home.html"));
    EXPECT_EQ(2u, m_callback.Count(EPM_RenameFile));
    EXPECT_EQ("unsaved", ContentOf(m_iPage).sText);
    EXPECT_TRUE(ContentOf(m_iPage).bModified);
    EXPECT_EQ(m_sSite + "home.html", m_manager.FindFile(iRef)->sPath);
    // A rename moves the file as it is on disk and does not save: the typed text stays in memory,
    // still marked as modified.
    EXPECT_EQ("disk", ReadFileText(m_sSite + "home.html"));
}

TEST_F(RenameFlowsTest, ANameTooLongForTheDiskLeavesTheModel)
{
    ASSERT_TRUE(m_manager.OnFileRename(kWindow, m_iSite, m_iPage, ENT_File));
    // 300 letters plus ".html" make 305 bytes, over the 255 that common Linux file systems allow
    // for one name. The name has no forbidden character, so it is the disk that turns it down.
    EXPECT_FALSE(m_manager.OnFileRenameDialogOK(std::string(300, 'n') + ".html"));
    EXPECT_EQ(0u, m_callback.Count(EPM_RenameFile));
    EXPECT_EQ(m_sSite + "index.html", m_manager.FindFile(m_iPage)->sPath);
    EXPECT_TRUE(Exists(m_sSite + "index.html"));
}
} // namespace
