/*
 * Builds the two-column table of keyboard shortcuts from a list file. The rows are read first and
 * measured with the cell class that later draws them, then the columns are added at those widths
 * and the rows appended. The total width is kept for the window around the table.
 */
#include "KeyboardShortcutsController.h"

#include "CoreText.h"
#include "PaddedAndColoredTextCell.h"

#include <wx/dataview.h>

#include <algorithm>

namespace
{
const wxColour kBand(237, 238, 241);

void AddColumn(wxDataViewListCtrl* pTable, const wxString& title, int iWidth)
{
    // Each column gets its own renderer because a wxDataViewColumn owns and deletes the one it is
    // given.
    auto* pCell = new PaddedAndColoredTextCell();
    pCell->setHighlightColor(kBand, *wxWHITE);
    pTable->AppendColumn(new wxDataViewColumn(title, pCell, pTable->GetColumnCount(), iWidth, wxALIGN_LEFT, 0));
}
} // namespace

KeyboardShortcutsController::KeyboardShortcutsController(wxWindow* pParent, const std::string& listPath)
    : m_pShortcuts(new wxDataViewListCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxDV_SINGLE | wxBORDER_NONE)),
      m_vShortcutsArray(KeyboardShortcutsItem::ReadList(listPath))
{
    m_pShortcuts->SetBackgroundColour(*wxWHITE);
    m_pShortcuts->SetRowHeight(25);
    // Each column as wide as its widest text, so that no row is cut.
    int iExplanation = 420;
    // The starting values are minimum widths: with a widest explanation of 500 and short
    // combinations the columns take 500 and 180, together 680.
    int iCombination = 180;
    for (const KeyboardShortcutsItem& item : m_vShortcutsArray)
    {
        iExplanation = std::max(iExplanation, PaddedAndColoredTextCell::SizeOf(CoreText(item.explanation), item.bold).x);
        iCombination = std::max(iCombination, PaddedAndColoredTextCell::SizeOf(CoreText(item.combination), item.bold).x);
    }
    AddColumn(m_pShortcuts, "Explanation", iExplanation);
    AddColumn(m_pShortcuts, "Combination", iCombination);
    m_iColumnsWidth = iExplanation + iCombination;
    for (const KeyboardShortcutsItem& item : m_vShortcutsArray)
    {
        wxVector<wxVariant> values;
        // The values follow the order of the columns, which must exist before the first
        // AppendItem.
        values.push_back(PaddedAndColoredTextCell::valueOf(CoreText(item.explanation), item.bold));
        values.push_back(PaddedAndColoredTextCell::valueOf(CoreText(item.combination), item.bold));
        m_pShortcuts->AppendItem(values);
    }
    wxDataViewListCtrl* pTable = m_pShortcuts;
    // Rows are unselected as soon as they are selected. The handler captures the table pointer
    // alone, so it does not depend on the controller's lifetime.
    pTable->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [pTable](wxDataViewEvent&) { pTable->UnselectAll(); });
}
