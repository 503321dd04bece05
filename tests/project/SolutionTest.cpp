// The solution file, closing everything in a window, the window's lists of
// unsaved work, and a new project's template files shown in order.
#include "ExtraSettings.h"
#include "ProjectFixture.h"
#include "SettingsManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
// Replaces each match from left to right and goes on searching after the inserted text, so a
// replacement that contains sFrom is not expanded again. sFrom must not be empty: an empty pattern
// matches at each position and the loop would not end.
std::string ReplaceAll(std::string sText, const std::string& sFrom, const std::string& sTo)
{
    for (size_t iAt = sText.find(sFrom); iAt != std::string::npos; iAt = sText.find(sFrom, iAt + sTo.size()))
        sText.replace(iAt, sFrom.size(), sTo);
    return sText;
}

// Puts the declaration and the LoomwrightSolution root around sInner, so a caller passes just the
// SolutionProjects element.
std::string Solution(const std::string& sInner)
{
    return "<?xml version=\"1.0\" ?>\n<LoomwrightSolution>\n" + sInner + "\n</LoomwrightSolution>\n";
}

// Starts a manager with one window and points the project location into the test's own folder
// tree. The helpers build projects and files through the manager's InCore calls, so tests work on
// the same model that SaveSolution, LoadSolution and CloseAll walk.
class WindowTest : public ProjectTest
{
protected:
    WindowTest()
    {
        // The new window's ids are taken from the callback it sends, so the callback record has to
        // be read before the Reset at the end of the constructor.
        m_manager.CreateFirstInterface();
        const auto* pInfo = m_callback.First<SFirstInterfaceInfo>(EPM_FirstInterface);
        // Without the callback both ids stay at -1 and the constructor carries on, as it cannot
        // stop the test with a fatal assertion.
        m_iWindow = pInfo != nullptr ? pInfo->iInterfaceID : -1;
        m_iInternal = pInfo != nullptr ? pInfo->iInternalProjectID : -1;
        m_sProjects = m_env.Root() + "projects/";
        SetLocation(m_sProjects);
        // Drops what the setup itself sent, so that tests comparing the whole list of codes see
        // their own calls alone.
        m_callback.Reset();
    }

    // Changes the setting in the running manager's settings record, so a test can move the
    // location halfway. A failed ASSERT_TRUE leaves this helper only; the calling test goes on.
    void SetLocation(const std::string& sFolder)
    {
        void* pRecord = nullptr;
        ASSERT_TRUE(m_pNeighbours->Settings()->GetInfo(ESM_ExtraSettings, pRecord));
        ASSERT_TRUE(static_cast<ExtraSettings*>(pRecord)->SetProgramSetting("DefProjectLocation", sFolder, EDT_String));
    }

    int Root(int iProjectID)
    {
        // The result of GetRootNodeID is not checked here; -1 remains if it writes no id.
        int iRootID = -1;
        m_manager.GetRootNodeID(iProjectID, iRootID);
        return iRootID;
    }

    // A project at projects/<name>/ holding index.html at its first level.
    int NewProject(const std::string& sName, bool bQuick = false)
    {
        // The folder ends in "/", and file paths are built by plain appending. WriteFile takes
        // paths relative to Root(), so "projects/Alpha/index.html" is the same file as sFolder +
        // "index.html".
        const std::string sFolder = m_sProjects + sName + "/";
        m_env.WriteFile("projects/" + sName + "/index.html", "<p></p>");
        int iProjectID = -1;
        // Adding a project writes no .lwproj file. Tests depend on this: such a file on disk shows
        // that a save or a close got as far as the project files.
        EXPECT_TRUE(m_manager.AddProjectInCore(m_iWindow, sName, sFolder, bQuick, iProjectID));
        int iFileID = -1;
        EXPECT_TRUE(m_manager.AddFileInCore(m_iWindow, iProjectID, Root(iProjectID), ENT_Project, sFolder + "index.html", "",
                                            ENT_File, false, false, iFileID));
        return iProjectID;
    }

    // Needs the id of an open project with at least one file. Straight after NewProject the list
    // holds just index.html, so that is the file returned.
    int FirstFile(int iProjectID) { return m_manager.FindProject(iProjectID)->lFileIDs.front(); }
    // The flag sits on the content record, not on the file node, so nodes that share one content
    // become modified together. Neither the text nor the disk is touched.
    void Modify(int iFileID) { m_manager.FindFileContent(m_manager.FindFile(iFileID)->iFileContentID)->bModified = true; }

    // Writes the file to disk and hangs it under the root of the internal project, not under a
    // project of its own. bQuick decides whether a close moves it to the Trash or merely drops it
    // from the model.
    int InternalFile(const std::string& sRelative, bool bQuick)
    {
        const std::string sPath = m_env.WriteFile(sRelative, "text");
        int iFileID = -1;
        EXPECT_TRUE(m_manager.AddFileInCore(m_iWindow, m_iInternal, Root(m_iInternal), ENT_Project, sPath, "", ENT_File, bQuick,
                                            false, iFileID));
        return iFileID;
    }

    // The window's projects but the internal one, by name in opening order.
    std::vector<std::string> ProjectNames()
    {
        std::vector<std::string> vNames;
        // The list keeps the order of opening, and the tests compare that order as well as the
        // names.
        for (int iProjectID : m_manager.FindInterface(m_iWindow)->lProjectIDs)
        {
            if (iProjectID != m_iInternal)
                vNames.push_back(m_manager.FindProject(iProjectID)->sProjectName);
        }
        return vNames;
    }

