/*
 * Keeps the list of search hits on screen and takes a chosen hit to the editor. Records land in
 * m_rows; the table asks the model for a cell, and the text column's renderer reads its row
 * straight from m_rows. Added rows stay unknown to the table until updateTable runs. Clicks, keys
 * and Next or Previous end in OpenSelected, which reads the row back from the table's selection,
 * remembers it, shows the file and has the editor find the occurrence. Search text and options
 * have to be set before records are added.
 */
#include "SearchResultController.h"

#include "EditorBinder.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"

#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/settings.h>

namespace
{
// Indexed by the model's column number, so the order has to match the columns the constructor
// appends.
const char* const kColumns[] = {"IDSearchResultLocation", "IDSearchResultLine", "IDSearchResultText"};

wxString FromUtf8(const std::string& sText, size_t iFrom, size_t iCount)
{
    return wxString::FromUTF8(sText.data() + iFrom, iCount);
}
} // namespace

// The rows as the table asks for them: only painted rows are asked.
class SearchResultController::Model : public wxDataViewVirtualListModel
{
public:
    explicit Model(const SearchResultController& controller) : m_controller(controller) {}

    unsigned int GetColumnCount() const override { return 3; }
    wxString GetColumnType(unsigned int) const override { return "string"; }
    void GetValueByRow(wxVariant& value, unsigned int uRow, unsigned int uColumn) const override
    {
        // The text cell carries its row number instead of the text, because the renderer needs the
        // highlight offsets of the row as well.
        if (uColumn == 2)
        {
            value = static_cast<long>(uRow);
            return;
        }
        value = wxString::FromUTF8(m_controller.tableViewObjectValueForTableColumn(kColumns[uColumn], static_cast<int>(uRow)));
    }
    bool SetValueByRow(const wxVariant&, unsigned int, unsigned int) override { return false; }

private:
    const SearchResultController& m_controller;
};

// The line text grey with the hit black; on the selected row white at 70 %
// with the hit full white.
class SearchResultController::TextRenderer : public wxDataViewCustomRenderer
{
public:
    // The variant type "long" matches the row number that the model puts into column 2.
    explicit TextRenderer(const SearchResultRows& rows) : wxDataViewCustomRenderer("long"), m_rows(rows) {}

    bool SetValue(const wxVariant& value) override
    {
        m_lRow = value.GetLong();
        return true;
    }
    bool GetValue(wxVariant& value) const override
    {
        value = m_lRow;
        return true;
    }
    wxSize GetSize() const override { return wxSize(400, GetTextExtent("Xy").y); }
    bool Render(wxRect cell, wxDC* pDC, int iState) override
    {
        // Row does not check its index, and m_lRow starts at -1, so a number outside the rows
        // draws nothing.
        if (m_lRow < 0 || static_cast<size_t>(m_lRow) >= m_rows.Count())
            return false;
        const SearchResultItem& row = m_rows.Row(static_cast<size_t>(m_lRow));
        const std::string& sText = row.resultText();
        const size_t iHit = row.HighlightByte();
        const size_t iHitBytes = row.HighlightBytes();
        const bool bSelected = (iState & wxDATAVIEW_CELL_SELECTED) != 0;
        const wxColour rest = bSelected ? wxColour(255, 255, 255, 178) : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
        const wxColour hit = bSelected ? *wxWHITE : *wxBLACK;
        static const wxFont font(wxFontInfo(11).Family(wxFONTFAMILY_TELETYPE));
        pDC->SetFont(font);
        // Without the clip a line longer than the column would be painted over what lies beside
        // the cell.
        wxDCClipper clip(*pDC, cell);
        int iX = cell.x;
        const int iY = cell.y + (cell.height - pDC->GetCharHeight()) / 2;
        // Only a part that another follows is measured.
        auto draw = [&](const wxString& sPart, const wxColour& colour, bool bLast)
        {
            pDC->SetTextForeground(colour);
            pDC->DrawText(sPart, iX, iY);
            if (!bLast)
                iX += pDC->GetTextExtent(sPart).x;
        };
        // The offsets are bytes of the UTF-8 text, so the parts are cut before conversion. For
        // "int foo;" with the hit at byte 4 and 3 bytes long, the parts are "int ", "foo" and ";".
        // Without a highlight the whole text is this one part.
        draw(FromUtf8(sText, 0, iHitBytes > 0 ? iHit : sText.size()), rest, iHitBytes == 0);
        if (iHitBytes == 0)
            return true;
        draw(FromUtf8(sText, iHit, iHitBytes), hit, false);
        draw(FromUtf8(sText, iHit + iHitBytes, sText.size() - iHit - iHitBytes), rest, true);
        return true;
    }

private:
    const SearchResultRows& m_rows;
    long m_lRow = -1;
};

