// The project panel receiving one project of 10,000 files in 500 folders the
// way the core sends it: 184 for each folder, then 188 for each file, each
// record asking for a reload now (the worst case), then 183 for the project.
// Goals: filling in under 2 s, 20,000 files in no more than 2.5 times the time
// of 10,000, and the removal in under 0.5 s.
#include "support/BenchFolder.h"
#include "support/BenchWxMain.h"
#include "ModelBuilder.h"
#include "ProjectBinder.h"
#include "ProjectController.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kFolders = 500;

// The codes of one project whose items stand in the core's model.
struct SProjectCodes
{
    // Panel::Fill sends the three members in this order, so that a parent is known before the
    // items that name it by id.
    SAddProject project;
    std::vector<SAddFolder> folders;
    std::vector<SAddFile> files;
};

class Core
{
public:
    Core() : m_home("lwbench-panel")
    {
        // The three variables must be set before the binder is created, so that whatever looks up
        // its folders through them lands in the temporary one and not in the user's home. The 1
        // replaces values already set.
        setenv("HOME", m_home.Path().c_str(), 1);
        setenv("XDG_DATA_HOME", (m_home.Path() + "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_home.Path() + "config").c_str(), 1);
        ProjectBinder::CreateInstance();
        ProjectBinder::GetThis()->Init();
        ModelBuilder build(*ProjectBinder::GetThis()->GetManager());
        m_iWindow = build.Window();
        // Each Panel is told this id through setInternalProjectId before it gets a project.
        m_iInternal = build.Project(m_iWindow, "internal");
    }

    const SProjectCodes& Project(int iFiles)
    {
        auto found = m_Projects.find(iFiles);
        // The codes are made once for each file count and then reused. Both branches yield an
        // element of the map, so no copy is returned, and the reference stays good when another
        // count is added, because std::map does not move its elements.
        return found != m_Projects.end() ? found->second : m_Projects[iFiles] = Make(iFiles);
    }
    int Internal() const { return m_iInternal; }

private:
    SProjectCodes Make(int iFiles)
    {
        ProjectManager& manager = *ProjectBinder::GetThis()->GetManager();
        ModelBuilder build(manager);
        // The count is part of the name, so the projects of 10,000 and 20,000 files, which stand
        // in the same window, have no path in common.
        const std::string name = "site" + std::to_string(iFiles);
        const std::string root = m_home.Path() + name + "/";
        SProjectCodes codes;
        const int iProject = build.Project(m_iWindow, name, root + name + ".lwproj");
        codes.project = {m_iWindow, iProject, name, root + name + ".lwproj"};
        // The chain runs from the project down to the direct parent: one entry for a folder, two
        // for a file, whose own folder is added below.
        const NodeChain top = {{iProject, ENT_Project}};
        std::vector<int> folderIds;
        for (int f = 0; f < kFolders; ++f)
        {
            const std::string path = root + "f" + std::to_string(f) + "/";
            const int iFolder = build.Folder(iProject, iProject, ENT_Project, path);
            folderIds.push_back(iFolder);
            codes.folders.push_back({m_iWindow, iProject, iProject, ENT_Project, top, iFolder, ENT_Folder, path, true, true});
        }
        // The two tables are read with the same index, i % 5, and must keep the same length and
        // order. Index 4, the image, also sets the flag i % 5 == 4 in the file's record.
        static const char* const kExtensions[] = {".html", ".css", ".js", ".php", ".png"};
        static const int kLanguages[] = {1, 2, 3, 5, 0};
        for (int i = 0; i < iFiles; ++i)
        {
            const int f = i % kFolders;
            const std::string path = root + "f" + std::to_string(f) + "/file" + std::to_string(i) + kExtensions[i % 5];
            const int iFile = build.File(iProject, folderIds[static_cast<size_t>(f)], ENT_Folder, path);
            // The language is not among the values put into the file's record, so it is set in the
            // model, on the content that the file points to.
            manager.FindFileContent(manager.FindFile(iFile)->iFileContentID)->iLangID = kLanguages[i % 5];
            NodeChain parents = top;
            parents.push_back({folderIds[static_cast<size_t>(f)], ENT_Folder});
            codes.files.push_back({m_iWindow, iProject, folderIds[static_cast<size_t>(f)], ENT_Folder, parents, iFile,
                                   ENT_File, path, i % 5 == 4, true, false, true});
        }
        return codes;
    }

    BenchFolder m_home;
    int m_iWindow = -1;
    int m_iInternal = -1;
    std::map<int, SProjectCodes> m_Projects;
};

// The core lives until the process ends, as it does in the program.
Core& TheCore()
{
    // Made on the first call, which comes from a running benchmark. Registration at start-up
    // passes only function pointers and so does not touch the core.
    static Core* pCore = new Core();
    return *pCore;
}

// A panel with its four views in a hidden frame.
class Panel
{
public:
    Panel()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(300, 600));
        auto* pHost = new wxPanel(m_pFrame);
        m_controller.m_pMainWindow = m_pFrame;
        // The four panels are children of pHost, which belongs to the frame, so the frame owns
        // them all. They are handed to the controller before awakeFromNib is called.
        m_controller.m_pOutlineviewScrollview = new wxPanel(pHost);
        m_controller.m_pFileTypeOutlineviewScrollview = new wxPanel(pHost);
        m_controller.m_pOpenFilesOutlineviewScrollview = new wxPanel(pHost);
        m_controller.m_pBookmarksOutlineviewScrollview = new wxPanel(pHost);
        m_controller.awakeFromNib();
        m_controller.setTreeView(pHost);
        m_controller.setInternalProjectId(TheCore().Internal());
    }
    // Deleting the frame takes its child windows with it. This happens before m_controller is
    // destroyed, as members go only after the destructor's body has run.
    ~Panel() { delete m_pFrame; }

