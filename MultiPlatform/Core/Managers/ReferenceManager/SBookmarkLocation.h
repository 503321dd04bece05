#pragma once

#include <string>

// One bookmark of a file.
struct SBookmarkInfo
{
    int iEditorID = -1;
    int iLine = 0;
    int iMarkerHandle = -1;
    std::string sComment;
};

// One row of the bookmark list: the file and its bookmark, which stays the
// reference manager's and is valid as long as that bookmark exists.
struct SBookmarkLocation
{
    int iFileID = -1;
    SBookmarkInfo* pBookmark = nullptr;
};
