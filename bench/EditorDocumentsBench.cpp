// Switching a view between two open files and reading a view's text, each
// against the bare component messages that do the same: the manager's
// switch (documents kept per file, their text compared before it is put
// back) should cost at most 1.5 times two SCI_SETDOCPOINTER and SCI_SETTEXT,
// and a read at most 1.5 times one SCI_GETTEXT into a buffer allocated once.
// The pages are 5 MB of HTML. The manager runs without settings records, so
// each switch applies the default language settings.
#include "support/BenchOneEditorWindow.h"
#include "EditorManager.h"
#include "ScintillaConstants.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/stc/stc.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kFileA = 1;
constexpr int kFileB = 2;
constexpr int kHtmlLang = 1;

std::string Page(const char* pWord)
{
    std::string sPage = "<!DOCTYPE html>\n<html>\n<body>\n";
    for (int i = 0; sPage.size() < 5 * 1024 * 1024; ++i)
        sPage += "<div class=\"row\"><p id=\"p" + std::to_string(i) + "\">" + pWord + " <b>bold</b> text</p></div>\n";
    return sPage + "</body>\n</html>\n";
}

// One hidden view, reached the way the interface reaches it.
struct SViews
{
    SViews()
    {
        pFrame = new wxFrame(nullptr, wxID_ANY, "bench");
        pView = new wxStyledTextCtrl(pFrame, wxID_ANY);
        manager.InitPreInterface();
        manager.RegisterCallback(Report, Send, nullptr, nullptr, nullptr, this);
        manager.InitPostInterface(true);
        manager.SetNeighbours(std::unique_ptr<EditorNeighbours>(new BenchOneEditorWindow()));
    }
    ~SViews()
    {
        manager.Done();
        delete pFrame;
    }

    static bool Report(void*, EEM_RefreshCode, void*) { return true; }
    static bool Send(void* pUser, int iEditorID, int iMessage, long lWParam, long lLParam, long& lResult)
    {
        if (iEditorID != 0)
            return false;
        lResult = static_cast<long>(static_cast<SViews*>(pUser)->pView->SendMsg(iMessage, lWParam, lLParam));
        return true;
    }

    long Msg(int iMessage, long lWParam = 0, long lLParam = 0)
    {
        return static_cast<long>(pView->SendMsg(iMessage, lWParam, lLParam));
    }

    wxFrame* pFrame;
    wxStyledTextCtrl* pView;
    EditorManager manager;
};

const std::string& PageA()
{
    static const std::string sPage = Page("alpha");
    return sPage;
}

const std::string& PageB()
{
    static const std::string sPage = Page("beta");
    return sPage;
}

void BM_SwitchFilesThroughManager(benchmark::State& state)
{
    SViews views;
    views.manager.SetContentInEditor1(0, kFileA, kHtmlLang, PageA(), false, true);
    views.manager.SetContentInEditor1(0, kFileB, kHtmlLang, PageB(), false, true);
    for (auto _ : state)
    {
        views.manager.SetContentInEditor1(0, kFileA, kHtmlLang, PageA(), false, true);
        views.manager.SetContentInEditor1(0, kFileB, kHtmlLang, PageB(), false, true);
    }
}
BENCHMARK(BM_SwitchFilesThroughManager)->Unit(benchmark::kMillisecond);

void BM_SwitchFilesBare(benchmark::State& state)
{
    SViews views;
    const long lDocA = views.Msg(SCI_GETDOCPOINTER);
    views.Msg(SCI_ADDREFDOCUMENT, 0, lDocA);
    views.Msg(SCI_SETDOCPOINTER, 0, 0);
    const long lDocB = views.Msg(SCI_GETDOCPOINTER);
    views.Msg(SCI_ADDREFDOCUMENT, 0, lDocB);
    for (auto _ : state)
    {
        views.Msg(SCI_SETDOCPOINTER, 0, lDocA);
        views.Msg(SCI_SETTEXT, 0, reinterpret_cast<long>(PageA().c_str()));
        views.Msg(SCI_SETDOCPOINTER, 0, lDocB);
        views.Msg(SCI_SETTEXT, 0, reinterpret_cast<long>(PageB().c_str()));
    }
    views.Msg(SCI_RELEASEDOCUMENT, 0, lDocA);
    views.Msg(SCI_RELEASEDOCUMENT, 0, lDocB);
}
BENCHMARK(BM_SwitchFilesBare)->Unit(benchmark::kMillisecond);

void BM_ReadTextThroughManager(benchmark::State& state)
{
    SViews views;
    views.manager.SetContentInEditor1(0, kFileA, kHtmlLang, PageA(), false, true);
    std::string sText;
    for (auto _ : state)
    {
        views.manager.GetCurStrContent(0, sText);
        benchmark::DoNotOptimize(sText.data());
    }
}
BENCHMARK(BM_ReadTextThroughManager)->Unit(benchmark::kMillisecond);

void BM_ReadTextBare(benchmark::State& state)
{
    SViews views;
    views.Msg(SCI_SETTEXT, 0, reinterpret_cast<long>(PageA().c_str()));
    const long lLength = views.Msg(SCI_GETLENGTH);
    std::vector<char> vBuffer(static_cast<size_t>(lLength) + 1);
    for (auto _ : state)
    {
        views.Msg(SCI_GETTEXT, lLength + 1, reinterpret_cast<long>(vBuffer.data()));
        benchmark::DoNotOptimize(vBuffer.data());
    }
}
BENCHMARK(BM_ReadTextBare)->Unit(benchmark::kMillisecond);
} // namespace
