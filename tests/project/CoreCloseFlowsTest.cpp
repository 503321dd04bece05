// Quit, Close Window and the save panels walked through the started core:
// the interface binder starts the flows, the test answers as the sheets and
// panels would, and the recorder sees what reaches the main window.
#include "CoreFixture.h"
#include "EIM_RefreshCode.h"
#include "ExtraSettings.h"
#include "FlowScript.h"
#include "InterfaceBinder.h"
#include "Paths/Paths.h"
#include "ProjectBinder.h"
#include "SProjectCodeRecords.h"
#include "SettingsBinder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
const int kWindow = 0;

const char kSiteProject[] = R"(<?xml version="1.0" ?>
<LoomwrightProject>
    <ProjectInformation>
        <ProjectName>Site</ProjectName>
        <ProjectVersion>2.0</ProjectVersion>
        <ServerInfo ServerID="-1"></ServerInfo>
        <VantryURL></VantryURL>
    </ProjectInformation>
    <ProjectTreeFirstLevel>
        <Node Type="1" LinkName="">./css/</Node>
    </ProjectTreeFirstLevel>
    <ShowedFiles />
</LoomwrightProject>
)";

template <class TRow> std::vector<int> Keys(const std::map<int, TRow>& mRows)
{
    std::vector<int> vKeys;
    for (const auto& row : mRows)
        vKeys.push_back(row.first);
    return vKeys;
}

class CoreCloseFlowsTest : public CoreTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartCore(m_recorder));
        // The main window comes forward, as it does once shown.
        ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(kWindow));
        m_sDocuments = m_env.Home() + "Documents/";
        ASSERT_TRUE(Paths::MakeFolder(m_sDocuments, 0700));
        m_sOut = m_env.Root() + "out";
        ASSERT_TRUE(Paths::MakeFolder(m_sOut, 0700));
        m_sPage = m_env.WriteFile("Site/css/a.css", "disk");
        m_sProjectFile = m_env.WriteFile("Site/Site.lwproj", kSiteProject);
    }

    static ProjectManager& Manager() { return *ProjectBinder::GetThis()->GetManager(); }
    static ProjectBinder& Binder() { return *ProjectBinder::GetThis(); }
    std::string Trash() const { return m_env.Home() + ".local/share/Trash/files/"; }
    size_t InterfaceCount(int iCode) const { return m_recorder.Count(RecordingAppController::Interface, iCode); }

    // The site opened from the open panel, its page shown and typed into.
    void OpenSiteAndTypeIntoThePage()
    {
        ASSERT_TRUE(Binder().OnOpenProject(kWindow));
        ASSERT_TRUE(Binder().OnOpenProjectDialogOK(m_sProjectFile));
        m_iSite = Manager().FindInterface(kWindow)->lProjectIDs.back();
        ASSERT_TRUE(Manager().GetFileID(m_iSite, m_sPage, m_iPage));
        ASSERT_TRUE(Binder().OnShowFile(kWindow, m_iPage));
        ASSERT_TRUE(Binder().ModifyFileContent(m_iPage, "typed"));
    }

    int NewQuickFile(const std::string& sText)
    {
        EXPECT_TRUE(Binder().OnQuickFile(kWindow));
        const int iFileID = Manager().FindProject(Manager().FindInterface(kWindow)->iInternalProjectID)->lFileIDs.back();
        EXPECT_TRUE(Binder().ModifyFileContent(iFileID, sText));
        return iFileID;
    }

    int NewQuickProject()
    {
        EXPECT_TRUE(Binder().OnQuickNewProject(kWindow));
        return Manager().FindInterface(kWindow)->lProjectIDs.back();
    }

    const SFileContent& ContentOf(int iFileID)
    {
        return *Manager().FindFileContent(Manager().FindFile(iFileID)->iFileContentID);
    }

    static ExtraSettings* ProgramSettings()
    {
        void* pRecord = nullptr;
        SettingsBinder::GetThis()->GetInfo(ESM_ExtraSettings, pRecord);
        return static_cast<ExtraSettings*>(pRecord);
    }

    // The answer of a save sheet: every row's flag as given.
    struct SAnswer
    {
        std::map<int, SSaveFile> mModified;
        std::map<int, SSaveFile> mQuickFiles;
        std::map<int, SSaveProject> mQuickProjects;
    };
    static SAnswer Answer(const SShowSaveAllDialog& sheet, bool bModified, bool bQuick)
    {
        SAnswer answer{sheet.modifiedFiles, sheet.quickFiles, sheet.quickProjects};
        for (auto& row : answer.mModified)
            row.second.bSaveFile = bModified;
        for (auto& row : answer.mQuickFiles)
            row.second.bSaveFile = bQuick;
        for (auto& row : answer.mQuickProjects)
            row.second.bSaveProject = bQuick;
        return answer;
    }

    FlowScript m_script{m_recorder};
    std::string m_sDocuments;
    std::string m_sOut;
    std::string m_sPage;
    std::string m_sProjectFile;
    int m_iSite = -1;
    int m_iPage = -1;
};

