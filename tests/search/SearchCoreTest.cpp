// The workers over the real core: the project binder's answers and the
// model's texts, read and changed only on the main thread.
#include "CoreFixture.h"
#include "InterfaceBinder.h"
#include "MainThreadHop.h"
#include "ModelBuilder.h"
#include "ProjectBinder.h"
#include "ProjectSearchSource.h"
#include "SearchStandIns.h"
#include "SearchTextScan.h"
#include "SearchWorkers.h"
#include "WxConsole.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>

namespace
{
class SearchCoreTest : public CoreTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartCore(m_recorder));
        ModelBuilder build(Manager());
        const std::string sSite = m_env.Root() + "Site/";
        m_env.WriteFile("Site/Site.lwproj", "");
        m_iWindow = build.Window();
        ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(m_iWindow));
        m_iSite = build.Project(m_iWindow, "Site", sSite + "Site.lwproj");
        const int iSite = m_iSite;
        for (const auto& file : {std::make_pair("a.html", "<p>foo</p>\nfoo bar\n"), std::make_pair("b.css", "p { }\n"),
                                 std::make_pair("c.js", "var foo;\n")})
        {
            m_env.WriteFile(std::string("Site/") + file.first, file.second);
            m_vFiles.push_back(build.File(iSite, iSite, ENT_Project, sSite + file.first));
            m_vPaths.push_back(sSite + file.first);
        }
        // Typed and not saved: the model's text, not the disk's, is searched.
        ASSERT_TRUE(ProjectBinder::GetThis()->ModifyFileContent(m_vFiles[1], "p { foo: 1 }\n"));
        m_pToken = std::make_shared<SSearchWindowToken>();
        m_pToken->pSink = &m_sink;
    }
    void TearDown() override
    {
        m_pToken->pSink = nullptr;
        MainThreadHop::Close();
        SearchWorkers::KillAll();
        SearchWorkers::WaitForAll();
        CoreTest::TearDown();
    }

    ProjectManager& Manager() { return *ProjectBinder::GetThis()->GetManager(); }

    std::shared_ptr<SSearchRun> Run(const std::string& sFind, const std::string& sReplace = "")
    {
        auto pRun = std::make_shared<SSearchRun>();
        pRun->sFind = sFind;
        pRun->sReplace = sReplace;
        pRun->options.bMatchCase = true;
        pRun->options.bWholeWord = true;
        pRun->iScope = 2;
        pRun->pToken = m_pToken;
        pRun->pSource = &ProjectSearchSource::Instance();
        m_sink.m_sFind = sFind;
        return pRun;
    }

    // The rows one scan of the model's texts in its order gives now.
    std::vector<SAddSearchResult> MainThreadRows(const std::string& sFind)
    {
        std::vector<SAddSearchResult> vRows;
        SearchMatcher matcher(sFind, Run(sFind)->options);
        std::vector<SFileInfo> vFiles;
        EXPECT_TRUE(ProjectSearchSource::Instance().ListFiles(2, vFiles));
        for (const SFileInfo& file : vFiles)
        {
            std::string sText;
            EXPECT_TRUE(ProjectSearchSource::Instance().ReadFile(file.iFileID, sText));
            SearchTextScan::Scan(matcher, file.iFileID, file.sFileName, sText, vRows);
        }
        return vRows;
    }

    static std::vector<std::string> Rows(const std::vector<SAddSearchResult>& vRows)
    {
        std::vector<std::string> vOut;
        for (const SAddSearchResult& row : vRows)
            vOut.push_back(row.sFileName + ":" + std::to_string(row.iLine) + ":" + row.LineText());
        return vOut;
    }

    int m_iWindow = -1;
    int m_iSite = -1;
    std::vector<int> m_vFiles;
    std::vector<std::string> m_vPaths;
    RecordingSink m_sink;
    std::shared_ptr<SSearchWindowToken> m_pToken;
};

TEST_F(SearchCoreTest, RowsComeInFileOrderWithTheModelsText)
{
    SearchWorkers::StartFind(Run("foo"));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
    EXPECT_EQ(Rows(m_sink.m_vRows), (std::vector<std::string>{"a.html:1:<p>foo</p>", "a.html:2:foo bar",
                                                                "b.css:1:p { foo: 1 }", "c.js:1:var foo;"}));
    EXPECT_EQ(m_sink.m_vStatus.back(), "Search Finished: Found \"foo\" - 4 occurrences");
}

