// A re-render of a scrolled 1 MB page, from the render request to the main
// view shown again at its place, should take at most 1.5 times a bare web
// view loading the same served page to its load event.
#include "support/BenchFolder.h"
#include "support/BenchWxMain.h"
#include "PWebView.h"
#include "SpecialProtocol.h"
#include "SpecialProtocolHandler.h"
#include "WebController.h"
#include "WebRenderNeighbours.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/webview.h>

#include <chrono>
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
        pFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 700));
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
        pSizer->Add(pBare, 1, wxEXPAND);
        pFrame->SetSizer(pSizer);
        controller = std::make_unique<WebController>();
        controller->awakeFromNib(pArea);
        pFrame->Show();
        pFrame->Layout();
        Render();
        // The buffer holds the page, and the reader has scrolled.
        ::Pump([this] { return Run(controller->doubleBufferWebView(), "document.title") == "bench"; });
        ::Pump([this] { return Run(pView(), "window.scrollTo(0, 4000); String(window.scrollY)") == "4000"; });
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

void BM_PreviewRerender(benchmark::State& state)
{
    SFixture& fixture = Fixture();
    for (auto _ : state)
        fixture.Render();
}
BENCHMARK(BM_PreviewRerender)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_BareWebViewLoad(benchmark::State& state)
{
    SFixture& fixture = Fixture();
    for (auto _ : state)
        fixture.BareLoad();
}
BENCHMARK(BM_BareWebViewLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
} // namespace
