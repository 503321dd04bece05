#include "RemoteBinder.h"

#include "MasterBinder.h"

std::atomic<RemoteBinder*> RemoteBinder::m_pThis{nullptr};

void RemoteBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

RemoteBinder* RemoteBinder::GetThis()
{
    return GetOne(m_pThis);
}

void RemoteBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool RemoteBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

RemoteBinder::RemoteBinder() : m_pManager(nullptr) {}

RemoteBinder::~RemoteBinder()
{
    Done();
}

bool RemoteBinder::Init()
{
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->Init();
    m_pManager->RegisterCallback(ToInterfaceRefreshRemote, this);
    m_bInitialized = true;
    return true;
}

void RemoteBinder::Done()
{
    DeleteManager(m_pManager);
}

bool RemoteBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool RemoteBinder::InitCommHelper()
{
    if (!m_bInitialized)
        return false;
    return m_pManager->InitCommHelper();
}

bool RemoteBinder::StopTransfers()
{
    if (!m_bInitialized)
        return false;
    return m_pManager->StopTransfers();
}

bool RemoteBinder::ToInterfaceRefreshRemote(void*, EREM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshRemoteManagerWithIUserParam(eCode, pRecord); });
    return true;
}
