/*
 * Finds the name shown for a bookmark's file by cutting its path.
 */
#include "BookmarkItem.h"

std::string BookmarkItem::lastComponent(const std::string& path)
{
    std::string trimmed = path;
    // "/a/b//" shrinks to "/a/b" and gives "b". A lone "/" is kept by the size test and gives an
    // empty string.
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const std::string::size_type iSlash = trimmed.rfind('/');
    return iSlash == std::string::npos ? trimmed : trimmed.substr(iSlash + 1);
}
