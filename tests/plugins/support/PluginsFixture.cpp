#include "PluginsFixture.h"

#include <sys/stat.h>

void PluginsTest::SetUp()
{
    m_sBundle = m_env.Root() + "bundle/Plugins/";
    m_sUser = m_env.Home() + ".local/share/Quenbrook Software/Loomwright/Plugins/";
    WriteBytes(m_sBundle + ".keep", "");
    WriteBytes(m_sUser + ".keep", "");
    auto pNeighbours = std::make_unique<RecordingPluginsNeighbours>();
    m_pNeighbours = pNeighbours.get();
    m_pNeighbours->m_sBundleFolder = m_sBundle;
    m_pNeighbours->m_sUserFolder = m_sUser;
    m_manager.SetNeighbours(std::move(pNeighbours));
    Restart();
}

void PluginsTest::Restart()
{
    m_manager.Done();
    ASSERT_TRUE(m_manager.Init());
    ASSERT_TRUE(m_manager.RegisterCallback(RecordingPluginsCallback::Callback, &m_callback));
}

std::map<std::string, int> PluginsTest::IdsByName() const
{
    std::map<std::string, int> mIDs;
    for (const auto& [iID, info] : m_manager.Plugins())
    {
        std::string sFolder = info.sFolder.substr(0, info.sFolder.size() - 1);
        mIDs[sFolder.substr(sFolder.rfind('/') + 1)] = iID;
    }
    return mIDs;
}

std::string PluginsTest::ErrorsOf(const std::string& sFolder) const
{
    for (const SPluginErrorInfo& error : m_manager.InstallationErrors().vErrors)
    {
        if (error.sPath == sFolder + "info.json")
            return error.sErrors;
    }
    return std::string();
}

std::string PluginsTest::RefusalOfManifest(const std::string& sManifest, std::string& sManifestPath)
{
    const std::string sFolder = WritePluginFolder(m_sUser, "candidate", sManifest);
    sManifestPath = sFolder + "info.json";
    int iID = -1;
    m_manager.AddPluginInCore(sFolder, iID);
    return ErrorsOf(sFolder);
}
