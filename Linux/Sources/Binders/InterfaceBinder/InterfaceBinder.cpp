#include "InterfaceBinder.h"

#include "MasterBinder.h"

std::atomic<InterfaceBinder*> InterfaceBinder::m_pThis{nullptr};

void InterfaceBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

InterfaceBinder* InterfaceBinder::GetThis()
{
    return GetOne(m_pThis);
}

void InterfaceBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool InterfaceBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

InterfaceBinder::InterfaceBinder() : m_pManager(nullptr) {}

InterfaceBinder::~InterfaceBinder()
{
    Done();
}

bool InterfaceBinder::InitPreInterface()
{
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->InitPreInterface();
    m_pManager->RegisterCallback(ToInterfaceRefreshInterface, this);
    m_bInitialized = true;
    return true;
}

bool InterfaceBinder::InitPostInterface()
{
    if (!m_bInitialized)
        return false;
    m_pManager->InitPostInterface();
    return true;
}

void InterfaceBinder::Done()
{
    DeleteManager(m_pManager);
}

bool InterfaceBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool InterfaceBinder::GetInfo(EIM_TypeInfo eCode, int& iValue)
{
    if (!m_bInitialized)
        return false;
    m_pManager->GetInfo(eCode, iValue);
    return true;
}

bool InterfaceBinder::ToInterfaceRefreshInterface(void*, EIM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshInterfaceManagerWithIUserParam(eCode, pRecord); });
    return true;
}
