#pragma once

#include <cstddef>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A few bytes that a scanner stops at, found sixteen bytes at a time where the
// processor allows it: the runs between them are what scanners skip most.
class ByteSet
{
public:
    explicit ByteSet(std::initializer_list<char> lBytes);

    bool Contains(char c) const
    {
        return m_aMember[static_cast<unsigned char>(c)];
    }

    // The first position from uFrom on whose byte is in the set, else uEnd.
    size_t FindFirst(const char* pText, size_t uFrom, size_t uEnd) const
    {
#if defined(__SSE2__)
        for (; uFrom + 16 <= uEnd; uFrom += 16)
        {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pText + uFrom));
            __m128i hits = _mm_cmpeq_epi8(chunk, m_aWanted[0]);
            for (size_t k = 1; k < m_uCount; ++k)
                hits = _mm_or_si128(hits, _mm_cmpeq_epi8(chunk, m_aWanted[k]));
            const int mask = _mm_movemask_epi8(hits);
            if (mask != 0)
                return uFrom + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
#endif
        while (uFrom < uEnd && !Contains(pText[uFrom]))
            ++uFrom;
        return uFrom;
    }

private:
    static const size_t kMaxBytes = 8;

    bool m_aMember[256];
    size_t m_uCount;
#if defined(__SSE2__)
    __m128i m_aWanted[kMaxBytes];
#endif
};
