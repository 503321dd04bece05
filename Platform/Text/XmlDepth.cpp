/*
 * Finds the greatest element depth in one loop from '<' to '<', without recursion or a tree.
 * Malformed text is not reported: a construct that does not end takes the scan to the end of the
 * text.
 */
#include "XmlDepth.h"

namespace
{
size_t SkipPast(const std::string& sText, size_t iFrom, const char* pEnd)
{
    const size_t iAt = sText.find(pEnd, iFrom);
    return iAt == std::string::npos ? sText.size() : iAt + std::char_traits<char>::length(pEnd);
}

// The end of a start or end tag, quotes respected; the position after '>'.
size_t TagEnd(const std::string& sText, size_t iFrom, bool& bSelfClosing)
{
    char cQuote = 0;
    for (size_t i = iFrom; i < sText.size(); ++i)
    {
        const char c = sText[i];
        if (cQuote != 0)
        {
            if (c == cQuote)
                cQuote = 0;
        }
        else if (c == '"' || c == '\'')
        {
            cQuote = c;
        }
        else if (c == '>')
        {
            bSelfClosing = i > iFrom && sText[i - 1] == '/';
            return i + 1;
        }
    }
    // An unfinished tag passes for self-closing, so Measure still counts its level.
    bSelfClosing = true;
    return sText.size();
}
}

size_t XmlDepth::Measure(const std::string& sText)
{
    size_t iDepth = 0;
    size_t iMax = 0;
    size_t i = 0;
    while ((i = sText.find('<', i)) != std::string::npos)
    {
        // The longer openers are tested first: "<!" matches comments and CDATA too, and those may
        // hold a '>' before their real end.
        if (sText.compare(i, 4, "<!--") == 0)
            i = SkipPast(sText, i + 4, "-->");
        else if (sText.compare(i, 9, "<![CDATA[") == 0)
            i = SkipPast(sText, i + 9, "]]>");
        else if (sText.compare(i, 2, "<?") == 0)
            i = SkipPast(sText, i + 2, "?>");
        else if (sText.compare(i, 2, "<!") == 0)
            i = SkipPast(sText, i + 2, ">");
        else if (sText.compare(i, 2, "</") == 0)
        {
            // The depth is unsigned, so a stray end tag at zero would wrap it to a huge value.
            iDepth = iDepth > 0 ? iDepth - 1 : 0;
            i = SkipPast(sText, i + 2, ">");
        }
        else
        {
            bool bSelfClosing = false;
            i = TagEnd(sText, i + 1, bSelfClosing);
            if (!bSelfClosing && ++iDepth > iMax)
                iMax = iDepth;
            // Counts the level without entering it: in "<a><b/></a>", a sets the maximum to 1 and
            // b raises it to 2.
            if (bSelfClosing && iDepth + 1 > iMax)
                iMax = iDepth + 1;
        }
    }
    return iMax;
}
