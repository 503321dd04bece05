// Save, Save As of normal and quick files, Save All and Save Project, below
// the binder: the name checks, the new nodes, and what a failed write keeps.
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
int g_iCompletions = 0;
bool CountCompletion(void* pUserParam)
{
    ++g_iCompletions;
    return pUserParam != nullptr;
}

class SaveAsTest : public ProjectTest
{
protected:
    void SetUp() override
    {
        m_iProject = FirstWindowWithSite(m_iInternal, m_sSite);
        m_iFolder = m_build.Folder(m_iProject, m_iProject, ENT_Project, m_sSite + "pages/");
        m_env.WriteFile("Site/pages/about.html", "");
        m_iFile = DiskFile(m_iProject, "Site/index.html", "disk text");
        TypeText(m_iFile, "typed text");
        m_iQuick = DiskFile(m_iInternal, "Documents/QuickFile1.txt", "");
        m_manager.FindFile(m_iQuick)->bQuickFile = true;
        TypeText(m_iQuick, "quick text");
        g_iCompletions = 0;
        m_callback.Reset();
    }

    int DiskFile(int iProjectID, const std::string& sRelative, const std::string& sBytes, ENodeType eType = ENT_File)
    {
        return m_build.File(iProjectID, iProjectID, ENT_Project, m_env.WriteFile(sRelative, sBytes), eType);
    }

    // The (kind, path) of every node that code 188 added.
    std::vector<std::pair<int, std::string>> AddedNodes() const
    {
        std::vector<std::pair<int, std::string>> vAdded;
        for (const auto& call : m_callback.m_vCalls)
        {
            if (call.iCode != EPM_AddFile)
                continue;
            const int iFileID = std::any_cast<SAddFile>(call.record).iFileID;
            const SFile* pFile = m_manager.FindFile(iFileID);
            if (pFile != nullptr)
                vAdded.emplace_back(pFile->nodeType, pFile->nodeType == ENT_FileLink ? pFile->sLinkPath : pFile->sPath);
        }
        return vAdded;
    }

    std::string AlertInformative(int iCode) const
    {
        const auto* pAlert = m_callback.First<SShowAlert>(iCode);
        return pAlert != nullptr ? pAlert->informativeText : std::string("(no alert)");
    }

    std::string TrashFiles() const { return m_env.Home() + ".local/share/Trash/files/"; }

    std::string m_sSite;
    int m_iInternal = -1;
    int m_iProject = -1;
    int m_iFolder = -1;
    int m_iFile = -1;
    int m_iQuick = -1;
};

struct SNameCase
{
    const char* pszName;
    int iNormalCode; // the quick flow's code is this + 6; 0 when the name passes
    const char* pszInformative;
};

TEST_F(SaveAsTest, NameChecksOfBothFlowsGiveTheirAlertAndKeepThePanelOpen)
{
    m_env.WriteFile("Site/taken.html", "");
    ASSERT_EQ(0, ::mkdir((m_sSite + "dir").c_str(), 0700));
    const std::string sNbsp = "\xC2\xA0\xC2\xA0";
    const std::vector<SNameCase> vCases = {
        {"   ", 136, "Please write a file name."},
        {"\t\t", 136, "Please write a file name."},
        {"", 136, "Please write a file name."},
        {"a:b", 137, "a:b is not valid. Please write a valid file name."},
        {"..", 137, ".. is not valid. Please write a valid file name."},
        {"taken.html", 138, "taken.html already exists in your file system. Please write a different file name."},
        {"dir", 138, "dir already exists in your file system. Please write a different file name."},
    };
    for (const bool bQuick : {false, true})
    {
        for (const SNameCase& c : vCases)
        {
            SCOPED_TRACE(std::string(bQuick ? "quick " : "normal ") + "[" + c.pszName + "]");
            ASSERT_TRUE(bQuick ? m_manager.OnFileSaveAs(kWindow, m_iQuick) : m_manager.OnFileSaveAs(kWindow, m_iFile));
            m_callback.Reset();
            const bool bDone = bQuick ? m_manager.OnSaveQuickFileAsDialogOK(m_env.Root() + "Site", c.pszName)
                                      : m_manager.OnSaveNormalFileAsDialogOK(m_env.Root() + "Site", c.pszName);
            EXPECT_FALSE(bDone);
            const int iCode = c.iNormalCode + (bQuick ? 6 : 0);
            ASSERT_EQ(std::vector<int>{iCode}, m_callback.Codes());
            std::string sExpected = c.pszInformative;
            if (c.iNormalCode == 138)
                sExpected = m_sSite + sExpected;
            EXPECT_EQ(sExpected, AlertInformative(iCode));
            m_callback.Reset();
            EXPECT_TRUE(bQuick ? m_manager.On_SQFA_NotValidFileName_OK() : m_manager.On_SNFA_NotValidFileName_OK());
            EXPECT_EQ(std::vector<int>{bQuick ? 145 : 139}, m_callback.Codes());
        }
        // U+00A0 is not blank: the name passes and is written as it stands.
        m_callback.Reset();
        EXPECT_TRUE(bQuick ? m_manager.OnSaveQuickFileAsDialogOK(m_env.Root() + "Site", sNbsp)
                           : m_manager.OnSaveNormalFileAsDialogOK(m_env.Root() + "Site", sNbsp));
        EXPECT_TRUE(Exists(m_sSite + sNbsp));
        ::unlink((m_sSite + sNbsp).c_str());
    }
}

