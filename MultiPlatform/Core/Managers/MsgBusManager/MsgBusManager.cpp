/*
 * Delivers a message to a priority-ordered list of adapters within the sender's own call, until
 * one of them stops it. The adapter list does not depend on Init: adapters may be inserted earlier
 * and survive it. Init does drop the callback, so RegisterCallback has to follow it.
 */
#include "MsgBusManager.h"

#include <algorithm>
#include <cstdio>

MsgBusManager::MsgBusManager() : m_bInitialized(false), m_pfnRefresh(nullptr), m_pUserParam(nullptr) {}

MsgBusManager::~MsgBusManager()
{
    Done();
    // Adapters inserted into a bus that never started are the bus's too.
    DeleteAdapters();
}

bool MsgBusManager::Init()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_pfnRefresh = nullptr;
    m_pUserParam = nullptr;
    m_bInitialized = true;
    return true;
}

void MsgBusManager::Done()
{
    if (!m_bInitialized)
        return;
    DeleteAdapters();
    m_bInitialized = false;
}

void MsgBusManager::DeleteAdapters()
{
    for (BusAdapter* pAdapter : m_lAdapters)
        delete pAdapter;
    // Emptying the list lets the destructor call this again after Done without deleting an adapter
    // twice.
    m_lAdapters.clear();
}

bool MsgBusManager::RegisterCallback(PFN_RefreshCallback<int> pfnRefresh, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pUserParam = pUserParam;
    return true;
}

void MsgBusManager::InsertAdapter(BusAdapter* pAdapter)
{
    // The strict comparison places a newcomer behind its equals. With priorities 1, 5, 5 in the
    // list, a new 3 goes before the first 5 and a new 5 goes to the end.
    auto it = std::find_if(m_lAdapters.begin(), m_lAdapters.end(),
                           [pAdapter](const BusAdapter* p) { return p->m_iPriority > pAdapter->m_iPriority; });
    m_lAdapters.insert(it, pAdapter);
}

void MsgBusManager::EjectAdapter(BusAdapter* pAdapter)
{
    auto it = std::find(m_lAdapters.begin(), m_lAdapters.end(), pAdapter);
    if (it != m_lAdapters.end())
        m_lAdapters.erase(it);
}

bool MsgBusManager::SendMessage(const std::string& sName, int iValue1, int iValue2, int iValue3)
{
    SAppBusMsg msg{iValue1, iValue2, iValue3, sName};
    // One answer of 0 is enough for true, whatever follows: answers -1, 0, -3 give true, while -1,
    // -3 give false.
    bool bHandled = false;
    for (BusAdapter* pAdapter : m_lAdapters)
    {
        int iResult = pAdapter->ProcessMessage(&msg);
        if (iResult == 1)
            return true;
        if (iResult == 0)
            bHandled = true;
        else if (iResult == -3)
            std::fputs("Skip adapter, no callback defined.\n", stderr);
        else if (iResult != -1)
            std::fprintf(stderr, "Error processing message, return code %d.\n", iResult);
    }
    return bHandled;
}
