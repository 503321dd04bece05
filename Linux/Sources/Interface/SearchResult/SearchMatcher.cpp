/*
 * Finds a search text in UTF-8 text and reports each hit as a UTF-16 position, or replaces the
 * accepted hits. The constructor prepares the needle and picks its two rarest bytes; after that
 * the object is only read, and the one state shared between instances is a cache of folded
 * characters. MayMatch and MayMatchFileBytes are cheap filters that may say yes without a hit.
 * LineHits and ReplaceInText do the exact work through ForEachCandidate, which validates the text,
 * chooses one of three scanners and hands each candidate to a visitor. The word rules are applied
 * in the visitor, so a scanner reports candidates that are later refused.
 */
#include "SearchMatcher.h"

#include <glib.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define LW_PAIR_AVX2 1
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Distance in bytes between two looks at the stop flag, so that the atomic read costs nothing
// noticeable in the scanning loops.
constexpr size_t kKillStride = 64 * 1024;

// A null flag means the work cannot be stopped. Relaxed order is enough because the flag is only a
// request to stop; no other data may be assumed visible once it is seen.
bool Killed(const std::atomic<bool>* pKill)
{
    return pKill != nullptr && pKill->load(std::memory_order_relaxed);
}

// Case-folded, then canonically decomposed; empty when GLib refuses it.
std::string Fold(const char* pText, size_t iLength)
{
    // Folding comes before decomposition, and the needle and the text must both go through this
    // same function, or equal characters could end up as different bytes. Both results are GLib
    // allocations and are released here; g_free accepts null.
    gchar* pFolded = g_utf8_casefold(pText, static_cast<gssize>(iLength));
    gchar* pNormal = pFolded != nullptr ? g_utf8_normalize(pFolded, -1, G_NORMALIZE_NFD) : nullptr;
    std::string sOut = pNormal != nullptr ? pNormal : "";
    g_free(pNormal);
    g_free(pFolded);
    return sOut;
}

long Utf16Length(const std::string& sText)
{
    // The walk stops at the first NUL, which is the end of the string for validated text, since
    // g_utf8_validate with a length refuses an embedded NUL. Characters from 0x10000 up need a
    // surrogate pair and count two.
    long lLength = 0;
    for (const char* p = sText.c_str(); *p != '\0'; p = g_utf8_next_char(p))
        lLength += g_utf8_get_char(p) >= 0x10000 ? 2 : 1;
    return lLength;
}

// The number of ASCII bytes a text begins with, eight at a time: a
// caseless search asks this of every line.
size_t AsciiPrefix(const char* pText, size_t iLength)
{
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= iLength; i += 16)
    {
        // The mask has one bit for each byte with its top bit set, the lowest bit for the first
        // byte, so counting trailing zeros gives the offset of the first byte that is not ASCII.
        const int iHigh = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pText + i)));
        if (iHigh != 0)
            return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned int>(iHigh)));
    }
#endif
    for (; i + 8 <= iLength; i += 8)
    {
        // The copy allows any alignment. A block with a high byte only ends this loop; the byte
        // loop after it finds the exact place, which keeps the result independent of byte order.
        uint64_t uBytes = 0;
        memcpy(&uBytes, pText + i, 8);
        if ((uBytes & 0x8080808080808080ULL) != 0)
            break;
    }
    while (i < iLength && static_cast<unsigned char>(pText[i]) < 0x80)
        ++i;
    return i;
}

bool IsAscii(const char* pText, size_t iLength)
{
    return AsciiPrefix(pText, iLength) == iLength;
}

// How common a byte is in the texts of a web site, roughly: the rank of the
// byte in the list below, more for both cases of a letter; bytes not listed
// are rare.
int Commonness(char c, bool bBothCases)
{
    static const char kByFrequency[] = " e\tt\nao=i\"s<>rn/l-c.d:h_;u()m,p{}f0g'1by2w#v3k$4x9587j6[]q+z*!&%|@?~^`\\";
    auto rank = [](char b)
    {
        // NUL is kept away from strchr, which would otherwise find the terminator of the list and
        // give it a rank. The first entry ranks highest: a space gets the full array size, 'e' one
        // less, and an unlisted byte 0.
        const char* pAt = b != '\0' ? strchr(kByFrequency, b) : nullptr;
        return pAt != nullptr ? static_cast<int>(sizeof kByFrequency) - static_cast<int>(pAt - kByFrequency) : 0;
    };
    if (!bBothCases || !g_ascii_isalpha(c))
        return rank(c);
    return rank(g_ascii_tolower(c)) + rank(g_ascii_toupper(c));
}

#if defined(LW_PAIR_AVX2)
bool HasAvx2()
{
    // The processor is asked once, on the first call; initialising a local static is thread-safe.
    static const bool bHas = __builtin_cpu_supports("avx2");
    return bHas;
}

