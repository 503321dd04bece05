#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// The recent files as the settings database holds them, read from outside
// the program; empty while the database cannot be read.
inline std::vector<std::string> StoredRecentFiles(const std::string& sDatabase)
{
    std::vector<std::string> vRecent;
    sqlite3* pDb = nullptr;
    if (sqlite3_open_v2(sDatabase.c_str(), &pDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* pStatement = nullptr;
        if (sqlite3_prepare_v2(pDb, "SELECT ToOpen FROM TRecentFiles", -1, &pStatement, nullptr) == SQLITE_OK)
            while (sqlite3_step(pStatement) == SQLITE_ROW)
            {
                const void* pText = sqlite3_column_blob(pStatement, 0);
                const int iBytes = sqlite3_column_bytes(pStatement, 0);
                vRecent.emplace_back(static_cast<const char*>(pText), pText != nullptr ? iBytes : 0);
            }
        sqlite3_finalize(pStatement);
    }
    sqlite3_close(pDb);
    return vRecent;
}
