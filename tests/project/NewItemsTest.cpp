// Opening files and folders without a project, new folders and new files,
// below the binder.
#include "ProjectFixture.h"
#include "Paths/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace
{
// Exercises opening files and folders without a project, and making new folders and files, by
// calling the project manager and checking three things: the recorded codes, the node tree and the
// disk. The dialog flows share a pattern: an opening call stores a request, an answer checks the
// name and either acts or raises an alert, and the reply to the alert leads back to the dialog. A
// refused answer keeps the request, so several answers can follow one opening. Tests clear the
// recorder between steps, because most checks compare the whole list of codes.
class NewItemsTest : public ProjectTest
{
protected:
    // Opens window 0, whose non-project files live under project id 0, and makes the Documents
    // folder the dialogs use by default.
    void SetUp() override
    {
        m_manager.CreateFirstInterface();
        m_sDocuments = m_env.Home() + "Documents/";
        ASSERT_TRUE(Paths::MakeFolder(m_sDocuments, 0700));
        m_callback.Reset();
    }

    std::vector<std::string> Children(int iProjectID, int iNodeID, ENodeType eType)
    {
        std::string sName;
        // GetNodeChilds takes the name of the node along with its id, so the name is looked up
        // first.
        m_manager.GetNodeName(iNodeID, eType, sName);
        std::vector<STreeNode> vChilds;
        m_manager.GetNodeChilds(iProjectID, iNodeID, sName, eType, vChilds);
        std::vector<std::string> vNames;
        // Each row reads as type number and name, so a check also catches a node of the wrong
        // kind: 1 is a folder, 4 a file inside a folder, 5 a file reference.
        for (const STreeNode& child : vChilds)
            vNames.push_back(std::to_string(child.nodeType) + " " + child.sNodeName);
        return vNames;
    }

    bool InRecentFiles(const std::string& sPath)
    {
        const RecentFileList& vList = RecentFileEntries();
        // Compares the exact path, letter case and closing slash included.
        return std::any_of(vList.begin(), vList.end(), [&](const RecentFile& f) { return f.ToOpen == sPath; });
    }

    // The id of the file node the last code 188 added.
    int LastAddedFile() const
    {
        // Stays -1 when no file was added since the last Reset; tests check for this where they go
        // on to use the id.
        int iFileID = -1;
        for (const auto& call : m_callback.m_vCalls)
        {
            // The code has to be tested before the cast, because any_cast throws on a record of
            // another type. Later matches overwrite earlier ones, which leaves the last.
            if (call.iCode == EPM_AddFile)
                iFileID = std::any_cast<SAddFile>(call.record).iFileID;
        }
        return iFileID;
    }

    std::string m_sDocuments;
};

void ExpectAlertTexts(const SShowAlert* pAlert, const std::vector<std::string>& vTexts)
{
    // Stops this helper before the null pointer is read. The calling test goes on, since the
    // assertion returns only from here.
    ASSERT_NE(nullptr, pAlert);
    EXPECT_EQ(vTexts, (std::vector<std::string>{pAlert->messageText, pAlert->defaultButton, pAlert->alternateButton,
                                                pAlert->otherButton, pAlert->informativeText}));
}

// Open.

TEST_F(NewItemsTest, OpenFileDialogRefusesAFirstLevelPathOnlyExactly)
{
    const std::string sFile = m_env.WriteFile("home/Documents/a.html", "<p>a</p>");
    ASSERT_TRUE(m_manager.OnOpenFile(0));
    EXPECT_TRUE(m_manager.OnOpenFileDialogOK(sFile));
    // The recorder was not cleared after the opening, so entry 0 is the code of the location
    // dialog and the answer starts at entry 1.
    EXPECT_EQ(56, m_callback.Codes().at(1));
    EXPECT_TRUE(InRecentFiles(sFile));
    m_callback.Reset();
    // No new opening is needed: the request outlives an answer that succeeded.
    EXPECT_FALSE(m_manager.OnOpenFileDialogOK(sFile));
    EXPECT_EQ(std::vector<int>{57}, m_callback.Codes());
    ExpectAlertTexts(m_callback.First<SShowAlert>(57),
                     {"Duplicated File Name", "OK", "", "",
                      sFile + " already exists in the non-project root. Please choose a different file name."});
    m_callback.Reset();
    EXPECT_TRUE(m_manager.On_OF_FileNameExistsInInternalProject_OK());
    EXPECT_EQ(std::vector<int>{58}, m_callback.Codes());
    EXPECT_EQ(0, m_callback.First<SInterfaceRequest>(58)->iInterfaceID);
    // The same file under another letter case is another path.
    EXPECT_TRUE(m_manager.OnOpenFileDialogOK(m_sDocuments + "A.html"));
    EXPECT_EQ(2u, Children(0, 0, ENT_Project).size());
}

TEST_F(NewItemsTest, OutsideEntriesAddWithoutAsking)
{
    const std::string sFile = m_env.WriteFile("a.html", "<p>a</p>");
    EXPECT_TRUE(m_manager.OnOpenFileFromFinder(0, sFile));
    // Given again, the file open under that path is shown, not added twice.
    EXPECT_TRUE(m_manager.OnOpenFileFromFinder(0, sFile));
    EXPECT_EQ((std::vector<std::string>{"5 a.html"}), Children(0, 0, ENT_Project));
    m_callback.Reset();
    // Window 7 does not exist. An unknown window or an empty path is refused without a single
    // code, so nothing reaches the screen.
    EXPECT_FALSE(m_manager.OnOpenFileFromFinder(7, sFile));
    EXPECT_FALSE(m_manager.OnOpenFolderFromFinder(7, sFile));
    EXPECT_FALSE(m_manager.OnOpenFileFromDragAndDrop(7, sFile));
    EXPECT_FALSE(m_manager.OnOpenFile(7));
    EXPECT_FALSE(m_manager.OnOpenFileFromFinder(0, ""));
    EXPECT_TRUE(m_callback.Codes().empty());

    m_env.WriteFile("site/css/s.css", "a{}");
    const std::string sPage = m_env.WriteFile("site/index.html", "<p></p>");
    m_callback.Reset();
    // The folder is given without a closing slash. Two folders, site and css, and two files, s.css
    // and index.html, are added, but none of them is opened or listed as recent.
    EXPECT_TRUE(m_manager.OnOpenFolderFromFinder(0, m_env.Root() + "site"));
    EXPECT_EQ(0u, m_callback.Count(EPM_AddOpenFile));
    EXPECT_EQ(2u, m_callback.Count(EPM_AddFolder));
    EXPECT_EQ(2u, m_callback.Count(EPM_AddFile));
    EXPECT_FALSE(InRecentFiles(sPage));
    EXPECT_FALSE(InRecentFiles(m_env.Root() + "site/"));
}

TEST_F(NewItemsTest, FileDroppedOnAnEditorShowsTheProjectsFile)
{
    const std::string sFile = m_env.WriteFile("home/Documents/P/a.html", "<p>a</p>");
    const int iProject = m_build.Project(0, "P", m_sDocuments + "P.lwproj");
    const int iFile = m_build.File(iProject, iProject, ENT_Project, sFile, ENT_FileReference);
    // The first round finds the file closed and the second finds it open; neither may add a row to
    // the non-project files.
    for (int i = 0; i < 2; ++i)
    {
        m_callback.Reset();
        // The dropped path differs from the project's file in one letter's case and still finds
        // it, unlike the open dialog, which tells the two apart.
        EXPECT_TRUE(m_manager.OnOpenFileFromDragAndDrop(0, m_sDocuments + "P/A.html"));
        EXPECT_EQ(0u, m_callback.Count(EPM_AddFile));
        EXPECT_TRUE(Children(0, 0, ENT_Project).empty());
    }
    EXPECT_TRUE(m_manager.IsFileOpenedInInterface(0, iFile));
}

// New folder.

TEST_F(NewItemsTest, NewFolderSuggestionCountsOnlyTheDisk)
{
    std::string sName = "preset";
    // No request is open yet, so the call fails and leaves the caller's string as it was.
    EXPECT_FALSE(m_manager.GetNewFolderSuggestedName(sName));
    EXPECT_EQ("preset", sName);
    m_env.WriteFile("home/Documents/P/New Folder/x", "");
    m_env.WriteFile("home/Documents/P/New Folder 1/x", "");
    const int iProject = m_build.Project(0, "P", m_sDocuments + "P.lwproj");
    const int iFolder = m_build.Folder(iProject, iProject, ENT_Project, m_sDocuments + "P/");
    // This folder exists only in the tree. The suggestion looks at the disk, where New Folder and
    // New Folder 1 are taken, and so offers New Folder 2.
    m_build.Folder(iProject, iFolder, ENT_Folder, m_sDocuments + "P/New Folder 2/");
    ASSERT_TRUE(m_manager.OnNewFolder(0, iProject, iFolder, ENT_Folder));
    const SShowNewFolder* pRecord = m_callback.First<SShowNewFolder>(59);
    ASSERT_NE(nullptr, pRecord);
    EXPECT_EQ(m_sDocuments + "P/", pRecord->sContainerPath);
    EXPECT_EQ("New Folder 2", pRecord->sFolderName);
    EXPECT_TRUE(m_manager.GetNewFolderSuggestedName(sName));
    EXPECT_EQ("New Folder 2", sName);
    m_callback.Reset();
    // The offered name is refused all the same, because the answer also compares with the rows of
    // the parent.
    EXPECT_FALSE(m_manager.OnNewFolderDialogOK("New Folder 2"));
    EXPECT_EQ(std::vector<int>{63}, m_callback.Codes());
    // A project itself cannot be the parent here, and an unknown project id is refused as well.
    EXPECT_FALSE(m_manager.OnNewFolder(0, iProject, iProject, ENT_Project));
    EXPECT_FALSE(m_manager.OnNewFolder(0, 99, iFolder, ENT_Folder));
}

TEST_F(NewItemsTest, NewFolderChecksPutTheRowBackIntoEditing)
{
    m_env.WriteFile("home/Documents/P/taken.txt", "");
    const int iProject = m_build.Project(0, "P", m_sDocuments + "P.lwproj");
    const int iFolder = m_build.Folder(iProject, iProject, ENT_Project, m_sDocuments + "P/");
    // A file node without a file on disk, so the disk check passes and only the check of the
    // parent's rows can raise 63. In turn taken.txt is on disk without a node.
    m_build.File(iProject, iFolder, ENT_Folder, m_sDocuments + "P/Images");
    struct SRow
    {
        std::string sName;
        int iAlert;
        std::function<bool(ProjectManager&)> fnAnswer;
        std::string sInformative;
    };
    const std::vector<SRow> vRows = {
        {"   ", 60, [](ProjectManager& m) { return m.On_NF_FolderNameIsEmpty_OK(); }, "Please write a folder name."},
        {"a:b", 61, [](ProjectManager& m) { return m.On_NF_NotValidFolderName_OK(); },
         "a:b is not valid. Please write a valid folder name."},
        {"taken.txt", 62, [](ProjectManager& m) { return m.On_NF_FolderNameExistsInFS_OK(); },
         m_sDocuments + "P/taken.txt already exists in your file system. Please write a different folder name."},
        {"Images", 63, [](ProjectManager& m) { return m.On_NF_FolderNameExistsInParent_OK(); },
         "Images already exists in this location. Please write a different folder name."},
    };
    // One opening serves the whole table, since each refusal keeps the request.
    ASSERT_TRUE(m_manager.OnNewFolder(0, iProject, iFolder, ENT_Folder));
    for (const SRow& row : vRows)
    {
        SCOPED_TRACE(row.sName);
        m_callback.Reset();
        EXPECT_FALSE(m_manager.OnNewFolderDialogOK(row.sName));
        EXPECT_EQ(std::vector<int>{row.iAlert}, m_callback.Codes());
        ASSERT_NE(nullptr, m_callback.First<SShowAlert>(row.iAlert));
        EXPECT_EQ(row.sInformative, m_callback.First<SShowAlert>(row.iAlert)->informativeText);
        m_callback.Reset();
        EXPECT_TRUE(row.fnAnswer(m_manager));
        const auto* pEdit = m_callback.First<SSetNewFolderInEditionMode>(64);
        ASSERT_NE(nullptr, pEdit);
        // The reply has to name the same window, project and container as the opening, or the
        // wrong row would go back into editing.
        EXPECT_EQ((std::vector<int>{0, iProject, iFolder, ENT_Folder, -1}),
                  (std::vector<int>{pEdit->iInterfaceID, pEdit->iProjectID, pEdit->iContainerID, pEdit->containerType,
                                    pEdit->iNumber}));
    }
    m_callback.Reset();
    // Differs from the row Images only in letter case and is accepted, so the names in a parent
    // are compared exactly.
    EXPECT_TRUE(m_manager.OnNewFolderDialogOK("images"));
    EXPECT_TRUE(Exists(m_sDocuments + "P/images/"));
    EXPECT_EQ(std::vector<int>{184}, m_callback.Codes());
}

TEST_F(NewItemsTest, NewFolderUnderAReferenceOrALinkGoesWhereItPoints)
{
    m_env.WriteFile("ref/x", "");
    m_env.WriteFile("target/x", "");
    // The file is written only to create the folder P, which must exist before the link can be
    // placed in it.
    m_env.WriteFile("home/Documents/P/x", "");
    ASSERT_EQ(0, symlink((m_env.Root() + "target").c_str(), (m_sDocuments + "P/lnk").c_str()));
    const int iProject = m_build.Project(0, "P", m_sDocuments + "P.lwproj");
    const int iRef = m_build.Folder(iProject, iProject, ENT_Project, m_env.Root() + "ref/", ENT_FolderReference);
    // A link node carries two paths: the target it leads to and, as the last argument, the place
    // of the link itself.
    const int iLink = m_build.Folder(iProject, iProject, ENT_Project, m_env.Root() + "target/", ENT_FolderLink,
                                     m_sDocuments + "P/lnk/");
    for (const auto& [iParent, eType] : {std::pair{iRef, ENT_FolderReference}, std::pair{iLink, ENT_FolderLink}})
    {
        ASSERT_TRUE(m_manager.OnNewFolder(0, iProject, iParent, eType));
        m_callback.Reset();
        EXPECT_TRUE(m_manager.OnNewFolderDialogOK("made"));
        // The new node is a plain folder of type 1, whether its parent is a reference or a link.
        EXPECT_EQ((std::vector<std::string>{"1 made"}), Children(iProject, iParent, eType));
    }
    // Made in the folder the parent points to. The same name works twice because the two parents
    // lie in different places.
    EXPECT_TRUE(Exists(m_env.Root() + "ref/made/"));
    EXPECT_TRUE(Exists(m_env.Root() + "target/made/"));
}

// New file.

TEST_F(NewItemsTest, NewFileProjectListFollowsTheTreeSelection)
{
    struct SRow
    {
        const char* pWhat;
        bool bProjects;
        int iSelected; // -2: project B, -3: the internal project
        std::vector<std::string> vNames;
        int iIndex;
        bool bForce;
    };
    // The index marks the preselected name. With projects but no selection the extra entry --
    // select -- is added last, at 3, and the user has to change it. A selection in B picks 1 and
    // leaves that entry out.
    const std::vector<SRow> vRows = {
        {"no projects", false, -1, {"No Project"}, 0, true},
        {"A and B, no selection", true, -1, {"A", "B", "No Project", "-- select --"}, 3, true},
        {"selection in B", true, -2, {"A", "B", "No Project"}, 1, false},
        {"non-project files", true, -3, {"A", "B", "No Project"}, 2, false},
    };
    int iB = -1;
    for (const SRow& row : vRows)
    {
        SCOPED_TRACE(row.pWhat);
        // The projects are made once, at the first row that wants them, and stay for the rows
        // after it. The row without projects therefore has to come first.
        if (row.bProjects && iB == -1)
        {
            m_build.Project(0, "A");
            iB = m_build.Project(0, "B");
        }
        // Turns the row's mark into a project id: -2 becomes the id of B, -3 becomes 0 for the
        // non-project files, and anything else means no selection.
        m_pNeighbours->m_selection.iProjectId = row.iSelected == -2 ? iB : row.iSelected == -3 ? 0 : -1;
        m_callback.Reset();
        ASSERT_TRUE(m_manager.OnNewFile(0));
        const SShowNewFileDialog* pDialog = m_callback.First<SShowNewFileDialog>(70);
        ASSERT_NE(nullptr, pDialog);
        EXPECT_EQ(row.vNames, pDialog->vProjectNames);
        EXPECT_EQ(row.iIndex, pDialog->iProjectIndex);
        EXPECT_EQ(row.bForce, pDialog->bMustChangeProject);
        EXPECT_EQ("Untitled", pDialog->sFileName);
        EXPECT_EQ(m_sDocuments, pDialog->sLocation);
        EXPECT_FALSE(pDialog->vTemplates.empty());
    }
    m_callback.Reset();
    // The opening of the last row is still in force. The name is good, so the alert can only be
    // about the project choice.
    EXPECT_FALSE(m_manager.OnNewFileDialogOK("-- select --", "a.html", m_sDocuments, "HTML File"));
    EXPECT_EQ(std::vector<int>{72}, m_callback.Codes());
    m_callback.Reset();
    // This reply has a code of its own, 77, while the replies about the file name share 78.
    EXPECT_TRUE(m_manager.On_NFI_NoSelectedProject_OK());
    EXPECT_EQ(std::vector<int>{77}, m_callback.Codes());
    m_callback.Reset();
    EXPECT_TRUE(m_manager.On_NFI_FileNameIsEmpty_OK());
    EXPECT_TRUE(m_manager.On_NFI_NotValidFileName_OK());
    EXPECT_EQ((std::vector<int>{78, 78}), m_callback.Codes());
}

TEST_F(NewItemsTest, NewFileReplaceIsAskedAndActsOnce)
{
    const std::string sOld = m_env.WriteFile("home/Documents/x.html", "old");
    m_env.WriteFile("home/Documents/w.html", "w");
    ASSERT_TRUE(m_manager.OnNewFile(0));
    m_callback.Reset();
    // The closing slash is cut off on purpose; the alert must still show the full path with the
    // slash between folder and name.
    EXPECT_FALSE(m_manager.OnNewFileDialogOK("No Project", "x.html", m_sDocuments.substr(0, m_sDocuments.size() - 1),
                                             "HTML File"));
    EXPECT_EQ(std::vector<int>{75}, m_callback.Codes());
    ExpectAlertTexts(m_callback.First<SShowAlert>(75),
                     {"\"x.html\" already exists in your file system. Do you want to replace it?", "Replace", "Cancel", "",
                      sOld + " already exists. Replacing it will overwrite its current contents."});
    m_callback.Reset();
    // Declining goes back to the dialog and leaves the file alone.
    EXPECT_TRUE(m_manager.On_NFI_FileNameExistsInFS_OK(false));
    EXPECT_EQ(std::vector<int>{78}, m_callback.Codes());
    EXPECT_EQ("old", ReadFileText(sOld));

    EXPECT_FALSE(m_manager.OnNewFileDialogOK("No Project", "x.html", m_sDocuments, "HTML File"));
    m_callback.Reset();
    EXPECT_TRUE(m_manager.On_NFI_FileNameExistsInFS_OK(true));
    // The dialog closes before anything else is reported, so 71 has to be the first code.
    EXPECT_EQ(71, m_callback.Codes().front());
    const int iNew = LastAddedFile();
    ASSERT_NE(-1, iNew);
    EXPECT_NE("old", ReadFileText(sOld));
    EXPECT_TRUE(InRecentFiles(sOld));

    // Typed into the new file, then a late second Replace.
    ASSERT_TRUE(m_manager.SetFileContent(iNew, "typed"));
    m_callback.Reset();
    // The pending replace was used up by the first reply. If it still held, a second click would
    // overwrite what was typed since.
    EXPECT_FALSE(m_manager.On_NFI_FileNameExistsInFS_OK(true));
    EXPECT_FALSE(m_manager.On_NFI_FileNameExistsInFS_OK(false));
    EXPECT_TRUE(m_callback.Codes().empty());
    std::string sText;
    ASSERT_TRUE(m_manager.GetFileContent(iNew, sText));
    EXPECT_EQ("typed", sText);
    EXPECT_TRUE(Exists(sOld));

    // Another name asks again.
    EXPECT_FALSE(m_manager.OnNewFileDialogOK("No Project", "w.html", m_sDocuments, "HTML File"));
    EXPECT_EQ(std::vector<int>{75}, m_callback.Codes());
    EXPECT_EQ("w", ReadFileText(m_sDocuments + "w.html"));
}

TEST_F(NewItemsTest, NewFileOfAProjectStaysOutOfTheRecentFiles)
{
    m_build.Project(0, "A", m_sDocuments + "A.lwproj");
    ASSERT_TRUE(m_manager.OnNewFile(0));
    EXPECT_TRUE(m_manager.OnNewFileDialogOK("A", "a.css", m_sDocuments, "CSS File"));
    EXPECT_TRUE(Exists(m_sDocuments + "a.css"));
    // Only files made under No Project go to the recent list, as x.html does in the test above.
    EXPECT_FALSE(InRecentFiles(m_sDocuments + "a.css"));
}

// One file on disk is one row: the next reading of the folders from disk
// finds the new file already there.
TEST_F(NewItemsTest, NewFileInsideAFolderOfTheProjectIsThatFoldersOneRow)
{
    const std::string sCss = m_sDocuments + "A/css/";
    ASSERT_TRUE(Paths::MakeFolder(sCss, 0700));
    const int iA = m_build.Project(0, "A", m_sDocuments + "A/A.lwproj");
    const int iFolder = m_build.Folder(iA, iA, ENT_Project, sCss);
    ASSERT_TRUE(m_manager.OnNewFile(0));
    // The dialog names only project A and a path. Because the path lies in the css folder of A,
    // the node has to go under that folder and not under the project.
    EXPECT_TRUE(m_manager.OnNewFileDialogOK("A", "new.css", sCss, "CSS File"));
    // Reads the folders from disk again. Had the file been filed under the project, this step
    // would add it a second time under css.
    EXPECT_TRUE(m_manager.UpdateNewItemsInProjectArea());
    EXPECT_EQ((std::vector<std::string>{"1 css"}), Children(iA, iA, ENT_Project));
    EXPECT_EQ((std::vector<std::string>{"4 new.css"}), Children(iA, iFolder, ENT_Folder));
}

TEST_F(NewItemsTest, ReplaceMatchesTheExactPathInEveryProject)
{
    const std::string sUpper = m_env.WriteFile("home/Documents/Index.html", "upper");
    // Needs a file system that tells letter cases apart; otherwise both names are one file.
    const std::string sLower = m_env.WriteFile("home/Documents/index.html", "lower");
    const std::string sPage = m_env.WriteFile("home/Documents/page.html", "page");
    const int iA = m_build.Project(0, "A", m_sDocuments + "A.lwproj");
    const int iB = m_build.Project(0, "B", m_sDocuments + "B.lwproj");
    const int iLower = m_build.File(iA, iA, ENT_Project, sLower, ENT_FileReference);
    m_build.File(iB, iB, ENT_Project, sPage, ENT_FileReference);

    ASSERT_TRUE(m_manager.OnNewFile(0));
    EXPECT_FALSE(m_manager.OnNewFileDialogOK("A", "Index.html", m_sDocuments, "HTML File"));
    EXPECT_TRUE(m_manager.On_NFI_FileNameExistsInFS_OK(true));
    EXPECT_EQ("lower", ReadFileText(sLower));
    EXPECT_NE(nullptr, m_manager.FindFile(iLower));
    // The recorder was not cleared in this test so far, so no node at all was removed: replacing
    // Index.html leaves the node of index.html alone.
    EXPECT_EQ(0u, m_callback.Count(EPM_DelFile));

    ASSERT_TRUE(m_manager.OnNewFile(0));
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnNewFileDialogOK("A", "page.html", m_sDocuments, "HTML File"));
    EXPECT_TRUE(m_manager.On_NFI_FileNameExistsInFS_OK(true));
    ASSERT_NE(nullptr, m_callback.First<SDelFile>(189));
    // The file goes to A, but the node that held the path belongs to B and has to be removed
    // there, or two projects would show the same replaced file.
    EXPECT_EQ(iB, m_callback.First<SDelFile>(189)->iProjectID);
    EXPECT_TRUE(Children(iB, iB, ENT_Project).empty());
    std::string sText;
    ASSERT_TRUE(m_manager.GetFileContent(LastAddedFile(), sText));
    // The new node shows what is now on disk and not the old text kept from B.
    EXPECT_EQ(ReadFileText(sPage), sText);
    EXPECT_NE("page", sText);
}

