// The save files and projects sheet filled with 5,000 modified files whose
// paths are about 150 characters long, as a quit after a Replace All over a
// large project brings it: every path measured and shortened, every icon
// looked up, every row added and selected. Goal: under 1 s.
#include "support/BenchWxMain.h"
#include "ProjectController.h"
#include "SaveFilesProjectsAlert.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <string>

namespace
{
constexpr int kFiles = 5000;

SShowCloseApplicationDialog ManyFiles()
{
    const char* const aExtensions[] = {"html", "css", "js", "php", "txt"};
    SShowCloseApplicationDialog record;
    for (int i = 0; i < kFiles; ++i)
    {
        SSaveFile& file = record.modifiedFiles[i];
        file.iNodeID = i;
        file.sNodeName = "/home/someone/Web Sites/A rather large project with a long name/section " +
                         std::to_string(i / 100) + "/pages and their parts/" + std::string(40, 'p') + "-" +
                         std::to_string(i) + "." + aExtensions[i % 5];
        file.bIsModified = true;
    }
    return record;
}

struct SSheetWindow
{
    wxFrame* pFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(800, 600));
    ProjectController controller;
    SaveFilesProjectsAlert sheet{pFrame};
};

SSheetWindow* g_pWindow = nullptr;

void SaveSheetFill(benchmark::State& state)
{
    static const SShowCloseApplicationDialog record = ManyFiles();
    if (g_pWindow == nullptr)
    {
        g_pWindow = new SSheetWindow();
        g_pWindow->sheet.setProjectController(&g_pWindow->controller);
        BenchBeforeWxCleanup(
            []
            {
                wxFrame* pFrame = g_pWindow->pFrame;
                delete g_pWindow;
                delete pFrame;
            });
    }
    for (auto _ : state)
        g_pWindow->sheet.setAlertAppCloseInfo(record);
    if (g_pWindow->sheet.filesArray().size() != kFiles + 1)
        state.SkipWithError("the sheet does not list every file");
}
} // namespace

BENCHMARK(SaveSheetFill)->Name("save_sheet_fill")->Unit(benchmark::kMillisecond)->Iterations(3);