    // Gives a copy of the nodes directly below the internal project's root, so a caller may delete
    // items while walking the result.
    std::vector<STreeNode> InternalItems()
    {
        std::vector<STreeNode> vChilds;
        m_manager.GetNodeChilds(m_iInternal, Root(m_iInternal), "", ENT_Project, vChilds);
        return vChilds;
    }

    int m_iWindow = -1;
    // The internal project is in the window's lProjectIDs like the others but survives CloseAll,
    // so counts of projects have to allow for it.
    int m_iInternal = -1;
    // Ends in "/", as SolutionPath and the project paths append names to it directly.
    std::string m_sProjects;
};

class SolutionTest : public WindowTest
{
protected:
    // Built from the fixture's own folder, so it does not follow a later SetLocation; tests that
    // move the location spell out the path they expect.
    std::string SolutionPath() const { return m_sProjects + "Solution1.lwsln"; }
};
} // namespace

TEST_F(SolutionTest, TwoNormalProjectsAndAQuickOneSaveTheGoldenFileAndBothProjectFiles)
{
    NewProject("Alpha");
    // The quick project stands between the two normal ones, so leaving it out must not disturb the
    // order of the others in the file.
    NewProject("Quick", true);
    // Two spaces in the name check that the path is written with its white space unchanged, both
    // in the solution and on disk.
    NewProject("Beta  Site");
    m_callback.Reset();
    ASSERT_TRUE(m_manager.SaveSolution(m_iWindow));
    // The golden file has @ROOT@ where absolute paths begin, since the test root is known only at
    // run time.
    const std::string sGolden = ReadFileText(std::string(LW_PROJECT_GOLDEN_DIR) + "/two-projects.lwsln");
    EXPECT_EQ(ReplaceAll(sGolden, "@ROOT@", m_env.Root()), ReadFileText(SolutionPath()));
    EXPECT_TRUE(Exists(m_sProjects + "Alpha/Alpha.lwproj"));
    EXPECT_TRUE(Exists(m_sProjects + "Beta  Site/Beta  Site.lwproj"));
    EXPECT_FALSE(Exists(m_sProjects + "Quick/Quick.lwproj"));
    // A successful save sends nothing to the window, not even a notice.
    EXPECT_TRUE(m_callback.Codes().empty());
}

TEST_F(SolutionTest, OnlyQuickProjectsGiveAnEmptyProjectList)
{
    NewProject("Quick", true);
    // Having nothing to list is no error: the save succeeds and writes the list element without
    // nodes.
    ASSERT_TRUE(m_manager.SaveSolution(m_iWindow));
    const std::string sText = ReadFileText(SolutionPath());
    EXPECT_NE(std::string::npos, sText.find("<SolutionProjects />")) << sText;
    EXPECT_EQ(std::string::npos, sText.find("<Node"));
}

TEST_F(SolutionTest, ReopeningReplacesACleanWindowWithTheListedProjects)
{
    NewProject("Alpha");
    NewProject("Beta  Site");
    ASSERT_TRUE(m_manager.SaveSolution(m_iWindow));
    // Opened after the save, so the solution does not name it: loading has to close it, and
    // closing writes its project file.
    NewProject("Gamma");
    // Includes the internal project: with Alpha, Beta  Site and Gamma the count is 4, and 3
    // EPM_DelProject callbacks are expected because the internal one stays.
    const int iOldCount = static_cast<int>(m_manager.FindInterface(m_iWindow)->lProjectIDs.size());
    m_callback.Reset();

    ASSERT_TRUE(m_manager.LoadSolution(m_iWindow));
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Beta  Site"}), ProjectNames());
    EXPECT_TRUE(Exists(m_sProjects + "Gamma/Gamma.lwproj")) << "the closed project's file is written";
    EXPECT_EQ(iOldCount - 1, static_cast<int>(m_callback.Count(EPM_DelProject)));
    // One named copy serves both searches below, as iterators can be compared only within the same
    // vector.
    const std::vector<int> vCodes = m_callback.Codes();
    ASSERT_FALSE(vCodes.empty());
    EXPECT_EQ(EPM_RefreshProjectTree, vCodes.back());
    const auto itClear = std::find(vCodes.begin(), vCodes.end(), EPM_ClearSearchField);
    const auto itFirstAdd = std::find(vCodes.begin(), vCodes.end(), EPM_AddProject);
    // If no clear was sent, itClear is end() and the comparison fails, so this also proves that
    // the callback came.
    EXPECT_TRUE(itClear < itFirstAdd) << "the window is emptied before anything opens";
    EXPECT_EQ(0u, m_callback.Count(EPM_ShowGenericAlert));
}

TEST_F(SolutionTest, OpeningLooksWhereTheLocationSettingNowPoints)
{
    NewProject("Alpha");
    NewProject("Beta");
    // Besides the first solution this writes Beta.lwproj, which the second solution below refers
    // to.
    ASSERT_TRUE(m_manager.SaveSolution(m_iWindow));
    // Two files named Solution1.lwsln now exist: the one under projects/ lists Alpha and Beta,
    // this one just Beta. The names found after loading tell which of them was read.
    const std::string sOther = m_env.Root() + "other/";
    m_env.WriteFile("other/Solution1.lwsln",
                    Solution("<SolutionProjects><Node>" + m_sProjects + "Beta/Beta.lwproj</Node></SolutionProjects>"));
    SetLocation(sOther);
    ASSERT_TRUE(m_manager.LoadSolution(m_iWindow));
    EXPECT_EQ(std::vector<std::string>{"Beta"}, ProjectNames());

    // The setting left empty: the default location.
    SetLocation("");
    std::string sPath;
    std::string sDefault;
    ASSERT_TRUE(m_manager.GetSolutionFilePath(sPath));
    m_manager.GetDefaultLocation(sDefault);
    EXPECT_EQ(sDefault + "Solution1.lwsln", sPath);
    // A location without its "/" still names a file inside it.
    SetLocation(m_env.Root() + "other");
    m_manager.GetSolutionFilePath(sPath);
    EXPECT_EQ(sOther + "Solution1.lwsln", sPath);
}

