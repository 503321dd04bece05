/*
 * Defines part of the dialog's interface with bodies that do nothing: requests are accepted and
 * dropped, and no state changes. The methods are virtual, so a subclass can still override them. A
 * real body for one of them must replace its line here, since a second definition in the same
 * program breaks the one-definition rule and normally fails to link.
 */
#include "PreferencesDialog.h"

// Null is the answer at any time with this body, so callers must test the result before using it.
wxWindow* PreferencesDialog::window() { return nullptr; }
void PreferencesDialog::showWindow() {}
void PreferencesDialog::setInterfaceid(int) {}
void PreferencesDialog::showImportDialog(const SShowImportThemeDialog&) {}
void PreferencesDialog::closeImportDialog() {}
void PreferencesDialog::showWrongThemeFileImportAlert(const SShow_IT_WrongThemeFile&) {}
void PreferencesDialog::reloadPreferences(const SPreferences&) {}
void PreferencesDialog::showExportDialog(const SShowExportThemeDialog&) {}
void PreferencesDialog::closeExportDialog() {}
void PreferencesDialog::showEmptyFilenameExportAlert(const SShow_ET_FileNameIsEmpty&) {}
void PreferencesDialog::showInvalidFilenameExportAlert(const SShow_ET_NotValidFileName&) {}
void PreferencesDialog::showFilenameExistsExportAlert(const SShow_ET_FileNameExistsInFS&) {}
void PreferencesDialog::setThemeAfterExport(const std::string&) {}
void PreferencesDialog::resetColorThemesParams() {}
void PreferencesDialog::attemptOkAgain() {}
void PreferencesDialog::cancelModificationThemesControl() {}
void PreferencesDialog::loadVimColorScheme(std::map<int, std::vector<std::string>>) {}
void PreferencesDialog::loadTMColorScheme(std::map<std::string, STMColor>) {}
void PreferencesDialog::splitEditorArea(bool) {}
void PreferencesDialog::setPreferences(const SPreferences&) {}
void PreferencesDialog::setCurLangName(const std::string&) {}
void PreferencesDialog::ClosePreferencesDialog() {}