// The pair scan of SearchMatcher::FindByPair thirty-two places at a time,
// where the processor can: from i, advanced past the blocks looked at. The
// inner loop calls nothing, so its registers stay put across blocks.
template <bool bLookAtOther, class TWhole, class TLookAt>
__attribute__((target("avx2"))) const char* PairBlocks32(const char* pText, size_t iLast, size_t iRare, size_t iRare2,
                                                         const char (&aPair)[4], TWhole& wholeAt, TLookAt& lookAt, size_t& i)
{
    // The first two entries of aPair are the bytes sought, the last two are OR masks. With 0x20 as
    // mask, 'E' (0x45) and 'e' (0x65) both become 0x65, and no other byte does; with 0 the byte is
    // compared as it is.
    const __m256i vFirst = _mm256_set1_epi8(aPair[0]);
    const __m256i vSecond = _mm256_set1_epi8(aPair[1]);
    const __m256i vFoldFirst = _mm256_set1_epi8(aPair[2]);
    const __m256i vFoldSecond = _mm256_set1_epi8(aPair[3]);
    size_t j = i;
    for (;;)
    {
        unsigned int uMask = 0;
        unsigned int uOther = 0;
        // Bit k of a block stands for a needle starting at j + k. The bound keeps all 32 starts at
        // or before iLast, so both loads, shifted by an offset inside the needle, end within the
        // text.
        for (; j + 31 <= iLast; j += 32)
        {
            const __m256i vA = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pText + j + iRare));
            const __m256i vB = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pText + j + iRare2));
            uMask = static_cast<unsigned int>(
                _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(vA, vFoldFirst), vFirst),
                                                      _mm256_cmpeq_epi8(_mm256_or_si256(vB, vFoldSecond), vSecond))));
            // These bits belong to bytes at j + iRare onwards, not at j, because the block already
            // loaded for the rarest byte is used again. The caller has to look at the first iRare
            // bytes itself.
            uOther = bLookAtOther ? static_cast<unsigned int>(_mm256_movemask_epi8(vA)) : 0;
            if ((uMask | uOther) != 0)
                break;
        }
        // Tells the two ways out of the inner loop apart: a break with something to examine leaves
        // j within the bound, while running out of whole blocks does not.
        if (j + 31 > iLast)
            break;
        // Clearing the lowest set bit each time visits the places from left to right, so the first
        // full match in the text is the one returned.
        for (; uMask != 0; uMask &= uMask - 1)
        {
            const char* pAt = pText + j + static_cast<size_t>(__builtin_ctz(uMask));
            if (wholeAt(pAt))
                return pAt;
        }
        for (; uOther != 0; uOther &= uOther - 1)
        {
            const size_t iAt = j + iRare + static_cast<size_t>(__builtin_ctz(uOther));
            if (lookAt(iAt))
                return pText + iAt;
        }
        j += 32;
        i = j;
    }
    // The caller goes on from here with smaller steps, so i must be the first start not yet
    // tested.
    i = j;
    return nullptr;
}
#endif

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// UTF-16 code units of valid UTF-8 bytes.
long Units16(const char* pStart, const char* pEnd)
{
    // Continuation bytes (10xxxxxx) add nothing; a lead byte adds one unit, or two from 0xF0,
    // where four-byte characters begin. For "a", a three-byte character and a four-byte one the
    // sum is 1 + 1 + 2 = 4.
    long lUnits = 0;
    for (const char* p = pStart; p < pEnd; ++p)
    {
        const unsigned char c = static_cast<unsigned char>(*p);
        if ((c & 0xC0) != 0x80)
            lUnits += c >= 0xF0 ? 2 : 1;
    }
    return lUnits;
}

// What case folding and canonical decomposition make of a character, its
// bytes of other than ASCII each run made one 0x80, which no needle of ASCII
// holds.
std::string AsciiSkeleton(gunichar uChar)
{
    // g_unichar_to_utf8 writes no terminator, so the length is passed on to Fold. The Kelvin sign
    // U+212A gives "k", while U+00E9 gives 'e' and one 0x80 for its accent.
    char aUtf8[8];
    const int iBytes = g_unichar_to_utf8(uChar, aUtf8);
    std::string sSkeleton;
    for (const char c : Fold(aUtf8, static_cast<size_t>(iBytes)))
    {
        if (static_cast<unsigned char>(c) < 0x80)
            sSkeleton += c;
        else if (sSkeleton.empty() || sSkeleton.back() != '\x80')
            sSkeleton += '\x80';
    }
    // An empty folding also becomes 0x80, so a skeleton is never empty. PackedSkeleton relies on
    // this: a length of at least 1 keeps a stored value different from 0.
    return sSkeleton.empty() ? std::string(1, '\x80') : sSkeleton;
}

