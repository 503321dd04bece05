// Close Window, Close All and Quit: the collectors, the one alert, the chain
// of save-as panels and the close proper, with the failures that stop it.
#include "ProjectFixture.h"
#include "Paths/Paths.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace
{
// Each test starts with one project, Site, whose a.css holds "disk" on disk and "typed" in memory.
// Reading the file back therefore tells whether a save has happened, and the window always has one
// modified file to ask about.
class CloseWindowsTest : public ProjectTest
{
protected:
    void SetUp() override
    {
        // The Documents folder is made before the first interface and before any quick item, since
        // quick projects are written there.
        m_sDocuments = m_env.Home() + "Documents/";
        ASSERT_TRUE(Paths::MakeFolder(m_sDocuments, 0700));
        m_sOut = m_env.Root() + "out/";
        ASSERT_TRUE(Paths::MakeFolder(m_sOut, 0700));
        m_manager.CreateFirstInterface();
        m_pNeighbours->m_iActiveInterface = kWindow;
        m_sSite = m_env.Root() + "Site/";
        m_env.WriteFile("Site/Site.lwproj", "");
        m_iSite = m_build.Project(kWindow, "Site", m_sSite + "Site.lwproj");
        m_iPage = m_build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("Site/css/a.css", "disk"));
        TypeText(m_iPage, "typed");
        // Drops the records sent while the fixture was built, so counts in the tests start from
        // zero.
        m_callback.Reset();
    }

    // The new file is taken as the last ID in the internal project's list, which holds as long as
    // new files are appended. The check is an EXPECT because a fatal ASSERT can't be used in a
    // function that returns a value.
    int NewQuickFile()
    {
        EXPECT_TRUE(m_manager.OnQuickFile(kWindow));
        const SProject* pInternal = m_manager.FindProject(m_manager.FindInterface(kWindow)->iInternalProjectID);
        return pInternal->lFileIDs.back();
    }

    // Works like NewQuickFile, but reads the end of the window's own project list.
    int NewQuickProject()
    {
        EXPECT_TRUE(m_manager.OnQuickNewProject(kWindow));
        return m_manager.FindInterface(kWindow)->lProjectIDs.back();
    }

    // The alert's rows with every flag set as given.
    static std::map<int, SSaveFile> Choose(std::map<int, SSaveFile> mRows, bool bSave)
    {
        // The map is a by-value copy, so the recorded alert keeps its flags as they were sent.
        for (auto& row : mRows)
            row.second.bSaveFile = bSave;
        return mRows;
    }
    static std::map<int, SSaveProject> Choose(std::map<int, SSaveProject> mRows, bool bSave)
    {
        for (auto& row : mRows)
            row.second.bSaveProject = bSave;
        return mRows;
    }

    // Quit answered with every row set to bSave.
    bool AnswerQuit(bool bSave)
    {
        // Needs OnCloseApplication to have raised the quit alert first. The result is what the
        // manager returns for the answer; without an alert it is false and the test is marked as
        // failed.
        const auto* pAlert = m_callback.First<SShowSaveAllDialog>(EPM_ShowCloseApplicationDialog);
        EXPECT_NE(nullptr, pAlert);
        if (pAlert == nullptr)
            return false;
        auto mModified = Choose(pAlert->modifiedFiles, bSave);
        auto mQuickFiles = Choose(pAlert->quickFiles, bSave);
        auto mQuickProjects = Choose(pAlert->quickProjects, bSave);
        // The rows are copied by now and pAlert is not read again. Clearing here leaves only what
        // the answer itself sends.
        m_callback.Reset();
        return m_manager.OnCloseApplicationDialogOK(mModified, mQuickFiles, mQuickProjects);
    }

    // Judged by the call that reaches the neighbours, so an alert or a successful return alone
    // doesn't count as quitting.
    bool Quitted() const { return !m_pNeighbours->Calls("CloseApplication").empty(); }

    std::string Trash() const { return m_env.Home() + ".local/share/Trash/files/"; }

    std::string m_sDocuments;
    std::string m_sOut;
    std::string m_sSite;
    int m_iSite = -1;
    int m_iPage = -1;
};