// A file that cannot serve as a solution is reported before anything is
// closed: the window keeps its projects.
TEST_F(SolutionTest, SolutionFilesThatCannotServeLeaveTheWindowAsItWas)
{
    // How the solution path is prepared. Missing matches none of the branches in the loop, so
    // nothing is put there.
    enum EKind { Missing, Text, Folder, Fifo };
    // pszReason is a fragment looked for in the alert's second text. The row with another root
    // lists a project that would be valid, so the root element alone has to cause the refusal.
    const struct
    {
        const char* pszName;
        EKind eKind;
        const char* pszText;
        const char* pszReason;
    } cases[] = {
        {"missing", Missing, "", "No such file or directory"},
        {"empty", Text, "", "empty"},
        {"not XML", Text, "<LoomwrightSolution><SolutionProjects>", ""},
        {"another root", Text, "<?xml version=\"1.0\" ?>\n<Other><SolutionProjects><Node>@P@Alpha/Alpha.lwproj</Node>"
                                "</SolutionProjects></Other>", "root element"},
        {"a folder", Folder, "", "not a regular file"},
        {"a FIFO", Fifo, "", "not a regular file"},
    };
    NewProject("Alpha");
    NewProject("Zed");
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        // Clears what the previous case left, which may be a file, a folder or a FIFO; mkdir and
        // mkfifo fail on a path that exists.
        RemoveTree(SolutionPath());
        if (test.eKind == Text)
            m_env.WriteFile("projects/Solution1.lwsln", ReplaceAll(test.pszText, "@P@", m_sProjects));
        else if (test.eKind == Folder)
            ASSERT_EQ(0, mkdir(SolutionPath().c_str(), 0700));
        else if (test.eKind == Fifo)
            ASSERT_EQ(0, mkfifo(SolutionPath().c_str(), 0600));
        m_callback.Reset();
        // For the FIFO the file type has to be checked before reading: a plain open for reading
        // waits for a writer, and the test would hang instead of failing.
        EXPECT_FALSE(m_manager.LoadSolution(m_iWindow));
        EXPECT_EQ((std::vector<std::string>{"Alpha", "Zed"}), ProjectNames());
        // Comparing the full list shows that no project was closed and no search field cleared on
        // the way to the alert.
        ASSERT_EQ((std::vector<int>{EPM_ShowGenericAlert}), m_callback.Codes());
        const auto* pAlert = m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert);
        ASSERT_NE(nullptr, pAlert);
        EXPECT_EQ("The solution file \"" + SolutionPath() + "\" could not be read.", pAlert->messageText);
        EXPECT_NE(std::string::npos, pAlert->informativeText.find(test.pszReason)) << pAlert->informativeText;
        EXPECT_FALSE(pAlert->informativeText.empty());
    }
    // The last case leaves a FIFO at the solution's path.
    RemoveTree(SolutionPath());
}

TEST_F(SolutionTest, ReadableSolutionFilesEmptyTheWindowFirst)
{
    // A readable solution may lack the project list, which then counts as empty. In the second row
    // the node without text and the project whose file is missing are passed over, and white space
    // around a path is trimmed, which leaves Alpha and Beta.
    const struct
    {
        const char* pszName;
        const char* pszText;
        std::vector<std::string> vProjects;
    } cases[] = {
        {"no project list", "<?xml version=\"1.0\" ?>\n<LoomwrightSolution/>", {}},
        {"nodes of any name, one without text",
         "<?xml version=\"1.0\" ?>\n<LoomwrightSolution><!-- c --><SolutionProjects><Node/><Project>@P@Alpha/"
         "Alpha.lwproj</Project><Node>@P@Missing/Missing.lwproj</Node><Node>  @P@Beta/Beta.lwproj  </Node>"
         "</SolutionProjects></LoomwrightSolution>",
         {"Alpha", "Beta"}},
    };
    std::map<int, SSaveFile> mNone;
    NewProject("Alpha");
    NewProject("Beta");
    // Closing writes Alpha.lwproj and Beta.lwproj, which the second row opens. Missing.lwproj is
    // never created.
    ASSERT_TRUE(m_manager.CloseAll(m_iWindow, mNone));
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        m_env.WriteFile("projects/Solution1.lwsln", ReplaceAll(test.pszText, "@P@", m_sProjects));
        // Gives each case a project that is in no list, so that an unchanged window would show up
        // in the comparison of names.
        NewProject("Zed");
        m_callback.Reset();
        // A listed project that cannot be opened does not make the load fail.
        EXPECT_TRUE(m_manager.LoadSolution(m_iWindow));
        EXPECT_EQ(test.vProjects, ProjectNames());
        // Each opened project refreshes the tree too; the solution's own refresh comes last.
        EXPECT_EQ(EPM_RefreshProjectTree, m_callback.Codes().back());
        EXPECT_EQ(1u, m_callback.Count(EPM_ClearSearchField));
        m_manager.CloseAll(m_iWindow, mNone);
    }
}

