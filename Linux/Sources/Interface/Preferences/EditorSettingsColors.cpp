// The Colours pane: languages, the colour table, live use in the editors.
#include "EditorSettingsController.h"

#include "ColorWellCell.h"
#include "CoreText.h"
#include "ExtraSettings.h"
#include "InterfaceBinder.h"
#include "LanguagesInfo.h"
#include "SettingsRecord.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kNearWhite = 242; // 0.95 of 255: lighter backgrounds are not painted
// Below this contrast ratio a label counts as lost on its ground. The ratio runs from 1 for equal
// colours to 21 for black on white.
constexpr double kReadableContrast = 2.0;
const wxColour kDarkGround(32, 32, 32);

// The relative luminance of a colour, 0 for black to 1 for white.
double Luminance(const wxColour& colour)
{
    // Turns one sRGB channel into linear light: a straight piece near black, a power curve above
    // it. 0 gives 0, 255 gives 1 and 32 gives about 0.0144.
    const auto linear = [](unsigned char c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.Red()) + 0.7152 * linear(colour.Green()) + 0.0722 * linear(colour.Blue());
}

double Contrast(const wxColour& one, const wxColour& other)
{
    const double a = Luminance(one) + 0.05;
    const double b = Luminance(other) + 0.05;
    return a > b ? a / b : b / a;
}

// A label keeps its own colour; a ground it would vanish on (a light caret
// colour on the white of a row without a background of its own, a colour on
// itself) gives way to white or a dark grey, whichever shows it.
wxColour ReadableGround(const wxColour& text, const wxColour& ground)
{
    // Yellow text (255, 255, 0) on white has a ratio of about 1.07, so the ground is replaced.
    // White would give the same 1.07 and the dark grey about 15, so dark grey is taken. Black text
    // on black ends on white.
    if (Contrast(text, ground) >= kReadableContrast)
        return ground;
    return Contrast(text, *wxWHITE) >= Contrast(text, kDarkGround) ? *wxWHITE : kDarkGround;
}

// The Element column: " " + the name in the editor font, with the row's
// flags and colours.
class ElementCell : public wxGridCellRenderer
{
public:
    // The model is kept by reference, so it must outlive the grid that holds this renderer.
    explicit ElementCell(const EditorSettingsModel& model) : m_model(model) {}

    void Draw(wxGrid&, wxGridCellAttr&, wxDC& dc, const wxRect& rect, int iRow, int, bool) override
    {
        // row() is not const, hence the cast; Draw only reads through the pointer. Null leads to a
        // plain white cell without text.
        const EditorTypeData* pRow = const_cast<EditorSettingsModel&>(m_model).row(iRow);
        wxColour background = *wxWHITE;
        // One channel at 242 or below is enough to paint the background: 0x00FFFFF0 has red 240
        // and is painted, while 0x00F5F5F5 has 245 in each channel and leaves the cell white.
        if (pRow != nullptr && pRow->hasBG &&
            ((pRow->background & 255) <= kNearWhite || ((pRow->background >> 8) & 255) <= kNearWhite ||
             ((pRow->background >> 16) & 255) <= kNearWhite))
            background = EditorSettingsController::IntToNSColor(pRow->background);
        const wxColour text =
            pRow != nullptr ? EditorSettingsController::IntToNSColor(pRow->foreground) : *wxBLACK;
        // Needs both colours settled first. A missing row passes through unchanged, since black on
        // white has the highest ratio.
        background = ReadableGround(text, background);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(background));
        dc.DrawRectangle(rect);
        if (pRow == nullptr)
            return;
        wxFont font(wxFontInfo(12).FaceName(kDefaultEditorFont));
        font.SetWeight(pRow->bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        font.SetStyle(pRow->italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
        font.SetUnderlined(pRow->underlined);
        dc.SetFont(font);
        dc.SetTextForeground(text);
        // The clip keeps a long name out of the next column. It has to be removed again after the
        // text, or later drawing with the same dc would be cut to this cell.
        dc.SetClippingRegion(rect);
        dc.DrawText(" " + CoreText(ShownName(pRow->typeName)), rect.x, rect.y + 1);
        dc.DestroyClippingRegion();
    }
    wxSize GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int) override { return wxSize(200, 18); }
    // The clone reads the same model, not a copy of it.
    wxGridCellRenderer* Clone() const override { return new ElementCell(m_model); }

private:
    const EditorSettingsModel& m_model;
};

} // namespace

