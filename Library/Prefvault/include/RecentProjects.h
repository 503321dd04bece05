#pragma once

#include "ESM_SettingsType.h"
#include "RecentProject.h"
#include "SettsBase.h"

// The application's recently opened projects, oldest first.
class RecentProjects : public SettsBase
{
public:
    RecentProjects();
    ~RecentProjects() override;

    static int GetSettingsType() { return ESM_RecentProjects; }

    // Loaded only when every row was read; a failed read leaves it empty.
    void ReadFromDB();
    bool IsLoaded() const { return m_bLoaded; }

    // The record's own list: later saves and deletes show through it.
    RecentProjectList* GetRecentProjects();
    // An empty entry (IDProject -1) when no entry has the id.
    RecentProject GetRecentProjectById(int iId);
    int GetRecentProjectsCount();
    // Matches on ProjectPath; the id of the row written, or -1. The entry
    // takes that id.
    int SaveRecentProject(RecentProject& rEntry);
    bool DeleteRecentProject(int iId);
    bool DeleteOldest();

private:
    bool m_bLoaded;
    RecentProjectList m_vRecentProjectList;
};
