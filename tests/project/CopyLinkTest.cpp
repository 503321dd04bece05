// Copying or linking an existing item into a folder node: the new node and
// what stands on disk, the two checks with their kind words, and what a
// refused copy leaves.
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
// Drives the manager's two-step copy or link of an existing item: a start that names window,
// project and target folder, then the dialog's answer with the source path and a flag for linking.
// The set-up builds a site holding a plain folder, a folder reference and a folder link, plus
// source items outside the site. The tests read the outcome from the recorded messages, the
// manager's nodes and the disk. Set-up and tests share one recorder, so it is reset before
// messages are counted.
class CopyLinkTest : public ProjectTest
{
protected:
    void SetUp() override
    {
        // The site's path is filled in here along with the internal project's id, and the paths
        // below are built on it, so this call comes first.
        m_iSite = FirstWindowWithSite(m_iInternal, m_sSite);
        m_env.WriteFile("Site/css/site.css", "");
        m_iCss = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "css/");
        m_env.WriteFile("shared/base.css", "");
        m_iRef = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_env.Root() + "shared/", ENT_FolderReference);
        // The link's own path has no final "/", since symlink cannot create a name that ends in
        // one; the node's two paths do carry it.
        m_env.WriteFile("linked/keep.txt", "");
        ::symlink((m_env.Root() + "linked").c_str(), (m_sSite + "lnk").c_str());
        m_iLink = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_env.Root() + "linked/", ENT_FolderLink,
                                 m_sSite + "lnk/");
        m_sFile = m_env.WriteFile("from/logo.txt", "logo");
        m_env.WriteFile("from/kit/a.txt", "a");
        m_sFolder = m_env.Root() + "from/kit";
        m_callback.Reset();
    }

    // A refused start ends the call with false and the answer is never given. False alone
    // therefore does not tell which of the two steps refused.
    bool CopyOrLink(int iProjectID, int iFolderID, ENodeType eType, const std::string& sPath, bool bLink)
    {
        return m_manager.OnCopyLinkExistFF(kWindow, iProjectID, iFolderID, eType) &&
               m_manager.OnCopyLinkExistFFDialogOK(sPath, bLink);
    }

    std::string m_sSite;
    std::string m_sFile;
    std::string m_sFolder;
    int m_iInternal = -1;
    int m_iSite = -1;
    int m_iCss = -1;
    int m_iRef = -1;
    int m_iLink = -1;
};

