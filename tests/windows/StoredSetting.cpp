/*
 * Reads and changes the user's settings database directly through SQLite, so that tests can
 * compare what is on disk with what the program shows. Each call finds the file through Paths and
 * closes its own connection before returning, so calls share no state. Reading opens the file
 * read-only and therefore never creates it. Failures come back as -1, false or an empty map, not
 * as errors.
 */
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
    // The statement has to go before its connection, which otherwise refuses to close. Both calls
    // accept null, so the failed paths need no branch.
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

namespace
{
// Called once for each row. Returning anything but 0 would stop the query.
int AppendRow(void* pText, int iColumns, char** ppValues, char**)
{
    std::string& sText = *static_cast<std::string*>(pText);
    for (int i = 0; i < iColumns; ++i)
        sText += std::string(ppValues[i] != nullptr ? ppValues[i] : "NULL") + "|";
    sText += "\n";
    return 0;
}
} // namespace

std::map<std::string, std::string> SettingsRows()
{
    std::string path;
    std::string sTables;
    std::map<std::string, std::string> mapRows;
    sqlite3* pDb = nullptr;
    if (!Paths::GetSharedSettingsFile(path) || sqlite3_open_v2(path.c_str(), &pDb, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        // A failed open can still leave a handle that must be closed.
        sqlite3_close(pDb);
        return mapRows;
    }
    sqlite3_exec(pDb, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", AppendRow, &sTables, nullptr);
    size_t nStart = 0;
    for (size_t nEnd = sTables.find('\n'); nEnd != std::string::npos; nStart = nEnd + 1, nEnd = sTables.find('\n', nStart))
    {
        // Leaves out the bar that AppendRow puts before the line break: "tWindows|" has its break
        // at 9, and the name takes 8.
        const std::string sTable = sTables.substr(nStart, nEnd - nStart - 1);
        sqlite3_exec(pDb, ("SELECT * FROM \"" + sTable + "\" ORDER BY 1").c_str(), AppendRow, &mapRows[sTable],
                     nullptr);
    }
    sqlite3_close(pDb);
    return mapRows;
}
