#include "RemoteManager.h"

bool RemoteManager::InitCommHelper()
{
    m_sLastError = "not available yet";
    return false;
}

bool RemoteManager::StopTransfers()
{
    m_sLastError = "not available yet";
    return false;
}
