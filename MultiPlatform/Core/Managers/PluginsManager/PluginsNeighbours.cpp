#include "PluginsNeighbours.h"

#include "ProjectBinder.h"

bool PluginsNeighbours::GetAppVersion(std::string& sVersion, int& iBuild)
{
    sVersion.clear();
    iBuild = -1;
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetAppVersion(sVersion, iBuild);
}

bool PluginsNeighbours::GetBundlePluginsFolder(std::string& sFolder)
{
    // The binder answers true whenever it is started, whatever it found.
    sFolder.clear();
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetBundlePluginsFolder(sFolder) && !sFolder.empty();
}

bool PluginsNeighbours::GetUserPluginsFolder(std::string& sFolder)
{
    sFolder.clear();
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetUserPluginsFolder(sFolder) && !sFolder.empty();
}

bool PluginsNeighbours::ShowTaskBarMessage()
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->ShowTaskBarMessage();
}

bool PluginsNeighbours::SendTaskBarMessage(const wxString& sText, bool bLink)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->SendTaskBarMessage(sText, bLink);
}

bool PluginsNeighbours::HideTaskBarMessage()
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->HideTaskBarMessage();
}
