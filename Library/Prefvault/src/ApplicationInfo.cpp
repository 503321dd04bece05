/*
 * Finds or creates the TApplications row of one application name and keeps its key, version and
 * sharing flags in memory. Init supplies the store handle and the name and must come first, since
 * ReadAppInfo and UpdateAppInfo do nothing without a handle. ReadAppInfo loads the row once, and
 * UpdateAppInfo goes through it before choosing between insert and update. Both rely on a key of
 * -1 meaning that no row is known.
 */
#include "ApplicationInfo.h"

#include "CppSQLite3.h"
#include "SettsBase.h"
#include "SharedSettsDB.h"

#include <vector>

namespace
{
const char* const kTable = "TApplications";
}

ApplicationInfo::ApplicationInfo()
    : m_pDB(nullptr), m_bOwnsDB(false), m_bLoaded(false), m_nIDApp(-1), m_bUsesCommonEditor(true),
      m_bUsesCommonServers(true), m_bUsesCommonProxies(true), m_bUsesCommonTemplates(true)
{
}

ApplicationInfo::~ApplicationInfo()
{
    if (m_bOwnsDB)
        delete m_pDB;
}

// Borrows the handle: the caller keeps ownership and the destructor does not delete it.
bool ApplicationInfo::Init(const std::string& appName, SharedSettsDB* db)
{
    m_pDB = db;
    m_bOwnsDB = false;
    m_sAppName = appName;
    return true;
}

bool ApplicationInfo::Init(const std::string& appName, const std::string& dbPath)
{
    SharedSettsDB* db = nullptr;
    try
    {
        db = new SharedSettsDB();
    }
    catch (CppSQLite3Exception&)
    {
        return false;
    }
    if (!db->Init(dbPath.c_str()))
    {
        delete db;
        return false;
    }
    // The old handle is freed only once the new one has opened, so a failed call leaves the object
    // bound as before.
    if (m_bOwnsDB)
        delete m_pDB;
    m_pDB = db;
    m_bOwnsDB = true;
    m_sAppName = appName;
    return true;
}

void ApplicationInfo::ReadAppInfo()
{
    if (m_bLoaded || m_pDB == nullptr)
        return;
    CppSQLite3Buffer sql;
    // %Q quotes the name and doubles a quote inside it, so O'Neil becomes 'O''Neil'.
    sql.format("SELECT * FROM %s WHERE %s=%Q", kTable, "AppName", m_sAppName.c_str());
    if (!m_pDB->ExecQuery(kTable, sql))
        return;
    // Further rows with the same name are only noted in the loop; deleting them waits until the
    // query is finalized, so the table does not change while it is being stepped. If keys 3 and 8
    // come back in that order, 3 is kept and 8 deleted.
    std::vector<int> duplicates;
    bool first = true;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        int id = m_pDB->GetIntFieldQuery("IDApp", 0);
        if (!first)
        {
            duplicates.push_back(id);
            continue;
        }
        first = false;
        m_nIDApp = id;
        m_bUsesCommonEditor = m_pDB->GetIntFieldQuery("UsesCommonEditor", 0) != 0;
        m_bUsesCommonServers = m_pDB->GetIntFieldQuery("UsesCommonServers", 0) != 0;
        m_bUsesCommonProxies = m_pDB->GetIntFieldQuery("UsesCommonProxies", 0) != 0;
        m_bUsesCommonTemplates = m_pDB->GetIntFieldQuery("UsesCommonTemplates", 0) != 0;
        m_sAppVersion = m_pDB->GetStringFieldQuery("AppVersion", "");
    }
    m_pDB->FinalizeQuery();
    for (int id : duplicates)
    {
        sql.format("DELETE FROM %s WHERE %s=%d", kTable, "IDApp", id);
        m_pDB->ExecDML(sql);
    }
    // Also set when no row matched; m_nIDApp is then still -1, which makes UpdateAppInfo insert
    // one.
    m_bLoaded = true;
}

void ApplicationInfo::UpdateAppInfo(const std::string& appVersion, int usesCommonEditor, int usesCommonServers,
                                    int usesCommonProxies, int usesCommonTemplates)
{
    if (m_pDB == nullptr)
        return;
    // Four flags of 1 add up to 4, and a 1 is not written to an existing row, so with an unchanged
    // version there is nothing to store.
    if (m_sAppVersion == appVersion && m_nIDApp != -1 &&
        usesCommonEditor + usesCommonServers + usesCommonProxies + usesCommonTemplates == 4)
        return;
    ReadAppInfo();
    if (m_nIDApp == -1)
    {
        std::vector<std::string> fields = {"AppName", "UsesCommonEditor", "UsesCommonServers", "UsesCommonProxies",
                                 "UsesCommonTemplates", "AppVersion"};
        std::vector<std::string> values = {m_sAppName,
                                 IntToStr(usesCommonEditor),
                                 IntToStr(usesCommonServers),
                                 IntToStr(usesCommonProxies),
                                 IntToStr(usesCommonTemplates),
                                 appVersion};
        if (m_pDB->InsertIntoTable(kTable, fields, values))
            m_nIDApp = m_pDB->LastRowId();
    }
    else
    {
        std::vector<std::string> fields = {"AppVersion"};
        std::vector<std::string> values = {appVersion};
        const std::pair<const char*, int> sharing[] = {{"UsesCommonEditor", usesCommonEditor},
                                                       {"UsesCommonServers", usesCommonServers},
                                                       {"UsesCommonProxies", usesCommonProxies},
                                                       {"UsesCommonTemplates", usesCommonTemplates}};
        for (const auto& [column, value] : sharing)
        {
            // Skipping a 1 lets a stored 0 survive: flags 1, 0, 1, 1 update only AppVersion and
            // UsesCommonServers.
            if (value == 1)
                continue;
            fields.push_back(column);
            values.push_back(IntToStr(value));
        }
        CppSQLite3Buffer where;
        m_pDB->UpdateTable(kTable, fields, values, where.format("%s=%d", "IDApp", m_nIDApp));
    }
    m_sAppVersion = appVersion;
}