// The same, remembered for the characters of the first plane as they are
// met, by any thread: the length in the low byte, then up to seven bytes;
// 0 for a character that is not remembered.
uint64_t PackedSkeleton(gunichar uChar)
{
    // Static storage starts as zeros, which means not yet computed. Threads may compute the same
    // entry at once without harm: they store the same value, and one atomic word holds the whole
    // entry, so relaxed order is enough.
    static std::atomic<uint64_t> aPlane[0x10000];
    if (uChar >= 0x10000)
        return 0;
    uint64_t uPacked = aPlane[uChar].load(std::memory_order_relaxed);
    if (uPacked != 0)
        return uPacked;
    const std::string sSkeleton = AsciiSkeleton(uChar);
    if (sSkeleton.size() > 7)
        return 0;
    // The skeleton "k" (0x6B) packs to 0x6B01, and 'e' followed by 0x80 packs to 0x806502. Seven
    // bytes are the limit because the length takes the eighth.
    uPacked = sSkeleton.size();
    for (size_t i = 0; i < sSkeleton.size(); ++i)
        uPacked |= static_cast<uint64_t>(static_cast<unsigned char>(sSkeleton[i])) << (8 * (i + 1));
    aPlane[uChar].store(uPacked, std::memory_order_relaxed);
    return uPacked;
}

std::string SkeletonOf(gunichar uChar)
{
    const uint64_t uPacked = PackedSkeleton(uChar);
    // Zero covers characters beyond the first plane and skeletons too long to pack; these are
    // computed anew on each call.
    if (uPacked == 0)
        return AsciiSkeleton(uChar);
    std::string sSkeleton;
    for (uint64_t i = 1; i <= (uPacked & 0xFF); ++i)
        sSkeleton += static_cast<char>((uPacked >> (8 * i)) & 0xFF);
    return sSkeleton;
}

void AppendSkeleton(gunichar uChar, std::string& sOut)
{
    if (uChar < 0x80)
        sOut += static_cast<char>(uChar);
    else
        sOut += SkeletonOf(uChar);
}

bool IsInvalid(gunichar uChar)
{
    // g_utf8_get_char_validated returns -1 for a malformed sequence and -2 for one cut off by the
    // end of the text.
    return uChar == static_cast<gunichar>(-1) || uChar == static_cast<gunichar>(-2);
}

unsigned int LastChar(const std::string& sText)
{
    const char* pEnd = sText.data() + sText.size();
    const char* pPrev = g_utf8_find_prev_char(sText.data(), pEnd);
    return pPrev != nullptr ? g_utf8_get_char(pPrev) : 0;
}
} // namespace

SearchMatcher::SearchMatcher(const std::string& sFind, const SSearchOptions& options) : m_options(options), m_sFind(sFind)
{
    // Leaving m_sNeedle empty is how a find text that cannot match is marked; IsEmpty reads just
    // that, and the public searches test it before they scan.
    if (sFind.empty() || !g_utf8_validate(sFind.data(), static_cast<gssize>(sFind.size()), nullptr))
        return;
    // Measured on the find text as given, not on the needle: a precomposed U+00E9 has length 1
    // although its folded needle takes three bytes. Positions and ends of hits are counted with
    // this length.
    m_lFindLength = Utf16Length(sFind);
    m_sNeedle = options.bMatchCase ? sFind : Fold(sFind.data(), sFind.size());
    m_bNeedleAscii = IsAscii(m_sNeedle.data(), m_sNeedle.size());
    const auto commonness = [&](size_t i) { return Commonness(m_sNeedle[i], !options.bMatchCase); };
    for (size_t i = 1; i < m_sNeedle.size(); ++i)
    {
        // The strict comparison keeps the earliest of equally rare bytes. For "the" the rarest is
        // 'h' at 1, and 't' at 0 becomes the second, being rarer than 'e'.
        if (commonness(i) < commonness(m_iRare))
            m_iRare = i;
    }
    // Starts the second place on an index other than the first whenever the needle has one. With a
    // needle of one byte both stay 0, and the pair scan then tests the same byte twice.
    m_iRare2 = m_iRare == 0 && m_sNeedle.size() > 1 ? 1 : 0;
    for (size_t i = 0; i < m_sNeedle.size(); ++i)
    {
        if (i != m_iRare && (m_iRare2 == m_iRare || commonness(i) < commonness(m_iRare2)))
            m_iRare2 = i;
    }
}

bool SearchMatcher::IsWordChar(unsigned int uChar)
{
    // The general categories accepted below would not cover these code points, so they have to be
    // named to count as word characters.
    switch (uChar)
    {
    case 0x5F:
    case 0xB4:
    case 0xAC:
    case 0xB7:
    case 0xA1:
    case 0xA8:
    case 0xBF:
        return true;
    default:
        break;
    }
    switch (g_unichar_type(uChar))
    {
    case G_UNICODE_LOWERCASE_LETTER:
    case G_UNICODE_MODIFIER_LETTER:
    case G_UNICODE_OTHER_LETTER:
    case G_UNICODE_TITLECASE_LETTER:
    case G_UNICODE_UPPERCASE_LETTER:
    case G_UNICODE_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK:
    case G_UNICODE_NON_SPACING_MARK:
    case G_UNICODE_DECIMAL_NUMBER:
    case G_UNICODE_LETTER_NUMBER:
    case G_UNICODE_OTHER_NUMBER:
        return true;
    default:
        return false;
    }
}

