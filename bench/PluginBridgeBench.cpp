// A plug-in page's requests through the real bridge and core, timed by the
// page's own clock: one synchronous "GetEditorText" of a 5 MB editor text,
// sent and answered, and 1,000 synchronous "GetPluginInfo" in a row. The
// editor is a stand-in that answers at once. Goal: each under 1 s.
#include "support/BenchFolder.h"
#include "support/BenchPluginsNeighbours.h"
#include "support/BenchWxMain.h"

#include "EPLM_RefreshCode.h"
#include "Plugin.h"
#include "PluginsBinder.h"
#include "PluginsRecords.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace
{
// The binder's manager asked for the build number before the stand-in
// neighbours came, without an answer (-1): the plug-in asks for no more.
const char* const kManifest = R"({
    "run_method": "menu", "listen_events": [], "is_visible": true, "is_modal": false,
    "position_x": 100, "position_y": 100, "size_width": 400, "size_height": 300,
    "menu_name": "Bridge Bench", "menu_tooltip": "", "menu_key_binding_key": "",
    "menu_key_binding_modifiers": [], "menu_items": [],
    "short_description": "Times the bridge.", "help_text": "", "version": "1.0", "author": "Bench",
    "required_build": -1
}
)";

// Each function answers the milliseconds its requests took, or -1 when an
// answer was not the expected one.
const char* const kPage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><script>
function request(command, parameters) {
    return JSON.stringify({api_version: 1, command: command, synchronous: true, parameters: parameters});
}
function timeEditorText() {
    var sRequest = request("GetEditorText", {editor_id: -1, selection_only: false});
    var start = performance.now();
    var answer = nativeApp.messageFromPlugin_(sRequest);
    var ms = performance.now() - start;
    return answer.length > 5 * 1024 * 1024 && answer.indexOf('"result_code"') >= 0 ? ms : -1;
}
function timePluginInfo(count) {
    var sRequest = request("GetPluginInfo", {});
    var ok = true;
    var start = performance.now();
    for (var i = 0; i < count; ++i)
        ok = nativeApp.messageFromPlugin_(sRequest).indexOf("GetPluginInfo") >= 0 && ok;
    var ms = performance.now() - start;
    return ok ? ms : -1;
}
</script></head><body><p>bench</p></body></html>
)";

// The application's folders and an editor holding about 5 MB of page source.
class BridgeNeighbours : public BenchPluginsNeighbours
{
public:
    // The text is made once here, so building it doesn't fall into the time of a request.
    BridgeNeighbours(std::string sBundle, std::string sUser)
        : BenchPluginsNeighbours(std::move(sBundle), std::move(sUser)), m_sText(BenchPageText())
    {
    }
    bool GetActiveEditorID(int& iEditorID) override
    {
        iEditorID = 0;
        return true;
    }
    bool GetCurStrContent(int, std::string& sText) override
    {
        // Whatever the id, the caller gets a full copy of the text. When a request asks for it,
        // that copy is part of the time the page measures.
        sText = m_sText;
        return true;
    }

private:
    std::string m_sText;
};

bool CatchPluginID(void* pUserParam, EPLM_RefreshCode eCode, void* pRecord)
{
    auto* pRecords = static_cast<SSetPluginsMenuItems*>(pRecord);
    // The code is tested first, because the record is known to be an SSetPluginsMenuItems only for
    // this one. An empty menu leaves the id at -1, which the constructor of RunningPlugin takes as
    // a failed installation.
    if (eCode == EPLM_SetPluginsMenuItems && !pRecords->vPlugins.empty())
        *static_cast<int*>(pUserParam) = pRecords->vPlugins.front().iPluginID;
    return true;
}

