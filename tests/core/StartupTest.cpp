/*
 * Takes the core through its life by way of MasterBinder: InitPreInterface, SetInterfacePointer,
 * InitPostInterface, then ReleaseInstance. Phase one opens the settings and creates five binders;
 * the web render, remote, project and plugins binders follow in phase two. The tests check which
 * binders exist at each step, which reports reach the recorder, and what happens when a step is
 * repeated, comes too early or meets a missing or damaged settings file.
 */
#include "CoreFixture.h"
#include "EditorBinder.h"
#include "HelperBinder.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "Paths/Paths.h"
#include "PluginsBinder.h"
#include "ProjectBinder.h"
#include "ReferenceBinder.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"
#include "WebRenderBinder.h"
#include "WxConsole.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Recorder = RecordingAppController;

// The five binders that phase one creates, whether or not it succeeds.
bool PhaseOneBindersExist()
{
    return InterfaceBinder::HasInstance() && SettingsBinder::HasInstance() && EditorBinder::HasInstance() &&
           HelperBinder::HasInstance() && ReferenceBinder::HasInstance();
}

class StartupTest : public CoreTest
{
};

TEST_F(StartupTest, FullStartAndReleaseOnARealSettingsFile)
{
    MasterBinder* pMaster = MasterBinder::GetInstance();
    ASSERT_TRUE(pMaster->InitPreInterface());
    EXPECT_TRUE(PhaseOneBindersExist());
    // The web render binder belongs to phase two, so it must not exist yet.
    EXPECT_FALSE(WebRenderBinder::HasInstance());
    EXPECT_EQ("", pMaster->GetLastError());
    EXPECT_TRUE(ReadFileText(DatabasePath()).size() > 0);

    ASSERT_TRUE(pMaster->SetInterfacePointer(&m_recorder));
    EXPECT_EQ(&m_recorder, pMaster->GetInterfacePointer());
    ASSERT_TRUE(pMaster->InitPostInterface());

    // The settings manager's start report arrives once, on the main thread.
    EXPECT_EQ(1u, m_recorder.Count(Recorder::Settings, 0));
    for (const auto& call : m_recorder.Calls())
        EXPECT_EQ(WxConsole::MainThreadId(), call.threadId);
    EXPECT_TRUE(WebRenderBinder::HasInstance() && RemoteBinder::HasInstance() && ProjectBinder::HasInstance() &&
                PluginsBinder::HasInstance());

    // Both start as null, so the checks below prove that GetInfo filled them in. Equal addresses
    // show that repeated calls hand out the same record, not a new one each time.
    void* pFirst = nullptr;
    void* pSecond = nullptr;
    EXPECT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_EditorCommon, pFirst));
    EXPECT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_EditorCommon, pSecond));
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(pFirst, pSecond);

    MasterBinder::ReleaseInstance();
    EXPECT_FALSE(MasterBinder::HasInstance());
    EXPECT_FALSE(InterfaceBinder::HasInstance() || SettingsBinder::HasInstance() || EditorBinder::HasInstance() ||
                 HelperBinder::HasInstance() || ReferenceBinder::HasInstance() || WebRenderBinder::HasInstance());
    // These three outlive the master; a later start in the same process finds them already there.
    EXPECT_TRUE(RemoteBinder::HasInstance() && ProjectBinder::HasInstance() && PluginsBinder::HasInstance());
}

TEST_F(StartupTest, ReportsOfPhaseOneReachNobody)
{
    MasterBinder* pMaster = MasterBinder::GetInstance();
    ASSERT_TRUE(pMaster->InitPreInterface());
    int iRecord = 5;
    // With no interface pointer set, a report still answers true but is dropped. Setting the
    // pointer afterwards does not replay it, so both counts stay at 0.
    EXPECT_TRUE(SettingsBinder::ToInterfaceRefreshSettings(nullptr, ESM_ShowPreferences, &iRecord));
    EXPECT_TRUE(InterfaceBinder::ToInterfaceRefreshInterface(nullptr, EIM_ShowAboutBox, &iRecord));
    pMaster->SetInterfacePointer(&m_recorder);
    EXPECT_EQ(0u, m_recorder.Count(Recorder::Settings, ESM_ShowPreferences));
    EXPECT_EQ(0u, m_recorder.Count(Recorder::Interface, EIM_ShowAboutBox));
}

TEST_F(StartupTest, ASecondStartInTheSameProcessWorks)
{
    ASSERT_TRUE(StartCore(m_recorder));
    MasterBinder::ReleaseInstance();
    // Forgets the first run's start report; otherwise the count of 1 below would include it.
    m_recorder.Reset();

    ASSERT_TRUE(StartCore(m_recorder));
    EXPECT_EQ(1u, m_recorder.Count(Recorder::Settings, 0));
    void* pRecord = nullptr;
    SettingsBinder::GetThis()->GetInfo(ESM_EditorCommon, pRecord);
    EXPECT_NE(nullptr, pRecord);
    // The binders that outlived the first run were not started twice.
    EXPECT_TRUE(RemoteBinder::GetThis()->Clear());
}

TEST_F(StartupTest, PhaseOneTwiceKeepsTheFirstRun)
{
    MasterBinder* pMaster = MasterBinder::GetInstance();
    ASSERT_TRUE(pMaster->InitPreInterface());
    SettingsBinder* pSettings = SettingsBinder::GetThis();
    EXPECT_FALSE(pMaster->InitPreInterface());
    // The refused second call must leave the settings binder of the first run in place, not
    // replace it.
    EXPECT_EQ(pSettings, SettingsBinder::GetThis());
}

