#pragma once

#include "PluginFolderBuilder.h"
#include "PluginsManager.h"
#include "RecordingPluginsCallback.h"
#include "RecordingPluginsNeighbours.h"
#include "TestEnvironment.h"

#include <map>
#include <string>

// Gives the manager recording neighbours over a bundle folder below the
// root and the user's plug-ins folder under XDG_DATA_HOME, both made; the
// neighbours stay the manager's.
RecordingPluginsNeighbours* SetUpPluginFolders(PluginsManager& manager, const TestEnvironment& env, std::string& sBundle,
                                               std::string& sUser);

// A started plug-ins manager with recorders at its callback and its
// neighbours, over a bundle folder of the test's own and the user's
// plug-ins folder under the test's XDG_DATA_HOME.
class PluginsTest : public IsolatedTest
{
protected:
    void SetUp() override;
    // Done and Init again, so that Init reads the neighbours' version anew.
    void Restart();

    // Plug-in folder name to id, from the table.
    std::map<std::string, int> IdsByName() const;
    // The error text of the refused plug-in folder; empty when none.
    std::string ErrorsOf(const std::string& sFolder) const;
    // Installs one folder in the user's plug-ins and gives its error text.
    std::string RefusalOfManifest(const std::string& sManifest, std::string& sManifestPath);

    PluginsManager m_manager;
    RecordingPluginsNeighbours* m_pNeighbours = nullptr;
    RecordingPluginsCallback m_callback;
    std::string m_sBundle;
    std::string m_sUser;
};
