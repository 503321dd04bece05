#include "FileNamesMatchedList.h"

#include "UpToLow.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

FileNamesMatchedList::FileNamesMatchedList()
    : m_uPatternCharacters(0), m_bDirectCaseless(false), m_bDirectUtf8(false), m_bOffsetsFromWalk(false)
{
}

FileNamesMatchedList::~FileNamesMatchedList()
{
    Release(m_byteMatcher);
    Release(m_relatedLiteral);
    Release(m_relatedOther);
}

size_t FileNamesMatchedList::CharacterLength(unsigned char lead)
{
    if (lead >= 252)
        return 6;
    if (lead >= 248)
        return 5;
    if (lead >= 240)
        return 4;
    if (lead >= 224)
        return 3;
    if (lead >= 192)
        return 2;
    return 1;
}

// Length of the strict UTF-8 sequence at p, as PCRE checks it (no overlong
// forms, surrogates, code points past U+10FFFF or 5- and 6-byte forms), with
// its code point; 0 when the bytes there are no such sequence.
size_t FileNamesMatchedList::Utf8Sequence(const unsigned char* p, size_t uLeft, uint32_t& uCode)
{
    const unsigned char b = p[0];
    size_t length = 0;
    if (b < 0x80)
        length = 1, uCode = b;
    else if (b >= 0xC2 && b <= 0xDF)
        length = 2, uCode = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF)
        length = 3, uCode = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4)
        length = 4, uCode = b & 0x07;
    else
        return 0;
    if (uLeft < length)
        return 0;
    for (size_t k = 1; k < length; ++k)
    {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
        uCode = (uCode << 6) | (p[k] & 0x3F);
    }
    if ((length == 3 && uCode < 0x800) || (length == 4 && uCode < 0x10000) || uCode > 0x10FFFF ||
        (uCode >= 0xD800 && uCode <= 0xDFFF))
        return 0;
    return length;
}

bool FileNamesMatchedList::IsValidUtf8(const std::string& s)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    uint32_t code = 0;
    for (size_t i = 0; i < n;)
    {
        const size_t length = Utf8Sequence(p + i, n - i, code);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// "[^c]*c": any run without c, then c. The same quoting serves inside the
// class and outside it, so "]", "\", "^" and "-" stay literal in both.
void FileNamesMatchedList::AppendSubsequenceStep(std::string& sPattern, const std::string& sCharacter)
{
    const std::string quoted = pcrecpp::RE::QuoteMeta(sCharacter);
    sPattern += "[^";
    sPattern += quoted;
    sPattern += "]*";
    sPattern += quoted;
}

void FileNamesMatchedList::SetRegex(const std::string& sTyped)
{
    m_sTyped = sTyped;
    const bool utf8 = IsValidUtf8(sTyped);
    std::string pattern;
    m_sBytePattern.clear();
    m_uPatternCharacters = 0;
    for (size_t i = 0; i < sTyped.size();)
    {
        const size_t length = utf8 ? CharacterLength(static_cast<unsigned char>(sTyped[i])) : 1;
        AppendSubsequenceStep(pattern, sTyped.substr(i, length));
        ++m_uPatternCharacters;
        i += length;
    }
    for (char c : sTyped)
        AppendSubsequenceStep(m_sBytePattern, std::string(1, c));
    m_sTypedPattern = pattern;
    FileNamesList::SetRegex(pattern);
    m_bByteMode = !utf8;
    Release(m_byteMatcher);
}

// Every pattern character takes at least one byte of a name.
bool FileNamesMatchedList::LongerThanEveryName() const
{
    for (const FileNameEntry& entry : m_vNames)
    {
        if (entry.first.size() >= m_uPatternCharacters)
            return false;
    }
    return true;
}

bool FileNamesMatchedList::MatchesName(const std::string& sName)
{
    bool badUtf8 = false;
    if (Match(m_main, sName, badUtf8))
        return true;
    if (!badUtf8)
        return false;
    if (!m_byteMatcher.bTried)
        Compile(m_sBytePattern, m_iOptions & ~PCRE_UTF8, m_byteMatcher);
    return m_byteMatcher.pCode && Match(m_byteMatcher, sName, badUtf8);
}

namespace
{
inline char FoldAToZ(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAscii(const std::string& s)
{
    const char* p = s.data();
    const size_t n = s.size();
    uint64_t high = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
    {
        uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        high |= word;
    }
    for (; i < n; ++i)
        high |= static_cast<unsigned char>(p[i]);
    return (high & 0x8080808080808080ull) == 0;
}

// The first 64 bytes of a name, zero-padded, compared 16 at a time: bit i of
// an answer stands for byte i.
const size_t kBlockBytes = 64;

struct SBlock
{
    alignas(16) unsigned char aBytes[kBlockBytes];

    explicit SBlock(const std::string& sName) : aBytes()
    {
        std::memcpy(aBytes, sName.data(), std::min(sName.size(), kBlockBytes));
    }

#if defined(__SSE2__)
    uint64_t Gather(__m128i (*test)(__m128i, __m128i, __m128i), unsigned char want, unsigned char mask) const
    {
        const __m128i w = _mm_set1_epi8(static_cast<char>(want));
        const __m128i m = _mm_set1_epi8(static_cast<char>(mask));
        uint64_t bits = 0;
        for (size_t c = 0; c < kBlockBytes / 16; ++c)
        {
            const __m128i chunk = _mm_load_si128(reinterpret_cast<const __m128i*>(aBytes + 16 * c));
            bits |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(test(chunk, w, m)))) << (16 * c);
        }
        return bits;
    }
    static __m128i Equal(__m128i chunk, __m128i want, __m128i mask)
    {
        return _mm_cmpeq_epi8(_mm_or_si128(chunk, mask), want);
    }
    static __m128i Same(__m128i chunk, __m128i, __m128i)
    {
        return chunk;
    }
    uint64_t High() const
    {
        return Gather(Same, 0, 0);
    }
    uint64_t Equal(unsigned char want, unsigned char mask) const
    {
        return Gather(Equal, want, mask);
    }
#else
    uint64_t High() const
    {
        uint64_t bits = 0;
        for (size_t i = 0; i < kBlockBytes; ++i)
            bits |= static_cast<uint64_t>(aBytes[i] >> 7) << i;
        return bits;
    }
    uint64_t Equal(unsigned char want, unsigned char mask) const
    {
        uint64_t bits = 0;
        for (size_t i = 0; i < kBlockBytes; ++i)
            bits |= static_cast<uint64_t>((aBytes[i] | mask) == want) << i;
        return bits;
    }
#endif
};
}

