/*
 * Runs the manager's life cycle and its two routes out, the settings query and the editor command.
 * InitPreInterface has to come first: it clears the callbacks, fills the drop and translation
 * tables and raises the flag without which RegisterCallback refuses. Done only lowers that flag,
 * so a new InitPreInterface is possible afterwards and the callbacks must then be registered
 * again.
 */
#include "HelperManager.h"

HelperManager::HelperManager()
    : m_bInitialized(false), m_pfnRefresh(nullptr), m_pfnSettings(nullptr), m_pfnEditorCommand(nullptr), m_pUserParam(nullptr),
      m_uTipIndex(0), m_pNeighbours(new HelperNeighbours())
{
}

HelperManager::~HelperManager()
{
    Done();
}

void HelperManager::SetNeighbours(std::unique_ptr<HelperNeighbours> pNeighbours)
{
    // A null argument keeps the present object, because the drop and tip code uses m_pNeighbours
    // without testing it.
    if (pNeighbours)
        m_pNeighbours = std::move(pNeighbours);
}

bool HelperManager::InitPreInterface()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_pfnRefresh = nullptr;
    m_pfnSettings = nullptr;
    m_pfnEditorCommand = nullptr;
    m_pUserParam = nullptr;
    InitDropTemplates();
    InitTranslations();
    m_bInitialized = true;
    return true;
}

bool HelperManager::RegisterCallback(PFN_RefreshCallback<EHM_RefreshCode> pfnRefresh, PFN_SettingsQueryCallback pfnSettings,
                                     PFN_EditorCommandCallback pfnEditorCommand, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pfnSettings = pfnSettings;
    m_pfnEditorCommand = pfnEditorCommand;
    m_pUserParam = pUserParam;
    return true;
}

void HelperManager::Done()
{
    m_bInitialized = false;
}

void HelperManager::InsertAtCaret(const std::string& sText, int iOffset)
{
    if (m_pfnEditorCommand != nullptr)
        m_pfnEditorCommand(m_pUserParam, EEM_InsertTextAndSetPos, const_cast<char*>(sText.c_str()), iOffset);
}

void* HelperManager::SettingsRecord(ESM_SettingsType eType)
{
    // Stays null when no settings callback is registered, so callers test the result before using
    // it.
    void* pRecord = nullptr;
    if (m_pfnSettings != nullptr)
        m_pfnSettings(m_pUserParam, eType, pRecord);
    return pRecord;
}
