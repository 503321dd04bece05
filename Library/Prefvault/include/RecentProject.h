#pragma once

#include <string>
#include <vector>

// One entry of the recent-projects list (a TRecentProjects row).
class RecentProject
{
public:
    RecentProject();

    // IDProject is left alone.
    void Set(const std::string& sName, const std::string& sPath);

    std::string ProjectName;
    std::string ProjectPath;
    int IDProject;
};

typedef std::vector<RecentProject> RecentProjectList;
