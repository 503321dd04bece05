#include "ProjectManager.h"

bool ProjectManager::CheckForUpdateFilesFromFileSystem()
{
    return false;
}

bool ProjectManager::UpdateFilesFromFileSystem(std::map<int, SUpdateFile>&)
{
    return false;
}

bool ProjectManager::UpdateMissingItemsInProjectArea()
{
    return false;
}

bool ProjectManager::CheckMissingItemsInNode(int, int, int, const std::string&, ENodeType)
{
    return false;
}

bool ProjectManager::UpdateNewItemsInProjectArea()
{
    return false;
}