bool SearchMatcher::MayMatch(const char* pLine, size_t iLength) const
{
    if (IsEmpty())
        return false;
    if (m_options.bMatchCase)
        return FindExact(pLine, iLength) != nullptr;
    if (m_bNeedleAscii)
        return MayHoldAsciiNeedle(pLine, iLength);
    // The needle holds bytes beyond ASCII here, and a line of plain ASCII folds to plain ASCII, so
    // it cannot contain the needle.
    return !IsAscii(pLine, iLength);
}

bool SearchMatcher::FoldsIntoNeedle(unsigned int uChar) const
{
    // Most characters fold to some beyond ASCII: a skeleton's only such byte
    // is 0x80.
    if ((PackedSkeleton(uChar) & 0x8080808080808000ULL) != 0)
        return false;
    // The whole skeleton must stand in the needle in one piece, as a hit cannot take only part of
    // a character's folding. For U+FB01, which folds to "fi", the needle "file" qualifies and "if"
    // does not.
    const std::string sSkeleton = SkeletonOf(uChar);
    return sSkeleton.find('\x80') == std::string::npos && m_sNeedle.find(sSkeleton) != std::string::npos;
}

// A hit is made of whole characters whose folded forms make the needle, so
// with a needle of ASCII each of them folds to ASCII alone: most characters
// of other than ASCII need no folding of their line. The bytes that are not
// UTF-8 answer true: a line holding them has no hits, a file's bytes go the
// long way.
bool SearchMatcher::MayHoldAsciiNeedle(const char* pText, size_t iLength) const
{
    const char* pEnd = pText + iLength;
    size_t iLookedAt = 0; // the bytes of other than ASCII before it were looked at
    const auto lookAt = [&](size_t iAt)
    {
        // The scan shows every high byte, so the continuation bytes of a character already decoded
        // come by as well. Skipping them matters: decoded from there they would look invalid and
        // make the answer true.
        if (iAt < iLookedAt)
            return false;
        const char* p = pText + iAt;
        const gunichar uChar = g_utf8_get_char_validated(p, pEnd - p);
        if (IsInvalid(uChar))
            return true;
        iLookedAt = iAt + static_cast<size_t>(g_utf8_skip[static_cast<unsigned char>(*p)]);
        if (!FoldsIntoNeedle(uChar))
            return false;
        // The folded check runs on the line around the character only, found by searching back and
        // forward for line feeds, so the rest of a large text needs no folding.
        const void* pStart = memrchr(pText, '\n', iAt);
        const char* pLine = pStart != nullptr ? static_cast<const char*>(pStart) + 1 : pText;
        const void* pFeed = memchr(p, '\n', static_cast<size_t>(pEnd - p));
        const char* pLineEnd = pFeed != nullptr ? static_cast<const char*>(pFeed) : pEnd;
        if (MayFoldToAsciiNeedle(pLine, static_cast<size_t>(pLineEnd - pLine)))
            return true;
        // The line was checked as a whole, so its remaining characters need no second look;
        // without this, a line with many such characters would be folded again for each of them.
        iLookedAt = static_cast<size_t>(pLineEnd - pText);
        return false;
    };
    // Only whether the result is null matters: the pointer may be a plain ASCII match or the byte
    // at which lookAt answered true.
    return FindByPair<true>(pText, iLength, true, lookAt) != nullptr;
}

bool SearchMatcher::MayFoldToAsciiNeedle(const char* pLine, size_t iLength) const
{
    std::string sSkeleton;
    sSkeleton.reserve(iLength + 16);
    const char* p = pLine;
    const char* pEnd = pLine + iLength;
    while (p < pEnd)
    {
        // ASCII runs are copied in their own case, since HasAsciiFolded compares in either case.
        // The Kelvin sign followed by "elvin" gives "kelvin". A text may pass here and still have
        // no hit: "cafe" is found in the skeleton of "café", but FoldedCandidates refuses a hit
        // ending inside a character.
        const size_t iAscii = AsciiPrefix(p, static_cast<size_t>(pEnd - p));
        sSkeleton.append(p, iAscii);
        p += iAscii;
        if (p == pEnd)
            break;
        const gunichar uChar = g_utf8_get_char_validated(p, pEnd - p);
        if (IsInvalid(uChar))
            return true;
        AppendSkeleton(uChar, sSkeleton);
        p = g_utf8_next_char(p);
    }
    return HasAsciiFolded(sSkeleton.data(), sSkeleton.size());
}

