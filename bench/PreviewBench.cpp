// The preview's cost per reload: serving the page against the custom-id
// rewrite alone on the same text, and a page load's indexing of a large
// style sheet, first and unchanged.
#include "PageMarkup.h"
#include "SpecialProtocol.h"
#include "WebRenderManager.h"

#include "HTMLParserLib/HTMLParser.h"
#include "support/BenchCorpus.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace
{
typedef std::chrono::steady_clock Clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The parsers' benchmark page with an autofocus attribute in every
// hundredth anchor, a few hundred in all.
const std::string& PageWithAutofocus()
{
    // The lambda runs once, on the first call, so both benchmarks that use the page share one
    // text, and the returned reference stays good until the process ends.
    static const std::string page = []
    {
        std::string text = ReadRepeated("/usr/share/doc/python3.11/html/contents.html", 5u << 20);
        size_t count = 0;
        // The search goes on from just behind the last "<a ". An insertion goes in at that same
        // place, but "autofocus " holds no "<a ", so no anchor is counted twice. The hundredth "<a
        // href" becomes "<a autofocus href".
        for (size_t at = text.find("<a "); at != std::string::npos; at = text.find("<a ", at + 3))
        {
            if (++count % 100 == 0)
                text.insert(at + 3, "autofocus ");
        }
        return text;
    }();
    return page;
}

// One style sheet and the page, the only files the preview asks about.
class BenchNeighbours : public WebRenderNeighbours
{
public:
    // Without a manager GetCurrentHtmlContent answers false, which LoadWithSheet accepts since it
    // renders no page.
    explicit BenchNeighbours(WebRenderManager* pPreview = nullptr) : m_pPreview(pPreview) {}

    bool GetFileID(const std::string& sPath, int& iFileID) override
    {
        // An unknown path is still answered with true; the miss shows only in the id. Of the paths
        // LoadWithSheet passes, the sheet gets 1, the page and the image -1.
        iFileID = sPath == m_sSheetPath ? 1 : -1;
        return true;
    }
    bool GetFileContent(int iFileID, std::string& sText) override
    {
        sText = iFileID == 1 ? m_sSheet : std::string();
        return true;
    }
    bool GetFileLastModificationDate(int, long& lTime) override
    {
        lTime = m_lEditTime;
        return true;
    }
    bool GetCurrentHtmlContent(const std::string& sPath, std::string& sHtml) override
    {
        // The question goes back to the manager that owns these neighbours, so Serve reaches the
        // page handed to DoRender through the same object.
        return m_pPreview != nullptr && m_pPreview->GetCurrentHtmlContent(sPath, sHtml);
    }
    bool GetActiveEditorID(int& iEditorID) override
    {
        iEditorID = 0;
        return true;
    }
    bool LoadCssClassIdKeywords(int, const std::string&, const std::string&) override { return true; }

    WebRenderManager* m_pPreview;
    std::string m_sSheetPath = "/site/bootstrap.css";
    std::string m_sSheet;
    // LoadWithSheet raises this to make the sheet look edited; the text itself stays the same.
    long m_lEditTime = 1;
};

void BM_ServePage(benchmark::State& state)
{
    const std::string& page = PageWithAutofocus();
    if (page.empty())
    {
        state.SkipWithError("corpus missing: install the Debian package python3.11-doc");
        return;
    }
    WebRenderManager preview;
    auto pNeighbours = std::make_unique<BenchNeighbours>(&preview);
    // The reference is taken before the pointer is moved into the manager. It is used until the
    // end of the function, so the manager has to outlive every use of it.
    BenchNeighbours& neighbours = *pNeighbours;
    preview.SetNeighbours(std::move(pNeighbours));
    preview.Init();
    preview.DoRender(true, page, nullptr);
    const std::string sPath = "/site/contents.html";
    const std::string sUrl = SpecialProtocol::PageAddress(sPath);
    HTMLParser parser;
    parser.Init();
    // One round of each first, so that neither pays for its first allocations.
    SpecialProtocol::Serve(sUrl, sPath, neighbours);
    // The rewrite changes the string it is given, so it works on a copy. Run on the same string
    // again, it would meet text that has already been through it.
    std::string warm = page;
    parser.SetCustomIdsByStrHtml(sPath, warm, "qbId");
    double serve = 0;
    double rewrite = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        SPreviewResponse response = SpecialProtocol::Serve(sUrl, sPath, neighbours);
        serve += SecondsSince(start);
        benchmark::DoNotOptimize(response.sBody.data());
        // The library's own time covers the serving alone. The rewrite runs while that timer is
        // paused and is measured with the steady clock instead.
        state.PauseTiming();
        std::string copy = page;
        // The clock starts after the page has been copied, so the copy is not charged to the
        // rewrite.
        const auto rewriteStart = Clock::now();
        parser.SetCustomIdsByStrHtml(sPath, copy, "qbId");
        rewrite += SecondsSince(rewriteStart);
        benchmark::DoNotOptimize(copy.data());
        state.ResumeTiming();
    }
    // The sums are in seconds, so 0.25 s over 5 iterations gives 50 ms. The ratio below needs no
    // division by the count, as both sums cover the same iterations.
    state.counters["serve_ms"] = serve * 1e3 / static_cast<double>(state.iterations());
    state.counters["rewrite_ms"] = rewrite * 1e3 / static_cast<double>(state.iterations());
    state.counters["serve_over_rewrite"] = serve / rewrite;
}
BENCHMARK(BM_ServePage)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RemoveAutofocus(benchmark::State& state)
{
    const std::string& page = PageWithAutofocus();
    for (auto _ : state)
    {
        // The result is a new string and the page stays as it was, so each iteration removes the
        // same attributes.
        std::string sOut = PageMarkup::RemoveAutofocus(page);
        benchmark::DoNotOptimize(sOut.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(page.size()) * state.iterations());
}
BENCHMARK(BM_RemoveAutofocus)->Unit(benchmark::kMillisecond);

// A page load that finds the style sheet edited (first) or not (second).
void LoadWithSheet(benchmark::State& state, bool bEditedEachTime)
{
    std::ifstream in("/usr/share/javascript/bootstrap5/css/bootstrap.css", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty())
    {
        state.SkipWithError("corpus missing: install the Debian package libjs-bootstrap5");
        return;
    }
    WebRenderManager preview;
    auto pNeighbours = std::make_unique<BenchNeighbours>();
    BenchNeighbours& neighbours = *pNeighbours;
    neighbours.m_sSheet = text.str();
    preview.SetNeighbours(std::move(pNeighbours));
    preview.Init();
    std::list<std::string> lPaths = {"/site/contents.html", neighbours.m_sSheetPath, "/site/logo.png"};
    // This load before the loop indexes the sheet for the first time, so that the unchanged case
    // measures only loads that find it already known.
    preview.CssToParse(lPaths);
    for (auto _ : state)
    {
        // The time goes from 1 to 2, 3 and so on, so no iteration sees the date of the load before
        // it.
        if (bEditedEachTime)
            ++neighbours.m_lEditTime;
        preview.CssToParse(lPaths);
    }
    // The 1 is the id that GetFileID gives the sheet; the two must be changed together.
    state.counters["rules"] = static_cast<double>(preview.IndexedCssFile(1)->mRules.size());
}

void BM_PageLoadBootstrapEdited(benchmark::State& state)
{
    LoadWithSheet(state, true);
}
BENCHMARK(BM_PageLoadBootstrapEdited)->Unit(benchmark::kMillisecond);

void BM_PageLoadBootstrapUnchanged(benchmark::State& state)
{
    LoadWithSheet(state, false);
}
BENCHMARK(BM_PageLoadBootstrapUnchanged)->Unit(benchmark::kMillisecond);
} // namespace
