/*
 * Answers the plug-ins code with a constant version and two folders fixed at construction, so a
 * benchmark chooses where plug-ins are looked for. Its task bar calls succeed without showing
 * anything. A separate function builds a large page text by repeating one line.
 */
#pragma once

#include "PluginsNeighbours.h"

#include <string>
#include <utility>

// Plug-ins folders from members; the task bar is not there.
class BenchPluginsNeighbours : public PluginsNeighbours
{
public:
    BenchPluginsNeighbours(std::string sBundle, std::string sUser)
        : m_sBundle(std::move(sBundle)), m_sUser(std::move(sUser))
    {
    }
    bool GetAppVersion(std::string& sVersion, int& iBuild) override
    {
        sVersion = "2.0";
        iBuild = 1;
        return true;
    }
    // The folder is copied out as given, with no check that it exists.
    bool GetBundlePluginsFolder(std::string& sFolder) override
    {
        sFolder = m_sBundle;
        return true;
    }
    bool GetUserPluginsFolder(std::string& sFolder) override
    {
        sFolder = m_sUser;
        return true;
    }
    bool ShowTaskBarMessage() override { return true; }
    bool SendTaskBarMessage(const wxString&, bool) override { return true; }
    bool HideTaskBarMessage() override { return true; }

private:
    std::string m_sBundle;
    std::string m_sUser;
};

// About 5 MB of page source, with quotes, tabs and newlines to escape.
inline std::string BenchPageText()
{
    const std::string sLine = "\t<div class=\"row\"><a href=\"page.html\">A link to another page</a></div>\n";
    std::string sText;
    // The size is tested before each append, so the text passes 5 MiB by less than one line.
    while (sText.size() < 5u * 1024u * 1024u)
        sText += sLine;
    return sText;
}
