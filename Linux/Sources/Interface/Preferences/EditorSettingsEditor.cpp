// The Editor pane (options, fonts, tab width), the extensions and the
// placeholders, and the making of the four panes.
#include "EditorSettingsController.h"

#include "AddRemoveButtons.h"
#include "CoreText.h"
#include "EditorBinder.h"
#include "ExtraSettings.h"
#include "Fonts/FontFaces.h"
#include "ImportDialog.h"
#include "LanguagesInfo.h"
#include "SettingsRecord.h"
#include "SwapModifiedThemeAlert.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dataview.h>
#include <wx/fontdlg.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace
{

// Title i names the option at kFields[i]. A title moved without its field would make a box switch
// another option.
const char* const kOptionTitles[18] = {
    "Syntax highlighting",        "Code folding",          "Automatic indentation",
    "Overtype mode",              "Read-only mode",        "Wrap long lines",
    "Show end of lines",          "Show indentation guides", "Show line numbers",
    "Mark long lines",            "Show white space",      "Drag and drop text",
    "Complete quotes",            "Close tags",            "Auto-completion",
    "Several completions",        "Wrap selection in quotes", "Edit opening and closing tags together",
};

// Looked up at each use and not kept; the result may be null, so the callers test it.
ExtraSettings* ProgramSettings()
{
    return SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
}

// "Monaco" and 11 give "Font: Monaco   Size: 11".
std::string FontLabel(const std::string& name, int iSize)
{
    return "Font: " + name + "   Size: " + std::to_string(iSize);
}

// Asks the editors to take over settings that were already stored. It passes no values, so the
// caller has to write the record first.
void RefreshEditors()
{
    if (EditorBinder::HasInstance())
        EditorBinder::GetThis()->RefreshAllEditorSettings();
}

} // namespace

EditorSettingsController::EditorSettingsController() = default;

// The alert and the panels are windows of the Preferences window, which
// destroys them with itself.
EditorSettingsController::~EditorSettingsController()
{
    // Null is fine here when no import dialog was made. The dialog's header is included above
    // because delete needs the complete class.
    delete m_pImportDialog;
}

void EditorSettingsController::build(wxWindow* pHost)
{
    m_pEditorView = buildEditorPane(pHost);
    m_pColorsView = buildColorsPane(pHost);
    m_pExtensionsView = buildExtensionsPane(pHost);
    m_pPlaceholdersView = buildPlaceholdersPane(pHost);
    // All panes start hidden, since they share one host and would otherwise lie on top of each
    // other.
    for (wxPanel* pPane : {m_pEditorView, m_pColorsView, m_pExtensionsView, m_pPlaceholdersView})
        pPane->Hide();
    // Comes last because the theme popup exists only after buildColorsPane.
    initColorThemesControl();
}

