#include "HelperBinder.h"

#include "EditorBinder.h"
#include "MasterBinder.h"
#include "SettingsBinder.h"

std::atomic<HelperBinder*> HelperBinder::m_pThis{nullptr};

void HelperBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

HelperBinder* HelperBinder::GetThis()
{
    return GetOne(m_pThis);
}

void HelperBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool HelperBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

HelperBinder::HelperBinder() : m_pManager(nullptr) {}

HelperBinder::~HelperBinder()
{
    Done();
}

bool HelperBinder::InitPreInterface()
{
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->InitPreInterface();
    m_pManager->RegisterCallback(ToInterfaceRefreshHelper, ToSettingsGetInfo, ToEditorSetInfo, this);
    m_bInitialized = true;
    return true;
}

bool HelperBinder::InitPostInterface()
{
    if (!m_bInitialized)
        return false;
    m_pManager->InitPostInterface();
    return true;
}

void HelperBinder::Done()
{
    DeleteManager(m_pManager);
}

bool HelperBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool HelperBinder::ToInterfaceRefreshHelper(void*, EHM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshHelperManagerWithIUserParam(eCode, pRecord); });
    return true;
}

bool HelperBinder::ToSettingsGetInfo(void*, ESM_SettingsType eType, void*& pRecord)
{
    WithBinder<SettingsBinder>([&](SettingsBinder& binder) { binder.GetInfo(eType, pRecord); });
    return true;
}

bool HelperBinder::ToEditorSetInfo(void*, EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    WithBinder<EditorBinder>([&](EditorBinder& binder) { binder.SetInfo(eCode, pInput, iNumber); });
    return true;
}
