// Reads through the settings store against the same reads over SQLite's C
// interface (columns by index, texts copied into std::string). The store
// should stay within 1.3 times its reference.
#include "CppSQLite3.h"
#include "SharedSettsDB.h"
#include "support/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
// The store and the raw reads share these statements, so SQLite has the same work on both sides.
// Because of the star, column numbers in the raw reads follow the order in CREATE TABLE. Of the
// 180 settings, the 60 with IDApp 1 match.
const char* const SETTINGS_SQL = "SELECT * FROM TExtraSettings WHERE IDApp=1 ORDER BY IDExtraSettings";
const char* const SERVERS_SQL = "SELECT * FROM TServers";

// A settings file in a temporary folder, made once for the whole run.
class CBenchFile
{
public:
    CBenchFile() : m_folder("prefvault-bench"), m_sPath(m_folder.Path() + "SharedSettings.qbs")
    {
        CppSQLite3DB oDB;
        oDB.open(m_sPath.c_str());
        // The closing BEGIN opens one transaction for the rows that follow, up to the COMMIT at
        // the end. Without it each of the 10,180 inserts would be committed on its own, which is
        // far slower.
        oDB.execDML("CREATE TABLE TGlobalSettings (IDGlobal INTEGER PRIMARY KEY, GlobalName TEXT, GlobalValue TEXT,"
                    " GlobalFormat INTEGER, GlobalEncrypt INTEGER);"
                    "CREATE TABLE TEncryptedTables (IDTable INTEGER PRIMARY KEY, TableName TEXT);"
                    "CREATE TABLE TEncryptedFields (IDEncField INTEGER PRIMARY KEY, IDEncTable INTEGER, FieldName TEXT);"
                    "INSERT INTO TEncryptedTables VALUES (1, 'TProxies');"
                    "INSERT INTO TEncryptedFields VALUES (1, 1, 'ProxyPass');"
                    "CREATE TABLE TExtraSettings (IDExtraSettings INTEGER PRIMARY KEY, IDApp INTEGER, ESName TEXT,"
                    " ESValue TEXT, ESFormat INTEGER);"
                    "CREATE TABLE TServers (IDServer INTEGER PRIMARY KEY, IDApp INTEGER, ServerName TEXT, Url TEXT,"
                    " ServerUser TEXT, ServerPass TEXT, Protocol INTEGER, localDir TEXT, remoteDir TEXT, port INTEGER,"
                    " connections INTEGER, comment TEXT, IDProxy INTEGER, PassiveMode INTEGER, ModDateSet INTEGER,"
                    " ModDateGet INTEGER);"
                    "BEGIN;");
        // The buffer holds the text that format returns, so a statement has to be run before the
        // next one is formatted. %Q adds the quotes around a value and doubles those inside it.
        CppSQLite3Buffer oSQL;
        for (int iApp = 1; iApp <= 3; ++iApp)
        {
            for (int i = 0; i < 60; ++i)
            {
                // Odd numbers store a numeric text with format 2, even ones a path with format 0:
                // Setting3 holds "111", Setting4 the path. The temporary strings live until
                // execDML returns, so their c_str() pointers hold long enough.
                oDB.execDML(oSQL.format("INSERT INTO TExtraSettings (IDApp, ESName, ESValue, ESFormat) VALUES (%d, %Q, %Q, %d)",
                                        iApp, ("Setting" + std::to_string(i)).c_str(),
                                        i % 2 ? std::to_string(i * 37).c_str() : "/home/user/Documents/Sites", (i % 2) * 2));
            }
        }
        for (int i = 0; i < 10000; ++i)
        {
            const std::string sName = "server " + std::to_string(i);
            oDB.execDML(oSQL.format("INSERT INTO TServers VALUES (%d, -1, %Q, 'ftp.example.org', 'user', 'secret', 1,"
                                    " '/home/user/site', '/public_html', 21, 2, 'a comment about the server', 0, 1, 0, 1)",
                                    i + 1, sName.c_str()));
        }
        oDB.execDML("COMMIT;");
    }
    const std::string& Path() const { return m_sPath; }

private:
    // Must stay above m_sPath: members are built in the order of declaration, and the path is made
    // from the folder.
    BenchFolder m_folder;
    std::string m_sPath;
};

const CBenchFile& BenchFile()
{
    // Filled by the first benchmark that asks, before its loop starts, so making the rows isn't
    // timed.
    static CBenchFile oFile;
    return oFile;
}

std::string Text(sqlite3_stmt* pStmt, int i)
{
    const unsigned char* p = sqlite3_column_text(pStmt, i);
    // The length is asked for after the text, since SQLite may convert the value on the first call
    // and the byte count must fit the result. A NULL column gives an empty string.
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(pStmt, i))) : std::string();
}

