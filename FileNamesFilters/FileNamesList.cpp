/*
 * Compiles a pattern with PCRE on first need and sorts names as lists of indices. The sorted
 * orders are cached beside a copy of the names they came from, and comparing the current names
 * with that copy decides whether they still hold. A refresh runs BeginRemembering, then
 * RememberName for each index from 0 upward, then FinishRemembering, and only then
 * RememberedOrder. SetRegex drops the compiled pattern, so the next check compiles it again.
 */
#include "FileNamesList.h"

#include "UpToLow.h"

#include <algorithm>
#include <numeric>

namespace
{
const char* const kEmptyListError = "List with names is empty.";

// The first eight bytes of a name, lowered, with the sign bit flipped so that
// an unsigned compare of keys follows the signed byte order of names.
uint64_t SortKey(std::string_view name)
{
    uint64_t key = 0;
    for (size_t i = 0; i < 8; ++i)
    {
        // "a" (0x61) gives 0xE1 and 0xC3 gives 0x43, so 0xC3 sorts first. Padding past the end
        // gives 0, as a real 0x80 byte does, so equal keys still need a full compare.
        const unsigned char b = i < name.size() ? static_cast<unsigned char>(UpToLowChar(name[i])) ^ 0x80u : 0;
        key = (key << 8) | b;
    }
    return key;
}
}

// The single leading 0 lets name i span ends[i] to ends[i + 1] without a special case for the
// first.
FileNamesList::FileNamesList() : m_iOptions(0), m_bByteMode(false), m_vOrderedEnds(1, 0), m_bRememberDiffers(false)
{
}

FileNamesList::~FileNamesList()
{
    Release(m_main);
}

void FileNamesList::SetRegex(const std::string& sPattern)
{
    m_sPattern = sPattern;
    m_pRegex.reset();
    // A compiled pattern keeps the options it was built with, so a change of m_iOptions takes
    // effect after this release.
    Release(m_main);
    m_sError.clear();
    m_bByteMode = false;
}

int FileNamesList::EffectiveOptions() const
{
    return m_bByteMode ? (m_iOptions & ~PCRE_UTF8) : m_iOptions;
}

pcrecpp::RE* FileNamesList::GetRegex()
{
    if (!m_pRegex)
        m_pRegex.reset(new pcrecpp::RE(m_sPattern, pcrecpp::RE_Options(EffectiveOptions())));
    return m_pRegex.get();
}

bool FileNamesList::IsOk()
{
    if (m_vNames.empty())
    {
        m_sError = kEmptyListError;
        return false;
    }
    // Compile sets bTried even on failure, so a bad pattern is compiled once and its error stays
    // until SetRegex.
    if (!m_main.bTried && !Compile(m_sPattern, EffectiveOptions(), m_main))
        m_sError = m_main.sError;
    return m_sError.empty() && m_main.pCode != nullptr;
}

void FileNamesList::OrderList(bool bAlphabetical)
{
    const std::vector<uint32_t>& order = Order(bAlphabetical);
    std::vector<FileNameEntry> ordered;
    ordered.reserve(m_vNames.size());
    for (uint32_t index : order)
        ordered.push_back(m_vNames[index]);
    m_vNames.swap(ordered);
}

void FileNamesList::BeginRemembering()
{
    m_bRememberDiffers = false;
}

void FileNamesList::KeepRemembered(size_t uCount)
{
    // With "ab" and "c" remembered the ends are 0, 2, 3; keeping one name cuts the bytes to 2 and
    // the ends to 0, 2.
    m_sOrderedBytes.resize(m_vOrderedEnds[uCount]);
    m_vOrderedEnds.resize(uCount + 1);
    m_vOrderedTimes.resize(uCount);
}

// The names before uIndex were found the same, so they stay remembered.
void FileNamesList::RememberDifferingName(size_t uIndex)
{
    if (!m_bRememberDiffers)
    {
        KeepRemembered(uIndex);
        m_bRememberDiffers = true;
    }
    const FileNameEntry& entry = m_vNames[uIndex];
    m_sOrderedBytes += entry.first;
    m_vOrderedEnds.push_back(m_sOrderedBytes.size());
    m_vOrderedTimes.push_back(entry.second);
}

void FileNamesList::FinishRemembering()
{
    // Catches a list that only got shorter: with five names remembered and the first three
    // unchanged, no single compare reports a difference.
    if (!m_bRememberDiffers && m_vOrderedTimes.size() != m_vNames.size())
    {
        KeepRemembered(m_vNames.size());
        m_bRememberDiffers = true;
    }
    if (m_bRememberDiffers)
    {
        // RememberedOrder judges an order by its size alone, so changed names in the same number
        // would otherwise get the old order.
        m_vAlphabeticalOrder.clear();
        m_vDateOrder.clear();
    }
}