TEST_F(CoreCloseFlowsTest, QuitStoresTheArrangementSavesEverythingChosenAndEndsTheApplication)
{
    OpenSiteAndTypeIntoThePage();
    const int iQuickFile = NewQuickFile("quick text");
    const int iQuickProject = NewQuickProject();
    ExtraSettings* pSettings = ProgramSettings();
    ASSERT_NE(nullptr, pSettings);
    ASSERT_TRUE(pSettings->SetProgramSetting("PaneArrangement", -7));

    SAnswer answer;
    std::string sQuickName;
    m_script.Run({
        {"quit", [](ProjectBinder&) { return InterfaceBinder::GetThis()->QuitLoomwright(); }, true,
         {EPM_ShowCloseApplicationDialog},
         [&](const RecordingProjectCallback& sent)
         {
             const auto* pSheet = sent.First<SShowSaveAllDialog>(EPM_ShowCloseApplicationDialog);
             ASSERT_NE(nullptr, pSheet);
             EXPECT_EQ(kWindow, pSheet->iInterfaceID);
             EXPECT_EQ(std::vector<int>{m_iPage}, Keys(pSheet->modifiedFiles));
             EXPECT_EQ(std::vector<int>{iQuickFile}, Keys(pSheet->quickFiles));
             EXPECT_EQ(std::vector<int>{iQuickProject}, Keys(pSheet->quickProjects));
             answer = Answer(*pSheet, true, true);
         }},
        {"Save", [&](ProjectBinder& b)
         { return b.OnCloseApplicationDialogOK(answer.mModified, answer.mQuickFiles, answer.mQuickProjects); },
         true, {EPM_ShowSaveQuickFileAsDialog},
         [&](const RecordingProjectCallback& sent)
         {
             const auto* pPanel = sent.First<SShowNameLocationDialog>(EPM_ShowSaveQuickFileAsDialog);
             ASSERT_NE(nullptr, pPanel);
             sQuickName = pPanel->sName;
         },
         true},
        {"quick file panel", [&](ProjectBinder& b) { return b.OnSaveQuickFileAsDialogOK(m_sOut, "note.txt"); }, true,
         {EPM_CloseSQFADialog, EPM_DelFile, EPM_AddFile, EPM_ShowSaveQuickProjectAsDialog}, nullptr, true},
        {"quick project panel", [&](ProjectBinder& b) { return b.OnSaveQuickProjectAsDialogOK(m_sOut, "Shop"); }, true,
         {EPM_CloseSQPADialog, EPM_AddProject, EPM_DelProject, EPM_ScrollToBottomProjectTree, EPM_ChangeModifyState},
         nullptr, true},
    });
    EXPECT_NE(-7, pSettings->GetProgramSettingAsInt("PaneArrangement", -7));
    EXPECT_EQ(1u, InterfaceCount(EIM_CloseApplication));
    EXPECT_EQ("typed", ReadFileText(m_sPage));
    EXPECT_NE(std::string::npos, ReadFileText(m_sProjectFile).find("./css/"));
    EXPECT_EQ("quick text", ReadFileText(m_sOut + "/note.txt"));
    EXPECT_NE(std::string::npos, ReadFileText(m_sOut + "/Shop.lwproj").find("QuickProject1"));
    EXPECT_TRUE(Exists(Trash() + sQuickName));
    EXPECT_TRUE(Exists(Trash() + "QuickProject1.lwproj"));
    EXPECT_TRUE(Exists(Trash() + "QuickProject1"));
    ReleaseAllBinders();
    EXPECT_FALSE(ProjectBinder::HasInstance());
}

