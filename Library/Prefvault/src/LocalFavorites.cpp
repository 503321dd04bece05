/*
 * Turns table rows into favorite records and records back into column values, and finds a favorite
 * by its exact Url.
 */
#include "LocalFavorites.h"

#include "SharedSettsDB.h"

LocalFavorite SLocalFavoriteTraits::ReadRow(SharedSettsDB& rDB)
{
    LocalFavorite record;
    record.IDLocalFavorite = rDB.GetIntFieldQuery(ID_COLUMN, 0);
    record.SO = static_cast<EOperativeSystem>(rDB.GetIntFieldQuery("SO", 0));
    record.Url = rDB.GetStringFieldQuery("Url", "");
    record.NickName = rDB.GetStringFieldQuery("NickName", "");
    return record;
}

const std::vector<std::string>& SLocalFavoriteTraits::Fields()
{
    static const std::vector<std::string> vFields = {"IDApp", "SO", "Url", "NickName"};
    return vFields;
}

std::vector<std::string> SLocalFavoriteTraits::Values(const LocalFavorite& rRecord, int iIDApp)
{
    // The values pair with Fields() by position, so a change to one needs the same change in the
    // other. The record's own id is in neither.
    return {IntToStr(iIDApp), IntToStr(rRecord.SO), rRecord.Url, rRecord.NickName};
}

LocalFavorite LocalFavorites::GetLocalFavoriteByPath(const std::string& sUrl)
{
    ReadFromDB();
    for (const LocalFavorite& rRecord : m_vList)
    {
        if (rRecord.Url == sUrl)
            return rRecord;
    }
    // The id of -1 in this record tells the caller that nothing matched.
    return LocalFavorite();
}