const std::vector<uint32_t>& FileNamesList::Order(bool bAlphabetical)
{
    BeginRemembering();
    for (size_t i = 0; i < m_vNames.size(); ++i)
        RememberName(i);
    FinishRemembering();
    return RememberedOrder(bAlphabetical);
}

namespace
{
// Stable sort of indices by the order, reading names and times through the
// given accessors.
template <class Name, class Time>
void SortBy(std::vector<uint32_t>& vIndices, bool bAlphabetical, Name name, Time time)
{
    if (!bAlphabetical)
    {
        std::stable_sort(vIndices.begin(), vIndices.end(), [&](uint32_t a, uint32_t b) { return time(a) > time(b); });
        return;
    }
    std::vector<std::pair<uint64_t, uint32_t>> keyed;
    keyed.reserve(vIndices.size());
    for (uint32_t index : vIndices)
        keyed.emplace_back(SortKey(name(index)), index);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        // Names that differ within their first eight bytes are ordered without reading their text
        // again.
        if (a.first != b.first)
            return a.first < b.first;
        return AlphabeticalCompareBytes(name(a.second), name(b.second));
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        vIndices[i] = keyed[i].second;
}
}

// Sorted from the remembered names, which stay whole while the caller lets
// go of names it no longer needs.
const std::vector<uint32_t>& FileNamesList::RememberedOrder(bool bAlphabetical)
{
    std::vector<uint32_t>& order = bAlphabetical ? m_vAlphabeticalOrder : m_vDateOrder;
    const size_t n = m_vOrderedTimes.size();
    if (order.size() == n)
        return order;
    order.resize(n);
    std::iota(order.begin(), order.end(), 0u);
    SortBy(
        order, bAlphabetical,
        [this](uint32_t i) {
            return std::string_view(m_sOrderedBytes.data() + m_vOrderedEnds[i], m_vOrderedEnds[i + 1] - m_vOrderedEnds[i]);
        },
        [this](uint32_t i) { return m_vOrderedTimes[i]; });
    return order;
}

void FileNamesList::SortIndices(std::vector<uint32_t>& vIndices, bool bAlphabetical) const
{
    SortEntries(m_vNames, vIndices, bAlphabetical);
}

void FileNamesList::SortEntries(const std::vector<FileNameEntry>& names, std::vector<uint32_t>& vIndices,
                                bool bAlphabetical)
{
    SortBy(
        vIndices, bAlphabetical, [&names](uint32_t i) { return std::string_view(names[i].first); },
        [&names](uint32_t i) { return names[i].second; });
}

bool FileNamesList::Compile(const std::string& sPattern, int iOptions, SCompiled& compiled)
{
    Release(compiled);
    // Must follow Release, which resets the whole struct, this flag included.
    compiled.bTried = true;
    const char* error = nullptr;
    int errorOffset = 0;
    compiled.pCode = pcre_compile(sPattern.c_str(), iOptions | PCRE_ANCHORED, &error, &errorOffset, nullptr);
    if (!compiled.pCode)
    {
        compiled.sError = error ? error : "The pattern does not compile.";
        return false;
    }
    const char* studyError = nullptr;
    // A null result is no failure: pcre_exec accepts it and matches without the study data.
    compiled.pExtra = pcre_study(compiled.pCode, PCRE_STUDY_JIT_COMPILE, &studyError);
    return true;
}

void FileNamesList::Release(SCompiled& compiled)
{
    if (compiled.pExtra)
        pcre_free_study(compiled.pExtra);
    if (compiled.pCode)
        pcre_free(compiled.pCode);
    compiled = SCompiled();
}

bool FileNamesList::Match(const SCompiled& compiled, const std::string& sSubject, bool& bBadUtf8)
{
    int vector[3];
    const int rc = pcre_exec(compiled.pCode, compiled.pExtra, sSubject.data(), static_cast<int>(sSubject.size()), 0, 0,
                             vector, 3);
    bBadUtf8 = rc == PCRE_ERROR_BADUTF8 || rc == PCRE_ERROR_BADUTF8_OFFSET;
    // A return of 0 is also a match, one with more groups than the vector holds. Other errors,
    // such as a match limit reached, count as no match.
    return rc >= 0;
}
