/*
 * Holds a recent project's name and path; a new record has id -1.
 */
#include "RecentProject.h"

RecentProject::RecentProject() : IDProject(-1) {}

void RecentProject::Set(const std::string& sName, const std::string& sPath)
{
    ProjectPath = sPath;
    ProjectName = sName;
}
