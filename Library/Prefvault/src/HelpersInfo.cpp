/*
 * Caches helper texts by language and, within a language, by Identifier. GetHelpers loads a
 * language through ReadFromDB when it is first asked for and hands out a copy. HasHelpers can
 * answer with a count query, without loading the texts.
 */
#include "HelpersInfo.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"
#include "WriteTransaction.h"

namespace
{
const char* const kTable = "THelpers";
}

HelpersInfo::HelpersInfo() = default;

HelpersInfo::~HelpersInfo() = default;

bool HelpersInfo::ReadFromDB(int iIDLang)
{
    if (m_pDB == nullptr)
        return false;
    // The old entry goes first, so after a failed read the language counts as not loaded and
    // GetHelpers tries again.
    m_mapHelpers.erase(iIDLang);
    CppSQLite3Buffer oSQL;
    if (!m_pDB->ExecQuery(kTable, oSQL.format("SELECT * FROM %s WHERE %s=%d", kTable, "IDLang", iIDLang)))
        return false;
    // Rows gather in a local map, which enters the cache only after the query finished well.
    std::map<int, HelperInfo> mapRead;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        HelperInfo oHelper;
        oHelper.IDHelper = m_pDB->GetIntFieldQuery("IDHelper", 0);
        oHelper.Identifier = m_pDB->GetIntFieldQuery("Identifier", 0);
        oHelper.IDLang = iIDLang;
        oHelper.Label = m_pDB->GetStringFieldQuery("Label", "");
        oHelper.Description = m_pDB->GetStringFieldQuery("Description", "");
        mapRead[oHelper.Identifier] = oHelper;
    }
    if (!FinishQuery(m_pDB))
        return false;
    m_mapHelpers[iIDLang] = std::move(mapRead);
    return true;
}

// A language without rows is cached as an empty map and not queried again, yet returns false just
// like a failed read.
bool HelpersInfo::GetHelpers(int iIDLang, std::map<int, HelperInfo>& rmapOut)
{
    auto found = m_mapHelpers.find(iIDLang);
    if (found == m_mapHelpers.end() && ReadFromDB(iIDLang))
        found = m_mapHelpers.find(iIDLang);
    rmapOut = found == m_mapHelpers.end() ? std::map<int, HelperInfo>() : found->second;
    return !rmapOut.empty();
}

// A cached empty language does not settle the answer: the table is counted again, so rows added
// since are noticed.
bool HelpersInfo::HasHelpers(int iIDLang)
{
    auto found = m_mapHelpers.find(iIDLang);
    if (found != m_mapHelpers.end() && !found->second.empty())
        return true;
    if (m_pDB == nullptr)
        return false;
    CppSQLite3Buffer oSQL;
    return m_pDB->ExecScalar(oSQL.format("SELECT COUNT(*) FROM %s WHERE %s=%d", kTable, "IDLang", iIDLang), 0) > 0;
}