bool SearchMatcher::MayMatchFileBytes(const char* pBytes, size_t iLength) const
{
    if (IsEmpty())
        return false;
    // Only the first byte is tested, so a file that merely begins like a byte-order mark also
    // answers true, which costs the full search but loses no hit.
    const unsigned char cFirst = iLength > 1 ? static_cast<unsigned char>(pBytes[0]) : 0x20;
    const bool bMayHaveMark = cFirst == 0xEF || cFirst == 0xFE || cFirst == 0xFF || cFirst == 0x00;
    if (bMayHaveMark)
        return true;
    // A needle beyond ASCII can be missed in the raw bytes: the single byte 0xE9, read as
    // ISO-8859-1, becomes two bytes in UTF-8. That is why bytes that are not valid UTF-8 answer
    // true for such a needle.
    if (m_options.bMatchCase)
    {
        // The bytes are the text when they are valid UTF-8; read as
        // ISO-8859-1 they keep their ASCII, and only that can hold an ASCII
        // needle.
        if (FindExact(pBytes, iLength) != nullptr)
            return true;
        // GLib's rules are those of the file reader, but for a NUL byte,
        // which it refuses: such a file takes the long way.
        return !m_bNeedleAscii && !g_utf8_validate(pBytes, static_cast<gssize>(iLength), nullptr);
    }
    return !m_bNeedleAscii || MayHoldAsciiNeedle(pBytes, iLength);
}

bool SearchMatcher::HasAsciiFolded(const char* pText, size_t iLength) const
{
    const auto none = [](size_t) { return false; };
    return FindByPair<false>(pText, iLength, true, none) != nullptr;
}

const char* SearchMatcher::FindExact(const char* pText, size_t iLength) const
{
    const auto none = [](size_t) { return false; };
    return FindByPair<false>(pText, iLength, false, none);
}

// The places where the needle's two rarest bytes both stand at their
// distance are found sixteen at a time, and only those are compared whole:
// a common letter alone would stop a scan for it every few bytes. Folded,
// the pair's letters match in either case and the needle's ASCII letters
// are lower case.
template <bool bLookAtOther, class TLookAt>
const char* SearchMatcher::FindByPair(const char* pText, size_t iLength, bool bFolded, TLookAt& lookAt) const
{
    const auto otherIn = [&](size_t iFrom, size_t iTo) -> const char*
    {
        for (size_t j = iFrom; bLookAtOther && j < iTo; ++j)
        {
            if (static_cast<unsigned char>(pText[j]) >= 0x80 && lookAt(j))
                return pText + j;
        }
        return nullptr;
    };
    const size_t iNeedle = m_sNeedle.size();
    if (iNeedle == 0)
        return nullptr;
    // No needle fits, but lookAt still has its say, as it can answer true by itself, for example
    // on bytes that are not UTF-8.
    if (iLength < iNeedle)
        return otherIn(0, iLength);
    const char* pNeedle = m_sNeedle.data();
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    // Kept apart from the members, which a call of lookAt could change as
    // far as the compiler knows.
    const size_t iRare = m_iRare;
    const size_t iRare2 = m_iRare2;
    const char cFirst = pNeedle[iRare];
    const char cSecond = pNeedle[iRare2];
    // The mask is set only for letters. On another byte, OR with 0x20 would change the text byte
    // and could lose a match or let a different byte through.
    const char cFoldFirst = bFolded && isLetter(cFirst) ? 0x20 : 0;
    const char cFoldSecond = bFolded && isLetter(cSecond) ? 0x20 : 0;
    const auto wholeAt = [&](const char* p)
    {
        if (!bFolded)
            return memcmp(p, pNeedle, iNeedle) == 0;
        size_t j = 0;
        while (j < iNeedle && AsciiLower(p[j]) == pNeedle[j])
            ++j;
        return j == iNeedle;
    };
    // With a text of 10 bytes and a needle of 3 this is 7. The subtraction cannot wrap, since
    // shorter texts have already returned.
    const size_t iLast = iLength - iNeedle; // where the last candidate starts
    // The blocks loaded for the rarest byte meet every byte after its place
    // in the needle.
    if (const char* pOther = otherIn(0, iRare))
        return pOther;
    size_t i = 0;
#if defined(LW_PAIR_AVX2)
    if (HasAvx2())
    {
        const char aPair[4] = {cFirst, cSecond, cFoldFirst, cFoldSecond};
        if (const char* pAt = PairBlocks32<bLookAtOther>(pText, iLast, iRare, iRare2, aPair, wholeAt, lookAt, i))
            return pAt;
    }
#endif
#if defined(__SSE2__)
    const __m128i vFirst = _mm_set1_epi8(cFirst);
    const __m128i vSecond = _mm_set1_epi8(cSecond);
    const __m128i vFoldFirst = _mm_set1_epi8(cFoldFirst);
    const __m128i vFoldSecond = _mm_set1_epi8(cFoldSecond);
    // Takes up where the wider scan stopped, or does all whole blocks when there was none; fewer
    // than 16 starts are left for the byte loop.
    for (; i + 15 <= iLast; i += 16)
    {
        const __m128i vA = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pText + i + iRare));
        const __m128i vB = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pText + i + iRare2));
        unsigned int uMask = static_cast<unsigned int>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(vA, vFoldFirst), vFirst),
                                            _mm_cmpeq_epi8(_mm_or_si128(vB, vFoldSecond), vSecond))));
        while (uMask != 0)
        {
            const char* pAt = pText + i + static_cast<size_t>(__builtin_ctz(uMask));
            if (wholeAt(pAt))
                return pAt;
            uMask &= uMask - 1;
        }
        if (bLookAtOther)
        {
            unsigned int uOther = static_cast<unsigned int>(_mm_movemask_epi8(vA));
            while (uOther != 0)
            {
                const size_t iAt = i + iRare + static_cast<size_t>(__builtin_ctz(uOther));
                if (lookAt(iAt))
                    return pText + iAt;
                uOther &= uOther - 1;
            }
        }
    }
