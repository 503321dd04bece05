/*
 * Declares the link between the settings model, the controls of four preference panes and the
 * program's settings records. The owner calls build() once to make the panes, then fills them
 * through the setters, which pass the data to the model and redraw the controls from it. User
 * actions take the opposite way: a handler changes the model, refreshes the controls and then
 * stores the result or sends it to the editors. Language lists and tables in different panes share
 * the model's one selected language, and reloadTables() brings them back in step.
 */
#pragma once

#include "EditorCommonData.h"
#include "EditorSettingsModel.h"
#include "SSettingsCodeRecords.h"
#include "STMColor.h"

#include <wx/colour.h>
#include <wx/weakref.h>

#include <array>
#include <map>
#include <string>
#include <vector>

// Forward declarations are enough because the header uses these classes only through pointers and
// references. A source file that calls into one of them has to include its header.
class ExportDialog;
class ImportDialog;
class SwapModifiedThemeAlert;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxDataViewEvent;
class wxDataViewListCtrl;
class wxFont;
class wxFrame;
class wxGrid;
class wxListBox;
class wxPanel;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// The Editor, Colours, Extensions and Placeholders panes of the Preferences
// window. Their state and rules live in the model; this class holds the
// controls and talks to the core.
class EditorSettingsController
{
public:
    EditorSettingsController();
    ~EditorSettingsController();
    // Not copyable: the event handlers capture this object's address, and the control pointers
    // belong to one set of windows.
    EditorSettingsController(const EditorSettingsController&) = delete;
    EditorSettingsController& operator=(const EditorSettingsController&) = delete;

    // Makes the four panes as children of pHost.
    void build(wxWindow* pHost);
    // The four panes are null before build() and hidden after it, so the owner has to show the one
    // it wants.
    wxPanel* editorView() const { return m_pEditorView; }
    wxPanel* colorsView() const { return m_pColorsView; }
    wxPanel* extensionsView() const { return m_pExtensionsView; }
    wxPanel* placeholdersView() const { return m_pPlaceholdersView; }
    // A change made through this reference is not seen by the controls until reloadTables() or a
    // fill method runs.
    EditorSettingsModel& model() { return m_model; }

    // ---- filling and reading back (colours side)
    void setLangInfoSettings(const std::map<int, LanguageInfo>& languages);
    // These two setters redraw the tables only if the model reports true, unlike
    // setLangInfoSettings, which refills the language lists each time.
    void setEdTypesInfoSettings(const std::map<int, EditorTypeInfo>& types);
    void setEdExtraInfoSettings(const std::map<int, std::map<std::string, EdExtraSett>>& extras);
    // Sets the number in the model alone; the theme popup is not touched here.
    void setCurrentTheme(int iTheme) { m_model.setCurrentTheme(iTheme); }
    int getCurrentTheme() const { return m_model.currentTheme(); }
    void setShowModifiedThemeAlert(bool bShow) { m_bShowModifiedThemeAlert = bShow; }
    // Keeps a copy, which useInEditorClick sends to the editors when the preview box is unticked.
    void setInitialPrefs(const SPreferences& preferences) { m_sInitialPrefs = preferences; }
    std::map<int, LanguageInfo> getLangInfoSettings() { return m_model.getLangInfoSettings(); }
    std::map<int, EditorTypeInfo> getEdTypesInfoSettings() const { return m_model.getEdTypesInfoSettings(); }
    std::map<int, std::map<std::string, EdExtraSett>> getEdExtraInfoSettings() const
    {
        return m_model.getEdExtraInfoSettings();
    }
    bool getUsedInEditor() const { return m_model.usedInEditor(); }
    void setUsedInEditor(bool bUsed) { m_model.setUsedInEditor(bUsed); }
    bool getPreviewState() const;
    bool getModifiedThemeStatus() const { return m_model.anyThemesChanges(); }
    void setVolatileChanges();
    // The id is handed on when the Import button asks the interface to import a theme.
    void setInterfaceid(int iInterfaceId) { m_iInterfaceId = iInterfaceId; }
    // The window becomes the parent of the font dialog, so it should be set before a font button
    // can be clicked.
    void setWindow(wxFrame* pWindow) { m_pMainWindow = pWindow; }

    // ---- language and colour table
    void setCurLangName(const std::string& name);
    // An index into the model's language list, which is also the row in both language list boxes.
    void setSelLangIndex(int iIndex);
    void reloadTables();
    // True when a colour cell is now chosen (the chooser then opens).
    bool colorCellClick(int iRow, int iColumn);
    // One answer of the colour chooser, as 0x00BBGGRR.
    void colorChanged(int iColour);
    // Does nothing further if the model has no default to apply; otherwise it ends like a colour
    // change, with a redraw, an optional live update and the modified mark.
    void applyDefaultClick();
    void useInEditorClick();
    void changeFontAttribute();
    // A bold (0), italic (1) or underline (2) box clicked.
    void fontFlagClick(int iFlag, bool bOn);
    // Writes to the model only. colorChanged() is the full path, which also redraws, updates the
    // editors and marks the theme.
    void setSchemeColor(int iColour, int iColumn, int iRow) { m_model.setSchemeColor(iColour, iColumn, iRow); }
    // The int form is 0x00BBGGRR, so 255 is pure red and not pure blue.
    static wxColour IntToNSColor(int iColour);
    static int NSColorToInt(const wxColour& colour);