TEST_F(StartupTest, InterfacePointerNeedsPhaseOne)
{
    MasterBinder* pMaster = MasterBinder::GetInstance();
    EXPECT_FALSE(pMaster->SetInterfacePointer(&m_recorder));
    // A refused pointer is not stored either, and the phase two call that follows creates no
    // binders.
    EXPECT_EQ(nullptr, pMaster->GetInterfacePointer());
    EXPECT_FALSE(pMaster->InitPostInterface());
    EXPECT_FALSE(InterfaceBinder::HasInstance() || WebRenderBinder::HasInstance() || RemoteBinder::HasInstance() ||
                 ProjectBinder::HasInstance() || PluginsBinder::HasInstance());
}

// A regular file where the settings folder belongs: phase 1 says why it
// failed, yet every binder of the phase exists and is released at exit.
TEST_F(StartupTest, UnopenableSettingsFailPhaseOneWithTheReason)
{
    std::string sFolder;
    ASSERT_TRUE(Paths::GetCommonFolder(sFolder));
    // Drops the trailing separator, since a regular file is to take the folder's name. WriteFile
    // wants a path relative to the root, so with the root "/tmp/x/" the folder "/tmp/x/a/" becomes
    // "/tmp/x/a" and then "a".
    sFolder.pop_back();
    m_env.WriteFile(sFolder.substr(m_env.Root().size()), "not a folder");

    MasterBinder* pMaster = MasterBinder::GetInstance();
    testing::internal::CaptureStderr();
    bool bStarted = pMaster->InitPreInterface();
    std::string sErr = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(bStarted);
    std::string sReason = pMaster->GetLastError();
    EXPECT_FALSE(sReason.empty());
    EXPECT_NE("", SettingsBinder::GetThis()->GetLastError());
    // One line: the step that failed, then what the system said.
    EXPECT_EQ(0u, sErr.rfind(sReason + " ", 0)) << sErr;
    EXPECT_NE(std::string::npos, sErr.find("Not a directory")) << sErr;
    EXPECT_EQ(1, std::count(sErr.begin(), sErr.end(), '\n')) << sErr;
    EXPECT_TRUE(PhaseOneBindersExist());

    // Carries on after the failure, with the answers ignored: the later steps must cope with
    // settings that never opened, leaving the record null and sending no start report.
    pMaster->SetInterfacePointer(&m_recorder);
    pMaster->InitPostInterface();
    void* pRecord = nullptr;
    SettingsBinder::GetThis()->GetInfo(ESM_EditorCommon, pRecord);
    EXPECT_EQ(nullptr, pRecord);
    EXPECT_EQ(0u, m_recorder.Count(Recorder::Settings, 0));

    MasterBinder::ReleaseInstance();
    EXPECT_FALSE(PhaseOneBindersExist());
}

// The seed is needed only to create the database: without it a first start
// fails with the settings helper's reason, a later one starts.
TEST_F(StartupTest, MissingSeedMattersOnlyForANewDatabase)
{
    std::string sNoResources = m_env.Root() + "no-resources/";
    m_env.WriteFile("no-resources/README", "no seed here");
    m_env.SetVariable("LOOMWRIGHT_RESOURCES", sNoResources);
    MasterBinder* pMaster = MasterBinder::GetInstance();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(pMaster->InitPreInterface());
    // Ends the capture and drops the text; only the reason kept by the master matters here.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ("Failed to copy the seed database to the target directory.", pMaster->GetLastError());
    // Each attempt needs a fresh master, because phase one refuses to run twice on the same one.
    MasterBinder::ReleaseInstance();

    m_env.SetVariable("LOOMWRIGHT_RESOURCES", TestEnvironment::ResourcesFolder());
    ASSERT_TRUE(MasterBinder::GetInstance()->InitPreInterface());
    MasterBinder::ReleaseInstance();

    // The database from the second attempt is still on disk, so the seed is no longer looked for.
    m_env.SetVariable("LOOMWRIGHT_RESOURCES", sNoResources);
    EXPECT_TRUE(MasterBinder::GetInstance()->InitPreInterface()) << MasterBinder::GetInstance()->GetLastError();
}

// What the settings file holds before the start, and whether phase 1 starts.
struct SFileCase
{
    const char* szName;
    const char* szContent; // null: no file
    bool bStarts;
};

void PrintTo(const SFileCase& fileCase, std::ostream* pOut)
{
    *pOut << fileCase.szName;
}

// CoreTest already brings the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add that base a second time.
class SettingsFileTest : public CoreTest, public ::testing::WithParamInterface<SFileCase>
{
};

TEST_P(SettingsFileTest, PhaseOneGivesAClearOutcome)
{
    const SFileCase& fileCase = GetParam();
    // An empty string still writes a file of zero length, which is a different case from no file
    // at all.
    if (fileCase.szContent != nullptr)
        m_env.WriteFile(DatabasePath().substr(m_env.Root().size()), fileCase.szContent);
    MasterBinder* pMaster = MasterBinder::GetInstance();
    testing::internal::CaptureStderr();
    bool bStarted = pMaster->InitPreInterface();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fileCase.bStarts, bStarted) << pMaster->GetLastError();
    // The error text must be empty exactly when the start succeeded, so a failure without a reason
    // is caught too.
    EXPECT_EQ(bStarted, pMaster->GetLastError().empty());
    EXPECT_TRUE(PhaseOneBindersExist());
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsFileTest,
                         ::testing::Values(SFileCase{"Missing", nullptr, true}, SFileCase{"Empty", "", true},
                                           SFileCase{"Damaged", "this is not a database, only some text", true}),
                         [](const auto& info) { return std::string(info.param.szName); });
} // namespace
