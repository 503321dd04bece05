#pragma once

#include <string>
#include <vector>

// The desktop's file types (shared MIME database) and the icon names the
// desktop gives them.
class ContentType
{
public:
    // The content type of the item at the path: "inode/directory" for a
    // folder; for a file, guessed from its name, and from its first bytes when
    // the name leaves the type uncertain. "application/octet-stream" when
    // nothing is known.
    static std::string ForPath(const std::string& sPath, bool bFolder);
    // The theme icon names of a content type, most specific first.
    static std::vector<std::string> IconNames(const std::string& sContentType);
};
