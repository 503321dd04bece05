// Reports of the real core through the real dispatch.
#include "CoreFixture.h"
#include "DispatchRecorders.h"
#include "GuiTest.h"

#include "HelperBinder.h"
#include "MainThreadHop.h"
#include "MasterBinder.h"

#include <functional>
#include <list>
#include <thread>

namespace
{

// Runs reports through the dispatch into recording receivers, which write a line to a shared log
// for each call. One test starts the real core with Start() and changes snippets; the other calls
// a controller from a second thread and needs no started core. As the log is shared between tests,
// it is cleared before each step that is checked and again at the end.
class DispatchCoreTest : public CoreTest
{
protected:
    // The log is cleared last, so reports made while the core shuts down do not reach the next
    // test.
    void TearDown() override
    {
        CoreTest::TearDown();
        Log().Clear();
    }

    // The controller has to be set between the two initialisation steps. The result is that of the
    // first step alone, and the others run even when it fails.
    bool Start()
    {
        MasterBinder* pMaster = MasterBinder::GetInstance();
        const bool bStarted = pMaster->InitPreInterface();
        pMaster->SetInterfacePointer(&m_controller);
        pMaster->InitPostInterface();
        return bStarted;
    }

    RecAppController m_controller;
    RecLexariumWindow m_lexarium;
};

// The helper manager sends a pointer to the row to select, not the row.
TEST_F(DispatchCoreTest, SnippetChangesReachTheLexariumWithTheirRow)
{
    ASSERT_TRUE(Start());
    std::list<std::string> languages;
    ASSERT_TRUE(HelperBinder::GetThis()->GetSnippetsLangsList(languages));
    ASSERT_FALSE(languages.empty());
    const std::string language = languages.front();

    SnippetInfo snippet;
    snippet.Label = "Mine";
    snippet.Value = "<b></b>";
    // Drops what the start reported, so the log holds the effects of AddSnippet alone.
    Log().Clear();
    ASSERT_TRUE(HelperBinder::GetThis()->AddSnippet(language, snippet));
    EXPECT_EQ(Log().Entries(), std::vector<std::string>{}) << "no Lexarium window yet";

    m_controller.m_pLexariumWindow = &m_lexarium;
    std::vector<SnippetInfo> list;
    ASSERT_TRUE(HelperBinder::GetThis()->GetSnippets(language, list));
    SnippetInfo second = snippet;
    // Resets whatever id the copy carries, so the second snippet does not go in under the first
    // one's id.
    second.IDSnippet = -1;
    second.Label = "Mine too";
    Log().Clear();
    ASSERT_TRUE(HelperBinder::GetThis()->AddSnippet(language, second));
    ASSERT_EQ(Log().Entries().size(), 1u);
    // Adding must name a real row. The rfind from position 0 is a prefix test, which leaves the
    // row number itself open.
    EXPECT_NE(Log().Entries()[0], "LW updateCurSnippetsForRow -1");
    EXPECT_EQ(Log().Entries()[0].rfind("LW updateCurSnippetsForRow ", 0), 0u);

    // Read again after the second add, so the id to delete comes from the current list. A deletion
    // names no row, reported as -1.
    ASSERT_TRUE(HelperBinder::GetThis()->GetSnippets(language, list));
    Log().Clear();
    ASSERT_TRUE(HelperBinder::GetThis()->DeleteSnippet(language, list.back().IDSnippet));
    EXPECT_EQ(Log().Entries(), std::vector<std::string>{"LW updateCurSnippetsForRow -1"});
}

// Receivers that note the thread they run on.
class ThreadNotingController : public RecAppController
{
public:
    void showRemoteFailedAlert(const SShowRemoteFailedAlert&) override { Note(); }
    // Static, so the plugin receiver below can write the same note without a controller.
    static void Note() { Log().Add(MainThreadHop::IsMainThread() ? "main thread" : "other thread"); }
};

class ThreadNotingPlugins : public PluginsController
{
public:
    void refreshWithIUserParam(int, void*) override { ThreadNotingController::Note(); }
};

// A report from another thread runs on the main thread while its sender waits.
TEST_F(DispatchCoreTest, ReportsFromAnotherThreadRunOnTheMainThread)
{
    ThreadNotingController controller;
    ThreadNotingPlugins plugins;
    controller.m_pPluginsController = &plugins;
    const std::function<void(SShowAlert&)> senders[] = {
        [&](SShowAlert& alert) { controller.refreshRemoteManagerWithIUserParam(6, &alert); },
        [&](SShowAlert& alert) { controller.refreshPluginsManagerWithIUserParam(3, &alert); },
    };
    for (const auto& send : senders)
    {
        SShowAlert alert;
        Log().Clear();
        bool bDone = false;
        std::thread sender(
            [&]
            {
                send(alert);
                // Runs once send() has returned. One entry in the log by then proves that the
                // receiver ran before the sender went on.
                bDone = Log().Entries().size() == 1;
            });
        // The main thread has to handle events here, because the report can only run on it while
        // the sender waits.
        const bool bReached = PumpUntil([&] { return !Log().Entries().empty(); }, 5000);
        // Joining a sender that still waits for this thread would hang the test, so the hop is
        // closed first. After join() bDone can be read without a race.
        if (!bReached)
            MainThreadHop::Close();
        sender.join();
        EXPECT_TRUE(bReached);
        EXPECT_TRUE(bDone) << "the sender waited for the receiver";
        EXPECT_EQ(Log().Entries(), std::vector<std::string>{"main thread"});
    }
}

} // namespace
