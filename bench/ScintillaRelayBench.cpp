// Every message of the core reaches its editor view through the main window
// controller's relay. 1,000,000 SCI_GETLENGTH messages through the relay
// should cost at most 1.3 times the same messages sent to the view directly.
// The message goes to a separate window's view, the relay's longest road
// (two comparisons and one look-up).
#include "AppController.h"
#include "ScintillaQB.h"
#include "SepEditorController.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

namespace
{
constexpr int kGetLength = 2006; // SCI_GETLENGTH
constexpr int kMessages = 1000000;

// A window with the two views and one separate window, as the relay sees them.
struct SWindow
{
    SWindow()
    {
        pFrame = new wxFrame(nullptr, wxID_ANY, "relay");
        controller.m_pEditor = new ScintillaQB(pFrame);
        controller.m_pEditor2 = new ScintillaQB(pFrame);
        controller.m_iMainEditorId = 10;
        controller.m_iEditor2Id = 11;
        pSeparate = new SepEditorController();
        controller.m_pSepEditors.push_back(pSeparate);
        pSeparate->editor()->SetText("<p>a separate document</p>");
    }
    ~SWindow()
    {
        controller.m_pSepEditors.clear();
        pSeparate->Destroy();
        pFrame->Destroy();
        controller.m_pEditor = controller.m_pEditor2 = nullptr;
    }

    AppController controller;
    wxFrame* pFrame;
    SepEditorController* pSeparate;
};

void BM_GetLengthThroughRelay(benchmark::State& state)
{
    SWindow window;
    for (auto _ : state)
        for (int i = 0; i < kMessages; ++i)
            benchmark::DoNotOptimize(window.controller.sendScintilla(0, kGetLength, 0, 0));
}
BENCHMARK(BM_GetLengthThroughRelay)->Unit(benchmark::kMillisecond);

void BM_GetLengthDirect(benchmark::State& state)
{
    SWindow window;
    ScintillaQB* pView = window.pSeparate->editor();
    for (auto _ : state)
        for (int i = 0; i < kMessages; ++i)
            benchmark::DoNotOptimize(pView->SendMsg(kGetLength, 0, 0));
}
BENCHMARK(BM_GetLengthDirect)->Unit(benchmark::kMillisecond);
} // namespace
