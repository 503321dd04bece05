/*
 * Paints the quick search's rows and passes clicks on them to the controller. OnDrawItem() asks
 * the controller for the row and its icon, has Runs() cut the label where matched and plain
 * characters meet, and draws the pieces side by side. The view keeps no row data of its own;
 * m_pController is null after detach(), so the handlers test it before use.
 */
#include "FileSearchTableView.h"

#include "FileSearchItem.h"
#include "SearchController.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
const int kMargin = 3;
const int kIconSize = 16;

// Bytes that do not decode give U+FFFD, so a broken name still shows something for each character
// counted.
wxString Character(const std::string& sLabel, size_t uAt, size_t uLength)
{
    const wxString character = wxString::FromUTF8(sLabel.data() + uAt, uLength);
    return character.empty() ? wxString(wxUniChar(0xFFFD)) : character;
}

// White at 70 % over the selection's colour.
wxColour SelectedPlain(const wxColour& background)
{
    // Integer mix of seven parts white and three parts colour: 0 gives 178 and 255 stays 255.
    auto mix = [](unsigned char c) { return static_cast<unsigned char>((255 * 7 + c * 3) / 10); };
    return wxColour(mix(background.Red()), mix(background.Green()), mix(background.Blue()));
}
} // namespace

FileSearchTableView::FileSearchTableView(wxWindow* pParent, SearchController* pController)
    : wxVListBox(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_pController(pController)
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
    Bind(wxEVT_LEFT_DOWN, &FileSearchTableView::OnLeftDown, this);
    Bind(wxEVT_LISTBOX, &FileSearchTableView::OnSelected, this);
}

void FileSearchTableView::detach()
{
    m_pController = nullptr;
    SetItemCount(0);
}

// Match points are character numbers here. A new run starts only when the boldness changes: "Main"
// with points 0 and 1 gives bold "Ma", then plain "in".
std::vector<std::pair<wxString, bool>> FileSearchTableView::Runs(const FileSearchItem& item)
{
    std::vector<std::pair<wxString, bool>> vRuns;
    const std::string& sLabel = item.label();
    const std::vector<unsigned int>& vPoints = item.matchPoints();
    unsigned int uCharacter = 0;
    for (size_t uAt = 0; uAt < sLabel.size(); ++uCharacter)
    {
        const size_t uLength =
            std::min(sLabel.size() - uAt, FileSearchItem::CharacterLength(static_cast<unsigned char>(sLabel[uAt])));
        // The binary search needs ascending points, which FileSearchItem's conversion yields.
        const bool bBold = std::binary_search(vPoints.begin(), vPoints.end(), uCharacter);
        if (vRuns.empty() || vRuns.back().second != bBold)
            vRuns.emplace_back(wxString(), bBold);
        vRuns.back().first += Character(sLabel, uAt, uLength);
        uAt += uLength;
    }
    return vRuns;
}

void FileSearchTableView::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const FileSearchItem* pItem = m_pController != nullptr ? m_pController->rowAt(static_cast<int>(n)) : nullptr;
    if (pItem == nullptr)
        return;
    const wxBitmap icon = m_pController->iconForRow(static_cast<int>(n));
    if (icon.IsOk())
        dc.DrawBitmap(icon, rect.x + kMargin, rect.y + (rect.height - icon.GetHeight()) / 2, true);
    const bool bSelected = IsSelected(n);
    const wxColour plain = bSelected ? SelectedPlain(GetSelectionBackground().IsOk()
                                                         ? GetSelectionBackground()
                                                         : wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT))
                                     : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    const wxColour match = bSelected ? *wxWHITE : *wxBLACK;
    const wxFont font = GetFont();
    const wxFont bold = font.Bold();
    // The text starts at the same place whether or not the row has an icon, so labels line up.
    int iX = rect.x + kMargin + kIconSize + kMargin;
    for (const auto& run : Runs(*pItem))
    {
        dc.SetFont(run.second ? bold : font);
        dc.SetTextForeground(run.second ? match : plain);
        // Measured after SetFont(), since bold and plain text differ in width and the next run
        // starts where this one ends.
        const wxSize extent = dc.GetTextExtent(run.first);
        dc.DrawText(run.first, iX, rect.y + (rect.height - extent.y) / 2);
        iX += extent.x;
    }
}

wxCoord FileSearchTableView::OnMeasureItem(size_t) const
{
    return kRowHeight;
}

// A click opens the row under the mouse; the no-results row takes no click.
void FileSearchTableView::OnLeftDown(wxMouseEvent& event)
{
    // The event is not skipped, so the list box's own click handling does not run; the selection
    // is set here instead, before the controller hears of the click.
    const int iRow = VirtualHitTest(event.GetPosition().y);
    if (m_pController == nullptr || iRow == wxNOT_FOUND || !m_pController->tableViewShouldSelectRow(iRow))
        return;
    SetSelection(iRow);
    m_pController->tableClick(iRow);
}

// Catches selections the list box makes itself, such as by keyboard: a row the controller refuses
// is deselected again.
void FileSearchTableView::OnSelected(wxCommandEvent& event)
{
    event.Skip();
    if (m_pController != nullptr && GetSelection() != wxNOT_FOUND && !m_pController->tableViewShouldSelectRow(GetSelection()))
        SetSelection(wxNOT_FOUND);
}
