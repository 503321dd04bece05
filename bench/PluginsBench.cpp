// Installing 200 valid plug-ins, 100 in the application's folder and 100 in
// the user's, with the disk cache warm. It runs in the second start-up
// phase, before the window is usable. Goal: under 100 ms.
//
// A plug-in's page waits for its requests: reading a 5 MB editor text may
// take at most twice one styled write of that text, and replacing it at
// most three times one parse of the request (the request is read twice).
#include "support/BenchFolder.h"
#include "support/BenchPluginsNeighbours.h"
#include "PluginsManager.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace
{
const int kPluginsPerFolder = 100;

const char* const kManifest = R"({
    "run_method": "menu",
    "listen_events": ["open"],
    "is_visible": true,
    "is_modal": false,
    "position_x": 100,
    "position_y": 100,
    "size_width": 400,
    "size_height": 300,
    "menu_name": "Plugin",
    "menu_tooltip": "Runs the plug-in",
    "menu_key_binding_key": "p",
    "menu_key_binding_modifiers": ["CMD", "SHIFT"],
    "menu_items": [
        {"submenu_name": "One", "submenu_tooltip": "First", "submenu_key_binding_key": "1",
         "submenu_key_binding_modifiers": ["ALT"]},
        {"submenu_name": "Two", "submenu_tooltip": "Second", "submenu_key_binding_key": "",
         "submenu_key_binding_modifiers": []}
    ],
    "short_description": "A plug-in for timing.",
    "help_text": "Nothing to see.",
    "version": "1.0",
    "author": "Bench",
    "required_build": 1
}
)";

// Names are appended directly, so sFolder must end in a slash. Both folders get the same names,
// plugin0 to plugin99, with the same manifest.
void WritePlugins(const std::string& sFolder)
{
    mkdir(sFolder.c_str(), 0755);
    for (int i = 0; i < kPluginsPerFolder; ++i)
    {
        const std::string sPlugin = sFolder + "plugin" + std::to_string(i) + "/";
        mkdir(sPlugin.c_str(), 0755);
        std::ofstream(sPlugin + "info.json") << kManifest;
        std::ofstream(sPlugin + "index.html") << "<!DOCTYPE html><p>plug-in</p>\n";
    }
}

bool CountMenu(void* pUserParam, EPLM_RefreshCode eCode, void* pRecord)
{
    // The count is replaced, not added to, so it tells the size of the latest menu. The pointer
    // must lead to a size_t, and the record is read only under the code it belongs to.
    if (eCode == EPLM_SetPluginsMenuItems)
        *static_cast<size_t*>(pUserParam) = static_cast<SSetPluginsMenuItems*>(pRecord)->vPlugins.size();
    return true;
}

void InstallPlugins(benchmark::State& state)
{
    // Declared before the manager, so it is destroyed after it and the files outlast their user.
    BenchFolder base("lwpluginsbench");
    WritePlugins(base.Path() + "bundle/");
    WritePlugins(base.Path() + "user/");
    PluginsManager manager;
    manager.SetNeighbours(std::make_unique<BenchPluginsNeighbours>(base.Path() + "bundle/", base.Path() + "user/"));
    manager.Init();
    size_t uInMenu = 0;
    // Registered before the first installation, so that uInMenu is filled even by the untimed
    // round.
    manager.RegisterCallback(CountMenu, &uInMenu);
    manager.InstallPlugins(); // warms the cache
    for (auto _ : state)
    {
        // Clear is inside the timing, so the figure is for emptying the manager and installing
        // again.
        manager.Clear();
        manager.InstallPlugins();
    }
    // Two folders of 100 must give 200 menu entries. The test keeps a run that skipped plug-ins,
    // and so did less work, from passing as a fast one.
    if (uInMenu != 2 * kPluginsPerFolder || manager.ErrorsFound())
        state.SkipWithError("not every plug-in was installed");
    state.counters["plugins"] = static_cast<double>(uInMenu);
}
BENCHMARK(InstallPlugins)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

// An editor that answers and keeps one stored text.
class EditorNeighbours : public PluginsNeighbours
{
public:
    bool GetActiveEditorID(int& iEditorID) override
    {
        iEditorID = 0;
        return true;
    }
    bool GetCurStrContent(int, std::string& sText) override
    {
        sText = m_sText;
        return true;
    }
    bool ModifyCurStrContent(int, const std::string& sText, bool, bool) override
    {
        // The id and both flags are ignored and the whole text is replaced, which lets
        // PutEditorText5MB compare all of it afterwards.
        m_sText = sText;
        return true;
    }

    // Open to the benchmarks, which fill it before a read and look into it after a write.
    std::string m_sText;
};

