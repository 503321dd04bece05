#pragma once

#include "StoreFixture.h"

#include <memory>
#include <string>

// A settings file made from the seed schema script, with the test's own rows
// added in SQL, and a store open on it.
class EditorStoreTest : public StoreTest
{
protected:
    void SetUp() override;
    // Opens the store (once) and binds a record to it.
    template <class T> void Bind(T& rRecord)
    {
        if (!m_pDB)
            m_pDB = OpenStore();
        rRecord.OpenDB(m_pDB.get(), 1);
    }
    // Every row of a table in key order, as Rows gives them.
    std::string Dump(const std::string& sTable);

    std::unique_ptr<CLogDB> m_pDB;
};
