// Caret moves and Replace All on a shown 1 MB page. A caret move is what the
// interface does on each caret change: the component's move, the editor
// manager's caret report and tag search, its brace check, then the repaint
// they cause. Each case is measured beside the bare move between the same two
// places (the move and the repaint only); a case may cost at most 5 ms more,
// so that key repeat and drag selection keep most of their 16 ms frame.
// Replace All of a word with 20,000 hits (four a row) must end within 1 s.
#include "support/BenchFolder.h"
#include "support/BenchOneEditorWindow.h"
#include "support/BenchWxMain.h"
#include "EditorCommon.h"
#include "EditorManager.h"
#include "LanguagesInfo.h"
#include "LanguagesKeywords.h"
#include "LanguagesStyles.h"
#include "ScintillaConstants.h"
#include "SharedSettsDB.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stc/stc.h>

#include <fstream>
#include <memory>
#include <string>

namespace
{
constexpr int kHtml5 = 12;
constexpr int kPageFile = 1;
constexpr int kCharLeft = 2304;
constexpr int kCharRight = 2306;

class CQuietDB : public SharedSettsDB
{
public:
    void SendToLog(const std::string&) override {}
};

const char* const kOuter = "<div id=\"outer\">";
const char* const kFunction = "function walk() {";
const char* const kInnerSpan = "<span class=\"mid\">";
const char* const kPlain = "plain words in the middle";

// 20,000 elements in 5,000 rows of four, a quarter of them div, inside one
// outermost div, and a 100 KB script whose first brace closes at its end.
std::string Page()
{
    std::string sPage = "<!DOCTYPE html>\n<html>\n<body>\n" + std::string(kOuter) + "\n<script>\n" + kFunction + "\n";
    while (sPage.size() < 100 * 1024)
        sPage += "  var total = total + 1;\n";
    sPage += "}\n</script>\n";
    for (int iRow = 0; iRow < 5000; ++iRow)
    {
        const bool bMiddle = iRow == 2500;
        sPage += "<div class=\"row\"><p>Some word in row " + std::to_string(iRow) + ", a word of text to fill the page " +
                 (bMiddle ? std::string(kPlain) : std::string("with ordinary text")) + " and more, " +
                 (bMiddle ? std::string(kInnerSpan) : std::string("<span>")) +
                 "word</span> then <b>bold</b> and word text to the end of the row.</p></div>\n";
    }
    return sPage + "</div>\n</body>\n</html>\n";
}

// One shown view with the page through the editor manager, with the shipped
// language settings.
struct SFixture
{
    SFixture() : folder("commands-bench")
    {
        const std::string sPath = folder.Path() + "SharedSettings.qbs";
        {
            std::ifstream oIn(SHIPPED_SEED_DB, std::ios::binary);
            std::ofstream oOut(sPath, std::ios::binary);
            oOut << oIn.rdbuf();
        }
        db.Init(sPath);
        languages.OpenDB(&db, 1);
        keywords.OpenDB(&db, 1);
        styles.OpenDB(&db, 1);
        common.OpenDB(&db, 1);
        pFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 700));
        pView = new wxStyledTextCtrl(pFrame, wxID_ANY);
        pFrame->Show();
        // Mapped and painted once before the timing starts.
        for (int i = 0; i < 20; ++i)
            wxYield();
        manager.InitPreInterface();
        manager.RegisterCallback(Report, Send, Settings, nullptr, nullptr, this);
        manager.InitPostInterface(true);
        manager.SetNeighbours(std::unique_ptr<EditorNeighbours>(new BenchOneEditorWindow()));
        sPage = Page();
        Load(sPage);
    }
    ~SFixture()
    {
        manager.Done();
        delete pFrame;
    }

    void Load(const std::string& sText)
    {
        manager.SetContentInEditor1(0, kPageFile, kHtml5, sText, false, true);
        manager.SetActiveEditorID(0);
        Msg(SCI_COLOURISE, 0, -1);
        pView->Update();
    }
    static bool Report(void*, EEM_RefreshCode, void*) { return true; }
    static bool Send(void* pUser, int iEditorID, int iMessage, long lWParam, long lLParam, long& lResult)
    {
        if (iEditorID != 0)
            return false;
        lResult = static_cast<SFixture*>(pUser)->Msg(iMessage, lWParam, lLParam);
        return true;
    }
    static bool Settings(void* pUser, ESM_SettingsType eType, void*& pRecord)
    {
        SFixture* pThis = static_cast<SFixture*>(pUser);
        switch (eType)
        {
        case ESM_Languages:
            pRecord = &pThis->languages;
            break;
        case ESM_LanguagesKeywords:
            pRecord = &pThis->keywords;
            break;
        case ESM_LanguagesStyles:
            pRecord = &pThis->styles;
            break;
        case ESM_EditorCommon:
            pRecord = &pThis->common;
            break;
        default:
            pRecord = nullptr;
        }
        return pRecord != nullptr;
    }
    long Msg(int iMessage, long lWParam = 0, long lLParam = 0)
    {
        return static_cast<long>(pView->SendMsg(iMessage, lWParam, lLParam));
    }

    BenchFolder folder;
    CQuietDB db;
    LanguagesInfo languages;
    LanguagesKeywords keywords;
    LanguagesStyles styles;
    EditorCommon common{1};
    wxFrame* pFrame;
    wxStyledTextCtrl* pView;
    EditorManager manager;
    std::string sPage;
};

