/*
 * Opens the settings database, brings it up to date and holds it for the running application. Init
 * runs Start, which copies a seed if there is no file, opens the file or replaces an unreadable
 * one, aligns its tables with the seed, registers the application, migrates its data and drops the
 * model tables. The order matters: the version read from the database picks the schema step, and
 * registration comes after the tables are in place. The seed is opened read-only beside the user's
 * database, which takes the changes. Done releases everything, after which Init can run again.
 */
#include "SettingsHelper.h"

#include "ApplicationInfo.h"
#include "CppSQLite3.h"
#include "EditorCommon.h"
#include "FSFactory.h"
#include "IFileSystem.h"
#include "SharedSettsDB.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <sys/stat.h>

namespace
{
const char* const kVersionSetting = "DataBaseVersion";

// Every settings table; only "<table>Model" of these is a model table.
const char* const kSettingsTables[] = {
    "TGlobalSettings",   "TEncryptedTables",      "TEncryptedFields",    "TApplications",         "TServers",
    "TProxies",          "TEditorConfig",         "TExtraSettings",      "TConfirmations",        "tWindows",
    "TEditorLangs",      "TEditorStyles",         "TEditorTypes",        "TEditorExtraSetts",     "TEditorKeywords",
    "TEditorKeywordsValues", "TEditorAutoKeywords", "TEditorAutoParameters", "TEditorAutoValues", "TRecentFiles",
    "TRecentProjects",   "TSnippets",             "TUserSnippets",       "THelpers",              "TTemplates",
    "TLocalFavorites",   "TRemoteFavorites",      "THybridFavorites",
};

// Matches the exact name of a known table plus "Model", so a table such as "CarModel" is not
// dropped by CleanDB.
bool IsModelTable(const std::string& name)
{
    for (const char* table : kSettingsTables)
        if (name == std::string(table) + "Model")
            return true;
    return false;
}

// Doubles a quote inside the name, as SQL requires: a"b becomes "a""b".
std::string QuoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Keeps empty parts: "1.0.10" gives 1, 0 and 10, "1." gives 1 and an empty part, and an empty text
// gives one empty part.
std::vector<std::string> SplitVersion(const std::string& version)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;)
    {
        size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
            return parts;
        start = dot + 1;
    }
}

