// The first switch of a new Lexarium's Tags panel to "HTML 5", until its
// tree is in the widget, against a bare HelperBinder::GetTags("HTML 5"); each
// on a fresh core over the built seed, with "HTML" asked for first as the
// window's opening does. Goal: at most 1.5 times the bare request.
#include "support/BenchFolder.h"
#include "support/BenchWxMain.h"

#include "EditorBinder.h"
#include "HelperBinder.h"
#include "InterfaceBinder.h"
#include "LexariumWindow.h"
#include "MainThreadHop.h"
#include "MasterBinder.h"
#include "MsgBusBinder.h"
#include "ParserBinder.h"
#include "PluginsBinder.h"
#include "ProjectBinder.h"
#include "RecordingAppController.h"
#include "ReferenceBinder.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"
#include "TagsController.h"
#include "WebRenderBinder.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/treectrl.h>

#include <cstdlib>
#include <memory>

namespace
{
// A fresh settings folder and a started core; everything goes at the end.
class FreshCore
{
public:
    // Runs in a fixed order: the folder exists first, then the environment points into it, and
    // only then is the master binder first asked for, so this core starts with the new paths.
    FreshCore() : m_home("lwbench-lexarium")
    {
        setenv("HOME", m_home.Path().c_str(), 1);
        setenv("XDG_DATA_HOME", (m_home.Path() + "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_home.Path() + "config").c_str(), 1);
        setenv("LOOMWRIGHT_RESOURCES", LW_BENCH_RESOURCES, 1);
        MasterBinder* pMaster = MasterBinder::GetInstance();
        // A failed start is only recorded here; construction carries on, and the benchmarks ask
        // started() afterwards.
        m_bStarted = pMaster->InitPreInterface();
        pMaster->SetInterfacePointer(&m_recorder);
        pMaster->InitPostInterface();
    }
    ~FreshCore()
    {
        // The destructor body runs before the members are destroyed, so the recorder handed to the
        // master and the home folder both outlive every binder released here.
        MasterBinder::ReleaseInstance();
        InterfaceBinder::ReleaseInstance();
        SettingsBinder::ReleaseInstance();
        EditorBinder::ReleaseInstance();
        HelperBinder::ReleaseInstance();
        ReferenceBinder::ReleaseInstance();
        WebRenderBinder::ReleaseInstance();
        RemoteBinder::ReleaseInstance();
        ProjectBinder::ReleaseInstance();
        PluginsBinder::ReleaseInstance();
        MsgBusBinder::ReleaseInstance();
        ParserBinder::ReleaseInstance();
        MainThreadHop::Open();
        // Runs events still queued on the application now, so that they do not spill into the next
        // iteration.
        wxTheApp->ProcessPendingEvents();
    }
    bool started() const { return m_bStarted; }

private:
    // Declared first and so destroyed last, after the recorder.
    BenchFolder m_home;
    RecordingAppController m_recorder;
    bool m_bStarted = false;
};

void BM_BareGetTags(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        auto pCore = std::make_unique<FreshCore>();
        if (!pCore->started())
            state.SkipWithError("the core did not start");
        std::map<std::string, STagNode> html;
        HelperBinder::GetThis()->GetTags("HTML", html);
        std::map<std::string, STagNode> tags;
        state.ResumeTiming();
        HelperBinder::GetThis()->GetTags("HTML 5", tags);
        benchmark::DoNotOptimize(tags);
        state.PauseTiming();
        // Emptied while the clock is stopped: the maps themselves go out of scope after
        // ResumeTiming(), and freeing their nodes there would be counted.
        tags.clear();
        html.clear();
        // An explicit reset keeps the teardown untimed; left to the end of the scope, it would run
        // with the clock on.
        pCore.reset();
        state.ResumeTiming();
    }
}
// A fixed count, because the library would otherwise pick one from the timed part alone, however
// long the untimed setup takes.
BENCHMARK(BM_BareGetTags)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LexariumFirstHtml5(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        auto pCore = std::make_unique<FreshCore>();
        if (!pCore->started())
            state.SkipWithError("the core did not start");
        auto pWindow = std::make_unique<LexariumWindow>();
        pWindow->setLangName("HTML");
        pWindow->showWindow();
        TagsController& tags = *pWindow->tagsController();
        state.ResumeTiming();
        tags.setSelLangByName("HTML 5");
        // Carries out pending repainting at once, so that it falls inside the timed part.
        tags.outlineView()->Update();
        state.PauseTiming();
        // An empty tree would make the switch look fast, so it is reported as an error.
        if (tags.outlineView()->GetCount() == 0)
            state.SkipWithError("no tree");
        // The window goes first, while the core it was opened on still exists; the tags reference
        // dangles from here on.
        pWindow.reset();
        pCore.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LexariumFirstHtml5)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace
