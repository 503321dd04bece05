#pragma once

// The settings manager's reports to the interface, each with its record.
enum ESM_RefreshCode : int
{
    ESM_Initialized = 0,
    ESM_ShowPreferences = 1,
    ESM_ShowImportThemeDialog = 2,
    ESM_CloseImportThemeDialog = 3,
    ESM_IT_WrongThemeFile = 4,
    ESM_IT_WrongThemeFileAnswered = 5,
    ESM_ReloadPreferences = 6,
    ESM_ShowExportThemeDialog = 7,
    ESM_CloseExportThemeDialog = 8,
    ESM_ET_FileNameIsEmpty = 9,
    ESM_ET_NotValidFileName = 10,
    ESM_ET_FileNameExistsInFS = 11,
    ESM_ET_NameMatchAppTheme = 12,
    ESM_ET_AlertAnswered = 13,
    ESM_SetThemeAfterExport = 14,
    ESM_ThemeExported = 15,
    ESM_DiscardThemeModifications = 16,
    ESM_ResetThemeToOriginal = 17,
    ESM_CancelThemeModifications = 18,
    ESM_LoadVimColorScheme = 19,
    ESM_LoadTMColorScheme = 20,
    // A theme transfer or a scheme read failed; no answer comes back.
    ESM_ShowSettingsAlert = 21,
};
