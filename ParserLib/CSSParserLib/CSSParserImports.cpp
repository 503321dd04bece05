/*
 * Collects the addresses of @import rules by hopping from one stop byte to the next. Comments and
 * quoted strings are stepped over whole, so a "{" or "@import" inside them has no effect, while a
 * "{" met outside ends the scan. The reading helpers take an offset and return the one behind what
 * they read, which keeps the scan moving forward.
 */
#include "CSSParser.h"

#include "ByteSet.h"

namespace
{
const size_t kImportNpos = std::string_view::npos;
const ByteSet kImportStops({'/', '@', '{', '"', '\''});

bool IsImportSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool StartsWithLower(std::string_view sText, size_t uAt, std::string_view sLower)
{
    // uAt may equal the size but not exceed it, or the unsigned subtraction would wrap.
    if (sText.size() - uAt < sLower.size())
        return false;
    for (size_t k = 0; k < sLower.size(); ++k)
    {
        char c = sText[uAt + k];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != sLower[k])
            return false;
    }
    return true;
}

// The quoted string at uAt, escapes taken; answers the offset after it.
size_t ReadImportString(std::string_view sText, size_t uAt, std::string& sOut)
{
    const char quote = sText[uAt];
    size_t i = uAt + 1;
    for (; i < sText.size() && sText[i] != quote; ++i)
    {
        // The byte after a backslash is taken as it is, so an escaped quote does not end the
        // string.
        if (sText[i] == '\\' && i + 1 < sText.size())
            ++i;
        sOut += sText[i];
    }
    return i < sText.size() ? i + 1 : i;
}

size_t SkipImportSpaces(std::string_view sText, size_t i)
{
    while (i < sText.size() && IsImportSpace(sText[i]))
        ++i;
    return i;
}

// The address of the @import whose "@" is at uAt, and where it ends.
size_t ReadImport(std::string_view sText, size_t uAt, std::vector<std::string>& vAddresses)
{
    // "@import" has 7 bytes, and GetImports has checked that at least one more follows.
    size_t i = SkipImportSpaces(sText, uAt + 7);
    std::string sAddress;
    if (i < sText.size() && (sText[i] == '"' || sText[i] == '\''))
        i = ReadImportString(sText, i, sAddress);
    else if (StartsWithLower(sText, i, "url("))
    {
        i = SkipImportSpaces(sText, i + 4);
        if (i < sText.size() && (sText[i] == '"' || sText[i] == '\''))
            i = ReadImportString(sText, i, sAddress);
        else
        {
            const size_t close = sText.find(')', i);
            const size_t end = close == kImportNpos ? sText.size() : close;
            sAddress.assign(sText.substr(i, end - i));
            // Spaces before the ")" are not part of the address: "url( a.css )" gives "a.css".
            while (!sAddress.empty() && IsImportSpace(sAddress.back()))
                sAddress.pop_back();
            i = end;
        }
    }
    if (!sAddress.empty())
        vAddresses.push_back(sAddress);
    return i;
}
} // namespace

void CSSParser::GetImports(std::string_view sText, std::vector<std::string>& vAddresses)
{
    vAddresses.clear();
    const size_t n = sText.size();
    size_t i = 0;
    while (i < n)
    {
        i = kImportStops.FindFirst(sText.data(), i, n);
        if (i == n)
            break;
        const char c = sText[i];
        if (c == '{')
            break;
        if (c == '/')
        {
            if (i + 1 < n && sText[i + 1] == '*')
            {
                const size_t close = sText.find("*/", i + 2);
                i = close == kImportNpos ? n : close + 2;
            }
            else
                ++i;
        }
        else if (c == '"' || c == '\'')
        {
            std::string sSkipped;
            i = ReadImportString(sText, i, sSkipped);
        }
        else if (StartsWithLower(sText, i, "@import") && i + 7 < n &&
                 (IsImportSpace(sText[i + 7]) || sText[i + 7] == '"' || sText[i + 7] == '\'' ||
                  StartsWithLower(sText, i + 7, "url(")))
            i = ReadImport(sText, i, vAddresses);
        else
            ++i;
    }
}