TEST_F(SolutionTest, UnsavedWorkMakesOpeningDeclineWithTheWindowUnchanged)
{
    // The solution itself is valid, so the unsaved work is the one reason left for declining.
    m_env.WriteFile("projects/Solution1.lwsln", Solution("<SolutionProjects/>"));
    // Each row makes one kind of unsaved work. The lambdas run inside the loop, not when the table
    // is built, so a case's items do not exist during the earlier ones.
    const struct
    {
        const char* pszName;
        std::function<void()> fnMake;
    } cases[] = {
        {"modified file", [this] { Modify(FirstFile(NewProject("Edited"))); }},
        {"modified file of the internal project", [this] { Modify(InternalFile("loose/a.txt", false)); }},
        {"quick file, unmodified", [this] { InternalFile("quick/Untitled.txt", true); }},
        {"quick project", [this] { NewProject("QuickOne", true); }},
    };
    ProjectManager& manager = m_manager;
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        // A clean project beside the unsaved item: its project file would appear on disk if
        // closing had begun before the check.
        NewProject("Kept");
        test.fnMake();
        // A copy, taken after the unsaved item was made, so it can be compared with the live list
        // and later walked while projects are deleted.
        const std::list<int> lBefore = manager.FindInterface(m_iWindow)->lProjectIDs;
        const size_t iItems = InternalItems().size();
        m_callback.Reset();

        EXPECT_FALSE(manager.LoadSolution(m_iWindow));
        ASSERT_EQ(std::vector<int>{EPM_ShowGenericAlert}, m_callback.Codes());
        const SShowGenericAlert* pAlert = m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert);
        EXPECT_EQ("Open Solution", pAlert->messageText);
        EXPECT_EQ("OK", pAlert->defaultButton);
        EXPECT_EQ("Save or close the modified documents, new files and new projects of this window before opening a "
                  "solution.",
                  pAlert->informativeText);
        EXPECT_EQ(lBefore, manager.FindInterface(m_iWindow)->lProjectIDs);
        EXPECT_EQ(iItems, InternalItems().size());
        EXPECT_FALSE(Exists(m_sProjects + "Kept/Kept.lwproj")) << "nothing is closed, so nothing is written";
        // The menu entry answers true although the load declines again; its result says that the
        // command was handled, not that it succeeded.
        EXPECT_TRUE(manager.OnLoadSolution(m_iWindow));

        // Back to a clean window for the next case.
        for (int iProjectID : lBefore)
        {
            // Projects are taken out one at a time instead of with CloseAll, which would write
            // Kept.lwproj and break the next case's check that it is absent.
            if (iProjectID != m_iInternal)
                manager.DeleteProjectInCore(m_iWindow, iProjectID);
        }
        for (const STreeNode& item : InternalItems())
            manager.DeleteFileInCore(m_iWindow, m_iInternal, item.iNodeID, item.nodeType);
    }
}

TEST_F(SolutionTest, AFailedCloseLoadsNothing)
{
    NewProject("Alpha");
    ASSERT_TRUE(m_manager.SaveSolution(m_iWindow));
    // A project whose file cannot be written: its folder is a plain file.
    const std::string sPlain = m_env.WriteFile("plain", "x");
    // A path below a regular file cannot be created whatever the permissions are, so writing the
    // project file fails even for a privileged user.
    int iBlocked = -1;
    ASSERT_TRUE(m_manager.AddProjectInCore(m_iWindow, "Blocked", sPlain + "/", false, iBlocked));
    m_callback.Reset();
    // The solution is readable, so the load gets past that check and fails while closing the
    // window's projects.
    EXPECT_FALSE(m_manager.LoadSolution(m_iWindow));
    ASSERT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
    // A find result of 0 means the text begins with this sentence; the system's reason follows and
    // is left unchecked.
    EXPECT_EQ(0u, m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert)
                      ->informativeText.find("The project file \"" + sPlain + "/Blocked.lwproj\" could not be written: "));
    EXPECT_EQ(0u, m_callback.Count(EPM_RefreshProjectTree));
    EXPECT_EQ(0u, m_callback.Count(EPM_AddProject));
    EXPECT_EQ(0u, m_callback.Count(EPM_ClearSearchField));
    // Alpha could be written, yet it stays open too: a failed close does not leave the window half
    // emptied.
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Blocked"}), ProjectNames());
}

TEST_F(SolutionTest, AFailedSolutionWriteGivesFalseAndOneAlert)
{
    NewProject("Alpha");
    const std::string sPlain = m_env.WriteFile("plain", "x");
    // "plain" is a file, so no folder can be made below it and the solution cannot be written.
    SetLocation(sPlain + "/sub/");
    m_callback.Reset();
    EXPECT_FALSE(m_manager.SaveSolution(m_iWindow));
    ASSERT_EQ(std::vector<int>{EPM_ShowGenericAlert}, m_callback.Codes());
    const SShowGenericAlert* pAlert = m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert);
    EXPECT_EQ("Error", pAlert->messageText);
    EXPECT_EQ("OK", pAlert->defaultButton);
    EXPECT_EQ(0u, pAlert->informativeText.find("The solution file \"" + sPlain + "/sub/Solution1.lwsln\" could not be written: "))
        << pAlert->informativeText;
    // The project files are saved even though the solution file fails, so the work in them does
    // not depend on it.
    EXPECT_TRUE(Exists(m_sProjects + "Alpha/Alpha.lwproj"));
    EXPECT_TRUE(m_manager.OnSaveSolution(m_iWindow)) << "the menu command reports done whatever happened";
}

