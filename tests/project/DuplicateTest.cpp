// Duplicating files and folders beside themselves: the copy names, the save
// question, and references and links kept as what they are.
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
// Duplicates nodes of a site that exists both in the manager's tree and on disk, then checks the
// two sides against each other. The callback recorder supplies the codes sent and the id of the
// added node, and the disk shows what was really copied. With unsaved text the first call only
// asks a question, and the copy is made by the matching DialogOK call. References and links follow
// rules of their own about where the copy goes and what it points to.
class DuplicateTest : public ProjectTest
{
protected:
    // The reset comes after the window and site are built, so that Codes() holds only what the
    // duplicate itself sends.
    void SetUp() override
    {
        m_iSite = FirstWindowWithSite(m_iInternal, m_sSite);
        m_callback.Reset();
    }

    // The (kind, node path) of the node that code 188 added first.
    std::pair<int, std::string> FirstAdded() const
    {
        // Without an added file, or with an id the manager does not know, the pair {-1, ""} makes
        // the comparison fail with a readable message instead of reading through a null pointer.
        const auto* pAdded = m_callback.First<SAddFile>(EPM_AddFile);
        const SFile* pFile = pAdded != nullptr ? m_manager.FindFile(pAdded->iFileID) : nullptr;
        if (pFile == nullptr)
            return {-1, ""};
        // For a link, sPath holds the target and sLinkPath the place of the link itself, which is
        // the one that gets a new name.
        return {pFile->nodeType, pFile->nodeType == ENT_FileLink ? pFile->sLinkPath : pFile->sPath};
    }

    std::string m_sSite;
    int m_iInternal = -1;
    int m_iSite = -1;
};

struct SNameCase
{
    std::string sName;
    std::vector<std::string> vOnDisk;  // names that stand beside it on disk only
    std::vector<std::string> vInTree;  // sibling nodes with nothing on disk
    std::string sExpected;             // empty: no duplicate
};

TEST_F(DuplicateTest, CopyNamesTakeTheFirstFreeNumber)
{
    // With ".html" this makes 255 characters, the usual limit for one file name. The copy would
    // need 8 for "Copy_Of_", 250, 2 for "_0" and 5, so 265, and cannot be created.
    const std::string sLong(250, 's');
    // The number goes before the last dot: archive.tar.gz splits into "archive.tar" and ".gz", and
    // .htaccess has an empty stem, hence the double underscore. A name without a dot gets the
    // number at its end, and "%20" is kept as it is. The search starts at 0 and stops at the first
    // gap, so a taken 1 does not matter. A name counts as taken if it stands on disk or in the
    // tree.
    const SNameCase cases[] = {
        {"index.html", {}, {}, "Copy_Of_index_0.html"},
        {"archive.tar.gz", {}, {}, "Copy_Of_archive.tar_0.gz"},
        {".htaccess", {}, {}, "Copy_Of__0.htaccess"},
        {"report%20.html", {}, {}, "Copy_Of_report%20_0.html"},
        {"README", {}, {}, "Copy_Of_README_0"},
        {"name.", {}, {}, "Copy_Of_name_0."},
        {"gap.html", {"Copy_Of_gap_1.html"}, {}, "Copy_Of_gap_0.html"},
        {"tree.html", {}, {"Copy_Of_tree_0.html"}, "Copy_Of_tree_1.html"},
        {"disk.html", {"Copy_Of_disk_0.html"}, {}, "Copy_Of_disk_1.html"},
        {sLong + ".html", {}, {}, ""},
    };
    int iRow = 0;
    for (const SNameCase& c : cases)
    {
        SCOPED_TRACE(c.sName.substr(0, 20));
        // A folder for each row keeps the taken names of one case from shifting the numbers of
        // another.
        const std::string sDir = "row" + std::to_string(iRow++) + "/";
        const int iFolder = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + sDir);
        const int iFile =
            m_build.File(m_iSite, iFolder, ENT_Folder, m_env.WriteFile("Site/" + sDir + c.sName, "text"));
        for (const std::string& sTaken : c.vOnDisk)
            m_env.WriteFile("Site/" + sDir + sTaken, "taken");
        // These siblings get a node but no file, so only a look at the tree can find the name
        // taken.
        for (const std::string& sTaken : c.vInTree)
            m_build.File(m_iSite, iFolder, ENT_Folder, m_sSite + sDir + sTaken);
        m_callback.Reset();
        EXPECT_EQ(!c.sExpected.empty(), m_manager.OnDuplicateFile(kWindow, m_iSite, iFile, ENT_File));
        // A refused duplicate sends no code and leaves the original alone in its folder. The row
        // ends here because the checks below need an added file.
        if (c.sExpected.empty())
        {
            EXPECT_TRUE(m_callback.Codes().empty());
            EXPECT_EQ((std::vector<std::string>{c.sName}), FolderTree(m_sSite + sDir));
            continue;
        }
        EXPECT_EQ(std::make_pair(int(ENT_File), m_sSite + sDir + c.sExpected), FirstAdded());
        EXPECT_EQ("text", ReadFileText(m_sSite + sDir + c.sExpected));
        // The copy has to become a sibling in the tree as well as on disk, and duplicating it does
        // not open it in the window.
        STreeNode parent;
        ASSERT_TRUE(m_manager.GetParentNodeInfo(m_iSite, m_callback.First<SAddFile>(EPM_AddFile)->iFileID, ENT_File,
                                                parent));
        EXPECT_EQ(iFolder, parent.iNodeID);
        EXPECT_FALSE(m_manager.IsFileOpenedInInterface(kWindow, m_callback.First<SAddFile>(EPM_AddFile)->iFileID));
    }
}

