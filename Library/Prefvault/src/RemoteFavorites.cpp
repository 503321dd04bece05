/*
 * Translates remote favourites between table rows and records for the list kept in m_vList, and
 * finds one by server and folder.
 */
#include "RemoteFavorites.h"

#include "SharedSettsDB.h"

RemoteFavorite SRemoteFavoriteTraits::ReadRow(SharedSettsDB& rDB)
{
    RemoteFavorite record;
    record.IDRemoteFavorite = rDB.GetIntFieldQuery(ID_COLUMN, 0);
    record.IDServer = rDB.GetIntFieldQuery("IDServer", 0);
    record.RemoteFolder = rDB.GetStringFieldQuery("RemoteFolder", "");
    record.NickName = rDB.GetStringFieldQuery("NickName", "");
    return record;
}

const std::vector<std::string>& SRemoteFavoriteTraits::Fields()
{
    static const std::vector<std::string> vFields = {"IDApp", "IDServer", "RemoteFolder", "NickName"};
    return vFields;
}

// The values must stay in the order of Fields, as the two lists are paired by position.
std::vector<std::string> SRemoteFavoriteTraits::Values(const RemoteFavorite& rRecord, int iIDApp)
{
    return {IntToStr(iIDApp), IntToStr(rRecord.IDServer), rRecord.RemoteFolder, rRecord.NickName};
}

// Folders are compared as exact text, so "/www" and "/www/" differ; without a match the result has
// IDRemoteFavorite -1.
RemoteFavorite RemoteFavorites::GetRemoteFavoriteByServerPath(int iIDServer, const std::string& sFolder)
{
    ReadFromDB();
    for (const RemoteFavorite& rRecord : m_vList)
    {
        if (rRecord.IDServer == iIDServer && rRecord.RemoteFolder == sFolder)
            return rRecord;
    }
    return RemoteFavorite();
}
