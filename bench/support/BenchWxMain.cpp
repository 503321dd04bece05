// The main of the benchmarks that drive real widgets: wx is started before
// the benchmarks run, on the display given (the benchmark script provides a
// virtual one when none is set).
#include "BenchWxMain.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

namespace
{
void (*g_pfnRelease)() = nullptr;

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
} // namespace

void BenchBeforeWxCleanup(void (*pfnRelease)())
{
    g_pfnRelease = pfnRelease;
}

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    setenv("GDK_BACKEND", "x11", 1);
    // The file chooser writes its view settings to the desktop's settings
    // store: a benchmark leaves the user's own alone.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        fprintf(stderr, "cannot start wxWidgets: is there a display?\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    if (g_pfnRelease != nullptr)
        g_pfnRelease();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
