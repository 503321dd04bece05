#include "ProjectManager.h"

bool ProjectManager::OnSaveSolution(int)
{
    return false;
}

bool ProjectManager::OnLoadSolution(int)
{
    return false;
}

bool ProjectManager::SaveSolution(int)
{
    return false;
}

bool ProjectManager::LoadSolution(int)
{
    return false;
}

bool ProjectManager::GetSolutionFilePath(std::string&)
{
    return false;
}
