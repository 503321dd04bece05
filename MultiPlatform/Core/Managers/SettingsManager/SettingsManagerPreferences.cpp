/*
 * Carries the user's preferences between the settings records and the preferences window. On the
 * way out, OnPreferences gathers program settings and editor records into one SPreferences and
 * sends it through the callback; on the way back, SetPreferences spreads such a structure over the
 * same records and then refreshes the editors. Smaller paths store only the placeholders or the
 * colours, and ReloadColors rereads what a theme import may have changed. A missing record or
 * failed step does not stop the others: the methods carry on and return false at the end.
 */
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
    // An empty location, whether none is stored or the settings could not be read, is shown as the
    // default. StoreLocation relies on this when the window hands the value back.
    if (prefs.sDefProjectLocation.empty())
        SettingsNeighbours::GetDefaultLocation(prefs.sDefProjectLocation);
    // The call stands left of && so that it runs even after a failed read; with the operands
    // swapped, the editor data would be skipped.
    bRead = ReadEditorRecords(prefs) && bRead;
    prefs.bSplitHorizontal = bSplitHorizontal;
    // The window opens even after a partial read, and what could not be read keeps its starting
    // value. The record lives on this stack, so the receiver cannot keep the pointer.
    Send(ESM_ShowPreferences, &prefs);
    return bRead;
}

bool SettingsManager::ReadProgramSettings(SPreferences& prefs)
{
    ExtraSettings* pExtra = Record<ExtraSettings>(ESM_ExtraSettings);
    // Leaves prefs as it came in, so the caller's zeros and empty strings stand.
    if (pExtra == nullptr)
        return false;
    ExtraSettings& extra = *pExtra;
    prefs.eInitialSituation = extra.GetProgramSettingAsInt("InitialSituation");
    prefs.ePaneArrangement = extra.GetProgramSettingAsInt("PaneArrangement");
    prefs.bShowCssSaveAlert = extra.GetProgramSettingAsInt("ShowCssSaveAlert") != 0;
    prefs.bShowDailyTips = extra.GetProgramSettingAsInt("ShowDailyTips") != 0;
    prefs.sDefProjectLocation = extra.GetProgramSettingAsString("DefProjectLocation");
    prefs.bAutoHidePanels = extra.GetProgramSettingAsInt("AutoHidePanels") != 0;
    prefs.bShowFullPath = extra.GetProgramSettingAsInt("ShowFullPath") != 0;
    prefs.iFavoriteBrowser = extra.GetProgramSettingAsInt("FavoriteBrowser");
    prefs.iCurrentTheme = extra.GetProgramSettingAsInt("CurrentTheme");
    prefs.bShowModifiedThemeAlert = extra.GetProgramSettingAsInt("ShowModifiedThemeAlert") != 0;
    prefs.sLeftFont = extra.GetProgramSettingAsString("LeftEditorFont");
    prefs.iLeftSize = extra.GetProgramSettingAsInt("LeftEditorSize");
    prefs.sLeftName = extra.GetProgramSettingAsString("LeftEditorFontName");
    prefs.sRightFont = extra.GetProgramSettingAsString("RightEditorFont");
    prefs.iRightSize = extra.GetProgramSettingAsInt("RightEditorSize");
    prefs.sRightName = extra.GetProgramSettingAsString("RightEditorFontName");
    prefs.iTabSpaces = extra.GetProgramSettingAsInt("TabSpaces");
    prefs.sPlaceholders = extra.GetProgramSettingAsString("Placeholders");
    return true;
}

