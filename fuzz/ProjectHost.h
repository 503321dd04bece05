#pragma once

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
};
