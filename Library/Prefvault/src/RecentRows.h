#pragma once

#include "CppSQLite3.h"
#include "SettsBase.h"
#include "SharedSettsDB.h"

#include <string>
#include <vector>

// The read, save and delete steps that the recent-files and recent-projects
// records share. A traits class names the table and its id column and says
// how an entry is read from a row, written as fields, cleaned and matched:
//   using Entry; kTable; kIdColumn; static int& Id(Entry&);
//   static Entry FromQuery(SharedSettsDB&); static Entry Clean(const Entry&);
//   static std::vector<std::string> Fields();
//   static std::vector<std::string> Values(const Entry&, int iIDApp);
//   static bool SameItem(const Entry&, const Entry&);
//   kUpdateGivesId: whether an update also writes the row's id into the
//   given entry (an insert always does).
namespace RecentRows
{
// The application's rows in id order; false, with the list empty, when a
// row could not be read.
template <class Traits> bool Read(SharedSettsDB& db, int iIDApp, std::vector<typename Traits::Entry>& vList)
{
    vList.clear();
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM %s WHERE %s=%d ORDER BY %s", Traits::kTable, "IDApp", iIDApp, Traits::kIdColumn);
    if (!db.ExecQuery(Traits::kTable, sql))
        return false;
    for (; !db.EndOfQuery(); db.NextRowQuery())
        vList.push_back(Traits::FromQuery(db));
    const bool bFailed = db.QueryFailed();
    db.FinalizeQuery();
    if (bFailed)
        vList.clear();
    return !bFailed;
}

template <class Traits>
typename Traits::Entry FindById(std::vector<typename Traits::Entry>& vList, int iId)
{
    for (typename Traits::Entry& rEntry : vList)
    {
        if (Traits::Id(rEntry) == iId)
            return rEntry;
    }
    return typename Traits::Entry();
}

// Updates the row of the same item, else inserts one; the cleaned entry is
// what is written and listed. The row's id, or -1 on failure;
// bLoaded is cleared when the new row's id cannot be had.
template <class Traits>
int Save(SharedSettsDB& db, int iIDApp, std::vector<typename Traits::Entry>& vList, typename Traits::Entry& rEntry,
         bool& bLoaded)
{
    typename Traits::Entry clean = Traits::Clean(rEntry);
    const std::vector<std::string> vFields = Traits::Fields();
    const std::vector<std::string> vValues = Traits::Values(clean, iIDApp);
    for (typename Traits::Entry& rListed : vList)
    {
        if (!Traits::SameItem(rListed, clean))
            continue;
        CppSQLite3Buffer where;
        if (!db.UpdateTable(Traits::kTable, vFields, vValues, where.format("%s=%d", Traits::kIdColumn, Traits::Id(rListed))))
            return -1;
        Traits::Id(clean) = Traits::Id(rListed);
        rListed = clean;
        if constexpr (Traits::kUpdateGivesId)
            Traits::Id(rEntry) = Traits::Id(rListed);
        return Traits::Id(rListed);
    }
    if (!db.InsertIntoTable(Traits::kTable, vFields, vValues))
        return -1;
    const int iId = db.LastRowId();
    if (iId == -1)
    {
        bLoaded = false;
        return -1;
    }
    Traits::Id(rEntry) = Traits::Id(clean) = iId;
    vList.push_back(clean);
    return iId;
}

template <class Traits> bool Delete(SharedSettsDB& db, std::vector<typename Traits::Entry>& vList, int iId)
{
    for (auto it = vList.begin(); it != vList.end(); ++it)
    {
        if (Traits::Id(*it) != iId)
            continue;
        CppSQLite3Buffer sql;
        if (!db.ExecDML(sql.format("DELETE FROM %s WHERE %s=%d", Traits::kTable, Traits::kIdColumn, iId)))
            return false;
        vList.erase(it);
        return true;
    }
    return false;
}
} // namespace RecentRows
