/*
 * Keeps one application's recent projects in memory alongside the TRecentProjects table.
 * ProjectRows describes the records to the shared RecentRows templates, which do the reading,
 * saving and deleting. Lookups and changes start with ReadFromDB, which does nothing once a read
 * has succeeded and tries again after a failed one.
 */
#include "RecentProjects.h"

#include "RecentRows.h"

namespace
{
struct ProjectRows
{
    using Entry = RecentProject;
    static constexpr const char* kTable = "TRecentProjects";
    static constexpr const char* kIdColumn = "IDProject";
    // Updating a path that is already listed also puts the row's id into the caller's record, not
    // just into the return value.
    static constexpr bool kUpdateGivesId = true;

    static int& Id(RecentProject& rEntry) { return rEntry.IDProject; }
    static RecentProject FromQuery(SharedSettsDB& db)
    {
        RecentProject entry;
        entry.IDProject = db.GetIntFieldQuery(kIdColumn, 0);
        entry.ProjectName = db.GetStringFieldQuery("ProjectName", "");
        entry.ProjectPath = db.GetStringFieldQuery("ProjectPath", "");
        return entry;
    }
    static RecentProject Clean(const RecentProject& rEntry) { return rEntry; }
    static std::vector<std::string> Fields() { return {"IDApp", "ProjectName", "ProjectPath"}; }
    static std::vector<std::string> Values(const RecentProject& rEntry, int iIDApp)
    {
        return {IntToStr(iIDApp), rEntry.ProjectName, rEntry.ProjectPath};
    }
    // The path alone identifies a project, so saving a listed path under a new name renames the
    // row instead of adding one.
    static bool SameItem(const RecentProject& rA, const RecentProject& rB) { return rA.ProjectPath == rB.ProjectPath; }
};
} // namespace

RecentProjects::RecentProjects() : m_bLoaded(false) {}

RecentProjects::~RecentProjects() = default;

void RecentProjects::ReadFromDB()
{
    if (!m_bLoaded && m_pDB != nullptr)
        m_bLoaded = RecentRows::Read<ProjectRows>(*m_pDB, m_iIDApp, m_vRecentProjectList);
}

RecentProjectList* RecentProjects::GetRecentProjects()
{
    ReadFromDB();
    // Points at the live list: later saves and deletes show through it, and edits made through it
    // do not reach the database.
    return &m_vRecentProjectList;
}

RecentProject RecentProjects::GetRecentProjectById(int iId)
{
    ReadFromDB();
    return RecentRows::FindById<ProjectRows>(m_vRecentProjectList, iId);
}

int RecentProjects::GetRecentProjectsCount()
{
    ReadFromDB();
    return static_cast<int>(m_vRecentProjectList.size());
}

int RecentProjects::SaveRecentProject(RecentProject& rEntry)
{
    ReadFromDB();
    return m_bLoaded ? RecentRows::Save<ProjectRows>(*m_pDB, m_iIDApp, m_vRecentProjectList, rEntry, m_bLoaded) : -1;
}

bool RecentProjects::DeleteRecentProject(int iId)
{
    ReadFromDB();
    return RecentRows::Delete<ProjectRows>(*m_pDB, m_vRecentProjectList, iId);
}

bool RecentProjects::DeleteOldest()
{
    ReadFromDB();
    return !m_vRecentProjectList.empty() && DeleteRecentProject(m_vRecentProjectList.front().IDProject);
}
