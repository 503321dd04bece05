/*
 * Keeps the named settings of one application in a map that is filled from the database on first
 * use. Getters read from the map and fall back to a default when a name is missing or stored in
 * another format. Setters write to the database first and change the map after that succeeded, so
 * the two stay in step. They refuse to work until a complete read has set m_bLoaded.
 */
#include "ExtraSettings.h"

#include "CppSQLite3.h"
#include "ProgramDefaults.h"

#include <climits>
#include <sstream>
#include <vector>

namespace
{
const char* const kTable = "TExtraSettings";
}

ExtraSettings::ExtraSettings() : m_bLoaded(false)
{
}

ExtraSettings::~ExtraSettings() = default;

// Does nothing once loaded. Without a database or after a failed query m_bLoaded stays false, so
// the next getter or setter tries again.
void ExtraSettings::ReadFromDB()
{
    if (m_bLoaded || m_pDB == nullptr)
        return;
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM %s WHERE %s=%d", kTable, "IDApp", m_iIDApp);
    if (!m_pDB->ExecQuery(kTable, sql))
        return;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        SProgramData data;
        data.sValue = m_pDB->GetStringFieldQuery("ESValue", "");
        data.eFormat = static_cast<EDataType>(m_pDB->GetIntFieldQuery("ESFormat", 0));
        data.iId = m_pDB->GetIntFieldQuery("IDExtraSettings", 0);
        // The name is the key, so of two rows with one name the later one read wins.
        m_mapProgramSettings[m_pDB->GetStringFieldQuery("ESName", "")] = data;
    }
    // The loop can also end on an error, so the rows count as complete only after this check.
    const bool bFailed = m_pDB->QueryFailed();
    m_pDB->FinalizeQuery();
    if (bFailed)
    {
        // A setting never read would be inserted a second time by a setter.
        m_mapProgramSettings.clear();
        return;
    }
    m_bLoaded = true;
}

// Clearing the flag makes ReadFromDB query again; the result tells whether that read completed.
bool ExtraSettings::ReloadDB()
{
    m_bLoaded = false;
    ReadFromDB();
    return m_bLoaded;
}

// Hands out the cached map itself, not a copy: a change made through the reference reaches later
// getters but is not written to the database.
std::map<std::string, SProgramData>& ExtraSettings::GetProgramSettings()
{
    ReadFromDB();
    return m_mapProgramSettings;
}

int ExtraSettings::GetProgramSettingAsInt(const std::string& name, int defaultValue)
{
    ReadFromDB();
    auto found = m_mapProgramSettings.find(name);
    if (found == m_mapProgramSettings.end() || found->second.eFormat != EDT_Int)
        return defaultValue;
    // Reading into a long long lets the range check see values too large for an int: "3000000000"
    // gives the default. Text after the number is ignored, so "12px" gives 12.
    std::istringstream in(found->second.sValue);
    long long number = 0;
    // Texts that do not begin with a number that fits an int answer the default.
    if (!(in >> number) || number < INT_MIN || number > INT_MAX)
        return defaultValue;
    return static_cast<int>(number);
}

std::string ExtraSettings::GetProgramSettingAsString(const std::string& name, const std::string& defaultValue)
{
    ReadFromDB();
    auto found = m_mapProgramSettings.find(name);
    if (found == m_mapProgramSettings.end() || found->second.eFormat != EDT_String)
        return defaultValue;
    return found->second.sValue;
}

// Takes the default from ProgramDefaults by the same name, for callers that have none of their
// own.
int ExtraSettings::GetProgramSettingAsInt(const std::string& name)
{
    return GetProgramSettingAsInt(name, ProgramDefaults::Int(name));
}

std::string ExtraSettings::GetProgramSettingAsString(const std::string& name)
{
    return GetProgramSettingAsString(name, ProgramDefaults::Text(name));
}

// Inserts an unknown name and updates a known one. An unchanged value returns true without a
// write.
bool ExtraSettings::SetProgramSetting(const std::string& name, const std::string& value, EDataType format)
{
    ReadFromDB();
    if (!m_bLoaded)
        return false;
    auto found = m_mapProgramSettings.find(name);
    if (found == m_mapProgramSettings.end())
    {
        // The new row's id is kept in the map, since a later update addresses the row by it.
        int id = InsertSettingInDb(name, value, format);
        if (id == -1)
            return false;
        m_mapProgramSettings[name] = SProgramData{value, format, id};
        return true;
    }
    SProgramData& data = found->second;
    if (data.sValue == value)
        return true;
    // On failure the map keeps the old value, which is still what the table holds.
    if (!UpdateSettingInDb(data.iId, name, value, format))
        return false;
    data.sValue = value;
    data.eFormat = format;
    return true;
}

bool ExtraSettings::SetProgramSetting(const std::string& name, int value)
{
    return SetProgramSetting(name, IntToStr(value), EDT_Int);
}

// Returns the id of the new row, or -1 without a database or when the insert fails. The entries of
// fields and values pair up by position.
int ExtraSettings::InsertSettingInDb(const std::string& name, const std::string& value, EDataType format)
{
    if (m_pDB == nullptr)
        return -1;
    std::vector<std::string> fields = {"IDApp", "ESName", "ESValue", "ESFormat"};
    std::vector<std::string> values = {IntToStr(m_iIDApp), name, value, IntToStr(format)};
    if (!m_pDB->InsertIntoTable(kTable, fields, values))
        return -1;
    return m_pDB->LastRowId();
}

// Finds the row by its id and rewrites its four columns, the name included.
bool ExtraSettings::UpdateSettingInDb(int rowKey, const std::string& name, const std::string& value, EDataType format)
{
    if (m_pDB == nullptr)
        return false;
    std::vector<std::string> fields = {"IDApp", "ESName", "ESValue", "ESFormat"};
    std::vector<std::string> values = {IntToStr(m_iIDApp), name, value, IntToStr(format)};
    CppSQLite3Buffer where;
    return m_pDB->UpdateTable(kTable, fields, values, where.format("%s=%d", "IDExtraSettings", rowKey));
}