// Typed ASCII text under PCRE_UTF8 and PCRE_CASELESS at most: the pattern is
// a subsequence test, folding A to Z when caseless, so names are walked
// directly. For a letter, or-ing 0x20 folds exactly its two cases. The walk
// finds the offsets too when it folds as they do.
int FileNamesMatchedList::MatchesDirectly(const std::string& sName, bool& bOffsetsSet)
{
    bOffsetsSet = false;
    const size_t n = sName.size();
    if (n > kBlockBytes)
        return IsAscii(sName) ? MatchesLongAscii(sName) : MatchesDirectlyBeyondAscii(sName);
    const SBlock block(sName);
    if (block.High() != 0)
        return MatchesDirectlyBeyondAscii(sName);
    const size_t count = m_sDirectTyped.size();
    if (count > n)
        return 0;
    const unsigned char* typed = reinterpret_cast<const unsigned char*>(m_sDirectTyped.data());
    const unsigned char* masks = reinterpret_cast<const unsigned char*>(m_sDirectMasks.data());
    unsigned int positions[kBlockBytes];
    uint64_t allowed = n == kBlockBytes ? ~0ull : (1ull << n) - 1;
    for (size_t k = 0; k < count; ++k)
    {
        const uint64_t hits = block.Equal(typed[k], masks[k]) & allowed;
        if (hits == 0)
            return 0;
        const unsigned int at = static_cast<unsigned int>(__builtin_ctzll(hits));
        positions[k] = at;
        allowed = at + 1 == kBlockBytes ? 0 : allowed & (~0ull << (at + 1));
    }
    if (m_bOffsetsFromWalk)
    {
        m_vFlatOffsets.insert(m_vFlatOffsets.end(), positions, positions + count);
        bOffsetsSet = true;
    }
    return 1;
}

int FileNamesMatchedList::MatchesLongAscii(const std::string& sName) const
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(sName.data());
    const size_t n = sName.size();
    const unsigned char* typed = reinterpret_cast<const unsigned char*>(m_sDirectTyped.data());
    const unsigned char* masks = reinterpret_cast<const unsigned char*>(m_sDirectMasks.data());
    const size_t count = m_sDirectTyped.size();
    size_t k = 0;
    for (size_t i = 0; i < n; ++i)
    {
        if ((p[i] | masks[k]) == typed[k] && ++k == count)
            return 1;
    }
    return 0;
}

