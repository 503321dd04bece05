#pragma once

#include "ESM_SettingsType.h"
#include "FavoriteList.h"
#include "RemoteFavorite.h"

#include <string>
#include <vector>

struct SRemoteFavoriteTraits
{
    using Record = RemoteFavorite;
    static constexpr const char* TABLE = "TRemoteFavorites";
    static constexpr const char* ID_COLUMN = "IDRemoteFavorite";
    static constexpr int RemoteFavorite::*ID = &RemoteFavorite::IDRemoteFavorite;
    static RemoteFavorite ReadRow(SharedSettsDB& rDB);
    static const std::vector<std::string>& Fields();
    static std::vector<std::string> Values(const RemoteFavorite& rRecord, int iIDApp);
};

extern template class FavoriteList<SRemoteFavoriteTraits>;

// The application's favourite folders on publishing servers, keyed by
// nickname.
class RemoteFavorites : public FavoriteList<SRemoteFavoriteTraits>
{
public:
    static int GetSettingsType() { return ESM_RemoteFavorites; }

    // Inserts, or updates the favourite called sName; the row id or -1. A
    // nickname held by another favourite is refused.
    int SaveRemoteFavorite(const std::string& sName, RemoteFavorite& rRecord) { return SaveFavorite(sName, rRecord); }
    bool DeleteRemoteFavorite(const std::string& sName) { return DeleteFavorite(sName); }
    std::vector<RemoteFavorite> GetRemoteFavorites() { return GetAll(); }
    RemoteFavorite GetRemoteFavoriteByName(const std::string& sName) { return GetByName(sName); }
    RemoteFavorite GetRemoteFavoriteById(int iId) { return GetById(iId); }
    RemoteFavorite GetRemoteFavoriteByServerPath(int iIDServer, const std::string& sFolder);
    int GetRemoteFavoritesCount() { return GetCount(); }
    bool ExistsRemoteFavorite(const std::string& sName) { return Exists(sName); }
    // Removes this application's favourites of a server.
    bool OnDeleteServer(int iIDServer) { return DeleteLinked("IDServer", iIDServer); }
};