TEST_F(CloseWindowsTest, QuitOverTwoWindowsListsEachItemOnceUnderTheActiveWindow)
{
    int iSecond = -1;
    ASSERT_TRUE(m_manager.AddInterfaceInfo(iSecond));
    const int iOther = m_build.Project(iSecond, "Other", m_env.Root() + "Other.lwproj");
    // This reference leads to the same path as m_iPage, so the modified text can be reached from
    // two nodes in two windows. The alert must still carry just the row of m_iPage.
    const int iReference = m_build.File(iOther, iOther, ENT_Project, m_sSite + "css/a.css", ENT_FileReference);
    const int iQuickFile = NewQuickFile();
    const int iQuickProject = NewQuickProject();
    const int iInQuick = m_manager.FindProject(iQuickProject)->lFileIDs.front();
    // Makes a file inside the quick project modified as well. It must not get a row among
    // modifiedFiles, because the quick project's own row already covers it.
    TypeText(iInQuick, "in the quick project");
    // The quick items were made in kWindow, but the alert must name the window that is active at
    // the moment of quitting, so the switch comes before OnCloseApplication.
    m_pNeighbours->m_iActiveInterface = iSecond;
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnCloseApplication());
    ASSERT_EQ(1u, m_callback.Count(EPM_ShowCloseApplicationDialog));
    const auto* pAlert = m_callback.First<SShowSaveAllDialog>(EPM_ShowCloseApplicationDialog);
    EXPECT_EQ(iSecond, pAlert->iInterfaceID);
    // Collects the row keys in map order and compares the whole list, so an extra row fails the
    // test as surely as a missing one.
    EXPECT_EQ(std::vector<int>{m_iPage}, [&] {
        std::vector<int> v;
        for (const auto& row : pAlert->modifiedFiles)
            v.push_back(row.first);
        return v;
    }());
    EXPECT_EQ(0u, pAlert->modifiedFiles.count(iReference));
    EXPECT_EQ(1u, pAlert->quickFiles.count(iQuickFile));
    EXPECT_EQ(1u, pAlert->quickProjects.count(iQuickProject));
    EXPECT_FALSE(Quitted());
}

TEST_F(CloseWindowsTest, TheChainOffersQuickFilesThenTheProjectAndSavesTheFilesLast)
{
    const int iFirst = NewQuickFile();
    const int iSecond = NewQuickFile();
    const int iQuickProject = NewQuickProject();
    // The answer's rows sit in maps ordered by file ID. The checks below, QuickFile1.txt before
    // QuickFile2.txt, rely on the older file having the lower ID.
    ASSERT_LT(iFirst, iSecond);
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnCloseApplication());
    ASSERT_TRUE(AnswerQuit(true));
    // The first quick file is shown and offered first.
    ASSERT_EQ(1u, m_callback.Count(EPM_ShowSaveQuickFileAsDialog));
    EXPECT_EQ("QuickFile1.txt", m_callback.First<SShowNameLocationDialog>(EPM_ShowSaveQuickFileAsDialog)->sName);
    m_callback.Reset();
    // Each OK saves the current item and opens the next panel within the same call, hence the
    // Reset before it. The folder is given without a closing slash here, while other tests pass
    // m_sOut with one; both forms must work.
    ASSERT_TRUE(m_manager.OnSaveQuickFileAsDialogOK(m_env.Root() + "out", "one.txt"));
    EXPECT_EQ("QuickFile2.txt", m_callback.First<SShowNameLocationDialog>(EPM_ShowSaveQuickFileAsDialog)->sName);
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnSaveQuickFileAsDialogOK(m_env.Root() + "out", "two.txt"));
    ASSERT_EQ(1u, m_callback.Count(EPM_ShowSaveQuickProjectAsDialog));
    EXPECT_EQ("disk", ReadFileText(m_sSite + "css/a.css")) << "the chosen files are written last";
    EXPECT_FALSE(Quitted());
    m_callback.Reset();
    // The last panel's answer also finishes the quit: the project is saved, then the modified
    // a.css goes to disk and the application closes. The name is given without an extension and
    // becomes Shop.lwproj.
    ASSERT_TRUE(m_manager.OnSaveQuickProjectAsDialogOK(m_env.Root() + "out", "Shop"));
    const std::vector<int> vCodes = m_callback.Codes();
    EXPECT_NE(vCodes.end(), std::find(vCodes.begin(), vCodes.end(), EPM_ScrollToBottomProjectTree));
    EXPECT_EQ("typed", ReadFileText(m_sSite + "css/a.css"));
    EXPECT_TRUE(Exists(m_sOut + "one.txt"));
    EXPECT_TRUE(Exists(m_sOut + "two.txt"));
    EXPECT_TRUE(Exists(m_sOut + "Shop.lwproj"));
    EXPECT_FALSE(m_manager.IsInUseProjectID(iQuickProject));
    EXPECT_TRUE(Quitted());
}

TEST_F(CloseWindowsTest, CancelOnTheSecondPanelKeepsTheFirstSavedAndTheWindowOpen)
{
    NewQuickFile();
    NewQuickFile();
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnCloseInterface(kWindow));
    // Closing one window raises its own alert code, so AnswerQuit, which looks for the quit alert,
    // can't be used here and the rows are answered by hand.
    const auto* pAlert = m_callback.First<SShowSaveAllDialog>(EPM_ShowCloseInterfaceDialog);
    ASSERT_NE(nullptr, pAlert);
    auto mModified = Choose(pAlert->modifiedFiles, true);
    auto mQuickFiles = Choose(pAlert->quickFiles, true);
    auto mQuickProjects = Choose(pAlert->quickProjects, true);
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnCloseInterfaceDialogOK(mModified, mQuickFiles, mQuickProjects));
    ASSERT_TRUE(m_manager.OnSaveQuickFileAsDialogOK(m_sOut, "one.txt"));
    // The second panel is cancelled: nothing reaches the core.
    EXPECT_TRUE(Exists(m_sOut + "one.txt"));
    // The first quick file was written as soon as its panel was answered. The rest waits for the
    // end of the chain, so Site stays open and a.css stays modified even though its row was set to
    // save.
    EXPECT_TRUE(m_manager.IsInUseProjectID(m_iSite));
    EXPECT_TRUE(ContentOf(m_iPage).bModified);
    EXPECT_EQ(0u, m_callback.Count(EPM_ClearSearchField));
    EXPECT_TRUE(m_pNeighbours->Calls("SendInterfaceToDock").empty());
}

