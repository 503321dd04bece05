#include "SettingsBinder.h"

#include "MasterBinder.h"

std::atomic<SettingsBinder*> SettingsBinder::m_pThis{nullptr};

void SettingsBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

SettingsBinder* SettingsBinder::GetThis()
{
    return GetOne(m_pThis);
}

void SettingsBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool SettingsBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

SettingsBinder::SettingsBinder() : m_pManager(nullptr) {}

SettingsBinder::~SettingsBinder()
{
    Done();
}

bool SettingsBinder::InitPostInterface()
{
    if (!m_bInitialized)
        return false;
    m_pManager->InitPostInterface();
    return true;
}

void SettingsBinder::Done()
{
    DeleteManager(m_pManager);
}

bool SettingsBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool SettingsBinder::InitPreInterface(const std::string& sAppName, const std::string& sAppVersion, const std::string& sDbPath,
                                      const std::string& sSeedPath)
{
    if (!BeginInit(m_pManager))
        return false;
    // The binder counts as initialised either way; the reason of a failure
    // stays in its last error for the start-up to report.
    // An empty path would make the settings helper work in the current folder.
    bool bStarted = !sDbPath.empty() && m_pManager->InitPreInterface(sAppName, sAppVersion, sDbPath, sSeedPath);
    if (!bStarted)
    {
        m_sLastError = m_pManager->GetLastError();
        if (m_sLastError.empty())
            m_sLastError = "The settings database could not be opened.";
    }
    m_pManager->RegisterCallback(ToInterfaceRefreshSettings, this);
    m_bInitialized = true;
    return true;
}

bool SettingsBinder::GetInfo(ESM_SettingsType eType, void*& pRecord)
{
    if (!m_bInitialized)
        return false;
    m_pManager->GetInfo(eType, pRecord);
    return true;
}

bool SettingsBinder::ToInterfaceRefreshSettings(void*, ESM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshSettingsManagerWithIUserParam(eCode, pRecord); });
    return true;
}
