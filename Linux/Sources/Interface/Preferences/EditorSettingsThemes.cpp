// The theme chooser of the Colours pane, the theme import panel, the
// modified-theme alert and the Vim and TextMate scheme import.
#include "EditorSettingsController.h"

#include "ColorSchemeApplier.h"
#include "CoreText.h"
#include "ExtraSettings.h"
#include "ProgramDefaults.h"
#include "ImportDialog.h"
#include "OpenPanel.h"
#include "ProjectBinder.h"
#include "SettingsRecord.h"
#include "SheetHost.h"
#include "SwapModifiedThemeAlert.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/stdpaths.h>

namespace
{

// The list stays empty while no ProjectBinder exists. The pop-up then has no items and no
// selection.
std::vector<SColorThemeInfo> ColorThemes()
{
    std::vector<SColorThemeInfo> themes;
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->GetColorThemes(themes);
    return themes;
}

// Takes the number from the extra settings record, or from ProgramDefaults when there is no such
// record, so callers get a usable value in both cases.
int ProgramSetting(const std::string& name)
{
    ExtraSettings* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    return pSettings != nullptr ? pSettings->GetProgramSettingAsInt(name) : ProgramDefaults::Int(name);
}

// Null while no SettingsBinder exists, so callers test the result before they call through it.
SettingsBinder* Settings()
{
    return SettingsBinder::HasInstance() ? SettingsBinder::GetThis() : nullptr;
}

} // namespace

// Rebuilds the pop-up from the model's titles, in the model's order. An item's position is
// therefore the theme's index, and colorThemesClick can hand the selection straight to the model.
// Filling it sends no choice event, so this does not start a theme switch.
void EditorSettingsController::fillThemesPopup()
{
    if (m_pColorThemes == nullptr)
        return;
    m_pColorThemes->Clear();
    for (const std::string& title : m_model.themeTitles())
        m_pColorThemes->Append(CoreText(title));
    const int iSelected = m_model.validThemeIndex(m_model.selectedTheme());
    m_pColorThemes->SetSelection(iSelected == -1 ? wxNOT_FOUND : iSelected);
}

// Loads the list before checking the current index, because an index is valid only against the
// list it points into. With an empty list the index becomes 0, which is still outside the list, so
// fillThemesPopup selects nothing.
void EditorSettingsController::initColorThemesControl()
{
    m_model.setColorThemes(ColorThemes());
    if (m_model.validThemeIndex(m_model.currentTheme()) == -1)
        m_model.setCurrentTheme(0);
    m_model.selectTheme(m_model.currentTheme());
    fillThemesPopup();
    reloadTables();
}

// A stored index outside the list counts as none, and none selects item 0.
void EditorSettingsController::refreshColorThemesControl()
{
    // While a theme has unsaved changes the list is left alone, since the index of the modified
    // theme points into it.
    if (!m_model.anyThemesChanges())
    {
        m_model.setColorThemes(ColorThemes());
        reloadTables();
    }
    const int iCurrent = m_model.validThemeIndex(ProgramSetting("CurrentTheme"));
    m_model.setCurrentTheme(iCurrent == -1 ? 0 : iCurrent);
    m_model.selectTheme(m_model.currentTheme());
    fillThemesPopup();
    if (iCurrent == -1)
        reloadTables();
}

void EditorSettingsController::colorThemesClick()
{
    if (m_pColorThemes == nullptr)
        return;
    // The alert setting is read only when a theme is modified, and that read also refreshes
    // m_bShowModifiedThemeAlert. With nothing modified the model receives true without the setting
    // being looked at.
    const bool bAsk = !m_model.anyThemesChanges() || updateModifiedThemeAlert();
    std::string path;
    switch (m_model.colorThemesClick(m_pColorThemes->GetSelection(), bAsk, path))
    {
    case EditorSettingsModel::ETC_Import:
        importTheme(path);
        break;
    case EditorSettingsModel::ETC_ShowAlert:
        showModifiedThemesDialog(false, true);
        break;
    case EditorSettingsModel::ETC_ForceSave:
        forceSaveOption(false);
        break;
    case EditorSettingsModel::ETC_Nothing:
        break;
    }
}

void EditorSettingsController::importTheme(const std::string& path)
{
    if (Settings() != nullptr)
        Settings()->PreferencesImportTheme(path, getPreviewState(), true);
}

// Reads the theme list afresh, then checks the current index against that new list before using it
// as a subscript. If the list has become too short, no import is asked for.
void EditorSettingsController::importCurrentTheme()
{
    m_model.setColorThemes(ColorThemes());
    const int iCurrent = m_model.validThemeIndex(m_model.currentTheme());
    if (iCurrent != -1 && Settings() != nullptr)
        Settings()->PreferencesImportTheme(m_model.colorThemes()[static_cast<size_t>(iCurrent)].sPath,
                                           getPreviewState(), false);
}

// Gives the model the new list and the path just written. On a match the new index is also stored
// as "CurrentTheme", because refreshColorThemesControl reads that setting back and would otherwise
// return to the earlier theme. The pop-up is refilled even without a match, as the list may have
// changed.
void EditorSettingsController::setThemeAfterExport(const std::string& path)
{
    if (m_model.setThemeAfterExport(ColorThemes(), path))
        if (auto* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings))
            pSettings->SetProgramSetting("CurrentTheme", m_model.currentTheme());
    fillThemesPopup();
}

