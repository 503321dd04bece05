#pragma once

#include "SPreferences.h"
#include "SSettingsCodeRecords.h"
#include "STMColor.h"

#include <map>
#include <string>
#include <vector>

class wxWindow;

// The preferences window with its colour-theme import and export.
class PreferencesDialog
{
public:
    virtual ~PreferencesDialog() = default;

    virtual void showImportDialog(const SShowImportThemeDialog& request);
    virtual void closeImportDialog();
    virtual void showWrongThemeFileImportAlert(const SShow_IT_WrongThemeFile& alert);
    virtual void reloadPreferences(const SPreferences& preferences);
    virtual void showExportDialog(const SShowExportThemeDialog& request);
    virtual void closeExportDialog();
    virtual void showEmptyFilenameExportAlert(const SShow_ET_FileNameIsEmpty& alert);
    virtual void showInvalidFilenameExportAlert(const SShow_ET_NotValidFileName& alert);
    virtual void showFilenameExistsExportAlert(const SShow_ET_FileNameExistsInFS& alert);
    virtual void setThemeAfterExport(const std::string& themeName);
    virtual void resetColorThemesParams();
    virtual void attemptOkAgain();
    virtual void cancelModificationThemesControl();
    virtual void loadVimColorScheme(std::map<int, std::vector<std::string>> scheme);
    virtual void loadTMColorScheme(std::map<std::string, STMColor> scheme);

    // ---- hosting: created once, fed, then shown ----------------------------
    // The window itself; null until the class is built.
    virtual wxWindow* window();
    virtual void showWindow();
    virtual void setInterfaceid(int iInterfaceId);
    virtual void splitEditorArea(bool bSplitHorizontal);
    virtual void setPreferences(const SPreferences& preferences);
    virtual void setCurLangName(const std::string& name);
    virtual void ClosePreferencesDialog();
};
