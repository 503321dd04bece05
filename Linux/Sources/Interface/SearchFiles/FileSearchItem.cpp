/*
 * Turns the byte offsets of matched characters into character numbers, which the table compares
 * with as it walks a label. Label and points may come in either order: the later setter starts the
 * conversion, and m_bPointsConverted keeps it from running twice on the same points.
 */
#include "FileSearchItem.h"

#include "FileNamesMatchedList.h"

#include <algorithm>

size_t FileSearchItem::CharacterLength(unsigned char lead)
{
    return FileNamesMatchedList::CharacterLength(lead);
}

void FileSearchItem::setLabel(const std::string& sLabel)
{
    m_sLabel = sLabel;
    if (!m_sLabel.empty() && !m_matchPoints.empty())
        recalculateMatchPoints();
}

void FileSearchItem::setMatchPoints(const std::vector<unsigned int>& vPoints)
{
    m_matchPoints = vPoints;
    m_bPointsConverted = false;
    recalculateMatchPoints();
}

// Each byte position becomes the number of the character holding it; a second
// point inside the same character, or one past the label, is dropped.
void FileSearchItem::recalculateMatchPoints()
{
    if (m_bPointsConverted || m_sLabel.empty())
        return;
    std::vector<unsigned int> vBytes = m_matchPoints;
    std::sort(vBytes.begin(), vBytes.end());
    std::vector<unsigned int> vCharacters;
    size_t uPoint = 0;
    unsigned int uCharacter = 0;
    // Points are sorted, so one walk over the label uses them up. With a two-byte character, then
    // a one-byte one, points 0, 1 and 2 become characters 0 and 1.
    for (size_t uAt = 0; uAt < m_sLabel.size() && uPoint < vBytes.size(); ++uCharacter)
    {
        const size_t uEnd = std::min(m_sLabel.size(), uAt + CharacterLength(static_cast<unsigned char>(m_sLabel[uAt])));
        bool bTaken = false;
        for (; uPoint < vBytes.size() && vBytes[uPoint] < uEnd; ++uPoint)
        {
            if (vBytes[uPoint] >= uAt && !bTaken)
            {
                vCharacters.push_back(uCharacter);
                bTaken = true;
            }
        }
        uAt = uEnd;
    }
    m_matchPoints = std::move(vCharacters);
    m_bPointsConverted = true;
}
