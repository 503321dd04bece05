// The find-in-files workers read the model through the project binder from
// their own threads while the main thread keeps changing it.
#include "CoreFixture.h"
#include "InterfaceBinder.h"
#include "MainThreadHop.h"
#include "ProjectBinder.h"
#include "WxConsole.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <tuple>

// Beside the record, where the vector's comparison finds it.
static bool operator==(const SFileInfo& a, const SFileInfo& b)
{
    return std::tie(a.iFileID, a.sFileName, a.sFilePath, a.lFileSystemLastSave) ==
           std::tie(b.iFileID, b.sFileName, b.sFilePath, b.lFileSystemLastSave);
}

namespace
{
const char* const kNoText = "<untouched>";

// What the three calls answer in one state of the model.
struct SState
{
    std::vector<SFileInfo> vEditable;
    std::vector<SFileInfo> vOpen;
    std::map<int, std::string> mTexts;
};

// One worker call: which list or which file's text, and the answer.
struct SObservation
{
    enum EKind
    {
        Editable,
        Open,
        Text
    } eKind;
    std::vector<SFileInfo> vFiles;
    int iFileID = -1;
    std::string sText;
};

bool Matches(const SState& state, const SObservation& seen)
{
    switch (seen.eKind)
    {
    case SObservation::Editable:
        return state.vEditable == seen.vFiles;
    case SObservation::Open:
        return state.vOpen == seen.vFiles;
    case SObservation::Text:
    {
        auto it = state.mTexts.find(seen.iFileID);
        return seen.sText == (it == state.mTexts.end() ? std::string(kNoText) : it->second);
    }
    }
    return false;
}

class ProjectWorkerTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(StartCore(m_recorder));
        m_pBinder = ProjectBinder::GetThis();
        m_pManager = m_pBinder->GetManager();
        ASSERT_NE(nullptr, m_pManager);
        ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(kWindow));
        ASSERT_TRUE(m_pManager->AddProjectInCore(kWindow, "Site", m_env.Root() + "Site/", false, m_iProject));
        ASSERT_TRUE(m_pManager->GetRootNodeID(m_iProject, m_iRoot));
    }

    int AddFile(const std::string& sName, bool bOpen)
    {
        const std::string sPath = m_env.WriteFile("Site/" + sName, "text of " + sName);
        int iFileID = -1;
        EXPECT_TRUE(
            m_pManager->AddFileInCore(kWindow, m_iProject, m_iRoot, ENT_Project, sPath, "", ENT_File, false, false, iFileID));
        if (bOpen)
        {
            SAopenFile open;
            open.iFileID = iFileID;
            open.iEditorID = m_iOpened++ % 2;
            m_pManager->FindInterface(kWindow)->lOpenFiles.push_back(open);
        }
        m_vFileIDs.push_back(iFileID);
        return iFileID;
    }

    void RemoveOldestFile()
    {
        const int iFileID = m_vFileIDs.front();
        m_vFileIDs.erase(m_vFileIDs.begin());
        m_pManager->FindInterface(kWindow)->lOpenFiles.remove_if([&](const SAopenFile& open) { return open.iFileID == iFileID; });
        EXPECT_TRUE(m_pManager->DeleteFileInCore(kWindow, m_iProject, iFileID, ENT_File));
    }

    // The answers of the same calls made on the main thread.
    SState Current()
    {
        SState state;
        EXPECT_TRUE(m_pBinder->GetAllEditableFiles(state.vEditable));
        EXPECT_TRUE(m_pBinder->GetAllOpenEditableFiles(state.vOpen));
        for (const SFileInfo& info : state.vEditable)
            EXPECT_TRUE(m_pBinder->GetFileContent(info.iFileID, state.mTexts[info.iFileID]));
        return state;
    }

    // One change of the model per call, in turn: add (opened every other
    // time), edit, remove.
    void Change(int iStep)
    {
        switch (iStep % 3)
        {
        case 0:
            AddFile("added" + std::to_string(iStep) + ".html", iStep % 2 == 0);
            break;
        case 1:
            m_pManager->SetFileContent(m_vFileIDs.back(), "edited at step " + std::to_string(iStep));
            break;
        default:
            RemoveOldestFile();
            break;
        }
    }

    static constexpr int kWindow = 0;
    ProjectBinder* m_pBinder = nullptr;
    ProjectManager* m_pManager = nullptr;
    int m_iProject = -1;
    int m_iRoot = -1;
    int m_iOpened = 0;
    std::vector<int> m_vFileIDs;
};

