/*
 * Starts and stops the window model, keeps its plain flags and carries its messages to the
 * interface. Order matters: InitPreInterface clears the state and any callback, so
 * RegisterCallback comes after it, and InitPostInterface after that, since it sends the editor
 * options through the callback. Queries about the window copy a field and answer false until the
 * manager is initialised. Stored settings belong to another manager and are looked up on each use;
 * when it is absent, reads of program settings fall back on defaults and writes are dropped.
 */
#include "InterfaceManager.h"

#include "EditorCommon.h"
#include "ExtraSettings.h"
#include "ProgramDefaults.h"
#include "InterfaceManagerBinders.h"
#include "Paths/Paths.h"
#include "Text/InstalledLocales.h"
#include "SettingsBinder.h"
#include "UserDefaults/UserDefaults.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>

using InterfaceManagerBinders::Find;

namespace
{
const char* const kLanguagesKey = "AppleLanguages";
const char* const kEnglish = "en";

// The first entry of a stored language list ("en, de" gives "en").
std::string FirstLanguage(const std::string& sList)
{
    std::string sFirst = sList.substr(0, sList.find(','));
    size_t uStart = sFirst.find_first_not_of(" \t");
    if (uStart == std::string::npos)
        return std::string();
    size_t uEnd = sFirst.find_last_not_of(" \t");
    // Both ends are inclusive, hence the + 1: for " de , en" the entry is " de ", with start 1 and
    // end 2, which gives the two characters "de".
    return sFirst.substr(uStart, uEnd - uStart + 1);
}

// The cast is unchecked, so TRecord must be the type the settings manager keeps under eType. The
// result is null when the binder is absent or GetInfo leaves the pointer unset, and callers test
// for it.
template <class TRecord> TRecord* SettingsRecord(ESM_SettingsType eType)
{
    void* pRecord = nullptr;
    if (SettingsBinder* pSettings = Find<SettingsBinder>())
        pSettings->GetInfo(eType, pRecord);
    return static_cast<TRecord*>(pRecord);
}
} // namespace

InterfaceManager::InterfaceManager()
    : m_bInitialized(false), m_szLastError(""), m_pCallback(nullptr), m_pUserParam(nullptr), m_pLocale(nullptr)
{
    ResetState();
}

InterfaceManager::~InterfaceManager()
{
    Done();
}

void InterfaceManager::ResetState()
{
    m_iActiveInterfaceId = -1;
    m_bProjectAreaCollapsed = false;
    m_bPreviewAreaCollapsed = false;
    m_bEditor2AreaCollapsed = false;
    m_bMainEditorAreaCollapsed = false;
    m_bPrevPreviewAreaCollapsed = false;
    m_bPrevEditor2AreaCollapsed = false;
    m_bPrevMainEditorAreaCollapsed = false;
    m_bPrevProjectAreaCollapsed = false;
    m_bPreviewEditMode = true;
    m_bCaseSensitiveSearch = false;
    m_bAlphabeticalOrderSearch = true;
    m_bOpenFilesDialogShowed = false;
    m_bPreferencesDialogShowed = false;
    m_sProjectAreaTab.clear();
    m_eLayout = EIM_SideBySide;
    m_bEditorSplitHorizontal = false;
    m_bPreviewSplitVertical = true;
    m_bPreviewOutside = false;
}

// Refuses a second start without Done in between, which would otherwise lose the earlier locale
// object.
bool InterfaceManager::InitPreInterface()
{
    if (m_bInitialized)
        return false;
    m_szLastError = "";
    m_pCallback = nullptr;
    m_pUserParam = nullptr;
    ResetState();
    // A machine may have no English locale at all; the literal texts are
    // English anyway, so a failed Init is silent and not a failure. Where
    // there is none, Init would try every English name there is, which
    // takes a good part of the start, to fail: it is not asked.
    m_pLocale = new wxLocale();
    if (InstalledLocales::HasLanguage("en"))
    {
        // Mutes wx logging up to the closing brace only, so messages from later code still appear.
        wxLogNull noLog;
        m_pLocale->Init(wxLANGUAGE_ENGLISH, wxLOCALE_DONT_LOAD_DEFAULT);
    }
    SetEnglishLanguage();
    m_bInitialized = true;
    return true;
}

// The interface runs in English. The stored preference is kept as English,
// and the process environment makes the toolkit and every translation lookup
// English at once, without restarting the program.
void InterfaceManager::SetEnglishLanguage()
{
    std::string sLanguages;
    // Only the first entry counts: "en, de" is left as it is, while "de, en", "en-GB" or a missing
    // value is replaced by plain "en".
    if (!UserDefaults::ReadText(kLanguagesKey, sLanguages) || FirstLanguage(sLanguages) != kEnglish)
        UserDefaults::WriteText(kLanguagesKey, kEnglish);
    // The final 1 overwrites a LANGUAGE already set in the user's session; gettext lookups consult
    // this variable.
    setenv("LANGUAGE", kEnglish, 1);
}

// Brings the interface's editor switches in line with the stored options. Without those options
// nothing is sent and the start still counts as good; without a callback the values are lost,
// because the results of SendValue are not looked at.
bool InterfaceManager::InitPostInterface()
{
    if (!m_bInitialized)
        return false;
    EditorCommon* pOptions = EditorOptions();
    if (pOptions == nullptr)
        return true;
    SendValue(EIM_SetLineNumbersState, pOptions->GetLineNumberEnable());
    SendValue(EIM_SetWhiteSpaceState, pOptions->GetWhiteSpaceEnable());
    SendValue(EIM_SetSyntaxHighlightingState, pOptions->GetSyntaxEnable());
    SendValue(EIM_SetAutoCompletionState, pOptions->GetAutoCompEnable());
    return true;
}