// Makes the option boxes, the font rows and the tab width field. The labels and the field stay
// empty until refreshEditorFontSizeTab fills them.
wxPanel* EditorSettingsController::buildEditorPane(wxWindow* pHost)
{
    auto* pPane = new wxPanel(pHost, wxID_ANY, wxDefaultPosition, wxSize(640, -1));
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    // Two columns with gaps of 4 and 12 pixels. The sizer fills row by row, so options 0 and 1
    // share the first line and the 18 boxes take 9 lines.
    auto* pGrid = new wxGridSizer(2, 4, 12);
    for (size_t i = 0; i < m_aOptionBoxes.size(); ++i)
    {
        m_aOptionBoxes[i] = new wxCheckBox(pPane, wxID_ANY, kOptionTitles[i]);
        // One handler serves all boxes: it reads every box again, so it needs no index.
        m_aOptionBoxes[i]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { anyEditorViewClick(); });
        pGrid->Add(m_aOptionBoxes[i]);
    }
    pColumn->Add(pGrid, 0, wxALL, 10);
    // Two columns, so the order of the Add calls matters: each button or caption must be followed
    // directly by the label or field that goes beside it.
    auto* pFonts = new wxFlexGridSizer(2, 6, 10);
    m_pChangeLeftFont = new wxButton(pPane, wxID_ANY, "Left Editor");
    m_pLeftFontLabel = new wxStaticText(pPane, wxID_ANY, wxString());
    m_pChangeRightFont = new wxButton(pPane, wxID_ANY, "Right Editor");
    m_pRightFontLabel = new wxStaticText(pPane, wxID_ANY, wxString());
    pFonts->Add(m_pChangeLeftFont);
    pFonts->Add(m_pLeftFontLabel, 0, wxALIGN_CENTER_VERTICAL);
    pFonts->Add(m_pChangeRightFont);
    pFonts->Add(m_pRightFontLabel, 0, wxALIGN_CENTER_VERTICAL);
    pFonts->Add(new wxStaticText(pPane, wxID_ANY, "Tab width:"), 0, wxALIGN_CENTER_VERTICAL);
    // The filter lets only digits be typed, which rules out signs and fractions. An empty field
    // and 0 are still possible and are left to tabWidthChanged.
    m_pTabWidth = new wxTextCtrl(pPane, wxID_ANY, wxString(), wxDefaultPosition, wxSize(60, -1), 0,
                                 wxTextValidator(wxFILTER_DIGITS));
    pFonts->Add(m_pTabWidth);
    pColumn->Add(pFonts, 0, wxALL, 10);
    pPane->SetSizer(pColumn);
    m_pChangeLeftFont->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { changeLeftEditorFont(); });
    m_pChangeRightFont->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { changeRightEditorFont(); });
    // Fires at each change of the text and not on leaving the field: typing 12 first applies 1 and
    // then 12.
    m_pTabWidth->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { tabWidthChanged(); });
    return pPane;
}

// The language list on the left selects whose extensions the table on the right shows. Its handler
// is the one the colour pane uses, so both panes stay on the same language.
wxPanel* EditorSettingsController::buildExtensionsPane(wxWindow* pHost)
{
    auto* pPane = new wxPanel(pHost, wxID_ANY, wxDefaultPosition, wxSize(640, 330));
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    m_pExtLanguages = new wxListBox(pPane, wxID_ANY, wxDefaultPosition, wxSize(180, -1));
    pRow->Add(m_pExtLanguages, 0, wxEXPAND | wxALL, 10);
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    m_pLangExtTableView = new wxDataViewListCtrl(pPane, wxID_ANY, wxDefaultPosition, wxSize(240, 250));
    m_pLangExtTableView->AppendTextColumn("Extension", wxDATAVIEW_CELL_EDITABLE, 220);
    pColumn->Add(m_pLangExtTableView, 1, wxEXPAND);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    const SAddRemoveButtons ext = MakeAddRemoveButtons(pPane, "Add an extension", "Remove the selected extension");
    wxButton* pAdd = ext.pAdd;
    wxButton* pDelete = ext.pRemove;
    pButtons->Add(pAdd);
    pButtons->Add(pDelete);
    pColumn->Add(pButtons, 0, wxTOP, 4);
    pRow->Add(pColumn, 1, wxEXPAND | wxALL, 10);
    pPane->SetSizer(pRow);
    m_pExtLanguages->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { setSelLangIndex(event.GetSelection()); });
    pAdd->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { addExtension(); });
    pDelete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { deleteExtension(); });
    // Sent when an edit ends, whether accepted or cancelled; the handler tells the two apart.
    m_pLangExtTableView->Bind(wxEVT_DATAVIEW_ITEM_EDITING_DONE,
                              [this](wxDataViewEvent& event) { OnExtensionEditingDone(event); });
    return pPane;
}