// Red sits in the lowest byte: 0x00FF8000 becomes red 0, green 128, blue 255. The bits above the
// lower 24 are ignored.
wxColour EditorSettingsController::IntToNSColor(int iColour)
{
    return wxColour(static_cast<unsigned char>(iColour & 255), static_cast<unsigned char>((iColour >> 8) & 255),
                    static_cast<unsigned char>((iColour >> 16) & 255));
}

// The way back from a wxColour; the packing is left to the model, and alpha is not passed on.
int EditorSettingsController::NSColorToInt(const wxColour& colour)
{
    return EditorSettingsModel::NSColorToInt(colour.Red(), colour.Green(), colour.Blue());
}

// Makes the controls and binds their events, but puts no data in them: the languages and rows
// arrive later through the settings setters. Until this has run the control pointers are null,
// which is why the filling methods test them.
wxPanel* EditorSettingsController::buildColorsPane(wxWindow* pHost)
{
    auto* pPane = new wxPanel(pHost, wxID_ANY, wxDefaultPosition, wxSize(640, 430));
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    auto* pThemeRow = new wxBoxSizer(wxHORIZONTAL);
    pThemeRow->Add(new wxStaticText(pPane, wxID_ANY, "Theme:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pColorThemes = new wxChoice(pPane, wxID_ANY);
    pThemeRow->Add(m_pColorThemes, 1, wxRIGHT, 6);
    m_pImportTheme = new wxButton(pPane, wxID_ANY, "Import...");
    m_pImportSchemeFromVIM = new wxButton(pPane, wxID_ANY, "Import Vim or TextMate Scheme...");
    pThemeRow->Add(m_pImportTheme, 0, wxRIGHT, 6);
    pThemeRow->Add(m_pImportSchemeFromVIM);
    pColumn->Add(pThemeRow, 0, wxEXPAND | wxALL, 8);

    auto* pTableRow = new wxBoxSizer(wxHORIZONTAL);
    m_pColorLanguages = new wxListBox(pPane, wxID_ANY, wxDefaultPosition, wxSize(150, -1));
    pTableRow->Add(m_pColorLanguages, 0, wxEXPAND | wxRIGHT, 8);
    m_pLangColorsTableView = new wxGrid(pPane, wxID_ANY, wxDefaultPosition, wxSize(420, 300));
    wxGrid* pGrid = m_pLangColorsTableView;
    pGrid->CreateGrid(0, 3, wxGrid::wxGridSelectNone);
    pGrid->SetRowLabelSize(0);
    const char* aColumnTitles[] = {"Element", "Foreground", "Background"};
    for (int iCol = 0; iCol < 3; ++iCol)
        pGrid->SetColLabelValue(iCol, aColumnTitles[iCol]);
    pGrid->SetColLabelSize(wxGRID_AUTOSIZE);
    pGrid->EnableEditing(false);
    pGrid->EnableGridLines(false);
    // Pens of width 0 hide the frame wxGrid draws around its current cell.
    pGrid->SetCellHighlightPenWidth(0);
    pGrid->SetCellHighlightROPenWidth(0);
    // The colour columns are as wide as their titles need in the label
    // font, and never narrower than a colour well; the element takes the rest.
    int iColours = 0;
    for (int iCol : {1, 2})
    {
        wxClientDC dc(pGrid);
        dc.SetFont(pGrid->GetLabelFont());
        // A title 70 pixels wide gives 86, one of 50 pixels gives the minimum of 80.
        const int iWidth = std::max(80, dc.GetTextExtent(aColumnTitles[iCol]).x + 16);
        pGrid->SetColSize(iCol, iWidth);
        iColours += iWidth;
    }
    // With two colour columns of 80 the element gets 240; once they take more than 240 together it
    // stays at 160.
    pGrid->SetColSize(0, std::max(160, 400 - iColours));
    pGrid->SetDefaultRowSize(18, true);
    // SetColAttr takes over the attribute and the attribute takes over its renderer, so neither is
    // deleted here.
    auto* pElement = new wxGridCellAttr;
    pElement->SetRenderer(new ElementCell(m_model));
    pGrid->SetColAttr(0, pElement);
    for (int iCol : {1, 2})
    {
        // Each column gets an attribute of its own, because every SetColAttr call takes over one
        // reference.
        auto* pAttr = new wxGridCellAttr;
        pAttr->SetRenderer(new ColorWellCell(m_model));
        pGrid->SetColAttr(iCol, pAttr);
    }
    pTableRow->Add(pGrid, 1, wxEXPAND);
    pColumn->Add(pTableRow, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* pFlagsRow = new wxBoxSizer(wxHORIZONTAL);
    const char* aFlagTitles[] = {"Bold", "Italic", "Underline"};
    for (size_t i = 0; i < m_aFontFlags.size(); ++i)
    {
        m_aFontFlags[i] = new wxCheckBox(pPane, wxID_ANY, aFlagTitles[i]);
        pFlagsRow->Add(m_aFontFlags[i], 0, wxRIGHT, 10);
        // The index is captured by value, since the loop variable is gone when a box is clicked.
        // It is the flag number fontFlagClick expects.
        m_aFontFlags[i]->Bind(wxEVT_CHECKBOX, [this, i](wxCommandEvent& event) {
            fontFlagClick(static_cast<int>(i), event.IsChecked());
        });
    }
    m_pApplyDefault = new wxButton(pPane, wxID_ANY, "Apply Default");
    pFlagsRow->Add(m_pApplyDefault, 0, wxRIGHT, 10);
    m_pPreview = new wxCheckBox(pPane, wxID_ANY, "Use in editor");
    pFlagsRow->Add(m_pPreview, 0, wxALIGN_CENTER_VERTICAL);
    pColumn->Add(pFlagsRow, 0, wxALL, 8);
    pPane->SetSizer(pColumn);

    m_pColorThemes->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { colorThemesClick(); });
    m_pImportTheme->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (InterfaceBinder::HasInstance())
            InterfaceBinder::GetThis()->PreferencesImportTheme(m_iInterfaceId);
    });
    m_pImportSchemeFromVIM->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ImportVIMSchemeClick(); });
    m_pColorLanguages->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { setSelLangIndex(event.GetSelection()); });
    // colorCellClick first records the chosen cell in the model. The chooser is put off with
    // CallAfter, because a modal dialog opened here would run inside the grid's own mouse
    // handling.
    pGrid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent& event) {
        // Not skipped: no cell of the table is ever shown selected.
        if (colorCellClick(event.GetRow(), event.GetCol()))
            m_pLangColorsTableView->CallAfter([this] { openColourChooser(); });
    });
    m_pApplyDefault->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { applyDefaultClick(); });
    m_pPreview->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { useInEditorClick(); });
    return pPane;
}

