#pragma once

#include "SAddSearchResult.h"
#include "SearchMatcher.h"

#include <string>
#include <vector>

// One row of the results list: where the hit is and the text shown for it.
// The shown text is the line, cut around a hit far to the right; the
// highlight covers the hit in it.
class SearchResultItem
{
public:
    SearchResultItem() = default;
    // vLineHits: the hits of the record's line found again with the list's
    // current text and options.
    SearchResultItem(const SAddSearchResult& record, const std::vector<long>& vLineHits, long lFindLength);

    const std::string& location() const { return m_sLocation; }
    int line() const { return m_iLine; }
    int fileID() const { return m_iFileID; }
    int position() const { return m_iPosition; }
    void setPosition(int iPosition) { m_iPosition = iPosition; }
    // The shown text, UTF-8.
    const std::string& resultText() const { return m_sResultText; }
    // Start of the highlight in UTF-16 code units.
    unsigned int getRange() const { return m_uRange; }
    // The highlight in bytes of the shown text; empty when the hit is not
    // in the line.
    size_t HighlightByte() const { return m_iHighlightByte; }
    size_t HighlightBytes() const { return m_iHighlightBytes; }

private:
    void Show(const std::string& sLine, long lHit, long lFindLength);

    std::string m_sLocation;
    int m_iLine = 0;
    int m_iFileID = -1;
    int m_iPosition = 0;
    std::string m_sResultText;
    unsigned int m_uRange = 0;
    size_t m_iHighlightByte = 0;
    size_t m_iHighlightBytes = 0;
};
