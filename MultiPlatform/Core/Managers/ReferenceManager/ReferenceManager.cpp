#include "ReferenceManager.h"

ReferenceManager::ReferenceManager()
    : m_bInitialized(false), m_pfnRefresh(nullptr), m_pfnEditorQuery(nullptr), m_pfnEditorCommand(nullptr),
      m_pfnInterfaceQuery(nullptr), m_pUserParam(nullptr), m_iActiveFileId(-1), m_bTrackChanges(false)
{
}

ReferenceManager::~ReferenceManager()
{
    Done();
}

bool ReferenceManager::Init()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_pfnRefresh = nullptr;
    m_pfnEditorQuery = nullptr;
    m_pfnEditorCommand = nullptr;
    m_pfnInterfaceQuery = nullptr;
    m_pUserParam = nullptr;
    m_iActiveFileId = -1;
    m_bTrackChanges = true;
    m_bInitialized = true;
    return true;
}

bool ReferenceManager::RegisterCallback(PFN_RefreshCallback<ERM_RefreshCode> pfnRefresh, PFN_EditorQueryCallback pfnEditorQuery,
                                        PFN_EditorCommandCallback pfnEditorCommand, PFN_InterfaceQueryCallback pfnInterfaceQuery,
                                        void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pfnEditorQuery = pfnEditorQuery;
    m_pfnEditorCommand = pfnEditorCommand;
    m_pfnInterfaceQuery = pfnInterfaceQuery;
    m_pUserParam = pUserParam;
    return true;
}

void ReferenceManager::Done()
{
    m_bInitialized = false;
}

bool ReferenceManager::Clear()
{
    if (!m_bInitialized)
        return false;
    m_iActiveFileId = -1;
    return true;
}
