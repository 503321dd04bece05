/*
 * Runs the life cycle of the settings manager and hands out settings records by type.
 * InitPreInterface opens the database and builds the helper objects, RegisterCallback stores the
 * interface's receiver, and InitPostInterface announces the start and opens access to the records.
 * From then on GetInfo turns a type id into a typed request to the settings helper, until Done
 * deletes the helpers and closes access again. Each step checks the flags set by the earlier ones
 * and refuses a call out of order.
 */
#include "SettingsManager.h"

#include "ConfirmationsInfo.h"
#include "EditorCommon.h"
#include "EditorExtraSettings.h"
#include "EditorTypesInfo.h"
#include "ExtraSettings.h"
#include "FileSystemHelper.h"
#include "HelpersInfo.h"
#include "HybridFavorites.h"
#include "LanguagesInfo.h"
#include "LanguagesKeywords.h"
#include "LanguagesStyles.h"
#include "LocalFavorites.h"
#include "MySettingsHelper.h"
#include "ProxiesInfo.h"
#include "RecentFiles.h"
#include "RecentProjects.h"
#include "RemoteFavorites.h"
#include "ServersInfo.h"
#include "SnippetsInfo.h"
#include "TemplatesInfo.h"
#include "TextmateHelper.h"
#include "Vim2Sci.h"
#include "WindowsInfo.h"

SettingsManager::SettingsManager()
    : m_bInitialized(false), m_bPreInitialized(false), m_pfnCallback(nullptr), m_pUserParam(nullptr),
      m_bIsFromPreferencesOK(false), m_bIsFromModifiedDropdown(false), m_bIsFromSaveAs(false),
      m_pSettingsHelper(nullptr), m_pFileSystemHelper(nullptr), m_pTextmateHelper(nullptr), m_iImportInterfaceId(0),
      m_iExportInterfaceId(0), m_iOverwriteAccepted(0), m_pVim2Sci(nullptr)
{
}

SettingsManager::~SettingsManager()
{
    // Done does nothing unless the manager is fully started. When it does run it leaves null
    // pointers, so the deletes below have no effect.
    Done();
    // Also what a start that failed or never reached the interface made.
    delete m_pSettingsHelper;
    delete m_pFileSystemHelper;
    delete m_pTextmateHelper;
    delete m_pVim2Sci;
}

bool SettingsManager::InitPreInterface(const std::string& appName, const std::string& appVersion,
                                       const std::string& dbPath, const std::string& seedPath)
{
    if (m_bPreInitialized)
        return false;
    m_bInitialized = false;
    m_sLastError = "";
    m_pfnCallback = nullptr;
    m_pUserParam = nullptr;
    // A failed start keeps its helper so that its moved-aside path can still be asked for; a new
    // attempt replaces it here.
    delete m_pSettingsHelper;
    m_pSettingsHelper = new MySettingsHelper();
    bool started = m_pSettingsHelper->Init(appName, appVersion, dbPath, seedPath);
    // Copied before the result is tested, because a successful start can leave a notice as well.
    m_sLastError = m_pSettingsHelper->GetLastError();
    if (!started)
        return false;
    m_pFileSystemHelper = new FileSystemHelper();
    m_pFileSystemHelper->Init();
    m_pVim2Sci = new Vim2Sci();
    m_pVim2Sci->Init();
    m_pTextmateHelper = new TextmateHelper();
    m_pTextmateHelper->Init();
    // Set last, so a failed start can be tried again while a successful one cannot be repeated.
    m_bPreInitialized = true;
    return true;
}

std::string SettingsManager::GetMovedAsideSettingsFile() const
{
    return m_pSettingsHelper != nullptr ? m_pSettingsHelper->GetMovedAsidePath() : std::string();
}

bool SettingsManager::RegisterCallback(PFN_SettingsCallback pfnCallback, void* pUserParam)
{
    // An earlier registration would be lost, since InitPreInterface clears both pointers.
    if (!m_bPreInitialized)
        return false;
    m_pfnCallback = pfnCallback;
    m_pUserParam = pUserParam;
    return true;
}

bool SettingsManager::InitPostInterface()
{
    if (!m_bPreInitialized || m_bInitialized)
        return false;
    // Sent while m_bInitialized is still false, so a receiver that asks for a record during this
    // call gets false. A missing callback does not stop the start.
    Send(ESM_Initialized, nullptr);
    m_bInitialized = true;
    m_bIsFromPreferencesOK = false;
    m_bIsFromModifiedDropdown = false;
    m_bIsFromSaveAs = false;
    return true;
}

