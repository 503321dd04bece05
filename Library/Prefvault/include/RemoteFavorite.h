#pragma once

#include <string>

// A favourite folder on a publishing server (a TRemoteFavorites row).
class RemoteFavorite
{
public:
    RemoteFavorite();

    // The row id is left as it is.
    void Set(const std::string& sNickName, const std::string& sRemoteFolder, int iIDServer);

    std::string NickName;
    std::string RemoteFolder;
    int IDServer;
    int IDRemoteFavorite;
};
