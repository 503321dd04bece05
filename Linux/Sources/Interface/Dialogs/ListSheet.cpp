/*
 * Builds and runs the sheet shared by dialogs that list files: texts, a table with multiple
 * selection and three buttons. Subclasses supply texts, columns and answers, while this code
 * creates the window on demand, fills the table and reports its selection. Filling makes the
 * window if needed, replaces the rows, selects them and then tells the subclass, in that order.
 * The control pointers are null before the window is built and after it is gone.
 */
#include "ListSheet.h"

#include "CoreText.h"
#include "TruncateMiddle.h"

#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

namespace
{
constexpr int kLabelMargin = 40;
constexpr int kLabelPointSize = 12;
// Leaves room for the margins of 12 on both sides inside the window's width of 520.
constexpr int kTextWidth = 490;
} // namespace

wxString ListSheet::InterfaceText(int iTextId, const char* pEnglish)
{
    const std::string text = TranslatedText(iTextId, pEnglish);
    // An empty translation would leave a control blank, so the English words step in.
    return text.empty() ? wxString::FromUTF8(pEnglish) : CoreText(text);
}

void ListSheet::buildWindow(SheetWindow& window)
{
    // The texts are read once, while the window is built; a window that already exists keeps its
    // words.
    const STexts words = texts();
    window.SetTitle(words.title);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pMessage = new wxStaticText(&window, wxID_ANY, words.message);
    // The font is set before wrapping, because bold text is wider and would break at other places.
    pMessage->SetFont(pMessage->GetFont().Bold());
    pMessage->Wrap(window.FromDIP(kTextWidth));
    pSizer->Add(pMessage, 0, wxALL, 12);
    // Without this text no control is added, so no empty gap appears above the table.
    if (!words.information.empty())
    {
        auto* pInformation = new wxStaticText(&window, wxID_ANY, words.information);
        pInformation->Wrap(window.FromDIP(kTextWidth));
        pSizer->Add(pInformation, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    }

    m_pFilesTableView = new wxDataViewListCtrl(&window, wxID_ANY, wxDefaultPosition, wxSize(440, 200),
                                               wxDV_MULTIPLE | wxDV_NO_HEADER | wxDV_ROW_LINES);
    addColumns(*m_pFilesTableView);
    m_pFilesTableView->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent&) { tableViewSelectionDidChange(); });
    pSizer->Add(m_pFilesTableView, 1, wxEXPAND | wxLEFT | wxRIGHT, 12);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    m_pCancelButton = new wxButton(&window, wxID_CANCEL, "Cancel");
    m_pDontSaveButton = new wxButton(&window, wxID_ANY, words.dontSave);
    m_pSaveAllButton = new wxButton(&window, wxID_OK, wxEmptyString);
    m_pSaveAllButton->SetDefault();
    m_pCancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
    m_pDontSaveButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { dontSaveClick(); });
    m_pSaveAllButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { saveClick(); });
    pButtons->Add(m_pCancelButton, 0, wxRIGHT, 8);
    pButtons->AddStretchSpacer();
    pButtons->Add(m_pDontSaveButton, 0, wxRIGHT, 8);
    pButtons->Add(m_pSaveAllButton, 0);
    pSizer->Add(pButtons, 0, wxEXPAND | wxALL, 12);

    window.SetSizer(pSizer);
    window.SetSize(window.FromDIP(wxSize(520, 380)));
    // The char hook sees keys before the focused control, which lets OnKey act ahead of the table.
    window.Bind(wxEVT_CHAR_HOOK, &ListSheet::OnKey, this);
}

// Return answers with the default button only while it can be pressed;
// the table would otherwise take the key for itself.
void ListSheet::OnKey(wxKeyEvent& event)
{
    const int iKey = event.GetKeyCode();
    if (iKey != WXK_RETURN && iKey != WXK_NUMPAD_ENTER)
    {
        // Skip passes other keys on to the usual handling.
        event.Skip();
        return;
    }
    // Return is not skipped when the button is disabled, so the key is consumed and nothing
    // happens.
    if (m_pSaveAllButton != nullptr && m_pSaveAllButton->IsEnabled())
        saveClick();
}

void ListSheet::windowGone()
{
    // The controls go with their window. Nulling them makes the selection queries answer with no
    // rows.
    m_pFilesTableView = nullptr;
    m_pSaveAllButton = nullptr;
    m_pDontSaveButton = nullptr;
    m_pCancelButton = nullptr;
}

void ListSheet::fillTable(const std::vector<wxVector<wxVariant>>& vRows)
{
    // Called for its effect: it makes the window on first use, and with it the table pointer used
    // below.
    sheetWindow();
    // The rows go into the store at once and the table learns of them once:
    // a row appended on its own costs a walk over all rows before it.
    wxDataViewListStore* pStore = m_pFilesTableView->GetStore();
    // The store owns its lines and deletes the old ones here, as it will the ones created below.
    pStore->DeleteAllItems();
    for (const auto& values : vRows)
    {
        auto* pLine = new wxDataViewListStoreLine();
        pLine->m_values = values;
        pStore->m_data.push_back(pLine);
    }
    pStore->Reset(static_cast<unsigned int>(pStore->m_data.size()));
    selectAllRows();
    // Called directly because an empty table has nothing to select and so may send no event, yet
    // the subclass must still learn of the new state.
    tableViewSelectionDidChange();
}

void ListSheet::selectAllRows()
{
    if (m_pFilesTableView != nullptr)
        m_pFilesTableView->SelectAll();
}

bool ListSheet::isRowSelected(int iRow) const
{
    // With three rows the indexes 0 to 2 are valid; others, -1 included, count as not selected.
    return m_pFilesTableView != nullptr && iRow >= 0 && iRow < m_pFilesTableView->GetItemCount() &&
           m_pFilesTableView->IsRowSelected(iRow);
}

int ListSheet::selectedRowCount() const
{
    return m_pFilesTableView != nullptr ? m_pFilesTableView->GetSelectedItemsCount() : 0;
}

std::vector<int> ListSheet::selectedRows() const
{
    std::vector<int> vRows;
    if (m_pFilesTableView == nullptr)
        return vRows;
    // Walking the table gives the rows in ascending order, whatever order they were selected in.
    for (int iRow = 0; iRow < m_pFilesTableView->GetItemCount(); ++iRow)
        if (m_pFilesTableView->IsRowSelected(iRow))
            vRows.push_back(iRow);
    return vRows;
}

void ListSheet::setSelectedRows(const std::vector<int>& vRows)
{
    if (m_pFilesTableView == nullptr)
        return;
    // The given rows replace the selection instead of adding to it. They have to be rows of the
    // current table.
    m_pFilesTableView->UnselectAll();
    for (int iRow : vRows)
        m_pFilesTableView->SelectRow(iRow);
}

ListSheet::LabelTruncator ListSheet::labelTruncator()
{
    // The width is taken once: a window 520 wide gives 480, and a later resize does not change an
    // existing truncator.
    const int iWidth = sheetWindow().GetSize().GetWidth() - kLabelMargin;
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(kLabelPointSize);
    // A std::function must be copyable and a screen DC is not, so the DC is shared. It lives as
    // long as the last copy of the truncator.
    auto pDC = std::make_shared<wxScreenDC>();
    pDC->SetFont(font);
    const TextMeasure measure = [pDC](const wxString& text) { return pDC->GetTextExtent(text).GetWidth(); };
    return [iWidth, measure](const std::string& sName)
    { return stringByTruncatingMiddleToWidth(CoreText(sName), iWidth, measure); };
}
