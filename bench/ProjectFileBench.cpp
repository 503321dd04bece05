// Opening and saving a large project, and the preview's lookups by path in
// it. The project file lists five folders holding 20,000 files in 400
// folders and ten files. Goals (warm page cache): LoadProjectFile under
// 1 s, SaveProjectFile under 50 ms; GetFileContent and GetFileInfo by path
// use the path index and stay in microseconds.
#include "support/BenchDisk.h"
#include "ProjectManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
const int kTopFolders = 5;
const int kSubFolders = 79; // 5 + 5 x 79 = 400 folders
const int kFilesPerFolder = 50;
const int kTopFiles = 10;
// 5 x 80 x 50 + 10 = 20,010 files. BM_LoadProjectFile compares the loaded project with this
// number, so it must follow what ProjectOnDisk writes.
const int kAllFiles = kTopFolders * (kSubFolders + 1) * kFilesPerFolder + kTopFiles;

// Writes each call down, the way the tests' neighbours do, without
// reaching any other manager.
class RecordingNeighbours : public ProjectNeighbours
{
public:
    // The three questions about settings and remote info answer false and leave their
    // out-parameters untouched; the other calls report success without doing anything.
    bool GetSettingsInfo(ESM_SettingsType, void*&) override { return Record("GetSettingsInfo", false); }
    bool ChangeInitialPaneArrangement(int) override { return Record("ChangeInitialPaneArrangement", true); }
    bool AddProjectRemoteInfo(int) override { return Record("AddProjectRemoteInfo", true); }
    bool BringInterfaceUp(int) override { return Record("BringInterfaceUp", true); }
    bool GetProjectRemoteInfo(int, int&, std::string&) override { return Record("GetProjectRemoteInfo", false); }
    bool GetProjectRemoteInfoVantryUrl(int, std::string&) override { return Record("GetProjectRemoteInfoVantryUrl", false); }
    bool SetProjectRemoteInfo(int, int, const std::string&) override { return Record("SetProjectRemoteInfo", true); }
    bool SetProjectRemoteInfoVantryUrl(int, const std::string&) override { return Record("SetProjectRemoteInfoVantryUrl", true); }
    bool GetDirLisForProjectLoad(int, const std::string&, int, long&) override { return Record("GetDirLisForProjectLoad", true); }
    bool RemoveFileBookmarks(int) override { return Record("RemoveFileBookmarks", true); }

    // Holds pointers to string literals, so noting a call copies no text and the pointers never
    // dangle. It grows by one entry a call until someone clears it.
    std::vector<const char*> m_vCalls;

private:
    bool Record(const char* pszCall, bool bAnswer)
    {
        m_vCalls.push_back(pszCall);
        return bAnswer;
    }
};

// root/tN/ with its files and root/tN/sM/ each with 50 files; ten files
// beside them. The project file goes beside them too.
class ProjectOnDisk
{
public:
    ProjectOnDisk() : m_temp("lwbench"), m_sRoot(m_temp.Path() + "site/")
    {
        // Only the root is made here, and it must exist before anything is put below it; the tN
        // and sM folders are left to WriteEmptyPages.
        mkdir(m_sRoot.c_str(), 0755);
        for (int t = 0; t < kTopFolders; ++t)
        {
            const std::string sTop = m_sRoot + "t" + std::to_string(t) + "/";
            WriteEmptyPages(sTop, kFilesPerFolder);
            for (int s = 0; s < kSubFolders; ++s)
                WriteEmptyPages(sTop + "s" + std::to_string(s) + "/", kFilesPerFolder);
        }
        // Opening with O_CREAT and closing at once leaves an empty file, which is enough for a
        // project that is only listed.
        for (int f = 0; f < kTopFiles; ++f)
            close(open((m_sRoot + "file" + std::to_string(f) + ".html").c_str(), O_CREAT | O_WRONLY, 0644));
    }

    const std::string& Root() const { return m_sRoot; }
    std::string ProjectFile() const { return m_sRoot + "Bench.lwproj"; }
    // A file in the middle of the tree.
    std::string SomeFile() const { return m_sRoot + "t2/s40/page25.html"; }

private:
    // Must stay declared before m_sRoot, whose initial value is built from this folder's path;
    // members are initialised in the order of declaration.
    BenchFolder m_temp;
    std::string m_sRoot;
};

ProjectOnDisk& Disk()
{
    // The tree is written on the first call and shared by all benchmarks of this file, so its cost
    // falls on whoever asks first. Ask for it outside the timed part.
    static ProjectOnDisk disk;
    return disk;
}

RecordingNeighbours* StartManager(ProjectManager& manager)
{
    auto pNeighbours = std::make_unique<RecordingNeighbours>();
    // Taken before the move, after which pNeighbours is empty. The manager owns the object, so the
    // returned pointer must not be used once the manager is gone.
    RecordingNeighbours* pRecorder = pNeighbours.get();
    manager.SetNeighbours(std::move(pNeighbours));
    manager.Init(NoOpCallback, nullptr);
    manager.CreateFirstInterface();
    return pRecorder;
}

