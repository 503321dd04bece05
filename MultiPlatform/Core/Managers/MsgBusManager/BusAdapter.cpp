/*
 * Hands each message to the callback with its user pointer; both start null and are public, to be
 * filled in after construction.
 */
#include "BusAdapter.h"

BusAdapter::BusAdapter(int iPriority) : m_iPriority(iPriority), m_pCallback(nullptr), m_pUserParam(nullptr) {}

BusAdapter::~BusAdapter() {}

int BusAdapter::ProcessMessage(const SAppBusMsg* pMsg)
{
    if (m_pCallback == nullptr)
        return -3;
    return m_pCallback(pMsg, m_pUserParam);
}
