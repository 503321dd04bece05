/*
 * Runs one PluginsManager behind a binder and relays calls both ways. Init has the manager made,
 * starts it and then registers the refresh callback; from there requests go in through lambdas
 * given to ForwardAnswer, and refresh codes come out to the interface controller through
 * MasterBinder. InstallPlugins and Clear call the manager directly, so they test m_bInitialized
 * themselves.
 */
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
    // A virtual call in a destructor stays at this class's level, so this runs PluginsBinder's own
    // Done.
    Done();
}

bool PluginsBinder::Init()
{
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->Init();
    // Registered after Init, so a refresh raised while the manager is starting finds this callback
    // not yet in place.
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

// The user pointer is ignored; the lambda holds references to the other two arguments, so it must
// run before this returns.
bool PluginsBinder::ToInterfaceRefreshPlugins(void*, EPLM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshPluginsManagerWithIUserParam(eCode, pRecord); });
    return true;
}

bool PluginsBinder::RefreshPlugins()
{
    return ForwardAnswer(m_pManager, [&](PluginsManager& m) { return m.RefreshPlugins(); });
}

bool PluginsBinder::ShowPluginsErrors()
{
    return ForwardAnswer(m_pManager, [&](PluginsManager& m) { return m.ShowPluginsErrors(); });
}

bool PluginsBinder::ShowPluginsManager()
{
    return ForwardAnswer(m_pManager, [&](PluginsManager& m) { return m.ShowPluginsManager(); });
}

bool PluginsBinder::ExecutePlugin(int iArg1, const std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](PluginsManager& m) { return m.ExecutePlugin(iArg1, sArg2); });
}

bool PluginsBinder::GetMessageFromPlugin(int iArg1, const std::string& sArg2, std::string& sArg3)
{
    return ForwardAnswer(m_pManager, [&](PluginsManager& m) { return m.GetMessageFromPlugin(iArg1, sArg2, sArg3); });
}

bool PluginsBinder::OpenPanelResponseForPathDialog(int iArg1, int iArg2, const std::string& sArg3)
{
    return ForwardAnswer(m_pManager, [&](PluginsManager& m) { return m.OpenPanelResponseForPathDialog(iArg1, iArg2, sArg3); });
}

bool PluginsBinder::ChangeDefaultPluginName(const std::string& sArg1, const std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](PluginsManager& m) { return m.ChangeDefaultPluginName(sArg1, sArg2); });
}