template <class TCondition> bool PumpUntil(TCondition condition, int iMilliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(iMilliseconds);
    // The condition is asked before the clock, so one that already holds gives true however short
    // the limit. Between two tries the waiting events run, without which the page could not load,
    // and the short sleep keeps the loop from using a whole core.
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

// The core with one installed plug-in, its window up on its page.
class RunningPlugin
{
public:
    RunningPlugin() : m_folder("lwbench-bridge")
    {
        const std::string sBundle = m_folder.Path() + "bundle/";
        const std::string sUser = m_folder.Path() + "user/";
        const std::string sPlugin = sUser + "Bridge Bench/";
        // mkdir makes one level at a time, so the parents come first.
        mkdir(sBundle.c_str(), 0755);
        mkdir(sUser.c_str(), 0755);
        mkdir(sPlugin.c_str(), 0755);
        // The unnamed stream is closed at the end of the statement, so the file is complete on
        // disk before InstallPlugins looks for it.
        std::ofstream(sPlugin + "info.json") << kManifest;
        std::ofstream(sPlugin + "index.html") << kPage;

        PluginsBinder::CreateInstance();
        PluginsBinder* pBinder = PluginsBinder::GetThis();
        pBinder->Init();
        PluginsManager* pManager = pBinder->GetManager();
        pManager->SetNeighbours(std::make_unique<BridgeNeighbours>(sBundle, sUser));
        // Registered before the installation, since the plug-in's id arrives in a menu message.
        // Coming later, it would miss that message and m_iPluginID would stay at -1.
        pManager->RegisterCallback(CatchPluginID, &m_iPluginID);
        pBinder->InstallPlugins();
        if (m_iPluginID < 0)
        {
            m_sProblem = "no plug-in was installed";
            for (const SPluginErrorInfo& error : pManager->InstallationErrors().vErrors)
                m_sProblem += ": " + error.sErrors;
            // Leaves m_bReady false and no window made. TimeInPage then skips its benchmark with
            // the text gathered here.
            return;
        }
        m_pPlugin = std::make_unique<Plugin>(m_iPluginID, sPlugin + "index.html", true, false, 100, 100, 400, 300);
        m_pPlugin->execute("Bench");
        // The page is asked only once the view is no longer busy. The answer "function" shows that
        // the script in its head has run; a failed call gives "<failed>" and the wait goes on, for
        // at most 30 seconds.
        m_bReady = PumpUntil([&] { return !m_pPlugin->webView()->IsBusy() && Eval("typeof timePluginInfo") == "function"; },
                             30000);
        if (!m_bReady)
            m_sProblem = "the plug-in's page did not come up";
    }
    ~RunningPlugin()
    {
        // The window goes before the binder it sends its requests through. The last line runs
        // events still queued by both, so wxTheApp must be alive here.
        m_pPlugin.reset();
        PluginsBinder::ReleaseInstance();
        wxTheApp->ProcessPendingEvents();
    }

    bool ready() const { return m_bReady; }
    // The pointer belongs to m_sProblem and holds only as long as this object.
    const char* problem() const { return m_sProblem.c_str(); }

    // The milliseconds the page measured, or a negative number.
    double Milliseconds(const wxString& script)
    {
        double dMilliseconds = -1;
        // ToCDouble reads a decimal point whatever the user's locale, which is how JavaScript
        // writes its numbers: "12.5" gives 12.5. Text such as "<failed>" is no number and gives
        // -1, the same sign of failure the page uses.
        if (!Eval(script).ToCDouble(&dMilliseconds))
            return -1;
        return dMilliseconds;
    }

private:
    wxString Eval(const wxString& script)
    {
        wxString output;
        if (!m_pPlugin->webView()->RunScript(script, &output))
            return "<failed>";
        return output;
    }

    BenchFolder m_folder;
    // The manager is given the address of this field, so the object must stay in place until the
    // binder is released.
    int m_iPluginID = -1;
    std::unique_ptr<Plugin> m_pPlugin;
    bool m_bReady = false;
    std::string m_sProblem;
};

std::unique_ptr<RunningPlugin> g_pRunning;

RunningPlugin* Running()
{
    if (!g_pRunning)
    {
        // One plug-in serves both benchmarks, as starting the core and the web view is slow. A
        // start that failed is kept too, so the second benchmark reports the same problem and
        // doesn't wait again.
        g_pRunning = std::make_unique<RunningPlugin>();
        // A global object would otherwise go at process exit, after wxWidgets has shut down, while
        // its destructor still needs wxTheApp.
        BenchBeforeWxCleanup([] { g_pRunning.reset(); });
    }
    return g_pRunning.get();
}

void TimeInPage(benchmark::State& state, const wxString& script)
{
    RunningPlugin* pRunning = Running();
    if (!pRunning->ready())
    {
        state.SkipWithError(pRunning->problem());
        return;
    }
    for (auto _ : state)
    {
        const double dMilliseconds = pRunning->Milliseconds(script);
        if (dMilliseconds < 0)
        {
            state.SkipWithError("a request was not answered as expected");
            return;
        }
        // The library wants seconds, so 250 ms from the page become 0.25. Time spent in RunScript
        // around the page's own measurement is left out.
        state.SetIterationTime(dMilliseconds / 1e3);
    }
}

void GetEditorText5MB(benchmark::State& state)
{
    TimeInPage(state, "timeEditorText()");
}
// UseManualTime makes the library go by SetIterationTime. The count is fixed at 10, so the length
// of the run doesn't hang on how fast the answers are.
BENCHMARK(GetEditorText5MB)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void GetPluginInfo1000(benchmark::State& state)
{
    TimeInPage(state, "timePluginInfo(1000)");
}
// The figure covers all 1,000 requests of a round together: 500 ms means 0.5 ms for one request.
BENCHMARK(GetPluginInfo1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
} // namespace