wxPanel* EditorSettingsController::buildPlaceholdersPane(wxWindow* pHost)
{
    auto* pPane = new wxPanel(pHost, wxID_ANY, wxDefaultPosition, wxSize(640, 330));
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    m_pPlaceholdersTableView = new wxDataViewListCtrl(pPane, wxID_ANY, wxDefaultPosition, wxSize(600, 250));
    // The column order matters: tableViewSetObjectValue takes column 0 for the name and 1 for the
    // value.
    m_pPlaceholdersTableView->AppendTextColumn("Name", wxDATAVIEW_CELL_EDITABLE, 200);
    m_pPlaceholdersTableView->AppendTextColumn("Value", wxDATAVIEW_CELL_EDITABLE, 380);
    pColumn->Add(m_pPlaceholdersTableView, 1, wxEXPAND | wxALL, 10);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    const SAddRemoveButtons placeholder =
        MakeAddRemoveButtons(pPane, "Add a placeholder", "Remove the selected placeholder");
    wxButton* pAdd = placeholder.pAdd;
    wxButton* pDelete = placeholder.pRemove;
    pButtons->Add(pAdd);
    pButtons->Add(pDelete);
    pColumn->Add(pButtons, 0, wxLEFT | wxBOTTOM, 10);
    pPane->SetSizer(pColumn);
    pAdd->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { addPlaceholder(); });
    pDelete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { deletePlaceholder(); });
    m_pPlaceholdersTableView->Bind(wxEVT_DATAVIEW_ITEM_EDITING_DONE,
                                   [this](wxDataViewEvent& event) { OnPlaceholderEditingDone(event); });
    return pPane;
}

// ---------------------------------------------------------------- editor options

void EditorSettingsController::setEditorCommonSettings(const SEditorCommonInfo& info)
{
    // The record is copied first, so it is complete even if the boxes do not exist yet. SetValue
    // sends no check box event, so loading the options does not store them again.
    m_editorCommon.info = info;
    for (size_t i = 0; i < m_aOptionBoxes.size(); ++i)
        if (m_aOptionBoxes[i] != nullptr)
            m_aOptionBoxes[i]->SetValue(info.*EditorCommonData::kFields[i]);
}

void EditorSettingsController::anyEditorViewClick()
{
    // Starts from the record in memory and overwrites one field for each existing box. Box 5, for
    // example, writes bWrapModeInitial through its member pointer.
    for (size_t i = 0; i < m_aOptionBoxes.size(); ++i)
        if (m_aOptionBoxes[i] != nullptr)
            m_editorCommon.info.*EditorCommonData::kFields[i] = m_aOptionBoxes[i]->GetValue();
    // Stored before RefreshEditors, which carries no values of its own and so relies on the stored
    // ones.
    if (auto* pCommon = SettingsRecord<EditorCommon>(ESM_EditorCommon))
        pCommon->SetAllCommon(m_editorCommon.info);
    RefreshEditors();
}

// ---------------------------------------------------------------- fonts and tab width

void EditorSettingsController::refreshEditorFontSizeTab()
{
    // If the settings record is missing, the members keep their present values and the controls
    // are still filled from them.
    if (ExtraSettings* pSettings = ProgramSettings())
    {
        m_sLeftEditorFont = pSettings->GetProgramSettingAsString("LeftEditorFont");
        m_iLeftEditorSize = pSettings->GetProgramSettingAsInt("LeftEditorSize");
        m_sLeftEditorName = pSettings->GetProgramSettingAsString("LeftEditorFontName");
        m_sRightEditorFont = pSettings->GetProgramSettingAsString("RightEditorFont");
        m_iRightEditorSize = pSettings->GetProgramSettingAsInt("RightEditorSize");
        m_sRightEditorName = pSettings->GetProgramSettingAsString("RightEditorFontName");
        m_iTabSpaces = pSettings->GetProgramSettingAsInt("TabSpaces");
    }
    // One test covers the labels and the tab field, because buildEditorPane makes them together.
    if (m_pLeftFontLabel == nullptr)
        return;
    // The font the editors draw, which differs from the stored one when that is not installed.
    m_pLeftFontLabel->SetLabel(
        CoreText(FontLabel(FontFaces::DrawnFace(m_sLeftEditorName, m_sLeftEditorFont), m_iLeftEditorSize)));
    // The label shows the drawn face, while the members keep the stored name, so showing the pane
    // does not change the setting.
    m_pRightFontLabel->SetLabel(
        CoreText(FontLabel(FontFaces::DrawnFace(m_sRightEditorName, m_sRightEditorFont), m_iRightEditorSize)));
    // The flag surrounds the write so that tabWidthChanged ignores it. ChangeValue also sends no
    // text event, unlike SetValue.
    m_bFilling = true;
    m_pTabWidth->ChangeValue(std::to_string(m_iTabSpaces));
    m_bFilling = false;
}

