#include "ReferenceManager.h"

bool ReferenceManager::GetInfo(ERM_TypeInfo, void*, void*&, int&)
{
    m_sLastError = "not available yet";
    return false;
}

bool ReferenceManager::SetInfo(ERM_TypeInfo, void*, int)
{
    m_sLastError = "not available yet";
    return false;
}