#endif
    // Has to be saved before the byte loop moves i. The blocks have shown lookAt the high bytes
    // before this offset, so the last call goes from here to the end of the text, including the
    // bytes after the last possible start.
    const size_t iOtherFrom = i + iRare;
    for (; i <= iLast; ++i)
    {
        if (static_cast<char>(pText[i + iRare] | cFoldFirst) == cFirst &&
            static_cast<char>(pText[i + iRare2] | cFoldSecond) == cSecond && wholeAt(pText + i))
            return pText + i;
    }
    return otherIn(iOtherFrom, iLength);
}

template <class TVisit>
void SearchMatcher::ExactCandidates(const char* pText, size_t iLength, const std::atomic<bool>* pKill,
                                    TVisit& visit) const
{
    size_t iFrom = 0;
    size_t iCursor = 0;
    long lCursor16 = 0;
    size_t iNextCheck = kKillStride;
    while (iFrom < iLength)
    {
        const char* pHit = FindExact(pText + iFrom, iLength - iFrom);
        if (pHit == nullptr)
            return;
        const size_t iByte = static_cast<size_t>(pHit - pText);
        if (iByte >= iNextCheck)
        {
            if (Killed(pKill))
                return;
            iNextCheck = iByte + kKillStride;
        }
        // Only the gap since the previous hit is counted and added to the running position, so a
        // long text with many hits is counted once, not from its start for each hit.
        lCursor16 += Units16(pText + iCursor, pText + iByte);
        iCursor = iByte;
        const size_t iEnd = iByte + m_sNeedle.size();
        const unsigned int uBefore = iByte == 0 ? 0 : g_utf8_get_char(g_utf8_find_prev_char(pText, pText + iByte));
        const unsigned int uAfter = iEnd < iLength ? g_utf8_get_char(pText + iEnd) : 0;
        if (!visit(SCandidate{iByte, iEnd, lCursor16, uBefore, uAfter}))
            return;
        // Going on after the hit keeps candidates from overlapping: "aa" is found once in "aaa".
        iFrom = iEnd;
    }
}

template <class TVisit>
void SearchMatcher::AsciiFoldedCandidates(const char* pText, size_t iLength, const std::atomic<bool>* pKill,
                                          TVisit& visit) const
{
    const size_t iNeedle = m_sNeedle.size();
    size_t iNextCheck = kKillStride;
    for (size_t i = 0; i + iNeedle <= iLength;)
    {
        if (i >= iNextCheck)
        {
            if (Killed(pKill))
                return;
            iNextCheck = i + kKillStride;
        }
        size_t j = 0;
        while (j < iNeedle && AsciiLower(pText[i + j]) == m_sNeedle[j])
            ++j;
        if (j < iNeedle)
        {
            ++i;
            continue;
        }
        const size_t iEnd = i + iNeedle;
        const unsigned int uBefore = i == 0 ? 0 : static_cast<unsigned char>(pText[i - 1]);
        const unsigned int uAfter = iEnd < iLength ? static_cast<unsigned char>(pText[iEnd]) : 0;
        // Text and needle are both ASCII here, so the byte offset is also the UTF-16 position.
        if (!visit(SCandidate{i, iEnd, static_cast<long>(i), uBefore, uAfter}))
            return;
        i = iEnd;
    }
}