TEST_F(SolutionTest, MenuEntriesAnswerFalseOnlyForAnUnknownWindowOrBeforeStart)
{
    // The fixture opened a single window, so an id 50 higher belongs to none.
    EXPECT_FALSE(m_manager.OnSaveSolution(m_iWindow + 50));
    EXPECT_FALSE(m_manager.OnLoadSolution(m_iWindow + 50));
    EXPECT_FALSE(m_manager.SaveSolution(m_iWindow + 50));
    EXPECT_FALSE(m_manager.LoadSolution(m_iWindow + 50));
    // Saving comes first, so the load after it finds a solution file; the window holds just its
    // internal project.
    EXPECT_TRUE(m_manager.OnSaveSolution(m_iWindow));
    EXPECT_TRUE(m_manager.OnLoadSolution(m_iWindow));

    // A manager on which CreateFirstInterface was never called has no window to act on.
    ProjectManager fresh;
    EXPECT_FALSE(fresh.OnSaveSolution(0));
    EXPECT_FALSE(fresh.OnLoadSolution(0));
}

// Adds nothing to the base. Googletest names a suite after its fixture class, so the tests on
// closing get a suite of their own.
class CloseAllTest : public WindowTest
{
};

TEST_F(CloseAllTest, ACleanWindowClosesToItsEmptyInternalProject)
{
    const int iAlpha = NewProject("Alpha");
    const int iLoose = InternalFile("loose/a.txt", false);
    m_env.WriteFile("loosedir/b.txt", "b");
    int iFolder = -1;
    // A folder directly in the internal project, so the close has to remove folders as well as
    // files there.
    ASSERT_TRUE(m_manager.AddFolderInCore(m_iWindow, m_iInternal, Root(m_iInternal), ENT_Project, m_env.Root() + "loosedir/", "",
                                          ENT_Folder, false, false, iFolder));
    m_callback.Reset();

    // An empty map means that no file was chosen for saving.
    std::map<int, SSaveFile> mNone;
    ASSERT_TRUE(m_manager.CloseAll(m_iWindow, mNone));
    EXPECT_TRUE(Exists(m_sProjects + "Alpha/Alpha.lwproj"));
    EXPECT_TRUE(ProjectNames().empty());
    EXPECT_EQ(std::list<int>{m_iInternal}, m_manager.FindInterface(m_iWindow)->lProjectIDs);
    EXPECT_NE(nullptr, m_manager.FindProject(m_iInternal));
    EXPECT_TRUE(InternalItems().empty());
    EXPECT_FALSE(m_manager.IsInUseFileID(iLoose));
    EXPECT_FALSE(m_manager.IsInUseFolderID(iFolder));
    EXPECT_EQ(nullptr, m_manager.FindProject(iAlpha));
    EXPECT_TRUE(Exists(m_env.Root() + "loose/a.txt")) << "items leave the model only";
    EXPECT_TRUE(Exists(m_env.Root() + "loosedir/b.txt"));
    const std::vector<int> vCodes = m_callback.Codes();
    // The exact list fixes the order: projects first, then the internal project's folders and
    // files, then the search field. CloseAll sends no tree refresh; LoadSolution adds that itself.
    EXPECT_EQ((std::vector<int>{EPM_DelProject, EPM_DelFolder, EPM_DelFile, EPM_ClearSearchField}), vCodes);
    EXPECT_FALSE(m_manager.CloseAll(m_iWindow + 50, mNone));
}

TEST_F(CloseAllTest, QuickItemsGoToTheTrashAndModifiedFilesKeepTheirDiskText)
{
    const int iEdited = NewProject("Edited");
    // Only the flag is set. As the file is not in the map given to CloseAll, its change is dropped
    // and the disk text stays.
    Modify(FirstFile(iEdited));
    const int iQuickProject = NewProject("Quick", true);
    // A quick project gets a project file only when it is saved by hand, as here. The close then
    // has a file to move away, which the later check looks for.
    ASSERT_TRUE(m_manager.SaveProjectFile(iQuickProject));
    ASSERT_TRUE(Exists(m_sProjects + "Quick/Quick.lwproj"));
    InternalFile("quick/Untitled.txt", true);
    std::map<int, SSaveFile> mNone;
    ASSERT_TRUE(m_manager.CloseAll(m_iWindow, mNone));
    EXPECT_FALSE(Exists(m_env.Root() + "quick/Untitled.txt"));
    EXPECT_FALSE(Exists(m_sProjects + "Quick/Quick.lwproj"));
    EXPECT_TRUE(Exists(m_sProjects + "Edited/Edited.lwproj"));
    EXPECT_EQ("<p></p>", ReadFileText(m_sProjects + "Edited/index.html"));
    EXPECT_TRUE(ProjectNames().empty());
}

