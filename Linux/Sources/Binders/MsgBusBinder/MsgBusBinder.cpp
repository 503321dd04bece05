/*
 * Forwards message bus calls to a MsgBusManager held by one shared binder. Init and
 * InitPreInterface are alternative starts that differ only in which manager method they run.
 * Either sets m_bInitialized, which InitPostInterface and Clear require.
 */
#include "MsgBusBinder.h"

std::atomic<MsgBusBinder*> MsgBusBinder::m_pThis{nullptr};

void MsgBusBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

MsgBusBinder* MsgBusBinder::GetThis()
{
    return GetOne(m_pThis);
}

void MsgBusBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool MsgBusBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

MsgBusBinder::MsgBusBinder() : m_pManager(nullptr) {}

MsgBusBinder::~MsgBusBinder()
{
    // Inside a destructor this call resolves to this class's Done, even if a derived class
    // overrides it.
    Done();
}

bool MsgBusBinder::Init()
{
    // When BeginInit returns false, the manager is not started and no callback is registered.
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->Init();
    // The callback is a static member, so the binder is passed beside it as the user parameter.
    m_pManager->RegisterCallback(ToInterfaceRefreshMsgBus, this);
    m_bInitialized = true;
    return true;
}

bool MsgBusBinder::InitPostInterface()
{
    if (!m_bInitialized)
        return false;
    m_pManager->InitPostInterface();
    return true;
}

void MsgBusBinder::Done()
{
    DeleteManager(m_pManager);
}

bool MsgBusBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool MsgBusBinder::InitPreInterface()
{
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->InitPreInterface();
    m_pManager->RegisterCallback(ToInterfaceRefreshMsgBus, this);
    m_bInitialized = true;
    return true;
}

// The three bus operations skip the initialised test; without a manager
// there is nothing to deliver to, and an adapter stays with its caller.
void MsgBusBinder::InsertAdapter(BusAdapter* pAdapter)
{
    if (m_pManager != nullptr)
        m_pManager->InsertAdapter(pAdapter);
}

void MsgBusBinder::EjectAdapter(BusAdapter* pAdapter)
{
    if (m_pManager != nullptr)
        m_pManager->EjectAdapter(pAdapter);
}

bool MsgBusBinder::SendMessage(const std::string& sName, int iValue1, int iValue2, int iValue3)
{
    // False here means there is no manager; otherwise the result is the manager's own.
    if (m_pManager == nullptr)
        return false;
    return m_pManager->SendMessage(sName, iValue1, iValue2, iValue3);
}

bool MsgBusBinder::ToInterfaceRefreshMsgBus(void*, int, void*)
{
    return true;
}
