/*
 * Binds the generic favourite list to local folders. The traits supply the table, the id member
 * and the row conversions; the class publishes the protected calls of FavoriteList under its own
 * names.
 */
#pragma once

#include "ESM_SettingsType.h"
#include "FavoriteList.h"
#include "LocalFavorite.h"

#include <string>
#include <vector>

struct SLocalFavoriteTraits
{
    using Record = LocalFavorite;
    static constexpr const char* TABLE = "TLocalFavorites";
    static constexpr const char* ID_COLUMN = "IDLocalFavorite";
    // A pointer to member: IdOf in the base applies it to a record, so shared code reaches the row
    // id without knowing the field's name.
    static constexpr int LocalFavorite::*ID = &LocalFavorite::IDLocalFavorite;
    static LocalFavorite ReadRow(SharedSettsDB& rDB);
    static const std::vector<std::string>& Fields();
    static std::vector<std::string> Values(const LocalFavorite& rRecord, int iIDApp);
};

// Stops including sources from instantiating the non-inline members; one source must hold the
// explicit instantiation, or linking fails.
extern template class FavoriteList<SLocalFavoriteTraits>;

// The application's favourite local folders, keyed by nickname.
class LocalFavorites : public FavoriteList<SLocalFavoriteTraits>
{
public:
    static int GetSettingsType() { return ESM_LocalFavorites; }

    // Inserts, or updates the favourite called sName; the row id or -1. A
    // nickname held by another favourite is refused.
    int SaveLocalFavorite(const std::string& sName, LocalFavorite& rRecord) { return SaveFavorite(sName, rRecord); }
    // Hybrid pairs refer to the row id, which HybridFavorites::OnDeleteLocalFav takes, so look it
    // up before deleting by nickname.
    bool DeleteLocalFavorite(const std::string& sName) { return DeleteFavorite(sName); }
    std::vector<LocalFavorite> GetLocalFavorites() { return GetAll(); }
    LocalFavorite GetLocalFavoriteByName(const std::string& sName) { return GetByName(sName); }
    LocalFavorite GetLocalFavoriteById(int iId) { return GetById(iId); }
    LocalFavorite GetLocalFavoriteByPath(const std::string& sUrl);
    int GetLocalFavoritesCount() { return GetCount(); }
    bool ExistsLocalFavorite(const std::string& sName) { return Exists(sName); }
};
