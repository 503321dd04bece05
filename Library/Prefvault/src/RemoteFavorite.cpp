/*
 * Holds a remote folder bookmark; Set leaves IDRemoteFavorite alone, so an edited record keeps its
 * row id.
 */
#include "RemoteFavorite.h"

RemoteFavorite::RemoteFavorite() : IDServer(-1), IDRemoteFavorite(-1) {}

void RemoteFavorite::Set(const std::string& sNickName, const std::string& sRemoteFolder, int iIDServer)
{
    NickName = sNickName;
    RemoteFolder = sRemoteFolder;
    IDServer = iIDServer;
}
