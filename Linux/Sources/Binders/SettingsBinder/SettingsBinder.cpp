/*
 * Puts one shared object in front of the settings manager: it starts the manager, passes requests
 * down to it and carries its refresh reports up to the interface. InitPreInterface with its four
 * strings has to come first, as it sets the flag that InitPostInterface, Clear and GetInfo check
 * before they touch the manager. The other requests go to ForwardTrue or ForwardAnswer as a lambda
 * that calls the manager's method. Reports travel the other way, through the static
 * ToInterfaceRefreshSettings to MasterBinder.
 */
#include "SettingsBinder.h"

#include "MasterBinder.h"

// Null from the start, so HasInstance answers false until CreateInstance has run.
std::atomic<SettingsBinder*> SettingsBinder::m_pThis{nullptr};

void SettingsBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

SettingsBinder* SettingsBinder::GetThis()
{
    return GetOne(m_pThis);
}

void SettingsBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

// Reads the pointer without going through GetOne, so asking changes nothing.
bool SettingsBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

SettingsBinder::SettingsBinder() : m_pManager(nullptr) {}

SettingsBinder::~SettingsBinder()
{
    // Inside a destructor the virtual call resolves to this class's own Done, the one that knows
    // m_pManager. It runs here even if the owner has called Done before.
    Done();
}

bool SettingsBinder::InitPostInterface()
{
    // The flag tells that InitPreInterface got past BeginInit, not that the database opened, so
    // this step reaches the manager after a failed start too.
    if (!m_bInitialized)
        return false;
    m_pManager->InitPostInterface();
    return true;
}

void SettingsBinder::Done()
{
    DeleteManager(m_pManager);
}

bool SettingsBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

// False comes only from a refused BeginInit. True does not prove that the database is open: a
// caller has to look at the last error as well.
bool SettingsBinder::InitPreInterface(const std::string& sAppName, const std::string& sAppVersion, const std::string& sDbPath,
                                      const std::string& sSeedPath)
{
    // Has to come first, because the lines below dereference m_pManager. A refusal leaves the last
    // error and the callback as they were.
    if (!BeginInit(m_pManager))
        return false;
    // The binder counts as initialised either way; the reason of a failure
    // stays in its last error for the start-up to report.
    // An empty path would make the settings helper work in the current folder.
    bool bStarted = !sDbPath.empty() && m_pManager->InitPreInterface(sAppName, sAppVersion, sDbPath, sSeedPath);
    // With an empty sDbPath, for example, the && stops before the manager's own start. The manager
    // may then have no error text to give, and the fixed sentence below makes sure the last error
    // is not empty.
    if (!bStarted)
    {
        m_sLastError = m_pManager->GetLastError();
        if (m_sLastError.empty())
            m_sLastError = "The settings database could not be opened.";
    }
    // Registered after a failed start as well, so later reports still find their way to the
    // interface.
    m_pManager->RegisterCallback(ToInterfaceRefreshSettings, this);
    m_bInitialized = true;
    return true;
}

// The manager can set the caller's pointer in place through the reference. On false pRecord keeps
// its old value, so callers should set it to null beforehand.
bool SettingsBinder::GetInfo(ESM_SettingsType eType, void*& pRecord)
{
    if (!m_bInitialized)
        return false;
    m_pManager->GetInfo(eType, pRecord);
    return true;
}

// Static, so that it can be registered as a plain function. The first argument is the binder given
// at registration, which is not needed here because MasterBinder is reached through its class.
bool SettingsBinder::ToInterfaceRefreshSettings(void*, ESM_RefreshCode eCode, void* pRecord)
{
    // The lambda holds eCode and pRecord by reference, so it is valid only while this call lasts.
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshSettingsManagerWithIUserParam(eCode, pRecord); });
    return true;
}

bool SettingsBinder::OnPreferences(bool bArg1)
{
    // Nothing here dereferences m_pManager, which is null before the start: the pointer and the
    // call go to the helper separately.
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.OnPreferences(bArg1); });
}

bool SettingsBinder::SetPreferences(SPreferences* pArg1)
{
    // The record's pointer is passed on as it is, with neither a copy nor a null check at this
    // level.
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.SetPreferences(pArg1); });
}

bool SettingsBinder::SetPlaceholders(SPreferences* pArg1)
{
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.SetPlaceholders(pArg1); });
}

bool SettingsBinder::SetColorPreferences(SPreferences* pArg1, bool bArg2)
{
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.SetColorPreferences(pArg1, bArg2); });
}

bool SettingsBinder::OnImportTheme(int iArg1)
{
    // OnImportTheme, OnImportThemeDialogOK, OnParseColorScheme, OnExportTheme and
    // OnExportThemeDialogOK use ForwardAnswer, the other forwarders ForwardTrue. The helper
    // decides what the caller gets back, so a new forwarder must choose between them.
    return ForwardAnswer(m_pManager, [&](SettingsManager& m) { return m.OnImportTheme(iArg1); });
}

bool SettingsBinder::OnImportThemeDialogOK(const std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](SettingsManager& m) { return m.OnImportThemeDialogOK(sArg1); });
}

bool SettingsBinder::OnParseColorScheme(std::string sArg1)
{
    return ForwardAnswer(m_pManager, [&](SettingsManager& m) { return m.OnParseColorScheme(sArg1); });
}

bool SettingsBinder::On_IT_WrongThemeFile_OK()
{
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.On_IT_WrongThemeFile_OK(); });
}

bool SettingsBinder::OnExportTheme(int iArg1, bool bArg2)
{
    return ForwardAnswer(m_pManager, [&](SettingsManager& m) { return m.OnExportTheme(iArg1, bArg2); });
}

bool SettingsBinder::OnExportThemeDialogOK(const std::string& sArg1, const std::string& sArg2, bool bArg3, bool bArg4, bool bArg5)
{
    return ForwardAnswer(m_pManager,
                         [&](SettingsManager& m) { return m.OnExportThemeDialogOK(sArg1, sArg2, bArg3, bArg4, bArg5); });
}

bool SettingsBinder::On_ET_FileNameIsEmpty_OK()
{
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.On_ET_FileNameIsEmpty_OK(); });
}

bool SettingsBinder::On_ET_NotValidFileName_OK()
{
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.On_ET_NotValidFileName_OK(); });
}

bool SettingsBinder::On_ET_NameMatchAppTheme_OK()
{
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.On_ET_NameMatchAppTheme_OK(); });
}

bool SettingsBinder::On_ET_FileNameExistsInFS_OK(bool bArg1, bool bArg2, bool bArg3, bool bArg4)
{
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.On_ET_FileNameExistsInFS_OK(bArg1, bArg2, bArg3, bArg4); });
}

bool SettingsBinder::SMT_DiscardModifications(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.SMT_DiscardModifications(bArg1); });
}

bool SettingsBinder::SMT_ResetToOriginal()
{
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.SMT_ResetToOriginal(); });
}

bool SettingsBinder::SMT_SaveModifications(int iArg1, const std::string& sArg2, bool bArg3, bool bArg4, bool bArg5)
{
    return ForwardTrue(m_pManager,
                       [&](SettingsManager& m) { return m.SMT_SaveModifications(iArg1, sArg2, bArg3, bArg4, bArg5); });
}

bool SettingsBinder::SMT_CancelModifications(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.SMT_CancelModifications(bArg1); });
}

bool SettingsBinder::PreferencesImportTheme(const std::string& sArg1, bool bArg2, bool bArg3)
{
    return ForwardTrue(m_pManager, [&](SettingsManager& m) { return m.PreferencesImportTheme(sArg1, bArg2, bArg3); });
}
