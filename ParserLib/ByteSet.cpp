/*
 * Fills a lookup table and, with SSE2, one comparison vector per byte, from the first eight bytes
 * given.
 */
#include "ByteSet.h"

ByteSet::ByteSet(std::initializer_list<char> lBytes) : m_aMember(), m_uCount(0)
{
    for (const char c : lBytes)
    {
        if (m_uCount == kMaxBytes)
            break;
        m_aMember[static_cast<unsigned char>(c)] = true;
#if defined(__SSE2__)
        m_aWanted[m_uCount] = _mm_set1_epi8(c);
#endif
        ++m_uCount;
    }
}
