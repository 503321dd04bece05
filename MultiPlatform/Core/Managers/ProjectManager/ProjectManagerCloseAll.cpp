#include "ProjectManager.h"

bool ProjectManager::CloseAll(int, std::map<int, SSaveFile>&)
{
    return false;
}

bool ProjectManager::GetInterfaceModifiedFiles(int, bool, std::map<int, SSaveFile>&)
{
    return false;
}

bool ProjectManager::GetInterfaceQuickFiles(int, std::map<int, SSaveFile>&)
{
    return false;
}

bool ProjectManager::GetInterfaceQuickProjects(int, std::map<int, SSaveProject>&)
{
    return false;
}

bool ProjectManager::ShowTemplateMainFile(const std::string&, int, int)
{
    return false;
}
