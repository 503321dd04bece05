/*
 * Caches the editor's style types by TypeIndex and stores them in one table. Getters load all rows
 * on first use and answer from the map. Setters update the map first and then write the rows
 * inside a transaction; if that fails, the whole cache is forgotten so that memory does not keep
 * values the table may lack. Callers can replace the complete map or merge a list into it.
 */
#include "EditorTypesInfo.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"
#include "WriteTransaction.h"

namespace
{
const char* const kTable = "TEditorTypes";
}

EditorTypesInfo::EditorTypesInfo() : m_bLoaded(false) {}

EditorTypesInfo::~EditorTypesInfo() = default;

void EditorTypesInfo::ReadFromDB()
{
    if (m_bLoaded || m_pDB == nullptr)
        return;
    m_mapEditorTypesInfo.clear();
    const std::string sSQL = std::string("SELECT * FROM ") + kTable;
    if (!m_pDB->ExecQuery(kTable, sSQL.c_str()))
        return;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        EditorTypeInfo oType;
        oType.TypeIndex = m_pDB->GetIntFieldQuery("TypeIndex", 0);
        oType.TypeName = m_pDB->GetStringFieldQuery("TypeName", "");
        oType.Foreground = m_pDB->GetIntFieldQuery("Foreground", 0);
        oType.Background = m_pDB->GetIntFieldQuery("Background", 0);
        oType.Fontname = m_pDB->GetStringFieldQuery("Fontname", "");
        oType.Fontsize = m_pDB->GetIntFieldQuery("Fontsize", 0);
        oType.FontStyle = m_pDB->GetIntFieldQuery("FontStyle", 0);
        oType.LetterCase = m_pDB->GetIntFieldQuery("LetterCase", 0);
        oType.IDLang = m_pDB->GetIntFieldQuery("IDLang", 0);
        // TypeIndex is the only key, so if several rows share one, the row read last stays in the
        // map.
        m_mapEditorTypesInfo[oType.TypeIndex] = oType;
    }
    // A loop that ended through an error looks like a finished one, so the partial map is
    // discarded and m_bLoaded stays false.
    if (!FinishQuery(m_pDB))
    {
        m_mapEditorTypesInfo.clear();
        return;
    }
    m_bLoaded = true;
}

// Returns whether the new read succeeded. After a failed query the map is empty, because
// ReadFromDB clears it before asking the database.
bool EditorTypesInfo::ReloadDB()
{
    m_bLoaded = false;
    ReadFromDB();
    return m_bLoaded;
}

// Clears the flag together with the map. With the flag still set, the getters would treat the
// empty map as the content of the table.
void EditorTypesInfo::Forget()
{
    m_bLoaded = false;
    m_mapEditorTypesInfo.clear();
}

std::map<int, EditorTypeInfo> EditorTypesInfo::GetEditorTypesInfoMap()
{
    ReadFromDB();
    return m_mapEditorTypesInfo;
}

// Types missing from mapTypes disappear from memory, but no row is deleted from the table.
bool EditorTypesInfo::SetEditorTypesInfoMap(const std::map<int, EditorTypeInfo>& mapTypes)
{
    m_mapEditorTypesInfo = mapTypes;
    return WriteToDB();
}

bool EditorTypesInfo::WriteToDB()
{
    if (m_pDB == nullptr)
        return false;
    // With nothing to write, the call succeeds without starting a transaction.
    if (m_mapEditorTypesInfo.empty())
        return true;
    const bool bWritten = RunInTransaction(m_pDB,
                                           [this]
                                           {
                                               for (const auto& rEntry : m_mapEditorTypesInfo)
                                               {
                                                   // Returning false at the first failed row ends the
                                                   // callback, and the failure reaches the caller
                                                   // through bWritten.
                                                   if (!WriteTypeInfoToDB(rEntry.second))
                                                       return false;
                                               }
                                               return true;
                                           });
    if (!bWritten)
        Forget();
    return bWritten;
}

// Writes one type and leaves the map alone. Both setters call it inside their transaction, so a
// list of types is handled as one unit.
bool EditorTypesInfo::WriteTypeInfoToDB(const EditorTypeInfo& rInfo)
{
    if (m_pDB == nullptr)
        return false;
    // Values are matched to these names by position, so both lists must keep the same order and
    // length. IDApp is written as -1 for every type.
    static const std::vector<std::string> vFields = {"IDApp",    "TypeIndex", "TypeName",  "Foreground", "Background",
                                                     "Fontname", "Fontsize",  "FontStyle", "LetterCase", "IDLang"};
    const std::vector<std::string> vValues = {"-1",
                                              IntToStr(rInfo.TypeIndex),
                                              rInfo.TypeName,
                                              IntToStr(rInfo.Foreground),
                                              IntToStr(rInfo.Background),
                                              rInfo.Fontname,
                                              IntToStr(rInfo.Fontsize),
                                              IntToStr(rInfo.FontStyle),
                                              IntToStr(rInfo.LetterCase),
                                              IntToStr(rInfo.IDLang)};
    CppSQLite3Buffer oWhere;
    // Only TypeIndex selects the row, which matches the key of the map. The text from format
    // belongs to oWhere, which lives until the call has returned.
    return m_pDB->UpdateTable(kTable, vFields, vValues, oWhere.format("%s=%d", "TypeIndex", rInfo.TypeIndex));
}

// rOut is changed only when the type exists, so a caller may fill it with a fallback beforehand.
bool EditorTypesInfo::GetEditorTypeInfo(int iTypeIndex, EditorTypeInfo& rOut)
{
    ReadFromDB();
    auto found = m_mapEditorTypesInfo.find(iTypeIndex);
    if (found == m_mapEditorTypesInfo.end())
        return false;
    rOut = found->second;
    return true;
}

// Unlike GetEditorTypeInfo, this empties its output first, so rvOut holds no old entries even when
// the result is false. Matches come in ascending TypeIndex, the order of the map.
bool EditorTypesInfo::GetEditorTypeInfoByLang(int iIDLang, std::vector<EditorTypeInfo>& rvOut)
{
    ReadFromDB();
    rvOut.clear();
    for (const auto& rEntry : m_mapEditorTypesInfo)
    {
        if (rEntry.second.IDLang == iIDLang)
            rvOut.push_back(rEntry.second);
    }
    return !rvOut.empty();
}

// Merges the list into the map and writes just the listed types. If a TypeIndex occurs twice, the
// later entry wins in memory, and its row is also written last.
bool EditorTypesInfo::SetEditorTypeInfoList(const std::vector<EditorTypeInfo>& vTypes)
{
    for (const EditorTypeInfo& rType : vTypes)
        m_mapEditorTypesInfo[rType.TypeIndex] = rType;
    const bool bWritten = RunInTransaction(m_pDB,
                                           [&]
                                           {
                                               for (const EditorTypeInfo& rType : vTypes)
                                               {
                                                   if (!WriteTypeInfoToDB(rType))
                                                       return false;
                                               }
                                               return true;
                                           });
    if (!bWritten)
        Forget();
    return bWritten;
}
