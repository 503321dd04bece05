/*
 * Prepares and runs a Knuth-Morris-Pratt search for needles longer than 64 bytes, which does not
 * step back in the text. For shorter needles the border table stays empty, and that tells the
 * searches to use a plain find.
 */
#include "TextSearch.h"

namespace
{
// Up to this length a plain find is bounded well enough.
const size_t kShortNeedle = 64;
}

// Only a view of the needle is kept, so its bytes must outlive this object.
TextSearch::TextSearch(std::string_view needle) : m_sNeedle(needle)
{
    if (needle.size() <= kShortNeedle)
        return;
    m_vBorders.assign(needle.size(), 0);
    size_t k = 0;
    for (size_t i = 1; i < needle.size(); ++i)
    {
        while (k > 0 && needle[i] != needle[k])
            k = m_vBorders[k - 1];
        if (needle[i] == needle[k])
            ++k;
        // For a prefix "abab" the entries are 0, 0, 1, 2.
        m_vBorders[i] = k;
    }
}

size_t TextSearch::FindIn(std::string_view text, size_t uFrom) const
{
    if (m_vBorders.empty())
        return text.find(m_sNeedle, uFrom);
    const size_t m = m_sNeedle.size();
    size_t k = 0;
    for (size_t i = uFrom; i < text.size(); ++i)
    {
        while (k > 0 && text[i] != m_sNeedle[k])
            k = m_vBorders[k - 1];
        if (text[i] == m_sNeedle[k])
            ++k;
        if (k == m)
            return i + 1 - m;
    }
    return std::string_view::npos;
}