void EditorSettingsController::changeLeftEditorFont()
{
    openFontChooser(true);
}

void EditorSettingsController::changeRightEditorFont()
{
    openFontChooser(false);
}

// The chooser starts on the font the editor draws, else the editor default.
// For a family that is not installed the editor draws the desktop's
// monospace font: the chooser lists that alias as a family of its own, so it
// is given the installed family the alias stands for.
void EditorSettingsController::openFontChooser(bool bLeft)
{
    // Must be set before the dialog opens, because changeFont reads it to find the side it writes.
    m_bChangingLeftEditorFont = bLeft;
    // Reads the stored fonts again, so the dialog does not start from values that are out of date.
    refreshEditorFontSizeTab();
    bool bBold = false;
    bool bItalic = false;
    // The bold and italic flags come from the face name; the family name on the next line carries
    // no style.
    FontFaces::StyleOfName(bLeft ? m_sLeftEditorFont : m_sRightEditorFont, bBold, bItalic);
    std::string family = FontFaces::DrawnFamily(bLeft ? m_sLeftEditorName : m_sRightEditorName);
    std::string matched;
    // The family is replaced only if it is not installed and a match was found. Without a match
    // the name stays and wxWidgets deals with it.
    if (!FontFaces::IsInstalled(family) && !FontFaces::MatchedFace(family, bBold, bItalic, matched).empty())
        family = matched;
    wxFontInfo info(bLeft ? m_iLeftEditorSize : m_iRightEditorSize);
    wxFont start(info.FaceName(CoreText(family)).Bold(bBold).Italic(bItalic));
    // Falls back to the default font at 12 points if no usable font could be made from the stored
    // values.
    if (!start.IsOk())
        start = wxFont(wxFontInfo(12).FaceName(kDefaultEditorFont));
    wxFontData data;
    data.SetInitialFont(start);
    wxFontDialog chooser(m_pMainWindow, data);
    // Cancel leaves everything as it was, and so does a font that changeFont refuses.
    if (chooser.ShowModal() == wxID_OK)
        changeFont(chooser.GetFontData().GetChosenFont());
}

bool EditorSettingsController::IsRefusedFont(const std::string& postScriptName)
{
    // The search is for part of the name and heeds case, so "PTSans" and "PTSans-Bold" are both
    // refused. The family "PT Sans" is caught too when PostScriptName builds the name by dropping
    // the space.
    return postScriptName.find("PTSans") != std::string::npos;
}

// The name fontconfig gives the face of that family, weight and slant; else
// the family without spaces, with the style the engine reads after "-".
std::string EditorSettingsController::PostScriptName(const wxFont& font)
{
    const std::string family = font.GetFaceName().ToStdString(wxConvUTF8);
    // Weights are reduced to two: 700 and above is bold, while a semibold of 600 counts as normal.
    const bool bBold = font.GetWeight() >= wxFONTWEIGHT_BOLD;
    // Slanted counts as italic too, since the name knows only one slanted style.
    const bool bItalic = font.GetStyle() != wxFONTSTYLE_NORMAL;
    std::string matchedFamily;
    const std::string found = FontFaces::MatchedFace(family, bBold, bItalic, matchedFamily);
    // A match of another family is a fallback face, not this font's name.
    if (!found.empty() && matchedFamily == family)
        return found;
    // "DejaVu Sans Mono" in bold italic becomes "DejaVuSansMono-BoldItalic"; in the normal style
    // it stays "DejaVuSansMono" without a dash.
    std::string name;
    for (char c : family)
        if (c != ' ')
            name += c;
    if (bBold || bItalic)
        name += std::string("-") + (bBold ? "Bold" : "") + (bItalic ? "Italic" : "");
    return name;
}

