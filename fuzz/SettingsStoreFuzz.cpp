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
    size_t m_uColumns = 0;
};

std::vector<STable> g_vTables;
std::string g_sEmpty;
std::string g_sWork;

class Connection
{
public:
    explicit Connection(const std::string& sPath) { sqlite3_open(sPath.c_str(), &m_pDB); }
    ~Connection() { sqlite3_close(m_pDB); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Exec(const std::string& sSQL) { return sqlite3_exec(m_pDB, sSQL.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The first column of every row an SQL statement gives, as text.
    std::vector<std::string> Column(const std::string& sSQL)
    {
        std::vector<std::string> vValues;
        sqlite3_stmt* pStmt = nullptr;
        if (sqlite3_prepare_v2(m_pDB, sSQL.c_str(), -1, &pStmt, nullptr) != SQLITE_OK)
            return vValues;
        while (sqlite3_step(pStmt) == SQLITE_ROW)
        {
            const unsigned char* pText = sqlite3_column_text(pStmt, 0);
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

void BindValue(sqlite3_stmt* pStmt, int iColumn, FuzzInput& input)
{
    switch (input.TakeInt(4))
    {
    case 0:
    {
        const std::string sText = input.TakeField();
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

// Rows of the input's tables, each column a value of the type the input picks.
void WriteRows(FuzzInput& input)
{
    Connection db(g_sWork);
    db.Exec("BEGIN");
    while (!input.Empty())
    {
        const STable& table = g_vTables[input.TakeInt(static_cast<uint32_t>(g_vTables.size() - 1))];
        std::string sSQL = "INSERT OR REPLACE INTO " + table.m_sName + " VALUES (?";
        for (size_t i = 1; i < table.m_uColumns; ++i)
            sSQL += ",?";
        sSQL += ")";
        sqlite3_stmt* pStmt = nullptr;
        LW_FUZZ_CHECK(sqlite3_prepare_v2(db.Handle(), sSQL.c_str(), -1, &pStmt, nullptr) == SQLITE_OK);
        for (size_t i = 0; i < table.m_uColumns; ++i)
            BindValue(pStmt, static_cast<int>(i + 1), input);
        sqlite3_step(pStmt);
        sqlite3_finalize(pStmt);
    }
    db.Exec("COMMIT");
}

std::set<int> Ids(Connection& db, const std::string& sSQL)
{
    std::set<int> setIds;
    for (const std::string& sValue : db.Column(sSQL))
        setIds.insert(std::atoi(sValue.c_str()));
    return setIds;
}

template <class T> T& Record(SettingsManager& manager, ESM_SettingsType eType)
{
    void* pRecord = nullptr;
    LW_FUZZ_CHECK(manager.GetInfo(eType, pRecord) && pRecord != nullptr);
    return *static_cast<T*>(pRecord);
}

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
void ReadLanguageRecords(SettingsManager& manager, Connection& db)
{
    std::set<int> setLangs;
    for (const auto& [iLang, info] : Record<LanguagesInfo>(manager, ESM_Languages).GetLanguagesInfoMap())
        setLangs.insert(iLang);
    for (const char* pTable : {"TEditorKeywords", "TEditorStyles", "TSnippets", "TUserSnippets", "THelpers",
                               "TEditorAutoKeywords", "TEditorExtraSetts", "TEditorTypes"})
    {
        const std::set<int> setMore = Ids(db, std::string("SELECT DISTINCT IDLang FROM ") + pTable);
        setLangs.insert(setMore.begin(), setMore.end());
    }
    const std::set<int> setKeyIndexes = Ids(db, "SELECT DISTINCT KeyIndex FROM TEditorKeywords");
    auto& keywords = Record<LanguagesKeywords>(manager, ESM_LanguagesKeywords);
    auto& styles = Record<LanguagesStyles>(manager, ESM_LanguagesStyles);
    auto& snippets = Record<SnippetsInfo>(manager, ESM_Snippets);
    auto& helpers = Record<HelpersInfo>(manager, ESM_Helpers);
    for (int iLang : setLangs)
    {
        ReadKeywords(keywords, iLang, setKeyIndexes);
        unsigned long uCount = 0;
        styles.GetLanguageStyles(iLang, uCount);
        std::vector<SnippetInfo> vSnippets;
        snippets.GetSnippets(iLang, vSnippets);
        std::map<int, HelperInfo> mHelpers;
        helpers.GetHelpers(iLang, mHelpers);
    }
}

void ReadListRecords(SettingsManager& manager, Connection& db)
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
    if (RecentFileList* pFiles = Record<RecentFiles>(manager, ESM_RecentFiles).GetRecentFiles())
        for (const RecentFile& file : *pFiles)
            RecentFile::WithoutCredentials(file.ToOpen);
    Record<RecentProjects>(manager, ESM_RecentProjects).GetRecentProjects();
    Record<TemplatesInfo>(manager, ESM_Templates).GetTemplatesInfo();
    auto& windows = Record<WindowsInfo>(manager, ESM_Windows);
    for (int iWxId : Ids(db, "SELECT DISTINCT wxID FROM tWindows"))
        windows.GetWindowInfoByWinId(iWxId);
    for (const std::string& sVersion : db.Column("SELECT GlobalValue FROM TGlobalSettings UNION SELECT AppVersion FROM TApplications"))
        CompareDatabaseVersions(sVersion, SettingsHelper::kDataBaseVersion);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_sWork = FuzzEnvironment().Root() + "SharedSettings.qbs";
    const std::string sEmpty = FuzzEnvironment().Root() + "empty.qbs";
    {
        Connection db(sEmpty);
        LW_FUZZ_CHECK(db.Exec(FileText(SEED_SCHEMA_SQL)));
        for (const std::string& sTable : db.Column("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))
            g_vTables.push_back({sTable, db.Column("SELECT name FROM pragma_table_info('" + sTable + "')").size()});
    }
    LW_FUZZ_CHECK(!g_vTables.empty());
    g_sEmpty = FileText(sEmpty);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::filesystem::remove(g_sWork + "-journal");
    {
        std::ofstream out(g_sWork, std::ios::binary | std::ios::trunc);
        out << g_sEmpty;
    }
    FuzzInput input(data, size);
    WriteRows(input);
    SettingsManager manager;
    if (!manager.InitPreInterface(kApp, "2.0", g_sWork, TestEnvironment::ResourcesFolder() + "SharedSettings.qbs"))
        return 0;
    LW_FUZZ_CHECK(manager.InitPostInterface());
    Connection db(g_sWork);
    ReadListRecords(manager, db);
    ReadLanguageRecords(manager, db);
    manager.Done();
    return 0;
}
