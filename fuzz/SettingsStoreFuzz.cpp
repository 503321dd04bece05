/*
 * Fills a database with rows of arbitrary type and then reads it back through the settings
 * classes. The initializer builds an empty database, the table list and a small seed once. Each
 * input then restores the work file from the empty bytes, WriteRows inserts its rows and notes the
 * ids they name, and SettingsManager starts on the result. If it starts, the list records are read
 * first and the records of each language after them. Values read are not compared with anything:
 * the checks concern only the start and the presence of each record.
 */
#include "ConfirmationsInfo.h"
#include "EditorCommon.h"
#include "EditorExtraSettings.h"
#include "EditorTypesInfo.h"
#include "ExtraSettings.h"
#include "FuzzFile.h"
#include "FuzzInput.h"
#include "HelpersInfo.h"
#include "HybridFavorites.h"
#include "LanguageKeywords.h"
#include "LanguagesInfo.h"
#include "LanguagesKeywords.h"
#include "LanguagesStyles.h"
#include "LocalFavorites.h"
#include "ProxiesInfo.h"
#include "RecentFiles.h"
#include "RecentProjects.h"
#include "RemoteFavorites.h"
#include "ServersInfo.h"
#include "SettingsHelper.h"
#include "SettingsManager.h"
#include "SnippetsInfo.h"
#include "TemplatesInfo.h"
#include "WindowsInfo.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The shared database as another program may have left it: an empty file of
// the seed schema whose rows take the input's values of any type, then the
// settings started as the application starts them and every record read
// whole.
namespace
{
const char* const kApp = "Quenbrook Loomwright";

struct STable
{
    std::string m_sName;
    // Sets how many placeholders an INSERT into this table gets.
    size_t m_uColumns = 0;
};

// What the input's rows name, gathered before the settings start so that
// reading them needs no connection of its own.
struct SNamed
{
    std::set<int> m_setLangs;
    std::set<int> m_setKeyIndexes;
    std::set<int> m_setWindows;
    std::vector<std::string> m_vVersions;
};

std::vector<STable> g_vTables;
// The bytes of a database file with the schema in place, not a path; each input starts from them.
std::string g_sEmpty;
std::string g_sWork;
std::string g_sSeed;

// Owns one SQLite handle. Copying is deleted because two destructors would close the same handle.
class Connection
{
public:
    explicit Connection(const std::string& sPath) { sqlite3_open(sPath.c_str(), &m_pDB); }
    // sqlite3_close refuses while a statement is open, so whoever prepares one must finalize it
    // before the connection goes.
    ~Connection() { sqlite3_close(m_pDB); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Exec(const std::string& sSQL) { return sqlite3_exec(m_pDB, sSQL.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The first column of every row an SQL statement gives, as text.
    std::vector<std::string> Column(const std::string& sSQL)
    {
        std::vector<std::string> vValues;
        sqlite3_stmt* pStmt = nullptr;
        // A statement that does not compile gives an empty list, just like one without rows.
        if (sqlite3_prepare_v2(m_pDB, sSQL.c_str(), -1, &pStmt, nullptr) != SQLITE_OK)
            return vValues;
        while (sqlite3_step(pStmt) == SQLITE_ROW)
        {
            const unsigned char* pText = sqlite3_column_text(pStmt, 0);
            // SQLite's text is valid only until the next step, so it is copied here. A NULL column
            // becomes an empty string.
            vValues.emplace_back(pText ? reinterpret_cast<const char*>(pText) : "");
        }
        sqlite3_finalize(pStmt);
        return vValues;
    }
    sqlite3* Handle() const { return m_pDB; }

private:
    sqlite3* m_pDB = nullptr;
};

std::string FileText(const std::string& sPath)
{
    std::ifstream in(sPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One byte modulo 5 picks the type: 7 gives 2, a double. Once the input is used up the pick is 0
// with an empty field, so a row cut short is completed with empty texts.
void BindValue(sqlite3_stmt* pStmt, int iColumn, FuzzInput& input)
{
    switch (input.TakeInt(4))
    {
    case 0:
    {
        const std::string sText = input.TakeField();
        // SQLITE_TRANSIENT makes SQLite take its own copy; sText is gone before the row is
        // stepped.
        sqlite3_bind_text(pStmt, iColumn, sText.data(), static_cast<int>(sText.size()), SQLITE_TRANSIENT);
        break;
    }
    case 1:
    {
        const uint64_t uHigh = input.TakeInt(UINT32_MAX);
        sqlite3_bind_int64(pStmt, iColumn, static_cast<sqlite3_int64>((uHigh << 32) | input.TakeInt(UINT32_MAX)));
        break;
    }
    case 2:
    {
        const uint64_t uBits = (static_cast<uint64_t>(input.TakeInt(UINT32_MAX)) << 32) | input.TakeInt(UINT32_MAX);
        double dValue;
        // Copying the bits allows infinities and NaN, which SQLite stores as NULL.
        std::memcpy(&dValue, &uBits, sizeof(dValue));
        sqlite3_bind_double(pStmt, iColumn, dValue);
        break;
    }
    case 3:
    {
        const std::string sBlob = input.TakeField();
        sqlite3_bind_blob(pStmt, iColumn, sBlob.data(), static_cast<int>(sBlob.size()), SQLITE_TRANSIENT);
        break;
    }
    default:
        sqlite3_bind_null(pStmt, iColumn);
        break;
    }
}

// Text that is no number counts as id 0, so "abc" and NULL both give 0 while "12x" gives 12.
std::set<int> Ids(Connection& db, const std::string& sSQL)
{
    std::set<int> setIds;
    for (const std::string& sValue : db.Column(sSQL))
        setIds.insert(std::atoi(sValue.c_str()));
    return setIds;
}

// Rows of the input's tables, each column a value of the type the input picks.
SNamed WriteRows(FuzzInput& input)
{
    // Closes on return, before the settings open the same file.
    Connection db(g_sWork);
    // One transaction for all rows spares a write to disk per row.
    db.Exec("BEGIN");
    while (!input.Empty())
    {
        // Needs at least one table, as the initializer checks. With 30 tables, byte 31 picks table
        // 1.
        const STable& table = g_vTables[input.TakeInt(static_cast<uint32_t>(g_vTables.size() - 1))];
        // The first placeholder is written here and the loop adds the others, so three columns
        // give (?,?,?). OR REPLACE lets a repeated key overwrite the earlier row.
        std::string sSQL = "INSERT OR REPLACE INTO " + table.m_sName + " VALUES (?";
        for (size_t i = 1; i < table.m_uColumns; ++i)
            sSQL += ",?";
        sSQL += ")";
        sqlite3_stmt* pStmt = nullptr;
        LW_FUZZ_CHECK(sqlite3_prepare_v2(db.Handle(), sSQL.c_str(), -1, &pStmt, nullptr) == SQLITE_OK);
        // SQLite numbers parameters from 1, hence i + 1.
        for (size_t i = 0; i < table.m_uColumns; ++i)
            BindValue(pStmt, static_cast<int>(i + 1), input);
        // The result is ignored on purpose: a row that breaks a constraint is left out and the
        // input goes on.
        sqlite3_step(pStmt);
        sqlite3_finalize(pStmt);
    }
    db.Exec("COMMIT");
    SNamed named;
    named.m_setLangs = Ids(db, "SELECT IDLang FROM TEditorKeywords UNION SELECT IDLang FROM TEditorStyles UNION "
                               "SELECT IDLang FROM TSnippets UNION SELECT IDLang FROM TUserSnippets UNION "
                               "SELECT IDLang FROM THelpers UNION SELECT IDLang FROM TEditorAutoKeywords UNION "
                               "SELECT IDLang FROM TEditorExtraSetts UNION SELECT IDLang FROM TEditorTypes");
    named.m_setKeyIndexes = Ids(db, "SELECT DISTINCT KeyIndex FROM TEditorKeywords");
    named.m_setWindows = Ids(db, "SELECT DISTINCT wxID FROM tWindows");
    named.m_vVersions = db.Column("SELECT GlobalValue FROM TGlobalSettings UNION SELECT AppVersion FROM TApplications");
    return named;
}

// The shipped seed with a few rows of each table: its hundred thousand
// completion rows would make every input that asks for an upgrade take
// seconds, and they are no outside input.
void MakeSmallSeed()
{
    g_sSeed = FuzzEnvironment().Root() + "seed.qbs";
    std::filesystem::copy_file(TestEnvironment::ResourcesFolder() + "SharedSettings.qbs", g_sSeed);
    Connection seed(g_sSeed);
    // Column collects all names before the first DELETE, so no query is open while the tables
    // change. The five lowest rowids of each table stay.
    for (const std::string& sTable : seed.Column("SELECT name FROM sqlite_master WHERE type='table'"))
        LW_FUZZ_CHECK(seed.Exec("DELETE FROM \"" + sTable + "\" WHERE rowid NOT IN (SELECT rowid FROM \"" + sTable +
                                "\" ORDER BY rowid LIMIT 5)"));
    // Deleting leaves free pages in the file; VACUUM gives them back, which makes the seed cheap
    // to copy.
    LW_FUZZ_CHECK(seed.Exec("VACUUM"));
}

// The record comes as a void pointer, so nothing checks the cast: T must be the class that belongs
// to eType.
template <class T> T& Record(SettingsManager& manager, ESM_SettingsType eType)
{
    void* pRecord = nullptr;
    LW_FUZZ_CHECK(manager.GetInfo(eType, pRecord) && pRecord != nullptr);
    return *static_cast<T*>(pRecord);
}

// Walks from keys to their parameters to the values of each pair, since each list supplies the
// names the next lookup needs.
void ReadKeywords(LanguagesKeywords& keywords, int iLang, const std::set<int>& setKeyIndexes)
{
    LanguageKeywords* pKeywords = keywords.GetLanguageKeywords(iLang);
    if (pKeywords == nullptr)
        return;
    std::vector<std::string> vList;
    for (int iIndex : setKeyIndexes)
        pKeywords->GetKeyWordsList(iIndex, vList);
    std::vector<std::string> vKeys;
    pKeywords->GetAutoCompKeysList(vKeys);
    for (const std::string& sKey : vKeys)
    {
        bool bSelfClosed = false;
        pKeywords->IsTagSelfClosed(sKey, bSelfClosed);
        std::vector<std::string> vParams;
        pKeywords->GetAutoCompParamsList(sKey, vParams);
        for (const std::string& sParam : vParams)
            pKeywords->GetAutoCompValuesList(sKey, sParam, vList);
    }
}

// Keyword sets, styles, snippets and helpers of every language any row names.
void ReadLanguageRecords(SettingsManager& manager, const SNamed& named)
{
    // Copied so that the languages the settings know can join those the rows name; either side may
    // have ids the other lacks.
    std::set<int> setLangs = named.m_setLangs;
    for (const auto& [iLang, info] : Record<LanguagesInfo>(manager, ESM_Languages).GetLanguagesInfoMap())
        setLangs.insert(iLang);
    auto& keywords = Record<LanguagesKeywords>(manager, ESM_LanguagesKeywords);
    auto& styles = Record<LanguagesStyles>(manager, ESM_LanguagesStyles);
    auto& snippets = Record<SnippetsInfo>(manager, ESM_Snippets);
    auto& helpers = Record<HelpersInfo>(manager, ESM_Helpers);
    for (int iLang : setLangs)
    {
        ReadKeywords(keywords, iLang, named.m_setKeyIndexes);
        unsigned long uCount = 0;
        styles.GetLanguageStyles(iLang, uCount);
        std::vector<SnippetInfo> vSnippets;
        snippets.GetSnippets(iLang, vSnippets);
        std::map<int, HelperInfo> mHelpers;
        helpers.GetHelpers(iLang, mHelpers);
    }
}

void ReadListRecords(SettingsManager& manager, const SNamed& named)
{
    Record<EditorCommon>(manager, ESM_EditorCommon).GetAllCommon();
    Record<EditorTypesInfo>(manager, ESM_EditorTypes).GetEditorTypesInfoMap();
    Record<ExtraSettings>(manager, ESM_ExtraSettings).GetProgramSettings();
    Record<EditorExtraSettings>(manager, ESM_EditorExtraSettings).GetEdExtraMap();
    auto& proxies = Record<ProxiesInfo>(manager, ESM_Proxies);
    for (const ProxyInfo& proxy : proxies.GetProxies())
        proxies.GetProxyURL(proxy.IDProxy);
    for (const ServerInfo& server : Record<ServersInfo>(manager, ESM_Servers).GetServerList(true))
        server.GetEffectivePass();
    Record<ConfirmationsInfo>(manager, ESM_Confirmations).GetConfirmations();
    Record<HybridFavorites>(manager, ESM_HybridFavorites).GetHybridFavorites();
    Record<LocalFavorites>(manager, ESM_LocalFavorites).GetLocalFavorites();
    Record<RemoteFavorites>(manager, ESM_RemoteFavorites).GetRemoteFavorites();
    // The list may be null, unlike the record itself, which Record has checked.
    if (RecentFileList* pFiles = Record<RecentFiles>(manager, ESM_RecentFiles).GetRecentFiles())
        for (const RecentFile& file : *pFiles)
            RecentFile::WithoutCredentials(file.ToOpen);
    Record<RecentProjects>(manager, ESM_RecentProjects).GetRecentProjects();
    Record<TemplatesInfo>(manager, ESM_Templates).GetTemplatesInfo();
    auto& windows = Record<WindowsInfo>(manager, ESM_Windows);
    for (int iWxId : named.m_setWindows)
        windows.GetWindowInfoByWinId(iWxId);
    // These strings include every value in TGlobalSettings, not just versions, so the comparison
    // also meets text that is no version.
    for (const std::string& sVersion : named.m_vVersions)
        CompareDatabaseVersions(sVersion, SettingsHelper::kDataBaseVersion);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_sWork = FuzzEnvironment().Root() + "SharedSettings.qbs";
    const std::string sEmpty = FuzzEnvironment().Root() + "empty.qbs";
    {
        // The scope closes the connection before FileText reads the finished file below.
        Connection db(sEmpty);
        LW_FUZZ_CHECK(db.Exec(FileText(SEED_SCHEMA_SQL)));
        // Ordering by name fixes each table's number, so a saved input fills the same tables on
        // every run with this schema.
        for (const std::string& sTable : db.Column("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))
            g_vTables.push_back({sTable, db.Column("SELECT name FROM pragma_table_info('" + sTable + "')").size()});
    }
    LW_FUZZ_CHECK(!g_vTables.empty());
    g_sEmpty = FileText(sEmpty);
    MakeSmallSeed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A journal left by an earlier input could be rolled back into the new file when SQLite opens
    // it.
    std::filesystem::remove(g_sWork + "-journal");
    {
        // The stream must be closed, and so flushed, before WriteRows opens the file.
        std::ofstream out(g_sWork, std::ios::binary | std::ios::trunc);
        out << g_sEmpty;
    }
    FuzzInput input(data, size);
    const SNamed named = WriteRows(input);
    SettingsManager manager;
    // Refusing the database is a valid outcome. Once this step succeeds, though, the next one must
    // succeed too.
    if (!manager.InitPreInterface(kApp, "2.0", g_sWork, g_sSeed))
        return 0;
    LW_FUZZ_CHECK(manager.InitPostInterface());
    ReadListRecords(manager, named);
    ReadLanguageRecords(manager, named);
    manager.Done();
    return 0;
}