TEST_F(CloseWindowsTest, AnEmptyWindowClosesAtOnceAndCloseAllKeepsTheInternalProject)
{
    std::map<int, SSaveFile> mNone;
    // Closing the file and clearing its flag by hand leaves nothing unsaved, which is why Close
    // All goes through without an alert.
    m_manager.CloseFile(kWindow, m_iPage, false);
    ContentOf(m_iPage).bModified = false;
    ASSERT_TRUE(m_manager.OnCloseAll(kWindow));
    EXPECT_EQ(0u, m_callback.Count(EPM_ShowCloseAllDialog));
    EXPECT_FALSE(m_manager.IsInUseProjectID(m_iSite));
    const SInterface* pWindow = m_manager.FindInterface(kWindow);
    // Comparing the whole list shows that the internal project is the one project left, as later
    // quick files need it.
    EXPECT_EQ(std::list<int>{pWindow->iInternalProjectID}, pWindow->lProjectIDs);
    EXPECT_TRUE(m_pNeighbours->Calls("SendInterfaceToDock").empty());
    // With no items left to ask about, the close runs within this one call and sends the window to
    // the dock exactly once.
    ASSERT_TRUE(m_manager.OnCloseInterface(kWindow));
    EXPECT_EQ(std::vector<std::string>{"SendInterfaceToDock 0"}, m_pNeighbours->Calls("SendInterfaceToDock"));
}

TEST_F(CloseWindowsTest, AFailedChosenSaveStopsQuitAndDontSaveThenEndsIt)
{
    // The css folder is replaced by a plain file of the same name. Site/css/a.css then has a
    // parent that is not a folder, so writing it must fail.
    ASSERT_TRUE(RemoveTree(m_sSite + "css"));
    m_env.WriteFile("Site/css", "now a file");
    ASSERT_TRUE(m_manager.OnCloseApplication());
    // A failed save returns false and ends the quit, but the text and its modified flag survive,
    // so nothing typed is lost.
    EXPECT_FALSE(AnswerQuit(true));
    EXPECT_FALSE(Quitted());
    EXPECT_EQ("typed", ContentOf(m_iPage).sText);
    EXPECT_TRUE(ContentOf(m_iPage).bModified);
    m_callback.Reset();
    // The quit starts over from the beginning and raises a new alert. With every row declined no
    // write is tried, so the blocked path no longer matters.
    ASSERT_TRUE(m_manager.OnCloseApplication());
    EXPECT_TRUE(AnswerQuit(false));
    EXPECT_TRUE(Quitted());
}

TEST_F(CloseWindowsTest, QuitPassesWhatTheTrashRefusesAndReportsEachItem)
{
    // A plain file stands where the trash folder belongs, so no quick item can be moved there.
    m_env.WriteFile("home/.local/share/Trash", "not a folder");
    const int iQuickFile = NewQuickFile();
    NewQuickProject();
    // The path is copied now, while the file ID can still be looked up; after the quit it is
    // needed to check the disk.
    const std::string sQuickPath = m_manager.FindFileContent(m_manager.FindFile(iQuickFile)->iFileContentID)->sPath;
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnCloseApplication());
    EXPECT_TRUE(AnswerQuit(false));
    EXPECT_TRUE(Quitted());
    // One report per quick item: the quick file and the quick project.
    EXPECT_EQ(2u, m_callback.Count(EPM_ShowGenericAlert));
    // What the trash refused stays where it was instead of being deleted outright, and the
    // declined edit of a.css never reaches the disk.
    EXPECT_TRUE(Exists(sQuickPath));
    EXPECT_TRUE(Exists(m_sDocuments + "QuickProject1.lwproj"));
    EXPECT_EQ("disk", ReadFileText(m_sSite + "css/a.css"));
}

TEST_F(CloseWindowsTest, AQuickFileGoneFromDiskIsStillOfferedAndSaved)
{
    const int iQuickFile = NewQuickFile();
    // Once the file is unlinked below, this text exists only in memory. Save-as must therefore
    // write from the content record and not copy the old file.
    TypeText(iQuickFile, "keep me");
    ::unlink(m_manager.FindFileContent(m_manager.FindFile(iQuickFile)->iFileContentID)->sPath.c_str());
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnCloseApplication());
    ASSERT_TRUE(AnswerQuit(true));
    ASSERT_EQ(1u, m_callback.Count(EPM_ShowSaveQuickFileAsDialog));
    EXPECT_TRUE(m_manager.OnSaveQuickFileAsDialogOK(m_sOut, "kept.txt"));
    EXPECT_EQ("keep me", ReadFileText(m_sOut + "kept.txt"));
    EXPECT_TRUE(Quitted());
}
} // namespace
