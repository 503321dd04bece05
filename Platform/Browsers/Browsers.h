#pragma once

#include <string>
#include <vector>

// The web browsers installed on the desktop: applications that open https
// addresses and declare HTML as a type they show.
class Browsers
{
public:
    struct SInstalledBrowser
    {
        std::string sName;    // the desktop's display name
        std::string sPath;    // the desktop entry's file
        std::string sVersion; // desktop entries carry none: "0.0.0"
        std::string sIcon;    // the application icon as a GIcon string, empty when none
    };

    // Sorted by desktop-file id, so that an index keeps naming the same
    // browser while the installed set stays the same.
    static std::vector<SInstalledBrowser> List();
    // Launches the application of a desktop entry on one address, without
    // waiting; false (and one line on standard error) when the entry cannot
    // be used. A launch that fails later, on the main loop, writes one line
    // on standard error.
    static bool OpenWith(const std::string& sDesktopFile, const std::string& sUri);
    // Opens the address with the desktop's default application for it, without
    // waiting; false with the desktop's reason when there is none or it
    // cannot start.
    static bool OpenDefault(const std::string& sUri, std::string& sError);
    // Whether the address names a host that no server answers anywhere: one
    // under the reserved ".example" or ".invalid" (RFC 2606), or none.
    static bool IsUnanswerable(const std::string& sUri);
    // The file:// address of a local path.
    static std::string FileUri(const std::string& sPath);
    // Percent-escapes an address as UTF-8: a space becomes %20; reserved
    // characters and "%" stay.
    static std::string EscapeAddress(const std::string& sAddress);
};