    // ---- themes
    void initColorThemesControl();
    void refreshColorThemesControl();
    void colorThemesClick();
    void importTheme(const std::string& path);
    void importCurrentTheme();
    void setThemeAfterExport(const std::string& path);
    void resetColorThemesParams();
    void cancelModificationThemesControl();
    bool updateModifiedThemeAlert();
    void showModifiedThemesDialog(bool bFromOK, bool bFromModifiedDropdown);
    void forceSaveOption(bool bFromOK);
    void storeColoursForSave();
    void showImportDialog(const SShowImportThemeDialog& request);
    void closeImportDialog();
    void showWrongThemeFileImportAlert(const SShow_IT_WrongThemeFile& alert);
    void ImportVIMSchemeClick();
    void loadVimColorScheme(const std::map<int, std::vector<std::string>>& scheme);
    void loadTMColorScheme(const std::map<std::string, STMColor>& scheme);

    // ---- editor pane
    void setEditorCommonSettings(const SEditorCommonInfo& info);
    // The record as it was last set or as the last option click left it; the boxes are not read
    // again here.
    SEditorCommonInfo getEditorCommonSettings() const { return m_editorCommon.info; }
    void anyEditorViewClick();
    void refreshEditorFontSizeTab();
    void changeLeftEditorFont();
    void changeRightEditorFont();
    // The font dialog's answer for the editor being served; false when refused.
    bool changeFont(const wxFont& font);
    // Looks for a part of the name, so a refused family is refused in its bold and italic faces
    // too.
    static bool IsRefusedFont(const std::string& postScriptName);
    // Gives a face name without needing any state of the controller, in the form changeFont()
    // stores.
    static std::string PostScriptName(const wxFont& font);
    void splitEditorArea(bool bHorizontal);
    void tabWidthChanged();
    // "Font" is the name of the face with its style, such as "DejaVuSansMono-Bold"; "Name" is the
    // family, such as "DejaVu Sans Mono". Both are stored, since the face gives the style and the
    // family starts the font dialog.
    std::string getLeftFont() const { return m_sLeftEditorFont; }
    std::string getRightFont() const { return m_sRightEditorFont; }
    std::string getLeftName() const { return m_sLeftEditorName; }
    std::string getRightName() const { return m_sRightEditorName; }
    int getLeftSize() const { return m_iLeftEditorSize; }
    int getRightSize() const { return m_iRightEditorSize; }
    int getTabSpaces() const { return m_iTabSpaces; }
    // These setters change the member only. Labels, stored settings and editors stay as they are,
    // and refreshEditorFontSizeTab() overwrites the value when the settings record exists.
    void setLeftEditorFont(const std::string& font) { m_sLeftEditorFont = font; }
    void setRightEditorFont(const std::string& font) { m_sRightEditorFont = font; }
    void setLeftEditorSize(int iSize) { m_iLeftEditorSize = iSize; }
    void setRightEditorSize(int iSize) { m_iRightEditorSize = iSize; }
    void setTabSpaces(int iTab) { m_iTabSpaces = iTab; }

    // ---- extensions and placeholders
    void refreshExtensions();
    void addExtension();
    void deleteExtension();
    // An extension cell's edit ended with this text.
    void extensionEdited(int iRow, const std::string& text);
    void refreshPlaceholders();
    void loadDBPlaceholdersToTable(const std::string& text);
    // Built anew from the model's rows at each call, so it includes a row that was added but not
    // stored yet.
    std::string getPlaceholders() const { return EditorSettingsModel::BuildPlaceholders(m_model.placeholders()); }
    void addPlaceholder();
    void deletePlaceholder();
    // A placeholder cell's edit: column 0 the name, 1 the value.
    void tableViewSetObjectValue(int iRow, int iColumn, const std::string& text);

