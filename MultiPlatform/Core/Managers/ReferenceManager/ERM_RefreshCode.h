#pragma once

#include <list>
#include <string>

// The reference manager's reports to the interface, each with its record.
enum ERM_RefreshCode : int
{
    ERM_ReloadBookmarks = 0,        // no record; never sent by the manager
    ERM_ShowToolTip = 1,            // SToolTipInfo
    ERM_AddBookmark = 2,            // SAddBookmark
    ERM_DeleteBookmark = 3,         // pointer to the int row
    ERM_UpdateBookmark = 4,         // SUpdateBookmark
    ERM_UpdateBookmarkFileName = 5, // SUpdateBookmarkFileName
    ERM_UpdateBookmarkImage = 6,    // SUpdateBookmarkImage
    ERM_SelectBookmark = 7,         // pointer to the int row
};

// Code 1: a bookmark's comment at a point of the view.
struct SToolTipInfo
{
    int x = 0;
    int y = 0;
    std::string sText;
};

// Code 2: a row appended; the flags choose the file's icon.
struct SAddBookmark
{
    int iFileID = -1;
    int iLine = 0;
    std::string sComment;
    bool bLink = false;
    bool bReference = false;
    bool bModified = false;
};

// Code 4: a row's line or comment changed.
struct SUpdateBookmark
{
    int iIndex = -1;
    int iFileID = -1;
    int iLine = 0;
    std::string sComment;
};

// Code 5: the rows of a renamed file.
struct SUpdateBookmarkFileName
{
    std::list<int> lIndexes;
    std::string sName;
};

// Code 6: the rows of a file whose icon state changed.
struct SUpdateBookmarkImage
{
    std::list<int> lIndexes;
    std::string sName;
    bool bLink = false;
    bool bReference = false;
    bool bModified = false;
};
