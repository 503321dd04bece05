#pragma once

#include "FuzzFile.h"
#include "FuzzInput.h"
#include "ModelBuilder.h"
#include "ProjectManager.h"
#include "RecordingNeighbours.h"
#include "RecordingProjectCallback.h"
#include "TestEnvironment.h"

#include <memory>
#include <string>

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

    // The solution file the manager reads, made empty; its path below the
    // fuzz root, where an input can be written.
    std::string EmptySolutionFile()
    {
        TestEnvironment& env = FuzzEnvironment();
        std::string sSolution;
        manager.GetSolutionFilePath(sSolution);
        LW_FUZZ_CHECK(sSolution.compare(0, env.Root().size(), env.Root()) == 0);
        sSolution.erase(0, env.Root().size());
        env.WriteFile(sSolution, "");
        return sSolution;
    }
};