// New file in a folder.

TEST_F(NewItemsTest, FolderNewFileChecksReplaceAndParentName)
{
    const std::string sTaken = m_env.WriteFile("home/Documents/P/taken.html", "taken");
    const int iProject = m_build.Project(0, "P", m_sDocuments + "P.lwproj");
    const int iFolder = m_build.Folder(iProject, iProject, ENT_Project, m_sDocuments + "P/");
    // Only in the tree, while taken.html is only on disk. This way each of the two checks can be
    // reached alone.
    m_build.File(iProject, iFolder, ENT_Folder, m_sDocuments + "P/a.html");
    ASSERT_TRUE(m_manager.OnFolderNewFile(0, iProject, iFolder, ENT_Folder));
    EXPECT_EQ(std::vector<int>{79}, m_callback.Codes());

    struct SRow
    {
        std::string sName;
        int iAlert;
        std::function<bool(ProjectManager&)> fnAnswer;
    };
    const std::vector<SRow> vRows = {
        {" ", 81, [](ProjectManager& m) { return m.On_FNFI_FileNameIsEmpty_OK(); }},
        {"a|b", 82, [](ProjectManager& m) { return m.On_FNFI_NotValidFileName_OK(); }},
        {"taken.html", 83, [](ProjectManager& m) { return m.On_FNFI_FileNameExistsInFS_OK(false); }},
        {"a.html", 84, [](ProjectManager& m) { return m.On_FNFI_FileNameExistsInParent_OK(); }},
    };
    for (const SRow& row : vRows)
    {
        SCOPED_TRACE(row.sName);
        m_callback.Reset();
        EXPECT_FALSE(m_manager.OnFolderNewFileDialogOK(row.sName, "HTML File"));
        EXPECT_EQ(std::vector<int>{row.iAlert}, m_callback.Codes());
        m_callback.Reset();
        EXPECT_TRUE(row.fnAnswer(m_manager));
        EXPECT_EQ(std::vector<int>{85}, m_callback.Codes());
    }
    // None of the refused answers may have left a row behind.
    EXPECT_EQ((std::vector<std::string>{"4 a.html"}), Children(iProject, iFolder, ENT_Folder));

    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnFolderNewFileDialogOK("taken.html", "HTML File"));
    ExpectAlertTexts(m_callback.First<SShowAlert>(83),
                     {"\"taken.html\" already exists in your file system. Do you want to replace it?", "Replace", "Cancel",
                      "", sTaken + " already exists. Replacing it will overwrite its current contents."});
    EXPECT_TRUE(m_manager.On_FNFI_FileNameExistsInFS_OK(true));
    EXPECT_NE("taken", ReadFileText(sTaken));
    EXPECT_EQ((std::vector<std::string>{"4 a.html", "4 taken.html"}), Children(iProject, iFolder, ENT_Folder));
    // The replace is spent here as well, so a late second reply does nothing.
    EXPECT_FALSE(m_manager.On_FNFI_FileNameExistsInFS_OK(true));
    // The file belongs to a project, so it stays out of the recent list.
    EXPECT_FALSE(InRecentFiles(sTaken));
}

