/*
 * Implements one cached list of favourites for several record types; the traits class supplies
 * table, columns and row conversion. Reads fill m_vList on first use, and lookups then search it
 * by nickname or id. Writes go to the database first and to the list afterwards. When the list can
 * no longer be matched to the table, m_bLoaded is cleared so that the next use reads again.
 */
#include "FavoriteList.h"

#include "CppSQLite3.h"
#include "HybridFavorites.h"
#include "LocalFavorites.h"
#include "RemoteFavorites.h"
#include "SharedSettsDB.h"

template <class TTraits> FavoriteList<TTraits>::FavoriteList() : m_bLoaded(false) {}

template <class TTraits> FavoriteList<TTraits>::~FavoriteList() = default;

template <class TTraits> void FavoriteList<TTraits>::ReadFromDB()
{
    if (m_bLoaded || m_pDB == nullptr)
        return;
    // Leftovers must go first, because rows are appended and a repeated read would double them.
    m_vList.clear();
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM %s WHERE %s=%d", TTraits::TABLE, "IDApp", m_iIDApp);
    if (!m_pDB->ExecQuery(TTraits::TABLE, sql))
        return;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
        m_vList.push_back(TTraits::ReadRow(*m_pDB));
    const bool bFailed = m_pDB->QueryFailed();
    m_pDB->FinalizeQuery();
    // A partial list is dropped and m_bLoaded stays false, so the next call retries.
    if (bFailed)
    {
        m_vList.clear();
        return;
    }
    m_bLoaded = true;
}

// Looks up the record to replace by sName, while rRecord.NickName is the name to store, so the two
// differ on a rename. With "a" and "b" stored, saving "a" under the name "b" returns -1; under "c"
// it renames the row. An sName not in the list means an insert. Returns the row id, or -1 on
// failure.
template <class TTraits> int FavoriteList<TTraits>::SaveFavorite(const std::string& sName, Record& rRecord)
{
    ReadFromDB();
    if (!m_bLoaded)
        return -1;
    const int iFound = IndexOf(sName);
    const int iHolder = IndexOf(rRecord.NickName);
    // A second favourite of one name could never be found or deleted by it.
    if (iHolder >= 0 && iHolder != iFound)
        return -1;
    const std::vector<std::string> vValues = TTraits::Values(rRecord, m_iIDApp);
    if (iFound >= 0)
    {
        Record& rFound = m_vList[static_cast<size_t>(iFound)];
        const int iId = IdOf(rFound);
        CppSQLite3Buffer where;
        if (!m_pDB->UpdateTable(TTraits::TABLE, TTraits::Fields(), vValues, where.format("%s=%d", TTraits::ID_COLUMN, iId)))
            return -1;
        rFound = rRecord;
        // The assignment also copied the caller's id, which need not match the row, so the stored
        // id is put back.
        IdOf(rFound) = iId;
        return iId;
    }
    if (!m_pDB->InsertIntoTable(TTraits::TABLE, TTraits::Fields(), vValues))
        return -1;
    const int iId = m_pDB->LastRowId();
    if (iId == -1)
    {
        // The row was inserted but its id is unknown. Forcing a new read brings it into the list
        // with its real id.
        m_bLoaded = false;
        return -1;
    }
    // The caller's record receives the new id too, before the copy goes into the list.
    IdOf(rRecord) = iId;
    m_vList.push_back(rRecord);
    return iId;
}

template <class TTraits> bool FavoriteList<TTraits>::DeleteFavorite(const std::string& sName)
{
    ReadFromDB();
    for (auto it = m_vList.begin(); it != m_vList.end(); ++it)
    {
        if (it->NickName != sName)
            continue;
        CppSQLite3Buffer sql;
        if (!m_pDB->ExecDML(sql.format("DELETE FROM %s WHERE %s=%d", TTraits::TABLE, TTraits::ID_COLUMN, IdOf(*it))))
            return false;
        // Erasing invalidates the iterator, so the loop must not go on after this.
        m_vList.erase(it);
        return true;
    }
    return false;
}

template <class TTraits> std::vector<typename TTraits::Record> FavoriteList<TTraits>::GetAll()
{
    ReadFromDB();
    return m_vList;
}

// An unknown name yields a default-constructed record, not an error; Exists tells the cases apart.
template <class TTraits> typename TTraits::Record FavoriteList<TTraits>::GetByName(const std::string& sName)
{
    ReadFromDB();
    const int iFound = IndexOf(sName);
    return iFound >= 0 ? m_vList[static_cast<size_t>(iFound)] : Record();
}

template <class TTraits> typename TTraits::Record FavoriteList<TTraits>::GetById(int iId)
{
    ReadFromDB();
    for (const Record& rRecord : m_vList)
    {
        if (IdOf(rRecord) == iId)
            return rRecord;
    }
    return Record();
}

template <class TTraits> int FavoriteList<TTraits>::GetCount()
{
    ReadFromDB();
    return static_cast<int>(m_vList.size());
}

template <class TTraits> bool FavoriteList<TTraits>::Exists(const std::string& sName)
{
    ReadFromDB();
    return IndexOf(sName) >= 0;
}

// Removes the favourites of this application whose szColumn holds iId. The name goes into the SQL
// unquoted, so it must be a column of the table.
template <class TTraits> bool FavoriteList<TTraits>::DeleteLinked(const char* szColumn, int iId)
{
    if (m_pDB == nullptr)
        return false;
    CppSQLite3Buffer sql;
    sql.format("DELETE FROM %s WHERE %s=%d AND %s=%d", TTraits::TABLE, "IDApp", m_iIDApp, szColumn, iId);
    if (!m_pDB->ExecDML(sql))
        return false;
    // The statement does not tell which records went, so the list is read anew. The result stays
    // true even if that read fails, as the rows are gone.
    m_bLoaded = false;
    ReadFromDB();
    return true;
}

template <class TTraits> int FavoriteList<TTraits>::IndexOf(const std::string& sName) const
{
    for (size_t i = 0; i < m_vList.size(); ++i)
    {
        if (m_vList[i].NickName == sName)
            return static_cast<int>(i);
    }
    return -1;
}

// The template bodies live in this source file, so each traits type needs an instantiation here or
// its users will not link.
template class FavoriteList<SLocalFavoriteTraits>;
template class FavoriteList<SRemoteFavoriteTraits>;
template class FavoriteList<SHybridFavoriteTraits>;