// A character of a name that PCRE may relate to a typed one (its other case,
// or a character the "[^c]" steps stop at) and bytes that are not UTF-8 leave
// the answer to PCRE. Typed characters found in an ASCII-only walk make a
// match in any mode, whatever follows.
int FileNamesMatchedList::MatchesDirectlyBeyondAscii(const std::string& sName)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(sName.data());
    const size_t n = sName.size();
    const size_t count = m_sDirectTyped.size();
    size_t k = 0;
    for (size_t i = 0; i < n;)
    {
        if (p[i] < 0x80)
        {
            if ((p[i] | static_cast<unsigned char>(m_sDirectMasks[k])) == static_cast<unsigned char>(m_sDirectTyped[k]) &&
                ++k == count)
                return 1;
            ++i;
            continue;
        }
        if (!m_bDirectUtf8)
            return -1;
        uint32_t code = 0;
        const size_t length = Utf8Sequence(p + i, n - i, code);
        if (length == 0)
            return -1;
        if (m_bDirectCaseless && RelatesToTyped(sName, i, length, code))
            return -1;
        i += length;
    }
    return 0;
}

// Asked of PCRE itself, once per code point and typed text, with the same
// constructs as the pattern: the typed characters as literals, and as the
// class "[^...]" that their steps run over.
bool FileNamesMatchedList::RelatesToTyped(const std::string& sName, size_t uAt, size_t uLength, uint32_t uCode)
{
    auto known = m_mRelated.find(uCode);
    if (known != m_mRelated.end())
        return known->second;
    if (!m_relatedLiteral.bTried)
    {
        std::string literals = "(?:";
        std::string others = "[^";
        for (size_t i = 0; i < m_sTyped.size(); ++i)
        {
            const std::string quoted = pcrecpp::RE::QuoteMeta(m_sTyped.substr(i, 1));
            literals += (i == 0 ? "" : "|") + quoted;
            others += quoted;
        }
        Compile(literals + ")", m_iOptions, m_relatedLiteral);
        Compile(others + "]", m_iOptions, m_relatedOther);
    }
    bool related = true;
    if (m_relatedLiteral.pCode && m_relatedOther.pCode)
    {
        const std::string character = sName.substr(uAt, uLength);
        bool badUtf8 = false;
        related = Match(m_relatedLiteral, character, badUtf8) || !Match(m_relatedOther, character, badUtf8);
    }
    m_mRelated.emplace(uCode, related);
    return related;
}

void FileNamesMatchedList::AppendOffsets(const std::string& sName, bool bCaseSensitive)
{
    size_t from = 0;
    for (char typed : m_sTyped)
    {
        const char wanted = bCaseSensitive ? typed : FoldAToZ(typed);
        size_t found = std::string::npos;
        for (size_t i = from; i < sName.size(); ++i)
        {
            const char c = bCaseSensitive ? sName[i] : FoldAToZ(sName[i]);
            if (c == wanted)
            {
                found = i;
                break;
            }
        }
        if (found == std::string::npos)
            break;
        m_vFlatOffsets.push_back(static_cast<unsigned int>(found));
        from = found + 1;
    }
}

