// A project code sent from another thread reaches its receiver on the main
// thread while the sender waits.
#include "MainThreadHop.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"
#include "ProjectCodesFixture.h"

#include <atomic>
#include <thread>

namespace
{

class ProjectCodeHopTest : public ProjectCodesTest
{
protected:
    ProjectCodeHopTest()
    {
        MasterBinder* pMaster = MasterBinder::GetInstance();
        // A constructor cannot use the fatal ASSERT macros, so a failed start is only reported
        // here. The controller registered below is how a code sent without naming one finds its
        // receiver.
        EXPECT_TRUE(pMaster->InitPreInterface());
        EXPECT_TRUE(pMaster->SetInterfacePointer(&m_controller));
    }

    // Releasing the core closes the hop; the next test finds it open.
    ~ProjectCodeHopTest() override
    {
        // Done in this destructor because the base class still holds m_controller alive, to which
        // the core has a pointer.
        MasterBinder::ReleaseInstance();
        MainThreadHop::Open();
    }
};

TEST_F(ProjectCodeHopTest, ScrollToTheEndRunsOnTheMainThreadWhileTheSenderWaits)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> bSenderReturned{false};
    bool bRanOnMainThread = false;
    bool bSenderWaited = false;
    // The hook runs inside the receiver's call, so it sees the thread of that call and whether the
    // sender has already gone on.
    Calls().m_fnOnCall = [&](const std::string&)
    {
        bRanOnMainThread = std::this_thread::get_id() == mainThread;
        bSenderWaited = !bSenderReturned;
    };

    bool bAnswer = false;
    std::thread sender(
        [&]
        {
            bAnswer = ProjectBinder::ToInterfaceRefreshProject(nullptr, EPM_ScrollToBottomProjectTree, nullptr);
            bSenderReturned = true;
        });
    // The main thread must pump events before it joins. Joining first would block the thread that
    // has to run the code, and the sender would never return.
    const bool bDone = PumpUntil([&] { return bSenderReturned.load(); });
    sender.join();

    ASSERT_TRUE(bDone);
    EXPECT_TRUE(bAnswer);
    EXPECT_EQ("self.scrollToBottomProjectTree()", Calls().Joined());
    EXPECT_TRUE(bRanOnMainThread);
    EXPECT_TRUE(bSenderWaited);
}

TEST_F(ProjectCodeHopTest, TheImageAnswerIsInTheSendersRecordWhenTheCallReturns)
{
    SImageQuestion question;
    question.sPath = "/site/logo.PNG";
    // Without a name the log would show this address as "unknown".
    Calls().Name(&question, "question");
    std::atomic<bool> bSenderReturned{false};
    bool bAnswerSeen = false;
    std::thread sender(
        [&]
        {
            ProjectBinder::ToInterfaceRefreshProject(nullptr, EPM_ImageQuestion, &question);
            // Read on the sender's thread straight after the call, before the main thread is told,
            // so the answer must already be in the record.
            bAnswerSeen = question.bImage;
            bSenderReturned = true;
        });
    const bool bDone = PumpUntil([&] { return bSenderReturned.load(); });
    sender.join();

    ASSERT_TRUE(bDone);
    EXPECT_EQ("PC.isImageObject(question)", Calls().Joined());
    EXPECT_TRUE(bAnswerSeen);
    // The address belongs to a local variable and must not stay in the shared log.
    Calls().Forget(&question);
}

} // namespace