// Takes a font for the side marked in m_bChangingLeftEditorFont: stores it, updates the members
// and the label, then refreshes the editors. A refused font returns false before anything is
// changed.
bool EditorSettingsController::changeFont(const wxFont& font)
{
    const std::string postScript = PostScriptName(font);
    if (!font.IsOk() || IsRefusedFont(postScript))
        return false;
    const std::string family = font.GetFaceName().ToStdString(wxConvUTF8);
    // The fraction is dropped: 11.5 points are stored as 11.
    const int iSize = static_cast<int>(font.GetFractionalPointSize());
    // The first part of the setting keys. "Left" gives LeftEditorFont, LeftEditorSize and
    // LeftEditorFontName, the same keys refreshEditorFontSizeTab reads; the two places must agree.
    const std::string side = m_bChangingLeftEditorFont ? "Left" : "Right";
    // Without the record the choice still reaches the members and the label, but it is not stored.
    if (ExtraSettings* pSettings = ProgramSettings())
    {
        pSettings->SetProgramSetting(side + "EditorFont", postScript, EDT_String);
        pSettings->SetProgramSetting(side + "EditorSize", iSize);
        pSettings->SetProgramSetting(side + "EditorFontName", family, EDT_String);
    }
    (m_bChangingLeftEditorFont ? m_sLeftEditorFont : m_sRightEditorFont) = postScript;
    (m_bChangingLeftEditorFont ? m_iLeftEditorSize : m_iRightEditorSize) = iSize;
    (m_bChangingLeftEditorFont ? m_sLeftEditorName : m_sRightEditorName) = family;
    // The pointer is null before the pane is built, and then only the label is skipped.
    if (wxStaticText* pLabel = m_bChangingLeftEditorFont ? m_pLeftFontLabel : m_pRightFontLabel)
        pLabel->SetLabel(CoreText(FontLabel(FontFaces::DrawnFace(family, postScript), iSize)));
    // Comes after the settings are written, since the editors are told only that something
    // changed.
    RefreshEditors();
    return true;
}

void EditorSettingsController::splitEditorArea(bool bHorizontal)
{
    // Either both font buttons exist or neither does, so testing one is enough.
    if (m_pChangeLeftFont == nullptr)
        return;
    // Only the captions change with the split. The top editor still uses the settings and members
    // named Left, and the bottom one those named Right.
    m_pChangeLeftFont->SetLabel(
        CoreText(bHorizontal ? TranslatedText(22, "Top Editor") : TranslatedText(20, "Left Editor")));
    m_pChangeRightFont->SetLabel(
        CoreText(bHorizontal ? TranslatedText(23, "Bottom Editor") : TranslatedText(21, "Right Editor")));
}

// Only a width from 1 up is stored: emptying the field to type a new one
// must not leave the editors with a width of 0.
void EditorSettingsController::tabWidthChanged()
{
    // Leaves at once when the text was put there by refreshEditorFontSizeTab, which would
    // otherwise store the value it has just read.
    if (m_bFilling || m_pTabWidth == nullptr)
        return;
    // No value means the text is not a usable width; the last good width then stays in force while
    // the user goes on typing.
    const std::optional<int> width = EditorSettingsModel::ParseTabWidth(m_pTabWidth->GetValue().ToStdString());
    if (!width)
        return;
    if (ExtraSettings* pSettings = ProgramSettings())
        pSettings->SetProgramSetting("TabSpaces", *width);
    m_iTabSpaces = *width;
    // One width serves both editors, which are numbered 0 and 1.
    if (EditorBinder::HasInstance())
        for (int iEditor : {0, 1})
            EditorBinder::GetThis()->ChangeTabWidth(iEditor, *width);
}

// ---------------------------------------------------------------- extensions

void EditorSettingsController::refreshExtensions()
{
    // Goes back to the first language. With an empty list the selection is left alone, and
    // reloadTables still clears what is shown.
    if (!m_model.langInfos().empty())
        m_model.setSelLangIndex(0);
    reloadTables();
}

void EditorSettingsController::fillExtensionTable()
{
    if (m_pLangExtTableView == nullptr)
        return;
    // Rebuilt from the start each time, in the order of filePattern, so that a table row is also
    // the index into that list. Without a selected language the table stays empty.
    m_pLangExtTableView->DeleteAllItems();
    if (const LangInfoData* pLanguage = m_model.selectedLanguage())
        for (const LangExts& extension : pLanguage->filePattern)
        {
            wxVector<wxVariant> values;
            values.push_back(wxVariant(CoreText(extension.langExt)));
            m_pLangExtTableView->AppendItem(values);
        }
}

