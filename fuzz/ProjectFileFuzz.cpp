#include "FuzzInput.h"
#include "ModelBuilder.h"
#include "ProjectManager.h"
#include "RecordingNeighbours.h"
#include "RecordingProjectCallback.h"
#include "TestEnvironment.h"

#include <memory>
#include <string>

// The bytes as a project file, in a site folder with a few real items.
namespace
{
// A project manager started as the project tests start theirs, with one window.
struct SProjectHost
{
    RecordingProjectCallback callback;
    ProjectManager manager;
    ModelBuilder build;
    int iWindow;

    SProjectHost() : build(manager)
    {
        manager.SetNeighbours(std::make_unique<RecordingNeighbours>());
        manager.Init(RecordingProjectCallback::Callback, &callback);
        iWindow = build.Window();
    }

    // The project file saved again after loading it; empty when it does not load.
    std::string LoadAndSave(const std::string& sPath)
    {
        if (!manager.LoadProjectFile(iWindow, sPath))
            return std::string();
        const SInterface* pWindow = manager.FindInterface(iWindow);
        if (pWindow == nullptr || pWindow->lProjectIDs.empty() || !manager.SaveProjectFile(pWindow->lProjectIDs.back()))
            return std::string();
        return ReadFileText(sPath);
    }
};

TestEnvironment& Environment()
{
    static TestEnvironment env; // its folders go at exit
    return env;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TestEnvironment& env = Environment();
    env.WriteFile("site/index.html", "<html></html>");
    env.WriteFile("site/css/style.css", "p{}");
    env.WriteFile("shared/logo.txt", "x");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string sPath =
        Environment().WriteFile("site/Site.lwproj", std::string(reinterpret_cast<const char*>(data), size));
    const std::string sFirst = SProjectHost().LoadAndSave(sPath);
    if (sFirst.empty())
        return 0;
    const std::string sSecond = SProjectHost().LoadAndSave(sPath);
    LW_FUZZ_CHECK(sFirst == sSecond);
    return 0;
}