bool FileNamesMatchedList::PrepareDirectWalk()
{
    Release(m_relatedLiteral);
    Release(m_relatedOther);
    m_mRelated.clear();
    const bool asciiTyped = std::all_of(m_sTyped.begin(), m_sTyped.end(),
                                        [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (m_sPattern != m_sTypedPattern || (m_iOptions & ~(PCRE_UTF8 | PCRE_CASELESS)) != 0 || !asciiTyped)
        return false;
    m_bDirectCaseless = (m_iOptions & PCRE_CASELESS) != 0;
    m_bDirectUtf8 = (m_iOptions & PCRE_UTF8) != 0;
    m_sDirectTyped = m_sTyped;
    m_sDirectMasks.assign(m_sTyped.size(), '\0');
    for (size_t i = 0; i < m_sTyped.size() && m_bDirectCaseless; ++i)
    {
        const char lower = FoldAToZ(m_sTyped[i]);
        m_sDirectTyped[i] = lower;
        if (lower >= 'a' && lower <= 'z')
            m_sDirectMasks[i] = 0x20;
    }
    return true;
}

namespace
{
const size_t kLookAhead = 16;
}

// Filtering first and ordering the survivors gives the same list as
// ordering first: the sort is stable and filtering keeps the order.
bool FileNamesMatchedList::Execute(bool bCaseSensitive, bool bAlphabetical)
{
    if (m_vNames.empty())
        return IsOk();
    if (LongerThanEveryName())
    {
        m_vMatches.clear();
        m_vNames.clear();
        return true;
    }
    if (!IsOk())
        return false;
    const size_t n = m_vNames.size();
    const bool everyName = m_sTyped.empty();
    const bool direct = !everyName && PrepareDirectWalk();
    m_bOffsetsFromWalk = bCaseSensitive != m_bDirectCaseless;
    // Names are matched, and their offsets taken, in load order, which walks
    // memory in sequence; only the survivors are then taken in the chosen
    // order. The offsets wait in one buffer, and the vectors of the previous
    // keystroke take them in place, keeping their storage.
    const uint32_t kDropped = UINT32_MAX;
    m_vSlotOfName.assign(n, kDropped);
    m_vSurvivors.clear();
    m_vFlatOffsets.clear();
    m_vOffsetStart.clear();
    BeginRemembering();
    for (size_t i = 0; i < n; ++i)
    {
        // Names lie scattered over the heap: their bytes are asked for
        // ahead of the walk, and a dropped name is let go while they are at
        // hand, once the order has remembered it.
        if (i + kLookAhead < n)
            __builtin_prefetch(m_vNames[i + kLookAhead].first.data());
        std::string& name = m_vNames[i].first;
        RememberName(i);
        const size_t start = m_vFlatOffsets.size();
        bool offsetsSet = false;
        if (!everyName)
        {
            const int answer = direct ? MatchesDirectly(name, offsetsSet) : -1;
            if (answer == 0 || (answer < 0 && !MatchesName(name)))
            {
                std::string().swap(name);
                continue;
            }
        }
        m_vSlotOfName[i] = static_cast<uint32_t>(m_vSurvivors.size());
        m_vSurvivors.push_back(static_cast<uint32_t>(i));
        m_vOffsetStart.push_back(start);
        if (!offsetsSet)
            AppendOffsets(name, bCaseSensitive);
    }
    m_vOffsetStart.push_back(m_vFlatOffsets.size());
    FinishRemembering();
    // Few survivors are sorted on their own; many take the order of all the
    // names, kept while the loaded names stay the same.
    const bool few = !everyName && m_vSurvivors.size() * 8 < n;
    if (few)
        SortIndices(m_vSurvivors, bAlphabetical);
    const std::vector<uint32_t>& order = few ? m_vSurvivors : RememberedOrder(bAlphabetical);
    m_vKept.clear();
    m_vKept.reserve(m_vSurvivors.size());
    m_vMatches.resize(m_vSurvivors.size());
    size_t j = 0;
    for (size_t k = 0; k < order.size(); ++k)
    {
        if (k + kLookAhead < order.size())
            __builtin_prefetch(&m_vNames[order[k + kLookAhead]]);
        if (j + kLookAhead < m_vMatches.size())
            __builtin_prefetch(m_vMatches[j + kLookAhead].data(), 1);
        const uint32_t index = order[k];
        const uint32_t slot = m_vSlotOfName[index];
        if (slot == kDropped)
            continue;
        m_vMatches[j++].assign(m_vFlatOffsets.data() + m_vOffsetStart[slot],
                               m_vFlatOffsets.data() + m_vOffsetStart[slot + 1]);
        m_vKept.push_back(std::move(m_vNames[index]));
    }
    // Kept names were moved and dropped ones let go already.
    m_vNames.swap(m_vKept);
    m_vKept.clear();
    return true;
}

bool FileNamesMatchedList::Begin(bool bCaseSensitive)
{
    if (!m_main.bTried && !Compile(m_sPattern, EffectiveOptions(), m_main))
        m_sError = m_main.sError;
    if (!m_sError.empty() || m_main.pCode == nullptr)
        return false;
    m_bKeepEvery = m_sTyped.empty();
    m_bDirectWalk = !m_bKeepEvery && PrepareDirectWalk();
    m_bOffsetsFromWalk = bCaseSensitive != m_bDirectCaseless;
    m_bCaseSensitive = bCaseSensitive;
    return true;
}

// The walk and the offsets write to the scratch buffer, which takes the
// caller's storage for the call.
bool FileNamesMatchedList::Keeps(const std::string& sName, std::vector<unsigned int>& vOffsets)
{
    m_vFlatOffsets.swap(vOffsets);
    const size_t start = m_vFlatOffsets.size();
    bool offsetsSet = false;
    bool kept = true;
    if (!m_bKeepEvery)
    {
        const int answer = m_bDirectWalk ? MatchesDirectly(sName, offsetsSet) : -1;
        kept = answer == 1 || (answer < 0 && MatchesName(sName));
    }
    if (!kept)
        m_vFlatOffsets.resize(start);
    else if (!offsetsSet)
        AppendOffsets(sName, m_bCaseSensitive);
    m_vFlatOffsets.swap(vOffsets);
    return kept;
}