void SettingsManager::Done()
{
    if (!m_bInitialized)
        return;
    m_sLastError = "";
    // Cleared before the helpers go, so no code can reach the interface during the teardown.
    // Record pointers handed out earlier end with the settings helper.
    m_pfnCallback = nullptr;
    m_pUserParam = nullptr;
    delete m_pSettingsHelper;
    m_pSettingsHelper = nullptr;
    delete m_pFileSystemHelper;
    m_pFileSystemHelper = nullptr;
    delete m_pTextmateHelper;
    m_pTextmateHelper = nullptr;
    delete m_pVim2Sci;
    m_pVim2Sci = nullptr;
    m_bInitialized = false;
}

bool SettingsManager::Send(ESM_RefreshCode eCode, void* pRecord)
{
    // False means either that no callback is registered or that the callback itself returned
    // false.
    return m_pfnCallback != nullptr && m_pfnCallback(m_pUserParam, eCode, pRecord);
}

template <class T> T* SettingsManager::Record(ESM_SettingsType eType)
{
    // Starts as null because GetInfo leaves its output untouched before the start. T must be the
    // class that GetInfo pairs with eType: the cast from void* cannot check it, and a wrong pair
    // still compiles.
    void* pRecord = nullptr;
    GetInfo(eType, pRecord);
    return static_cast<T*>(pRecord);
}

// The template's body is visible in this source file alone, so each type that another source file
// requests needs a line here; without it the link fails.
template ExtraSettings* SettingsManager::Record<ExtraSettings>(ESM_SettingsType);
template EditorCommon* SettingsManager::Record<EditorCommon>(ESM_SettingsType);
template LanguagesInfo* SettingsManager::Record<LanguagesInfo>(ESM_SettingsType);
template EditorTypesInfo* SettingsManager::Record<EditorTypesInfo>(ESM_SettingsType);
template EditorExtraSettings* SettingsManager::Record<EditorExtraSettings>(ESM_SettingsType);

template <class T> bool SettingsManager::GetRecord(void*& pOut)
{
    // The pointer's type tells the helper which record is wanted. Storing it as void* from exactly
    // T* is what makes the cast back in Record valid.
    T* record = nullptr;
    bool found = m_pSettingsHelper->GetInfo(&record);
    pOut = record;
    return found;
}

bool SettingsManager::GetInfo(ESM_SettingsType eType, void*& pOut)
{
    // The settings helper is used without a null test further down, so this check must stay first.
    if (!m_bInitialized)
        return false;
    pOut = nullptr;
    switch (eType)
    {
    case ESM_EditorCommon:
        return GetRecord<EditorCommon>(pOut);
    case ESM_ExtraSettings:
        return GetRecord<ExtraSettings>(pOut);
    case ESM_Servers:
        return GetRecord<ServersInfo>(pOut);
    case ESM_EditorTypes:
        return GetRecord<EditorTypesInfo>(pOut);
    case ESM_Languages:
        return GetRecord<LanguagesInfo>(pOut);
    case ESM_LanguagesKeywords:
        return GetRecord<LanguagesKeywords>(pOut);
    case ESM_LanguagesStyles:
        return GetRecord<LanguagesStyles>(pOut);
    case ESM_Snippets:
        return GetRecord<SnippetsInfo>(pOut);
    case ESM_Helpers:
        return GetRecord<HelpersInfo>(pOut);
    case ESM_EditorExtraSettings:
        return GetRecord<EditorExtraSettings>(pOut);
    case ESM_Proxies:
        return GetRecord<ProxiesInfo>(pOut);
    case ESM_Confirmations:
        return GetRecord<ConfirmationsInfo>(pOut);
    case ESM_HybridFavorites:
        return GetRecord<HybridFavorites>(pOut);
    case ESM_LocalFavorites:
        return GetRecord<LocalFavorites>(pOut);
    case ESM_RemoteFavorites:
        return GetRecord<RemoteFavorites>(pOut);
    case ESM_RecentFiles:
        return GetRecord<RecentFiles>(pOut);
    case ESM_RecentProjects:
        return GetRecord<RecentProjects>(pOut);
    case ESM_Templates:
        return GetRecord<TemplatesInfo>(pOut);
    case ESM_Windows:
        return GetRecord<WindowsInfo>(pOut);
    default:
        // The other record classes join as they are built.
        return false;
    }
}