TEST_F(SearchCoreTest, ASearchWhileTheModelChangesGivesTheRowsOfItsFinalTexts)
{
    SearchWorkers::StartFind(Run("foo"));
    // Main-thread edits race the worker's reads; each read is whole.
    ASSERT_TRUE(ProjectBinder::GetThis()->ModifyFileContent(m_vFiles[2], "foo foo\n"));
    ASSERT_TRUE(ProjectBinder::GetThis()->ModifyFileContent(m_vFiles[0], "none\n"));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
    const std::vector<SAddSearchResult> vExpected = MainThreadRows("foo");
    EXPECT_EQ(Rows(m_sink.m_vRows), Rows(vExpected));
}

// The run takes the list a part at a time, each part with the texts of its
// files as they are when the run comes to it. The main thread removes a
// file, edits another and adds one while the worker reads the first part: in
// the first part the removed file still gives its hits and the edited one its
// hits of before the edit; past it, the removed file gives none and the
// edited one its new hits. The added file is not searched.
TEST_F(SearchCoreTest, ARunSearchesEachPartOfTheListAsItWasWhenTheRunCameToIt)
{
    const std::string sSite = m_env.Root() + "Site/";
    ModelBuilder build(Manager());
    const auto add = [&](const std::string& sName, const std::string& sText)
    {
        m_env.WriteFile("Site/" + sName, sText);
        return build.File(m_iSite, m_iSite, ENT_Project, sSite + sName, ENT_FileReference);
    };
    const int iGoneFirst = add("d.js", "foo();\n");
    // Enough files that the last two lie in a later part of the list.
    for (int i = 0; i < 300; ++i)
        add("filler" + std::to_string(i) + ".txt", "nothing\n");
    const int iGoneLater = add("y.js", "foo();\n");
    const int iEditedLater = add("z.js", "foo bar\n");
    std::vector<SFileInfo> vListed;
    ASSERT_TRUE(ProjectSearchSource::Instance().ListFiles(2, vListed));
    ASSERT_EQ(vListed.size(), 306u);
    m_sink.m_onUpdate = [&]
    {
        for (const int iGone : {iGoneFirst, iGoneLater})
        {
            ASSERT_TRUE(Manager().OnDeleteFileReference(m_iWindow, m_iSite, iGone, ENT_FileReference));
            ASSERT_EQ(Manager().FindFile(iGone), nullptr);
        }
        ASSERT_TRUE(ProjectBinder::GetThis()->ModifyFileContent(m_vFiles[2], "foo foo\n"));
        ASSERT_TRUE(ProjectBinder::GetThis()->ModifyFileContent(iEditedLater, "foo foo\n"));
        add("e.html", "foo\n");
    };
    SearchWorkers::StartFind(Run("foo"));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
    EXPECT_EQ(Rows(m_sink.m_vRows),
              (std::vector<std::string>{"a.html:1:<p>foo</p>", "a.html:2:foo bar", "b.css:1:p { foo: 1 }",
                                        "c.js:1:var foo;", "d.js:1:foo();", "z.js:1:foo foo", "z.js:1:foo foo"}));
    EXPECT_EQ(m_sink.m_vStatus.back(), "Search Finished: Found \"foo\" - 7 occurrences");
}

