/*
 * Refuses each GetInfo query, leaving the caller's value untouched and a reason in m_sLastError.
 */
#include "InterfaceManager.h"

bool InterfaceManager::GetInfo(EIM_TypeInfo, int&)
{
    m_sLastError = "not available yet";
    return false;
}
