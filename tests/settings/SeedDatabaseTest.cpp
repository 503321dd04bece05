/*
 * Checks the shipped settings seed as a plain SQLite file, without going through the settings
 * store. The fixture opens it read-only, and each test asks SQLite's own catalogue for the tables
 * and columns, so a table added to the seed is covered without naming it in the loops. kTableKeys
 * is the one fixed list and has to change together with the schema. The remaining tests look at
 * the rows: which system rows are there, and that registered fields and server tables hold no
 * data.
 */
#include "SqlFile.h"
#include "TestEnvironment.h"

#include <map>
#include <set>

namespace
{
std::string SeedPath()
{
    return TestEnvironment::ResourcesFolder() + "SharedSettings.qbs";
}

// Every settings table with the column that keys its rows.
const std::map<std::string, std::string> kTableKeys = {
    {"TGlobalSettings", "IDGlobal"},
    {"TEncryptedTables", "IDTable"},
    {"TEncryptedFields", "IDEncField"},
    {"TApplications", "IDApp"},
    {"TServers", "IDServer"},
    {"TProxies", "IDProxy"},
    {"TEditorConfig", "IDEditorConfig"},
    {"TExtraSettings", "IDExtraSettings"},
    {"TConfirmations", "IDConfirmation"},
    {"tWindows", "IDWin"},
    {"TEditorLangs", "IDLang"},
    {"TEditorStyles", "IDEditorStyle"},
    {"TEditorTypes", "IDEditorType"},
    {"TEditorExtraSetts", "IDExtraSett"},
    {"TEditorKeywords", "IDKey"},
    {"TEditorKeywordsValues", "IDKeywordValue"},
    {"TEditorAutoKeywords", "IDAutoKey"},
    {"TEditorAutoParameters", "IDAutoParam"},
    {"TEditorAutoValues", "IDAutoValue"},
    {"TRecentFiles", "IDRecent"},
    {"TRecentProjects", "IDProject"},
    {"TSnippets", "IDSnippet"},
    {"TUserSnippets", "IDSnippet"},
    {"THelpers", "IDHelper"},
    {"TTemplates", "IDTemplate"},
    {"TLocalFavorites", "IDLocalFavorite"},
    {"TRemoteFavorites", "IDRemoteFavorite"},
    {"THybridFavorites", "IDHybridFavorite"},
};

class SeedDatabaseTest : public IsolatedTest
{
protected:
    // Read-only keeps the tests from altering the shipped file, and also means that a missing seed
    // is not created but leaves IsOpen false.
    SqlFile m_seed{SeedPath(), true};

    std::vector<std::string> Tables()
    {
        // SQLite lists its own helper tables here too. An AUTOINCREMENT key would bring in
        // sqlite_sequence, which the lookup in kTableKeys would then report as unexpected.
        return m_seed.Column("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    }
};
}

TEST_F(SeedDatabaseTest, HoldsExactlyTheSettingsTablesEachWithOneIntegerKey)
{
    ASSERT_TRUE(m_seed.IsOpen()) << m_seed.LastError();
    std::set<std::string> tables;
    for (const std::string& table : Tables())
    {
        SCOPED_TRACE(table);
        tables.insert(table);
        // pk is 0 for ordinary columns and counts from 1 through the primary key, so a composite
        // key would give several rows and fail the size check.
        auto keys = m_seed.Rows("SELECT name, type FROM pragma_table_info('" + table + "') WHERE pk > 0");
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0][1], "INTEGER");
        auto expected = kTableKeys.find(table);
        // An assertion that stops the test, because the next line reads through this iterator.
        ASSERT_NE(expected, kTableKeys.end()) << "unexpected table";
        EXPECT_EQ(keys[0][0], expected->second);
    }
    // Every table found is in the map and the set holds no duplicates, so equal sizes mean that no
    // expected table is missing.
    EXPECT_EQ(tables.size(), kTableKeys.size());
    EXPECT_EQ(tables.count("TEditorCommon"), 0u);
}

TEST_F(SeedDatabaseTest, ColumnsAreIntegerOrTextWithConstantDefaultsOnly)
{
    for (const std::string& table : Tables())
    {
        for (const auto& column : m_seed.Rows("SELECT name, type, dflt_value FROM pragma_table_info('" + table + "')"))
        {
            SCOPED_TRACE(table + "." + column[0]);
            EXPECT_TRUE(column[1] == "INTEGER" || column[1] == "TEXT");
            // An expression default is written in parentheses, as in (datetime('now')), and is
            // refused. A column without a default reads as "<null>" and passes.
            EXPECT_EQ(column[2].find('('), std::string::npos);
        }
    }
}

TEST_F(SeedDatabaseTest, CarriesTheSystemRows)
{
    // Every column comes back as text, numbers included, and the ORDER BY makes the comparison
    // independent of the order in which the rows are stored.
    auto globals = m_seed.Rows("SELECT GlobalName, GlobalValue, GlobalFormat, GlobalEncrypt FROM TGlobalSettings ORDER BY GlobalName");
    const std::vector<std::vector<std::string>> expectedGlobals = {
        {"DataBaseVersion", "1.0.10", "2", "0"},
        {"UsesPassword", "0", "0", "0"},
    };
    EXPECT_EQ(globals, expectedGlobals);
    EXPECT_EQ(m_seed.Scalar("SELECT COUNT(*) FROM TGlobalSettings WHERE GlobalName='MagicNumber'"), "0");

    // A field row refers to its table through IDEncTable, so an entry pointing at no table would
    // drop out of the join and show up as a missing row.
    auto registry = m_seed.Rows("SELECT TableName, FieldName FROM TEncryptedTables JOIN TEncryptedFields "
                                "ON IDEncTable=IDTable ORDER BY TableName");
    const std::vector<std::vector<std::string>> expectedRegistry = {
        {"TProxies", "ProxyPass"},
        {"TServers", "ServerPass"},
    };
    EXPECT_EQ(registry, expectedRegistry);
}

TEST_F(SeedDatabaseTest, HoldsNoNullAndNothingInARegisteredField)
{
    for (const std::string& table : Tables())
    {
        for (const std::string& column : m_seed.Column("SELECT name FROM pragma_table_info('" + table + "')"))
        {
            SCOPED_TRACE(table + "." + column);
            EXPECT_EQ(m_seed.Scalar("SELECT COUNT(*) FROM \"" + table + "\" WHERE \"" + column + "\" IS NULL"), "0");
        }
    }
    // The fields to check come from the seed's own registry, so a newly registered field is
    // covered without a change here. In SQL a NULL is not counted by <> '', which is why the loop
    // above has to rule out NULL first.
    for (const auto& field : m_seed.Rows("SELECT TableName, FieldName FROM TEncryptedTables JOIN TEncryptedFields "
                                         "ON IDEncTable=IDTable"))
    {
        SCOPED_TRACE(field[0] + "." + field[1]);
        EXPECT_EQ(m_seed.Scalar("SELECT COUNT(*) FROM " + field[0] + " WHERE " + field[1] + " <> ''"), "0");
    }
}

TEST_F(SeedDatabaseTest, RegistersNoApplicationAndNoServer)
{
    for (const char* table : {"TApplications", "TServers", "TProxies"})
        EXPECT_EQ(m_seed.Scalar(std::string("SELECT COUNT(*) FROM ") + table), "0") << table;
}
