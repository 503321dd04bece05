#pragma once

#include "PluginsNeighbours.h"

#include <optional>
#include <string>
#include <vector>

// The plug-ins manager's neighbours for tests: the folders and the version
// are answered from members (nullopt refuses), and every task-bar call is
// written down as a line of text.
class RecordingPluginsNeighbours : public PluginsNeighbours
{
public:
    bool GetAppVersion(std::string& sVersion, int& iBuild) override;
    bool GetBundlePluginsFolder(std::string& sFolder) override;
    bool GetUserPluginsFolder(std::string& sFolder) override;
    bool ShowTaskBarMessage() override;
    bool SendTaskBarMessage(const wxString& sText, bool bLink) override;
    bool HideTaskBarMessage() override;

    std::optional<std::string> m_sBundleFolder;
    std::optional<std::string> m_sUserFolder;
    std::string m_sVersion = "2.0";
    std::optional<int> m_iBuild = 1;
    std::vector<std::string> m_vLines;
};