TEST_F(DuplicateTest, AFolderCopyIsNamedAfterItAndHoldsItsFiles)
{
    m_env.WriteFile("Site/css/a.css", "a");
    const int iCss = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "css/");
    // A plain file holds the first folder name. A name is taken whatever kind of entry bears it,
    // so the folder moves on to number 1.
    m_env.WriteFile("Site/Copy_Of_css_0", "taken");
    ASSERT_TRUE(m_manager.OnDuplicateFolder(kWindow, m_iSite, iCss, ENT_Folder));
    const SFolder* pNew = m_manager.FindFolder(m_callback.First<SAddFolder>(EPM_AddFolder)->iFolderID);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(m_sSite + "Copy_Of_css_1/", pNew->sPath);
    EXPECT_EQ("a", ReadFileText(m_sSite + "Copy_Of_css_1/a.css"));
    // The test builds no node for a.css, yet the copied folder announces one file: the new nodes
    // follow what lies on disk.
    EXPECT_EQ(1u, m_callback.Count(EPM_AddFile));
}

TEST_F(DuplicateTest, TheSaveQuestionDecidesWhatTheCopyHolds)
{
    const int iFile = m_build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("Site/index.html", "disk"));
    TypeText(iFile, "typed");
    // The call succeeds although nothing is copied yet. It has only put the question, and the
    // manager keeps the request until OnDuplicateFileDialogOK answers it.
    ASSERT_TRUE(m_manager.OnDuplicateFile(kWindow, m_iSite, iFile, ENT_File));
    ASSERT_EQ(std::vector<int>{EPM_ShowDuplicateFileDialog}, m_callback.Codes());
    const auto* pQuestion = m_callback.First<SShowAlert>(EPM_ShowDuplicateFileDialog);
    EXPECT_EQ("Duplicating File", pQuestion->messageText);
    EXPECT_EQ("Yes", pQuestion->defaultButton);
    EXPECT_EQ("Cancel", pQuestion->alternateButton);
    EXPECT_EQ("No", pQuestion->otherButton);
    EXPECT_EQ("Save the file \"" + m_sSite + "index.html\" before duplicating?", pQuestion->informativeText);
    // Cancel does not reach the manager: nothing is copied.
    EXPECT_FALSE(Exists(m_sSite + "Copy_Of_index_0.html"));

    // The argument false is the answer "No": the copy takes the text on disk, and the typed text
    // stays unsaved in the original.
    ASSERT_TRUE(m_manager.OnDuplicateFileDialogOK(false));
    EXPECT_EQ("disk", ReadFileText(m_sSite + "Copy_Of_index_0.html"));
    EXPECT_TRUE(ContentOf(iFile).bModified);

    // The file is still modified, so the question comes again. "Yes" saves the original first and
    // then copies it, which clears its modified flag. Number 0 is taken by the copy above, so this
    // one gets 1.
    ASSERT_TRUE(m_manager.OnDuplicateFile(kWindow, m_iSite, iFile, ENT_File));
    ASSERT_TRUE(m_manager.OnDuplicateFileDialogOK(true));
    EXPECT_EQ("typed", ReadFileText(m_sSite + "Copy_Of_index_1.html"));
    EXPECT_FALSE(ContentOf(iFile).bModified);
}

