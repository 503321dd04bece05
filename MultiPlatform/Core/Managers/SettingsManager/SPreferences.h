#pragma once

#include "EdExtraSett.h"
#include "EditorCommon.h"
#include "EditorTypeInfo.h"
#include "LanguageInfo.h"

#include <map>
#include <string>

// Every user preference between the settings database and the preferences
// window. Its producer sets the fields its consumer reads; numbers and
// flags start at zero so that no reader meets an unset value.
struct SPreferences
{
    int eInitialSituation = 0;
    int ePaneArrangement = 0;
    bool bShowCssSaveAlert = false;
    bool bShowDailyTips = false;
    std::string sDefProjectLocation;
    bool bAutoHidePanels = false;
    bool bShowFullPath = false;
    int iFavoriteBrowser = 0;
    int iCurrentTheme = 0;
    bool bShowModifiedThemeAlert = false;
    SEditorCommonInfo editorCommonInfo;
    std::map<int, LanguageInfo> languagesInfoMap;
    std::map<int, EditorTypeInfo> editorTypesInfoMap;
    std::map<int, std::map<std::string, EdExtraSett>> editorExtraMap;
    std::string sLeftFont;
    int iLeftSize = 0;
    std::string sLeftName;
    std::string sRightFont;
    int iRightSize = 0;
    std::string sRightName;
    int iTabSpaces = 0;
    std::string sPlaceholders;
    bool bSplitHorizontal = false;
};
