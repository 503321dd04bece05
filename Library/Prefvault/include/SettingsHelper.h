#pragma once

#include "SettsBase.h"

#include <map>
#include <string>
#include <type_traits>
#include <vector>

class ApplicationInfo;
class EditorCommon;
class IFileSystem;
class SharedSettsDB;

// One column of a table as PRAGMA table_info describes it.
struct SFieldInfo
{
    std::string sName;
    std::string sType;
    bool bNotNull = false;
    std::string sDefault;
    bool bPrimaryKey = false;
};

// > 0 when `first` is the newer version, < 0 when older, 0 when equal. A
// missing component counts as 0, so "1.0" is older than "1.0.10".
int CompareDatabaseVersions(const std::string& first, const std::string& second);
bool CopyTable(SharedSettsDB* from, SharedSettsDB* to, const std::string& table);
bool TableExists(SharedSettsDB* db, const std::string& name);
bool RecordExists(SharedSettsDB* db, const std::string& table, const std::string& field, int value);
bool AddFieldToTable(SharedSettsDB* db, const std::string& table, const SFieldInfo& field);
std::string StdMakeLower(const std::string& text);

// The settings type of a record class.
template <class T> int SettingsTypeOf()
{
    static_assert(std::is_base_of<SettsBase, T>::value, "settings records derive from SettsBase");
    return T::GetSettingsType();
}

// A new record object of a settings type; EditorCommon takes option set 1.
template <class T> SettsBase* NewSettingsRecord()
{
    return new T();
}
template <> SettsBase* NewSettingsRecord<EditorCommon>();

// Brings up the shared settings database for one application: creates it
// from the seed, opens it, registers the application's row, upgrades the
// schema, and hands out one record object per settings type.
class SettingsHelper
{
public:
    static const char* const kDataBaseVersion;

    SettingsHelper();
    virtual ~SettingsHelper();
    SettingsHelper(const SettingsHelper&) = delete;
    SettingsHelper& operator=(const SettingsHelper&) = delete;

    // The application migrates its own data here.
    virtual bool UpdateApplicationData() = 0;
    // A new, unopened store owned by the caller.
    virtual SharedSettsDB* CreateDataBase();

    bool Init(const std::string& appName, const std::string& appVersion, const std::string& dbPath,
              const std::string& seedPath);
    void Done();
    const char* GetLastError() const { return m_sLastError.c_str(); }
    // Where this start moved an unreadable settings file; empty when it did not.
    const std::string& GetMovedAsidePath() const { return m_sMovedAsidePath; }
    bool Clear() { return m_bInitialized; }

    // The record object of T's settings type, owned by this helper.
    template <class T> bool GetInfo(T** out)
    {
        if (!m_bInitialized)
            return false;
        int id = SettingsTypeOf<T>();
        auto found = m_mapSettings.find(id);
        if (found == m_mapSettings.end())
        {
            SettsBase* record = NewSettingsRecord<T>();
            record->OpenDB(m_pSettingsDB, m_nIDApp);
            found = m_mapSettings.emplace(id, record).first;
        }
        *out = static_cast<T*>(found->second);
        return true;
    }

    // Schema upgrade from the seed database.
    bool UpdateTableStructure(const std::string& seedPath);
    bool GetTablesList(SharedSettsDB* db, std::vector<std::string>& tables);
    bool UpgradeTable(SharedSettsDB* seed, SharedSettsDB* db, const std::string& table);
    bool GetFieldsList(SharedSettsDB* db, const std::string& table, std::vector<SFieldInfo>& fields);
    // Drops the seed's model tables that came with a copy of the seed.
    bool CleanDB();
    bool UpgradeDB(const std::string& seedPath);
    // At the current version: adds the tables and columns of the seed that
    // the user's file lacks, touching no existing row.
    bool AddMissingSchema(const std::string& seedPath, bool& changed);

protected:
    std::string m_sDataBaseVersion;
    std::string m_sAppVersion;
    SharedSettsDB* m_pSettingsDB;
    ApplicationInfo* m_pAppInfo;
    bool m_bInitialized;
    std::string m_sLastError;
    // What the system said about the failure in m_sLastError, for the log.
    std::string m_sLastErrorReason;
    std::string m_sMovedAsidePath;
    int m_nIDApp;
    std::map<int, SettsBase*> m_mapSettings;
    IFileSystem* m_pFileSystem;

private:
    enum EOpenResult
    {
        EOR_Open,
        EOR_Unreadable,
        EOR_Failed,
    };

    using SchemaMap = std::map<std::string, std::vector<SFieldInfo>>;

    bool AddMissingTablesAndColumns(SharedSettsDB* seed, const SchemaMap& seedSchema, const SchemaMap& userSchema,
                                    bool& changed);
    bool Start(const std::string& appName, const std::string& appVersion, const std::string& dbPath,
               const std::string& seedPath);
    bool EnsureDatabaseFile(const std::string& dbPath, const std::string& seedPath);
    EOpenResult OpenDatabase(const std::string& dbPath);
    bool MoveAside(const std::string& dbPath, std::string& movedTo);
    bool OpenOrRecreate(const std::string& dbPath, const std::string& seedPath);
    bool BringSchemaUpToDate(const std::string& seedPath, bool upgrade);
    bool RegisterApplication();
    bool NeedsMigration(const std::string& appVersion, bool upgraded) const;
    SharedSettsDB* OpenSeed(const std::string& seedPath);
    void CloseDatabase();
    void Log(const std::string& line) const;
};
