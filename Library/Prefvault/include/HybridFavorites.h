#pragma once

#include "ESM_SettingsType.h"
#include "FavoriteList.h"
#include "HybridFavorite.h"

#include <string>
#include <vector>

struct SHybridFavoriteTraits
{
    using Record = HybridFavorite;
    static constexpr const char* TABLE = "THybridFavorites";
    static constexpr const char* ID_COLUMN = "IDHybridFavorite";
    static constexpr int HybridFavorite::*ID = &HybridFavorite::IDHybridFavorite;
    static HybridFavorite ReadRow(SharedSettsDB& rDB);
    static const std::vector<std::string>& Fields();
    static std::vector<std::string> Values(const HybridFavorite& rRecord, int iIDApp);
};

extern template class FavoriteList<SHybridFavoriteTraits>;

// The application's named pairs of a local and a remote favourite, keyed by
// nickname.
class HybridFavorites : public FavoriteList<SHybridFavoriteTraits>
{
public:
    static int GetSettingsType() { return ESM_HybridFavorites; }

    // Inserts, or updates the favourite called sName; the row id or -1. A
    // nickname held by another favourite is refused.
    int SaveHybridFavorite(const std::string& sName, HybridFavorite& rRecord) { return SaveFavorite(sName, rRecord); }
    bool DeleteHybridFavorite(const std::string& sName) { return DeleteFavorite(sName); }
    std::vector<HybridFavorite> GetHybridFavorites() { return GetAll(); }
    HybridFavorite GetHybridFavoriteByName(const std::string& sName) { return GetByName(sName); }
    HybridFavorite GetHybridFavoriteById(int iId) { return GetById(iId); }
    int GetHybridFavoritesCount() { return GetCount(); }
    bool ExistsHybridFavorite(const std::string& sName) { return Exists(sName); }
    // Remove this application's pairs that point to a deleted favourite.
    bool OnDeleteLocalFav(int iIDLocalFavorite) { return DeleteLinked("IDLocalFavorite", iIDLocalFavorite); }
    bool OnDeleteRemoteFav(int iIDRemoteFavorite) { return DeleteLinked("IDRemoteFavorite", iIDRemoteFavorite); }
};
