/*
 * Scans a style sheet in one pass into rules, selectors, class and id names and a CSS3 verdict,
 * and stores them under a file key for the lookups to read. Init must come before Parse. Text
 * gathers in m_sBuffer; a "{" turns it into a selector, a ";" or "}" into a declaration, and
 * m_bInRule decides which of these count. Parse swaps the finished containers into the per-key
 * maps and keeps what comes back as storage for the next scan. The functions for carets and rule
 * texts work on the sheet passed to them and store nothing.
 */
#include "CSSParser.h"

#include "ByteSet.h"
#include "TextSearch.h"

#include <algorithm>
#include <cstring>

namespace
{
const size_t kCssNpos = std::string::npos;

const char* const aNewInCSS3[] = {
    "border-bottom-colors", "border-top-colors", "border-left-colors", "border-right-colors", "border-image",
    "border-top-image", "border-right-image", "border-bottom-image", "border-left-image", "border-corner-image",
    "border-top-left-image", "border-top-right-image", "border-bottom-left-image", "border-bottom-right-image",
    "border-radius", "border-bottom-left-radius", "border-bottom-right-radius", "border-top-left-radius",
    "border-top-right-radius", "box-shadow", "background-origin", "background-clip", "background-size", "hsl(",
    "hsla(", "opacity", "rgba(", "text-shadow", "text-overflow", "word-wrap", "box-sizing", "resize",
    "outline-offset", "nav-index", "nav-top", "nav-right", "nav-bottom", "nav-left", "^=", "$=", "*=",
    "overflow-x", "overflow-y", "media-queries", "column-width", "column-count", "column-gap", ".ttf", ".otf",
    "voice-volume", "voice-balance", "cue-after", "voice-rate", "voice-family", "voice-pitch", "speak"};

// The markers grouped by their first byte, so that one pass over a
// declaration tests all of them.
struct SMarkerIndex
{
    std::vector<std::pair<const char*, size_t>> aByFirst[256];
    SMarkerIndex()
    {
        for (const char* marker : aNewInCSS3)
            aByFirst[static_cast<unsigned char>(marker[0])].emplace_back(marker, std::strlen(marker));
    }
    bool Contains(const std::string& text) const
    {
        const size_t n = text.size();
        for (size_t i = 0; i < n; ++i)
        {
            for (const auto& marker : aByFirst[static_cast<unsigned char>(text[i])])
            {
                // The length test keeps memcmp inside the text: at the start of "opac" 4 bytes
                // remain, too few for the 7 of "opacity". A match counts anywhere, in a value as
                // much as in a property name.
                if (n - i >= marker.second && std::memcmp(text.data() + i, marker.first, marker.second) == 0)
                    return true;
            }
        }
        return false;
    }
};
const SMarkerIndex kMarkers;

// Bytes that the scan looks at one by one.
const ByteSet kSpecial({'/', '\n', '{', ';', '}'});

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsNameByte(char c)
{
    return IsAsciiLetterOrDigit(c) || c == '-' || c == '_';
}
}

CSSParser::CSSParser()
    : m_bInit(false), m_bInComment(false), m_bInRule(false), m_iLine(1), m_pCurrentRule(nullptr), m_uClassesUsed(0),
      m_uIdsUsed(0)
{
}

CSSParser::~CSSParser() = default;

// Puts the scan back to its start and lets Parse work; results already stored under file keys
// stay.
bool CSSParser::Init()
{
    m_bInit = true;
    m_bInRule = false;
    m_bInComment = false;
    m_iLine = 1;
    m_sBuffer.clear();
    m_sCurrentSelector.clear();
    m_vCurrentClasses.clear();
    m_vCurrentIds.clear();
    m_uClassesUsed = 0;
    m_uIdsUsed = 0;
    m_sClassesSeen.clear();
    m_sIdsSeen.clear();
    return true;
}

bool CSSParser::RegisterCallback()
{
    return m_bInit;
}

// The key's previous rules, selectors and names come back from Parse as
// spares, whose storage the next scan fills again.
void CSSParser::ResetScan()
{
    // Parse calls this before and after a scan. Before it, the current rules are empty, and
    // without this test the spares kept by the previous call would be thrown away.
    if (!m_mCurrentRules.empty())
    {
        m_mSpareRules.clear();
        m_mSpareRules.swap(m_mCurrentRules);
    }
    m_lSpareSelectors.splice(m_lSpareSelectors.end(), m_lCurrentSelectors);
    m_vRuleUses.clear();
    m_uClassesUsed = 0;
    m_uIdsUsed = 0;
    m_sClassesSeen.clear();
    m_sIdsSeen.clear();
    m_iLine = 1;
    m_bInComment = false;
    m_bInRule = false;
    m_sBuffer.clear();
    m_sCurrentSelector.clear();
    m_pCurrentRule = nullptr;
}

