/*
 * Answers preference, theme and colour scheme operations with a refusal. Each goes through
 * NotAvailableYet, so callers get false and one common text, with no setting changed and no code
 * sent to the interface. The parameters are unnamed because no value passed in affects the result.
 */
#include "SettingsManager.h"

// The text replaces whatever the start left in m_sLastError, and a pointer obtained earlier from
// GetLastError must not be used afterwards. Returning false from here lets each operation set the
// reason and the result in one statement.
bool SettingsManager::NotAvailableYet()
{
    m_sLastError = "not available yet";
    return false;
}

bool SettingsManager::OnPreferences(bool)
{
    return NotAvailableYet();
}

bool SettingsManager::SetPreferences(SPreferences*)
{
    return NotAvailableYet();
}

bool SettingsManager::SetPlaceholders(SPreferences*)
{
    return NotAvailableYet();
}

bool SettingsManager::SetColorPreferences(SPreferences*, bool)
{
    return NotAvailableYet();
}

bool SettingsManager::OnImportTheme(int)
{
    return NotAvailableYet();
}

bool SettingsManager::OnImportThemeDialogOK(const std::string&)
{
    return NotAvailableYet();
}

bool SettingsManager::OnParseColorScheme(std::string)
{
    return NotAvailableYet();
}

bool SettingsManager::On_IT_WrongThemeFile_OK()
{
    return NotAvailableYet();
}

bool SettingsManager::OnExportTheme(int, bool)
{
    return NotAvailableYet();
}

bool SettingsManager::OnExportThemeDialogOK(const std::string&, const std::string&, bool, bool, bool)
{
    return NotAvailableYet();
}

bool SettingsManager::On_ET_FileNameIsEmpty_OK()
{
    return NotAvailableYet();
}

bool SettingsManager::On_ET_NotValidFileName_OK()
{
    return NotAvailableYet();
}

bool SettingsManager::On_ET_FileNameExistsInFS_OK(bool, bool, bool, bool)
{
    return NotAvailableYet();
}

bool SettingsManager::SMT_DiscardModifications(bool)
{
    return NotAvailableYet();
}

bool SettingsManager::SMT_ResetToOriginal()
{
    return NotAvailableYet();
}

bool SettingsManager::SMT_SaveModifications(int, const std::string&, bool, bool, bool)
{
    return NotAvailableYet();
}

bool SettingsManager::SMT_CancelModifications(bool)
{
    return NotAvailableYet();
}

bool SettingsManager::PreferencesImportTheme(const std::string&, bool, bool)
{
    return NotAvailableYet();
}
