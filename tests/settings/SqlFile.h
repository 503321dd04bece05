#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// Direct SQLite access for tests: builds fixtures from SQL text and reads
// files back without going through the settings store.
class SqlFile
{
public:
    explicit SqlFile(const std::string& path, bool readOnly = false);
    ~SqlFile();
    SqlFile(const SqlFile&) = delete;
    SqlFile& operator=(const SqlFile&) = delete;

    bool IsOpen() const { return m_pDb != nullptr; }
    // Runs SQL text; false (with the error in LastError) when it fails.
    bool Exec(const std::string& sql);
    // The first column of the first row as text; fallback when there is none
    // (a NULL reads as "<null>").
    std::string Scalar(const std::string& sql, const std::string& fallback = "<none>");
    // Every row, each column as text ("<null>" for NULL).
    std::vector<std::vector<std::string>> Rows(const std::string& sql);
    std::vector<std::string> Column(const std::string& sql);
    const std::string& LastError() const { return m_sError; }

private:
    sqlite3* m_pDb = nullptr;
    std::string m_sError;
};

// Creates (or replaces) a database file from SQL text.
bool MakeDatabase(const std::string& path, const std::string& sql);
