#pragma once

#include "IColorTable.h"
#include "LangInfoData.h"
#include "Placeholder.h"
#include "SColorThemeInfo.h"
#include "SPreferences.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The state and rules of the editor, colour, extension and placeholder panes,
// with no widget: the languages and their rows, the default pair, the chosen
// colour cell, the theme list with its modified mark and pending switch, the
// placeholders and the extension cleaning.
class EditorSettingsModel : public IColorTable
{
public:
    static constexpr int kElementColumn = 0;
    static constexpr int kForegroundColumn = 1;
    static constexpr int kBackgroundColumn = 2;
    // Written colours carry this top byte; readers use the low 24 bits.
    static constexpr int kWrittenColourMark = 0x02000000;

    // ---- languages and rows
    // hiddenIds: languages never listed (the HTML and CSS versions).
    void setLangInfoSettings(const std::map<int, LanguageInfo>& languages, const std::set<int>& hiddenIds);
    // False, with nothing changed, while no language is listed.
    bool setEdTypesInfoSettings(const std::map<int, EditorTypeInfo>& types);
    bool setEdExtraInfoSettings(const std::map<int, std::map<std::string, EdExtraSett>>& extras);
    std::map<int, LanguageInfo> getLangInfoSettings();
    std::map<int, EditorTypeInfo> getEdTypesInfoSettings() const;
    std::map<int, std::map<std::string, EdExtraSett>> getEdExtraInfoSettings() const;

    const std::vector<LangInfoData>& langInfos() const { return m_vLangInfos; }
    // The selected language; null when none.
    LangInfoData* selectedLanguage();
    const LangInfoData* selectedLanguage() const;
    // The selected language's row; null when out of range.
    EditorTypeData* row(int iRow);
    int selLangIndex() const { return m_iSelLangIndex; }
    void setSelLangIndex(int iIndex);
    void setCurLangName(const std::string& name);

    // ---- colour cells
    int colorRow() const { return m_iColorRow; }
    int colorCol() const { return m_iColorCol; }
    bool applyDefaultEnabled() const { return m_bApplyDefaultEnabled; }
    int defaultFG() const { return m_iDefaultFG; }
    int defaultBG() const { return m_iDefaultBG; }
    // True when a colour cell is now chosen, so the chooser opens on colour.
    bool colorCellClick(int iRow, int iColumn, int& iColour);
    void deselectAllColors();
    void checkLangDefaultColors();
    void updateLangDefaultFGColors();
    void updateLangDefaultBGColors();
    void setSchemeColor(int iColour, int iColumn, int iRow);
    // The chosen cell's colour, or none when no cell is chosen.
    std::optional<int> chosenColour() const;
    // Sets the chosen cell to the default; false when none is chosen.
    bool applyDefault();
    static bool isEqualColor(int iA, int iB) { return (iA & 0xFFFFFF) == (iB & 0xFFFFFF); }
    static int NSColorToInt(int iRed, int iGreen, int iBlue);

    // ---- themes
    void setColorThemes(const std::vector<SColorThemeInfo>& themes);
    const std::vector<SColorThemeInfo>& colorThemes() const { return m_vColorThemesInfo; }
    const std::vector<std::string>& themeTitles() const { return m_vThemeTitles; }
    // A stored index outside the list counts as -1.
    int validThemeIndex(int iIndex) const;
    int currentTheme() const { return m_iCurrentTheme; }
    void setCurrentTheme(int iTheme) { m_iCurrentTheme = iTheme; }
    int selectedTheme() const { return m_iSelectedTheme; }
    void selectTheme(int iIndex) { m_iSelectedTheme = iIndex; }
    bool anyThemesChanges() const { return m_bAnyThemesChanges; }
    int currentlyModifiedIndex() const { return m_iCurrentlyModifiedIndex; }
    // Adds "*" to the selected theme's title once; true when it did.
    bool markSelectedThemeModified();

    enum ETC_Action
    {
        ETC_Nothing,
        ETC_Import,
        ETC_ShowAlert,
        ETC_ForceSave,
    };
    // A pick in the theme pop-up; for ETC_Import, rPath is the theme to read.
    ETC_Action colorThemesClick(int iSelected, bool bShowAlert, std::string& rPath);
    // Drops the mark; true when a pending switch must now be picked again.
    bool resetColorThemesParams();
    void cancelModificationThemesControl();
    // True when the path matched a theme, which is then current.
    bool setThemeAfterExport(const std::vector<SColorThemeInfo>& themes, const std::string& path);
    bool usedInEditor() const { return m_bPreviewedInEditor; }
    void setUsedInEditor(bool bUsed) { m_bPreviewedInEditor = bUsed; }

    // ---- placeholders
    static std::vector<Placeholder> ParsePlaceholders(std::string text, const Placeholder& fresh);
    static std::string BuildPlaceholders(const std::vector<Placeholder>& rows);
    std::vector<Placeholder>& placeholders() { return m_vPlaceholders; }
    const std::vector<Placeholder>& placeholders() const { return m_vPlaceholders; }
    // A rename of row iRow; false when the row went instead (empty or taken name).
    bool renamePlaceholder(size_t iRow, const std::string& name);

    // ---- extensions and tab width
    // Drops empty and repeated extensions of the selected language; true when any went.
    bool cleanExtensions();
    // A whole number from 1 up; none for anything else.
    static std::optional<int> ParseTabWidth(const std::string& text);

    // ---- IColorTable
    int GetSelLangIndex() const override { return m_iSelLangIndex; }
    void SetSelLangIndex(int iIndex) override { setSelLangIndex(iIndex); }
    int GetLanguageCount() const override { return static_cast<int>(m_vLangInfos.size()); }
    int GetRowCount() const override;
    void SetSchemeColor(int iColor, int iColumn, int iRow) override { setSchemeColor(iColor, iColumn, iRow); }

private:
    LangInfoData* languageWithId(int iLangId);
    void updateLangDefault(int EditorTypeData::*pColour, bool EditorTypeData::*pIsDefault, int& rDefault);
    void rebuildThemeTitles();

    std::vector<LangInfoData> m_vLangInfos;
    std::map<int, LanguageInfo> m_CurrentLangInfoMap;
    int m_iSelLangIndex = -1;
    int m_iColorRow = -1;
    int m_iColorCol = -1;
    int m_iDefaultFG = 0;
    int m_iDefaultBG = 0;
    bool m_bApplyDefaultEnabled = false;
    bool m_bPreviewedInEditor = false;

    std::vector<SColorThemeInfo> m_vColorThemesInfo;
    std::vector<std::string> m_vThemeTitles;
    int m_iSelectedTheme = -1;
    int m_iCurrentTheme = -1;
    int m_iCurrentlyModifiedIndex = -1;
    bool m_bAnyThemesChanges = false;
    int m_iNextSelected = -1;
    bool m_bClickOperationMustContinue = false;

    std::vector<Placeholder> m_vPlaceholders;
};