// Opened as the store opens its connection.
sqlite3* OpenRaw()
{
    sqlite3* pDB = nullptr;
    // NOMUTEX leaves out the connection's own lock, so one thread at a time may use it. The caller
    // has to close the handle.
    sqlite3_open_v2(BenchFile().Path().c_str(), &pDB, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    return pDB;
}

class CQuietDB : public SharedSettsDB
{
public:
    // Drops the log messages, so that writing them can't weigh on the measured reads.
    void SendToLog(const std::string&) override {}
};

void StoreSettingsRead(benchmark::State& state)
{
    CQuietDB oDB;
    if (!oDB.Init(BenchFile().Path()))
        state.SkipWithError("cannot open");
    for (auto _ : state)
    {
        int iRows = 0;
        oDB.ExecQuery("TExtraSettings", SETTINGS_SQL);
        // ExecQuery already stands on the first row, so the end is tested before reading and the
        // step comes after it. An empty result runs no round at all.
        for (; !oDB.EndOfQuery(); oDB.NextRowQuery(), ++iRows)
        {
            std::string sName = oDB.GetStringFieldQuery("ESName", "");
            std::string sValue = oDB.GetStringFieldQuery("ESValue", "");
            int iFormat = oDB.GetIntFieldQuery("ESFormat", 0);
            int iId = oDB.GetIntFieldQuery("IDExtraSettings", 0);
            benchmark::DoNotOptimize(sName);
            benchmark::DoNotOptimize(sValue);
            benchmark::DoNotOptimize(iFormat + iId);
        }
        // Ends the query before the next round starts one on the same object.
        oDB.FinalizeQuery();
        benchmark::DoNotOptimize(iRows);
    }
}

void RawSettingsRead(benchmark::State& state)
{
    sqlite3* pDB = OpenRaw();
    for (auto _ : state)
    {
        sqlite3_stmt* pStmt = nullptr;
        // Prepared anew in each round, because the store is also handed the SQL as text each time.
        // One statement kept for all rounds would flatter the reference.
        sqlite3_prepare_v2(pDB, SETTINGS_SQL, -1, &pStmt, nullptr);
        while (sqlite3_step(pStmt) == SQLITE_ROW)
        {
            // The numbers are positions in TExtraSettings: 2 is ESName, 3 ESValue, 4 ESFormat and
            // 0 IDExtraSettings, the fields the store reads by name.
            std::string sName = Text(pStmt, 2);
            std::string sValue = Text(pStmt, 3);
            int iFormat = sqlite3_column_int(pStmt, 4);
            int iId = sqlite3_column_int(pStmt, 0);
            benchmark::DoNotOptimize(sName);
            benchmark::DoNotOptimize(sValue);
            benchmark::DoNotOptimize(iFormat + iId);
        }
        sqlite3_finalize(pStmt);
    }
    // sqlite3_close refuses while a statement is still open, so it relies on the finalize in each
    // round.
    sqlite3_close(pDB);
}

void StoreServersCursor(benchmark::State& state)
{
    CQuietDB oDB;
    if (!oDB.Init(BenchFile().Path()))
        state.SkipWithError("cannot open");
    for (auto _ : state)
    {
        oDB.ExecQuery("TServers", SERVERS_SQL);
        // A round reads 16 columns from 10,000 rows, which makes 160,000 look-ups by name. The raw
        // cursor spares itself these, so they are part of what the comparison shows.
        for (; !oDB.EndOfQuery(); oDB.NextRowQuery())
        {
            // As a record reads its row: every column by name, literals.
            int iSum = oDB.GetIntFieldQuery("IDServer", 0) + oDB.GetIntFieldQuery("IDApp", 0) +
                       oDB.GetIntFieldQuery("Protocol", 0) + oDB.GetIntFieldQuery("port", 0) +
                       oDB.GetIntFieldQuery("connections", 0) + oDB.GetIntFieldQuery("IDProxy", 0) +
                       oDB.GetIntFieldQuery("PassiveMode", 0) + oDB.GetIntFieldQuery("ModDateSet", 0) +
                       oDB.GetIntFieldQuery("ModDateGet", 0);
            benchmark::DoNotOptimize(iSum);
            std::string asTexts[] = {
                oDB.GetStringFieldQuery("ServerName", ""), oDB.GetStringFieldQuery("Url", ""),
                oDB.GetStringFieldQuery("ServerUser", ""), oDB.GetStringFieldQuery("ServerPass", ""),
                oDB.GetStringFieldQuery("localDir", ""),   oDB.GetStringFieldQuery("remoteDir", ""),
                oDB.GetStringFieldQuery("comment", ""),
            };
            benchmark::DoNotOptimize(asTexts);
        }
        oDB.FinalizeQuery();
    }
}

void RawServersCursor(benchmark::State& state)
{
    sqlite3* pDB = OpenRaw();
    // These are the nine integer columns of TServers; the seven texts below take the other
    // positions, so all 16 are read as in the store's loop. Both sums come to IDServer + 25, or 26
    // for the first row. A column added in the middle of the table would shift these numbers.
    const int aiInts[] = {0, 1, 6, 9, 10, 12, 13, 14, 15};
    for (auto _ : state)
    {
        sqlite3_stmt* pStmt = nullptr;
        sqlite3_prepare_v2(pDB, SERVERS_SQL, -1, &pStmt, nullptr);
        while (sqlite3_step(pStmt) == SQLITE_ROW)
        {
            int iSum = 0;
            for (int i : aiInts)
                iSum += sqlite3_column_int(pStmt, i);
            benchmark::DoNotOptimize(iSum);
            std::string asTexts[] = {Text(pStmt, 2), Text(pStmt, 3), Text(pStmt, 4), Text(pStmt, 5),
                                     Text(pStmt, 7), Text(pStmt, 8), Text(pStmt, 11)};
            benchmark::DoNotOptimize(asTexts);
        }
        sqlite3_finalize(pStmt);
    }
    sqlite3_close(pDB);
}
} // namespace

// The raw read is registered before its store counterpart, and both of a pair use the same unit,
// so the ratio can be taken from neighbouring lines: 10 ms raw allows the store 13 ms.
BENCHMARK(RawSettingsRead);
BENCHMARK(StoreSettingsRead);
BENCHMARK(RawServersCursor)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreServersCursor)->Unit(benchmark::kMillisecond);
