/*
 * Wraps one SQLite connection for the tests, opened by the constructor and closed by the
 * destructor. Rows does the reading, and Column and Scalar cut its result down to one column or
 * one value. Failures are not thrown: they leave their text in LastError and show as false, no
 * rows or the fallback.
 */
#include "SqlFile.h"

#include <unistd.h>

SqlFile::SqlFile(const std::string& path, bool readOnly)
{
    int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(path.c_str(), &m_pDb, flags, nullptr) != SQLITE_OK)
    {
        // SQLite usually provides a handle even when opening fails. It holds the message, so the
        // text is copied before the handle is closed.
        m_sError = sqlite3_errmsg(m_pDb);
        sqlite3_close(m_pDb);
        m_pDb = nullptr;
    }
}

SqlFile::~SqlFile()
{
    sqlite3_close(m_pDb);
}

bool SqlFile::Exec(const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_pDb, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    m_sError = error ? error : "error";
    // The message was allocated by SQLite and has to be released by it, after the copy above.
    sqlite3_free(error);
    return false;
}

std::vector<std::vector<std::string>> SqlFile::Rows(const std::string& sql)
{
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* stmt = nullptr;
    // Just the first statement in the text is compiled, and anything after it is ignored. Use Exec
    // for several statements.
    if (sqlite3_prepare_v2(m_pDb, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    {
        m_sError = sqlite3_errmsg(m_pDb);
        return rows;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW)
    {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        {
            const unsigned char* text = sqlite3_column_text(stmt, i);
            // SQLite's text is valid until the next step, so it is copied into the row here.
            row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    return rows;
}

std::vector<std::string> SqlFile::Column(const std::string& sql)
{
    std::vector<std::string> values;
    for (const auto& row : Rows(sql))
        values.push_back(row.empty() ? "" : row[0]);
    return values;
}

std::string SqlFile::Scalar(const std::string& sql, const std::string& fallback)
{
    auto rows = Rows(sql);
    return rows.empty() || rows[0].empty() ? fallback : rows[0][0];
}

bool MakeDatabase(const std::string& path, const std::string& sql)
{
    // Removed first so that the SQL meets an empty database. A file that does not exist yet is no
    // error.
    unlink(path.c_str());
    SqlFile db(path);
    return db.IsOpen() && db.Exec(sql);
}
