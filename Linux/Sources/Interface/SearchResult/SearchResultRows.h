#pragma once

#include "SAddSearchResult.h"
#include "SearchMatcher.h"
#include "SearchResultItem.h"

#include <memory>
#include <string>
#include <vector>

// The rows of the results list, the options they were found with and the row
// last shown. Main thread only.
class SearchResultRows
{
public:
    SearchResultRows();

    void setSearchResultsListParams(const std::string& sText, bool bMatch, bool bWhole, bool bStarts);
    const std::string& Text() const { return m_sText; }
    const SSearchOptions& Options() const { return m_options; }

    void Clear();
    void Add(const SAddSearchResult& record);
    size_t Count() const { return m_vRows.size(); }
    // Changes with every Clear: rows counted before it are not the same rows.
    unsigned int Clears() const { return m_uClears; }
    const SearchResultItem& Row(size_t iRow) const { return m_vRows[iRow]; }

    int getSelectedSearchResult() const { return m_iSelection; }
    void resetSelectedSearchResult() { m_iSelection = -1; }
    void SetSelection(int iRow) { m_iSelection = iRow; }
    // The row Next and Previous go to; -1 when there is none.
    int NextRow() const;
    int PreviousRow() const;
    bool IsRow(int iRow) const { return iRow >= 0 && static_cast<size_t>(iRow) < m_vRows.size(); }

    // The selected row's occurrence was replaced: it is marked, and the later
    // occurrences of its line move down by one.
    void updatePositionsAfterReplacing(int iSelectedRow);
    // A file was changed as a whole: none of its rows opens a hit any more.
    void MarkFileReplaced(int iFileID);

private:
    std::vector<SearchResultItem> m_vRows;
    std::unique_ptr<SearchMatcher> m_pMatcher;
    // The hits of the line added last: the rows of one line share them.
    std::shared_ptr<const std::string> m_pLastLine;
    std::vector<long> m_vLastLineHits;
    std::string m_sText;
    SSearchOptions m_options;
    int m_iSelection = -1;
    unsigned int m_uClears = 0;
};
