/*
 * Creates the settings file for the editor tests by running the seed schema script, and reads
 * tables back as text ordered by their first column.
 */
#include "EditorStoreFixture.h"

#include <fstream>
#include <sstream>

void EditorStoreTest::SetUp()
{
    std::ifstream oIn(SEED_SCHEMA_SQL);
    ASSERT_TRUE(oIn) << SEED_SCHEMA_SQL;
    std::stringstream oText;
    oText << oIn.rdbuf();
    Exec(oText.str());
}

std::string EditorStoreTest::Dump(const std::string& sTable)
{
    return Rows("SELECT * FROM " + sTable + " ORDER BY 1");
}
