#pragma once

#include <list>
#include <string>
#include <vector>

// One row of the bookmarks window: the file's name, the line counted from
// 1, the file id and the comment.
class BookmarkItem
{
public:
    std::string location;
    int line = 0;
    int fileID = -1;
    std::string comment;

    bool operator==(const BookmarkItem& other) const
    {
        return location == other.location && line == other.line && fileID == other.fileID && comment == other.comment;
    }

    // The last component of a path.
    static std::string lastComponent(const std::string& path);
};