// Reads digits up to the first other character, so "10b" gives 10 and "b" gives 0. Stopping above
// 100000000 keeps the result at 1000000009 or less, which fits a 32-bit long.
long LeadingNumber(const std::string& text)
{
    long number = 0;
    for (char c : text)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)) || number > 100000000L)
            break;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::string TimeStamp()
{
    char text[32];
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

// lstat looks at a link itself, so a dangling link counts as taken and is not overwritten by a
// rename.
bool PathTaken(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// True only when the file could be read and does not start with SQLite's
// header. SQLite deletes a journal beside a file it cannot use as a database
// on its first open, so such a file must be moved before SQLite sees it.
bool HasForeignHeader(const std::string& path)
{
    static const char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    char head[sizeof(kHeader)];
    size_t got = std::fread(head, 1, sizeof(head), file);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    // An empty file is not foreign, since SQLite opens it as a new database; a file of 1 to 15
    // bytes is, being too short for the header.
    return !failed && got > 0 && (got < sizeof(kHeader) || std::memcmp(head, kHeader, sizeof(kHeader)) != 0);
}

// A file that is not a database or is damaged, as opposed to one that is
// merely locked or cannot be opened.
bool IsUnreadableCode(int code)
{
    // The low byte is SQLite's primary code, so the extended code 267 (256 + 11,
    // SQLITE_CORRUPT_VTAB) also counts as corrupt.
    int primary = code & 0xff;
    return code < 1000 && (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT);
}

bool SameColumnName(const SFieldInfo& a, const SFieldInfo& b)
{
    return StdMakeLower(a.sName) == StdMakeLower(b.sName);
}

// The keys of a model table's rows whose `flag` column is not 0.
bool ReadModelKeys(SharedSettsDB* seed, const std::string& modelTable, const char* flag, const std::string& keyColumn,
                   std::vector<int>& keys)
{
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM %s WHERE %s <> 0", modelTable.c_str(), flag);
    if (!seed->ExecQuery(modelTable, sql))
        return false;
    for (; !seed->EndOfQuery(); seed->NextRowQuery())
        keys.push_back(seed->GetIntFieldQuery(keyColumn, 0));
    seed->FinalizeQuery();
    return true;
}

std::vector<std::string> CurrentRowValues(SharedSettsDB* seed, const std::vector<std::string>& columns)
{
    std::vector<std::string> values;
    for (const std::string& column : columns)
        values.push_back(seed->GetStringFieldQuery(column, ""));
    return values;
}

// What UpgradeTable works out before it touches a row: the key column, all seed columns, those
// just added to the user's table, and the keys whose rows the seed may overwrite completely.
struct SRowPlan
{
    std::string sKeyColumn;
    std::vector<std::string> vAllColumns;
    std::vector<std::string> vAddedColumns;
    std::vector<int> vOverwriteKeys;
};

// Applies the seed row the query stands on to the user's table.
bool ApplySeedRow(SharedSettsDB* seed, SharedSettsDB* db, const std::string& table, SRowPlan& plan)
{
    int key = seed->GetIntFieldQuery(plan.sKeyColumn, 0);
    if (!RecordExists(db, table, plan.sKeyColumn, key))
    {
        if (db->InsertIntoTable(table, plan.vAllColumns, CurrentRowValues(seed, plan.vAllColumns)))
            return true;
        // A constraint failure means that the new row clashes with one the user already has, for
        // example on a unique name under another key. The user's row is kept and the upgrade goes
        // on.
        return (db->GetLastErrorCode() & 0xff) == SQLITE_CONSTRAINT;
    }
    // An existing row gets seed values in the added columns alone, so the user's own settings
    // survive; a key marked for overwriting gets all the columns.
    const std::vector<std::string>* columns = &plan.vAddedColumns;
    auto overwrite = std::find(plan.vOverwriteKeys.begin(), plan.vOverwriteKeys.end(), key);
    if (overwrite != plan.vOverwriteKeys.end())
    {
        plan.vOverwriteKeys.erase(overwrite);
        columns = &plan.vAllColumns;
    }
    if (columns->empty())
        return true;
    CppSQLite3Buffer where;
    return db->UpdateTable(table, *columns, CurrentRowValues(seed, *columns),
                           where.format("%s=%d", plan.sKeyColumn.c_str(), key));
}

// Stops at the first row that fails; the rollback in UpgradeTable then undoes the rows before it.
bool ApplySeedRows(SharedSettsDB* seed, SharedSettsDB* db, const std::string& table, SRowPlan& plan)
{
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM %s", table.c_str());
    if (!seed->ExecQuery(table, sql))
        return false;
    for (; !seed->EndOfQuery(); seed->NextRowQuery())
    {
        if (!ApplySeedRow(seed, db, table, plan))
        {
            seed->FinalizeQuery();
            return false;
        }
    }
    seed->FinalizeQuery();
    return true;
}

// The keys come from the seed's model table. A key that the user's table lacks deletes nothing and
// is no error.
bool RemoveModelRows(SharedSettsDB* seed, SharedSettsDB* db, const std::string& table, const std::string& keyColumn)
{
    std::vector<int> keys;
    if (!ReadModelKeys(seed, table + "Model", "Remove", keyColumn, keys))
        return false;
    CppSQLite3Buffer sql;
    for (int key : keys)
    {
        sql.format("DELETE FROM %s WHERE %s=%d", table.c_str(), keyColumn.c_str(), key);
        if (!db->ExecDML(sql))
            return false;
    }
    return true;
}

// Table name → its columns, in column order.
using SchemaMap = std::map<std::string, std::vector<SFieldInfo>>;

bool ReadSchema(SharedSettsDB* db, SchemaMap& schema)
{
    if (!db->ExecQuery("SELECT m.name AS tbl, p.name AS name, p.type AS type, p.\"notnull\" AS nn, "
                       "p.dflt_value AS dflt, p.pk AS pk FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
                       "WHERE m.type='table' AND m.name NOT LIKE 'sqlite%' AND m.name NOT LIKE '%Model' "
                       "ORDER BY m.name, p.cid"))
        return false;
    for (; !db->EndOfQuery(); db->NextRowQuery())
    {
        SFieldInfo field;
        field.sName = db->GetStringFieldQuery("name", "");
        field.sType = db->GetStringFieldQuery("type", "");
        field.bNotNull = db->GetIntFieldQuery("nn", 0) != 0;
        field.sDefault = db->GetStringFieldQuery("dflt", "");
        field.bPrimaryKey = db->GetIntFieldQuery("pk", 0) != 0;
        schema[db->GetStringFieldQuery("tbl", "")].push_back(field);
    }
    bool failed = db->QueryFailed();
    db->FinalizeQuery();
    return !failed;
}

// Ignores case, as SQLite does for table names, while the map's own lookup would not. The result
// points into the schema map and must not outlive it.
const std::vector<SFieldInfo>* FindTable(const SchemaMap& schema, const std::string& table)
{
    for (const auto& entry : schema)
        if (StdMakeLower(entry.first) == StdMakeLower(table))
            return &entry.second;
    return nullptr;
}

std::string OpenFailureText(int code)
{
    return std::string("Failed to open the settings database: ") + (code < 1000 ? sqlite3_errstr(code) : "unknown error");
}
}

const char* const SettingsHelper::kDataBaseVersion = "1.0.10";

template <> SettsBase* NewSettingsRecord<EditorCommon>()
{
    return new EditorCommon(1);
}

// Compares part by part as numbers, so "1.0.10" is above "1.0.9". Missing parts count as 0, which
// makes "1.0" equal to "1.0.0" and puts an empty version below "1.0.10". The result is 1, 0 or -1.
int CompareDatabaseVersions(const std::string& first, const std::string& second)
{
    if (first == second)
        return 0;
    std::vector<std::string> a = SplitVersion(first);
    std::vector<std::string> b = SplitVersion(second);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    {
        long left = i < a.size() ? LeadingNumber(a[i]) : 0;
        long right = i < b.size() ? LeadingNumber(b[i]) : 0;
        if (left != right)
            return left > right ? 1 : -1;
    }
    return 0;
}

std::string StdMakeLower(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// %Q quotes and escapes the name, and NOCASE follows SQLite, for which table names that differ in
// case are the same.
bool TableExists(SharedSettsDB* db, const std::string& name)
{
    CppSQLite3Buffer sql;
    sql.format("SELECT COUNT(*) FROM sqlite_master WHERE name=%Q COLLATE NOCASE", name.c_str());
    return db->ExecScalar(std::string(sql), 0) > 0;
}

bool RecordExists(SharedSettsDB* db, const std::string& table, const std::string& field, int value)
{
    CppSQLite3Buffer sql;
    sql.format("SELECT COUNT(*) FROM %s WHERE %s=%d", table.c_str(), field.c_str(), value);
    return db->ExecScalar(std::string(sql), 0) > 0;
}

bool AddFieldToTable(SharedSettsDB* db, const std::string& table, const SFieldInfo& field)
{
    // SQLite refuses to add a NOT NULL column without a default, because existing rows would have
    // no value for it.
    if (field.bNotNull && field.sDefault.empty())
        return false;
    // The default is already an SQL literal, as the seed declares it.
    std::string notNull = field.bNotNull ? "NOT NULL" : "";
    std::string defaultPart = field.sDefault.empty() ? "" : "DEFAULT " + field.sDefault;
    CppSQLite3Buffer sql;
    // Gives, for instance, ALTER TABLE TServers ADD COLUMN port INTEGER NOT NULL DEFAULT 21; a
    // part that is not needed leaves just an extra space.
    sql.format("ALTER TABLE %s ADD COLUMN %s %s %s %s", table.c_str(), field.sName.c_str(), field.sType.c_str(),
               notNull.c_str(), defaultPart.c_str());
    return db->ExecDML(sql);
}

// Rebuilds the table from the CREATE text in the source's sqlite_master, then copies its rows. The
// rows go in under one transaction, so a failed insert leaves none of them behind. Fails when the
// source has no such table.
bool CopyTable(SharedSettsDB* from, SharedSettsDB* to, const std::string& table)
{
    CppSQLite3Buffer sql;
    sql.format("SELECT sql FROM sqlite_master WHERE name=%Q", table.c_str());
    if (!from->ExecQuery("sqlite_master", sql))
        return false;
    std::string create = from->EndOfQuery() ? "" : from->GetStringFieldQuery("sql", "");
    from->FinalizeQuery();
    if (create.empty() || !to->ExecDML(create))
        return false;
    sql.format("SELECT * FROM %s", table.c_str());
    if (!from->ExecQuery(table, sql))
        return false;
    std::vector<std::string> columns;
    for (int i = 0; i < from->NumFieldsQuery(); ++i)
        columns.push_back(from->GetFieldNameQuery(i));
    to->BeginTransaction();
    for (; !from->EndOfQuery(); from->NextRowQuery())
    {
        std::vector<std::string> values;
        for (const std::string& column : columns)
            values.push_back(from->GetStringFieldQuery(column, ""));
        if (!to->InsertIntoTable(table, columns, values))
        {
            to->RollbackTransaction();
            from->FinalizeQuery();
            return false;
        }
    }
    bool committed = to->CommitTransaction();
    from->FinalizeQuery();
    return committed;
}

SettingsHelper::SettingsHelper()
    : m_pSettingsDB(nullptr), m_pAppInfo(nullptr), m_bInitialized(false), m_nIDApp(-1), m_pFileSystem(nullptr)
{
}

SettingsHelper::~SettingsHelper()
{
    Done();
}

SharedSettsDB* SettingsHelper::CreateDataBase()
{
    return new SharedSettsDB();
}

void SettingsHelper::Log(const std::string& line) const
{
    std::cerr << line << std::endl;
}

// After a success, further calls return at once and ignore their arguments until Done has run. The
// error texts are cleared first, so that what they hold afterwards comes from this start; a
// successful one also leaves a message if it replaced an unreadable database.
bool SettingsHelper::Init(const std::string& appName, const std::string& appVersion, const std::string& dbPath,
                          const std::string& seedPath)
{
    if (m_bInitialized)
        return true;
    m_sLastError = "";
    m_sLastErrorReason = "";
    m_sMovedAsidePath.clear();
    if (Start(appName, appVersion, dbPath, seedPath))
        return true;
    // One line for a failed start, with the system's reason where there is one.
    Log(m_sLastErrorReason.empty() ? m_sLastError : m_sLastError + " " + m_sLastErrorReason);
    return false;
}

bool SettingsHelper::Start(const std::string& appName, const std::string& appVersion, const std::string& dbPath,
                           const std::string& seedPath)
{
    if (m_pFileSystem == nullptr)
        m_pFileSystem = FSFactory::GetFileSystemInterface();
    if (m_pFileSystem == nullptr)
    {
        m_sLastError = "Failed to initialize the file system interface.";
        return false;
    }
    std::string path = dbPath;
    std::string seed = seedPath;
    m_pFileSystem->ExpandTilde(path);
    m_pFileSystem->ExpandTilde(seed);
    if (!OpenOrRecreate(path, seed))
        return false;
    // An earlier start that failed after this point leaves its object behind.
    delete m_pAppInfo;
    m_pAppInfo = new ApplicationInfo();
    m_pAppInfo->Init(appName, m_pSettingsDB);
    m_sDataBaseVersion = m_pSettingsDB->GetGlobalSettingAsString(kVersionSetting, "");
    // With "1.0.10" in the code, a stored "1.0.9" or an empty version asks for an upgrade, while a
    // newer stored version does not.
    bool upgraded = CompareDatabaseVersions(kDataBaseVersion, m_sDataBaseVersion) > 0;
    if (!BringSchemaUpToDate(seed, upgraded) || !RegisterApplication())
        return false;
    if (NeedsMigration(appVersion, upgraded))
    {
        // A failed migration leaves the recorded version alone, so the next
        // start runs it again.
        if (UpdateApplicationData())
            m_pAppInfo->UpdateAppInfo(appVersion, 1, 1, 1, 1);
        // Runs whether or not the migration worked, but its own failure stops the start.
        if (!CleanDB())
            return false;
    }
    m_bInitialized = true;
    return true;
}

bool SettingsHelper::NeedsMigration(const std::string& appVersion, bool upgraded) const
{
    // m_sAppVersion is empty for a row created by this start.
    return upgraded || m_sAppVersion.empty() || CompareDatabaseVersions(appVersion, m_sAppVersion) > 0;
}

// The version is kept before "0.0" is written, so m_sAppVersion stays empty for a new application
// and NeedsMigration can tell it apart. The second read fetches the id of the row just written; -1
// means there is still none.
bool SettingsHelper::RegisterApplication()
{
    m_pAppInfo->ReadAppInfo();
    m_sAppVersion = m_pAppInfo->m_sAppVersion;
    if (m_sAppVersion.empty())
        m_pAppInfo->UpdateAppInfo("0.0", 1, 1, 1, 1);
    m_pAppInfo->ReadAppInfo();
    m_nIDApp = m_pAppInfo->m_nIDApp;
    if (m_nIDApp != -1)
        return true;
    m_sLastError = "Failed to register the application in the settings database.";
    return false;
}

// A lower stored version gets the full upgrade, rows included; an equal or higher one gets just
// the tables and columns it lacks.
bool SettingsHelper::BringSchemaUpToDate(const std::string& seedPath, bool upgrade)
{
    if (upgrade)
    {
        if (!UpdateTableStructure(seedPath))
            return false;
        // The upgrade may have brought the registry and the global settings.
        m_pSettingsDB->ReadEncryptedInfo();
        // Stored after the structure is done, so an upgrade that failed is tried again at the next
        // start.
        if (!m_pSettingsDB->SetGlobalSetting(kVersionSetting, kDataBaseVersion, false, EDT_String))
        {
            m_sLastError = "Failed to store the database version in the settings database.";
            return false;
        }
        return true;
    }
    bool changed = false;
    if (!AddMissingSchema(seedPath, changed))
        return false;
    if (changed)
        m_pSettingsDB->ReadEncryptedInfo();
    return true;
}

bool SettingsHelper::EnsureDatabaseFile(const std::string& dbPath, const std::string& seedPath)
{
    // A zero-length file counts as missing: SQLite would accept it as a database without tables,
    // so the seed has to be copied over it.
    if (m_pFileSystem->FileExists(dbPath) && m_pFileSystem->FileSize(dbPath) != 0)
        return true;
    std::string folder = m_pFileSystem->DeleteLastPathComponent(dbPath);
    if (!folder.empty() && !m_pFileSystem->FileExists(folder) && !m_pFileSystem->CreateDirectory(folder))
    {
        m_sLastError = "Failed to create the directory for the settings database.";
        m_sLastErrorReason = m_pFileSystem->GetLastError();
        return false;
    }
    if (!m_pFileSystem->CopyFile(seedPath, dbPath))
    {
        m_sLastError = "Failed to copy the seed database to the target directory.";
        m_sLastErrorReason = m_pFileSystem->GetLastError();
        return false;
    }
    return true;
}

void SettingsHelper::CloseDatabase()
{
    delete m_pSettingsDB;
    m_pSettingsDB = nullptr;
}

// Opens on a fresh object and tells three outcomes apart: usable, damaged or not a database, and
// failed for another reason such as a lock. OpenOrRecreate replaces the file for the second alone.
SettingsHelper::EOpenResult SettingsHelper::OpenDatabase(const std::string& dbPath)
{
    CloseDatabase();
    m_pSettingsDB = CreateDataBase();
    bool opened = m_pSettingsDB->Init(dbPath);
    // Reading the schema is what shows a file that is not a database.
    if (opened && m_pSettingsDB->ExecScalar("SELECT COUNT(*) FROM sqlite_master", -1) >= 0)
    {
        int code = m_pSettingsDB->GetLastErrorCode() & 0xff;
        // A lock that went away after the key was chosen: choose it again.
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            m_pSettingsDB->ReadEncryptedInfo();
        return EOR_Open;
    }
    int code = m_pSettingsDB->GetLastErrorCode();
    m_sLastError = OpenFailureText(code);
    return IsUnreadableCode(code) ? EOR_Unreadable : EOR_Failed;
}

// Closes the connection before its file moves, then renames the file with a timestamp. rename
// would silently replace a file of the same name, so a taken name gets -2, then -3 and so on.
bool SettingsHelper::MoveAside(const std::string& dbPath, std::string& movedTo)
{
    CloseDatabase();
    std::string base = dbPath + ".unreadable-" + TimeStamp();
    movedTo = base;
    for (int n = 2; PathTaken(movedTo); ++n)
        movedTo = base + "-" + std::to_string(n);
    if (rename(dbPath.c_str(), movedTo.c_str()) != 0)
    {
        m_sLastError = "The settings database could not be read, and moving it aside failed: " +
                       std::string(std::strerror(errno));
        return false;
    }
    // SQLite must never apply the old file's journal to the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
    {
        // The companion keeps its suffix behind the new name, so "x.db-wal" becomes movedTo plus
        // "-wal" and SQLite can still pair it with the moved database.
        std::string companion = dbPath + suffix;
        if (PathTaken(companion) && rename(companion.c_str(), (movedTo + suffix).c_str()) != 0)
        {
            m_sLastError = "Failed to move " + companion + " aside: " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

// Replaces the file at most once. A database that is locked or cannot be opened is left where it
// is; an unreadable one is moved aside and the seed is copied in its place, and if that copy does
// not open either, the start fails.
bool SettingsHelper::OpenOrRecreate(const std::string& dbPath, const std::string& seedPath)
{
    if (!EnsureDatabaseFile(dbPath, seedPath))
        return false;
    EOpenResult result = EOR_Unreadable;
    if (HasForeignHeader(dbPath))
        m_sLastError = "The settings database is not an SQLite database.";
    else
        result = OpenDatabase(dbPath);
    if (result != EOR_Unreadable)
        return result == EOR_Open;
    Log(m_sLastError);
    std::string movedTo;
    if (!MoveAside(dbPath, movedTo) || !EnsureDatabaseFile(dbPath, seedPath) || OpenDatabase(dbPath) != EOR_Open)
        return false;
    // Set after the new database is open, so a path here means that a replacement took place. The
    // message stays in m_sLastError although the start goes on.
    m_sMovedAsidePath = movedTo;
    m_sLastError = "The settings database could not be read. It was moved to " + movedTo + " and a new one was created.";
    Log(m_sLastError);
    return true;
}

// Can be called twice, since the pointers and the map are cleared after their objects are deleted.
// The file system object and the records in m_mapSettings are owned here.
void SettingsHelper::Done()
{
    CloseDatabase();
    delete m_pAppInfo;
    m_pAppInfo = nullptr;
    for (auto& entry : m_mapSettings)
        delete entry.second;
    m_mapSettings.clear();
    m_nIDApp = -1;
    delete m_pFileSystem;
    m_pFileSystem = nullptr;
    m_bInitialized = false;
}

// The caller deletes the result. Opening read-only keeps the seed unchanged, and a failure gives
// null.
SharedSettsDB* SettingsHelper::OpenSeed(const std::string& seedPath)
{
    SharedSettsDB* seed = CreateDataBase();
    if (seed->InitReadOnly(seedPath))
        return seed;
    delete seed;
    return nullptr;
}

// Walks the seed's tables: one the user has is upgraded, one that is missing is copied with its
// rows. The first failure ends the walk, and tables already done stay changed.
bool SettingsHelper::UpdateTableStructure(const std::string& seedPath)
{
    SharedSettsDB* seed = OpenSeed(seedPath);
    if (seed == nullptr)
    {
        m_sLastError = "Failed to open the seed database for reading.";
        return false;
    }
    std::vector<std::string> tables;
    if (!GetTablesList(seed, tables))
    {
        delete seed;
        m_sLastError = "Failed to read the table structure from the seed database.";
        return false;
    }
    for (const std::string& table : tables)
    {
        bool exists = TableExists(m_pSettingsDB, table);
        if (exists ? UpgradeTable(seed, m_pSettingsDB, table) : CopyTable(seed, m_pSettingsDB, table))
            continue;
        delete seed;
        m_sLastError = exists ? "Failed to alter a table in the settings database using a structure read from the seed database."
                              : "Failed to copy a table structure from the seed database to the target database.";
        return false;
    }
    delete seed;
    return true;
}

// Runs the same upgrade for a caller that wants just the result, so the earlier text in
// m_sLastError is put back.
bool SettingsHelper::UpgradeDB(const std::string& seedPath)
{
    std::string kept = m_sLastError;
    bool upgraded = UpdateTableStructure(seedPath);
    m_sLastError = kept;
    return upgraded;
}

bool SettingsHelper::GetTablesList(SharedSettsDB* db, std::vector<std::string>& tables)
{
    if (!db->ExecQuery("sqlite_master", "SELECT * FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%' "
                                        "AND name NOT LIKE '%Model' ORDER BY name"))
    {
        m_sLastError = "Failed to query the master table for table names.";
        return false;
    }
    tables.clear();
    for (; !db->EndOfQuery(); db->NextRowQuery())
        tables.push_back(db->GetStringFieldQuery("name", ""));
    db->FinalizeQuery();
    return true;
}

bool SettingsHelper::GetFieldsList(SharedSettsDB* db, const std::string& table, std::vector<SFieldInfo>& fields)
{
    CppSQLite3Buffer sql;
    sql.format("PRAGMA table_info(%s)", table.c_str());
    if (!db->ExecQuery(sql))
    {
        m_sLastError = "Failed to get fields names for table: " + table;
        return false;
    }
    fields.clear();
    for (; !db->EndOfQuery(); db->NextRowQuery())
    {
        SFieldInfo field;
        field.sName = db->GetStringFieldQuery("name", "");
        field.sType = db->GetStringFieldQuery("type", "");
        field.bNotNull = db->GetIntFieldQuery("notnull", 0) != 0;
        field.sDefault = db->GetStringFieldQuery("dflt_value", "");
        field.bPrimaryKey = db->GetIntFieldQuery("pk", 0) != 0;
        fields.push_back(field);
    }
    db->FinalizeQuery();
    return true;
}

// Adds the missing columns first and then applies the seed's rows; the plan collected on the way
// says which columns and keys they may change. The row changes share one transaction, so a failure
// undoes them together, while columns already added stay.
bool SettingsHelper::UpgradeTable(SharedSettsDB* seed, SharedSettsDB* db, const std::string& table)
{
    std::vector<SFieldInfo> seedFields;
    std::vector<SFieldInfo> userFields;
    if (!GetFieldsList(seed, table, seedFields) || !GetFieldsList(db, table, userFields))
        return false;
    SRowPlan plan;
    for (const SFieldInfo& field : seedFields)
    {
        plan.vAllColumns.push_back(field.sName);
        if (field.bPrimaryKey)
            plan.sKeyColumn = field.sName;
        auto match = std::find_if(userFields.begin(), userFields.end(),
                                  [&field](const SFieldInfo& user) { return SameColumnName(field, user); });
        if (match != userFields.end())
        {
            // The user has this column already. Taking it off the list shortens the search for the
            // next ones.
            userFields.erase(match);
            continue;
        }
        if (!AddFieldToTable(db, table, field))
        {
            m_sLastError = "Failed to add a field [" + field.sName + "] to table: " + table;
            return false;
        }
        plan.vAddedColumns.push_back(field.sName);
    }
    // The seed's model table marks rows to overwrite or remove; without one, existing rows get
    // just the added columns.
    bool hasModel = TableExists(seed, table + "Model");
    if (hasModel && !ReadModelKeys(seed, table + "Model", "Overwrite", plan.sKeyColumn, plan.vOverwriteKeys))
        return false;
    db->BeginTransaction();
    // Removal comes after the seed rows, so a key marked for removal disappears even when its row
    // was just inserted.
    if (!ApplySeedRows(seed, db, table, plan) || (hasModel && !RemoveModelRows(seed, db, table, plan.sKeyColumn)) ||
        !db->CommitTransaction())
    {
        db->RollbackTransaction();
        return false;
    }
    return true;
}

bool SettingsHelper::CleanDB()
{
    if (!m_pSettingsDB->ExecQuery("sqlite_master", "SELECT * FROM sqlite_master WHERE type='table' ORDER BY name"))
    {
        m_sLastError = "Failed to query the master table for existance of model tables.";
        return false;
    }
    // The names are gathered and the query finalised before the drops, because SQLite will not
    // drop a table while a statement on the same connection is still reading.
    std::vector<std::string> models;
    for (; !m_pSettingsDB->EndOfQuery(); m_pSettingsDB->NextRowQuery())
    {
        std::string name = m_pSettingsDB->GetStringFieldQuery("name", "");
        if (IsModelTable(name))
            models.push_back(name);
    }
    m_pSettingsDB->FinalizeQuery();
    for (const std::string& name : models)
    {
        if (!m_pSettingsDB->ExecDML("DROP TABLE " + QuoteIdentifier(name)))
        {
            m_sLastError = "Failed to drop model tables.";
            return false;
        }
    }
    return true;
}

// An unreadable seed is logged and counts as success here, unlike in UpdateTableStructure; an
// unreadable user database is an error. changed tells the caller whether the encryption registry
// has to be read again.
bool SettingsHelper::AddMissingSchema(const std::string& seedPath, bool& changed)
{
    changed = false;
    SharedSettsDB* seed = OpenSeed(seedPath);
    SchemaMap seedSchema;
    bool seedRead = seed != nullptr && ReadSchema(seed, seedSchema);
    if (!seedRead)
    {
        delete seed;
        Log("The seed database " + seedPath + " cannot be read; the settings database is not compared with it.");
        return true;
    }
    SchemaMap userSchema;
    if (!ReadSchema(m_pSettingsDB, userSchema))
    {
        delete seed;
        m_sLastError = "Failed to query the master table for table names.";
        return false;
    }
    bool added = AddMissingTablesAndColumns(seed, seedSchema, userSchema, changed);
    delete seed;
    return added;
}

// Rows of tables the user has are not rewritten: a new column takes its declared default.
// userSchema is a snapshot from before the changes, which is enough because a seed table is
// visited once.
bool SettingsHelper::AddMissingTablesAndColumns(SharedSettsDB* seed, const SchemaMap& seedSchema,
                                                const SchemaMap& userSchema, bool& changed)
{
    for (const auto& [table, seedFields] : seedSchema)
    {
        const std::vector<SFieldInfo>* userFields = FindTable(userSchema, table);
        if (userFields == nullptr)
        {
            if (!CopyTable(seed, m_pSettingsDB, table))
            {
                m_sLastError = "Failed to copy a table structure from the seed database to the target database.";
                return false;
            }
            Log("Added the missing table " + table + " to the settings database.");
            // Set as soon as one addition works, so it is true even if a later one fails.
            changed = true;
            continue;
        }
        for (const SFieldInfo& field : seedFields)
        {
            auto same = [&field](const SFieldInfo& user) { return SameColumnName(field, user); };
            if (std::any_of(userFields->begin(), userFields->end(), same))
                continue;
            if (!AddFieldToTable(m_pSettingsDB, table, field))
            {
                m_sLastError = "Failed to alter a table in the settings database using a structure read from the seed database.";
                return false;
            }
            Log("Added the missing column " + field.sName + " to the table " + table + " of the settings database.");
            changed = true;
        }
    }
    return true;
}
