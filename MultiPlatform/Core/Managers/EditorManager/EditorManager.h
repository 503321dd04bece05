#pragma once

#include "EEM_RefreshCode.h"
#include "EEM_TypeInfo.h"
#include "ManagerCallbacks.h"

#include <string>

// The editor engine's manager: the editing component views and their
// documents, reached only through the callbacks its binder registers.
class EditorManager
{
public:
    EditorManager();
    virtual ~EditorManager();
    EditorManager(const EditorManager&) = delete;
    EditorManager& operator=(const EditorManager&) = delete;

    bool InitPreInterface();
    bool RegisterCallback(PFN_RefreshCallback<EEM_RefreshCode> pfnRefresh, PFN_SendScMsgCallback pfnSendScMsg,
                          PFN_SettingsQueryCallback pfnSettings, PFN_ReferenceQueryCallback pfnReferenceQuery,
                          PFN_ReferenceCommandCallback pfnReferenceCommand, void* pUserParam);
    bool InitPostInterface(bool bOwnList);
    void Done();
    bool Clear() { return m_bInitialized; }
    const char* GetLastError() const { return m_sLastError.c_str(); }

    bool GetInfo(EEM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
    bool SetInfo(EEM_TypeInfo eCode, void* pInput, int iNumber);

private:
    bool m_bInitialized;
    bool m_bPreInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EEM_RefreshCode> m_pfnRefresh;
    PFN_SendScMsgCallback m_pfnSendScMsg;
    PFN_SettingsQueryCallback m_pfnSettings;
    PFN_ReferenceQueryCallback m_pfnReferenceQuery;
    PFN_ReferenceCommandCallback m_pfnReferenceCommand;
    void* m_pUserParam;
    int m_iActiveEditorId;
    bool m_bOwnList;
};
