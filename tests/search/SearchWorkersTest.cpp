/*
 * Runs the real search and replace workers against the in-memory source and the recording sink. A
 * test fills the source, starts a run and pumps the wx event queue, because the workers' reports
 * reach the sink only on the main thread. It then compares the recorded rows, status lines and
 * stored files. Further tests cover a restart by a second Find, a quit in the middle of a search,
 * and files that change or vanish during Replace All.
 */
#include "MainThreadHop.h"
#include "SearchStandIns.h"
#include "SearchTextScan.h"
#include "SearchWorkers.h"
#include "WxConsole.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <chrono>
#include <dirent.h>

namespace
{
using namespace std::chrono_literals;

// The sink is reached through the shared token, which a run may still hold when the test is over.
// The token's pointer must therefore be cleared before the fixture and its sink go away.
class SearchWorkersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pToken = std::make_shared<SSearchWindowToken>();
        m_pToken->pSink = &m_sink;
    }
    // The order matters. The sink is detached first, so no late report reaches it. WaitForAll
    // blocks the main thread, which then pumps no events, so the hop is closed and every run is
    // told to stop before it. Reopening and pumping at the end uses up events left in the queue,
    // which would otherwise run in the next test.
    void TearDown() override
    {
        m_pToken->pSink = nullptr;
        MainThreadHop::Close();
        SearchWorkers::KillAll();
        SearchWorkers::WaitForAll();
        MainThreadHop::Open();
        wxAppConsole::GetInstance()->ProcessPendingEvents();
    }

    // Match case is on for every run. Calling this also changes the find text the sink writes into
    // its status lines, so the last call decides what they show. The run points at the fixture's
    // source without owning it, so no worker may outlive the fixture.
    std::shared_ptr<SSearchRun> Run(const std::string& sFind, bool bWholeWord = false, const std::string& sReplace = "")
    {
        auto pRun = std::make_shared<SSearchRun>();
        pRun->sFind = sFind;
        pRun->sReplace = sReplace;
        pRun->options.bMatchCase = true;
        pRun->options.bWholeWord = bWholeWord;
        pRun->pToken = m_pToken;
        pRun->pSource = &m_source;
        m_sink.m_sFind = sFind;
        return pRun;
    }

    // The rows a search on the main thread gives over the source's texts now.
    std::vector<SAddSearchResult> MainThreadRows(const std::string& sFind)
    {
        std::vector<SAddSearchResult> vRows;
        // Only the options of this run are used and it is never started. Whole word is off in
        // them.
        SearchMatcher matcher(sFind, Run(sFind)->options);
        for (const SFileInfo& file : m_source.m_vOrder)
            SearchTextScan::Scan(matcher, file.iFileID, file.sFileName, m_source.m_mapTexts[file.iFileID], vRows);
        return vRows;
    }

    // Pumps until the run ended; the longest the main thread spent in one go
    // of the event queue is kept.
    bool PumpUntilEnded(std::chrono::milliseconds& longest)
    {
        longest = 0ms;
        // The limit turns a run that never ends into a failed test instead of a hang.
        auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!m_sink.m_bEnded)
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // Only the event processing is timed. The yield below is left out, as the main thread
            // isn't held there.
            auto start = std::chrono::steady_clock::now();
            wxAppConsole::GetInstance()->ProcessPendingEvents();
            longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - start));
            std::this_thread::yield();
        }
        return true;
    }

    // Every file has 400 lines with "line" once in each, so 300 files give 120,000 hits. The
    // numbers start at 100, which leaves the low ones free for files a test adds itself.
    void AddManyFiles(int iCount)
    {
        std::string sText;
        for (int i = 0; i < 400; ++i)
            sText += "<p>first second third line of text " + std::to_string(i) + "</p>\n";
        for (int i = 0; i < iCount; ++i)
            m_source.Add(100 + i, "f" + std::to_string(i) + ".html", sText);
    }

    static std::vector<std::string> Texts(const std::vector<SAddSearchResult>& vRows)
    {
        std::vector<std::string> vOut;
        for (const SAddSearchResult& row : vRows)
            vOut.push_back(std::to_string(row.iFileID) + ":" + std::to_string(row.iLine) + ":" +
                           std::to_string(row.iOccurrence) + ":" + row.LineText());
        return vOut;
    }

    StandInFileSource m_source;
    RecordingSink m_sink;
    std::shared_ptr<SSearchWindowToken> m_pToken;
};

