/*
 * Keeps editor options as named text values in memory and in one table, selected by application ID
 * and option set. The first access loads the matching rows, and getters then answer from the map.
 * Setters change the map first and write it in one transaction, restoring a snapshot if that
 * fails. A table of keys, defaults and member pointers connects the stored names with the fields
 * of SEditorCommonInfo.
 */
#include "EditorCommon.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"

namespace
{
const char* const kTable = "TEditorConfig";

// Ties a stored key to its default and to the bool it fills. A new option needs only a row in
// kOptions, since GetAllCommon and SetAllCommon both loop over that array.
struct SOption
{
    const char* szKey;
    bool bDefault;
    bool SEditorCommonInfo::*pField;
};

const SOption kOptions[] = {
    {"syntaxEnable", true, &SEditorCommonInfo::bSyntaxEnable},
    {"foldEnable", true, &SEditorCommonInfo::bFoldEnable},
    {"indentEnable", true, &SEditorCommonInfo::bIndentEnable},
    {"overTypeInitial", false, &SEditorCommonInfo::bOverTypeInitial},
    {"readOnlyInitial", false, &SEditorCommonInfo::bReadOnlyInitial},
    {"wrapModeInitial", false, &SEditorCommonInfo::bWrapModeInitial},
    {"displayEOLEnable", false, &SEditorCommonInfo::bDisplayEOLEnable},
    {"indentGuideEnable", false, &SEditorCommonInfo::bIndentGuideEnable},
    {"lineNumberEnable", true, &SEditorCommonInfo::bLineNumberEnable},
    {"longLineOnEnable", false, &SEditorCommonInfo::bLongLineNumberOnEnable},
    {"whiteSpaceEnable", false, &SEditorCommonInfo::bWhiteSpaceEnable},
    {"dndEnable", false, &SEditorCommonInfo::bDndEnable},
    {"autoCompQuotes", true, &SEditorCommonInfo::bAutoCompQuotes},
    {"autoCompCloseTags", true, &SEditorCommonInfo::bAutoCompCloseTags},
    {"autoCompEnable", true, &SEditorCommonInfo::bAutoCompEnable},
    {"multipleAutoCompEnable", true, &SEditorCommonInfo::bMultipleAutoCompEnable},
    {"wrapSelectionWithQuotes", true, &SEditorCommonInfo::bWrapInQuotes},
    {"editOpeningAndClosingTag", true, &SEditorCommonInfo::bEditOpenAndEnd},
};
}

EditorCommon::EditorCommon(int optionSet) : m_bLoaded(false), m_iIDEditorCommon(optionSet)
{
}

// The copy takes the map but starts as not loaded, so its first access reads the table again and
// overwrites entries of the same name. The base is built afresh rather than copied.
EditorCommon::EditorCommon(const EditorCommon& other)
    : SettsBase(), m_bLoaded(false), m_iIDEditorCommon(other.m_iIDEditorCommon), m_mapSettings(other.m_mapSettings)
{
}

EditorCommon::~EditorCommon() = default;

void EditorCommon::ReadFromDB()
{
    // Without a database nothing is marked as loaded, so a later call tries again once m_pDB is
    // set.
    if (m_bLoaded || m_pDB == nullptr)
        return;
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM %s WHERE %s=%d AND %s=%d", kTable, "IDApp", m_iIDApp, "IDEditorCommon", m_iIDEditorCommon);
    if (!m_pDB->ExecQuery(kTable, sql))
        return;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        SEditorSetting setting;
        setting.sValue = m_pDB->GetStringFieldQuery("ECValue", "");
        setting.iFormat = m_pDB->GetIntFieldQuery("ECFormat", 0);
        // Marks the entry as an existing row, which makes WriteEntry choose UPDATE over INSERT.
        setting.bInDatabase = true;
        m_mapSettings[m_pDB->GetStringFieldQuery("ECName", "")] = setting;
    }
    m_pDB->FinalizeQuery();
    m_bLoaded = true;
}

