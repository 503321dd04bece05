#pragma once

#include "SettsBase.h"

#include <string>
#include <vector>

class SharedSettsDB;

// The common part of the three favourite collections: the application's rows
// of one table, keyed by nickname. TTraits names the record type, the table,
// its id column and member, and how a row is read and written.
template <class TTraits> class FavoriteList : public SettsBase
{
public:
    using Record = typename TTraits::Record;

    FavoriteList();
    ~FavoriteList() override;

    // Loaded only when every row was read; a failed read leaves it empty.
    void ReadFromDB();
    bool IsLoaded() const { return m_bLoaded; }

protected:
    // Updates the favourite called sName or inserts the record; -1 when the
    // record's nickname belongs to another favourite, or on failure.
    int SaveFavorite(const std::string& sName, Record& rRecord);
    bool DeleteFavorite(const std::string& sName);
    std::vector<Record> GetAll();
    Record GetByName(const std::string& sName);
    Record GetById(int iId);
    int GetCount();
    bool Exists(const std::string& sName);
    // Deletes the application's rows whose link column holds iId, then reads
    // the list again.
    bool DeleteLinked(const char* szColumn, int iId);

    // The position of the first favourite of that name, or -1.
    int IndexOf(const std::string& sName) const;
    static int& IdOf(Record& rRecord) { return rRecord.*TTraits::ID; }
    static int IdOf(const Record& rRecord) { return rRecord.*TTraits::ID; }

    bool m_bLoaded;
    std::vector<Record> m_vList;
};
