// The Preferences window over a started core on the built seed: one store of
// the whole record (InterfaceBinder::PreferencesOk, as each keystroke in the
// location field makes), and the window shown again (code 1 built by the
// settings manager, sent, and loaded into the panes). Goals: under 50 ms and
// under 200 ms.
#include "support/BenchFolder.h"
#include "support/BenchWxMain.h"

#include "EditorBinder.h"
#include "ESM_RefreshCode.h"
#include "HelperBinder.h"
#include "InterfaceBinder.h"
#include "MainThreadHop.h"
#include "MasterBinder.h"
#include "MsgBusBinder.h"
#include "ParserBinder.h"
#include "PluginsBinder.h"
#include "PreferencesDialog.h"
#include "ProjectBinder.h"
#include "RecordingAppController.h"
#include "ReferenceBinder.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"
#include "WebRenderBinder.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include <cstdlib>
#include <memory>

namespace
{
// A fresh settings folder, a started core and the window that its code 1
// fills, as the main window controller would; everything goes at the end.
class PreferencesCore
{
public:
    PreferencesCore() : m_home("lwbench-preferences")
    {
        setenv("HOME", m_home.Path().c_str(), 1);
        setenv("XDG_DATA_HOME", (m_home.Path() + "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_home.Path() + "config").c_str(), 1);
        setenv("LOOMWRIGHT_RESOURCES", LW_BENCH_RESOURCES, 1);
        m_recorder.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord) {
            if (eManager != RecordingAppController::Settings || iCode != ESM_ShowPreferences || pRecord == nullptr)
                return;
            m_dialog.showWindow();
            m_dialog.setPreferences(*static_cast<SPreferences*>(pRecord));
            ++m_iLoaded;
        };
        MasterBinder* pMaster = MasterBinder::GetInstance();
        m_bStarted = pMaster->InitPreInterface();
        pMaster->SetInterfacePointer(&m_recorder);
        pMaster->InitPostInterface();
    }
    ~PreferencesCore()
    {
        m_dialog.ClosePreferencesDialog();
        wxTheApp->ProcessPendingEvents();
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
        wxTheApp->ProcessPendingEvents();
    }
    bool started() const { return m_bStarted; }
    // The core builds the record and sends code 1; true once the panes hold it.
    bool show()
    {
        const int iBefore = m_iLoaded;
        if (!SettingsBinder::GetThis()->OnPreferences(false))
            return false;
        for (int i = 0; i < 1000 && m_iLoaded == iBefore; ++i)
            wxTheApp->ProcessPendingEvents();
        return m_iLoaded > iBefore;
    }
    PreferencesDialog& dialog() { return m_dialog; }

private:
    BenchFolder m_home;
    RecordingAppController m_recorder;
    PreferencesDialog m_dialog;
    int m_iLoaded = 0;
    bool m_bStarted = false;
};

void BM_PreferencesOk(benchmark::State& state)
{
    PreferencesCore core;
    if (!core.started() || !core.show())
    {
        state.SkipWithError("the window was not filled");
        return;
    }
    SPreferences record = core.dialog().buildRecord();
    for (auto _ : state)
    {
        const bool bStored = InterfaceBinder::GetThis()->PreferencesOk(&record);
        benchmark::DoNotOptimize(bStored);
    }
}
BENCHMARK(BM_PreferencesOk)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PreferencesShownAgain(benchmark::State& state)
{
    PreferencesCore core;
    if (!core.started() || !core.show())
    {
        state.SkipWithError("the window was not filled");
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        core.dialog().ClosePreferencesDialog();
        wxTheApp->ProcessPendingEvents();
        state.ResumeTiming();
        if (!core.show())
            state.SkipWithError("code 1 did not reach the window");
    }
}
BENCHMARK(BM_PreferencesShownAgain)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace
