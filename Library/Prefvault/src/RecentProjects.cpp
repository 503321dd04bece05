#include "RecentProjects.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"

#include <string>
#include <vector>

namespace
{
const char* const kTable = "TRecentProjects";
const char* const kIdColumn = "IDProject";
} // namespace

RecentProjects::RecentProjects() : m_bLoaded(false) {}

RecentProjects::~RecentProjects() = default;

void RecentProjects::ReadFromDB()
{
    if (m_bLoaded || m_pDB == nullptr)
        return;
    m_vRecentProjectList.clear();
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM %s WHERE %s=%d ORDER BY %s", kTable, "IDApp", m_iIDApp, kIdColumn);
    if (!m_pDB->ExecQuery(kTable, sql))
        return;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        RecentProject entry;
        entry.IDProject = m_pDB->GetIntFieldQuery(kIdColumn, 0);
        entry.ProjectName = m_pDB->GetStringFieldQuery("ProjectName", "");
        entry.ProjectPath = m_pDB->GetStringFieldQuery("ProjectPath", "");
        m_vRecentProjectList.push_back(entry);
    }
    const bool bFailed = m_pDB->QueryFailed();
    m_pDB->FinalizeQuery();
    if (bFailed)
    {
        m_vRecentProjectList.clear();
        return;
    }
    m_bLoaded = true;
}

RecentProjectList* RecentProjects::GetRecentProjects()
{
    ReadFromDB();
    return &m_vRecentProjectList;
}

RecentProject RecentProjects::GetRecentProjectById(int iId)
{
    ReadFromDB();
    for (const RecentProject& rEntry : m_vRecentProjectList)
    {
        if (rEntry.IDProject == iId)
            return rEntry;
    }
    return RecentProject();
}

int RecentProjects::GetRecentProjectsCount()
{
    ReadFromDB();
    return static_cast<int>(m_vRecentProjectList.size());
}

int RecentProjects::SaveRecentProject(RecentProject& rEntry)
{
    ReadFromDB();
    if (!m_bLoaded)
        return -1;
    const std::vector<std::string> vFields = {"IDApp", "ProjectName", "ProjectPath"};
    const std::vector<std::string> vValues = {IntToStr(m_iIDApp), rEntry.ProjectName, rEntry.ProjectPath};
    for (RecentProject& rListed : m_vRecentProjectList)
    {
        if (rListed.ProjectPath != rEntry.ProjectPath)
            continue;
        CppSQLite3Buffer where;
        if (!m_pDB->UpdateTable(kTable, vFields, vValues, where.format("%s=%d", kIdColumn, rListed.IDProject)))
            return -1;
        rListed.Set(rEntry.ProjectName, rEntry.ProjectPath);
        rEntry.IDProject = rListed.IDProject;
        return rListed.IDProject;
    }
    if (!m_pDB->InsertIntoTable(kTable, vFields, vValues))
        return -1;
    const int iId = m_pDB->LastRowId();
    if (iId == -1)
    {
        m_bLoaded = false;
        return -1;
    }
    rEntry.IDProject = iId;
    m_vRecentProjectList.push_back(rEntry);
    return iId;
}

bool RecentProjects::DeleteRecentProject(int iId)
{
    ReadFromDB();
    for (auto it = m_vRecentProjectList.begin(); it != m_vRecentProjectList.end(); ++it)
    {
        if (it->IDProject != iId)
            continue;
        CppSQLite3Buffer sql;
        if (!m_pDB->ExecDML(sql.format("DELETE FROM %s WHERE %s=%d", kTable, kIdColumn, iId)))
            return false;
        m_vRecentProjectList.erase(it);
        return true;
    }
    return false;
}

bool RecentProjects::DeleteOldest()
{
    ReadFromDB();
    if (m_vRecentProjectList.empty())
        return false;
    return DeleteRecentProject(m_vRecentProjectList.front().IDProject);
}
