#pragma once

#include <string>

// The link that puts the launcher on the user's path: <folder>/lw, made
// without administrator rights.
class LauncherLink
{
public:
    // Links folder + "lw" to the target. True when the link is there
    // afterwards: made, already this program's, or a dangling one replaced.
    // Anything else at that path is left alone. The message tells why a link
    // could not be made, or, after success, that the folder is not on PATH
    // yet; it is empty otherwise.
    static bool Create(const std::string& target, const std::string& folder, std::string& message);
    // Whether stat of the path succeeds (a dangling link does not count).
    static bool Exists(const std::string& path);
    // Whether the folder is one of the PATH's folders.
    static bool IsOnPath(const std::string& folder, const char* szPath);
};