void EditorSettingsController::storeLanguages()
{
    // Writes the whole language map, not just the selected language. Without the record nothing is
    // stored and the model keeps the change.
    if (auto* pLanguages = SettingsRecord<LanguagesInfo>(ESM_Languages))
        pLanguages->SetLanguagesInfoMap(m_model.getLangInfoSettings());
}

void EditorSettingsController::addExtension()
{
    LangInfoData* pLanguage = m_model.selectedLanguage();
    if (pLanguage == nullptr || m_pLangExtTableView == nullptr)
        return;
    // Cleaning comes before the new entry is added, so that it works on the earlier entries alone.
    // pLanguage is used again afterwards, so cleanExtensions must not move the languages in
    // memory.
    if (m_model.cleanExtensions())
        storeLanguages();
    // The new entry is not stored yet; that happens in extensionEdited when its edit ends.
    pLanguage->filePattern.push_back(LangExts());
    fillExtensionTable();
    // The table has just been refilled in list order, so the entry added at the end is the last
    // row. It is opened for typing at once.
    const wxDataViewItem item = m_pLangExtTableView->RowToItem(m_pLangExtTableView->GetItemCount() - 1);
    m_pLangExtTableView->EditItem(item, m_pLangExtTableView->GetColumn(0));
}

void EditorSettingsController::deleteExtension()
{
    LangInfoData* pLanguage = m_model.selectedLanguage();
    if (pLanguage == nullptr || m_pLangExtTableView == nullptr)
        return;
    const int iRow = m_pLangExtTableView->GetSelectedRow();
    // Covers both no selection and a row the model no longer has.
    if (iRow == wxNOT_FOUND || iRow >= static_cast<int>(pLanguage->filePattern.size()))
        return;
    pLanguage->filePattern.erase(pLanguage->filePattern.begin() + iRow);
    // The list is cleaned before the table is filled, so that rows and list indexes agree again
    // and the stored map is the one shown.
    m_model.cleanExtensions();
    fillExtensionTable();
    storeLanguages();
}

void EditorSettingsController::extensionEdited(int iRow, const std::string& text)
{
    LangInfoData* pLanguage = m_model.selectedLanguage();
    // The index comes from the table, so it is checked against the model before use; a row outside
    // the list is ignored.
    if (pLanguage == nullptr || iRow < 0 || iRow >= static_cast<int>(pLanguage->filePattern.size()))
        return;
    pLanguage->filePattern[static_cast<size_t>(iRow)].langExt = text;
    // Cleaning may change the list, so iRow must not be used as an index after this line.
    m_model.cleanExtensions();
    storeLanguages();
    // Refilling deletes all items, and this method runs while the table is still ending the edit
    // of one. CallAfter puts the refill off until that event is done; it is queued on the table
    // and is dropped if the table is destroyed first.
    if (m_pLangExtTableView != nullptr)
        m_pLangExtTableView->CallAfter([this] { fillExtensionTable(); });
}

void EditorSettingsController::OnExtensionEditingDone(wxDataViewEvent& event)
{
    const int iRow = m_pLangExtTableView->ItemToRow(event.GetItem());
    // A cancelled edit is passed on with the text the row already has. That way cleanExtensions
    // also runs over a row that was added and then abandoned.
    const std::string text = event.IsEditCancelled() ? m_pLangExtTableView->GetTextValue(iRow, 0).ToStdString(wxConvUTF8)
                                                     : event.GetValue().GetString().ToStdString(wxConvUTF8);
    extensionEdited(iRow, text);
}

// ---------------------------------------------------------------- placeholders

void EditorSettingsController::refreshPlaceholders()
{
    // A missing record is treated like an empty setting, and ParsePlaceholders decides what rows
    // that gives.
    ExtraSettings* pSettings = ProgramSettings();
    loadDBPlaceholdersToTable(pSettings != nullptr ? pSettings->GetProgramSettingAsString("Placeholders")
                                                   : std::string());
}

