#pragma once

#include <string>

// Moves items to the user's freedesktop Trash.
class Trash
{
public:
    // Moves the item at the path to the Trash. A symbolic link moves as a
    // link, its target stays where it is. False, with the reason in sError,
    // when the item is missing or the Trash cannot take it.
    static bool MoveToTrash(const std::string& sPath, std::string& sError);
};