SearchResultController::SearchResultController(wxWindow* pParent)
    : m_pSearchResultsTableView(new PSearchResultTableView(pParent)), m_pModel(new Model(*this))
{
    m_pSearchResultsTableView->AssociateModel(m_pModel);
    // The table took its own reference in AssociateModel, so the one from new is given up here.
    // m_pModel stays usable as long as the table holds the model.
    m_pModel->DecRef();
    m_pSearchResultsTableView->AppendTextColumn("Location", 0, wxDATAVIEW_CELL_INERT, 160);
    m_pSearchResultsTableView->AppendTextColumn("Line", 1, wxDATAVIEW_CELL_INERT, 60);
    m_pSearchResultsTableView->AppendColumn(
        new wxDataViewColumn("Text", new TextRenderer(m_rows), 2, 500, wxALIGN_LEFT, wxDATAVIEW_COL_RESIZABLE));
    m_pSearchResultsTableView->setDelegate(this);
    m_pSearchResultsTableView->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent&) { searchResultDoubleClick(); });
    m_pSearchResultsTableView->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &SearchResultController::tableViewSelectionDidChange,
                                    this);
}

// The table belongs to its parent window, which goes first.
SearchResultController::~SearchResultController() = default;

// Affects the rows added from now on; rows already in the list keep the highlight they were built
// with.
void SearchResultController::setSearchResultsListParams(const std::string& sText, bool bMatch, bool bWhole, bool bStarts)
{
    m_rows.setSearchResultsListParams(sText, bMatch, bWhole, bStarts);
}

void SearchResultController::clearSearchResultsList()
{
    m_rows.Clear();
    updateTable();
}

// Leaves the table alone, so a batch can be added row by row and announced with one updateTable.
void SearchResultController::addSearchResult(const SAddSearchResult& record)
{
    m_rows.Add(record);
}

// Rows only come at the end of the list until it is cleared: the table is
// told of the new ones alone, so that a search that hands its hits over many
// times does not have the table measure and draw again the rows it shows,
// nor lose where the user scrolled to and what he selected.
void SearchResultController::updateTable()
{
    const unsigned int uRows = static_cast<unsigned int>(m_rows.Count());
    // The row count alone would not reveal a clear: with 10 rows shown, then a clear and 12 new
    // ones, the list seems to have grown by 2 although all rows differ. The number of clears tells
    // the two cases apart.
    if (m_rows.Clears() != m_uShownClears || uRows < m_pModel->GetCount())
    {
        m_uShownClears = m_rows.Clears();
        m_pModel->Reset(uRows);
        return;
    }
    // Each RowAppended raises the model's count by one, so 10 rows shown and 13 held give three
    // calls.
    while (m_pModel->GetCount() < uRows)
        m_pModel->RowAppended();
}

void SearchResultController::setHidden(bool bHidden)
{
    m_pSearchResultsTableView->Show(!bHidden);
}

