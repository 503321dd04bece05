#include "SettingsManager.h"

#include "EditorCommon.h"
#include "EditorExtraSettings.h"
#include "EditorTypesInfo.h"
#include "ExtraSettings.h"
#include "LanguagesInfo.h"
#include "SettingsNeighbours.h"

bool SettingsManager::OnPreferences(bool bSplitHorizontal)
{
    if (!m_bInitialized)
        return false;
    SPreferences prefs;
    bool bRead = ReadProgramSettings(prefs);
    if (prefs.sDefProjectLocation.empty())
        SettingsNeighbours::GetDefaultLocation(prefs.sDefProjectLocation);
    bRead = ReadEditorRecords(prefs) && bRead;
    prefs.bSplitHorizontal = bSplitHorizontal;
    Send(ESM_ShowPreferences, &prefs);
    return bRead;
}

bool SettingsManager::ReadProgramSettings(SPreferences& prefs)
{
    ExtraSettings* pExtra = Record<ExtraSettings>(ESM_ExtraSettings);
    if (pExtra == nullptr)
        return false;
    ExtraSettings& extra = *pExtra;
    prefs.eInitialSituation = extra.GetProgramSettingAsInt("InitialSituation", -1);
    prefs.ePaneArrangement = extra.GetProgramSettingAsInt("PaneArrangement", 0);
    prefs.bShowCssSaveAlert = extra.GetProgramSettingAsInt("ShowCssSaveAlert", 1) != 0;
    prefs.bShowDailyTips = extra.GetProgramSettingAsInt("ShowDailyTips", 0) != 0;
    prefs.sDefProjectLocation = extra.GetProgramSettingAsString("DefProjectLocation", "");
    prefs.bAutoHidePanels = extra.GetProgramSettingAsInt("AutoHidePanels", 1) != 0;
    prefs.bShowFullPath = extra.GetProgramSettingAsInt("ShowFullPath", 0) != 0;
    prefs.iFavoriteBrowser = extra.GetProgramSettingAsInt("FavoriteBrowser", 0);
    prefs.iCurrentTheme = extra.GetProgramSettingAsInt("CurrentTheme", -1);
    prefs.bShowModifiedThemeAlert = extra.GetProgramSettingAsInt("ShowModifiedThemeAlert", 1) != 0;
    prefs.sLeftFont = extra.GetProgramSettingAsString("LeftEditorFont", kDefaultEditorFont);
    prefs.iLeftSize = extra.GetProgramSettingAsInt("LeftEditorSize", 11);
    prefs.sLeftName = extra.GetProgramSettingAsString("LeftEditorFontName", kDefaultEditorFont);
    prefs.sRightFont = extra.GetProgramSettingAsString("RightEditorFont", kDefaultEditorFont);
    prefs.iRightSize = extra.GetProgramSettingAsInt("RightEditorSize", 11);
    prefs.sRightName = extra.GetProgramSettingAsString("RightEditorFontName", kDefaultEditorFont);
    prefs.iTabSpaces = extra.GetProgramSettingAsInt("TabSpaces", 4);
    prefs.sPlaceholders = extra.GetProgramSettingAsString("Placeholders", "");
    return true;
}

bool SettingsManager::ReadEditorRecords(SPreferences& prefs)
{
    bool bRead = true;
    if (EditorCommon* pCommon = Record<EditorCommon>(ESM_EditorCommon))
        prefs.editorCommonInfo = pCommon->GetAllCommon();
    else
        bRead = false;
    if (LanguagesInfo* pLanguages = Record<LanguagesInfo>(ESM_Languages))
        prefs.languagesInfoMap = pLanguages->GetLanguagesInfoMap();
    else
        bRead = false;
    if (EditorTypesInfo* pTypes = Record<EditorTypesInfo>(ESM_EditorTypes))
        prefs.editorTypesInfoMap = pTypes->GetEditorTypesInfoMap();
    else
        bRead = false;
    if (EditorExtraSettings* pExtra = Record<EditorExtraSettings>(ESM_EditorExtraSettings))
        prefs.editorExtraMap = pExtra->GetEdExtraMap();
    else
        bRead = false;
    return bRead;
}

// "PaneArrangement" stays as stored: the interface manager owns it and reads
// it as an integer, so a text written here would lose the user's layout on a
// crash before the next quit.
bool SettingsManager::SetPreferences(SPreferences* pPrefs)
{
    if (!m_bInitialized || pPrefs == nullptr)
        return false;
    bool bStored = StoreProgramSettings(*pPrefs);
    SettingsNeighbours::SetFavoriteBrowser(pPrefs->iFavoriteBrowser);
    bStored = StoreEditorRecords(*pPrefs) && bStored;
    SettingsNeighbours::RefreshAllEditorSettings();
    SettingsNeighbours::SelectShowCurrentFile();
    return bStored;
}

