#include "SnippetsInfo.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"
#include "WriteTransaction.h"

namespace
{
const char* const kShipped = "TSnippets";
const char* const kUser = "TUserSnippets";

std::string IdCondition(int iIDSnippet)
{
    CppSQLite3Buffer oWhere;
    return oWhere.format("%s=%d", "IDSnippet", iIDSnippet);
}

std::vector<std::string> InsertValues(int iIDLang, const SnippetInfo& rSnippet)
{
    return {IntToStr(iIDLang), rSnippet.Label, rSnippet.Description, rSnippet.Value, IntToStr(rSnippet.CursorPos)};
}

const std::vector<std::string>& InsertFields()
{
    static const std::vector<std::string> vFields = {"IDLang", "Label", "Description", "Value", "CursorPos"};
    return vFields;
}

const std::vector<std::string>& UpdateFields()
{
    static const std::vector<std::string> vFields = {"IDSnippet", "IDLang", "Label", "Description", "Value", "CursorPos"};
    return vFields;
}
} // namespace

SnippetsInfo::SnippetsInfo() = default;

SnippetsInfo::~SnippetsInfo() = default;

bool SnippetsInfo::ReadTable(const char* szTable, int iIDLang, bool bIsUser, std::vector<SnippetInfo>& rvOut)
{
    CppSQLite3Buffer oSQL;
    oSQL.format("SELECT * FROM %s WHERE %s=%d ORDER BY lower(%s)", szTable, "IDLang", iIDLang, "Label");
    if (!m_pDB->ExecQuery(szTable, oSQL))
        return false;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        SnippetInfo oSnippet;
        oSnippet.IDSnippet = m_pDB->GetIntFieldQuery("IDSnippet", 0);
        oSnippet.IDLang = iIDLang;
        oSnippet.Label = m_pDB->GetStringFieldQuery("Label", "");
        oSnippet.Description = m_pDB->GetStringFieldQuery("Description", "");
        oSnippet.Value = m_pDB->GetStringFieldQuery("Value", "");
        oSnippet.CursorPos = m_pDB->GetIntFieldQuery("CursorPos", -1);
        oSnippet.IsUser = bIsUser;
        rvOut.push_back(oSnippet);
    }
    return FinishQuery(m_pDB);
}

bool SnippetsInfo::ReadFromDB(int iIDLang)
{
    if (m_pDB == nullptr)
        return false;
    std::vector<SnippetInfo> vList;
    if (!ReadTable(kShipped, iIDLang, false, vList) || !ReadTable(kUser, iIDLang, true, vList))
    {
        Forget(iIDLang);
        return false;
    }
    m_mapSnippets[iIDLang] = std::move(vList);
    m_setRead.insert(iIDLang);
    return true;
}

void SnippetsInfo::Forget(int iIDLang)
{
    m_mapSnippets.erase(iIDLang);
    m_setRead.erase(iIDLang);
}

bool SnippetsInfo::EnsureRead(int iIDLang)
{
    return m_setRead.count(iIDLang) != 0 || ReadFromDB(iIDLang);
}

bool SnippetsInfo::GetSnippets(int iIDLang, std::vector<SnippetInfo>& rvOut)
{
    auto found = m_mapSnippets.find(iIDLang);
    if (found == m_mapSnippets.end() || found->second.empty() || m_setRead.count(iIDLang) == 0)
        ReadFromDB(iIDLang);
    found = m_mapSnippets.find(iIDLang);
    rvOut = found == m_mapSnippets.end() ? std::vector<SnippetInfo>() : found->second;
    return !rvOut.empty();
}

bool SnippetsInfo::HasSnippets(int iIDLang)
{
    auto found = m_mapSnippets.find(iIDLang);
    if (found != m_mapSnippets.end() && !found->second.empty())
        return true;
    if (m_pDB == nullptr)
        return false;
    CppSQLite3Buffer oSQL;
    for (const char* szTable : {kShipped, kUser})
    {
        if (m_pDB->ExecScalar(oSQL.format("SELECT COUNT(*) FROM %s WHERE %s=%d", szTable, "IDLang", iIDLang), 0) > 0)
            return true;
    }
    return false;
}

int SnippetsInfo::AddSnippet(int iIDLang, SnippetInfo& rSnippet)
{
    // The shipped and stored snippets come first, so the index stays valid.
    if (!rSnippet.IsUser || !EnsureRead(iIDLang))
        return -1;
    SnippetInfo oCopy = rSnippet;
    if (!AddSnippetToDB(iIDLang, oCopy))
        return -1;
    std::vector<SnippetInfo>& rvList = m_mapSnippets[iIDLang];
    rvList.push_back(oCopy);
    return static_cast<int>(rvList.size()) - 1;
}

bool SnippetsInfo::AddSnippetToDB(int iIDLang, SnippetInfo& rSnippet)
{
    if (!rSnippet.IsUser || m_pDB == nullptr)
        return false;
    if (!m_pDB->InsertIntoTable(kUser, InsertFields(), InsertValues(iIDLang, rSnippet)))
        return false;
    rSnippet.IDSnippet = m_pDB->LastRowId();
    return true;
}

