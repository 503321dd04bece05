#include "WebRenderBinder.h"

#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"

std::atomic<WebRenderBinder*> WebRenderBinder::m_pThis{nullptr};

void WebRenderBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

WebRenderBinder* WebRenderBinder::GetThis()
{
    return GetOne(m_pThis);
}

void WebRenderBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool WebRenderBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

WebRenderBinder::WebRenderBinder() : m_pManager(nullptr) {}

WebRenderBinder::~WebRenderBinder()
{
    Done();
}

bool WebRenderBinder::Init()
{
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->Init();
    m_pManager->RegisterCallback(ToInterfaceRefreshWebRender, ToInterfaceGetInfo, ToProjectGetMainEditorDocument, this);
    m_bInitialized = true;
    return true;
}

void WebRenderBinder::Done()
{
    DeleteManager(m_pManager);
}

bool WebRenderBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool WebRenderBinder::ToInterfaceRefreshWebRender(void*, EWM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshWebRenderManagerWithIUserParam(eCode, pRecord); });
    return true;
}

bool WebRenderBinder::ToInterfaceGetInfo(void*, EIM_TypeInfo eCode, int& iValue)
{
    WithBinder<InterfaceBinder>([&](InterfaceBinder& binder) { binder.GetInfo(eCode, iValue); });
    return true;
}

bool WebRenderBinder::ToProjectGetMainEditorDocument(void*, int iInterfaceId, std::string& sPath, std::string& sText)
{
    WithBinder<ProjectBinder>([&](ProjectBinder& binder) { binder.GetMainEditorDocument(iInterfaceId, sPath, sText); });
    return true;
}
