#pragma once

#include "RecentFile.h"
#include "RecentProject.h"

// The main menu: its actions, their validation and the menus built at run time.
class MenuController
{
public:
    virtual ~MenuController() = default;

    // ---- project codes ------------------------------------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void initRecentProjects();
    virtual void setRecentProjects(const RecentProjectList& projects);
    virtual void setRecentFiles(const RecentFileList& files);
};
