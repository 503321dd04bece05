#include "CSSParser.h"

#include "TextSearch.h"

#include <algorithm>
#include <cstring>

namespace
{
const size_t npos = std::string::npos;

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
                if (n - i >= marker.second && std::memcmp(text.data() + i, marker.first, marker.second) == 0)
                    return true;
            }
        }
        return false;
    }
};
const SMarkerIndex kMarkers;

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsNameByte(char c)
{
    return IsAsciiLetterOrDigit(c) || c == '-' || c == '_';
}
}

CSSParser::CSSParser() : m_bInit(false), m_bInComment(false), m_bInRule(false), m_iLine(1), m_pCurrentRule(nullptr)
{
}

CSSParser::~CSSParser() = default;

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
    m_sClassesSeen.clear();
    m_sIdsSeen.clear();
    return true;
}

bool CSSParser::RegisterCallback()
{
    return m_bInit;
}

void CSSParser::ResetScan()
{
    m_mCurrentRules.clear();
    m_lCurrentSelectors.clear();
    m_vCurrentClasses.clear();
    m_vCurrentIds.clear();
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
    const bool css3 = CSS3();
    m_mRulesByFile[sFileKey] = std::move(m_mCurrentRules);
    m_mSelectorsByFile[sFileKey] = std::move(m_lCurrentSelectors);
    if (!m_vCurrentClasses.empty())
        m_mClassesByFile[sFileKey] = std::move(m_vCurrentClasses);
    if (!m_vCurrentIds.empty())
        m_mIdsByFile[sFileKey] = std::move(m_vCurrentIds);
    m_mCSS3ByFile[sFileKey] = css3;
    ResetScan();
    return true;
}

void CSSParser::TreatFile(const std::string& sText)
{
    const size_t n = sText.size();
    for (size_t i = 0; i < n; ++i)
    {
        const char c = sText[i];
        if (c == '/' && i + 1 < n && sText[i + 1] == '*')
        {
            m_bInComment = true;
            continue;
        }
        if (c == '/' && i > 0 && sText[i - 1] == '*')
        {
            m_bInComment = false;
            continue;
        }
        if (c == '\n')
        {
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
            if (!m_sBuffer.empty())
                AddDeclaration();
            m_bInRule = false;
        }
        else
            m_sBuffer += c;
    }
}

void CSSParser::StartRule()
{
    STags& rule = m_mCurrentRules[m_sBuffer];
    rule = STags{{}, m_iLine};
    m_pCurrentRule = &rule;
    m_lCurrentSelectors.push_back(m_sBuffer);
    GetClassInElement(m_sBuffer);
    GetIdInElement(m_sBuffer);
    m_sCurrentSelector.swap(m_sBuffer);
    m_sBuffer.clear();
    m_bInRule = true;
}

void CSSParser::AddDeclaration()
{
    m_pCurrentRule->vProps.push_back(SProps{m_sBuffer, m_iLine});
    m_sBuffer.clear();
}

bool CSSParser::CSS3() const
{
    for (const auto& rule : m_mCurrentRules)
    {
        if (rule.first.find("nth-child") != npos)
            return true;
        for (const SProps& prop : rule.second.vProps)
        {
            if (kMarkers.Contains(prop.sProp))
                return true;
            const size_t first = prop.sProp.find("url");
            if (first != npos && prop.sProp.rfind("url") != first)
                return true;
        }
    }
    return false;
}

void CSSParser::AddName(std::string& sName, std::vector<std::string>& vNames, std::unordered_set<std::string>& sSeen)
{
    if (sSeen.insert(sName).second)
        vNames.push_back(sName);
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
        if (dot == npos)
            return;
        i = dot + 1;
        for (; i < n; ++i)
        {
            const char c = sSelector[i];
            if (IsNameByte(c))
                name += c;
            else if (c == '.')
                AddName(name, m_vCurrentClasses, m_sClassesSeen);
            else
                break;
        }
        if (i < n)
            ++i;
        AddName(name, m_vCurrentClasses, m_sClassesSeen);
    }
}

void CSSParser::GetIdInElement(const std::string& sSelector)
{
    const size_t n = sSelector.size();
    size_t i = 0;
    std::string name;
    for (;;)
    {
        const size_t hash = sSelector.find('#', i);
        if (hash == npos)
            return;
        i = hash + 1;
        while (i < n && IsNameByte(sSelector[i]))
            name += sSelector[i++];
        if (i < n)
            ++i;
        AddName(name, m_vCurrentIds, m_sIdsSeen);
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

bool CSSParser::GetElementsByFile(const std::string& sFileKey, std::vector<std::string>& vSelectors)
{
    vSelectors.clear();
    auto it = m_mSelectorsByFile.find(sFileKey);
    if (it != m_mSelectorsByFile.end())
        vSelectors.assign(it->second.begin(), it->second.end());
    return true;
}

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
    for (const SProps& prop : rule->second.vProps)
    {
        if (prop.sProp == sDeclaration)
            iLine = prop.iLine;
    }
    return true;
}

bool CSSParser::GetCSSSelectorCLicked(const std::string& sText, int iLine, int /*iPosition*/, int iColumn,
                                      std::string& sSelector)
{
    if (!m_bInit)
        return false;
    size_t start = 0;
    for (int i = 0; i < iLine; ++i)
    {
        const size_t newline = sText.find('\n', start);
        if (newline == npos)
        {
            sSelector.clear();
            return true;
        }
        start = newline + 1;
    }
    const size_t end = sText.find('\n', start);
    if (end == npos)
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

bool CSSParser::GetTextOfSelector(const std::string& sText, const std::string& sSelector, std::string& sRule, int& iLine)
{
    if (!m_bInit)
        return false;
    iLine = 1;
    const size_t match = TextSearch(sSelector).FindIn(sText, 0);
    if (match == npos)
        return false;
    iLine = 1 + static_cast<int>(std::count(sText.begin(), sText.begin() + match, '\n'));
    const size_t brace = sText.find('}', match);
    if (brace == npos)
        return false;
    sRule = sText.substr(match, brace - match + 1);
    return true;
}
