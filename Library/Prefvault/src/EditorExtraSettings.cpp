/*
 * Caches extra editor styles in a map of languages, each holding its settings by name. The first
 * getter reads the whole table, and replacing the map writes its entries inside a transaction. A
 * failed read or write empties the cache and leaves it marked as not loaded, so the next access
 * goes back to the table.
 */
#include "EditorExtraSettings.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"
#include "WriteTransaction.h"

#include <vector>

namespace
{
const char* const kTable = "TEditorExtraSetts";
}

EditorExtraSettings::EditorExtraSettings() : m_bLoaded(false) {}

EditorExtraSettings::~EditorExtraSettings() = default;

void EditorExtraSettings::ReadFromDB()
{
    if (m_bLoaded || m_pDB == nullptr)
        return;
    m_mapEdExtra.clear();
    const std::string sSQL = std::string("SELECT * FROM ") + kTable;
    if (!m_pDB->ExecQuery(kTable, sSQL.c_str()))
        return;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        EdExtraSett oSett;
        oSett.IDLang = m_pDB->GetIntFieldQuery("IDLang", 0);
        oSett.SettName = m_pDB->GetStringFieldQuery("SettName", "");
        oSett.DisplayName = m_pDB->GetStringFieldQuery("DisplayName", "");
        oSett.Foreground = m_pDB->GetIntFieldQuery("Foreground", 0);
        oSett.Background = m_pDB->GetIntFieldQuery("Background", 0);
        oSett.Fontname = m_pDB->GetStringFieldQuery("Fontname", "");
        oSett.Fontsize = m_pDB->GetIntFieldQuery("Fontsize", 0);
        oSett.Fontstyle = m_pDB->GetIntFieldQuery("Fontstyle", 0);
        m_mapEdExtra[oSett.IDLang][oSett.SettName] = oSett;
    }
    // The loop may also have ended because of an error, so a partial map is thrown away instead of
    // being taken for the whole table.
    if (!FinishQuery(m_pDB))
    {
        m_mapEdExtra.clear();
        return;
    }
    m_bLoaded = true;
}

// Clearing the flag forces a new read, and the same flag then tells whether that read succeeded.
bool EditorExtraSettings::ReloadDB()
{
    m_bLoaded = false;
    ReadFromDB();
    return m_bLoaded;
}

std::map<int, EditorExtraSettings::SettingsOfLanguage> EditorExtraSettings::GetEdExtraMap()
{
    ReadFromDB();
    return m_mapEdExtra;
}

// Replaces the whole map in memory, but entries missing from mapExtra are not deleted from the
// table. m_bLoaded stays as it was, so if nothing had been read before, the next getter loads the
// table over this map.
bool EditorExtraSettings::SetEdExtraMap(const std::map<int, SettingsOfLanguage>& mapExtra)
{
    m_mapEdExtra = mapExtra;
    return WriteToDB();
}

bool EditorExtraSettings::WriteToDB()
{
    if (m_pDB == nullptr)
        return false;
    // An empty map counts as success and starts no transaction.
    if (m_mapEdExtra.empty())
        return true;
    if (RunInTransaction(m_pDB, [this] { return WriteRows(); }))
        return true;
    // Memory now holds values that were not stored, so it is dropped and the next getter reads the
    // table.
    m_bLoaded = false;
    m_mapEdExtra.clear();
    return false;
}

bool EditorExtraSettings::WriteRows()
{
    // Names and values are matched by position, so a new column has to be added at the same place
    // in both lists.
    static const std::vector<std::string> vFields = {"IDLang",     "SettName", "DisplayName", "Foreground",
                                                     "Background", "Fontname", "Fontsize",    "Fontstyle"};
    CppSQLite3Buffer oWhere;
    for (const auto& rLanguage : m_mapEdExtra)
    {
        for (const auto& rEntry : rLanguage.second)
        {
            const EdExtraSett& r = rEntry.second;
            const std::vector<std::string> vValues = {
                IntToStr(r.IDLang),     r.SettName, r.DisplayName,        IntToStr(r.Foreground),
                IntToStr(r.Background), r.Fontname, IntToStr(r.Fontsize), IntToStr(r.Fontstyle)};
            // The row is chosen by the fields of the entry, not by the map keys it is filed under.
            // %Q is needed because SettName is free text, and each format call replaces the
            // condition of the previous row.
            oWhere.format("%s=%d AND %s=%Q", "IDLang", r.IDLang, "SettName", r.SettName.c_str());
            if (!m_pDB->UpdateTable(kTable, vFields, vValues, static_cast<const char*>(oWhere)))
                return false;
        }
    }
    return true;
}

// Uses find at both levels, so asking for an unknown language adds no empty map. rOut stays
// untouched when the result is false.
bool EditorExtraSettings::GetEdExtraSett(int iIDLang, const std::string& sSettName, EdExtraSett& rOut)
{
    ReadFromDB();
    auto language = m_mapEdExtra.find(iIDLang);
    if (language == m_mapEdExtra.end())
        return false;
    auto found = language->second.find(sSettName);
    if (found == language->second.end())
        return false;
    rOut = found->second;
    return true;
}