TEST_F(SaveAsTest, TheDialogIsPresetToTheFilesFolderAndName)
{
    ASSERT_TRUE(m_manager.OnFileSaveAs(kWindow, m_iFile));
    const auto* pDialog = m_callback.First<SShowNameLocationDialog>(EPM_ShowFileSaveAsDialog);
    ASSERT_NE(nullptr, pDialog);
    EXPECT_EQ(m_sSite, pDialog->sLocation);
    EXPECT_EQ("index.html", pDialog->sName);
    // Save of a quick file asks for its place; confirming it unchanged meets the file itself.
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnFileSave(kWindow, m_iQuick));
    const auto* pQuick = m_callback.First<SShowNameLocationDialog>(EPM_ShowSaveQuickFileAsDialog);
    ASSERT_NE(nullptr, pQuick);
    EXPECT_EQ("QuickFile1.txt", pQuick->sName);
    EXPECT_FALSE(m_manager.OnSaveQuickFileAsDialogOK(pQuick->sLocation, pQuick->sName));
    EXPECT_EQ(1u, m_callback.Count(EPM_Show_SQFA_FileNameExistsInFS));
}

TEST_F(SaveAsTest, WrongKindsAndUnknownIdsOpenNothing)
{
    EXPECT_FALSE(m_manager.OnFileSave(kWindow, -1));
    EXPECT_FALSE(m_manager.OnFileSaveAs(kWindow, -1));
    EXPECT_FALSE(m_manager.OnFileSaveAs(7, m_iFile));
    EXPECT_FALSE(m_manager.OnSaveNormalFileAs(kWindow, m_iQuick));
    EXPECT_FALSE(m_manager.OnSaveQuickFileAs(kWindow, m_iFile, nullptr, nullptr));
    EXPECT_FALSE(m_manager.OnSaveNormalFileAsDialogOK("", "x"));
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_TRUE(ContentOf(m_iFile).bModified);
}

TEST_F(SaveAsTest, SaveWritesTheFileInPlace)
{
    EXPECT_TRUE(m_manager.OnFileSave(kWindow, m_iFile));
    EXPECT_EQ("typed text", ReadFileText(m_sSite + "index.html"));
    EXPECT_FALSE(ContentOf(m_iFile).bModified);
}

TEST_F(SaveAsTest, ANormalFileSavedAsGetsAReferenceAtItsProjectRootAndStaysModified)
{
    ASSERT_TRUE(m_manager.OnFileSaveAs(kWindow, m_iFile));
    ASSERT_EQ(0, ::mkdir((m_env.Root() + "out").c_str(), 0700));
    m_callback.Reset();
    EXPECT_TRUE(m_manager.OnSaveNormalFileAsDialogOK(m_env.Root() + "out", "page"));
    EXPECT_EQ("typed text", ReadFileText(m_env.Root() + "out/page"));
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{ENT_FileReference, m_env.Root() + "out/page"}}), AddedNodes());
    EXPECT_EQ(m_iProject, m_manager.FindFile(m_callback.First<SAddFile>(EPM_AddFile)->iFileID)->iProjectID);
    EXPECT_EQ(135, m_callback.Codes().front());
    EXPECT_TRUE(ContentOf(m_iFile).bModified);
    EXPECT_EQ("disk text", ReadFileText(m_sSite + "index.html"));
}

