#pragma once

#include "EWM_RefreshCode.h"
#include "ManagerCallbacks.h"

#include <string>

// The portable core of the live preview: what it shows and when.
class WebRenderManager
{
public:
    WebRenderManager();
    virtual ~WebRenderManager();
    WebRenderManager(const WebRenderManager&) = delete;
    WebRenderManager& operator=(const WebRenderManager&) = delete;

    bool Init();
    bool InitPreInterface() { return false; }
    bool InitPostInterface() { return false; }
    bool RegisterCallback(PFN_RefreshCallback<EWM_RefreshCode> pfnRefresh, PFN_InterfaceQueryCallback pfnInterfaceQuery,
                          PFN_MainEditorDocumentCallback pfnMainEditorDocument, void* pUserParam);
    void Done();
    bool Clear() { return m_bInitialized; }
    const char* GetLastError() const { return m_sLastError.c_str(); }

private:
    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EWM_RefreshCode> m_pfnRefresh;
    PFN_InterfaceQueryCallback m_pfnInterfaceQuery;
    PFN_MainEditorDocumentCallback m_pfnMainEditorDocument;
    void* m_pUserParam;
    int m_iFavoriteBrowser;
    bool m_bEditMode;
    bool m_bTrackResources;
    bool m_bEditable;
};
