#include "ProjectManager.h"

bool ProjectManager::SaveFile(int, int)
{
    return false;
}

bool ProjectManager::SaveFileInFS(int)
{
    return false;
}

bool ProjectManager::SaveFileInCore(int, int)
{
    return false;
}

bool ProjectManager::SaveFileAsInFS(int, const std::string&)
{
    return false;
}

bool ProjectManager::SaveFiles(int, const std::map<int, SSaveFile>&)
{
    return false;
}

bool ProjectManager::SaveProjectAll(int, int)
{
    return false;
}

bool ProjectManager::Public_SaveProjectAll(int, int)
{
    return false;
}

bool ProjectManager::SaveProjectAsk(int, int, const std::map<int, SSaveFile>&)
{
    return false;
}

bool ProjectManager::GetProjectModifiedFiles(int, bool, std::map<int, SSaveFile>&)
{
    return false;
}

bool ProjectManager::GetFolderModifiedFiles(int, int, ENodeType, bool, bool, std::map<int, SSaveFile>&)
{
    return false;
}

bool ProjectManager::TrackChanges(bool)
{
    return false;
}

bool ProjectManager::IsModifiedFile(int, bool&)
{
    return false;
}

bool ProjectManager::OnProjectSaveAsTemplateSaveProjectDialogOK(bool)
{
    return false;
}
