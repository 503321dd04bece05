// One validation pass over every item of the main menu, through the real
// binders, with a project of 5,000 files open and 100 rows selected (a
// stand-in answers the core's question for them, so no display is needed).
// Goal: under 1 ms, since it runs whenever the program is idle.
#include "support/BenchFolder.h"
#include "IAppController.h"
#include "EIM_RefreshCode.h"
#include "InterfaceBinder.h"
#include "MainMenu.h"
#include "MasterBinder.h"
#include "MenuController.h"
#include "ModelBuilder.h"
#include "ProjectBinder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Answers the selected rows; every other report is dropped.
class SelectionAnswer : public IAppController
{
public:
    std::vector<SSelectedTreeNode> m_vRows;

    void refreshInterfaceManagerWithIUserParam(int iCode, void* pRecord) override
    {
        // The record comes as an untyped pointer, so the code alone tells that the cast fits. The
        // rows are copied out, and m_vRows stays whole for the next question.
        if (iCode == EIM_GetSelectedTreeNodes && pRecord != nullptr)
            *static_cast<std::vector<SSelectedTreeNode>*>(pRecord) = m_vRows;
    }
    void refreshEditorManagerWithIUserParam(int, void*) override {}
    void refreshSettingsManagerWithIUserParam(int, void*) override {}
    void refreshReferenceManagerWithIUserParam(int, void*) override {}
    void refreshHelperManagerWithIUserParam(int, void*) override {}
    void refreshWebRenderManagerWithIUserParam(int, void*) override {}
    void refreshProjectManagerWithIUserParam(int, void*) override {}
    void refreshRemoteManagerWithIUserParam(int, void*) override {}
    void refreshPluginsManagerWithIUserParam(int, void*) override {}
    long sendScintilla(int, int, long, long) override { return 0; }
};

struct SCore
{
    // Members are built before this body runs, so home exists when its path is needed. Names are
    // glued on without a separator, so Path() has to end in one.
    SCore() : home("lwbench-menu")
    {
        // Set before the first MasterBinder call, so that what the core looks up through these
        // variables lies in the temporary folder and not in the user's own settings.
        setenv("HOME", home.Path().c_str(), 1);
        setenv("XDG_DATA_HOME", (home.Path() + "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home.Path() + "config").c_str(), 1);
        MasterBinder* pMaster = MasterBinder::GetInstance();
        pMaster->InitPreInterface();
        pMaster->SetInterfacePointer(&answer);
        pMaster->InitPostInterface();
        InterfaceBinder::GetThis()->OnInterfaceActivate(0);
        ModelBuilder build(*ProjectBinder::GetThis()->GetManager());
        const std::string root = home.Path() + "site/";
        const int iProject = build.Project(0, "site", root + "site.lwproj");
        // Files hang directly under the project. Numbers 0 to 99 also become the selected rows,
        // which answer hands out later.
        for (int i = 0; i < 5000; ++i)
        {
            const int iFile = build.File(iProject, iProject, ENT_Project, root + "file" + std::to_string(i) + ".html");
            if (i < 100)
                answer.m_vRows.push_back(SSelectedTreeNode{iFile, iProject, "file", ENT_File});
        }
        menu.setInterfaceId(0);
    }

    BenchFolder home;
    SelectionAnswer answer;
    MenuController menu;
};

SCore& Core()
{
    // Built on the first call and kept until the process ends. The library may call a benchmark
    // function several times while it settles on an iteration count, and a new core each time
    // would load the 5,000 files again.
    static SCore* pCore = new SCore();
    return *pCore;
}

void BM_ValidateEveryMenuItem(benchmark::State& state)
{
    SCore& core = Core();
    for (auto _ : state)
    {
        int iEnabled = 0;
        // EMM_Last is included. One iteration is one whole pass, so the goal of 1 ms reads as
        // 1,000 on the microsecond scale. The sum goes to DoNotOptimize so that the compiler can't
        // drop the calls.
        for (int iId = EMM_First; iId <= EMM_Last; ++iId)
            iEnabled += MenuController::validateMenuItem(iId, 0, core.menu.queries()) ? 1 : 0;
        benchmark::DoNotOptimize(iEnabled);
    }
}
BENCHMARK(BM_ValidateEveryMenuItem)->Unit(benchmark::kMicrosecond);
} // namespace