TEST_F(NewItemsTest, FolderNewFileReplacesAnotherProjectsNode)
{
    const std::string sPage = m_env.WriteFile("home/Documents/P/page.html", "page");
    const int iA = m_build.Project(0, "A", m_sDocuments + "A.lwproj");
    const int iB = m_build.Project(0, "B", m_sDocuments + "B.lwproj");
    const int iFolder = m_build.Folder(iA, iA, ENT_Project, m_sDocuments + "P/");
    // B refers to a file that lies in a folder of A, so the path is already taken by a node
    // outside the project that makes the new file.
    m_build.File(iB, iB, ENT_Project, sPage, ENT_FileReference);
    ASSERT_TRUE(m_manager.OnFolderNewFile(0, iA, iFolder, ENT_Folder));
    EXPECT_FALSE(m_manager.OnFolderNewFileDialogOK("page.html", "HTML File"));
    m_callback.Reset();
    EXPECT_TRUE(m_manager.On_FNFI_FileNameExistsInFS_OK(true));
    ASSERT_NE(nullptr, m_callback.First<SDelFile>(189));
    EXPECT_EQ(iB, m_callback.First<SDelFile>(189)->iProjectID);
    // The page now stands once, as a file in A's folder, and the reference in B is gone.
    EXPECT_EQ((std::vector<std::string>{"4 page.html"}), Children(iA, iFolder, ENT_Folder));
}

TEST_F(NewItemsTest, FolderNewFileOfTheNonProjectFilesIsRecent)
{
    m_env.WriteFile("site/x", "");
    ASSERT_TRUE(m_manager.OnOpenFolderFromFinder(0, m_env.Root() + "site"));
    // Opening the folder does not return its node id, so the id is read from the children of the
    // internal project, whose id is 0.
    const std::vector<STreeNode> vNodes = [&]
    {
        std::vector<STreeNode> v;
        m_manager.GetNodeChilds(0, 0, "InternalProject", ENT_Project, v);
        return v;
    }();
    ASSERT_EQ(1u, vNodes.size());
    ASSERT_TRUE(m_manager.OnFolderNewFile(0, 0, vNodes[0].iNodeID, ENT_FolderReference));
    EXPECT_TRUE(m_manager.OnFolderNewFileDialogOK("n.js", "JavaScript File"));
    // The folder belongs to no project of the user, so a file made in it counts as recent, unlike
    // one made in a project's folder.
    EXPECT_TRUE(InRecentFiles(m_env.Root() + "site/n.js"));
}
} // namespace