TEST_F(CopyLinkTest, EachKindOfItemLandsInEachKindOfFolder)
{
    struct SCase
    {
        bool bFolder;
        bool bLink;
        int iTarget; // 0 folder, 1 reference, 2 link
    };
    // The three arrays share the index iTarget, so their order must match. For the link the
    // expected folder is linked/, where it points, not Site/lnk/: a new item's path runs through
    // the target.
    const std::string sDirs[] = {m_sSite + "css/", m_env.Root() + "shared/", m_env.Root() + "linked/"};
    const int iTargets[] = {m_iCss, m_iRef, m_iLink};
    const ENodeType eTargets[] = {ENT_Folder, ENT_FolderReference, ENT_FolderLink};
    for (int iTarget = 0; iTarget < 3; ++iTarget)
    {
        for (const SCase& c : {SCase{false, false, iTarget}, SCase{false, true, iTarget}, SCase{true, false, iTarget},
                               SCase{true, true, iTarget}})
        {
            SCOPED_TRACE(std::string(c.bFolder ? "folder " : "file ") + (c.bLink ? "link " : "copy ") + sDirs[iTarget]);
            m_callback.Reset();
            const std::string sSource = c.bFolder ? m_sFolder : m_sFile;
            const std::string sName = c.bFolder ? "kit" : "logo.txt";
            const std::string sOnDisk = sDirs[iTarget] + sName;
            ASSERT_TRUE(CopyOrLink(m_iSite, iTargets[iTarget], eTargets[iTarget], sSource, c.bLink));
            const auto* pDialog = m_callback.First<SShowLocationDialog>(EPM_ShowCopyLinkExistingFFDialog);
            ASSERT_NE(nullptr, pDialog);
            EXPECT_EQ('/', pDialog->sLocation.back());
            EXPECT_EQ(1u, m_callback.Count(EPM_CloseCLEFFDialog));
            // A copy is expected to have no link target; a link holds the source path as it was
            // given, for a folder without a final "/".
            EXPECT_EQ(c.bLink ? sSource : std::string(), LinkTarget(sOnDisk));
            if (c.bFolder)
            {
                ASSERT_EQ(1u, m_callback.Count(EPM_AddFolder));
                const SFolder* pNew = m_manager.FindFolder(m_callback.First<SAddFolder>(EPM_AddFolder)->iFolderID);
                ASSERT_NE(nullptr, pNew);
                EXPECT_EQ(c.bLink ? ENT_FolderLink : ENT_Folder, pNew->nodeType);
                // Copying kit into css gives the path css/kit/ and no link path. Linking it gives
                // the source from/kit/ as the path and css/kit/ as the link path.
                EXPECT_EQ(c.bLink ? sSource + "/" : sOnDisk + "/", pNew->sPath);
                EXPECT_EQ(c.bLink ? sOnDisk + "/" : std::string(), pNew->sLinkPath);
                EXPECT_TRUE(Exists(sOnDisk + "/a.txt"));
                EXPECT_FALSE(m_manager.IsFileOpenedInInterface(kWindow, m_callback.First<SAddFile>(EPM_AddFile)->iFileID));
                m_manager.DeleteFolderInCore(kWindow, m_iSite, pNew->iFolderID, pNew->nodeType);
            }
            else
            {
                ASSERT_EQ(1u, m_callback.Count(EPM_AddFile));
                const int iNew = m_callback.First<SAddFile>(EPM_AddFile)->iFileID;
                const SFile* pNew = m_manager.FindFile(iNew);
                ASSERT_NE(nullptr, pNew);
                EXPECT_EQ(c.bLink ? ENT_FileLink : ENT_File, pNew->nodeType);
                EXPECT_EQ(c.bLink ? sSource : sOnDisk, pNew->sPath);
                EXPECT_EQ(c.bLink ? sOnDisk : std::string(), pNew->sLinkPath);
                EXPECT_EQ("logo", ReadFileText(sOnDisk));
                EXPECT_TRUE(m_manager.IsFileOpenedInInterface(kWindow, iNew));
                m_manager.DeleteFileInCore(kWindow, m_iSite, iNew, pNew->nodeType);
            }
            EXPECT_EQ(0u, m_callback.Count(EPM_SetRecentFiles));
            // Cases of one target reuse the same names, so node and disk entry both go before the
            // next case, or its name check would refuse. For a link the source must outlive this,
            // as later cases use it again.
            RemoveTree(sOnDisk);
        }
    }
}

TEST_F(CopyLinkTest, AFileOfTheInternalProjectBecomesRecent)
{
    m_env.WriteFile("loose/x.txt", "");
    // The folder node belongs to the internal project rather than the site; the same copy into the
    // site's folders leaves the recent files untouched.
    const int iLoose = m_build.Folder(m_iInternal, m_iInternal, ENT_Project, m_env.Root() + "loose/");
    ASSERT_TRUE(CopyOrLink(m_iInternal, iLoose, ENT_Folder, m_sFile, false));
    EXPECT_EQ(1u, m_callback.Count(EPM_SetRecentFiles));
    // The newest entry stands last, and it names the copy and not the source.
    EXPECT_EQ(m_env.Root() + "loose/logo.txt", RecentFileEntries().back().ToOpen);
}