bool CSSParser::Parse(const std::string& sFileKey, const std::string& sText)
{
    if (!m_bInit)
        return false;
    ResetScan();
    TreatFile(sText);
    // A selector met again starts its rule anew: its last start holds.
    for (const auto& use : m_vRuleUses)
        use.first->vProps.resize(use.second);
    // Slots past the used counts still hold names of an earlier scan and must go before the
    // vectors are stored.
    m_vCurrentClasses.resize(m_uClassesUsed);
    m_vCurrentIds.resize(m_uIdsUsed);
    // Reads m_mCurrentRules, so it has to run before the swap brings in the key's old rules.
    const bool css3 = CSS3();
    m_mRulesByFile[sFileKey].swap(m_mCurrentRules);
    m_mSelectorsByFile[sFileKey].swap(m_lCurrentSelectors);
    if (!m_vCurrentClasses.empty())
        m_mClassesByFile[sFileKey].swap(m_vCurrentClasses);
    if (!m_vCurrentIds.empty())
        m_mIdsByFile[sFileKey].swap(m_vCurrentIds);
    m_mCSS3ByFile[sFileKey] = css3;
    ResetScan();
    return true;
}

// Runs of ordinary bytes are copied whole; only "/", newlines and the rule
// delimiters are looked at one by one.
void CSSParser::TreatFile(const std::string& sText)
{
    const size_t n = sText.size();
    const char* text = sText.data();
    for (size_t i = 0; i < n; ++i)
    {
        const size_t run = kSpecial.FindFirst(text, i, n);
        if (!m_bInComment)
            m_sBuffer.append(text + i, run - i);
        i = run;
        if (i == n)
            break;
        const char c = text[i];
        if (c == '/' && i + 1 < n && text[i + 1] == '*')
        {
            // The flag is set at the "/", so the "*" after it is already skipped; the closing "*"
            // is skipped too, as the flag falls only at the "/" behind it.
            m_bInComment = true;
            continue;
        }
        if (c == '/' && i > 0 && text[i - 1] == '*')
        {
            m_bInComment = false;
            continue;
        }
        if (c == '\n')
        {
            // Counted before the comment test, so that newlines inside comments keep the line
            // numbers right. The newline itself is not stored: "a,\nb" becomes the selector "a,b".
            ++m_iLine;
            continue;
        }
        if (m_bInComment)
            continue;
        if (!m_bInRule && c == '{')
            StartRule();
        else if (m_bInRule && c == ';')
            AddDeclaration();
        else if (m_bInRule && c == '}')
        {
            // The last declaration may lack its ";" and is then still in the buffer. After
            // "a{b:c;" the buffer is empty and the "}" adds nothing.
            if (!m_sBuffer.empty())
                AddDeclaration();
            m_bInRule = false;
        }
        else
            m_sBuffer += c;
    }
}

// A selector met before in this scan has had its names taken already, so
// they are looked for only in a new one.
void CSSParser::StartRule()
{
    auto found = m_mCurrentRules.lower_bound(m_sBuffer);
    const bool seen = found != m_mCurrentRules.end() && found->first == m_sBuffer;
    if (!seen)
    {
        if (m_mSpareRules.empty())
        {
            found = m_mCurrentRules.emplace_hint(found, m_sBuffer, STags{{}, m_iLine});
        }
        else
        {
            // A node taken out of the map may have its key changed and keeps its allocation. Its
            // old declarations stay as slots for AddDeclaration to write over.
            auto node = m_mSpareRules.extract(m_mSpareRules.begin());
            node.key() = m_sBuffer;
            found = m_mCurrentRules.insert(found, std::move(node));
        }
    }
    STags& rule = found->second;
    rule.iLine = m_iLine;
    m_pCurrentRule = &rule;
    // The address stays good during the scan because std::map does not move its nodes when others
    // are inserted. The count starts at 0 even if vProps already has entries.
    m_vRuleUses.emplace_back(&rule, 0);
    if (m_lSpareSelectors.empty())
        m_lCurrentSelectors.push_back(m_sBuffer);
    else
    {
        m_lCurrentSelectors.splice(m_lCurrentSelectors.end(), m_lSpareSelectors, m_lSpareSelectors.begin());
        m_lCurrentSelectors.back() = m_sBuffer;
    }
    if (!seen)
    {
        // The names must be read before the swap below takes the selector out of m_sBuffer. That
        // swap leaves the previous selector there, hence the clear after it.
        GetClassInElement(m_sBuffer);
        GetIdInElement(m_sBuffer);
    }
    m_sCurrentSelector.swap(m_sBuffer);
    m_sBuffer.clear();
    m_bInRule = true;
}

