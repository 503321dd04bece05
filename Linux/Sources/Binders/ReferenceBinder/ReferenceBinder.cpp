#include "ReferenceBinder.h"

#include "EditorBinder.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"

std::atomic<ReferenceBinder*> ReferenceBinder::m_pThis{nullptr};

void ReferenceBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

ReferenceBinder* ReferenceBinder::GetThis()
{
    return GetOne(m_pThis);
}

void ReferenceBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool ReferenceBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

ReferenceBinder::ReferenceBinder() : m_pManager(nullptr) {}

ReferenceBinder::~ReferenceBinder()
{
    Done();
}

bool ReferenceBinder::Init()
{
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->Init();
    m_pManager->RegisterCallback(ToInterfaceRefreshReference, ToEditorGetInfo, ToEditorSetInfo, ToInterfaceGetInfo, this);
    m_bInitialized = true;
    return true;
}

void ReferenceBinder::Done()
{
    DeleteManager(m_pManager);
}

bool ReferenceBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool ReferenceBinder::GetInfo(ERM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber)
{
    if (!m_bInitialized)
        return false;
    m_pManager->GetInfo(eCode, pInput, pOutput, iNumber);
    return true;
}

bool ReferenceBinder::SetInfo(ERM_TypeInfo eCode, void* pInput, int iNumber)
{
    if (!m_bInitialized)
        return false;
    m_pManager->SetInfo(eCode, pInput, iNumber);
    return true;
}

bool ReferenceBinder::ToInterfaceRefreshReference(void*, ERM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshReferenceManagerWithIUserParam(eCode, pRecord); });
    return true;
}

bool ReferenceBinder::ToEditorGetInfo(void*, EEM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber)
{
    WithBinder<EditorBinder>([&](EditorBinder& binder) { binder.GetInfo(eCode, pInput, pOutput, iNumber); });
    return true;
}

bool ReferenceBinder::ToEditorSetInfo(void*, EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    WithBinder<EditorBinder>([&](EditorBinder& binder) { binder.SetInfo(eCode, pInput, iNumber); });
    return true;
}

bool ReferenceBinder::ToInterfaceGetInfo(void*, EIM_TypeInfo eCode, int& iValue)
{
    WithBinder<InterfaceBinder>([&](InterfaceBinder& binder) { binder.GetInfo(eCode, iValue); });
    return true;
}
