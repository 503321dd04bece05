// The project model's folder scan and path lookups. Goals: a tree of 20,000
// files in 400 folders scanned in under 0.5 s (warm page cache); GetFileID
// under 5 us at 20,000 files and no more than twice its time at 2,000.
#include "support/BenchDisk.h"
#include "ProjectManager.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <string>
#include <sys/stat.h>

namespace
{
const int kTopFolders = 20;
const int kSubFolders = 19; // 20 + 20 x 19 = 400 folders
const int kFilesPerFolder = 50;

// root/tN/ and root/tN/sM/, each with 50 files: 400 folders, 20,000 files.
class ScanTree
{
public:
    ScanTree() : m_temp("lwbench"), m_sRoot(m_temp.Path() + "site/")
    {
        mkdir(m_sRoot.c_str(), 0755);
        for (int t = 0; t < kTopFolders; ++t)
        {
            const std::string sTop = m_sRoot + "t" + std::to_string(t) + "/";
            WriteEmptyPages(sTop, kFilesPerFolder);
            for (int s = 0; s < kSubFolders; ++s)
                WriteEmptyPages(sTop + "s" + std::to_string(s) + "/", kFilesPerFolder);
        }
    }
    const std::string& Root() const { return m_sRoot; }

private:
    // Must stay declared before m_sRoot, which is initialised from this folder's path.
    BenchFolder m_temp;
    std::string m_sRoot;
};

void StartManager(ProjectManager& manager, int& iProjectID)
{
    manager.SetNeighbours(std::make_unique<QuietNeighbours>());
    manager.Init(NoOpCallback, nullptr);
    manager.CreateFirstInterface();
    // The project's own path is not the tree to be scanned; BM_ScanFolder passes that separately.
    // The new id comes back through iProjectID.
    manager.AddProjectInCore(0, "Bench", "/tmp/bench", false, iProjectID);
}

void BM_ScanFolder(benchmark::State& state)
{
    ScanTree tree;
    ProjectManager manager;
    int iProjectID = -1;
    StartManager(manager, iProjectID);
    size_t iHeapBefore = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The model is emptied and set up again off the clock, so no scan finds the files of the
        // one before. iProjectID is filled in anew, since the old project is gone.
        manager.Clear();
        manager.CreateFirstInterface();
        manager.AddProjectInCore(0, "Bench", "/tmp/bench", false, iProjectID);
        // Taken once the empty project stands, so that the difference after the loop holds what
        // the last scan added. 6,000,000 bytes more would be 300 for each of the 20,000 files.
        iHeapBefore = mallinfo2().uordblks;
        state.ResumeTiming();
        int iFolderID = -1;
        if (!manager.AddFolderInCoreRecursive(0, iProjectID, iProjectID, ENT_Project, tree.Root(), "", ENT_Folder, false, true,
                                              iFolderID))
            state.SkipWithError("scan failed");
    }
    const int iFiles = kTopFolders * (kSubFolders + 1) * kFilesPerFolder;
    state.counters["files"] = iFiles;
    // What the model keeps per file, folders included.
    state.counters["heap_bytes_per_file"] = static_cast<double>(mallinfo2().uordblks - iHeapBefore) / iFiles;
}
BENCHMARK(BM_ScanFolder)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The benchmark's second argument: which kind of path is asked for.
enum EQuery
{
    kExact,
    kOtherCase,
    kMiss
};

void BM_GetFileID(benchmark::State& state)
{
    const int iFiles = static_cast<int>(state.range(0));
    const EQuery eQuery = static_cast<EQuery>(state.range(1));
    ProjectManager manager;
    int iProjectID = -1;
    StartManager(manager, iProjectID);
    for (int i = 0; i < iFiles; ++i)
    {
        int iFileID = -1;
        // Spread over 400 folders: 5 files in each at 2,000 and 50 at 20,000. The paths are only
        // entered in the model and need not exist on disk.
        const std::string sPath = "/srv/site/d" + std::to_string(i % 400) + "/page" + std::to_string(i) + ".html";
        manager.AddFileInCore(0, iProjectID, iProjectID, ENT_Project, sPath, "", ENT_File, false, false, iFileID);
    }
    // The middle file: of 2,000 it is d200/page1000.html, of 20,000 d0/page10000.html. The folder
    // number must use the same 400 as the loop above.
    const int iPick = iFiles / 2;
    std::string sQuery = "/srv/site/d" + std::to_string(iPick % 400) + "/page" + std::to_string(iPick) + ".html";
    // The other-case query differs from the stored path in its letters only, and the check below
    // expects it to be found all the same.
    if (eQuery == kOtherCase)
        sQuery = "/SRV/Site/D" + std::to_string(iPick % 400) + "/PAGE" + std::to_string(iPick) + ".HTML";
    else if (eQuery == kMiss)
        sQuery = "/srv/site/nowhere/page.html";
    int iFound = -1;
    for (auto _ : state)
    {
        manager.GetFileID(sQuery, iFound);
        benchmark::DoNotOptimize(iFound);
    }
    // Wrong either way: a miss that found something, or a query for a stored file that came back
    // with -1.
    if ((eQuery == kMiss) != (iFound == -1))
        state.SkipWithError("wrong answer");
}
// Two sizes by three queries make six runs.
BENCHMARK(BM_GetFileID)->ArgNames({"files", "query"})->ArgsProduct({{2000, 20000}, {kExact, kOtherCase, kMiss}});
} // namespace
