#include "PageMarkup.h"

#include "PreviewEditBar.h"

#include <cstring>
#include <utility>
#include <vector>

namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(const char* p, size_t uLength, const char* pWord)
{
    if (std::strlen(pWord) != uLength)
        return false;
    for (size_t i = 0; i < uLength; ++i)
    {
        if (LowerAscii(p[i]) != pWord[i])
            return false;
    }
    return true;
}

// Elements whose content is text up to their own end tag.
bool IsRawTextElement(const char* p, size_t uLength)
{
    static const char* const kNames[] = {"script", "style",   "textarea", "title",   "xmp",
                                         "iframe", "noembed", "noframes", "noscript"};
    for (const char* pName : kNames)
    {
        if (EqualsIgnoringAsciiCase(p, uLength, pName))
            return true;
    }
    return false;
}

// Finds the autofocus attributes of start tags, then closes the gaps they
// leave in one pass over the text, in place.
class AutofocusRemover
{
public:
    explicit AutofocusRemover(std::string& sHtml) : m_s(sHtml), m_uSize(sHtml.size()) {}

    void Run()
    {
        size_t u = 0;
        while (u < m_uSize)
        {
            const void* pLt = std::memchr(m_s.data() + u, '<', m_uSize - u);
            if (pLt == nullptr)
                break;
            u = static_cast<size_t>(static_cast<const char*>(pLt) - m_s.data());
            u = Markup(u);
        }
        CloseGaps();
    }

private:
    // u is at a "<"; answers where the text goes on.
    size_t Markup(size_t u)
    {
        if (m_s.compare(u, 4, "<!--") == 0)
            return After(u + 4, "-->");
        if (u + 1 < m_uSize && (m_s[u + 1] == '!' || m_s[u + 1] == '?' || m_s[u + 1] == '/'))
            return After(u + 1, ">");
        if (u + 1 < m_uSize && IsAsciiLetter(m_s[u + 1]))
            return StartTag(u + 1);
        return u + 1;
    }

    size_t After(size_t u, const char* pEnd) const
    {
        size_t uEnd = m_s.find(pEnd, u);
        return uEnd == std::string::npos ? m_uSize : uEnd + std::strlen(pEnd);
    }

    size_t StartTag(size_t u)
    {
        size_t uName = u;
        while (u < m_uSize && !IsSpace(m_s[u]) && m_s[u] != '/' && m_s[u] != '>')
            ++u;
        const bool bRawText = IsRawTextElement(m_s.data() + uName, u - uName);
        const std::string sName = bRawText ? LowerName(m_s.substr(uName, u - uName)) : std::string();
        u = Attributes(u);
        return bRawText ? AfterEndTag(u, sName) : u;
    }

    // Reads the attributes up to the tag's end; answers the position after it.
    size_t Attributes(size_t u)
    {
        while (u < m_uSize)
        {
            const size_t uBefore = u;
            while (u < m_uSize && (IsSpace(m_s[u]) || m_s[u] == '/'))
                ++u;
            if (u >= m_uSize)
                return m_uSize;
            if (m_s[u] == '>')
                return u + 1;
            const size_t uName = u;
            ++u;
            while (u < m_uSize && !IsSpace(m_s[u]) && m_s[u] != '/' && m_s[u] != '>' && m_s[u] != '=')
                ++u;
            const size_t uNameEnd = u;
            u = Value(u);
            if (EqualsIgnoringAsciiCase(m_s.data() + uName, uNameEnd - uName, "autofocus"))
                Drop(uBefore, u);
        }
        return m_uSize;
    }

    // After an attribute name: skips "= value" when there is one.
    size_t Value(size_t u) const
    {
        size_t v = u;
        while (v < m_uSize && IsSpace(m_s[v]))
            ++v;
        if (v >= m_uSize || m_s[v] != '=')
            return u;
        ++v;
        while (v < m_uSize && IsSpace(m_s[v]))
            ++v;
        if (v < m_uSize && (m_s[v] == '"' || m_s[v] == '\''))
        {
            size_t uClose = m_s.find(m_s[v], v + 1);
            return uClose == std::string::npos ? m_uSize : uClose + 1;
        }
        while (v < m_uSize && !IsSpace(m_s[v]) && m_s[v] != '>')
            ++v;
        return v;
    }

    size_t AfterEndTag(size_t u, const std::string& sName) const
    {
        while (u < m_uSize)
        {
            size_t uLt = m_s.find("</", u);
            if (uLt == std::string::npos)
                return m_uSize;
            size_t uAfter = uLt + 2 + sName.size();
            if (uAfter <= m_uSize && EqualsIgnoringAsciiCase(m_s.data() + uLt + 2, sName.size(), sName.c_str()) &&
                (uAfter == m_uSize || IsSpace(m_s[uAfter]) || m_s[uAfter] == '/' || m_s[uAfter] == '>'))
                return uLt;
            u = uLt + 2;
        }
        return m_uSize;
    }

    static std::string LowerName(std::string s)
    {
        for (char& c : s)
            c = LowerAscii(c);
        return s;
    }

    void Drop(size_t uFrom, size_t uTo) { m_vGaps.emplace_back(uFrom, uTo); }

    void CloseGaps()
    {
        if (m_vGaps.empty())
            return;
        size_t uWrite = m_vGaps.front().first;
        for (size_t i = 0; i < m_vGaps.size(); ++i)
        {
            const size_t uKeep = m_vGaps[i].second;
            const size_t uKeepEnd = i + 1 < m_vGaps.size() ? m_vGaps[i + 1].first : m_uSize;
            std::memmove(&m_s[uWrite], m_s.data() + uKeep, uKeepEnd - uKeep);
            uWrite += uKeepEnd - uKeep;
        }
        m_s.resize(uWrite);
    }

    std::string& m_s;
    const size_t m_uSize;
    // The attributes to leave out, in text order, each [from, to).
    std::vector<std::pair<size_t, size_t>> m_vGaps;
};
} // namespace

std::string PageMarkup::RemoveAutofocus(std::string sHtml)
{
    AutofocusRemover(sHtml).Run();
    return sHtml;
}

const std::string& PageMarkup::DeleteButtonStart()
{
    static const std::string s = "<input type=\"button\" name=\"Delete\" id=\"LW_del_button\"";
    return s;
}

const std::string& PageMarkup::DeleteButtonEnd()
{
    static const std::string s = "contenteditable=\"false\">";
    return s;
}

const std::string& PageMarkup::EditBar()
{
    static const std::string s = LW_PREVIEW_EDIT_BAR;
    return s;
}
