// A folder of 100,000 files opened in the open panel until its last file is
// chosen, against the desktop's own chooser dialog doing the same: the time,
// and the longest the main loop stood still meanwhile, the pause a user
// feels while the list fills. Goal: no slower, and no longer a pause, than
// the desktop's dialog; the listing is the chooser's own work.
#include "support/BenchFolder.h"
#include "support/BenchWxMain.h"
#include "OpenPanel.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr int kFiles = 100000;
using Clock = std::chrono::steady_clock;

const std::string& BigFolder()
{
    static BenchFolder folder("chooser");
    static const bool bWritten = []
    {
        for (int i = 0; i < kFiles; ++i)
        {
            char szName[32];
            snprintf(szName, sizeof szName, "f%06d.txt", i);
            close(open((folder.Path() + szName).c_str(), O_CREAT | O_WRONLY, 0644));
        }
        return true;
    }();
    (void)bWritten;
    return folder.Path();
}

std::string LastFile()
{
    char szName[32];
    snprintf(szName, sizeof szName, "f%06d.txt", kFiles - 1);
    return BigFolder() + szName;
}

// Runs the main loop one event at a time until the chooser has the file;
// answers the longest single event in milliseconds.
double LongestStallUntilChosen(GtkFileChooser* pChooser, const std::string& sFile)
{
    gtk_file_chooser_select_filename(pChooser, sFile.c_str());
    double dLongest = 0;
    for (;;)
    {
        gchar* pszChosen = gtk_file_chooser_get_filename(pChooser);
        const bool bChosen = pszChosen != nullptr && sFile == pszChosen;
        g_free(pszChosen);
        if (bChosen)
            return dLongest;
        const Clock::time_point start = Clock::now();
        if (!g_main_context_iteration(nullptr, FALSE))
            usleep(1000);
        dLongest = std::max(dLongest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
}

void ProgramPanel(benchmark::State& state)
{
    const std::string sFile = LastFile();
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "bench");
    double dLongest = 0;
    for (auto _ : state)
    {
        SOpenPanelSetup setup;
        setup.sStartFolder = BigFolder();
        auto* pPanel = new OpenPanel(pFrame, setup);
        pPanel->begin(pFrame, {});
        dLongest = std::max(dLongest, LongestStallUntilChosen(pPanel->chooser(), sFile));
        pPanel->cancel();
    }
    state.counters["longest_stall_ms"] = dLongest;
    pFrame->Destroy();
}

void DesktopDialog(benchmark::State& state)
{
    const std::string sFile = LastFile();
    double dLongest = 0;
    for (auto _ : state)
    {
        GtkWidget* pDialog = gtk_file_chooser_dialog_new("bench", nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
                                                         GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(pDialog), BigFolder().c_str());
        gtk_widget_show(pDialog);
        dLongest = std::max(dLongest, LongestStallUntilChosen(GTK_FILE_CHOOSER(pDialog), sFile));
        gtk_widget_destroy(pDialog);
    }
    state.counters["longest_stall_ms"] = dLongest;
}
} // namespace

BENCHMARK(ProgramPanel)->Name("file_chooser_big_folder/program")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DesktopDialog)->Name("file_chooser_big_folder/desktop")->Unit(benchmark::kMillisecond)->Iterations(3);
