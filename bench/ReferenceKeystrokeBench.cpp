// One keystroke in a page with bookmarks, as the interface reports it: the
// character goes in, then the text change, then the caret update. Without
// user fold blocks no whole-text restyle may follow (bound: 2 ms); with five
// blocks the restyle and refold are part of the keystroke (no bound). The
// page is about 1 MB of lexed HTML in 25,000 lines with 20 bookmarks.
#include "support/BenchOneEditorWindow.h"
#include "EditorManager.h"
#include "ReferenceManager.h"
#include "ScintillaConstants.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/stc/stc.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
constexpr int kFile = 1;
constexpr int kHtmlLang = 1;
constexpr int kLines = 25000;

std::string Page()
{
    std::string sPage = "<html>\n<body>\n";
    for (int i = 0; i < kLines - 4; ++i)
        sPage += "<p id=\"p" + std::to_string(i) + "\">some text of the page</p>\n";
    return sPage + "</body>\n</html>\n";
}

class ActiveView : public ReferenceNeighbours
{
public:
    bool GetActiveEditorID(int& iEditorID) override
    {
        iEditorID = 0;
        return true;
    }
};

// One hidden view behind the editor manager, and the reference manager
// reaching it through the editor requests.
struct SPage
{
    explicit SPage(int iBlocks)
    {
        pFrame = new wxFrame(nullptr, wxID_ANY, "bench");
        pView = new wxStyledTextCtrl(pFrame, wxID_ANY);
        editor.InitPreInterface();
        editor.RegisterCallback(Report, Send, nullptr, nullptr, nullptr, this);
        editor.InitPostInterface(true);
        editor.SetNeighbours(std::unique_ptr<EditorNeighbours>(new BenchOneEditorWindow()));
        editor.SetContentInEditor1(0, kFile, kHtmlLang, Page(), false, true);
        editor.OnEditorActivate(0);
        pView->SetLexer(wxSTC_LEX_HTML);
        pView->SetProperty("fold", "1");
        pView->SetProperty("fold.html", "1");
        pView->Colourise(0, -1);

        reference.SetNeighbours(std::unique_ptr<ReferenceNeighbours>(new ActiveView()));
        reference.Init();
        reference.RegisterCallback(ReportReference, Query, Command, nullptr, this);
        reference.SetActiveFile(0, kFile, false);
        for (int i = 0; i < 20; ++i)
        {
            pView->GotoLine(100 + i * 1000);
            reference.ToggleBookmarkClick();
        }
        for (int i = 0; i < iBlocks; ++i)
        {
            const int iStart = 500 + i * 4000;
            pView->SetSelection(pView->PositionFromLine(iStart), pView->PositionFromLine(iStart + 20));
            reference.AddFoldClick();
        }
        pView->GotoPos(pView->PositionFromLine(kLines / 2));
    }
    ~SPage()
    {
        reference.Done();
        editor.Done();
        delete pFrame;
    }

    static bool Report(void*, EEM_RefreshCode, void*) { return true; }
    static bool ReportReference(void*, ERM_RefreshCode, void*) { return true; }
    static bool Send(void* pUser, int iEditorID, int iMessage, long lWParam, long lLParam, long& lResult)
    {
        if (iEditorID != 0)
            return false;
        lResult = static_cast<long>(static_cast<SPage*>(pUser)->pView->SendMsg(iMessage, lWParam, lLParam));
        return true;
    }
    static bool Query(void* pUser, EEM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber)
    {
        return static_cast<SPage*>(pUser)->editor.GetInfo(eCode, pInput, pOutput, iNumber);
    }
    static bool Command(void* pUser, EEM_TypeInfo eCode, void* pInput, int iNumber)
    {
        return static_cast<SPage*>(pUser)->editor.SetInfo(eCode, pInput, iNumber);
    }

    wxFrame* pFrame;
    wxStyledTextCtrl* pView;
    EditorManager editor;
    ReferenceManager reference;
};

void Keystrokes(benchmark::State& state, int iBlocks)
{
    SPage page(iBlocks);
    for (auto _ : state)
    {
        page.pView->AddText("x");
        page.reference.OnLinesAdded();
        page.reference.OnUIUpdated(0);
    }
}

void BM_KeystrokeWithoutBlocks(benchmark::State& state)
{
    Keystrokes(state, 0);
}
BENCHMARK(BM_KeystrokeWithoutBlocks)->Unit(benchmark::kMillisecond);

void BM_KeystrokeWithFiveBlocks(benchmark::State& state)
{
    Keystrokes(state, 5);
}
BENCHMARK(BM_KeystrokeWithFiveBlocks)->Unit(benchmark::kMillisecond);
} // namespace
