#include "EditorManager.h"

EditorManager::EditorManager()
    : m_bInitialized(false), m_bPreInitialized(false), m_pfnRefresh(nullptr), m_pfnSendScMsg(nullptr), m_pfnSettings(nullptr),
      m_pfnReferenceQuery(nullptr), m_pfnReferenceCommand(nullptr), m_pUserParam(nullptr), m_iActiveEditorId(-1),
      m_bOwnList(false)
{
}

EditorManager::~EditorManager()
{
    Done();
}

bool EditorManager::InitPreInterface()
{
    if (m_bPreInitialized)
        return false;
    m_bInitialized = false;
    m_sLastError = "";
    m_pfnRefresh = nullptr;
    m_pfnSendScMsg = nullptr;
    m_pfnSettings = nullptr;
    m_pfnReferenceQuery = nullptr;
    m_pfnReferenceCommand = nullptr;
    m_pUserParam = nullptr;
    m_iActiveEditorId = -1;
    m_bOwnList = false;
    m_bPreInitialized = true;
    return true;
}

bool EditorManager::RegisterCallback(PFN_RefreshCallback<EEM_RefreshCode> pfnRefresh, PFN_SendScMsgCallback pfnSendScMsg,
                                     PFN_SettingsQueryCallback pfnSettings, PFN_ReferenceQueryCallback pfnReferenceQuery,
                                     PFN_ReferenceCommandCallback pfnReferenceCommand, void* pUserParam)
{
    if (!m_bPreInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pfnSendScMsg = pfnSendScMsg;
    m_pfnSettings = pfnSettings;
    m_pfnReferenceQuery = pfnReferenceQuery;
    m_pfnReferenceCommand = pfnReferenceCommand;
    m_pUserParam = pUserParam;
    return true;
}

bool EditorManager::InitPostInterface(bool bOwnList)
{
    if (m_bInitialized)
        return false;
    m_bOwnList = bOwnList;
    m_bInitialized = true;
    return true;
}

void EditorManager::Done()
{
    m_bInitialized = false;
}
