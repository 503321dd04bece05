#include "RecentFiles.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"

#include <string>
#include <vector>

namespace
{
const char* const kTable = "TRecentFiles";
const char* const kIdColumn = "IDRecent";
} // namespace

RecentFiles::RecentFiles() : m_bLoaded(false) {}

RecentFiles::~RecentFiles() = default;

void RecentFiles::ReadFromDB()
{
    if (m_bLoaded || m_pDB == nullptr)
        return;
    m_vRecentFileList.clear();
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM %s WHERE %s=%d ORDER BY %s", kTable, "IDApp", m_iIDApp, kIdColumn);
    if (!m_pDB->ExecQuery(kTable, sql))
        return;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        RecentFile entry;
        const int iId = m_pDB->GetIntFieldQuery(kIdColumn, 0);
        const int iIsRemote = m_pDB->GetIntFieldQuery("IsRemote", 0);
        const std::string sShow = m_pDB->GetStringFieldQuery("ToShow", "");
        entry.Set(sShow, m_pDB->GetStringFieldQuery("ToOpen", ""), iIsRemote);
        entry.IDRecent = iId;
        m_vRecentFileList.push_back(entry);
    }
    const bool bFailed = m_pDB->QueryFailed();
    m_pDB->FinalizeQuery();
    if (bFailed)
    {
        m_vRecentFileList.clear();
        return;
    }
    m_bLoaded = true;
}

RecentFileList* RecentFiles::GetRecentFiles()
{
    ReadFromDB();
    return &m_vRecentFileList;
}

RecentFile RecentFiles::GetRecentFileById(int iId)
{
    ReadFromDB();
    for (const RecentFile& rEntry : m_vRecentFileList)
    {
        if (rEntry.IDRecent == iId)
            return rEntry;
    }
    return RecentFile();
}

int RecentFiles::GetRecentFilesCount()
{
    ReadFromDB();
    return static_cast<int>(m_vRecentFileList.size());
}

int RecentFiles::SaveRecentFile(RecentFile& rEntry)
{
    ReadFromDB();
    if (!m_bLoaded)
        return -1;
    // What is written and kept is the cleaned address.
    RecentFile clean;
    clean.Set(rEntry.ToShow, rEntry.ToOpen, rEntry.IsRemote);
    const std::vector<std::string> vFields = {"IDApp", "IsRemote", "ToShow", "ToOpen"};
    const std::vector<std::string> vValues = {IntToStr(m_iIDApp), IntToStr(clean.IsRemote), clean.ToShow, clean.ToOpen};
    for (RecentFile& rListed : m_vRecentFileList)
    {
        if (rListed.ToOpen != clean.ToOpen)
            continue;
        CppSQLite3Buffer where;
        if (!m_pDB->UpdateTable(kTable, vFields, vValues, where.format("%s=%d", kIdColumn, rListed.IDRecent)))
            return -1;
        rListed.Set(clean.ToShow, clean.ToOpen, clean.IsRemote);
        return rListed.IDRecent;
    }
    if (!m_pDB->InsertIntoTable(kTable, vFields, vValues))
        return -1;
    const int iId = m_pDB->LastRowId();
    if (iId == -1)
    {
        m_bLoaded = false;
        return -1;
    }
    rEntry.IDRecent = iId;
    clean.IDRecent = iId;
    m_vRecentFileList.push_back(clean);
    return iId;
}

bool RecentFiles::DeleteRecentFile(int iId)
{
    ReadFromDB();
    for (auto it = m_vRecentFileList.begin(); it != m_vRecentFileList.end(); ++it)
    {
        if (it->IDRecent != iId)
            continue;
        CppSQLite3Buffer sql;
        if (!m_pDB->ExecDML(sql.format("DELETE FROM %s WHERE %s=%d", kTable, kIdColumn, iId)))
            return false;
        m_vRecentFileList.erase(it);
        return true;
    }
    return false;
}

bool RecentFiles::DeleteOldest()
{
    ReadFromDB();
    if (m_vRecentFileList.empty())
        return false;
    return DeleteRecentFile(m_vRecentFileList.front().IDRecent);
}
