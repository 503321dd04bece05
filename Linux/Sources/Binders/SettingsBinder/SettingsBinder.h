#pragma once

#include "BaseBinders.h"
#include "SettingsManager.h"

#include <atomic>
#include <string>

// Owns the settings manager and hands out its settings records.
class SettingsBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static SettingsBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    SettingsBinder();
    ~SettingsBinder() override;

    bool Init() override { return false; }
    bool InitPreInterface() override { return false; }
    bool InitPostInterface() override;
    bool InitPreInterface(const std::string& sAppName, const std::string& sAppVersion, const std::string& sDbPath,
                          const std::string& sSeedPath);
    void Done() override;
    bool Clear() override;

    bool GetInfo(ESM_SettingsType eType, void*& pRecord);

    static bool ToInterfaceRefreshSettings(void* pUserParam, ESM_RefreshCode eCode, void* pRecord);

private:
    static std::atomic<SettingsBinder*> m_pThis;
    SettingsManager* m_pManager;
};
