/*
 * Holds one recently opened item, and drops the user name and password from its address when Set
 * is told that it is remote.
 */
#include "RecentFile.h"

#include <cctype>

namespace
{
// Where the authority of an address begins: after a leading "scheme://" or
// "//", else at the start.
size_t AuthorityStart(const std::string& sAddress)
{
    const size_t iSlashes = sAddress.find("//");
    if (iSlashes == std::string::npos)
        return 0;
    if (iSlashes == 0)
        return 2;
    if (sAddress[iSlashes - 1] != ':' || !std::isalpha(static_cast<unsigned char>(sAddress[0])))
        return 0;
    for (size_t i = 1; i + 1 < iSlashes; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sAddress[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return 0;
    }
    return iSlashes + 2;
}
} // namespace

RecentFile::RecentFile() : IsRemote(-1), IDRecent(-1) {}

void RecentFile::Set(const std::string& sShow, const std::string& sOpen, int iIsRemote)
{
    ToShow = sShow;
    IsRemote = iIsRemote;
    ToOpen = iIsRemote > 0 ? WithoutCredentials(sOpen) : sOpen;
}

std::string RecentFile::WithoutCredentials(const std::string& sAddress)
{
    const size_t iStart = AuthorityStart(sAddress);
    size_t iEnd = sAddress.find_first_of("/?#", iStart);
    if (iEnd == std::string::npos)
        iEnd = sAddress.size();
    if (iEnd == iStart)
        return sAddress;
    const size_t iAt = sAddress.rfind('@', iEnd - 1);
    if (iAt == std::string::npos || iAt < iStart)
        return sAddress;
    return sAddress.substr(0, iStart) + sAddress.substr(iAt + 1);
}