TEST_F(SaveAsTest, SavedAsIntoAFolderThatTwoProjectsShowGivesANodeInEach)
{
    const int iOther = m_build.Project(kWindow, "Other", m_env.Root() + "Other.lwproj");
    const int iOtherFolder = m_build.Folder(iOther, iOther, ENT_Project, m_sSite + "pages/");
    const int iReference = DiskFile(m_iProject, "Site/ref.css", "r", ENT_FileReference);
    TypeText(iReference, "ref text");
    m_callback.Reset();
    ASSERT_TRUE(m_manager.SaveNormalFileAs(kWindow, iReference, m_sSite + "pages/", "copy.css"));
    const std::string sNew = m_sSite + "pages/copy.css";
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{ENT_File, sNew}, {ENT_File, sNew}}), AddedNodes());
    std::vector<int> vParents;
    for (const auto& call : m_callback.m_vCalls)
    {
        if (call.iCode == EPM_AddFile)
            vParents.push_back(std::any_cast<SAddFile>(call.record).iParentID);
    }
    EXPECT_EQ((std::vector<int>{m_iFolder, iOtherFolder}), vParents);
    EXPECT_TRUE(ContentOf(iReference).bModified);
}

TEST_F(SaveAsTest, ALinkSavedAsIsANewLinkToTheSameTarget)
{
    const std::string sTarget = m_env.WriteFile("elsewhere/t.css", "target");
    ASSERT_EQ(0, ::symlink(sTarget.c_str(), (m_sSite + "t.css").c_str()));
    const int iLink = m_build.File(m_iProject, m_iProject, ENT_Project, sTarget, ENT_FileLink, m_sSite + "t.css");
    m_callback.Reset();
    ASSERT_TRUE(m_manager.SaveNormalFileAs(kWindow, iLink, m_sSite, "u.css"));
    char szTarget[4096] = {};
    ASSERT_GT(::readlink((m_sSite + "u.css").c_str(), szTarget, sizeof szTarget - 1), 0);
    EXPECT_EQ(sTarget, szTarget);
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{ENT_FileReference, m_sSite + "u.css"}}), AddedNodes());
}

TEST_F(SaveAsTest, AQuickFileSavedAsGoesToTheTrashAndTheCompletionRunsOnceAfterTheNodes)
{
    int iUser = 0;
    ASSERT_TRUE(m_manager.OnSaveQuickFileAs(kWindow, m_iQuick, &CountCompletion, &iUser));
    m_callback.Reset();
    const std::string sOld = m_env.Root() + "Documents/QuickFile1.txt";
    EXPECT_TRUE(m_manager.OnSaveQuickFileAsDialogOK(m_sSite + "pages/", "notes.txt"));
    EXPECT_EQ(1, g_iCompletions);
    EXPECT_FALSE(m_manager.IsInUseFileID(m_iQuick));
    EXPECT_FALSE(Exists(sOld));
    EXPECT_TRUE(Exists(TrashFiles() + "QuickFile1.txt"));
    EXPECT_EQ("quick text", ReadFileText(m_sSite + "pages/notes.txt"));
    const std::vector<int> vCodes = m_callback.Codes();
    EXPECT_EQ(141, vCodes.front());
    const auto itDel = std::find(vCodes.begin(), vCodes.end(), EPM_DelFile);
    const auto itAdd = std::find(vCodes.begin(), vCodes.end(), EPM_AddFile);
    EXPECT_LT(itDel, itAdd);
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{ENT_File, m_sSite + "pages/notes.txt"}}), AddedNodes());
    // Nothing marks the request used: a second confirmation meets the written file.
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnSaveQuickFileAsDialogOK(m_sSite + "pages/", "notes.txt"));
    EXPECT_EQ(std::vector<int>{EPM_Show_SQFA_FileNameExistsInFS}, m_callback.Codes());
    EXPECT_EQ(1, g_iCompletions);
}

TEST_F(SaveAsTest, AQuickFileSavedAsWithoutAUserPointerRunsNoCompletion)
{
    ASSERT_TRUE(m_manager.OnSaveQuickFileAs(kWindow, m_iQuick, &CountCompletion, nullptr));
    m_callback.Reset();
    EXPECT_TRUE(m_manager.OnSaveQuickFileAsDialogOK(m_env.Root(), "notes.txt"));
    EXPECT_EQ(0, g_iCompletions);
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{ENT_FileReference, m_env.Root() + "notes.txt"}}), AddedNodes());
    EXPECT_EQ(m_iInternal, m_manager.FindFile(m_callback.First<SAddFile>(EPM_AddFile)->iFileID)->iProjectID);
}

TEST_F(SaveAsTest, AQuickFileAlreadyGoneFromDiskIsStillSavedAs)
{
    ::unlink((m_env.Root() + "Documents/QuickFile1.txt").c_str());
    int iUser = 0;
    ASSERT_TRUE(m_manager.OnSaveQuickFileAs(kWindow, m_iQuick, &CountCompletion, &iUser));
    EXPECT_TRUE(m_manager.OnSaveQuickFileAsDialogOK(m_env.Root(), "kept.txt"));
    EXPECT_EQ("quick text", ReadFileText(m_env.Root() + "kept.txt"));
    EXPECT_EQ(1, g_iCompletions);
    EXPECT_EQ(0u, m_callback.Count(EPM_ShowGenericAlert));
}

