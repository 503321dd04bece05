#pragma once

#include <string>
#include <wx/string.h>

// Every call the plug-ins manager makes to another binder. This default
// forwards each to that binder's singleton; a missing binder is a refusal.
// Tests put a recorder in its place.
class PluginsNeighbours
{
public:
    virtual ~PluginsNeighbours() = default;

    // The outputs are set before asking; an empty folder is a refusal.
    virtual bool GetAppVersion(std::string& sVersion, int& iBuild);
    virtual bool GetBundlePluginsFolder(std::string& sFolder);
    virtual bool GetUserPluginsFolder(std::string& sFolder);

    // The task bar of the main window.
    virtual bool ShowTaskBarMessage();
    virtual bool SendTaskBarMessage(const wxString& sText, bool bLink);
    virtual bool HideTaskBarMessage();
};
