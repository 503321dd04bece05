#include "WindowsInfo.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"

#include <string>
#include <vector>

namespace
{
const char* const kTable = "tWindows";
const char* const kIdColumn = "IDWin";

std::vector<std::string> Values(int iIDApp, const WindowInfo& rInfo)
{
    return {IntToStr(iIDApp),         IntToStr(rInfo.iWxID),  IntToStr(rInfo.iTopPos),
            IntToStr(rInfo.iLeftPos), IntToStr(rInfo.iWidth), IntToStr(rInfo.iHeight)};
}

const std::vector<std::string>& Fields()
{
    static const std::vector<std::string> vFields = {"IDApp", "wxID", "topPos", "leftPos", "width", "height"};
    return vFields;
}
} // namespace

WindowsInfo::WindowsInfo() : m_bLoaded(false) {}

WindowsInfo::~WindowsInfo() = default;

void WindowsInfo::ReadFromDB()
{
    if (m_bLoaded || m_pDB == nullptr)
        return;
    m_mapWindows.clear();
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM %s WHERE %s=%d ORDER BY %s", kTable, "IDApp", m_iIDApp, kIdColumn);
    if (!m_pDB->ExecQuery(kTable, sql))
        return;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        WindowInfo info;
        info.iIDWin = m_pDB->GetIntFieldQuery(kIdColumn, 0);
        info.Set(m_pDB->GetIntFieldQuery("wxID", 0), m_pDB->GetIntFieldQuery("topPos", 0), m_pDB->GetIntFieldQuery("leftPos", 0),
                 m_pDB->GetIntFieldQuery("width", 0), m_pDB->GetIntFieldQuery("height", 0));
        // A later row of one identifier replaces an earlier one.
        m_mapWindows[info.iWxID] = info;
    }
    const bool bFailed = m_pDB->QueryFailed();
    m_pDB->FinalizeQuery();
    if (bFailed)
    {
        m_mapWindows.clear();
        return;
    }
    m_bLoaded = true;
}

WindowInfo* WindowsInfo::GetWindowInfoByWinId(int iWxID)
{
    ReadFromDB();
    auto found = m_mapWindows.find(iWxID);
    return found == m_mapWindows.end() ? nullptr : &found->second;
}

bool WindowsInfo::SaveWindowInfo(WindowInfo& rInfo)
{
    ReadFromDB();
    if (!m_bLoaded)
        return false;
    WindowInfo* pStored = GetWindowInfoByWinId(rInfo.iWxID);
    if (pStored != nullptr)
    {
        CppSQLite3Buffer where;
        if (!m_pDB->UpdateTable(kTable, Fields(), Values(m_iIDApp, rInfo), where.format("%s=%d", kIdColumn, pStored->iIDWin)))
            return false;
        pStored->Set(rInfo.iWxID, rInfo.iTopPos, rInfo.iLeftPos, rInfo.iWidth, rInfo.iHeight);
        return true;
    }
    if (!m_pDB->InsertIntoTable(kTable, Fields(), Values(m_iIDApp, rInfo)))
        return false;
    const int iKey = m_pDB->LastRowId();
    if (iKey == -1)
    {
        m_bLoaded = false;
        return false;
    }
    rInfo.iIDWin = iKey;
    m_mapWindows[rInfo.iWxID] = rInfo;
    return true;
}

bool WindowsInfo::DeleteWindowInfo(int iWxID)
{
    WindowInfo* pStored = GetWindowInfoByWinId(iWxID);
    if (pStored == nullptr)
        return false;
    CppSQLite3Buffer sql;
    if (!m_pDB->ExecDML(sql.format("DELETE FROM %s WHERE %s=%d", kTable, kIdColumn, pStored->iIDWin)))
        return false;
    m_mapWindows.erase(iWxID);
    return true;
}