// Runs only while m_bInRule is set, so StartRule has already set m_pCurrentRule and added the
// entry that back() needs. The text is stored untrimmed: "a{ b:c;}" gives " b:c".
void CSSParser::AddDeclaration()
{
    std::vector<SProps>& props = m_pCurrentRule->vProps;
    size_t& used = m_vRuleUses.back().second;
    if (used == props.size())
        props.emplace_back();
    SProps& prop = props[used++];
    prop.sProp = m_sBuffer;
    prop.iLine = m_iLine;
    m_sBuffer.clear();
}

bool CSSParser::CSS3() const
{
    for (const auto& rule : m_mCurrentRules)
    {
        if (rule.first.find("nth-child") != kCssNpos)
            return true;
        for (const SProps& prop : rule.second.vProps)
        {
            if (kMarkers.Contains(prop.sProp))
                return true;
            // Two "url" in one declaration count as CSS3: "url(a), url(b)" has its first at 0 and
            // its last at 8, while a single one gives the same offset twice.
            const size_t first = prop.sProp.find("url");
            if (first != kCssNpos && prop.sProp.rfind("url") != first)
                return true;
        }
    }
    return false;
}

// The set tells whether the name is new in this scan; the vector keeps the order of first
// appearance and reuses leftover slots. sName is emptied because GetClassInElement appends to it.
void CSSParser::AddName(std::string& sName, std::vector<std::string>& vNames, size_t& uUsed,
                        std::unordered_set<std::string>& sSeen)
{
    if (sSeen.insert(sName).second)
    {
        if (uUsed == vNames.size())
            vNames.push_back(sName);
        else
            vNames[uUsed] = sName;
        ++uUsed;
    }
    sName.clear();
}

// The selector is walked by offset; each "." starts names that run over
// letters, digits, "-" and "_", a further "." starting the next one.
void CSSParser::GetClassInElement(const std::string& sSelector)
{
    const size_t n = sSelector.size();
    size_t i = 0;
    std::string name;
    for (;;)
    {
        const size_t dot = sSelector.find('.', i);
        if (dot == kCssNpos)
            return;
        i = dot + 1;
        // In "a.b.c d" the outer search stops at 1; this loop adds "b", steps over the second "."
        // and leaves at 5 with "c" in name, which is added below.
        for (;;)
        {
            const size_t start = i;
            while (i < n && IsNameByte(sSelector[i]))
                ++i;
            name.append(sSelector, start, i - start);
            if (i == n || sSelector[i] != '.')
                break;
            AddName(name, m_vCurrentClasses, m_uClassesUsed, m_sClassesSeen);
            ++i;
        }
        if (i < n)
            ++i;
        AddName(name, m_vCurrentClasses, m_uClassesUsed, m_sClassesSeen);
    }
}

// In "ul#nav li" the "#" is at 2 and the name bytes run from 3 up to the space at 6, which gives
// "nav".
void CSSParser::GetIdInElement(const std::string& sSelector)
{
    const size_t n = sSelector.size();
    size_t i = 0;
    std::string name;
    for (;;)
    {
        const size_t hash = sSelector.find('#', i);
        if (hash == kCssNpos)
            return;
        i = hash + 1;
        const size_t start = i;
        while (i < n && IsNameByte(sSelector[i]))
            ++i;
        name.assign(sSelector, start, i - start);
        if (i < n)
            ++i;
        AddName(name, m_vCurrentIds, m_uIdsUsed, m_sIdsSeen);
    }
}

bool CSSParser::GetElementsClassIdByFile(const std::string& sFileKey, std::vector<std::string>& vClasses,
                                         std::vector<std::string>& vIds)
{
    vClasses.clear();
    vIds.clear();
    auto classes = m_mClassesByFile.find(sFileKey);
    if (classes != m_mClassesByFile.end())
        vClasses = classes->second;
    auto ids = m_mIdsByFile.find(sFileKey);
    if (ids != m_mIdsByFile.end())
        vIds = ids->second;
    return true;
}

bool CSSParser::IsCSS3(const std::string& sFileKey)
{
    auto it = m_mCSS3ByFile.find(sFileKey);
    return it != m_mCSS3ByFile.end() && it->second;
}

