#include "ProjectManager.h"

bool ProjectManager::CreateFirstInterface()
{
    m_sLastError = "not available yet";
    return false;
}

bool ProjectManager::GetMainEditorDocument(int, std::string&, std::string&)
{
    m_sLastError = "not available yet";
    return false;
}