TEST_F(SearchWorkersTest, RowsComeInFileOrderAndTheStatusEndsWithTheTotal)
{
    m_source.Add(1, "a.html", "foo foo\nbar\n");
    m_source.Add(2, "b.css", "nothing");
    m_source.Add(3, "c.js", "x\nfoo");
    SearchWorkers::StartFind(Run("foo", true));
    std::chrono::milliseconds longest;
    ASSERT_TRUE(PumpUntilEnded(longest));
    // The worker searches whole words and the comparison doesn't. They agree because no "foo" here
    // is part of a longer word.
    EXPECT_EQ(Texts(m_sink.m_vRows), Texts(MainThreadRows("foo")));
    EXPECT_EQ(Texts(m_sink.m_vRows), (std::vector<std::string>{"1:1:0:foo foo", "1:1:1:foo foo", "3:2:0:foo"}));
    ASSERT_GE(m_sink.m_vStatus.size(), 2u);
    // The first report comes with the two hits of file 1, before the hit of file 3 is counted.
    EXPECT_EQ(m_sink.m_vStatus.front(), "Found \"foo\" - 2 occurrences");
    EXPECT_EQ(m_sink.m_vStatus.back(), "Search Finished: Found \"foo\" - 3 occurrences");
}

TEST_F(SearchWorkersTest, NoFilesAndNoHitsEndWithNotFound)
{
    for (bool bWithFiles : {false, true})
    {
        // The assignment changes the sink in place, so the token's pointer to it stays valid.
        m_sink = RecordingSink();
        if (bWithFiles)
            m_source.Add(1, "a.html", "bar");
        SearchWorkers::StartFind(Run("foo"));
        ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
        EXPECT_EQ(m_sink.m_vStatus, (std::vector<std::string>{"Not found"}));
        EXPECT_TRUE(m_sink.m_vRows.empty());
    }
}

TEST_F(SearchWorkersTest, ASecondFindRestartsWithItsOwnTextAndTheMainLoopKeepsRunning)
{
    AddManyFiles(300);
    // Added last, so it is also listed after the 300 large files.
    m_source.Add(1, "late.html", "needle\n");
    std::shared_ptr<SSearchRun> pFirst = Run("line");
    SearchWorkers::StartFind(pFirst);
    // The window's Find while a run goes: only that run's flag is set; the
    // run's end starts the new one.
    m_sink.m_onRestart = [&]
    {
        m_sink.m_vRows.clear();
        m_sink.m_vStatus.clear();
        SearchWorkers::StartFind(Run("needle"));
    };
    // Waiting for the first rows makes sure the kill flag meets a run that is under way.
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return !m_sink.m_vRows.empty(); }));
    pFirst->bKill = true;
    std::chrono::milliseconds longest;
    ASSERT_TRUE(PumpUntilEnded(longest));
    EXPECT_EQ(m_sink.m_iRestarts, 1);
    // The restart hook emptied the rows, so any row of the first search here would have been
    // delivered after its end.
    EXPECT_EQ(Texts(m_sink.m_vRows), (std::vector<std::string>{"1:1:0:needle"}));
#if !defined(__SANITIZE_THREAD__)
    // Only a stall, such as the main thread waiting for the worker: a bound
    // near the usual hold would measure the machine's load. ThreadSanitizer
    // slows every memory access many times over: there the run checks the
    // order of events only.
    EXPECT_LT(longest, 2s);
#endif
}

// The threads of this process.
size_t ThreadCount()
{
    // Linux lists one entry per thread in this directory. The entries "." and ".." are skipped by
    // their leading dot, and the count is 0 if the directory can't be opened.
    size_t uCount = 0;
    if (DIR* pDir = opendir("/proc/self/task"))
    {
        while (const dirent* pEntry = readdir(pDir))
            uCount += pEntry->d_name[0] != '.' ? 1 : 0;
        closedir(pDir);
    }
    return uCount;
}

