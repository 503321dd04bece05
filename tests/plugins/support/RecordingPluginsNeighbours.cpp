#include "RecordingPluginsNeighbours.h"

bool RecordingPluginsNeighbours::GetAppVersion(std::string& sVersion, int& iBuild)
{
    if (!m_iBuild)
        return false;
    sVersion = m_sVersion;
    iBuild = *m_iBuild;
    return true;
}

bool RecordingPluginsNeighbours::GetBundlePluginsFolder(std::string& sFolder)
{
    if (!m_sBundleFolder)
        return false;
    sFolder = *m_sBundleFolder;
    return true;
}

bool RecordingPluginsNeighbours::GetUserPluginsFolder(std::string& sFolder)
{
    if (!m_sUserFolder)
        return false;
    sFolder = *m_sUserFolder;
    return true;
}

bool RecordingPluginsNeighbours::ShowTaskBarMessage()
{
    m_vLines.push_back("ShowTaskBarMessage");
    return true;
}

bool RecordingPluginsNeighbours::SendTaskBarMessage(const wxString& sText, bool bLink)
{
    m_vLines.push_back("SendTaskBarMessage " + std::string(sText.ToUTF8()) + (bLink ? " (link)" : ""));
    return true;
}

bool RecordingPluginsNeighbours::HideTaskBarMessage()
{
    m_vLines.push_back("HideTaskBarMessage");
    return true;
}
