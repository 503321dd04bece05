#pragma once

#include "PluginsFixture.h"

#include <string>

// A started plug-ins manager over recording neighbours, in folders of its
// own, made once per process with the plug-in tests' set-up.
struct SPluginsHost
{
    TestEnvironment env;
    PluginsManager manager;
    RecordingPluginsCallback callback;
    RecordingPluginsNeighbours* pNeighbours = nullptr;
    std::string sUser;

    SPluginsHost()
    {
        std::string sBundle;
        pNeighbours = SetUpPluginFolders(manager, env, sBundle, sUser);
        manager.Init();
        manager.RegisterCallback(RecordingPluginsCallback::Callback, &callback);
    }

    // What one input left in the recorders, so that a long run stays small.
    void Forget()
    {
        callback.Reset();
        pNeighbours->m_vLines.clear();
    }

    static SPluginsHost& Get()
    {
        static SPluginsHost host; // its folders go at exit
        return host;
    }
};