// Selectors come in source order with one entry for each rule start, so a repeated selector is
// listed again.
bool CSSParser::GetElementsByFile(const std::string& sFileKey, std::vector<std::string>& vSelectors)
{
    vSelectors.clear();
    auto it = m_mSelectorsByFile.find(sFileKey);
    if (it != m_mSelectorsByFile.end())
        vSelectors.assign(it->second.begin(), it->second.end());
    return true;
}

// Returns true even when nothing is found, leaving iLine as the caller set it. Stored lines start
// at 1, so a preset of 0 tells the two cases apart.
bool CSSParser::GetElementLineByName(const std::string& sFileKey, const std::string& sSelector, int& iLine)
{
    auto file = m_mRulesByFile.find(sFileKey);
    if (file == m_mRulesByFile.end())
        return true;
    auto rule = file->second.find(sSelector);
    if (rule != file->second.end())
        iLine = rule->second.iLine;
    return true;
}

bool CSSParser::GetPropertiesByName(const std::string& sFileKey, const std::string& sSelector,
                                    std::vector<std::string>& vProps)
{
    vProps.clear();
    auto file = m_mRulesByFile.find(sFileKey);
    if (file == m_mRulesByFile.end())
        return true;
    auto rule = file->second.find(sSelector);
    if (rule == file->second.end())
        return true;
    for (const SProps& prop : rule->second.vProps)
        vProps.push_back(prop.sProp);
    return true;
}

bool CSSParser::GetPropertyLineByName(const std::string& sFileKey, const std::string& sSelector,
                                      const std::string& sDeclaration, int& iLine)
{
    auto file = m_mRulesByFile.find(sFileKey);
    if (file == m_mRulesByFile.end())
        return true;
    auto rule = file->second.find(sSelector);
    if (rule == file->second.end())
        return true;
    // There is no stop at the first match, so among equal declarations the last one gives the
    // line. The comparison is exact, leading spaces included.
    for (const SProps& prop : rule->second.vProps)
    {
        if (prop.sProp == sDeclaration)
            iLine = prop.iLine;
    }
    return true;
}

// Finds the selector at a caret whose line and column count from zero. In "h1, .nav {" column 5
// gives ".nav", as the comma at 2 lies before the caret and clears what was gathered; column 1
// gives "h1", as that comma ends the walk.
bool CSSParser::GetCSSSelectorCLicked(const std::string& sText, int iLine, int /*iPosition*/, int iColumn,
                                      std::string& sSelector)
{
    if (!m_bInit)
        return false;
    size_t start = 0;
    for (int i = 0; i < iLine; ++i)
    {
        const size_t newline = sText.find('\n', start);
        if (newline == kCssNpos)
        {
            sSelector.clear();
            return true;
        }
        start = newline + 1;
    }
    const size_t end = sText.find('\n', start);
    if (end == kCssNpos)
    {
        sSelector.clear();
        return true;
    }
    std::string selector;
    for (size_t i = start; i < end; ++i)
    {
        const char c = sText[i];
        const int64_t column = static_cast<int64_t>(i - start);
        if (c == '{')
            break;
        if (c == '}')
            continue;
        if (c == ',' && column > iColumn)
            break;
        selector += c;
        if (c == ',' && column < iColumn)
            selector.clear();
    }
    if (!selector.empty())
    {
        // The end is trimmed first, so text without a letter or digit brings last to 0 and yields
        // an empty selector. At the front "#", "." and ":" are kept because they are part of a
        // selector.
        size_t last = selector.size();
        while (last > 0 && !IsAsciiLetterOrDigit(selector[last - 1]))
            --last;
        size_t first = 0;
        while (first < last && !IsAsciiLetterOrDigit(selector[first]) && selector[first] != '#' &&
               selector[first] != '.' && selector[first] != ':')
            ++first;
        selector = selector.substr(first, last - first);
    }
    sSelector = selector;
    return true;
}

// Lines count from 1 here. In "a{}\nb{c}" a match at 4 has one newline before it, so iLine is 2,
// and the text through the "}" at 7 is "b{c}". When the result is false, sRule is left alone.
bool CSSParser::GetTextOfSelector(const std::string& sText, const std::string& sSelector, std::string& sRule, int& iLine)
{
    if (!m_bInit)
        return false;
    iLine = 1;
    const size_t match = TextSearch(sSelector).FindIn(sText, 0);
    if (match == kCssNpos)
        return false;
    iLine = 1 + static_cast<int>(std::count(sText.begin(), sText.begin() + match, '\n'));
    const size_t brace = sText.find('}', match);
    if (brace == kCssNpos)
        return false;
    sRule = sText.substr(match, brace - match + 1);
    return true;
}
