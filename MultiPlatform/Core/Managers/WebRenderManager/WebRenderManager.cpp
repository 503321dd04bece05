#include "WebRenderManager.h"

WebRenderManager::WebRenderManager()
    : m_bInitialized(false), m_pfnRefresh(nullptr), m_pfnInterfaceQuery(nullptr), m_pfnMainEditorDocument(nullptr),
      m_pUserParam(nullptr), m_iFavoriteBrowser(-1), m_bEditMode(true), m_bTrackResources(true), m_bEditable(false)
{
}

WebRenderManager::~WebRenderManager()
{
    Done();
}

bool WebRenderManager::Init()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_pfnRefresh = nullptr;
    m_pUserParam = nullptr;
    m_iFavoriteBrowser = -1;
    m_bEditMode = true;
    m_bTrackResources = true;
    m_bEditable = false;
    m_bInitialized = true;
    return true;
}

bool WebRenderManager::RegisterCallback(PFN_RefreshCallback<EWM_RefreshCode> pfnRefresh,
                                        PFN_InterfaceQueryCallback pfnInterfaceQuery,
                                        PFN_MainEditorDocumentCallback pfnMainEditorDocument, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pfnInterfaceQuery = pfnInterfaceQuery;
    m_pfnMainEditorDocument = pfnMainEditorDocument;
    m_pUserParam = pUserParam;
    return true;
}

void WebRenderManager::Done()
{
    m_bInitialized = false;
}
