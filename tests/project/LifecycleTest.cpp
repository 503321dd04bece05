// The manager's lifecycle and the first window.
#include "ExtraSettings.h"
#include "ProjectFixture.h"
#include "RecentProjects.h"
#include "SettingsManager.h"

#include <gtest/gtest.h>

namespace
{
using ProjectLifecycleTest = ProjectTest;

// The startup sequence that CreateFirstInterface sends, also when settings are missing and again
// after Clear(). The tests compare the whole vector, so an added, dropped or moved code fails
// them.
const std::vector<int> kFirstCodes = {EPM_InitRecentProjects, EPM_SetRecentProjects, EPM_SetRecentFiles, EPM_FirstInterface};

// Returns the settings record itself, not a copy, so values written through it are the ones the
// manager reads. It is null when the record is not available.
ExtraSettings* ProgramSettings(RecordingNeighbours& neighbours)
{
    void* pRecord = nullptr;
    neighbours.Settings()->GetInfo(ESM_ExtraSettings, pRecord);
    return static_cast<ExtraSettings*>(pRecord);
}

TEST_F(ProjectLifecycleTest, FreshStartSendsTheFirstCodesInOrder)
{
    ASSERT_TRUE(m_manager.CreateFirstInterface());
    EXPECT_EQ(kFirstCodes, m_callback.Codes());
    // The first code is sent without a record, unlike the lists and the window information that
    // follow.
    EXPECT_FALSE(m_callback.m_vCalls[0].bHadRecord);
    const auto* pProjects = m_callback.First<RecentProjectList>(EPM_SetRecentProjects);
    const auto* pFiles = m_callback.First<RecentFileList>(EPM_SetRecentFiles);
    ASSERT_NE(nullptr, pProjects);
    ASSERT_NE(nullptr, pFiles);
    EXPECT_TRUE(pProjects->empty());
    EXPECT_TRUE(pFiles->empty());

    const auto* pInfo = m_callback.First<SFirstInterfaceInfo>(EPM_FirstInterface);
    ASSERT_NE(nullptr, pInfo);
    EXPECT_EQ(0, pInfo->iInterfaceID);
    EXPECT_EQ(0, pInfo->iMainEditorID);
    EXPECT_EQ(1, pInfo->iEditor2ID);
    EXPECT_EQ(0, pInfo->iInternalProjectID);
    EXPECT_TRUE(pInfo->bShowUserAgreement);
    EXPECT_TRUE(pInfo->bShowDailyTips);
    // A new profile's seed holds 0: the welcome window follows the agreement.
    EXPECT_EQ(0, pInfo->iInitialSituation);
    EXPECT_EQ(nullptr, pInfo->pReserved);
    // The list is the settings record's own, as code 2 passed it.
    void* pRecord = nullptr;
    m_pNeighbours->Settings()->GetInfo(ESM_RecentProjects, pRecord);
    // The addresses are compared, not the contents: the window information has to point at the
    // list the settings own, so that later changes to it are seen.
    EXPECT_EQ(static_cast<RecentProjects*>(pRecord)->GetRecentProjects(), pInfo->pRecentProjects);
    // Nothing is stored about panes in a new profile, so the arrangement is left alone.
    EXPECT_TRUE(m_pNeighbours->Calls("ChangeInitialPaneArrangement").empty());

    SInterface* pWindow = m_manager.FindInterface(0);
    ASSERT_NE(nullptr, pWindow);
    EXPECT_EQ(0, pWindow->iMainEditorID);
    EXPECT_EQ(1, pWindow->iEditor2ID);
    EXPECT_EQ(0, pWindow->iInternalProjectID);
    // The internal project is an ordinary entry in the window's list and takes project id 0,
    // although it has a fixed name and no path.
    EXPECT_EQ(std::list<int>{0}, pWindow->lProjectIDs);
    const SProject* pInternal = m_manager.FindProject(0);
    ASSERT_NE(nullptr, pInternal);
    EXPECT_TRUE(pInternal->bInternalProject);
    EXPECT_EQ("InternalProject", pInternal->sProjectName);
    EXPECT_TRUE(pInternal->sProjectPath.empty());
    int iRoot = -1;
    EXPECT_TRUE(m_manager.GetInternalProjectRootNodeID(0, iRoot));
    EXPECT_EQ(0, iRoot);
    EXPECT_EQ(std::vector<std::string>{"AddProjectRemoteInfo 0"}, m_pNeighbours->Calls("AddProjectRemoteInfo"));
    int iNext = -1;
    // Id 0 went to the internal project, so the next project record gets 1.
    m_manager.AddProjectInfo(iNext);
    EXPECT_EQ(1, iNext);
}

TEST_F(ProjectLifecycleTest, StoredSettingsReachTheFirstWindow)
{
    struct SCase
    {
        int iPanes;
        int iTips;
        int iAgreement;
        int iSituation;
        // Zero panes means no call at all, while other numbers, negative ones too, are passed on
        // unchanged. For the two flags any value but 0 counts as true, as the 7 shows.
        std::vector<std::string> vPaneCalls;
    } const cases[] = {
        {0, 0, 0, 0, {}},
        {5, 1, 0, 2, {"ChangeInitialPaneArrangement 5"}},
        {-3, 0, 7, 1, {"ChangeInitialPaneArrangement -3"}},
    };
    for (const SCase& c : cases)
    {
        // Each row gets a manager of its own, because the settings are read while the first window
        // is created. The manager owns the neighbours, and the raw pointer kept here is valid as
        // long as the manager lives.
        ProjectManager manager;
        auto* pNeighbours = new RecordingNeighbours();
        manager.SetNeighbours(std::unique_ptr<ProjectNeighbours>(pNeighbours));
        RecordingProjectCallback callback;
        manager.Init(RecordingProjectCallback::Callback, &callback);
        ExtraSettings* pSettings = ProgramSettings(*pNeighbours);
        ASSERT_NE(nullptr, pSettings);
        // The values have to be stored before CreateFirstInterface, which copies them into the
        // window information.
        ASSERT_TRUE(pSettings->SetProgramSetting("PaneArrangement", c.iPanes));
        ASSERT_TRUE(pSettings->SetProgramSetting("ShowDailyTips", c.iTips));
        ASSERT_TRUE(pSettings->SetProgramSetting("ShowUserAgreement", c.iAgreement));
        ASSERT_TRUE(pSettings->SetProgramSetting("InitialSituation", c.iSituation));
        manager.CreateFirstInterface();
        EXPECT_EQ(kFirstCodes, callback.Codes());
        const auto* pInfo = callback.First<SFirstInterfaceInfo>(EPM_FirstInterface);
        ASSERT_NE(nullptr, pInfo);
        EXPECT_EQ(c.iTips != 0, pInfo->bShowDailyTips);
        EXPECT_EQ(c.iAgreement != 0, pInfo->bShowUserAgreement);
        EXPECT_EQ(c.iSituation, pInfo->iInitialSituation);
        EXPECT_EQ(c.vPaneCalls, pNeighbours->Calls("ChangeInitialPaneArrangement")) << c.iPanes;
    }
}

TEST_F(ProjectLifecycleTest, MissingSettingsGiveTheDefaults)
{
    // Startup still sends every code in the same order. Both flags default to true, and the
    // situation is -1 rather than the 0 that a new profile holds. The recent projects arrive as an
    // empty list and not as null.
    m_pNeighbours->m_bSettingsAvailable = false;
    m_manager.CreateFirstInterface();
    EXPECT_EQ(kFirstCodes, m_callback.Codes());
    const auto* pInfo = m_callback.First<SFirstInterfaceInfo>(EPM_FirstInterface);
    ASSERT_NE(nullptr, pInfo);
    EXPECT_TRUE(pInfo->bShowUserAgreement && pInfo->bShowDailyTips);
    EXPECT_EQ(-1, pInfo->iInitialSituation);
    ASSERT_NE(nullptr, m_callback.First<RecentProjectList>(EPM_SetRecentProjects));
    EXPECT_TRUE(m_callback.First<RecentProjectList>(EPM_SetRecentProjects)->empty());
    EXPECT_TRUE(m_pNeighbours->Calls("ChangeInitialPaneArrangement").empty());
}

TEST_F(ProjectLifecycleTest, InitTwiceAndClear)
{
    // The fixture has already initialised the manager, and a second Init without a Done in between
    // is refused.
    EXPECT_FALSE(m_manager.Init(nullptr, nullptr));
    m_manager.CreateFirstInterface();
    // A folder and a file are added so that Clear() has records of these kinds to drop and id
    // counters to set back.
    m_build.Folder(0, 0, ENT_Project, "/w/a/");
    m_build.File(0, 0, ENT_Project, "/w/a.html");
    m_callback.Reset();

    ASSERT_TRUE(m_manager.Clear());
    EXPECT_TRUE(m_callback.m_vCalls.empty());
    EXPECT_STREQ("", m_manager.GetLastError());
    EXPECT_EQ(nullptr, m_manager.FindInterface(0));
    EXPECT_EQ(nullptr, m_manager.FindProject(0));
    EXPECT_EQ(nullptr, m_manager.FindFileContent(0));
    // The same variable takes each new id in turn. Every counter starts at 0 again, although ids
    // were handed out before Clear().
    int iID = -1;
    m_manager.AddFolderInfo(iID);
    EXPECT_EQ(0, iID);
    m_manager.AddFileInfo(iID);
    EXPECT_EQ(0, iID);
    m_manager.AddFileContentInfo(iID);
    EXPECT_EQ(0, iID);
    // The callback stays: the next start sends to the same recorder.
    m_manager.CreateFirstInterface();
    EXPECT_EQ(kFirstCodes, m_callback.Codes());
    EXPECT_EQ(0, m_callback.First<SFirstInterfaceInfo>(EPM_FirstInterface)->iInterfaceID);
}

TEST_F(ProjectLifecycleTest, DoneThenDestructorAndNoCallback)
{
    // After Done() the manager refuses Clear() and RegisterCallback(), but accepts another Done()
    // and can be initialised again.
    m_manager.Done();
    EXPECT_FALSE(m_manager.Clear());
    EXPECT_FALSE(m_manager.RegisterCallback(nullptr, nullptr));
    m_manager.Done();
    ASSERT_TRUE(m_manager.Init(nullptr, nullptr));

    ProjectManager fresh;
    // The error text has to be an empty string and not null even before Init, so that callers can
    // print it without a check.
    EXPECT_NE(nullptr, fresh.GetLastError());
    EXPECT_STREQ("", fresh.GetLastError());
    fresh.SetNeighbours(std::make_unique<RecordingNeighbours>());
    // Without a callback the codes go nowhere, yet the window and its internal project are still
    // built. Done() is called here by hand, so the destructor then meets a manager that is already
    // closed.
    ASSERT_TRUE(fresh.Init(nullptr, nullptr));
    EXPECT_TRUE(fresh.CreateFirstInterface());
    ASSERT_NE(nullptr, fresh.FindInterface(0));
    EXPECT_EQ(0, fresh.FindInterface(0)->iInternalProjectID);
    ASSERT_NE(nullptr, fresh.FindProject(0));
    fresh.Done();
}

TEST_F(ProjectLifecycleTest, RegisterCallbackReplacesTheChannel)
{
    RecordingProjectCallback other;
    ASSERT_TRUE(m_manager.RegisterCallback(RecordingProjectCallback::Callback, &other));
    m_manager.CreateFirstInterface();
    // There is one channel only: the recorder from the fixture's Init gets nothing, and the new
    // one receives the whole sequence.
    EXPECT_TRUE(m_callback.m_vCalls.empty());
    EXPECT_EQ(kFirstCodes, other.Codes());
}
} // namespace