TEST_F(CloseAllTest, OnlyTheFilesMarkedForSavingAreSaved)
{
    const int iSite = NewProject("Site");
    const std::string sFolder = m_sProjects + "Site/";
    // Makes a file that has "old" on disk and "new" in memory, so the disk text afterwards shows
    // whether the close saved it.
    auto edited = [&](const std::string& sName)
    {
        const std::string sPath = m_env.WriteFile("projects/Site/" + sName, "old");
        // index.html was already added by NewProject and is reused; for another name AddFileInCore
        // replaces this id.
        int iFileID = FirstFile(iSite);
        if (sName != "index.html")
        {
            EXPECT_TRUE(
                m_manager.AddFileInCore(m_iWindow, iSite, Root(iSite), ENT_Project, sPath, "", ENT_File, false, false, iFileID));
        }
        // The content is loaded before it is changed by hand, so the edit starts from the disk
        // text.
        EXPECT_TRUE(m_manager.LoadFileContent(iFileID));
        SFileContent* pContent = m_manager.FindFileContent(m_manager.FindFile(iFileID)->iFileContentID);
        pContent->sText = "new";
        pContent->bModified = true;
        return iFileID;
    };
    const int iChosen = edited("index.html");
    const int iLeft = edited("other.html");
    // A file saved on its own is no longer among the modified ones.
    const int iSaved = edited("saved.html");
    ASSERT_TRUE(m_manager.SaveFile(m_iWindow, iSaved));
    ASSERT_EQ("new", ReadFileText(sFolder + "saved.html"));

    std::map<int, SSaveFile> mFiles;
    ASSERT_TRUE(m_manager.GetInterfaceModifiedFiles(m_iWindow, true, mFiles));
    // index.html and other.html remain; SaveFile has cleared the modified state of saved.html.
    ASSERT_EQ(2u, mFiles.size());
    // Rows arrive with bSaveFile false, so a file is saved only if the caller marks it. at()
    // throws if the row is absent rather than adding an empty one.
    mFiles.at(iChosen).bSaveFile = true;
    ASSERT_TRUE(m_manager.CloseAll(m_iWindow, mFiles));
    EXPECT_EQ("new", ReadFileText(sFolder + "index.html"));
    EXPECT_EQ("old", ReadFileText(sFolder + "other.html"));
    EXPECT_FALSE(m_manager.IsInUseFileID(iLeft));
}

// A file the user chose to save that cannot be written keeps the window,
// and with it the only copy of the text.
TEST_F(CloseAllTest, AChosenFileThatCannotBeWrittenStopsTheClose)
{
    const int iSite = NewProject("Site");
    const std::string sPath = m_env.WriteFile("projects/Site/css/a.css", "p{}");
    int iFile = -1;
    ASSERT_TRUE(m_manager.AddFileInCore(m_iWindow, iSite, Root(iSite), ENT_Project, sPath, "", ENT_File, false, false, iFile));
    ASSERT_TRUE(m_manager.LoadFileContent(iFile));
    ASSERT_TRUE(m_manager.SetFileContent(iFile, "q{}"));
    Modify(iFile);
    // Replacing the folder css with a plain file of that name makes the path css/a.css impossible
    // to write.
    ASSERT_TRUE(RemoveTree(m_sProjects + "Site/css"));
    m_env.WriteFile("projects/Site/css", "a file now");
    std::map<int, SSaveFile> mFiles;
    ASSERT_TRUE(m_manager.GetInterfaceModifiedFiles(m_iWindow, true, mFiles));
    ASSERT_EQ(1u, mFiles.count(iFile));
    mFiles.at(iFile).bSaveFile = true;
    m_callback.Reset();

    // Marked files are saved before anything is written or removed for the projects, so a failure
    // here can still leave the window whole.
    EXPECT_FALSE(m_manager.CloseAll(m_iWindow, mFiles));
    EXPECT_EQ(std::vector<std::string>{"Site"}, ProjectNames());
    ASSERT_TRUE(m_manager.IsInUseFileID(iFile));
    const SFileContent* pContent = m_manager.FindFileContent(m_manager.FindFile(iFile)->iFileContentID);
    // The failed save must leave both the flag and the text, so that the user can try again.
    EXPECT_TRUE(pContent->bModified);
    EXPECT_EQ("q{}", pContent->sText);
    EXPECT_FALSE(Exists(m_sProjects + "Site/Site.lwproj")) << "the close stops before the project files";
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
    EXPECT_EQ(0u, m_callback.Count(EPM_DelProject));
    EXPECT_EQ(0u, m_callback.Count(EPM_ClearSearchField));
}

// A quick file deleted behind the program's back has nothing left to
// trash; it must not keep the window from closing.
TEST_F(CloseAllTest, AQuickFileAlreadyGoneFromDiskCountsAsTrashed)
{
    NewProject("Alpha");
    // The file has to exist while it is added; it is removed from disk right afterwards.
    const int iQuick = InternalFile("quick/Untitled.txt", true);
    ::unlink((m_env.Root() + "quick/Untitled.txt").c_str());
    m_callback.Reset();
    std::map<int, SSaveFile> mNone;
    EXPECT_TRUE(m_manager.CloseAll(m_iWindow, mNone));
    EXPECT_TRUE(ProjectNames().empty());
    EXPECT_FALSE(m_manager.IsInUseFileID(iQuick));
    EXPECT_EQ(0u, m_callback.Count(EPM_ShowGenericAlert));
}

