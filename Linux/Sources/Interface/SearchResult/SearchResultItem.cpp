/*
 * Builds the text and highlight of one result row from a search record. Hit positions count UTF-16
 * units while the text is UTF-8, so the helpers translate between the two. The constructor picks
 * the hit by its occurrence number, and Show cuts the line and places the highlight.
 */
#include "SearchResultItem.h"

#include <glib.h>

#include <vector>

namespace
{
const char kCut[] = "(...)";
constexpr long kCutLength = 5;
constexpr long kWholeLineBelow = 86;
constexpr long kShownAfterCut = 80;

// Byte offset of a UTF-16 position, moved back to the start of the character
// that holds it, so that no cut splits a character.
size_t ByteAt16(const std::string& sText, long lPos16)
{
    // In "a😀b" the emoji fills units 1 and 2, so positions 1 and 2 both give byte 1, and 3 gives
    // byte 5. A position past the end gives the size.
    long lPos = 0;
    const char* pStart = sText.c_str();
    const char* pEnd = pStart + sText.size();
    for (const char* p = pStart; p < pEnd; p = g_utf8_next_char(p))
    {
        const long lWidth = g_utf8_get_char(p) >= 0x10000 ? 2 : 1;
        if (lPos + lWidth > lPos16)
            return static_cast<size_t>(p - pStart);
        lPos += lWidth;
    }
    return sText.size();
}

long Length16(const std::string& sText)
{
    long lLength = 0;
    for (const char* p = sText.c_str(); *p != '\0'; p = g_utf8_next_char(p))
        lLength += g_utf8_get_char(p) >= 0x10000 ? 2 : 1;
    return lLength;
}
} // namespace

SearchResultItem::SearchResultItem(const SAddSearchResult& record, const std::vector<long>& vLineHits, long lFindLength)
    : m_sLocation(record.sFileName), m_iLine(record.iLine), m_iFileID(record.iFileID), m_iPosition(record.iOccurrence)
{
    long lHit = -1;
    // A negative occurrence puts the highlight at the line start; one beyond the hits found again
    // leaves -1 and no highlight.
    if (record.iOccurrence < 0)
        lHit = 0;
    else if (static_cast<size_t>(record.iOccurrence) < vLineHits.size())
        lHit = vLineHits[static_cast<size_t>(record.iOccurrence)];
    Show(record.LineText(), lHit, lFindLength);
}

void SearchResultItem::Show(const std::string& sLine, long lHit, long lFindLength)
{
    // The glib walkers need valid UTF-8, so an invalid line is treated as empty.
    const bool bValid = g_utf8_validate(sLine.data(), static_cast<gssize>(sLine.size()), nullptr);
    const std::string sShown = bValid ? sLine : std::string();
    const long lAt = lHit < 0 ? 0 : lHit;
    long lStart = lAt;
    if (lAt < kWholeLineBelow)
    {
        m_sResultText = sShown;
    }
    else
    {
        std::string sRest = sShown.substr(ByteAt16(sShown, lAt));
        m_sResultText = kCut;
        // A rest of 80 units is shown whole; from 81 on it is cut to 80 and marked.
        if (Length16(sRest) >= kShownAfterCut + 1)
            m_sResultText += sRest.substr(0, ByteAt16(sRest, kShownAfterCut)) + kCut;
        else
            m_sResultText += sRest;
        // The hit now follows the leading mark: one at unit 100 starts at 5 in the shown text.
        lStart = kCutLength;
    }
    m_uRange = static_cast<unsigned int>(lStart);
    if (lHit < 0 || !bValid)
        return;
    m_iHighlightByte = ByteAt16(m_sResultText, lStart);
    const size_t iEnd = ByteAt16(m_sResultText, lStart + lFindLength);
    m_iHighlightBytes = iEnd > m_iHighlightByte ? iEnd - m_iHighlightByte : 0;
}