// An index outside the rows or an unknown identifier yields an empty string.
std::string SearchResultController::tableViewObjectValueForTableColumn(const std::string& sIdentifier, int iRow) const
{
    if (!m_rows.IsRow(iRow))
        return std::string();
    const SearchResultItem& row = m_rows.Row(static_cast<size_t>(iRow));
    if (sIdentifier == "IDSearchResultLocation")
        return " " + row.location();
    if (sIdentifier == "IDSearchResultLine")
        return std::to_string(row.line());
    if (sIdentifier == "IDSearchResultText")
        return row.resultText();
    return std::string();
}

void SearchResultController::showNextSearchResult()
{
    // At the end of the list NextRow gives -1, which selectSearchResult ignores, so the selection
    // stays where it is.
    selectSearchResult(m_rows.NextRow());
}

void SearchResultController::showPreviousSearchResult()
{
    selectSearchResult(m_rows.PreviousRow());
}

void SearchResultController::selectSearchResult(int iRow)
{
    if (!m_rows.IsRow(iRow))
        return;
    // While the flag is down the selection handler does not scroll; this method does so itself.
    m_bCheckDidChange = false;
    const wxDataViewItem item = m_pModel->GetItem(static_cast<unsigned int>(iRow));
    m_pSearchResultsTableView->Select(item);
    m_pSearchResultsTableView->EnsureVisible(item);
    // Has to follow Select, since the row to open is read back from the table's selection.
    searchResultClick();
    m_bCheckDidChange = true;
}

void SearchResultController::updatePositionsAfterReplacing()
{
    // With nothing selected this passes -1, which the rows ignore.
    m_rows.updatePositionsAfterReplacing(SelectedRow());
}

void SearchResultController::markFileReplaced(int iFileID)
{
    m_rows.MarkFileReplaced(iFileID);
}

int SearchResultController::SelectedRow() const
{
    const wxDataViewItem item = m_pSearchResultsTableView->GetSelection();
    return item.IsOk() ? static_cast<int>(m_pModel->GetRow(item)) : -1;
}

void SearchResultController::searchResultClick()
{
    OpenSelected(false);
}

void SearchResultController::searchResultDoubleClick()
{
    OpenSelected(true);
    // Raising activates the window, which keeps its own focused view: the
    // editor the hit went to stays the active one.
    if (SelectedRow() >= 0 && m_pMainWindow != nullptr)
        m_pMainWindow->Raise();
}

void SearchResultController::OpenSelected(bool bDoubleClick)
{
    const int iRow = SelectedRow();
    if (iRow < 0)
        return;
    // Remembered before the checks below, so that Next and Previous go on from this row even when
    // its hit was replaced and nothing opens.
    m_rows.SetSelection(iRow);
    const SearchResultItem& row = m_rows.Row(static_cast<size_t>(iRow));
    // Position -1 marks a row whose hit was replaced or whose file was changed by a replace-all
    // run.
    if (row.position() == -1 || !EditorBinder::HasInstance() || !ProjectBinder::HasInstance() ||
        !InterfaceBinder::HasInstance())
        return;
    EditorBinder::GetThis()->ClearSelection();
    int iInterfaceId = -1;
    InterfaceBinder::GetThis()->GetActiveInterfaceID(iInterfaceId);
    // The file is shown before the search below, which looks for the hit in the editor by line and
    // occurrence number.
    ProjectBinder::GetThis()->OnShowFile(iInterfaceId, row.fileID(), bDoubleClick, true);
    const SSearchOptions& options = m_rows.Options();
    long lFound = -1;
    int iLine = row.line();
    int iOccurrence = row.position();
    EditorBinder::GetThis()->FindTextInLine(true, options.bMatchCase, options.bStartsWith, options.bWholeWord,
                                            m_rows.Text(), lFound, iLine, iOccurrence);
}

// Only scrolls the selected row into view; a change of selection by itself opens nothing.
void SearchResultController::tableViewSelectionDidChange(wxDataViewEvent&)
{
    const wxDataViewItem item = m_pSearchResultsTableView->GetSelection();
    if (m_bCheckDidChange && item.IsOk())
        m_pSearchResultsTableView->EnsureVisible(item);
}
