#pragma once

#include "StoreFixture.h"

#include <memory>
#include <string>

// A settings file made from the shipped seed, opened through a store handle
// as the application would. Exec and Rows of the base use a second
// connection, which stands in for another application.
class SeedStoreTest : public StoreTest
{
protected:
    static constexpr int kApp = 1;

    void SetUp() override;
    // Registers applications: "(IDApp, UsesCommonProxies), ...".
    void AddApplications(const std::string& sRows);
    // Replaces a table by a view of it whose column sColumn raises an error
    // on the row whose key sKey is 2; the first row still reads.
    void BreakSecondRow(const std::string& sTable, const std::string& sKey, const std::string& sColumns,
                        const std::string& sColumn);
    void RepairTable(const std::string& sTable);

    std::unique_ptr<CLogDB> m_pDB;
};