bool SettingsManager::ReadEditorRecords(SPreferences& prefs)
{
    // The four records are independent: a missing one leaves its own part of prefs at the default
    // and turns the result false.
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
    // Passed on even when the program settings could not be stored.
    SettingsNeighbours::SetFavoriteBrowser(pPrefs->iFavoriteBrowser);
    bStored = StoreEditorRecords(*pPrefs) && bStored;
    // Comes after both stores, since anything the refresh reads from the records would otherwise
    // still be the old values.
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
    // Every store stands left of &&, so one failure does not keep later settings from being
    // written. sLeftName, sRightName and bShowModifiedThemeAlert are read by ReadProgramSettings
    // but not written here.
    bool bStored = StoreInt(extra, "InitialSituation", prefs.eInitialSituation);
    bStored = StoreInt(extra, "ShowCssSaveAlert", prefs.bShowCssSaveAlert ? 1 : 0) && bStored;
    bStored = StoreInt(extra, "ShowDailyTips", prefs.bShowDailyTips ? 1 : 0) && bStored;
    bStored = StoreLocation(extra, prefs.sDefProjectLocation) && bStored;
    bStored = StoreInt(extra, "AutoHidePanels", prefs.bAutoHidePanels ? 1 : 0) && bStored;
    bStored = StoreInt(extra, "ShowFullPath", prefs.bShowFullPath ? 1 : 0) && bStored;
    bStored = StoreInt(extra, "FavoriteBrowser", prefs.iFavoriteBrowser) && bStored;
    bStored = StoreInt(extra, "CurrentTheme", prefs.iCurrentTheme) && bStored;
    bStored = StoreText(extra, "LeftEditorFont", prefs.sLeftFont) && bStored;
    bStored = StoreInt(extra, "LeftEditorSize", prefs.iLeftSize) && bStored;
    bStored = StoreText(extra, "RightEditorFont", prefs.sRightFont) && bStored;
    bStored = StoreInt(extra, "RightEditorSize", prefs.iRightSize) && bStored;
    bStored = StoreInt(extra, "TabSpaces", prefs.iTabSpaces) && bStored;
    bStored = StoreText(extra, "Placeholders", prefs.sPlaceholders) && bStored;
    return bStored;
}

// A value is written only when it differs from what the program acts on now,
// so that an OK without a change leaves a fresh profile as it was.
bool SettingsManager::StoreInt(ExtraSettings& extra, const char* pName, int iValue)
{
    // With 4 in effect, storing 4 returns true without a write; storing 2 writes and returns the
    // result of that write.
    return extra.GetProgramSettingAsInt(pName) == iValue || extra.SetProgramSetting(pName, iValue);
}

bool SettingsManager::StoreText(ExtraSettings& extra, const char* pName, const std::string& sValue)
{
    return extra.GetProgramSettingAsString(pName) == sValue || extra.SetProgramSetting(pName, sValue, EDT_String);
}

// The window shows the default location when none is stored; that shown
// value is what the program uses already.
bool SettingsManager::StoreLocation(ExtraSettings& extra, const std::string& sLocation)
{
    std::string sDefault;
    // Suppose nothing is stored and the default is "/a". Getting "/a" back writes nothing, so the
    // profile keeps following the default. "/b" differs and is written. An empty text equals the
    // stored empty one in StoreText, so it is not written either. With a location already stored,
    // the default is not even asked for.
    if (extra.GetProgramSettingAsString("DefProjectLocation").empty() &&
        SettingsNeighbours::GetDefaultLocation(sDefault) && sDefault == sLocation)
        return true;
    return StoreText(extra, "DefProjectLocation", sLocation);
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
    // StoreColors runs first and so is not skipped when an earlier store failed.
    return StoreColors(prefs) && bStored;
}

bool SettingsManager::StoreColors(const SPreferences& prefs)
{
    // Shared by the full store and by SetColorPreferences, so a change here affects both.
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
    // Reads just sPlaceholders, so the caller may leave the other fields unset. No editor is
    // refreshed.
    return pExtra != nullptr && StoreText(*pExtra, "Placeholders", pPrefs->sPlaceholders);
}

bool SettingsManager::SetColorPreferences(SPreferences* pPrefs, bool bRefresh)
{
    if (!m_bInitialized || pPrefs == nullptr)
        return false;
    ExtraSettings* pExtra = Record<ExtraSettings>(ESM_ExtraSettings);
    // Written without the comparison that StoreInt makes, so the theme number is stored even when
    // unchanged.
    bool bStored = pExtra != nullptr && pExtra->SetProgramSetting("CurrentTheme", pPrefs->iCurrentTheme);
    bStored = StoreColors(*pPrefs) && bStored;
    // The refresh depends on the flag alone and also follows a failed store.
    if (bRefresh)
        SettingsNeighbours::RefreshAllEditorSettings();
    return bStored;
}

// What a theme import may have changed, into the record of code 6.
bool SettingsManager::ReloadColors(SPreferences& prefs)
{
    // Fills only the theme number, the modified-theme flag and the two colour maps; the rest of
    // prefs stays as the caller set it.
    bool bRead = true;
    if (ExtraSettings* pExtra = Record<ExtraSettings>(ESM_ExtraSettings))
    {
        // In each block the reload must precede the getters, or prefs would receive the values
        // from before the import. A failed reload turns the result false, but the record's values
        // are still copied.
        bRead = pExtra->ReloadDB();
        prefs.iCurrentTheme = pExtra->GetProgramSettingAsInt("CurrentTheme");
        prefs.bShowModifiedThemeAlert = pExtra->GetProgramSettingAsInt("ShowModifiedThemeAlert") != 0;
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
