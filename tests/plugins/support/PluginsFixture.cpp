/*
 * Makes the two plug-in roots for a test, connects a manager to recording neighbours that answer
 * with those roots, and turns the manager's table and error list into values a test can compare.
 * The neighbours must be in place before Init runs, so SetUp hands them over first and then starts
 * the manager through Restart. The manager owns them, and the fixture keeps a raw pointer to reach
 * their answers and log.
 */
#include "PluginsFixture.h"

#include <memory>
#include <sys/stat.h>

RecordingPluginsNeighbours* SetUpPluginFolders(PluginsManager& manager, const TestEnvironment& env, std::string& sBundle,
                                               std::string& sUser)
{
    sBundle = env.Root() + "bundle/Plugins/";
    sUser = env.Home() + ".local/share/Quenbrook Software/Loomwright/Plugins/";
    WriteBytes(sBundle + ".keep", "");
    WriteBytes(sUser + ".keep", "");
    auto pNeighbours = std::make_unique<RecordingPluginsNeighbours>();
    // Taken before the move, which leaves pNeighbours null.
    RecordingPluginsNeighbours* pRecording = pNeighbours.get();
    pRecording->m_sBundleFolder = sBundle;
    pRecording->m_sUserFolder = sUser;
    manager.SetNeighbours(std::move(pNeighbours));
    return pRecording;
}

void PluginsTest::SetUp()
{
    m_pNeighbours = SetUpPluginFolders(m_manager, m_env, m_sBundle, m_sUser);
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
        // Cutting the final slash lets rfind reach the one before the name, so "/a/Plugins/demo/"
        // gives "demo".
        std::string sFolder = info.sFolder.substr(0, info.sFolder.size() - 1);
        mIDs[sFolder.substr(sFolder.rfind('/') + 1)] = iID;
    }
    return mIDs;
}

std::string PluginsTest::ErrorsOf(const std::string& sFolder) const
{
    for (const SPluginErrorInfo& error : m_manager.InstallationErrors().vErrors)
    {
        // The paths are compared as text, so sFolder must end in a slash.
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