// Builds the project in the model and writes its file once.
bool WriteProjectFile()
{
    // This manager lives only for the writing. The benchmarks open the file with managers of their
    // own, so nothing of the model built here is left in what they measure.
    ProjectManager manager;
    StartManager(manager);
    const std::string& sRoot = Disk().Root();
    int iProjectID = -1;
    int iNodeID = -1;
    // The name and the root given here have to lead to the path that ProjectFile() returns,
    // because loading opens that path.
    if (!manager.AddProjectInCore(0, "Bench", sRoot, false, iProjectID))
        return false;
    for (int t = 0; t < kTopFolders; ++t)
    {
        // Each top folder is added as one node directly under the project and brings its
        // subfolders along. The id that comes back in iNodeID is not needed and is overwritten by
        // the next call.
        if (!manager.AddFolderInCoreRecursive(0, iProjectID, iProjectID, ENT_Project, sRoot + "t" + std::to_string(t) + "/", "",
                                              ENT_Folder, false, false, iNodeID))
            return false;
    }
    for (int f = 0; f < kTopFiles; ++f)
    {
        if (!manager.AddFileInCore(0, iProjectID, iProjectID, ENT_Project, sRoot + "file" + std::to_string(f) + ".html", "",
                                   ENT_File, false, false, iNodeID))
            return false;
    }
    return manager.SaveProjectFile(iProjectID);
}

bool ProjectFileReady()
{
    // The outcome is kept whether good or bad: after a failure nothing is tried again, and each
    // benchmark that asks skips with an error.
    static const bool bReady = WriteProjectFile();
    return bReady;
}

// A manager with the project opened from its file; the project's id.
int OpenProject(ProjectManager& manager)
{
    StartManager(manager);
    // The first operand writes the project file if that has not happened yet, so it must stand
    // before the load.
    if (!ProjectFileReady() || !manager.LoadProjectFile(0, Disk().ProjectFile()))
        return -1;
    // The project just loaded is taken to be the last in the interface's list. StartManager made
    // that interface, and -1 is left to mean failure.
    return manager.FindInterface(0)->lProjectIDs.back();
}

void BM_LoadProjectFile(benchmark::State& state)
{
    // Asked before the loop so that making the tree and the project file stays out of the measured
    // time.
    if (!ProjectFileReady())
    {
        state.SkipWithError("the project file could not be made");
        return;
    }
    ProjectManager manager;
    RecordingNeighbours* pNeighbours = StartManager(manager);
    for (auto _ : state)
    {
        state.PauseTiming();
        // Each load starts from an empty model. Clear is followed by a new first interface, as at
        // the start, because LoadProjectFile is told to load into interface 0.
        manager.Clear();
        manager.CreateFirstInterface();
        // Emptied so that the record does not pile up over the iterations.
        pNeighbours->m_vCalls.clear();
        state.ResumeTiming();
        if (!manager.LoadProjectFile(0, Disk().ProjectFile()))
            state.SkipWithError("load failed");
    }
    std::vector<STreeNode> vNodes;
    const int iProjectID = manager.FindInterface(0)->lProjectIDs.back();
    // Checks the model left by the last iteration: 5 + 10 = 15 references, since a folder counts
    // once however much it holds, but all 20,010 files below them.
    if (!manager.GetAllReferences(iProjectID, vNodes) || vNodes.size() != static_cast<size_t>(kTopFolders + kTopFiles) ||
        manager.FindProject(iProjectID)->lFileIDs.size() != static_cast<size_t>(kAllFiles))
        state.SkipWithError("the project did not come back whole");
    state.counters["files"] = kAllFiles;
}
BENCHMARK(BM_LoadProjectFile)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_SaveProjectFile(benchmark::State& state)
{
    ProjectManager manager;
    const int iProjectID = OpenProject(manager);
    if (iProjectID == -1)
    {
        state.SkipWithError("open failed");
        return;
    }
    // The model does not change between the saves, so each iteration has the same project to
    // write.
    for (auto _ : state)
    {
        if (!manager.SaveProjectFile(iProjectID))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveProjectFile)->Unit(benchmark::kMillisecond);

void BM_GetFileContentByPath(benchmark::State& state)
{
    ProjectManager manager;
    if (OpenProject(manager) == -1)
    {
        state.SkipWithError("open failed");
        return;
    }
    const std::string sPath = Disk().SomeFile();
    std::string sText;
    bool bFound = false;
    for (auto _ : state)
    {
        // The answer is only stored here and looked at after the loop, which keeps the check out
        // of the measured time. The path is the same each time, so the last answer speaks for all.
        bFound = manager.GetFileContent(sPath, sText);
        benchmark::DoNotOptimize(sText);
    }
    if (!bFound)
        state.SkipWithError("file not found");
}
BENCHMARK(BM_GetFileContentByPath)->Unit(benchmark::kMicrosecond);

void BM_GetFileInfoByPath(benchmark::State& state)
{
    ProjectManager manager;
    if (OpenProject(manager) == -1)
    {
        state.SkipWithError("open failed");
        return;
    }
    const std::string sPath = Disk().SomeFile();
    // Starts at -1 so that a lookup that never sets it is reported as a miss after the loop; the
    // call's own return value is not used.
    int iFileID = -1;
    int iLangID = -1;
    std::string sText;
    long lTime = 0;
    for (auto _ : state)
    {
        manager.GetFileInfo(sPath, iFileID, iLangID, sText, lTime);
        benchmark::DoNotOptimize(iFileID);
    }
    if (iFileID == -1)
        state.SkipWithError("file not found");
}
BENCHMARK(BM_GetFileInfoByPath)->Unit(benchmark::kMicrosecond);
} // namespace
