#include "EditorBinder.h"

#include "MasterBinder.h"
#include "ReferenceBinder.h"
#include "SettingsBinder.h"

std::atomic<EditorBinder*> EditorBinder::m_pThis{nullptr};

void EditorBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

EditorBinder* EditorBinder::GetThis()
{
    return GetOne(m_pThis);
}

void EditorBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool EditorBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

EditorBinder::EditorBinder() : m_pManager(nullptr) {}

EditorBinder::~EditorBinder()
{
    Done();
}

bool EditorBinder::InitPreInterface()
{
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->InitPreInterface();
    m_pManager->RegisterCallback(ToInterfaceRefreshEditor, ToInterfaceSendScMsg, ToSettingsGetInfo, ToReferenceGetInfo,
                                 ToReferenceSetInfo, this);
    m_bInitialized = true;
    return true;
}

bool EditorBinder::InitPostInterface()
{
    if (!m_bInitialized)
        return false;
    m_pManager->InitPostInterface(true);
    return true;
}

void EditorBinder::Done()
{
    DeleteManager(m_pManager);
}

bool EditorBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool EditorBinder::GetInfo(EEM_TypeInfo eCode, void* pInput, void* pOutput, int& iNumber)
{
    if (!m_bInitialized)
        return false;
    // The manager writes through the caller's pointer; a change of the
    // pointer itself stays in this copy.
    void* pTarget = pOutput;
    m_pManager->GetInfo(eCode, pInput, pTarget, iNumber);
    return true;
}

bool EditorBinder::SetInfo(EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    if (!m_bInitialized)
        return false;
    m_pManager->SetInfo(eCode, pInput, iNumber);
    return true;
}

bool EditorBinder::ToInterfaceRefreshEditor(void*, EEM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshEditorManagerWithIUserParam(eCode, pRecord); });
    return true;
}

bool EditorBinder::ToInterfaceSendScMsg(void*, int iEditorId, int iMessage, long lWParam, long lLParam, long& lResult)
{
    long lAnswer = 0;
    bool bSent = MasterBinder::SendToInterface([&](IAppController& controller)
                                               { lAnswer = controller.sendScintilla(iEditorId, iMessage, lWParam, lLParam); });
    if (bSent)
        lResult = lAnswer;
    return bSent;
}

bool EditorBinder::ToSettingsGetInfo(void*, ESM_SettingsType eType, void*& pRecord)
{
    WithBinder<SettingsBinder>([&](SettingsBinder& binder) { binder.GetInfo(eType, pRecord); });
    return true;
}

bool EditorBinder::ToReferenceGetInfo(void*, ERM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber)
{
    WithBinder<ReferenceBinder>([&](ReferenceBinder& binder) { binder.GetInfo(eCode, pInput, pOutput, iNumber); });
    return true;
}

bool EditorBinder::ToReferenceSetInfo(void*, ERM_TypeInfo eCode, void* pInput, int iNumber)
{
    WithBinder<ReferenceBinder>([&](ReferenceBinder& binder) { binder.SetInfo(eCode, pInput, iNumber); });
    return true;
}
