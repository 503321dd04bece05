// Catching the model up with the disk on a project of 20,000 files in five
// first-level folders (one of them a flat folder of 10,000 files), with ten
// files open. Goals: an activation with nothing changed (all three passes)
// under 0.25 s; the flat folder deleted on disk leaves the model through the
// missing-items pass in under 0.5 s.
#include "support/BenchDisk.h"
#include "ProjectManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace
{
const int kFlatFiles = 10000;
const int kOtherTops = 4;
const int kSubFolders = 25;
const int kFilesPerSub = 100; // 10,000 + 4 x 25 x 100 = 20,000 files
const int kOpenFiles = 10;

class WindowNeighbours : public QuietNeighbours
{
public:
    bool GetActiveInterfaceID(int& iInterfaceID) override
    {
        iInterfaceID = 0;
        return true;
    }
};

// base/site/f0/ flat, base/site/f1..f4/sN/ with 100 files each.
class SyncTree
{
public:
    SyncTree() : m_base("lwsyncbench"), m_sSite(m_base.Path() + "site/")
    {
        mkdir(m_sSite.c_str(), 0755);
        WriteEmptyPages(Top(0), kFlatFiles);
        for (int t = 1; t <= kOtherTops; ++t)
        {
            mkdir(Top(t).c_str(), 0755);
            for (int s = 0; s < kSubFolders; ++s)
                WriteEmptyPages(Top(t) + "s" + std::to_string(s) + "/", kFilesPerSub);
        }
    }

    std::string Top(int t) const { return m_sSite + "f" + std::to_string(t) + "/"; }
    const std::string& Site() const { return m_sSite; }
    // Takes the flat folder out of the site, or puts it back.
    bool MoveFlatAway(bool bAway) const
    {
        const std::string sHere = m_sSite + "f0";
        const std::string sThere = m_base.Path() + "f0-away";
        return bAway ? rename(sHere.c_str(), sThere.c_str()) == 0 : rename(sThere.c_str(), sHere.c_str()) == 0;
    }

private:
    BenchFolder m_base;
    std::string m_sSite;
};

// The project scanned from disk, with two files of each first-level folder
// open the way showing them leaves them: loaded, with their disk times.
bool LoadProject(ProjectManager& manager, const SyncTree& tree, int& iFlatID)
{
    manager.Clear();
    manager.CreateFirstInterface();
    int iProjectID = -1;
    if (!manager.AddProjectInCore(0, "Bench", tree.Site(), false, iProjectID))
        return false;
    for (int t = 0; t <= kOtherTops; ++t)
    {
        int iFolderID = -1;
        if (!manager.AddFolderInCoreRecursive(0, iProjectID, iProjectID, ENT_Project, tree.Top(t), "", ENT_Folder, false, true,
                                              iFolderID))
            return false;
        if (t == 0)
            iFlatID = iFolderID;
    }
    for (int i = 0; i < kOpenFiles; ++i)
    {
        const int t = i / 2;
        const std::string sPath = t == 0 ? tree.Top(0) + "page" + std::to_string(i * 7) + ".html"
                                         : tree.Top(t) + "s" + std::to_string(i) + "/page" + std::to_string(i) + ".html";
        int iFileID = -1;
        long lTime = 0;
        if (!manager.GetFileID(iProjectID, sPath, iFileID) || iFileID == -1 || !manager.LoadFileContent(iFileID) ||
            !manager.GetFileSystemLastSave(iFileID, lTime))
            return false;
        manager.FindInterface(0)->lOpenFiles.push_back({iFileID, -1});
        SFileContent* pContent = manager.FindFileContent(manager.FindFile(iFileID)->iFileContentID);
        pContent->tLastSave = lTime;
        pContent->tLastAskForUpdate = lTime;
    }
    return true;
}

void StartManager(ProjectManager& manager)
{
    manager.SetNeighbours(std::make_unique<WindowNeighbours>());
    manager.Init(NoOpCallback, nullptr);
}

void BM_ActivationNothingChanged(benchmark::State& state)
{
    SyncTree tree;
    ProjectManager manager;
    StartManager(manager);
    int iFlatID = -1;
    if (!LoadProject(manager, tree, iFlatID))
    {
        state.SkipWithError("project not loaded");
        return;
    }
    for (auto _ : state)
    {
        bool bAsked = manager.CheckForUpdateFilesFromFileSystem();
        bool bMissing = manager.UpdateMissingItemsInProjectArea();
        bool bNew = manager.UpdateNewItemsInProjectArea();
        if (!bAsked || !bMissing || !bNew)
            state.SkipWithError("a pass failed");
    }
    if (!manager.IsInUseFolderID(iFlatID))
        state.SkipWithError("the model changed");
    state.counters["files"] = kFlatFiles + kOtherTops * kSubFolders * kFilesPerSub;
}
BENCHMARK(BM_ActivationNothingChanged)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MissingFlatFolderRemoved(benchmark::State& state)
{
    SyncTree tree;
    ProjectManager manager;
    StartManager(manager);
    for (auto _ : state)
    {
        state.PauseTiming();
        int iFlatID = -1;
        if (!LoadProject(manager, tree, iFlatID) || !tree.MoveFlatAway(true))
        {
            state.SkipWithError("set-up failed");
            break;
        }
        state.ResumeTiming();
        const bool bDone = manager.UpdateMissingItemsInProjectArea();
        state.PauseTiming();
        const bool bGone = !manager.IsInUseFolderID(iFlatID);
        const bool bBack = tree.MoveFlatAway(false);
        state.ResumeTiming();
        if (!bDone || !bGone || !bBack)
        {
            state.SkipWithError("the folder did not leave the model");
            break;
        }
    }
    state.counters["files"] = kFlatFiles;
}
BENCHMARK(BM_MissingFlatFolderRemoved)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
