#include "EditorManager.h"

bool EditorManager::GetInfo(EEM_TypeInfo, void*, void*&, int&)
{
    m_sLastError = "not available yet";
    return false;
}

bool EditorManager::SetInfo(EEM_TypeInfo, void*, int)
{
    m_sLastError = "not available yet";
    return false;
}