TEST_F(CloseAllTest, AQuickFileThatTheTrashRefusesStopsTheClose)
{
    // A regular file where the Trash folder belongs, before the first Trash call.
    m_env.WriteFile("home/.local/share/Trash", "not a folder");
    // The blocking file works only if the program's home is this folder; with another home the
    // Trash would be usable and the test would prove nothing.
    ASSERT_EQ(m_env.Root() + "home/", m_env.Home());
    NewProject("Alpha");
    const int iQuick = InternalFile("quick/Untitled.txt", true);
    m_callback.Reset();
    std::map<int, SSaveFile> mNone;
    EXPECT_FALSE(m_manager.CloseAll(m_iWindow, mNone));
    EXPECT_EQ(std::vector<std::string>{"Alpha"}, ProjectNames());
    EXPECT_TRUE(m_manager.IsInUseFileID(iQuick));
    EXPECT_TRUE(Exists(m_env.Root() + "quick/Untitled.txt"));
    // The Trash step comes before the project files, so a refusal there leaves even the clean
    // project unwritten.
    EXPECT_FALSE(Exists(m_sProjects + "Alpha/Alpha.lwproj"));
    ASSERT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
    EXPECT_EQ(0u, m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert)
                      ->informativeText.find("The item \"" + m_env.Root() + "quick/Untitled.txt\" could not be moved to the Trash: "));
    EXPECT_EQ(0u, m_callback.Count(EPM_ClearSearchField));
}

TEST_F(CloseAllTest, CollectorsListWhatACloseWouldAskAbout)
{
    const int iSite = NewProject("Site");
    const int iRoot = Root(iSite);
    const std::string sFolder = m_sProjects + "Site/";
    // For a link, sPath is the target and sLink the path of the link itself; other kinds pass no
    // link path.
    auto add = [&](const std::string& sPath, const std::string& sLink, ENodeType eType)
    {
        int iFileID = -1;
        EXPECT_TRUE(m_manager.AddFileInCore(m_iWindow, iSite, iRoot, ENT_Project, sPath, sLink, eType, false, false, iFileID));
        return iFileID;
    };
    const int iFirst = FirstFile(iSite);
    // Refers to the same path as the project's own index.html, so both nodes lead to one content
    // record.
    const int iSameRef = add(sFolder + "index.html", "", ENT_FileReference);
    const int iRef = add(m_env.WriteFile("elsewhere/ref.css", "r"), "", ENT_FileReference);
    const std::string sTarget = m_env.WriteFile("elsewhere/target.js", "t");
    ASSERT_EQ(0, ::symlink(sTarget.c_str(), (sFolder + "link.js").c_str()));
    const int iLink = add(sTarget, sFolder + "link.js", ENT_FileLink);
    const int iQuickProject = NewProject("Scratch", true);
    const int iInQuick = FirstFile(iQuickProject);
    const int iQuickFile = InternalFile("quick/Untitled.txt", true);
    // The reference is marked before the file, yet the row must appear under the file: the order
    // of the nodes counts, not the order of marking. iQuickFile is left unmodified on purpose for
    // the check below.
    for (int iFileID : {iSameRef, iFirst, iRef, iLink, iInQuick})
        Modify(iFileID);

    std::map<int, SSaveFile> mModified;
    ASSERT_TRUE(m_manager.GetInterfaceModifiedFiles(m_iWindow, true, mModified));
    // The file and its reference share one content: listed once, under the
    // node met first. The quick project stands for its own files.
    std::vector<int> vKeys;
    for (const auto& entry : mModified)
        vKeys.push_back(entry.first);
    // A std::map is walked by ascending key, so this also requires iFirst < iRef < iLink. iSameRef
    // is missing because its content is already listed, iInQuick because quick projects are
    // skipped.
    ASSERT_EQ((std::vector<int>{iFirst, iRef, iLink}), vKeys);
    // A link is listed by its own path, not its target's, while a reference is listed by the path
    // of the file it points to.
    const struct
    {
        int iFileID;
        std::string sName;
        bool bLink;
        bool bReference;
    } rows[] = {{iFirst, sFolder + "index.html", false, false},
                {iRef, m_env.Root() + "elsewhere/ref.css", false, true},
                {iLink, sFolder + "link.js", true, false}};
    for (const auto& expected : rows)
    {
        const SSaveFile& row = mModified.at(expected.iFileID);
        EXPECT_EQ(expected.iFileID, row.iNodeID);
        EXPECT_EQ(expected.sName, row.sNodeName);
        EXPECT_EQ(expected.bLink, row.bIsLink);
        EXPECT_EQ(expected.bReference, row.bIsReference);
        EXPECT_TRUE(row.bIsModified);
        EXPECT_FALSE(row.bSaveFile);
    }

    std::map<int, SSaveFile> mQuick;
    ASSERT_TRUE(m_manager.GetInterfaceQuickFiles(m_iWindow, mQuick));
    ASSERT_EQ(1u, mQuick.size());
    // A quick file is listed by its bare name, unlike the full paths in the modified rows.
    EXPECT_EQ("Untitled.txt", mQuick.at(iQuickFile).sNodeName);
    EXPECT_FALSE(mQuick.at(iQuickFile).bIsModified) << "listed though never modified";

    // A quick project is one row of its own, however many files it holds, and is not marked for
    // saving at first.
    std::map<int, SSaveProject> mProjects;
    ASSERT_TRUE(m_manager.GetInterfaceQuickProjects(m_iWindow, mProjects));
    ASSERT_EQ(1u, mProjects.size());
    EXPECT_EQ("Scratch", mProjects.at(iQuickProject).sProjectName);
    EXPECT_EQ(iQuickProject, mProjects.at(iQuickProject).iProjectID);
    EXPECT_FALSE(mProjects.at(iQuickProject).bSaveProject);

    mModified.clear();
    ASSERT_TRUE(m_manager.GetInterfaceModifiedFiles(m_iWindow, false, mModified));
    EXPECT_EQ(1u, mModified.count(iInQuick)) << "without skipping, the quick project's files count";

    std::map<int, SSaveFile> mUnknown;
    std::map<int, SSaveProject> mUnknownProjects;
    EXPECT_FALSE(m_manager.GetInterfaceModifiedFiles(m_iWindow + 50, true, mUnknown));
    EXPECT_FALSE(m_manager.GetInterfaceQuickFiles(m_iWindow + 50, mUnknown));
    EXPECT_FALSE(m_manager.GetInterfaceQuickProjects(m_iWindow + 50, mUnknownProjects));
}