bool EditorCommon::GetBoolValue(const char* key, bool defaultValue)
{
    ReadFromDB();
    auto found = m_mapSettings.find(key);
    // The default applies only when the key is absent. A stored value other than "1", even an
    // empty one, reads as false.
    return found == m_mapSettings.end() ? defaultValue : found->second.sValue == "1";
}

// Changes memory only and reports whether the text differs. A key not yet in the map starts with
// an empty value, so its first assignment counts as a change even when it equals the default.
bool EditorCommon::SetBoolValueByKey(const char* key, bool value)
{
    ReadFromDB();
    SEditorSetting& setting = m_mapSettings[key];
    std::string previous = setting.sValue;
    setting.sValue = value ? "1" : "0";
    return setting.sValue != previous;
}

bool EditorCommon::SetValue(const char* key, bool value)
{
    std::map<std::string, SEditorSetting> before = m_mapSettings;
    // False is returned both for an unchanged value and for a failed write.
    if (!SetBoolValueByKey(key, value))
        return false;
    return WriteOrRestore(before);
}

bool EditorCommon::WriteOrRestore(std::map<std::string, SEditorSetting>& before)
{
    // Memory keeps what the table holds when the write fails.
    if (WriteToDB())
        return true;
    m_mapSettings.swap(before);
    return false;
}

// Options without a row take their default from kOptions, and reading them adds no entry to the
// map.
SEditorCommonInfo EditorCommon::GetAllCommon()
{
    ReadFromDB();
    SEditorCommonInfo info;
    for (const SOption& option : kOptions)
        info.*option.pField = GetBoolValue(option.szKey, option.bDefault);
    return info;
}

bool EditorCommon::SetAllCommon(const SEditorCommonInfo& info)
{
    ReadFromDB();
    // Taken after loading, so a failed write brings back the rows that were read.
    std::map<std::string, SEditorSetting> before = m_mapSettings;
    int changes = 0;
    for (const SOption& option : kOptions)
        changes += SetBoolValueByKey(option.szKey, info.*option.pField) ? 1 : 0;
    // All options are changed in memory before a single write. The result is false when nothing
    // differed, and no transaction is started then.
    return changes > 0 && WriteOrRestore(before);
}

bool EditorCommon::WriteEntry(const std::string& key, const SEditorSetting& setting)
{
    CppSQLite3Buffer sql;
    // %Q quotes the key and the value, while %s inserts table and column names unquoted. In the
    // INSERT the column names and values must keep the same order, with IDEditorCommon before
    // IDApp.
    if (setting.bInDatabase)
        sql.format("UPDATE %s SET %s=%Q, %s=%d WHERE %s=%Q AND %s=%d AND %s=%d;", kTable, "ECValue",
                   setting.sValue.c_str(), "ECFormat", setting.iFormat, "ECName", key.c_str(), "IDApp", m_iIDApp,
                   "IDEditorCommon", m_iIDEditorCommon);
    else
        sql.format("INSERT INTO %s (%s, %s, %s, %s, %s) VALUES ( %d, %d, %Q, %Q, %d );", kTable, "IDEditorCommon",
                   "IDApp", "ECName", "ECValue", "ECFormat", m_iIDEditorCommon, m_iIDApp, key.c_str(),
                   setting.sValue.c_str(), setting.iFormat);
    return m_pDB->ExecDML(sql);
}

// Writes every entry of the map, not just the changed ones, and stops at the first failure.
bool EditorCommon::WriteToDB()
{
    if (m_pDB == nullptr || !m_pDB->BeginTransaction())
        return false;
    for (const auto& [key, setting] : m_mapSettings)
    {
        if (!WriteEntry(key, setting))
        {
            m_pDB->RollbackTransaction();
            return false;
        }
    }
    if (!m_pDB->CommitTransaction())
    {
        // A failed commit can leave the transaction open, so it is rolled back explicitly.
        m_pDB->RollbackTransaction();
        return false;
    }
    // The flags change only after the commit. If they were set earlier, a rollback would leave
    // entries marked as rows that do not exist, and later updates would find nothing to change.
    for (auto& entry : m_mapSettings)
        entry.second.bInDatabase = true;
    return true;
}