    // ---- controls, for the window and its tests
    wxGrid* colorTable() const { return m_pLangColorsTableView; }
    wxChoice* themesPopup() const { return m_pColorThemes; }
    wxListBox* colorLanguages() const { return m_pColorLanguages; }
    wxListBox* extensionLanguages() const { return m_pExtLanguages; }
    wxCheckBox* previewBox() const { return m_pPreview; }
    // The index is not checked: it must be 0, 1 or 2.
    wxCheckBox* fontFlagBox(int iFlag) const { return m_aFontFlags[static_cast<size_t>(iFlag)]; }
    wxButton* applyDefaultButton() const { return m_pApplyDefault; }
    // The index is not checked: it must be below 18, in the order of EditorCommonData::kFields.
    wxCheckBox* optionBox(size_t i) const { return m_aOptionBoxes[i]; }
    wxStaticText* leftFontLabel() const { return m_pLeftFontLabel; }
    wxStaticText* rightFontLabel() const { return m_pRightFontLabel; }
    wxButton* leftFontButton() const { return m_pChangeLeftFont; }
    wxButton* rightFontButton() const { return m_pChangeRightFont; }
    wxTextCtrl* tabField() const { return m_pTabWidth; }
    wxDataViewListCtrl* extensionTable() const { return m_pLangExtTableView; }
    wxDataViewListCtrl* placeholderTable() const { return m_pPlaceholdersTableView; }
    SwapModifiedThemeAlert* modifiedThemeAlert() const { return m_pModifiedThemeAlert; }
    ImportDialog* importDialog() const { return m_pImportDialog; }

private:
    wxPanel* buildEditorPane(wxWindow* pHost);
    wxPanel* buildColorsPane(wxWindow* pHost);
    wxPanel* buildExtensionsPane(wxWindow* pHost);
    wxPanel* buildPlaceholdersPane(wxWindow* pHost);
    void fillLanguageLists();
    void fillThemesPopup();
    void updateColorControls();
    void applyLive();
    void markModified();
    // The common last step of each colour, flag and default change; call it after the model has
    // been changed.
    void afterColourEdit();
    // A snapshot of the colour side of the model, in the record form the interface takes.
    SPreferences colourRecord() const;
    // Writes the languages to the settings record, if there is one.
    void storeLanguages();
    void storePlaceholders();
    void openColourChooser();
    void openFontChooser(bool bLeft);
    void fillExtensionTable();
    void fillPlaceholderTable();
    void OnExtensionEditingDone(wxDataViewEvent& event);
    void OnPlaceholderEditingDone(wxDataViewEvent& event);

    // The cell renderers of the colour table hold references to this object, so it must not go
    // away while the grid can still draw.
    EditorSettingsModel m_model;
    // The working copy of the editor options, with the field table that matches them to the boxes.
    EditorCommonData m_editorCommon;
    SPreferences m_sInitialPrefs;
    int m_iInterfaceId = 0;
    bool m_bShowModifiedThemeAlert = true;
    wxFrame* m_pMainWindow = nullptr;

    // The values up to the tab width are starting values, replaced when refreshEditorFontSizeTab()
    // finds the settings record.
    std::string m_sLeftEditorFont = "Monaco";
    std::string m_sRightEditorFont = "Monaco";
    std::string m_sLeftEditorName = "Monaco";
    std::string m_sRightEditorName = "Monaco";
    int m_iLeftEditorSize = 11;
    int m_iRightEditorSize = 11;
    int m_iTabSpaces = 4;
    // The side changeFont() writes to. openFontChooser() sets it; a direct call before that
    // changes the left editor.
    bool m_bChangingLeftEditorFont = true;
    // True while the code itself writes the tab width field, so that tabWidthChanged() does not
    // take the write for typing.
    bool m_bFilling = false;

    wxPanel* m_pEditorView = nullptr;
    wxPanel* m_pColorsView = nullptr;
    wxPanel* m_pExtensionsView = nullptr;
    wxPanel* m_pPlaceholdersView = nullptr;
    // The length must equal that of EditorCommonData::kFields and of the title list, since one
    // index runs through all three.
    std::array<wxCheckBox*, 18> m_aOptionBoxes{};
    wxStaticText* m_pLeftFontLabel = nullptr;
    wxStaticText* m_pRightFontLabel = nullptr;
    wxButton* m_pChangeLeftFont = nullptr;
    wxButton* m_pChangeRightFont = nullptr;
    wxTextCtrl* m_pTabWidth = nullptr;
    wxChoice* m_pColorThemes = nullptr;
    wxListBox* m_pColorLanguages = nullptr;
    wxListBox* m_pExtLanguages = nullptr;
    wxGrid* m_pLangColorsTableView = nullptr;
    wxCheckBox* m_pPreview = nullptr;
    // Bold, italic, underline, in the order of the flag numbers.
    std::array<wxCheckBox*, 3> m_aFontFlags{};
    wxButton* m_pApplyDefault = nullptr;
    wxButton* m_pImportTheme = nullptr;
    wxButton* m_pImportSchemeFromVIM = nullptr;
    wxDataViewListCtrl* m_pLangExtTableView = nullptr;
    wxDataViewListCtrl* m_pPlaceholdersTableView = nullptr;
    // Deleted by the destructor, unlike the other window pointers here.
    ImportDialog* m_pImportDialog = nullptr;
    SwapModifiedThemeAlert* m_pModifiedThemeAlert = nullptr;
};