template <class TVisit>
bool SearchMatcher::FoldedCandidates(const char* pText, size_t iLength, const std::atomic<bool>* pKill,
                                     TVisit& visit) const
{
    // Offsets are stored in 32 bits below. The false answer reaches ReplaceInText as if the text
    // were not valid, and it then gives no output.
    if (iLength >= 0x7FFFFFFFu)
        return false;
    // The decoded text, with a closing entry at its end.
    std::vector<SChar> vChars;
    uint32_t lPos16 = 0;
    for (const char* p = pText; p < pText + iLength; p = g_utf8_next_char(p))
    {
        const gunichar uChar = g_utf8_get_char(p);
        vChars.push_back({uChar, static_cast<uint32_t>(p - pText), lPos16});
        lPos16 += uChar >= 0x10000 ? 2 : 1;
    }
    // The closing entry gives the last cluster an end offset, and a candidate reaching past the
    // text an entry to end on.
    vChars.push_back({0, static_cast<uint32_t>(iLength), lPos16});
    const long lLength16 = lPos16;
    // One cluster is a character with the marks that follow it; each is folded
    // on its own so that a hit can be mapped back to where it starts.
    std::string sFolded;
    std::vector<uint32_t> vFoldStart; // per cluster
    std::vector<uint32_t> vFirstChar; // per cluster
    const size_t iChars = vChars.size() - 1;
    size_t iNextCheck = kKillStride;
    for (size_t i = 0; i < iChars;)
    {
        if (vChars[i].iByte >= iNextCheck)
        {
            if (Killed(pKill))
                return true;
            iNextCheck += kKillStride;
        }
        // Marks at the very start of the text have no character before them, so the first of them
        // opens a cluster of its own.
        size_t j = i + 1;
        while (j < iChars && g_unichar_ismark(vChars[j].uChar))
            ++j;
        vFoldStart.push_back(static_cast<uint32_t>(sFolded.size()));
        vFirstChar.push_back(static_cast<uint32_t>(i));
        const unsigned int uChar = vChars[i].uChar;
        // A lone ASCII character needs only lower-casing; the shortcut saves two GLib allocations
        // for it. One followed by marks must go through Fold with them.
        if (j == i + 1 && uChar < 0x80)
            sFolded += AsciiLower(static_cast<char>(uChar));
        else
            sFolded += Fold(pText + vChars[i].iByte, vChars[j].iByte - vChars[i].iByte);
        i = j;
    }
    // Both ends of a hit are tested with this. In "é", folded to 'e' and two accent bytes, the
    // needle "e" matches at 0 but would end at 1, inside the cluster, so it is refused.
    auto isClusterStart = [&](size_t iFold) {
        return iFold == sFolded.size() || std::binary_search(vFoldStart.begin(), vFoldStart.end(), iFold);
    };
    auto charAt16 = [&](long lAt) {
        // Finds the last character starting at or before the position, so a position in the middle
        // of a surrogate pair gives the character that owns it.
        auto it = std::upper_bound(vChars.begin(), vChars.end(), lAt,
                                   [](long lPos, const SChar& c) { return lPos < static_cast<long>(c.lPos16); });
        return std::prev(it)->uChar;
    };
    size_t iFrom = 0;
    iNextCheck = kKillStride;
    while (iFrom < sFolded.size())
    {
        const void* pHit = memmem(sFolded.data() + iFrom, sFolded.size() - iFrom, m_sNeedle.data(), m_sNeedle.size());
        if (pHit == nullptr)
            return true;
        const size_t iHit = static_cast<size_t>(static_cast<const char*>(pHit) - sFolded.data());
        if (iHit >= iNextCheck)
        {
            if (Killed(pKill))
                return true;
            iNextCheck = iHit + kKillStride;
        }
        if (iHit == sFolded.size() || !isClusterStart(iHit) || !isClusterStart(iHit + m_sNeedle.size()))
        {
            iFrom = iHit + 1;
            continue;
        }
        const size_t iCluster =
            static_cast<size_t>(std::lower_bound(vFoldStart.begin(), vFoldStart.end(), iHit) - vFoldStart.begin());
        const size_t iFirst = vFirstChar[iCluster];
        const long lStart16 = vChars[iFirst].lPos16;
        // In "Aßb c" the find text "ss" hits at position 1, so it ends at 3, and the character
        // after it is the space, although "ß" alone ends at 2.
        const long lEnd16 = lStart16 + m_lFindLength;
        // The candidate counts as long as the find text.
        auto itEnd = std::lower_bound(vChars.begin() + static_cast<long>(iFirst), vChars.end() - 1, lEnd16,
                                      [](const SChar& c, long lPos) { return static_cast<long>(c.lPos16) < lPos; });
        const size_t iEnd = static_cast<size_t>(itEnd - vChars.begin());
        const unsigned int uBefore = iFirst == 0 ? 0 : vChars[iFirst - 1].uChar;
        const unsigned int uAfter = lEnd16 >= lLength16 ? 0 : charAt16(lEnd16);
        if (!visit(SCandidate{vChars[iFirst].iByte, vChars[iEnd].iByte, lStart16, uBefore, uAfter}))
            return true;
        // The search goes on at the first cluster starting at or after the counted end. The max
        // after it guarantees progress of at least one folded byte.
        auto itNext = std::lower_bound(vFirstChar.begin(), vFirstChar.end(), static_cast<uint32_t>(iEnd));
        iFrom = itNext == vFirstChar.end() ? sFolded.size() : vFoldStart[static_cast<size_t>(itNext - vFirstChar.begin())];
        iFrom = std::max(iFrom, iHit + 1);
    }
    return true;
}