SFixture* g_pFixture = nullptr;

SFixture& Fixture()
{
    if (g_pFixture == nullptr)
    {
        g_pFixture = new SFixture();
        BenchBeforeWxCleanup([] { delete g_pFixture; });
    }
    return *g_pFixture;
}

// The two places a case moves between.
struct SPlaces
{
    long lFirst;
    long lSecond;
};

SPlaces PlacesOf(const std::string& sPage, const char* pCase)
{
    const std::string sCase = pCase;
    if (sCase == "brace")
    {
        const long lOpen = static_cast<long>(sPage.find(kFunction) + std::string(kFunction).size() - 1);
        return {lOpen, Fixture().Msg(SCI_BRACEMATCH, lOpen, 0)};
    }
    if (sCase == "outer-div")
    {
        const long lName = static_cast<long>(sPage.find(kOuter) + 2);
        return {lName, lName + 1};
    }
    const long lAt = static_cast<long>(sCase == "span" ? sPage.find(kInnerSpan) + 2 : sPage.find(kPlain) + 3);
    return {lAt, lAt + 1};
}

void CaretMove(benchmark::State& state, const char* pCase, bool bBare, bool bTagPairEditing)
{
    SFixture& fixture = Fixture();
    fixture.common.SetBoolValueByKey("editOpeningAndClosingTag", bTagPairEditing);
    const SPlaces places = PlacesOf(fixture.sPage, pCase);
    bool bFirst = true;
    for (auto _ : state)
    {
        fixture.Msg(SCI_GOTOPOS, bFirst ? places.lFirst : places.lSecond);
        if (!bBare)
        {
            fixture.manager.OnUIUpdated(0);
            fixture.manager.CheckBraceHighligthing(0);
        }
        fixture.pView->Update();
        bFirst = !bFirst;
    }
}

BENCHMARK_CAPTURE(CaretMove, PlainTextBare, "plain", true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CaretMove, PlainText, "plain", false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CaretMove, InnerSpanNameBare, "span", true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CaretMove, InnerSpanName, "span", false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CaretMove, OutermostDivNameBare, "outer-div", true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CaretMove, OutermostDivName, "outer-div", false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CaretMove, FarBraceBare, "brace", true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CaretMove, FarBrace, "brace", false, true)->Unit(benchmark::kMillisecond);
// With tag-pair editing off: the search, marks and checks alone. With it on, a
// caret that only moves gets no second caret either (the component could only
// add one by redrawing the whole view); the partner's caret waits for a key.
BENCHMARK_CAPTURE(CaretMove, InnerSpanNameNoPairEditing, "span", false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CaretMove, OutermostDivNameNoPairEditing, "outer-div", false, false)->Unit(benchmark::kMillisecond);

