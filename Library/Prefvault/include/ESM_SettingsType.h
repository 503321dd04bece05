#pragma once

// The settings type ids by which record objects are handed out.
enum ESM_SettingsType
{
    ESM_EditorCommon = 0,
    ESM_EditorTypes = 1,
    ESM_ExtraSettings = 2,
    ESM_Languages = 3,
    ESM_LanguagesKeywords = 4,
    ESM_LanguagesStyles = 5,
    ESM_Proxies = 6,
    ESM_Servers = 7,
    ESM_Snippets = 8,
    ESM_Helpers = 9,
    ESM_Confirmations = 10,
    ESM_HybridFavorites = 11,
    ESM_LocalFavorites = 12,
    ESM_RemoteFavorites = 13,
    ESM_RecentFiles = 14,
    ESM_RecentProjects = 15,
    ESM_Templates = 16,
    ESM_Windows = 17,
    ESM_EditorExtraSettings = 18,
};