template <class TVisit>
bool SearchMatcher::ForEachCandidate(const char* pText, size_t iLength, const std::atomic<bool>* pKill,
                                     TVisit visit) const
{
    // The scanners decode without checking, so nothing may reach them before this validation. A
    // stopped search still answers true; false is kept for texts that were not searched.
    if (IsEmpty() || !g_utf8_validate(pText, static_cast<gssize>(iLength), nullptr))
        return false;
    if (m_options.bMatchCase)
        ExactCandidates(pText, iLength, pKill, visit);
    else if (m_bNeedleAscii && IsAscii(pText, iLength))
        AsciiFoldedCandidates(pText, iLength, pKill, visit);
    else
        return FoldedCandidates(pText, iLength, pKill, visit);
    return true;
}

bool SearchMatcher::Accepts(const SCandidate& candidate, EMV_Variant eVariant, long lPreviousEnd) const
{
    // A candidate at position 0 has nothing before it and passes this part.
    if ((m_options.bStartsWith || m_options.bWholeWord) && candidate.lPos16 > 0)
    {
        // For the find text "a-" in "a-a-", the second candidate at 2 follows '-', which is no
        // word character. EMV_Find refuses it because the previous one ended at 2; EMV_Refind
        // accepts it.
        if (eVariant == EMV_Find && candidate.lPos16 == lPreviousEnd)
            return false;
        if (IsWordChar(candidate.uBefore))
            return false;
    }
    return !m_options.bWholeWord || candidate.uAfter == 0 || !IsWordChar(candidate.uAfter);
}

void SearchMatcher::LineHits(const char* pLine, size_t iLength, EMV_Variant eVariant, std::vector<long>& vHits,
                             const std::atomic<bool>* pKill) const
{
    vHits.clear();
    // No position is -1, so the first candidate never counts as following another. The end is then
    // updated for refused candidates too.
    long lPreviousEnd = -1;
    ForEachCandidate(pLine, iLength, pKill,
                     [&](const SCandidate& candidate)
                     {
                         if (Accepts(candidate, eVariant, lPreviousEnd))
                             vHits.push_back(candidate.lPos16);
                         lPreviousEnd = candidate.lPos16 + m_lFindLength;
                         return true;
                     });
}

int SearchMatcher::ReplaceInText(const std::string& sText, const std::string& sReplacement, std::string& sOut) const
{
    // sOut must be a different string from sText and sReplacement, as it is emptied before they
    // are read.
    sOut.clear();
    if (IsEmpty())
    {
        sOut = sText;
        return 0;
    }
    const bool bPreceding = m_options.bStartsWith || m_options.bWholeWord;
    // Where the last empty replacement left the output: a word stood there.
    size_t iEmptyAt = std::string::npos;
    size_t iCopied = 0;
    int iCount = 0;
    const bool bValid = ForEachCandidate(
        sText.data(), sText.size(), nullptr,
        [&](const SCandidate& candidate)
        {
            sOut.append(sText, iCopied, candidate.iByteStart - iCopied);
            bool bAccept = true;
            if (bPreceding)
            {
                // Equal sizes mean nothing was written since an empty replacement. Removing "foo"
                // from "foofoo" with bStartsWith takes the first and leaves sOut at size 0; the
                // second still finds size 0, is refused and copied, so the result is "foo" with a
                // count of 1.
                if (iEmptyAt == sOut.size())
                    bAccept = false;
                else if (!sOut.empty())
                    bAccept = !IsWordChar(LastChar(sOut));
            }
            if (m_options.bWholeWord && candidate.uAfter != 0 && IsWordChar(candidate.uAfter))
                bAccept = false;
            if (bAccept)
            {
                sOut += sReplacement;
                if (sReplacement.empty())
                    iEmptyAt = sOut.size();
                ++iCount;
            }
            else
            {
                sOut.append(sText, candidate.iByteStart, candidate.iByteEnd - candidate.iByteStart);
            }
            // Moves past the candidate whether it was replaced or copied, so that each source byte
            // is consumed exactly once; the append after the loop adds the rest.
            iCopied = candidate.iByteEnd;
            return true;
        });
    if (!bValid)
    {
        sOut.clear();
        return 0;
    }
    sOut.append(sText, iCopied, std::string::npos);
    return iCount;
}
