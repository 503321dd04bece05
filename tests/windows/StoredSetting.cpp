#include "StoredSetting.h"

#include "Paths/Paths.h"

#include <sqlite3.h>

int StoredSetting(const std::string& name)
{
    std::string path;
    if (!Paths::GetSharedSettingsFile(path))
        return -1;
    sqlite3* pDb = nullptr;
    sqlite3_stmt* pStatement = nullptr;
    int iValue = -1;
    if (sqlite3_open_v2(path.c_str(), &pDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(pDb, "SELECT ESValue FROM TExtraSettings WHERE ESName = ?", -1, &pStatement, nullptr) ==
            SQLITE_OK)
    {
        sqlite3_bind_text(pStatement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(pStatement) == SQLITE_ROW)
            iValue = sqlite3_column_int(pStatement, 0);
    }
    sqlite3_finalize(pStatement);
    sqlite3_close(pDb);
    return iValue;
}

bool ExecuteOnSettings(const std::string& sql)
{
    std::string path;
    sqlite3* pDb = nullptr;
    const bool bDone = Paths::GetSharedSettingsFile(path) && sqlite3_open(path.c_str(), &pDb) == SQLITE_OK &&
                       sqlite3_exec(pDb, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(pDb);
    return bDone;
}