// ---------------------------------------------------------------- filling

void EditorSettingsController::setLangInfoSettings(const std::map<int, LanguageInfo>& languages)
{
    std::set<int> hidden;
    if (auto* pLanguages = SettingsRecord<LanguagesInfo>(ESM_Languages))
        for (const char* pName : {"HTML 4.01", "HTML 5", "XHTML 1", "CSS 3"})
        {
            // An id of -1 means the name is not known to the languages record, and such a name is
            // skipped.
            const int iId = pLanguages->GetLangId(pName);
            if (iId != -1)
                hidden.insert(iId);
        }
    // The model comes first, because fillLanguageLists reads the list it has just built.
    m_model.setLangInfoSettings(languages, hidden);
    fillLanguageLists();
}

void EditorSettingsController::setEdTypesInfoSettings(const std::map<int, EditorTypeInfo>& types)
{
    // The tables are redrawn only when the model answers true.
    if (m_model.setEdTypesInfoSettings(types))
        reloadTables();
}

void EditorSettingsController::setEdExtraInfoSettings(
    const std::map<int, std::map<std::string, EdExtraSett>>& extras)
{
    if (m_model.setEdExtraInfoSettings(extras))
        reloadTables();
}

void EditorSettingsController::fillLanguageLists()
{
    // Both lists take the model's order, so a list index can be used directly as the model's
    // language index. Clear also drops the selection, which the next reloadTables sets again.
    for (wxListBox* pList : {m_pColorLanguages, m_pExtLanguages})
    {
        if (pList == nullptr)
            continue;
        pList->Clear();
        for (const LangInfoData& language : m_model.langInfos())
            pList->Append(CoreText(language.langName));
    }
}