// The switch that waited behind the alert runs after the core's call has
// returned, so the settings manager is not entered from its own answer.
void EditorSettingsController::resetColorThemesParams()
{
    const bool bContinue = m_model.resetColorThemesParams();
    // The refill must come before the deferred click: colorThemesClick reads the pop-up's
    // selection, and this is where the model's selected theme is put there.
    fillThemesPopup();
    reloadTables();
    if (bContinue && m_pColorThemes != nullptr)
        m_pColorThemes->CallAfter([this] { colorThemesClick(); });
}

// The pop-up may still show the pick that is being given up, so it is refilled from the model once
// the model has cancelled the switch.
void EditorSettingsController::cancelModificationThemesControl()
{
    m_model.cancelModificationThemesControl();
    fillThemesPopup();
}

bool EditorSettingsController::updateModifiedThemeAlert()
{
    m_bShowModifiedThemeAlert = ProgramSetting("ShowModifiedThemeAlert") != 0;
    return m_bShowModifiedThemeAlert;
}

void EditorSettingsController::showModifiedThemesDialog(bool bFromOK, bool bFromModifiedDropdown)
{
    // Without a modified theme in the list there is nothing to ask about, and without a main
    // window there is nothing to hang the sheet on.
    const int iModified = m_model.validThemeIndex(m_model.currentlyModifiedIndex());
    if (iModified == -1 || m_pMainWindow == nullptr)
        return;
    // The alert is built once and reused, so its before-save hook is set only here. The interface
    // id and theme details may differ each time and are set on every call.
    if (m_pModifiedThemeAlert == nullptr)
    {
        m_pModifiedThemeAlert = new SwapModifiedThemeAlert(m_pMainWindow);
        m_pModifiedThemeAlert->setBeforeSave([this] { storeColoursForSave(); });
    }
    const SColorThemeInfo& theme = m_model.colorThemes()[static_cast<size_t>(iModified)];
    m_pModifiedThemeAlert->setInterfaceId(m_iInterfaceId);
    m_pModifiedThemeAlert->setSwapModifiedThemeAlertInfo(theme.sThemeName, theme.sPath, theme.bBundleTheme, bFromOK,
                                                         bFromModifiedDropdown);
    // The alert is put up after the current event has been handled, as the request can come from
    // inside the pop-up's own handler. The lambda copies both pointers and does not need the
    // controller.
    SwapModifiedThemeAlert* pAlert = m_pModifiedThemeAlert;
    wxFrame* pWindow = m_pMainWindow;
    pWindow->CallAfter([pAlert, pWindow] { SheetHost::begin(pAlert, pWindow); });
}

// Saves the modified theme without asking. The colours are stored first because the save works
// from the stored ones. The last two arguments are opposites: colorThemesClick passes false, so
// the call ends in false, true.
void EditorSettingsController::forceSaveOption(bool bFromOK)
{
    const int iModified = m_model.validThemeIndex(m_model.currentlyModifiedIndex());
    if (iModified == -1 || Settings() == nullptr)
        return;
    storeColoursForSave();
    const SColorThemeInfo& theme = m_model.colorThemes()[static_cast<size_t>(iModified)];
    Settings()->SMT_SaveModifications(m_iInterfaceId, theme.sPath, theme.bBundleTheme, bFromOK, !bFromOK);
}

// The core writes a theme file from the stored colours: with the box off
// the pane's edits are stored first, as Save As does, or the saved theme
// would lose them. Cancel then restores the opening's colours.
void EditorSettingsController::storeColoursForSave()
{
    if (getPreviewState())
        return;
    setVolatileChanges();
    m_model.setUsedInEditor(true);
}

// ---------------------------------------------------------------- theme import panel

void EditorSettingsController::showImportDialog(const SShowImportThemeDialog& request)
{
    // One ImportDialog serves every request. Its extension and folder are set before show, which
    // reads them when it creates the panel.
    if (m_pImportDialog == nullptr)
        m_pImportDialog = new ImportDialog;
    m_pImportDialog->setDialogInfo(request.sExtension, request.sFolder);
    m_pImportDialog->show(m_pMainWindow);
}

void EditorSettingsController::closeImportDialog()
{
    if (m_pImportDialog != nullptr)
        m_pImportDialog->close();
}

void EditorSettingsController::showWrongThemeFileImportAlert(const SShow_IT_WrongThemeFile& alert)
{
    if (m_pImportDialog != nullptr)
        m_pImportDialog->alertWrongFile(alert);
}

// ---------------------------------------------------------------- Vim and TextMate schemes

// The panel closes at OK, whatever the file holds.
void EditorSettingsController::ImportVIMSchemeClick()
{
    SOpenPanelSetup setup;
    setup.sTitle = "Import Color Scheme";
    setup.sNameFieldLabel = TranslatedText(64, "VIM Color Scheme:");
    setup.sStartFolder = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Desktop).utf8_string();
    OpenPanel::chooseOne(m_pMainWindow, setup,
                         [](const std::string& sPath)
                         {
                             // The binder is looked up when a file is chosen, not when the panel
                             // opens, so a binder that has gone by then is simply skipped.
                             if (Settings() != nullptr)
                                 Settings()->OnParseColorScheme(sPath);
                         });
}

// The scheme is written into the model first, since the tables take their colours from it. After
// the reload the import goes through afterColourEdit like other colour changes.
void EditorSettingsController::loadVimColorScheme(const std::map<int, std::vector<std::string>>& scheme)
{
    ColorSchemeApplier::ApplyVimScheme(scheme, m_model);
    reloadTables();
    afterColourEdit();
}

// Takes the same path as loadVimColorScheme, but the colours are keyed by name instead of by
// number.
void EditorSettingsController::loadTMColorScheme(const std::map<std::string, STMColor>& scheme)
{
    ColorSchemeApplier::ApplyTMScheme(scheme, m_model);
    reloadTables();
    afterColourEdit();
}