TEST_F(DuplicateTest, AFolderAsksOnceAndYesSavesEveryModifiedFile)
{
    const int iCss = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "css/");
    const int iA = m_build.File(m_iSite, iCss, ENT_Folder, m_env.WriteFile("Site/css/a.css", "a"));
    const int iB = m_build.File(m_iSite, iCss, ENT_Folder, m_env.WriteFile("Site/css/b.css", "b"));
    TypeText(iA, "A");
    TypeText(iB, "B");
    ASSERT_TRUE(m_manager.OnDuplicateFolder(kWindow, m_iSite, iCss, ENT_Folder));
    // Two modified files lie in the folder, but the single code shows that the question is put
    // once for the folder and not once per file.
    ASSERT_EQ(std::vector<int>{EPM_ShowDuplicateFolderDialog}, m_callback.Codes());
    EXPECT_EQ("Save the files of the folder \"" + m_sSite + "css/\" before duplicating?",
              m_callback.First<SShowAlert>(EPM_ShowDuplicateFolderDialog)->informativeText);
    ASSERT_TRUE(m_manager.OnDuplicateFolderDialogOK(true));
    EXPECT_EQ("A", ReadFileText(m_sSite + "Copy_Of_css_0/a.css"));
    EXPECT_EQ("B", ReadFileText(m_sSite + "Copy_Of_css_0/b.css"));
    // "Yes" writes the original too. The copy gets the typed text because the files are saved
    // before the folder is copied.
    EXPECT_EQ("A", ReadFileText(m_sSite + "css/a.css"));
}

TEST_F(DuplicateTest, AFailedSaveStopsTheDuplicate)
{
    const int iRef = ReferenceThatCannotBeSaved(m_iSite, "keep me");
    ASSERT_TRUE(m_manager.OnDuplicateFile(kWindow, m_iSite, iRef, ENT_FileReference));
    // The reset drops the question, so the alert about the failed save is the only code left to
    // compare.
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnDuplicateFileDialogOK(true));
    EXPECT_EQ(std::vector<int>{EPM_ShowGenericAlert}, m_callback.Codes());
    // The typed text has to survive the failed save, since it exists nowhere else. The listing of
    // outside/ shows that no copy was made from the old text on disk.
    EXPECT_EQ("keep me", ContentOf(iRef).sText);
    EXPECT_EQ((std::vector<std::string>{"css"}), FolderTree(m_env.Root() + "outside/"));
}

