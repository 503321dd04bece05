// Installing 200 valid plug-ins, 100 in the application's folder and 100 in
// the user's, with the disk cache warm. It runs in the second start-up
// phase, before the window is usable. Goal: under 100 ms.
#include "support/BenchFolder.h"
#include "PluginsManager.h"

#include <benchmark/benchmark.h>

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

// Folders from members; the task bar is not there.
class BenchNeighbours : public PluginsNeighbours
{
public:
    BenchNeighbours(std::string sBundle, std::string sUser) : m_sBundle(std::move(sBundle)), m_sUser(std::move(sUser)) {}
    bool GetAppVersion(std::string& sVersion, int& iBuild) override
    {
        sVersion = "2.0";
        iBuild = 1;
        return true;
    }
    bool GetBundlePluginsFolder(std::string& sFolder) override
    {
        sFolder = m_sBundle;
        return true;
    }
    bool GetUserPluginsFolder(std::string& sFolder) override
    {
        sFolder = m_sUser;
        return true;
    }
    bool ShowTaskBarMessage() override { return true; }
    bool SendTaskBarMessage(const wxString&, bool) override { return true; }
    bool HideTaskBarMessage() override { return true; }

private:
    std::string m_sBundle;
    std::string m_sUser;
};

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
    if (eCode == EPLM_SetPluginsMenuItems)
        *static_cast<size_t*>(pUserParam) = static_cast<SSetPluginsMenuItems*>(pRecord)->vPlugins.size();
    return true;
}

void InstallPlugins(benchmark::State& state)
{
    BenchFolder base("lwpluginsbench");
    WritePlugins(base.Path() + "bundle/");
    WritePlugins(base.Path() + "user/");
    PluginsManager manager;
    manager.SetNeighbours(std::make_unique<BenchNeighbours>(base.Path() + "bundle/", base.Path() + "user/"));
    manager.Init();
    size_t uInMenu = 0;
    manager.RegisterCallback(CountMenu, &uInMenu);
    manager.InstallPlugins(); // warms the cache
    for (auto _ : state)
    {
        manager.Clear();
        manager.InstallPlugins();
    }
    if (uInMenu != 2 * kPluginsPerFolder || manager.ErrorsFound())
        state.SkipWithError("not every plug-in was installed");
    state.counters["plugins"] = static_cast<double>(uInMenu);
}
BENCHMARK(InstallPlugins)->Unit(benchmark::kMillisecond);
} // namespace
