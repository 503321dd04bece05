#pragma once

#include "PluginFolderBuilder.h"
#include "PluginsManager.h"
#include "RecordingPluginsCallback.h"
#include "RecordingPluginsNeighbours.h"
#include "TestEnvironment.h"

#include <memory>
#include <string>

// A started plug-ins manager over recording neighbours, in folders of its
// own, made once per process as the plug-in tests make theirs.
struct SPluginsHost
{
    TestEnvironment env;
    PluginsManager manager;
    RecordingPluginsCallback callback;
    RecordingPluginsNeighbours* pNeighbours = nullptr;
    std::string sUser;

    SPluginsHost()
    {
        const std::string sBundle = env.Root() + "bundle/Plugins/";
        sUser = env.Home() + ".local/share/Quenbrook Software/Loomwright/Plugins/";
        WriteBytes(sBundle + ".keep", "");
        WriteBytes(sUser + ".keep", "");
        auto pOwned = std::make_unique<RecordingPluginsNeighbours>();
        pNeighbours = pOwned.get();
        pNeighbours->m_sBundleFolder = sBundle;
        pNeighbours->m_sUserFolder = sUser;
        manager.SetNeighbours(std::move(pOwned));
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
