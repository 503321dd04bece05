#pragma once

#include <string>

// Shows a file or folder in the desktop's file manager: the freedesktop
// FileManager1 call on the session bus, else the folder that holds it opened
// with its default application.
class Reveal
{
public:
    static bool ShowItem(const std::string& sPath, std::string& sError);
    // Opens a folder itself with its default application; false with a
    // reason for a path that is not an existing folder.
    static bool OpenFolder(const std::string& sPath, std::string& sError);
    // The folder a fall-back opens: a folder path itself, else its parent.
    static std::string FolderToOpen(const std::string& sPath);
};