// Gives a project with a file at the first level and one in a subfolder, plus a resource folder
// into which a test writes its own templates.
class ShowTemplateTest : public WindowTest
{
protected:
    ShowTemplateTest()
    {
        m_env.SetVariable("LOOMWRIGHT_RESOURCES", m_env.Root() + "res/");
        m_env.WriteFile("projects/Site/index.html", "<p></p>");
        m_env.WriteFile("projects/Site/css/style.css", "p{}");
        EXPECT_TRUE(m_manager.AddProjectInCore(m_iWindow, "Site", m_sProjects + "Site/", false, m_iProject));
        int iFolder = -1;
        // Reads Site/ from disk and adds its files and subfolders, so both files must be written
        // before this call.
        EXPECT_TRUE(m_manager.AddFolderInCoreRecursive(m_iWindow, m_iProject, Root(m_iProject), ENT_Project,
                                                       m_sProjects + "Site/", "", ENT_Folder, false, false, iFolder));
        // The ids are looked up by full path, since the recursive call returns just the folder's
        // id. They start at -1, and the first test checks them before relying on them.
        m_manager.GetFileID(m_iProject, m_sProjects + "Site/index.html", m_iIndex);
        m_manager.GetFileID(m_iProject, m_sProjects + "Site/css/style.css", m_iStyle);
    }

    // The file name without ".xml" is the template name later given to ShowTemplateMainFile.
    void Template(const std::string& sName, const std::string& sInner)
    {
        m_env.WriteFile("res/templates/projecttemplates/" + sName + ".xml", "<?xml version=\"1.0\" ?>\n" + sInner + "\n");
    }

    // Keeps the order of the window's list, so a test can check which file was opened first.
    std::vector<int> OpenFiles()
    {
        std::vector<int> vFiles;
        for (const SAopenFile& open : m_manager.FindInterface(m_iWindow)->lOpenFiles)
            vFiles.push_back(open.iFileID);
        return vFiles;
    }

    int m_iProject = -1;
    int m_iIndex = -1;
    int m_iStyle = -1;
};

TEST_F(ShowTemplateTest, TheSecondaryFileIsShownBeforeTheMainFile)
{
    ASSERT_NE(-1, m_iIndex);
    ASSERT_NE(-1, m_iStyle);
    Template("Web", "<loomwrightproject><mainfile>/index.html</mainfile><secondaryfile>/css/style.css</secondaryfile>"
                    "</loomwrightproject>");
    ASSERT_TRUE(m_manager.ShowTemplateMainFile("Web", m_iWindow, m_iProject));
    // The template names the main file first, but the style sheet must be opened first so that the
    // main file is the last one shown.
    EXPECT_EQ((std::vector<int>{m_iStyle, m_iIndex}), OpenFiles());
}

TEST_F(ShowTemplateTest, OnlyFilesOfTheProjectAreShownAndBadTemplatesFail)
{
    // A true result means that the template could be read and has the right root, not that a file
    // was shown. Elsewhere leads to index.html on disk by a detour, but a path not spelled as the
    // project has it matches no file.
    const struct
    {
        const char* pszName;
        const char* pszText; // null: no template file
        bool bResult;
    } cases[] = {
        {"Folder", "<loomwrightproject><mainfile>/css</mainfile><secondaryfile>/css/</secondaryfile></loomwrightproject>", true},
        {"NoSlash", "<loomwrightproject><mainfile>index.html</mainfile></loomwrightproject>", true},
        {"Empty", "<loomwrightproject><mainfile></mainfile><secondaryfile/></loomwrightproject>", true},
        {"Elsewhere", "<loomwrightproject><mainfile>/../Site/index.html</mainfile></loomwrightproject>", true},
        {"NoRoot", "<project><mainfile>/index.html</mainfile></project>", false},
        {"Broken", "<loomwrightproject><mainfile>", false},
        {"Missing", nullptr, false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        if (test.pszText != nullptr)
            Template(test.pszName, test.pszText);
        EXPECT_EQ(test.bResult, m_manager.ShowTemplateMainFile(test.pszName, m_iWindow, m_iProject));
        // The window is never cleared between cases, so a file opened by one of them would fail
        // the later ones too.
        EXPECT_TRUE(OpenFiles().empty());
    }
    // This template is valid, so the three refusals after it come from the empty name, the unknown
    // window and the unknown project.
    Template("Web", "<loomwrightproject><mainfile>/index.html</mainfile></loomwrightproject>");
    EXPECT_FALSE(m_manager.ShowTemplateMainFile("", m_iWindow, m_iProject));
    EXPECT_FALSE(m_manager.ShowTemplateMainFile("Web", m_iWindow + 50, m_iProject));
    EXPECT_FALSE(m_manager.ShowTemplateMainFile("Web", m_iWindow, m_iProject + 50));
    EXPECT_TRUE(OpenFiles().empty());
    ProjectManager fresh;
    EXPECT_FALSE(fresh.ShowTemplateMainFile("Web", 0, 0));
}