// Holds one receiver: a later call replaces it, and null turns sending off. pUserParam is handed
// back untouched as the callback's first argument, so what it points to must live as long as the
// registration.
bool InterfaceManager::RegisterCallback(PFN_RefreshCallback<EIM_RefreshCode> pfnCallback, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pCallback = pfnCallback;
    m_pUserParam = pUserParam;
    return true;
}

void InterfaceManager::Done()
{
    if (!m_bInitialized)
        return;
    delete m_pLocale;
    m_pLocale = nullptr;
    m_bInitialized = false;
}

bool InterfaceManager::GetBundleLocationsFolder(std::string& sFolder)
{
    std::string sResources;
    if (!Paths::GetResourcesFolder(sResources))
        return false;
    sFolder = sResources + "localization/";
    return true;
}

// False means either that there is no callback or that the callback itself answered false. Records
// are often locals of the caller, so a receiver must copy what it wants to keep before it returns.
bool InterfaceManager::Send(EIM_RefreshCode eCode, void* pRecord)
{
    if (m_pCallback == nullptr)
        return false;
    return m_pCallback(m_pUserParam, eCode, pRecord);
}

// Codes whose record is a small value carry it in the pointer itself.
bool InterfaceManager::SendValue(EIM_RefreshCode eCode, int iValue)
{
    // Widening to intptr_t first matches the pointer's size. The receiver has to convert the
    // pointer back and must not follow it: a value of 1 arrives as the address 1.
    return Send(eCode, reinterpret_cast<void*>(static_cast<intptr_t>(iValue)));
}

bool InterfaceManager::BringUp()
{
    return Send(EIM_BringInterfaceUp, &m_iActiveInterfaceId);
}

bool InterfaceManager::BringUp(int iInterfaceId)
{
    return Send(EIM_BringInterfaceUp, &iInterfaceId);
}

EditorCommon* InterfaceManager::EditorOptions() const
{
    return SettingsRecord<EditorCommon>(ESM_EditorCommon);
}

ExtraSettings* InterfaceManager::ProgramSettings() const
{
    return SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
}

int InterfaceManager::ReadProgramInt(const char* szName) const
{
    ExtraSettings* pSettings = ProgramSettings();
    return pSettings == nullptr ? ProgramDefaults::Int(szName) : pSettings->GetProgramSettingAsInt(szName);
}

void InterfaceManager::WriteProgramInt(const char* szName, int iValue) const
{
    if (ExtraSettings* pSettings = ProgramSettings())
        pSettings->SetProgramSetting(szName, iValue);
}

bool InterfaceManager::GetInfo(EIM_TypeInfo eCode, int& iValue)
{
    if (!m_bInitialized)
        return false;
    switch (eCode)
    {
    case EIM_ProjectAreaCollapsed:
        iValue = m_bProjectAreaCollapsed;
        break;
    case EIM_PreviewVisible:
        // A docked, shown preview gives 1. When the area is collapsed, the answer is 1 if the
        // preview has its own window and 0 if it is simply hidden.
        iValue = m_bPreviewAreaCollapsed ? m_bPreviewOutside : 1;
        break;
    case EIM_Editor2AreaCollapsed:
        iValue = m_bEditor2AreaCollapsed;
        break;
    case EIM_ActiveInterfaceId:
        iValue = m_iActiveInterfaceId;
        break;
    }
    return true;
}

bool InterfaceManager::GetAppLanguage(std::string& sLanguage)
{
    sLanguage = kEnglish;
    return true;
}

bool InterfaceManager::GetActiveInterfaceID(int& iInterfaceId)
{
    if (!m_bInitialized)
        return false;
    iInterfaceId = m_iActiveInterfaceId;
    return true;
}

// The flag queries: false while not initialised, else the field.
#define LW_FLAG_QUERY(Name, Field)                                                                                               \
    bool InterfaceManager::Name(bool& bAnswer)                                                                                   \
    {                                                                                                                            \
        if (!m_bInitialized)                                                                                                     \
            return false;                                                                                                        \
        bAnswer = Field;                                                                                                         \
        return true;                                                                                                             \
    }
// On false the caller's variable keeps its old value, so the return has to be checked before the
// answer is used.
LW_FLAG_QUERY(IsProjectAreaCollapsed, m_bProjectAreaCollapsed)
LW_FLAG_QUERY(IsPreviewAreaCollapsed, m_bPreviewAreaCollapsed)
LW_FLAG_QUERY(IsPreviewOutside, m_bPreviewOutside)
LW_FLAG_QUERY(IsMainEditorAreaCollapsed, m_bMainEditorAreaCollapsed)
LW_FLAG_QUERY(IsEditor2AreaCollapsed, m_bEditor2AreaCollapsed)
LW_FLAG_QUERY(IsCaseSensitiveSearch, m_bCaseSensitiveSearch)
LW_FLAG_QUERY(IsAlphabeticalOrderSearch, m_bAlphabeticalOrderSearch)
#undef LW_FLAG_QUERY

bool InterfaceManager::SetCaseSensitiveSearch(bool bFlag)
{
    if (!m_bInitialized)
        return false;
    m_bCaseSensitiveSearch = bFlag;
    return true;
}

bool InterfaceManager::SetOrderSearch(bool bFlag)
{
    if (!m_bInitialized)
        return false;
    m_bAlphabeticalOrderSearch = bFlag;
    return true;
}

bool InterfaceManager::ChangeLayout(EIM_Layouts eLayout)
{
    if (!m_bInitialized)
        return false;
    if (eLayout != m_eLayout)
    {
        // Sent before the field changes, so code run from the callback still finds the old layout
        // in m_eLayout.
        SendValue(EIM_ChangeLayout, eLayout);
        m_eLayout = eLayout;
    }
    return true;
}
