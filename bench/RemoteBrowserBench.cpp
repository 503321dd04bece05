// The server sheet's folder table receiving a listing of 100,000 entries
// over 50 extensions, icons included. Goal: under 500 ms.
#include "support/BenchWxMain.h"
#include "ServerSettsController.h"
#include "ServerWindowsNeighbours.h"

#include <benchmark/benchmark.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <string>
#include <vector>

namespace
{
// Every listing starts at once and never answers by itself.
class QuietNeighbours : public ServerWindowsNeighbours
{
public:
    bool GetDirLisForANPFFS(int, const std::string&, int, long& lTaskId) override
    {
        // Task ids run 1, 2, 3 and so on, so no two listings started here share one. The rows come
        // from loadFileInfoList instead.
        lTaskId = ++m_lTask;
        return true;
    }
    bool CancelOperation(long) override { return true; }

private:
    long m_lTask = 0;
};

// Every twentieth entry is a folder, the rest are files whose extension number is i % 50. So entry
// 40 is the folder "entry40" and entry 41 the file "entry41.ext41" of size 4100. With 100,000
// entries that makes 5,000 folders and 95,000 files.
std::vector<FtpFileInfo> Listing(int iEntries)
{
    std::vector<FtpFileInfo> vFiles(static_cast<size_t>(iEntries));
    for (int i = 0; i < iEntries; ++i)
    {
        const bool bFolder = i % 20 == 0;
        const std::wstring name = L"entry" + std::to_wstring(i) + (bFolder ? L"" : L".ext" + std::to_wstring(i % 50));
        vFiles[static_cast<size_t>(i)].Init(name, static_cast<uint64_t>(i) * 100, 0, bFolder, false, 0644, false);
    }
    return vFiles;
}

void BM_FillFolderTable(benchmark::State& state)
{
    QuietNeighbours neighbours;
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(700, 500));
    auto* pSheet = new ServerSettsController(pFrame);
    pSheet->setNeighbours(&neighbours);
    SShowNewProjectFromServerServerDialog record;
    ServerInfo server;
    server.IDServer = 1;
    server.ServerName = "bench";
    record.lServers.push_back(server);
    // One server is enough: it gives selectServerRow(0) a row to select.
    pSheet->setDialogInfo(record);
    pFrame->Show();
    // Built before the loop, so making the names is not part of the measured time.
    const std::vector<FtpFileInfo> vFiles = Listing(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        pSheet->selectServerRow(0);
        pSheet->tableClick();
        pSheet->loadFileInfoList(vFiles);
        // Update() repaints at once what is marked for repainting, so that drawing falls inside
        // the timed pass instead of waiting for an event loop that never runs here.
        pSheet->directoryTable()->Update();
        benchmark::DoNotOptimize(pSheet->directories().size());
    }
    pFrame->Destroy();
}
BENCHMARK(BM_FillFolderTable)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