// Each worker answer equals the main thread's answer in one state of the
// model, and the states the worker saw follow the order of the changes.
TEST_F(ProjectWorkerTest, WorkerAnswersAreThoseOfTheMainThreadBetweenChanges)
{
    for (int i = 0; i < 6; ++i)
        AddFile("page" + std::to_string(i) + (i % 2 ? ".css" : ".html"), i < 4);
    std::vector<SState> vStates{Current()};
    ASSERT_EQ(6u, vStates[0].vEditable.size());
    ASSERT_EQ(4u, vStates[0].vOpen.size());

    std::atomic<bool> bStop{false};
    std::atomic<bool> bFinished{false};
    std::atomic<int> iCalls{0};
    std::atomic<int> iRounds{0};
    std::vector<SObservation> vSeen;
    std::thread worker(
        [&]
        {
            while (!bStop)
            {
                SObservation editable{SObservation::Editable, {}, -1, {}};
                m_pBinder->GetAllEditableFiles(editable.vFiles);
                vSeen.push_back(editable);
                ++iCalls;
                SObservation open{SObservation::Open, {}, -1, {}};
                m_pBinder->GetAllOpenEditableFiles(open.vFiles);
                vSeen.push_back(open);
                ++iCalls;
                for (const SFileInfo& info : editable.vFiles)
                {
                    SObservation text{SObservation::Text, {}, info.iFileID, kNoText};
                    m_pBinder->GetFileContent(info.iFileID, text.sText);
                    vSeen.push_back(text);
                    ++iCalls;
                }
                ++iRounds;
            }
            bFinished = true;
        });

    const int kChanges = 60;
    int iChanges = 0;
    int iCallsAtChange = 0;
    int iRoundsAtChange = 0;
    EXPECT_TRUE(WxConsole::PumpUntil(
        [&]
        {
            // Change only after the worker made some calls in the last state.
            if (iCalls.load() - iCallsAtChange < 3)
                return false;
            // The last state is seen by whole rounds: each change shows in
            // the list or in a text.
            if (iChanges == kChanges)
                return iRounds.load() - iRoundsAtChange >= 2;
            Change(iChanges++);
            vStates.push_back(Current());
            iCallsAtChange = iCalls.load();
            iRoundsAtChange = iRounds.load();
            return false;
        }));
    bStop = true;
    // The worker may be waiting in the hop: pump until it ends, then join.
    EXPECT_TRUE(WxConsole::PumpUntil([&] { return bFinished.load(); }));
    worker.join();

    size_t uState = 0;
    for (size_t i = 0; i < vSeen.size(); ++i)
    {
        while (uState < vStates.size() && !Matches(vStates[uState], vSeen[i]))
            ++uState;
        ASSERT_LT(uState, vStates.size()) << "worker answer " << i << " of kind " << vSeen[i].eKind
                                          << " matches no later state of the model";
    }
    EXPECT_EQ(vStates.size() - 1, uState) << "the worker saw the last state";
    EXPECT_GT(vSeen.size(), static_cast<size_t>(3 * kChanges));
}

// A worker's request for a text that cannot be read drops the file from the
// recent files; that change, and its code, happen on the main thread.
TEST_F(ProjectWorkerTest, FailedLoadForAWorkerLeavesTheRecentFilesOnTheMainThread)
{
    int iInternal = -1;
    int iInternalRoot = -1;
    ASSERT_TRUE(m_pManager->GetInternalProjectID(kWindow, iInternal));
    ASSERT_TRUE(m_pManager->GetRootNodeID(iInternal, iInternalRoot));
    const std::string sGone = m_env.Root() + "gone.html";
    int iFileID = -1;
    ASSERT_TRUE(
        m_pManager->AddFileInCore(kWindow, iInternal, iInternalRoot, ENT_Project, sGone, "", ENT_File, false, false, iFileID));
    ASSERT_TRUE(m_pManager->InsertRecentFile(iFileID));
    m_recorder.Reset();

    std::atomic<bool> bDone{false};
    std::string sText = "preset";
    std::thread worker(
        [&]
        {
            m_pBinder->GetFileContent(iFileID, sText);
            bDone = true;
        });
    EXPECT_TRUE(WxConsole::PumpUntil([&] { return bDone.load(); }));
    worker.join();

    EXPECT_EQ("", sText);
    std::vector<RecordingAppController::SCall> vRecent;
    for (const auto& call : m_recorder.Calls())
    {
        if (call.eManager == RecordingAppController::Project && call.iCode == EPM_SetRecentFiles)
            vRecent.push_back(call);
    }
    ASSERT_EQ(1u, vRecent.size());
    EXPECT_EQ(WxConsole::MainThreadId(), vRecent[0].threadId);
}

// A code sent off the main thread means a path around the binder's hop.
TEST(ProjectManagerThreadDeathTest, SendingOffTheMainThreadFailsLoudly)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the check is made in debug builds";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ProjectManager manager;
    EXPECT_DEATH(std::thread([&] { manager.InitRecentProjects(); }).join(), "off the main thread");
    EXPECT_TRUE(manager.InitRecentProjects()) << "on the main thread the send goes on";
#endif
}
} // namespace
