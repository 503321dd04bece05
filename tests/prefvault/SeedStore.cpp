#include "SeedStore.h"

#include <filesystem>

void SeedStoreTest::SetUp()
{
    std::error_code error;
    std::filesystem::copy_file(TestEnvironment::ResourcesFolder() + "SharedSettings.qbs", Path(), error);
    ASSERT_FALSE(error) << error.message();
    m_pDB = OpenStore();
}

void SeedStoreTest::AddApplications(const std::string& sRows)
{
    Exec("INSERT INTO TApplications (IDApp, UsesCommonProxies) VALUES " + sRows);
}

void SeedStoreTest::BreakSecondRow(const std::string& sTable, const std::string& sKey, const std::string& sColumns,
                                   const std::string& sColumn)
{
    Exec("ALTER TABLE " + sTable + " RENAME TO " + sTable + "_data; CREATE VIEW " + sTable + " AS SELECT " + sColumns +
         ", CASE WHEN " + sKey + " = 2 THEN abs(-9223372036854775808) ELSE " + sColumn + " END AS " + sColumn + " FROM " +
         sTable + "_data");
}

void SeedStoreTest::RepairTable(const std::string& sTable)
{
    Exec("DROP VIEW " + sTable + "; ALTER TABLE " + sTable + "_data RENAME TO " + sTable);
}