// Key repeat inside a tag name: the marks are already in place, and moving
// adds no second caret in the partner.
void ArrowKeys(benchmark::State& state, const char* pCase, bool bBare)
{
    SFixture& fixture = Fixture();
    fixture.common.SetBoolValueByKey("editOpeningAndClosingTag", true);
    fixture.Msg(SCI_GOTOPOS, PlacesOf(fixture.sPage, pCase).lFirst);
    if (!bBare)
    {
        fixture.manager.OnUIUpdated(0);
        fixture.manager.CheckBraceHighligthing(0);
    }
    fixture.pView->Update();
    bool bRight = true;
    for (auto _ : state)
    {
        fixture.Msg(bRight ? kCharRight : kCharLeft);
        if (!bBare)
        {
            fixture.manager.OnUIUpdated(0);
            fixture.manager.CheckBraceHighligthing(0);
        }
        fixture.pView->Update();
        bRight = !bRight;
    }
    state.counters["carets"] = static_cast<double>(fixture.Msg(SCI_GETSELECTIONS));
}

BENCHMARK_CAPTURE(ArrowKeys, InnerSpanNameBare, "span", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ArrowKeys, InnerSpanName, "span", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ArrowKeys, OutermostDivNameBare, "outer-div", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ArrowKeys, OutermostDivName, "outer-div", false)->Unit(benchmark::kMillisecond);

// A key typed in a tag name, as the view hands it on: the partner's caret is
// added, the component changes both names, then the caret update and the
// repaint. The case's bare reference types the same key without the partner.
// A key typed in a tag name, as the view hands it on: the partner's caret is
// added when it is missing, the component changes both names, then the caret
// update and the repaint. The first key adds the partner's caret; a following
// key finds it in place. The bare reference types without the partner.
enum ETyping
{
    ET_Bare,
    ET_FirstKey,
    ET_NextKey,
};

void TypeKey(SFixture& fixture, char c, bool bPair)
{
    if (bPair)
        fixture.manager.StartEditSimul(0, c);
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = c;
    key.m_uniChar = c;
    fixture.pView->GetEventHandler()->ProcessEvent(key);
    if (bPair)
    {
        fixture.manager.OnUIUpdated(0);
        fixture.manager.CheckBraceHighligthing(0);
    }
    fixture.pView->Update();
}

void TypeInName(benchmark::State& state, const char* pCase, ETyping eTyping)
{
    SFixture& fixture = Fixture();
    fixture.common.SetBoolValueByKey("editOpeningAndClosingTag", true);
    const long lAt = PlacesOf(fixture.sPage, pCase).lFirst;
    for (auto _ : state)
    {
        state.PauseTiming();
        fixture.Msg(SCI_GOTOPOS, lAt);
        fixture.manager.OnUIUpdated(0);
        fixture.pView->Update();
        if (eTyping == ET_NextKey)
            TypeKey(fixture, 'x', true);
        state.ResumeTiming();
        TypeKey(fixture, 'y', eTyping != ET_Bare);
        state.PauseTiming();
        state.counters["carets"] = static_cast<double>(fixture.Msg(SCI_GETSELECTIONS));
        while (fixture.Msg(SCI_CANUNDO) != 0)
            fixture.Msg(SCI_UNDO);
        fixture.pView->Update();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(TypeInName, InnerSpanNameBare, "span", ET_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeInName, InnerSpanNameFirstKey, "span", ET_FirstKey)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeInName, InnerSpanNameNextKey, "span", ET_NextKey)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeInName, OutermostDivNameBare, "outer-div", ET_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeInName, OutermostDivNameFirstKey, "outer-div", ET_FirstKey)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeInName, OutermostDivNameNextKey, "outer-div", ET_NextKey)->Unit(benchmark::kMillisecond);

void ReplaceAll20000Hits(benchmark::State& state)
{
    SFixture& fixture = Fixture();
    int iCount = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        fixture.Load(fixture.sPage);
        fixture.manager.PrepareForSearch(true);
        state.ResumeTiming();
        fixture.manager.ReplaceAll("term", true, false, true, "word", iCount);
    }
    state.counters["hits"] = iCount;
    fixture.Load(fixture.sPage);
}
BENCHMARK(ReplaceAll20000Hits)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