int SnippetsInfo::FindUserSnippet(int iIDLang, int iIDSnippet) const
{
    auto found = m_mapSnippets.find(iIDLang);
    if (found == m_mapSnippets.end())
        return -1;
    const std::vector<SnippetInfo>& rvList = found->second;
    for (size_t i = 0; i < rvList.size(); ++i)
    {
        if (rvList[i].IsUser && rvList[i].IDSnippet == iIDSnippet)
            return static_cast<int>(i);
    }
    return -1;
}

bool SnippetsInfo::DeleteSnippet(int iIDLang, int iIDSnippet)
{
    const int iIndex = FindUserSnippet(iIDLang, iIDSnippet);
    if (iIndex < 0 || !DeleteSnippetFromDB(iIDSnippet))
        return false;
    std::vector<SnippetInfo>& rvList = m_mapSnippets[iIDLang];
    rvList.erase(rvList.begin() + iIndex);
    return true;
}

bool SnippetsInfo::DeleteSnippetFromDB(int iIDSnippet)
{
    if (m_pDB == nullptr)
        return false;
    CppSQLite3Buffer oSQL;
    return m_pDB->ExecDML(oSQL.format("DELETE FROM %s WHERE %s=%d", kUser, "IDSnippet", iIDSnippet));
}

int SnippetsInfo::EditSnippet(int iIDLang, SnippetInfo& rSnippet)
{
    const int iIndex = FindUserSnippet(iIDLang, rSnippet.IDSnippet);
    if (iIndex < 0 || !UpdateSnippetInDB(rSnippet))
        return -1;
    m_mapSnippets[iIDLang][static_cast<size_t>(iIndex)] = rSnippet;
    return iIndex;
}

bool SnippetsInfo::UpdateSnippetInDB(SnippetInfo& rSnippet)
{
    if (!rSnippet.IsUser || m_pDB == nullptr)
        return false;
    const std::vector<std::string> vValues = {
        IntToStr(rSnippet.IDSnippet), IntToStr(rSnippet.IDLang), rSnippet.Label, rSnippet.Description, rSnippet.Value,
        IntToStr(rSnippet.CursorPos)};
    return m_pDB->UpdateTable(kUser, UpdateFields(), vValues, IdCondition(rSnippet.IDSnippet));
}

bool SnippetsInfo::SetSnippetsArray(int iIDLang, const std::vector<SnippetInfo>& vList)
{
    m_mapSnippets[iIDLang] = vList;
    return WriteToDB(iIDLang);
}

bool SnippetsInfo::WriteToDB(int iIDLang)
{
    if (m_pDB == nullptr)
        return false;
    bool bWritten = false;
    std::vector<std::pair<size_t, int>> vNewIds;
    auto found = m_mapSnippets.find(iIDLang);
    if (found == m_mapSnippets.end() || found->second.empty())
    {
        CppSQLite3Buffer oSQL;
        bWritten = m_pDB->ExecDML(oSQL.format("DELETE FROM %s WHERE %s=%d", kUser, "IDLang", iIDLang));
    }
    else
    {
        bWritten = RunInTransaction(m_pDB, [&] { return WriteRows(iIDLang, vNewIds); });
    }
    if (!bWritten)
    {
        Forget(iIDLang);
        return false;
    }
    for (const auto& rNew : vNewIds)
        m_mapSnippets[iIDLang][rNew.first].IDSnippet = rNew.second;
    return true;
}

// Updates the stored user snippets that the list holds, deletes the others
// and inserts the list's new ones; the ids of these are handed back to be
// taken only once the whole write is committed.
bool SnippetsInfo::WriteRows(int iIDLang, std::vector<std::pair<size_t, int>>& rvNewIds)
{
    CppSQLite3Buffer oSQL;
    if (!m_pDB->ExecQuery(kUser, oSQL.format("SELECT %s FROM %s WHERE %s=%d", "IDSnippet", kUser, "IDLang", iIDLang)))
        return false;
    std::vector<int> vStored;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
        vStored.push_back(m_pDB->GetIntFieldQuery("IDSnippet", 0));
    if (!FinishQuery(m_pDB))
        return false;

    const std::vector<SnippetInfo>& rvList = m_mapSnippets[iIDLang];
    for (int iId : vStored)
    {
        const int iIndex = FindUserSnippet(iIDLang, iId);
        bool bDone = false;
        if (iIndex >= 0)
        {
            const SnippetInfo& r = rvList[static_cast<size_t>(iIndex)];
            const std::vector<std::string> vValues = {IntToStr(iId), IntToStr(iIDLang), r.Label,
                                                      r.Description, r.Value,           IntToStr(r.CursorPos)};
            bDone = m_pDB->UpdateTable(kUser, UpdateFields(), vValues, IdCondition(iId));
        }
        else
        {
            bDone = m_pDB->ExecDML(oSQL.format("DELETE FROM %s WHERE %s", kUser, IdCondition(iId).c_str()));
        }
        if (!bDone)
            return false;
    }
    for (size_t i = 0; i < rvList.size(); ++i)
    {
        if (rvList[i].IDSnippet >= 0 || !rvList[i].IsUser)
            continue;
        if (!m_pDB->InsertIntoTable(kUser, InsertFields(), InsertValues(iIDLang, rvList[i])))
            return false;
        rvNewIds.emplace_back(i, m_pDB->LastRowId());
    }
    return true;
}