void EditorSettingsController::setCurLangName(const std::string& name)
{
    m_model.setCurLangName(name);
    reloadTables();
}

void EditorSettingsController::setSelLangIndex(int iIndex)
{
    // Both language lists end here, so a choice in one pane also moves the selection in the other
    // through reloadTables.
    m_model.setSelLangIndex(iIndex);
    reloadTables();
}

void EditorSettingsController::reloadTables()
{
    // The range test covers a model without a chosen language and a list that is not filled yet.
    // SetSelection sends no event, so this does not lead back into setSelLangIndex.
    const int iLanguage = m_model.selLangIndex();
    for (wxListBox* pList : {m_pColorLanguages, m_pExtLanguages})
        if (pList != nullptr && iLanguage >= 0 && iLanguage < static_cast<int>(pList->GetCount()))
            pList->SetSelection(iLanguage);
    // Stands before the grid test because the extension table has its own null check and must
    // follow the language even without a colour grid.
    fillExtensionTable();
    if (m_pLangColorsTableView == nullptr)
        return;
    wxGrid* pGrid = m_pLangColorsTableView;
    // Only the number of rows is matched to the model; the cells hold no text, as the renderers
    // read the model when they draw. With 10 rows shown and 7 wanted, rows 7 to 9 are deleted.
    const int iWanted = m_model.GetRowCount();
    if (pGrid->GetNumberRows() > iWanted)
        pGrid->DeleteRows(iWanted, pGrid->GetNumberRows() - iWanted);
    else if (pGrid->GetNumberRows() < iWanted)
        pGrid->AppendRows(iWanted - pGrid->GetNumberRows());
    // Needed even when the row count is unchanged, since the grid cannot know that the model
    // behind its renderers has changed.
    pGrid->ForceRefresh();
    updateColorControls();
}

// The flag boxes and Apply Default follow the chosen row.
void EditorSettingsController::updateColorControls()
{
    // Without a chosen row the flag boxes are cleared and disabled. SetValue sends no check box
    // event, so this does not call fontFlagClick.
    const EditorTypeData* pRow = m_model.row(m_model.colorRow());
    const bool aValues[] = {pRow != nullptr && pRow->bold, pRow != nullptr && pRow->italic,
                            pRow != nullptr && pRow->underlined};
    for (size_t i = 0; i < m_aFontFlags.size(); ++i)
        if (m_aFontFlags[i] != nullptr)
        {
            m_aFontFlags[i]->Enable(pRow != nullptr);
            m_aFontFlags[i]->SetValue(aValues[i]);
        }
    if (m_pApplyDefault != nullptr)
        m_pApplyDefault->Enable(m_model.applyDefaultEnabled());
}

// ---------------------------------------------------------------- colour cells

bool EditorSettingsController::colorCellClick(int iRow, int iColumn)
{
    int iColour = 0;
    // The colour handed back is not used here; openColourChooser asks the model for it when it
    // runs.
    const bool bChosen = m_model.colorCellClick(iRow, iColumn, iColour);
    reloadTables();
    return bChosen;
}

