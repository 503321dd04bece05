// A colour theme through settings-transfer, as the Preferences window runs
// it: importing the shipped Midnight theme and exporting the colours to a
// new file. Goal: each under 300 ms, the window frozen meanwhile.
#include "support/BenchFolder.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"
#include "RecordingAppController.h"
#include "SettingsBinder.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace
{
// A started core over a fresh copy of the seed in a folder of its own.
class ThemeCore
{
public:
    ThemeCore() : m_folder("lwtheme")
    {
        const std::string& sHome = m_folder.Path();
        // The environment must be set before wx and the core start, so that paths they derive from
        // it lead into the bench folder and not the user's own. The final 1 replaces values
        // already set. The folder's path has to end in a slash, since the names are appended
        // directly.
        setenv("HOME", sHome.c_str(), 1);
        setenv("XDG_DATA_HOME", (sHome + ".local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (sHome + ".config").c_str(), 1);
        // wxEntryStart uses an application object that is already set. A console one needs no
        // display.
        wxAppConsole::SetInstance(new wxAppConsole());
        int argc = 0;
        wxEntryStart(argc, static_cast<wxChar**>(nullptr));
        MasterBinder* pMaster = MasterBinder::GetInstance();
        m_bStarted = pMaster->InitPreInterface();
        // The recorder is handed over between the two initialisation steps, so it is in place when
        // the second begins.
        pMaster->SetInterfacePointer(&m_recorder);
        pMaster->InitPostInterface();
    }

    ~ThemeCore()
    {
        // The core goes first, while wx, the recorder and the folder still exist. The members are
        // destroyed only after this body ends.
        MasterBinder::ReleaseInstance();
        wxEntryCleanup();
    }

    // Null after a failed start, which both benchmarks check before their loops.
    SettingsManager* Manager() { return m_bStarted ? SettingsBinder::GetThis()->GetManager() : nullptr; }
    const std::string& Folder() const { return m_folder.Path(); }

    // Gives the path of the first bundled theme with exactly this name, or an empty string when
    // there is none.
    std::string ShippedTheme(const std::string& sName)
    {
        std::vector<SColorThemeInfo> vThemes;
        ProjectBinder::GetThis()->GetBundleColorThemes(vThemes);
        for (const SColorThemeInfo& theme : vThemes)
        {
            if (theme.sThemeName == sName)
                return theme.sPath;
        }
        return std::string();
    }

private:
    BenchFolder m_folder;
    RecordingAppController m_recorder;
    bool m_bStarted = false;
};

ThemeCore& Core()
{
    // The environment, wx and MasterBinder's instance belong to the whole process, so both
    // benchmarks share one core, started on first use.
    static ThemeCore core;
    return core;
}

void BM_ImportShippedTheme(benchmark::State& state)
{
    SettingsManager* pManager = Core().Manager();
    const std::string sTheme = Core().ShippedTheme("Midnight");
    if (pManager == nullptr || sTheme.empty())
    {
        state.SkipWithError("the core did not start or Midnight is not shipped");
        return;
    }
    for (auto _ : state)
    {
        if (!pManager->PreferencesImportTheme(sTheme, true, true))
        {
            state.SkipWithError("import failed");
            break;
        }
    }
}
BENCHMARK(BM_ImportShippedTheme)->Unit(benchmark::kMillisecond);

void BM_ExportToNewFile(benchmark::State& state)
{
    SettingsManager* pManager = Core().Manager();
    if (pManager == nullptr)
    {
        state.SkipWithError("the core did not start");
        return;
    }
    const std::string sFolder = Core().Folder() + "exported/";
    // The library may call this function several times while it settles the iteration count. If
    // the folder already exists, mkdir fails and changes nothing.
    mkdir(sFolder.c_str(), 0700);
    int iFile = 0;
    for (auto _ : state)
    {
        if (!pManager->PreferencesExportTheme(sFolder + "theme" + std::to_string(iFile++) + ".lwct"))
        {
            state.SkipWithError("export failed");
            break;
        }
    }
}
BENCHMARK(BM_ExportToNewFile)->Unit(benchmark::kMillisecond);
} // namespace