void EditorSettingsController::loadDBPlaceholdersToTable(const std::string& text)
{
    // The row text that ParsePlaceholders gets as its fresh entry is the same pair addPlaceholder
    // uses; keep the two alike.
    const Placeholder fresh{TranslatedText(62, "CUSTOM"), TranslatedText(63, "Insert a value here")};
    // Replaces the whole list, including rows that were added and not stored yet.
    m_model.placeholders() = EditorSettingsModel::ParsePlaceholders(text, fresh);
    fillPlaceholderTable();
}

void EditorSettingsController::fillPlaceholderTable()
{
    if (m_pPlaceholdersTableView == nullptr)
        return;
    // Rows are added in list order, so the table row can serve as the index into the model's
    // placeholders.
    m_pPlaceholdersTableView->DeleteAllItems();
    for (const Placeholder& row : m_model.placeholders())
    {
        wxVector<wxVariant> values;
        values.push_back(wxVariant(CoreText(row.placeholder)));
        values.push_back(wxVariant(CoreText(row.value)));
        m_pPlaceholdersTableView->AppendItem(values);
    }
}

void EditorSettingsController::storePlaceholders()
{
    // Only the placeholder text is filled in; the other fields of the record keep their defaults.
    SPreferences record;
    record.sPlaceholders = getPlaceholders();
    if (SettingsBinder::HasInstance())
        SettingsBinder::GetThis()->SetPlaceholders(&record);
}

void EditorSettingsController::addPlaceholder()
{
    // The row joins the model and the table but is not stored here. The next storePlaceholders
    // call writes it, since that one saves the complete list.
    m_model.placeholders().push_back({TranslatedText(62, "CUSTOM"), TranslatedText(63, "Insert a value here")});
    fillPlaceholderTable();
    // Opens the name of the last row, the one just added, for editing. The table is tested because
    // the model can be filled without a pane.
    if (m_pPlaceholdersTableView != nullptr)
        m_pPlaceholdersTableView->EditItem(
            m_pPlaceholdersTableView->RowToItem(m_pPlaceholdersTableView->GetItemCount() - 1),
            m_pPlaceholdersTableView->GetColumn(0));
}

void EditorSettingsController::deletePlaceholder()
{
    if (m_pPlaceholdersTableView == nullptr)
        return;
    const int iRow = m_pPlaceholdersTableView->GetSelectedRow();
    auto& rows = m_model.placeholders();
    // The table's row is checked against the list, so that erase is not called past its end.
    if (iRow == wxNOT_FOUND || iRow >= static_cast<int>(rows.size()))
        return;
    rows.erase(rows.begin() + iRow);
    // Refilled right away, without CallAfter, since this runs from a button click and not from
    // inside an edit of the table.
    fillPlaceholderTable();
    storePlaceholders();
}

void EditorSettingsController::tableViewSetObjectValue(int iRow, int iColumn, const std::string& text)
{
    auto& rows = m_model.placeholders();
    // A row outside the list is ignored without any change.
    if (iRow < 0 || iRow >= static_cast<int>(rows.size()))
        return;
    // A value is taken as typed and stored. Any other column is handled as the name, which the
    // model may turn down.
    if (iColumn == 1)
    {
        rows[static_cast<size_t>(iRow)].value = text;
        storePlaceholders();
        return;
    }
    // If the rename is turned down, the table still shows the typed name. The refill brings back
    // the model's name, and it waits until the edit event is over because it deletes the item
    // being edited.
    if (m_model.renamePlaceholder(static_cast<size_t>(iRow), text))
        storePlaceholders();
    else if (m_pPlaceholdersTableView != nullptr)
        m_pPlaceholdersTableView->CallAfter([this] { fillPlaceholderTable(); });
}

void EditorSettingsController::OnPlaceholderEditingDone(wxDataViewEvent& event)
{
    // A cancelled edit changes nothing, so a row just added stays in the list with its starting
    // texts. Extensions differ: there a cancelled edit still leads to a clean-up.
    if (event.IsEditCancelled())
        return;
    tableViewSetObjectValue(m_pPlaceholdersTableView->ItemToRow(event.GetItem()), event.GetColumn(),
                            event.GetValue().GetString().ToStdString(wxConvUTF8));
}