bool SettingsManager::StoreProgramSettings(const SPreferences& prefs)
{
    ExtraSettings* pExtra = Record<ExtraSettings>(ESM_ExtraSettings);
    if (pExtra == nullptr)
        return false;
    ExtraSettings& extra = *pExtra;
    bool bStored = extra.SetProgramSetting("InitialSituation", prefs.eInitialSituation);
    bStored = extra.SetProgramSetting("ShowCssSaveAlert", prefs.bShowCssSaveAlert ? 1 : 0) && bStored;
    bStored = extra.SetProgramSetting("ShowDailyTips", prefs.bShowDailyTips ? 1 : 0) && bStored;
    bStored = extra.SetProgramSetting("DefProjectLocation", prefs.sDefProjectLocation, EDT_String) && bStored;
    bStored = extra.SetProgramSetting("AutoHidePanels", prefs.bAutoHidePanels ? 1 : 0) && bStored;
    bStored = extra.SetProgramSetting("ShowFullPath", prefs.bShowFullPath ? 1 : 0) && bStored;
    bStored = extra.SetProgramSetting("FavoriteBrowser", prefs.iFavoriteBrowser) && bStored;
    bStored = extra.SetProgramSetting("CurrentTheme", prefs.iCurrentTheme) && bStored;
    bStored = extra.SetProgramSetting("LeftEditorFont", prefs.sLeftFont, EDT_String) && bStored;
    bStored = extra.SetProgramSetting("LeftEditorSize", prefs.iLeftSize) && bStored;
    bStored = extra.SetProgramSetting("RightEditorFont", prefs.sRightFont, EDT_String) && bStored;
    bStored = extra.SetProgramSetting("RightEditorSize", prefs.iRightSize) && bStored;
    bStored = extra.SetProgramSetting("TabSpaces", prefs.iTabSpaces) && bStored;
    bStored = extra.SetProgramSetting("Placeholders", prefs.sPlaceholders, EDT_String) && bStored;
    return bStored;
}

bool SettingsManager::StoreEditorRecords(const SPreferences& prefs)
{
    bool bStored = true;
    if (EditorCommon* pCommon = Record<EditorCommon>(ESM_EditorCommon))
        bStored = pCommon->SetAllCommon(prefs.editorCommonInfo);
    else
        bStored = false;
    if (LanguagesInfo* pLanguages = Record<LanguagesInfo>(ESM_Languages))
        bStored = pLanguages->SetLanguagesInfoMap(prefs.languagesInfoMap) && bStored;
    else
        bStored = false;
    return StoreColors(prefs) && bStored;
}

bool SettingsManager::StoreColors(const SPreferences& prefs)
{
    bool bStored = true;
    if (EditorTypesInfo* pTypes = Record<EditorTypesInfo>(ESM_EditorTypes))
        bStored = pTypes->SetEditorTypesInfoMap(prefs.editorTypesInfoMap);
    else
        bStored = false;
    if (EditorExtraSettings* pExtra = Record<EditorExtraSettings>(ESM_EditorExtraSettings))
        bStored = pExtra->SetEdExtraMap(prefs.editorExtraMap) && bStored;
    else
        bStored = false;
    return bStored;
}

bool SettingsManager::SetPlaceholders(SPreferences* pPrefs)
{
    if (!m_bInitialized || pPrefs == nullptr)
        return false;
    ExtraSettings* pExtra = Record<ExtraSettings>(ESM_ExtraSettings);
    return pExtra != nullptr && pExtra->SetProgramSetting("Placeholders", pPrefs->sPlaceholders, EDT_String);
}

bool SettingsManager::SetColorPreferences(SPreferences* pPrefs, bool bRefresh)
{
    if (!m_bInitialized || pPrefs == nullptr)
        return false;
    ExtraSettings* pExtra = Record<ExtraSettings>(ESM_ExtraSettings);
    bool bStored = pExtra != nullptr && pExtra->SetProgramSetting("CurrentTheme", pPrefs->iCurrentTheme);
    bStored = StoreColors(*pPrefs) && bStored;
    if (bRefresh)
        SettingsNeighbours::RefreshAllEditorSettings();
    return bStored;
}

// What a theme import may have changed, into the record of code 6.
bool SettingsManager::ReloadColors(SPreferences& prefs)
{
    bool bRead = true;
    if (ExtraSettings* pExtra = Record<ExtraSettings>(ESM_ExtraSettings))
    {
        bRead = pExtra->ReloadDB();
        prefs.iCurrentTheme = pExtra->GetProgramSettingAsInt("CurrentTheme", -1);
        prefs.bShowModifiedThemeAlert = pExtra->GetProgramSettingAsInt("ShowModifiedThemeAlert", 1) != 0;
    }
    else
        bRead = false;
    if (EditorTypesInfo* pTypes = Record<EditorTypesInfo>(ESM_EditorTypes))
    {
        bRead = pTypes->ReloadDB() && bRead;
        prefs.editorTypesInfoMap = pTypes->GetEditorTypesInfoMap();
    }
    else
        bRead = false;
    if (EditorExtraSettings* pExtra = Record<EditorExtraSettings>(ESM_EditorExtraSettings))
    {
        bRead = pExtra->ReloadDB() && bRead;
        prefs.editorExtraMap = pExtra->GetEdExtraMap();
    }
    else
        bRead = false;
    return bRead;
}
