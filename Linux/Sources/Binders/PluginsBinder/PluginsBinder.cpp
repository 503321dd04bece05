#include "PluginsBinder.h"

#include "MasterBinder.h"

std::atomic<PluginsBinder*> PluginsBinder::m_pThis{nullptr};

void PluginsBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

PluginsBinder* PluginsBinder::GetThis()
{
    return GetOne(m_pThis);
}

void PluginsBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool PluginsBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

PluginsBinder::PluginsBinder() : m_pManager(nullptr) {}

PluginsBinder::~PluginsBinder()
{
    Done();
}

bool PluginsBinder::Init()
{
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->Init();
    m_pManager->RegisterCallback(ToInterfaceRefreshPlugins, this);
    m_bInitialized = true;
    return true;
}

void PluginsBinder::Done()
{
    DeleteManager(m_pManager);
}

bool PluginsBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool PluginsBinder::InstallPlugins()
{
    if (!m_bInitialized)
        return false;
    return m_pManager->InstallPlugins();
}

bool PluginsBinder::ToInterfaceRefreshPlugins(void*, EPLM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshPluginsManagerWithIUserParam(eCode, pRecord); });
    return true;
}