// A write that fails keeps the quick file, its text and its mark; nothing
// goes to the Trash and the chain does not go on.
TEST_F(SaveAsTest, AFailedWriteOfTheNewFileKeepsEverything)
{
    m_env.WriteFile("plain", "a regular file");
    TypeText(m_iQuick, std::string(256 * 1024, 'q'));
    const std::string sOld = m_env.Root() + "Documents/QuickFile1.txt";
    rlimit old{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
    for (const bool bCut : {false, true})
    {
        SCOPED_TRACE(bCut ? "cut half-way" : "under a regular file");
        int iUser = 0;
        ASSERT_TRUE(m_manager.OnSaveQuickFileAs(kWindow, m_iQuick, &CountCompletion, &iUser));
        m_callback.Reset();
        const std::string sLocation = bCut ? m_env.Root() : m_env.Root() + "plain/";
        rlimit small = old;
        small.rlim_cur = 64 * 1024;
        void (*pOldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
        if (bCut)
        {
            ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
        }
        const bool bDone = m_manager.OnSaveQuickFileAsDialogOK(sLocation, "big.txt");
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, pOldHandler);
        EXPECT_FALSE(bDone);
        EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
        EXPECT_EQ(0u, m_callback.Count(EPM_DelFile));
        EXPECT_EQ(0u, m_callback.Count(EPM_AddFile));
        const auto* pAlert = m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert);
        ASSERT_NE(nullptr, pAlert);
        EXPECT_EQ(0u, pAlert->informativeText.find("The file \"" + sLocation + "big.txt\" could not be written: "))
            << pAlert->informativeText;
        EXPECT_TRUE(Exists(sOld));
        EXPECT_FALSE(Exists(TrashFiles() + "QuickFile1.txt"));
        EXPECT_TRUE(m_manager.IsInUseFileID(m_iQuick));
        EXPECT_EQ(std::string(256 * 1024, 'q'), ContentOf(m_iQuick).sText);
        EXPECT_TRUE(ContentOf(m_iQuick).bModified);
        EXPECT_EQ(0, g_iCompletions);
    }
}

TEST_F(SaveAsTest, SaveAllWritesNormalProjectsAndLeavesQuickItemsAlone)
{
    const std::string sQuickPath = m_env.WriteFile("Documents/QuickProject1/QuickProject1.lwproj", "quick");
    const int iQuickProject = m_build.Project(kWindow, "QuickProject1", sQuickPath);
    m_manager.FindProject(iQuickProject)->bQuickProject = true;
    const int iLoose = DiskFile(m_iInternal, "loose.txt", "l");
    TypeText(iLoose, "loose typed");
    EXPECT_TRUE(m_manager.OnSaveAll(kWindow));
    EXPECT_EQ("typed text", ReadFileText(m_sSite + "index.html"));
    EXPECT_NE(std::string::npos, ReadFileText(m_sSite + "Site.lwproj").find("index.html"));
    EXPECT_EQ("loose typed", ReadFileText(m_env.Root() + "loose.txt"));
    EXPECT_EQ("quick", ReadFileText(sQuickPath));
    EXPECT_TRUE(ContentOf(m_iQuick).bModified);
    EXPECT_EQ(0u, m_callback.Count(EPM_ShowSaveQuickFileAsDialog));
}

TEST_F(SaveAsTest, AProjectThatCannotBeSavedKeepsNoOtherFromIt)
{
    const int iBroken = m_build.Project(kWindow, "Broken", m_env.Root() + "gone/Broken.lwproj");
    m_manager.FindProject(iBroken)->lFileIDs.clear();
    // The first project in the list is the one that fails.
    SInterface* pWindow = m_manager.FindInterface(kWindow);
    pWindow->lProjectIDs.remove(iBroken);
    pWindow->lProjectIDs.insert(std::next(pWindow->lProjectIDs.begin()), iBroken);
    EXPECT_FALSE(m_manager.OnSaveAll(kWindow));
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
    EXPECT_EQ("typed text", ReadFileText(m_sSite + "index.html"));
}

TEST_F(SaveAsTest, SaveProjectAsOfANormalProjectChangesNothing)
{
    EXPECT_TRUE(m_manager.OnSaveProjectAs(kWindow, m_iProject));
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_TRUE(ContentOf(m_iFile).bModified);
    EXPECT_FALSE(m_manager.OnSaveProjectAs(kWindow, -1));
    EXPECT_TRUE(m_manager.OnProjectSaveAll(kWindow, m_iProject));
    EXPECT_EQ("typed text", ReadFileText(m_sSite + "index.html"));
}
} // namespace