template <class TFunction> double Seconds(TFunction fnRun)
{
    // Only the call itself lies between the two clock readings. Whatever fnRun leaves in variables
    // of its caller is destroyed outside the measured time.
    const auto start = Clock::now();
    fnRun();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Report(benchmark::State& state, double callSeconds, double referenceSeconds, const char* pszReference,
            const char* pszRatio)
{
    const double rounds = static_cast<double>(state.iterations());
    // The sums are turned into milliseconds for one round. With 10 rounds, 0.5 s of calls and 0.25
    // s of reference, the counters show 50, 25 and a ratio of 2.
    state.counters["call_ms"] = callSeconds / rounds * 1e3;
    state.counters[pszReference] = referenceSeconds / rounds * 1e3;
    // The rounds cancel out here. The limit stands only in the counter's name: a ratio above it is
    // shown but doesn't fail the run.
    state.counters[pszRatio] = callSeconds / referenceSeconds;
}

void StartWithEditor(PluginsManager& manager, EditorNeighbours*& pEditor)
{
    auto pNeighbours = std::make_unique<EditorNeighbours>();
    // Taken before the move, which empties pNeighbours. The manager owns the editor from then on,
    // so pEditor may be used only while the manager lives and keeps these neighbours.
    pEditor = pNeighbours.get();
    manager.SetNeighbours(std::move(pNeighbours));
    manager.Init();
}

void GetEditorText5MB(benchmark::State& state)
{
    PluginsManager manager;
    EditorNeighbours* pEditor = nullptr;
    StartWithEditor(manager, pEditor);
    pEditor->m_sText = BenchPageText();
    const std::string sRequest = R"({"api_version": 1, "command": "GetEditorText", "synchronous": true,
        "parameters": {"editor_id": -1, "selection_only": false}})";
    // The yardstick is a styled write of an object that holds just the text. It is built before
    // the loop, so copying the text into it isn't timed.
    Json::Value object(Json::objectValue);
    object["text"] = pEditor->m_sText;
    double callSeconds = 0, writeSeconds = 0;
    std::string sAnswer, sWritten;
    for (auto _ : state)
    {
        // Call and reference run in the same round, so a passing load on the machine touches both.
        // The library's own time covers the two together; the cost of the call alone is in
        // call_ms.
        callSeconds += Seconds([&] { manager.GetMessageFromPlugin(0, sRequest, sAnswer); });
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        writeSeconds += Seconds([&] { sWritten = Json::StyledWriter().write(object); });
#pragma GCC diagnostic pop
    }
    // JSON escaping can lengthen a text but not shorten it, and the answer has fields around it.
    // One shorter than the stored text therefore can't contain it.
    if (sAnswer.size() < pEditor->m_sText.size())
        state.SkipWithError("the text did not come back");
    Report(state, callSeconds, writeSeconds, "write_ms", "ratio_max_2");
}
BENCHMARK(GetEditorText5MB)->Unit(benchmark::kMillisecond);

void PutEditorText5MB(benchmark::State& state)
{
    PluginsManager manager;
    EditorNeighbours* pEditor = nullptr;
    StartWithEditor(manager, pEditor);
    Json::Value request(Json::objectValue);
    // Built and written out once before the loop, so each round sends the same finished string and
    // only its handling is timed.
    request["api_version"] = 1;
    request["command"] = "PutEditorText";
    request["synchronous"] = true;
    request["parameters"]["editor_id"] = 0;
    request["parameters"]["selection_only"] = false;
    request["parameters"]["text"] = BenchPageText();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const std::string sRequest = Json::FastWriter().write(request);
#pragma GCC diagnostic pop
    double callSeconds = 0, parseSeconds = 0;
    std::string sAnswer;
    for (auto _ : state)
    {
        callSeconds += Seconds([&] { manager.GetMessageFromPlugin(0, sRequest, sAnswer); });
        // Made anew for each round, so the parser starts from an empty value. It lives outside the
        // timed function, so freeing the parsed text isn't counted as parsing.
        Json::Value parsed;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        parseSeconds += Seconds([&] { Json::Reader().parse(sRequest, parsed); });
#pragma GCC diagnostic pop
    }
    // Compares the editor's text with the one that was sent, byte for byte. A request that was
    // refused would leave m_sText empty and its short time would mean nothing.
    if (pEditor->m_sText != request["parameters"]["text"].asString())
        state.SkipWithError("the text was not put");
    // The limit is in the counter's name: with parse_ms at 20, call_ms should not pass 60.
    Report(state, callSeconds, parseSeconds, "parse_ms", "ratio_max_3");
}
BENCHMARK(PutEditorText5MB)->Unit(benchmark::kMillisecond);
} // namespace