TEST_F(SearchWorkersTest, AQuitDuringALongSearchEndsAndJoinsEveryWorker)
{
    // The threads the process has once a run has been and gone (a sanitizer
    // starts one of its own with the first).
    SearchWorkers::StartFind(Run("line"));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
    // The finished worker is joined before the threads are counted, so it isn't part of the number
    // compared at the end.
    MainThreadHop::Close();
    SearchWorkers::WaitForAll();
    MainThreadHop::Open();
    const size_t uThreads = ThreadCount();
    m_sink = RecordingSink();
    AddManyFiles(200);
    // 32 MiB of "x" is over 33 million hits in one line, so the second search is still busy when
    // the quit comes.
    m_source.Add(1, "long.html", std::string(32 * 1024 * 1024, 'x'));
    SearchWorkers::StartFind(Run("line"));
    SearchWorkers::StartFind(Run("x"));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return !m_sink.m_vRows.empty(); }));
    SearchWorkers::KillAll();
    MainThreadHop::Close();
    SearchWorkers::WaitForAll();
    EXPECT_EQ(SearchWorkers::LiveCount(), 0);
    // No events are pumped after the kill, so an end report has no chance to reach the sink.
    EXPECT_FALSE(m_sink.m_bEnded);
    EXPECT_LE(ThreadCount(), uThreads) << "a worker's thread outlived the exit path";
}

TEST_F(SearchWorkersTest, ReplaceAllHandsEachChangedFileOverOnce)
{
    m_source.Add(1, "a.html", "foo foo\nfoofoo");
    m_source.Add(2, "b.css", "bar");
    m_source.Add(3, "c.js", "\xFF foo");
    m_source.Add(4, "d.php", "(foo)");
    SearchWorkers::StartReplaceAll(Run("foo", true, "x"));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
    EXPECT_EQ(m_source.m_vStored, (std::vector<int>{1, 4}));
    EXPECT_EQ(m_sink.m_vReplaced, (std::vector<int>{1, 4}));
    // "foofoo" stays, being no whole word, and file 3 is left as it was because FF makes it
    // invalid UTF-8.
    EXPECT_EQ(m_source.m_mapTexts[1], "x x\nfoofoo");
    EXPECT_EQ(m_source.m_mapTexts[3], "\xFF foo");
    EXPECT_EQ(m_source.m_mapTexts[4], "(x)");
    // The running total is reported after each file, changed or not: 2 after file 1, still 2 after
    // files 2 and 3, then 3 after file 4.
    EXPECT_EQ(m_sink.m_vStatus, (std::vector<std::string>{"2 replaced", "2 replaced", "2 replaced", "3 replaced",
                                                          "Replace all finished: 3 replaced"}));
}

TEST_F(SearchWorkersTest, AnEditMadeDuringReplaceAllIsKept)
{
    m_source.Add(1, "a.html", "foo foo");
    m_source.Add(2, "b.html", "foo");
    // The user types into the file after the worker read it.
    m_source.m_onHandOver = [&](int iFileID)
    {
        if (iFileID == 1)
            m_source.m_mapTexts[1] = "typed foo " + m_source.m_mapTexts[1];
    };
    SearchWorkers::StartReplaceAll(Run("foo", false, "bar"));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
    // The worker had read "foo foo", but at the hand-over the text is "typed foo foo foo". Storing
    // the worker's result would lose the typed words, so the replacement is made on the current
    // text: 3 there and 1 in file 2 give the total of 4.
    EXPECT_EQ(m_source.m_mapTexts[1], "typed bar bar bar");
    EXPECT_EQ(m_source.m_mapTexts[2], "bar");
    EXPECT_EQ(m_sink.m_vStatus.back(), "Replace all finished: 4 replaced");
}

TEST_F(SearchWorkersTest, AFileRemovedBeforeItsHandOverIsSkipped)
{
    m_source.Add(1, "a.html", "foo");
    // The file disappears inside the HasFile call. The hit the worker had already found must then
    // not be counted.
    m_source.m_onHandOver = [&](int iFileID) { m_source.m_mapTexts.erase(iFileID); };
    SearchWorkers::StartReplaceAll(Run("foo", false, "bar"));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
    EXPECT_TRUE(m_source.m_vStored.empty());
    EXPECT_EQ(m_sink.m_vStatus.back(), "Replace all finished: 0 replaced");
}
} // namespace
