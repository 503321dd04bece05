/*
 * Holds the result rows and works out where Next and Previous lead. Each added record has its line
 * searched again for the highlight, with the matcher of the current options.
 */
#include "SearchResultRows.h"

SearchResultRows::SearchResultRows() : m_pMatcher(std::make_unique<SearchMatcher>(std::string(), SSearchOptions())) {}

void SearchResultRows::setSearchResultsListParams(const std::string& sText, bool bMatch, bool bWhole, bool bStarts)
{
    m_sText = sText;
    m_options.bMatchCase = bMatch;
    m_options.bWholeWord = bWhole;
    m_options.bStartsWith = bStarts;
    m_pMatcher = std::make_unique<SearchMatcher>(m_sText, m_options);
    // The kept hits belong to the old search text and must not serve a line added under the new
    // one.
    m_pLastLine.reset();
}

void SearchResultRows::Clear()
{
    m_vRows.clear();
    ++m_uClears;
}

void SearchResultRows::Add(const SAddSearchResult& record)
{
    // Compares pointers, not texts: hits sharing one line object are searched for once. Holding
    // the pointer keeps its address from being reused for another line.
    if (record.pLineText == nullptr || record.pLineText != m_pLastLine)
    {
        const std::string& sLine = record.LineText();
        m_pMatcher->LineHits(sLine.data(), sLine.size(), SearchMatcher::EMV_Refind, m_vLastLineHits);
        m_pLastLine = record.pLineText;
    }
    m_vRows.emplace_back(record, m_vLastLineHits, m_pMatcher->FindLength());
}

int SearchResultRows::NextRow() const
{
    // With no selection (-1) this is row 0; past the last row there is no wrap-around.
    return IsRow(m_iSelection + 1) ? m_iSelection + 1 : -1;
}

int SearchResultRows::PreviousRow() const
{
    const int iRow = m_iSelection == -1 ? static_cast<int>(m_vRows.size()) - 1 : m_iSelection - 1;
    return IsRow(iRow) ? iRow : -1;
}

void SearchResultRows::updatePositionsAfterReplacing(int iSelectedRow)
{
    if (!IsRow(iSelectedRow))
        return;
    m_vRows[static_cast<size_t>(iSelectedRow)].setPosition(-1);
    for (size_t i = static_cast<size_t>(iSelectedRow) + 1; i < m_vRows.size(); ++i)
    {
        SearchResultItem& row = m_vRows[i];
        // Position 0 starts another line. Replacing the middle of 0, 1, 2 leaves 0, -1, 1.
        if (row.position() == 0)
            break;
        if (row.position() != -1)
            row.setPosition(row.position() - 1);
    }
}

void SearchResultRows::MarkFileReplaced(int iFileID)
{
    for (SearchResultItem& row : m_vRows)
    {
        if (row.fileID() == iFileID)
            row.setPosition(-1);
    }
}
