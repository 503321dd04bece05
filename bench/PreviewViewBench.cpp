// A re-render of a scrolled 1 MB page, from the render request to the main
// view shown again at its place, should take at most 1.5 times a bare web
// view of the same size loading the same served page to its load event.
// Between two measured loads every view is let finish its own loading, as a
// pause in typing does: the buffer's catching-up load after a swap belongs
// to no re-render, and a load still running would slow the next one down.
#include "support/BenchFolder.h"
#include "support/BenchWxMain.h"
#include "PWebView.h"
#include "SpecialProtocol.h"
#include "SpecialProtocolHandler.h"
#include "WebController.h"
#include "WebRenderNeighbours.h"

#include <benchmark/benchmark.h>
#include <webkit2/webkit2.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/webview.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

namespace
{
class PageNeighbours : public WebRenderNeighbours
{
public:
    std::string m_sPage;
    bool GetCurrentHtmlContent(const std::string&, std::string& sHtml) override
    {
        sHtml = m_sPage;
        return true;
    }
    bool GetFileID(const std::string&, int& iFileID) override
    {
        iFileID = -1;
        return true;
    }
};

class BareClient : public ISpecialProtocolClient
{
public:
    std::string m_sBase;
    std::string servedBasePath() const override { return m_sBase; }
    void resourceServed(bool, const std::string&) override {}
};

bool Pump(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string LongPage()
{
    std::string sPage = "<html><head><title>bench</title></head><body>";
    for (int i = 0; sPage.size() < 1000000; ++i)
        sPage += "<p class=\"row\">Row " + std::to_string(i) + " of the long page, with <b>some</b> text.</p>\n";
    return sPage + "</body></html>";
}

struct SFixture
{
    SFixture() : folder("preview_rerender")
    {
        SpecialProtocolHandler::SetNeighbours(&neighbours);
        neighbours.m_sPage = LongPage();
        sPath = folder.Path() + "index.html";
        pFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 700));
        auto* pArea = new wxPanel(pFrame);
        pArea->SetSizer(new wxBoxSizer(wxVERTICAL));
        pBare = wxWebView::New();
        SpecialProtocolHandler::Register();
        pBare->Create(pFrame, wxID_ANY, wxWebViewDefaultURLStr);
        client.m_sBase = sPath;
        SpecialProtocolHandler::Attach(pBare->GetNativeBackend(), &client, false);
        pBare->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent&) { ++iBareLoads; });
        auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
        pSizer->Add(pArea, 1, wxEXPAND);
        pSizer->Add(pBare, 0, wxALIGN_BOTTOM);
        pFrame->SetSizer(pSizer);
        controller = std::make_unique<WebController>();
        controller->awakeFromNib(pArea);
        pFrame->Show();
        // The bare view gets the size of the preview's views: half the
        // width, the height below the toolbar.
        pFrame->Layout();
        const int iHalf = pFrame->GetClientSize().x / 2;
        pBare->SetMinSize(wxSize(iHalf, pFrame->GetClientSize().y - pView()->GetParent()->GetPosition().y));
        pFrame->Layout();
        if (pView()->GetParent()->GetSize() != pBare->GetSize())
            fprintf(stderr, "preview_rerender: the views differ in size (%dx%d, %dx%d)\n",
                    pView()->GetParent()->GetSize().x, pView()->GetParent()->GetSize().y, pBare->GetSize().x,
                    pBare->GetSize().y);
        Render();
        // The buffer holds the page, and the reader has scrolled.
        ::Pump([this] { return Run(controller->doubleBufferWebView(), "document.title") == "bench"; });
        ::Pump([this] { return Run(pView(), "window.scrollTo(0, 4000); String(window.scrollY)") == "4000"; });
    }
    // wx learns of a load only from the engine's later signal.
    static bool Loading(wxWebView* pWebView)
    {
        return webkit_web_view_is_loading(WEBKIT_WEB_VIEW(pWebView->GetNativeBackend()));
    }
    static std::string Run(wxWebView* pWebView, const char* pScript)
    {
        wxString sResult;
        pWebView->RunScript(pScript, &sResult);
        return sResult.ToStdString();
    }
    ~SFixture()
    {
        SpecialProtocolHandler::Detach(pBare->GetNativeBackend());
        pFrame->Destroy();
        controller.reset();
        SpecialProtocolHandler::SetNeighbours(nullptr);
        for (int i = 0; i < 20; ++i)
            wxTheApp->Yield(true);
    }
    wxWebView* pView() { return controller->webView(); }

    void Render()
    {
        SRenderFile file;
        file.sPath = sPath;
        iServedBefore = SpecialProtocolHandler::ServedCount();
        controller->renderFile(file);
        ::Pump([this] {
            return SpecialProtocolHandler::ServedCount() > iServedBefore && controller->scrollState().bOriginalEnded &&
                   controller->mainViewShown() && !controller->waitingForAnswer();
        });
    }

    void BareLoad()
    {
        const int iBefore = iBareLoads;
        pBare->LoadURL(wxString::FromUTF8(SpecialProtocol::PageAddress(sPath)));
        ::Pump([&] { return iBareLoads > iBefore; });
    }

    // No view loads any more and the buffer holds the page.
    void Settle()
    {
        ::Pump([this] {
            return !Loading(pView()) && !Loading(controller->doubleBufferWebView()) && !Loading(pBare) &&
                   controller->bufferLoaded() && !controller->waitingForAnswer();
        });
    }

    BenchFolder folder;
    PageNeighbours neighbours;
    BareClient client;
    std::string sPath;
    wxFrame* pFrame = nullptr;
    wxWebView* pBare = nullptr;
    std::unique_ptr<WebController> controller;
    int iBareLoads = 0;
    int iServedBefore = 0;
};

SFixture* g_pFixture = nullptr;

SFixture& Fixture()
{
    if (g_pFixture == nullptr)
    {
        g_pFixture = new SFixture();
        BenchBeforeWxCleanup([] {
            delete g_pFixture;
            g_pFixture = nullptr;
        });
    }
    return *g_pFixture;
}

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

void BM_PreviewRerender(benchmark::State& state)
{
    SFixture& fixture = Fixture();
    for (auto _ : state)
    {
        fixture.Render();
        state.PauseTiming();
        fixture.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreviewRerender)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_BareWebViewLoad(benchmark::State& state)
{
    SFixture& fixture = Fixture();
    for (auto _ : state)
    {
        fixture.BareLoad();
        state.PauseTiming();
        fixture.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareWebViewLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The two in turn, so that a change in the machine's load between them
// touches both alike; the time is the re-render's. A load of this page takes
// either about 0.4 s or about 1 s, in either view, at random: forty pairs keep
// the ratio from following that draw.
void BM_RerenderAgainstBareLoad(benchmark::State& state)
{
    SFixture& fixture = Fixture();
    double dRerender = 0;
    double dBare = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        fixture.Render();
        const auto rendered = Clock::now();
        fixture.Settle();
        const auto bareStart = Clock::now();
        fixture.BareLoad();
        const auto bareEnd = Clock::now();
        fixture.Settle();
        dRerender += Ms(rendered - start);
        dBare += Ms(bareEnd - bareStart);
        state.SetIterationTime(std::chrono::duration<double>(rendered - start).count());
    }
    state.counters["bare_ms"] = dBare / static_cast<double>(state.iterations());
    state.counters["ratio_max_1.5"] = dBare > 0 ? dRerender / dBare : 0;
}
BENCHMARK(BM_RerenderAgainstBareLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
} // namespace