// A project of many files, searched a part of the list at a time on several
// threads, gives the rows a single scan of the files in the model's order
// gives, with the status lines of one growing total; a file added meanwhile
// is not searched. Stopped after its first rows, a run starts again with the
// new text and gives only the new text's rows.
TEST_F(SearchCoreTest, ManyFilesGiveTheRowsOfOneScanInOrderAndStopAtOnce)
{
    const std::string sSite = m_env.Root() + "Site/";
    ModelBuilder build(Manager());
    std::string sFiller;
    for (int i = 0; i < 40; ++i)
        sFiller += "<p>caf\xC3\xA9 line " + std::to_string(i) + "</p>\n";
    for (int i = 0; i < 1500; ++i)
    {
        const std::string sName = "p" + std::to_string(i) + (i % 2 == 0 ? ".html" : ".css");
        std::string sText = sFiller;
        if (i % 41 == 5)
            sText.insert(sText.size() / 2, "foo at " + std::to_string(i) + " foo\n");
        if (i % 301 == 7)
            sText += "bar foo";
        m_env.WriteFile("Site/" + sName, sText);
        build.File(m_iSite, m_iSite, ENT_Project, sSite + sName);
    }
    const std::vector<SAddSearchResult> vExpected = MainThreadRows("foo");
    ASSERT_GT(vExpected.size(), 30u);
    m_sink.m_onUpdate = [&]
    {
        m_env.WriteFile("Site/later.html", "foo\n");
        build.File(m_iSite, m_iSite, ENT_Project, sSite + "later.html");
    };
    SearchWorkers::StartFind(Run("foo"));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
    EXPECT_EQ(Rows(m_sink.m_vRows), Rows(vExpected));
    EXPECT_EQ(m_sink.m_vStatus.back(),
              "Search Finished: Found \"foo\" - " + std::to_string(vExpected.size()) + " occurrences");
    std::vector<int> vTotals;
    for (size_t u = 0; u + 1 < m_sink.m_vStatus.size(); ++u)
        vTotals.push_back(std::stoi(m_sink.m_vStatus[u].substr(m_sink.m_vStatus[u].rfind("- ") + 2)));
    EXPECT_TRUE(std::is_sorted(vTotals.begin(), vTotals.end()));

    m_sink = RecordingSink();
    std::shared_ptr<SSearchRun> pFirst = Run("foo");
    m_sink.m_onUpdate = [&] { pFirst->bKill = true; };
    m_sink.m_onRestart = [&]
    {
        m_sink.m_vRows.clear();
        m_sink.m_vStatus.clear();
        SearchWorkers::StartFind(Run("bar"));
    };
    SearchWorkers::StartFind(pFirst);
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
    EXPECT_EQ(m_sink.m_iRestarts, 1);
    ASSERT_FALSE(m_sink.m_vRows.empty());
    for (const SAddSearchResult& row : m_sink.m_vRows)
        EXPECT_NE(row.LineText().find("bar"), std::string::npos) << row.LineText();
    EXPECT_EQ(m_sink.m_vStatus.back(), "Search Finished: Found \"bar\" - " +
                                           std::to_string(m_sink.m_vRows.size()) + " occurrences");
}

// Each scanning thread looks a file up in the folder the last one came from:
// files of one name in folders taken in turns each give their own rows.
TEST_F(SearchCoreTest, FilesOfOneNameInManyFoldersGiveTheirOwnRows)
{
    const std::string sSite = m_env.Root() + "Site/";
    ModelBuilder build(Manager());
    for (int i = 0; i < 60; ++i)
    {
        const std::string sName = "d" + std::to_string(i % 6) + "/p" + std::to_string(i / 6) + ".html";
        m_env.WriteFile("Site/" + sName, "<p>foo " + std::to_string(i) + "</p>\n");
        build.File(m_iSite, m_iSite, ENT_Project, sSite + sName);
    }
    // The workers first: the main thread's scan has the model load the texts.
    SearchWorkers::StartFind(Run("foo"));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
    const std::vector<SAddSearchResult> vExpected = MainThreadRows("foo");
    ASSERT_GT(vExpected.size(), 20u);
    EXPECT_EQ(Rows(m_sink.m_vRows), Rows(vExpected));
}

TEST_F(SearchCoreTest, ReplaceAllMarksChangedFilesModifiedAndLeavesTheDiskAlone)
{
    const size_t nModifyCodesBefore = m_recorder.Count(RecordingAppController::Project, EPM_ChangeModifyState);
    SearchWorkers::StartReplaceAll(Run("foo", "bar"));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_sink.m_bEnded; }));
    EXPECT_EQ(m_sink.m_vReplaced, (std::vector<int>{m_vFiles[0], m_vFiles[1], m_vFiles[2]}));
    EXPECT_EQ(m_sink.m_vStatus.back(), "Replace all finished: 4 replaced");
    std::string sText;
    ASSERT_TRUE(ProjectBinder::GetThis()->GetFileContent(m_vFiles[0], sText));
    EXPECT_EQ(sText, "<p>bar</p>\nbar bar\n");
    ASSERT_TRUE(ProjectBinder::GetThis()->GetFileContent(m_vFiles[1], sText));
    EXPECT_EQ(sText, "p { bar: 1 }\n");
    EXPECT_EQ(ReadFileText(m_vPaths[0]), "<p>foo</p>\nfoo bar\n");
    // b.css was modified before: only a.html and c.js change state.
    EXPECT_EQ(m_recorder.Count(RecordingAppController::Project, EPM_ChangeModifyState), nModifyCodesBefore + 2);
}

TEST_F(SearchCoreTest, AFileRemovedFromTheModelIsReadAsEmpty)
{
    std::string sText = "stale";
    EXPECT_TRUE(ProjectSearchSource::Instance().ReadFile(987654, sText));
    EXPECT_EQ(sText, "");
    EXPECT_FALSE(ProjectSearchSource::Instance().HasFile(987654));
}
} // namespace