TEST_F(CoreCloseFlowsTest, AChosenFileThatCannotBeSavedKeepsTheApplicationRunning)
{
    OpenSiteAndTypeIntoThePage();
    ASSERT_TRUE(RemoveTree(m_env.Root() + "Site/css"));
    m_env.WriteFile("Site/css", "now a file");
    for (const bool bSave : {true, false})
    {
        SAnswer answer;
        m_script.Run({
            {"quit", [](ProjectBinder&) { return InterfaceBinder::GetThis()->QuitLoomwright(); }, true,
             {EPM_ShowCloseApplicationDialog},
             [&](const RecordingProjectCallback& sent)
             { answer = Answer(*sent.First<SShowSaveAllDialog>(EPM_ShowCloseApplicationDialog), bSave, false); }},
            {bSave ? "Save" : "Don't Save",
             [&](ProjectBinder& b)
             { return b.OnCloseApplicationDialogOK(answer.mModified, answer.mQuickFiles, answer.mQuickProjects); },
             true, bSave ? std::vector<int>{EPM_ShowGenericAlert} : std::vector<int>{}, nullptr, bSave},
        });
        EXPECT_EQ(bSave ? 0u : 1u, InterfaceCount(EIM_CloseApplication));
        EXPECT_EQ("typed", ContentOf(m_iPage).sText);
        EXPECT_TRUE(ContentOf(m_iPage).bModified);
    }
}

TEST_F(CoreCloseFlowsTest, CloseWindowSavesTheChosenFileTrashesTheRestAndDocksAnEmptyWindow)
{
    OpenSiteAndTypeIntoThePage();
    NewQuickFile("dropped");
    SAnswer answer;
    std::string sQuickName;
    m_script.Run({
        {"close window", [](ProjectBinder&) { return InterfaceBinder::GetThis()->CloseInterface(kWindow); }, true,
         {EPM_ShowCloseInterfaceDialog},
         [&](const RecordingProjectCallback& sent)
         {
             const auto* pSheet = sent.First<SShowSaveAllDialog>(EPM_ShowCloseInterfaceDialog);
             ASSERT_NE(nullptr, pSheet);
             ASSERT_EQ(1u, pSheet->quickFiles.size());
             sQuickName = pSheet->quickFiles.begin()->second.sNodeName;
             answer = Answer(*pSheet, true, false);
         }},
        {"save the page only", [&](ProjectBinder& b)
         { return b.OnCloseInterfaceDialogOK(answer.mModified, answer.mQuickFiles, answer.mQuickProjects); },
         true, {EPM_ChangeModifyState, EPM_DelProject, EPM_DelFile, EPM_ClearSearchField}, nullptr, true},
    });
    EXPECT_EQ(1u, InterfaceCount(EIM_SendInterfaceToDock));
    EXPECT_EQ(0u, InterfaceCount(EIM_CloseApplication));
    EXPECT_EQ("typed", ReadFileText(m_sPage));
    EXPECT_TRUE(Exists(Trash() + sQuickName));
    const SInterface* pWindow = Manager().FindInterface(kWindow);
    ASSERT_NE(nullptr, pWindow);
    EXPECT_EQ(std::list<int>{pWindow->iInternalProjectID}, pWindow->lProjectIDs);
    EXPECT_TRUE(Manager().FindProject(pWindow->iInternalProjectID)->lFileIDs.empty());
}
} // namespace
