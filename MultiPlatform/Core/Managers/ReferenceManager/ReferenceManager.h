#pragma once

#include "ERM_RefreshCode.h"
#include "ERM_TypeInfo.h"
#include "ManagerCallbacks.h"

#include <string>

// Bookmarks and user fold blocks; reaches the editor views only through the
// editor manager's query and command callbacks.
class ReferenceManager
{
public:
    ReferenceManager();
    virtual ~ReferenceManager();
    ReferenceManager(const ReferenceManager&) = delete;
    ReferenceManager& operator=(const ReferenceManager&) = delete;

    bool Init();
    bool RegisterCallback(PFN_RefreshCallback<ERM_RefreshCode> pfnRefresh, PFN_EditorQueryCallback pfnEditorQuery,
                          PFN_EditorCommandCallback pfnEditorCommand, PFN_InterfaceQueryCallback pfnInterfaceQuery,
                          void* pUserParam);
    void Done();
    bool Clear();
    const char* GetLastError() const { return m_sLastError.c_str(); }

    bool GetInfo(ERM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
    bool SetInfo(ERM_TypeInfo eCode, void* pInput, int iNumber);

private:
    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<ERM_RefreshCode> m_pfnRefresh;
    PFN_EditorQueryCallback m_pfnEditorQuery;
    PFN_EditorCommandCallback m_pfnEditorCommand;
    PFN_InterfaceQueryCallback m_pfnInterfaceQuery;
    void* m_pUserParam;
    int m_iActiveFileId;
    bool m_bTrackChanges;
};
