#include "FileNamesMatchedList.h"

#include "UpToLow.h"

#include <cstring>

FileNamesMatchedList::FileNamesMatchedList() : m_uPatternCharacters(0)
{
}

FileNamesMatchedList::~FileNamesMatchedList()
{
    Release(m_byteMatcher);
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

// Strict UTF-8, as PCRE checks it: no overlong forms, surrogates, code points
// past U+10FFFF or 5- and 6-byte forms.
bool FileNamesMatchedList::IsValidUtf8(const std::string& s)
{
    const size_t n = s.size();
    for (size_t i = 0; i < n;)
    {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80)
        {
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t code = 0;
        if (b >= 0xC2 && b <= 0xDF)
        {
            length = 2;
            code = b & 0x1F;
        }
        else if (b >= 0xE0 && b <= 0xEF)
        {
            length = 3;
            code = b & 0x0F;
        }
        else if (b >= 0xF0 && b <= 0xF4)
        {
            length = 4;
            code = b & 0x07;
        }
        else
            return false;
        if (n - i < length)
            return false;
        for (size_t k = 1; k < length; ++k)
        {
            const unsigned char c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (c & 0x3F);
        }
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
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

std::vector<unsigned int> FileNamesMatchedList::Offsets(const std::string& sName, bool bCaseSensitive) const
{
    std::vector<unsigned int> offsets;
    size_t from = 0;
    for (char typed : m_sTyped)
    {
        const char wanted = bCaseSensitive ? typed : UpToLowChar(typed);
        size_t found = std::string::npos;
        for (size_t i = from; i < sName.size(); ++i)
        {
            const char c = bCaseSensitive ? sName[i] : UpToLowChar(sName[i]);
            if (c == wanted)
            {
                found = i;
                break;
            }
        }
        if (found == std::string::npos)
            break;
        offsets.push_back(static_cast<unsigned int>(found));
        from = found + 1;
    }
    return offsets;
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
    m_vMatches.clear();
    // Names are matched in load order, which walks memory in sequence; only
    // the survivors are then taken in the chosen order.
    const bool everyName = m_sTyped.empty();
    std::vector<char> matched(m_vNames.size(), 1);
    std::vector<uint32_t> survivors;
    if (!everyName)
    {
        for (size_t i = 0; i < m_vNames.size(); ++i)
        {
            matched[i] = MatchesName(m_vNames[i].first) ? 1 : 0;
            if (matched[i])
                survivors.push_back(static_cast<uint32_t>(i));
        }
    }
    // Few survivors are sorted on their own; many take the order of all the
    // names, kept while the loaded names stay the same.
    const bool few = !everyName && survivors.size() * 8 < m_vNames.size();
    if (few)
        SortIndices(survivors, bAlphabetical);
    const std::vector<uint32_t>& order = few ? survivors : Order(bAlphabetical);
    const size_t count = everyName ? m_vNames.size() : survivors.size();
    std::vector<FileNameEntry> kept;
    kept.reserve(count);
    m_vMatches.reserve(count);
    for (uint32_t index : order)
    {
        if (!matched[index])
            continue;
        FileNameEntry& entry = m_vNames[index];
        m_vMatches.push_back(Offsets(entry.first, bCaseSensitive));
        kept.push_back(std::move(entry));
    }
    m_vNames.swap(kept);
    return true;
}