// Each OK of the modal chooser is one colour change; Cancel changes nothing.
void EditorSettingsController::openColourChooser()
{
    // Asked again at this point because the call is deferred and the choice may have changed since
    // the click.
    const std::optional<int> colour = m_model.chosenColour();
    if (!colour || m_pLangColorsTableView == nullptr)
        return;
    wxColourData data;
    data.SetColour(IntToNSColor(*colour));
    wxColourDialog chooser(wxGetTopLevelParent(m_pLangColorsTableView), &data);
    if (chooser.ShowModal() == wxID_OK)
        colorChanged(NSColorToInt(chooser.GetColourData().GetColour()));
}

void EditorSettingsController::colorChanged(int iColour)
{
    // -1 in either place means that no colour cell is chosen; the theme is then not marked as
    // modified either.
    if (m_model.colorRow() == -1 || m_model.colorCol() == -1)
        return;
    m_model.setSchemeColor(iColour, m_model.colorCol(), m_model.colorRow());
    reloadTables();
    afterColourEdit();
}

void EditorSettingsController::afterColourEdit()
{
    // With "Use in editor" ticked the new colours go to the editors at once. The theme is marked
    // as modified in both cases.
    if (getPreviewState())
    {
        m_model.setUsedInEditor(true);
        applyLive();
    }
    markModified();
}

// Apply Default and the flags take a colour change's last steps, so that
// the editors show them and a theme switch asks before dropping them.
void EditorSettingsController::applyDefaultClick()
{
    // A false answer ends here, so the theme is not marked and nothing is sent to the editors.
    if (!m_model.applyDefault())
        return;
    reloadTables();
    afterColourEdit();
}

void EditorSettingsController::fontFlagClick(int iFlag, bool bOn)
{
    // The pointer leads into the model's own row, so the assignment below is the edit itself. Flag
    // 0 is bold, 1 italic, and any other number sets underline.
    EditorTypeData* pRow = m_model.row(m_model.colorRow());
    if (pRow == nullptr)
        return;
    (iFlag == 0 ? pRow->bold : iFlag == 1 ? pRow->italic : pRow->underlined) = bOn;
    changeFontAttribute();
    afterColourEdit();
}

void EditorSettingsController::changeFontAttribute()
{
    reloadTables();
}

bool EditorSettingsController::getPreviewState() const
{
    return m_pPreview != nullptr && m_pPreview->GetValue();
}

SPreferences EditorSettingsController::colourRecord() const
{
    // Carries just the colour types, the extra settings and the theme number; the other fields
    // keep their defaults.
    SPreferences record;
    record.editorTypesInfoMap = getEdTypesInfoSettings();
    record.editorExtraMap = getEdExtraInfoSettings();
    record.iCurrentTheme = getCurrentTheme();
    return record;
}

void EditorSettingsController::applyLive()
{
    // The record is local, so the pointer passed on is valid only during the call.
    SPreferences record = colourRecord();
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->PreferencesColorChanged(&record);
}

void EditorSettingsController::useInEditorClick()
{
    // Set for ticking and unticking alike, before the early return, so the flag is recorded even
    // without an interface.
    m_model.setUsedInEditor(true);
    if (!InterfaceBinder::HasInstance())
        return;
    // Ticked sends the colours as they stand in the model; unticked sends the preferences kept by
    // setInitialPrefs, so that a preview can be taken back.
    if (getPreviewState())
    {
        SPreferences record = colourRecord();
        InterfaceBinder::GetThis()->PreferencesPreviewChanged(&record, true);
    }
    else
        InterfaceBinder::GetThis()->PreferencesPreviewChanged(&m_sInitialPrefs, true);
}

void EditorSettingsController::setVolatileChanges()
{
    // Sends the current colours whatever the state of the preview box, with false where
    // useInEditorClick passes true.
    SPreferences record = colourRecord();
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->PreferencesPreviewChanged(&record, false);
}

void EditorSettingsController::markModified()
{
    // The theme popup is rebuilt only when the model answers true, not after each colour edit.
    if (m_model.markSelectedThemeModified())
        fillThemesPopup();
}