TEST_F(DuplicateTest, AReferenceIsCopiedBesideItsFileAndALinkGetsASecondLink)
{
    const std::string sShared = m_env.WriteFile("outside/shared.css", "shared");
    const int iRef = m_build.File(m_iSite, m_iSite, ENT_Project, sShared, ENT_FileReference);
    ASSERT_TRUE(m_manager.OnDuplicateFile(kWindow, m_iSite, iRef, ENT_FileReference));
    // A reference stands in the site's tree, but its file lies elsewhere. The copy goes beside
    // that file, not into the site, and its node is a reference again.
    EXPECT_EQ(std::make_pair(int(ENT_FileReference), m_env.Root() + "outside/Copy_Of_shared_0.css"), FirstAdded());
    EXPECT_EQ("shared", ReadFileText(m_env.Root() + "outside/Copy_Of_shared_0.css"));

    m_callback.Reset();
    // The link has to exist on disk as well as in the tree, because the new link is checked there
    // through its target.
    ASSERT_EQ(0, ::symlink(sShared.c_str(), (m_sSite + "s.css").c_str()));
    const int iLink = m_build.File(m_iSite, m_iSite, ENT_Project, sShared, ENT_FileLink, m_sSite + "s.css");
    ASSERT_TRUE(m_manager.OnDuplicateFile(kWindow, m_iSite, iLink, ENT_FileLink));
    EXPECT_EQ(std::make_pair(int(ENT_FileLink), m_sSite + "Copy_Of_s_0.css"), FirstAdded());
    // The second link points at the shared file itself, not at the first link, so the file's text
    // is not copied. The new node keeps the target in sPath.
    EXPECT_EQ(sShared, LinkTarget(m_sSite + "Copy_Of_s_0.css"));
    EXPECT_EQ(sShared, m_manager.FindFile(m_callback.First<SAddFile>(EPM_AddFile)->iFileID)->sPath);
    EXPECT_EQ("shared", ReadFileText(sShared));

    m_callback.Reset();
    m_env.WriteFile("linked/x.txt", "x");
    ASSERT_EQ(0, ::symlink((m_env.Root() + "linked").c_str(), (m_sSite + "lnk").c_str()));
    const int iFolderLink =
        m_build.Folder(m_iSite, m_iSite, ENT_Project, m_env.Root() + "linked/", ENT_FolderLink, m_sSite + "lnk/");
    ASSERT_TRUE(m_manager.OnDuplicateFolder(kWindow, m_iSite, iFolderLink, ENT_FolderLink));
    // The target of a folder link may end in a slash, which is removed so that the comparison does
    // not depend on it.
    std::string sTarget = LinkTarget(m_sSite + "Copy_Of_lnk_0");
    ProjectManager::DelPathTerminator(sTarget);
    EXPECT_EQ(m_env.Root() + "linked", sTarget);
    // x.txt is reached through the new link; it is still the one file in linked/.
    EXPECT_TRUE(Exists(m_sSite + "Copy_Of_lnk_0/x.txt"));
    const SFolder* pNew = m_manager.FindFolder(m_callback.First<SAddFolder>(EPM_AddFolder)->iFolderID);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(ENT_FolderLink, pNew->nodeType);
    EXPECT_EQ(m_sSite + "Copy_Of_lnk_0/", pNew->sLinkPath);
}

TEST_F(DuplicateTest, UnknownNodesAndWrongKindsAreRefused)
{
    const int iFile = m_build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("Site/index.html", ""));
    // The kind passed in has to match the kind stored in the node, so a plain file asked for as a
    // link or as a folder is refused. The same holds for window 3 and for the folder id 77, and
    // none of these calls sends a code.
    EXPECT_FALSE(m_manager.OnDuplicateFile(kWindow, m_iSite, iFile, ENT_FileLink));
    EXPECT_FALSE(m_manager.OnDuplicateFile(kWindow, m_iSite, iFile, ENT_Folder));
    EXPECT_FALSE(m_manager.OnDuplicateFile(3, m_iSite, iFile, ENT_File));
    EXPECT_FALSE(m_manager.OnDuplicateFolder(kWindow, m_iSite, 77, ENT_Folder));
    EXPECT_TRUE(m_callback.Codes().empty());
}
} // namespace
