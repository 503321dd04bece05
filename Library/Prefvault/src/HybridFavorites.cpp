/*
 * Maps hybrid favourites between database rows and records for FavoriteList, which calls ReadRow
 * when loading and pairs Fields with Values when saving.
 */
#include "HybridFavorites.h"

#include "SharedSettsDB.h"

HybridFavorite SHybridFavoriteTraits::ReadRow(SharedSettsDB& rDB)
{
    HybridFavorite record;
    record.IDHybridFavorite = rDB.GetIntFieldQuery(ID_COLUMN, 0);
    record.IDLocalFavorite = rDB.GetIntFieldQuery("IDLocalFavorite", 0);
    record.IDRemoteFavorite = rDB.GetIntFieldQuery("IDRemoteFavorite", 0);
    record.NickName = rDB.GetStringFieldQuery("NickName", "");
    return record;
}

// The row id is left out because FavoriteList takes it from the database after an insert. The list
// is built once and shared.
const std::vector<std::string>& SHybridFavoriteTraits::Fields()
{
    static const std::vector<std::string> vFields = {"IDApp", "IDLocalFavorite", "IDRemoteFavorite", "NickName"};
    return vFields;
}

// The order must match Fields entry by entry, or values land in the wrong columns.
std::vector<std::string> SHybridFavoriteTraits::Values(const HybridFavorite& rRecord, int iIDApp)
{
    return {IntToStr(iIDApp), IntToStr(rRecord.IDLocalFavorite), IntToStr(rRecord.IDRemoteFavorite), rRecord.NickName};
}
