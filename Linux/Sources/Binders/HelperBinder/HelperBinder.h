#pragma once

#include "BaseBinders.h"
#include "EEM_TypeInfo.h"
#include "ESM_SettingsType.h"
#include "HelperManager.h"

#include <atomic>
#include <string>

// Owns the helper manager: tags, snippets, insert helpers and daily tips.
class HelperBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static HelperBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    HelperBinder();
    ~HelperBinder() override;

    bool Init() override { return false; }
    bool InitPreInterface() override;
    bool InitPostInterface() override;
    void Done() override;
    bool Clear() override;

    static bool ToInterfaceRefreshHelper(void* pUserParam, EHM_RefreshCode eCode, void* pRecord);
    static bool ToSettingsGetInfo(void* pUserParam, ESM_SettingsType eType, void*& pRecord);
    static bool ToEditorSetInfo(void* pUserParam, EEM_TypeInfo eCode, void* pInput, int iNumber);

private:
    static std::atomic<HelperBinder*> m_pThis;
    HelperManager* m_pManager;
};