TEST_F(CopyLinkTest, ANameTakenOnDiskOrInTheFolderNodeIsRefusedWithItsKindWord)
{
    struct SCase
    {
        bool bFolder;
        bool bLink;
        // Also picks the target: css for a name taken on disk, the reference for a name taken in
        // the node.
        bool bOnDisk;
        int iCode;
        const char* pszTitle;
        const char* pszInformative;
    };
    // Something named kit and logo.txt stands in css on disk; the reference's
    // node holds both names without anything on disk.
    m_env.WriteFile("Site/css/kit", "a file");
    m_env.WriteFile("Site/css/logo.txt", "old");
    m_build.File(m_iSite, m_iRef, ENT_FolderReference, m_env.Root() + "shared/logo.txt");
    m_build.Folder(m_iSite, m_iRef, ENT_FolderReference, m_env.Root() + "shared/kit/");
    const std::string sCss = m_sSite + "css/";
    const std::string sShared = m_env.Root() + "shared/";
    // The kind word looks at the link flag first: a linked folder is told to find another link
    // name, not a folder name. kit on disk is a plain file, yet it blocks a folder too, since the
    // name alone counts.
    const SCase cases[] = {
        {false, false, true, EPM_Show_CLEFF_FFExistsInFS, "Error",
         " already exists in your file system. Please select a different file name."},
        {true, true, true, EPM_Show_CLEFF_FFExistsInFS, "Error",
         " already exists in your file system. Please select a different link name."},
        {true, false, true, EPM_Show_CLEFF_FFExistsInFS, "Error",
         " already exists in your file system. Please select a different folder name."},
        {false, false, false, EPM_Show_CLEFF_FFExistsInParent, "Duplicated File Name",
         " already exists in the parent folder. Please write a different file name."},
        {true, false, false, EPM_Show_CLEFF_FFExistsInParent, "Duplicated Folder Name",
         " already exists in the parent folder. Please write a different folder name."},
        {false, true, false, EPM_Show_CLEFF_FFExistsInParent, "Duplicated Link Name",
         " already exists in the parent folder. Please write a different link name."},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszInformative);
        const std::string sTarget = (c.bOnDisk ? sCss : sShared) + (c.bFolder ? "kit" : "logo.txt");
        ASSERT_TRUE(m_manager.OnCopyLinkExistFF(kWindow, m_iSite, c.bOnDisk ? m_iCss : m_iRef,
                                                c.bOnDisk ? ENT_Folder : ENT_FolderReference));
        // Reset after the start, so the single code compared below is the alert alone: the dialog
        // was neither closed nor anything added.
        m_callback.Reset();
        EXPECT_FALSE(m_manager.OnCopyLinkExistFFDialogOK(c.bFolder ? m_sFolder : m_sFile, c.bLink));
        ASSERT_EQ(std::vector<int>{c.iCode}, m_callback.Codes());
        const auto* pAlert = m_callback.First<SShowAlert>(c.iCode);
        EXPECT_EQ(c.pszTitle, pAlert->messageText);
        EXPECT_EQ(sTarget + c.pszInformative, pAlert->informativeText);
        EXPECT_TRUE(c.iCode == EPM_Show_CLEFF_FFExistsInFS ? m_manager.On_CLEFF_FFExistsInFS_OK()
                                                           : m_manager.On_CLEFF_FFExistsInParent_OK());
        EXPECT_EQ(1u, m_callback.Count(EPM_CLEFF_AlertDone));
    }
    EXPECT_EQ("old", ReadFileText(sCss + "logo.txt"));
    EXPECT_EQ("a file", ReadFileText(sCss + "kit"));
}

TEST_F(CopyLinkTest, RefusedStartsAndCopiesAddNothing)
{
    // A file type as target, project 99 and window 5 are refused before a dialog is shown.
    EXPECT_FALSE(m_manager.OnCopyLinkExistFF(kWindow, m_iSite, m_iCss, ENT_File));
    EXPECT_FALSE(m_manager.OnCopyLinkExistFF(kWindow, 99, m_iCss, ENT_Folder));
    EXPECT_FALSE(m_manager.OnCopyLinkExistFF(5, m_iSite, m_iCss, ENT_Folder));
    EXPECT_TRUE(m_callback.Codes().empty());

    // An empty answer, a missing source and a folder copied into its own subtree.
    ASSERT_TRUE(m_manager.OnCopyLinkExistFF(kWindow, m_iSite, m_iCss, ENT_Folder));
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnCopyLinkExistFFDialogOK("", false));
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_FALSE(m_manager.OnCopyLinkExistFFDialogOK(m_env.Root() + "missing.txt", false));
    m_callback.Reset();
    const int iInner = m_build.Folder(m_iSite, m_iCss, ENT_Folder, m_sSite + "css/inner/");
    m_env.WriteFile("Site/css/inner/x", "");
    // Copying css into css/inner would put the copy inside its own source. The start goes through
    // and the dialog closes as the last message, yet neither a folder node nor css/inner/css is
    // left.
    EXPECT_FALSE(CopyOrLink(m_iSite, iInner, ENT_Folder, m_sSite + "css", false));
    EXPECT_EQ(EPM_CloseCLEFFDialog, m_callback.Codes().back());
    EXPECT_EQ(0u, m_callback.Count(EPM_AddFolder));
    EXPECT_FALSE(Exists(m_sSite + "css/inner/css"));
}
} // namespace
