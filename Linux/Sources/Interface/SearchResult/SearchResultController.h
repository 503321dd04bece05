#pragma once

#include "PSearchResultTableView.h"
#include "SearchResultRows.h"

#include <string>

class wxFrame;
class wxWindow;

// The results list of the find window: one row per hit, opened by a click,
// a double click, Return, space, or Find Next and Find Previous.
class SearchResultController : public PSearchResultTableViewDelegate
{
public:
    explicit SearchResultController(wxWindow* pParent);
    ~SearchResultController() override;

    PSearchResultTableView* tableView() const { return m_pSearchResultsTableView; }
    const SearchResultRows& rows() const { return m_rows; }

    void setMainWindow(wxFrame* pMainWindow) { m_pMainWindow = pMainWindow; }
    void setSearchResultsListParams(const std::string& sText, bool bMatch, bool bWhole, bool bStarts);
    void clearSearchResultsList();
    void addSearchResult(const SAddSearchResult& record);
    void updateTable();
    void setHidden(bool bHidden);
    int getSearchResults() const { return static_cast<int>(m_rows.Count()); }
    int getSelectedSearchResult() const { return m_rows.getSelectedSearchResult(); }
    void resetSelectedSearchResult() { m_rows.resetSelectedSearchResult(); }
    void showNextSearchResult();
    void showPreviousSearchResult();
    void selectSearchResult(int iRow);
    void updatePositionsAfterReplacing();
    // A replace-all run changed the file: its rows open nothing any more.
    void markFileReplaced(int iFileID);

    void searchResultClick();
    void searchResultDoubleClick();
    void searchResultReturnOnItem() override { searchResultDoubleClick(); }
    void searchResultReturnOnSpace() override { searchResultClick(); }

    // The cell of a column, by the column's identifier.
    std::string tableViewObjectValueForTableColumn(const std::string& sIdentifier, int iRow) const;

private:
    class Model;
    class TextRenderer;

    int SelectedRow() const;
    void OpenSelected(bool bDoubleClick);
    void tableViewSelectionDidChange(wxDataViewEvent& event);

    SearchResultRows m_rows;
    PSearchResultTableView* m_pSearchResultsTableView;
    Model* m_pModel;
    wxFrame* m_pMainWindow = nullptr;
    bool m_bCheckDidChange = true;
    // The rows the table was last told of.
    unsigned int m_uShownClears = 0;
};