    void Fill(const SProjectCodes& codes)
    {
        m_controller.addProject(codes.project);
        for (const SAddFolder& folder : codes.folders)
            m_controller.addFolder(folder);
        for (const SAddFile& file : codes.files)
            m_controller.addFile(file);
    }
    // The two ids are enough; the folders and files are not named one by one.
    void Remove(const SProjectCodes& codes) { m_controller.deleteProject({codes.project.iInterfaceID, codes.project.iProjectID}); }
    size_t Rows() const { return m_controller.fileTypeRootTreeNode()->ChildCount(); }

private:
    wxFrame* m_pFrame = nullptr;
    ProjectController m_controller;
};

void Fill(benchmark::State& state)
{
    // Fetched before the loop, so that building the model for a new file count is not measured.
    const SProjectCodes& codes = TheCore().Project(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        state.PauseTiming();
        // Each iteration fills a new, empty panel. Its making, the check and its destruction all
        // happen while the timer is paused.
        auto pPanel = std::make_unique<Panel>();
        state.ResumeTiming();
        pPanel->Fill(codes);
        state.PauseTiming();
        // One project has been added, so the root of this tree must have exactly one child,
        // however many files came.
        if (pPanel->Rows() != 1)
            state.SkipWithError("the files-by-type tree has no row for the project");
        pPanel.reset();
        state.ResumeTiming();
    }
}

void Remove(benchmark::State& state)
{
    const SProjectCodes& codes = TheCore().Project(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        state.PauseTiming();
        auto pPanel = std::make_unique<Panel>();
        // The panel has to be filled again for each removal, off the clock, so a run takes far
        // longer than the time it reports.
        pPanel->Fill(codes);
        state.ResumeTiming();
        pPanel->Remove(codes);
        state.PauseTiming();
        pPanel.reset();
        state.ResumeTiming();
    }
}

struct SRegister
{
    // Runs during static initialisation, through g_register below, so both benchmarks are known
    // before the library is asked to run them.
    SRegister()
    {
        // The two sizes give the pair of times that the goal for growth compares: 20,000 files
        // against 10,000.
        benchmark::RegisterBenchmark("project_panel_fill", Fill)
            ->Arg(10000)
            ->Arg(20000)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("project_panel_remove", Remove)
            ->Arg(10000)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
} g_register;

} // namespace
