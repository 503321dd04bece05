#pragma once

#include "BaseBinders.h"
#include "EIM_TypeInfo.h"
#include "WebRenderManager.h"

#include <atomic>
#include <string>

// Owns the live preview's manager.
class WebRenderBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static WebRenderBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    WebRenderBinder();
    ~WebRenderBinder() override;

    bool Init() override;
    bool InitPreInterface() override { return false; }
    bool InitPostInterface() override { return false; }
    void Done() override;
    bool Clear() override;

    static bool ToInterfaceRefreshWebRender(void* pUserParam, EWM_RefreshCode eCode, void* pRecord);
    static bool ToInterfaceGetInfo(void* pUserParam, EIM_TypeInfo eCode, int& iValue);
    static bool ToProjectGetMainEditorDocument(void* pUserParam, int iInterfaceId, std::string& sPath, std::string& sText);

private:
    static std::atomic<WebRenderBinder*> m_pThis;
    WebRenderManager* m_pManager;
};
