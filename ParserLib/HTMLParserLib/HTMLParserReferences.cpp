/*
 * Scans a page once, front to back, and collects the addresses it fetches, its base address and
 * the offsets of its inline scripts and styles. GetPageReferences goes from one "<" to the next,
 * steps over comments and declarations, and has ReadRefTag fill one reused SRefTag for each tag.
 * NoteRefTag then turns that record into references according to the element. For elements whose
 * text is not markup, FindEndTag moves the scan to the end tag, so that a "<" in a script is not
 * taken for a tag. The record must be reset before each read, because ReadRefTag only adds to it.
 */
#include "HTMLParser.h"

#include "ByteSet.h"

#include <cstdlib>
#include <cstring>

// The page is read as a browser tokenises it, as far as fetching goes:
// attribute values may hold "<" and ">" inside their quotes, comments and
// the text of raw-text elements hold no tags.
namespace
{
const size_t kRefNpos = std::string_view::npos;
const ByteSet kRefTagOpen({'<'});

// The elements that fetch an address or whose text is not markup.
enum ERefElement
{
    // Read only to get past the tag: no attribute is kept.
    ERE_Other,
    ERE_Link,
    ERE_Script,
    ERE_Style,
    ERE_Base,
    ERE_Object,
    ERE_Source, // its src
    ERE_Frame,  // its src, and its text is not markup
    ERE_Video,  // its src and poster
    ERE_Input,  // its src when it is an image
    // Nothing is fetched for these; their text is skipped up to the end tag.
    ERE_RawText,
};

struct SRefElement
{
    const char* pName;
    ERefElement eElement;
};

// Names must be lower case, because NameRefTag compares them with a lowered copy of the page's
// name.
const SRefElement aRefElements[] = {
    {"link", ERE_Link},         {"script", ERE_Script},     {"style", ERE_Style},     {"base", ERE_Base},
    {"object", ERE_Object},     {"img", ERE_Source},        {"embed", ERE_Source},    {"audio", ERE_Source},
    {"source", ERE_Source},     {"track", ERE_Source},      {"frame", ERE_Source},    {"iframe", ERE_Frame},
    {"video", ERE_Video},       {"input", ERE_Input},       {"textarea", ERE_RawText}, {"title", ERE_RawText},
    {"xmp", ERE_RawText},       {"noembed", ERE_RawText},   {"noframes", ERE_RawText}, {"noscript", ERE_RawText},
    {"template", ERE_RawText},
};
// The length of "textarea" and "noscript". A longer name in the table would not be found, since
// NameRefTag gives up on longer names before it looks; raise this along with the table.
const size_t kLongestRefName = 8;

bool IsRefSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsRefLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char LowerRef(char c)
{
    // Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 characters pass
    // through unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerRefText(std::string_view s)
{
    std::string lower(s);
    for (char& c : lower)
        c = LowerRef(c);
    return lower;
}

// The few character references an address may carry.
std::string DecodedValue(std::string_view sValue)
{
    std::string sOut;
    sOut.reserve(sValue.size());
    for (size_t i = 0; i < sValue.size(); ++i)
    {
        const char c = sValue[i];
        const size_t semicolon = c == '&' ? sValue.find(';', i) : kRefNpos;
        // The distance counts the "&", so at most nine characters may stand before the ";". An "&"
        // with no ";" that near is plain text, as in "?a=1&b=2".
        if (semicolon == kRefNpos || semicolon - i > 10)
        {
            sOut += c;
            continue;
        }
        const std::string entity = LowerRefText(sValue.substr(i + 1, semicolon - i - 1));
        // Stays -1 for a reference that is not known, which leaves it in the output as written.
        long lCode = -1;
        if (entity == "amp")
            lCode = '&';
        else if (entity == "quot")
            lCode = '"';
        else if (entity == "apos")
            lCode = '\'';
        else if (entity == "lt")
            lCode = '<';
        else if (entity == "gt")
            lCode = '>';
        else if (entity.size() > 1 && entity[0] == '#')
        {
            // The entity is already lower case, so "&#X26;" is seen as hexadecimal too.
            const bool bHex = entity[1] == 'x';
            char* pEnd = nullptr;
            const std::string digits = entity.substr(bHex ? 2 : 1);
            lCode = digits.empty() ? -1 : std::strtol(digits.c_str(), &pEnd, bHex ? 16 : 10);
            // pEnd is still null when there were no digits, so it is tested before it is read.
            // Only codes 1 to 127 fit the single char appended below: "&#x26;" gives 38, an "&",
            // while "&#233;" stays as written.
            if (pEnd == nullptr || *pEnd != '\0' || lCode <= 0 || lCode > 127)
                lCode = -1;
        }
        if (lCode < 0)
        {
            sOut += c;
            continue;
        }
        sOut += static_cast<char>(lCode);
        // Continues after the ";", so a decoded "&" is not decoded again: "&amp;lt;" becomes
        // "&lt;", not "<".
        i = semicolon;
    }
    return sOut;
}

struct SRefTag
{
    ERefElement eElement = ERE_Other;
    // The name, lower case, when it is one of the elements above.
    char aName[kLongestRefName + 1] = {};
    std::string sRel;
    std::string sHref;
    std::string sSrc;
    std::string sData;
    std::string sPoster;
    std::string sType;
    // Kept apart from sSrc, because a src with an empty value still counts as given.
    bool bHasSrc = false;
    bool bEndTag = false;

    void Reset()
    {
        eElement = ERE_Other;
        // Ending the string at its first byte is enough, as the name is read as a C string.
        aName[0] = '\0';
        for (std::string* pValue : {&sRel, &sHref, &sSrc, &sData, &sPoster, &sType})
            pValue->clear();
        bHasSrc = false;
        bEndTag = false;
    }
};

// Which of the elements above the name is, if any.
void NameRefTag(std::string_view sName, SRefTag& tag)
{
    // Also keeps the copy below inside aLower, whose last byte must stay zero for strcmp.
    if (sName.size() > kLongestRefName)
        return;
    char aLower[kLongestRefName + 1] = {};
    for (size_t k = 0; k < sName.size(); ++k)
        aLower[k] = LowerRef(sName[k]);
    for (const SRefElement& element : aRefElements)
    {
        if (element.pName[0] == aLower[0] && std::strcmp(element.pName, aLower) == 0)
        {
            tag.eElement = element.eElement;
            std::memcpy(tag.aName, aLower, sizeof aLower);
            return;
        }
    }
}

bool EqualsLower(std::string_view s, const char* pLower)
{
    const size_t length = std::strlen(pLower);
    if (s.size() != length)
        return false;
    for (size_t k = 0; k < length; ++k)
    {
        if (LowerRef(s[k]) != pLower[k])
            return false;
    }
    return true;
}

// Reads the tag whose "<" is at uAt; answers the offset after its ">", or
// the text's end. Only the attributes that name fetched addresses are kept.
size_t ReadRefTag(std::string_view sText, size_t uAt, SRefTag& tag)
{
    const size_t n = sText.size();
    size_t i = uAt + 1;
    tag.bEndTag = i < n && sText[i] == '/';
    if (tag.bEndTag)
        ++i;
    const size_t nameStart = i;
    while (i < n && !IsRefSpace(sText[i]) && sText[i] != '/' && sText[i] != '>')
        ++i;
    // An end tag keeps ERE_Other, so its attributes are passed over but not stored.
    if (!tag.bEndTag)
        NameRefTag(sText.substr(nameStart, i - nameStart), tag);
    // Attributes that are not kept must still be walked through, since a quoted value may hold a
    // ">" that does not end the tag.
    const bool bKeep = tag.eElement != ERE_Other && tag.eElement != ERE_RawText;
    for (;;)
    {
        // A "/" separates attributes like a space, so "<img/src=a>" has a src.
        while (i < n && (IsRefSpace(sText[i]) || sText[i] == '/'))
            ++i;
        // The text ended inside the tag; what was read up to here stays in the record.
        if (i >= n)
            return n;
        if (sText[i] == '>')
            return i + 1;
        const size_t attrStart = i;
        ++i; // a name may begin with "="
        while (i < n && !IsRefSpace(sText[i]) && sText[i] != '/' && sText[i] != '>' && sText[i] != '=')
            ++i;
        const std::string_view attr = sText.substr(attrStart, i - attrStart);
        // Looks past spaces for a "=" without moving i, so in "async src=a" the name "async" gets
        // no value and "src" is read next.
        size_t after = i;
        while (after < n && IsRefSpace(sText[after]))
            ++after;
        std::string_view value;
        if (after < n && sText[after] == '=')
        {
            i = after + 1;
            while (i < n && IsRefSpace(sText[i]))
                ++i;
            if (i < n && (sText[i] == '"' || sText[i] == '\''))
            {
                const size_t close = sText.find(sText[i], i + 1);
                // A quote that is not closed takes the rest of the text as its value.
                const size_t end = close == kRefNpos ? n : close;
                value = sText.substr(i + 1, end - i - 1);
                i = end == n ? n : end + 1;
            }
            else
            {
                const size_t valueStart = i;
                // A "/" does not end an unquoted value, so "src=img/a.png" stays whole.
                while (i < n && !IsRefSpace(sText[i]) && sText[i] != '>')
                    ++i;
                value = sText.substr(valueStart, i - valueStart);
            }
        }
        if (!bKeep)
            continue;
        // The first of an attribute given twice holds.
        if (EqualsLower(attr, "src") && !tag.bHasSrc)
        {
            // Set even when the value is empty, so that GetPageReferences does not list the script
            // as inline.
            tag.bHasSrc = true;
            tag.sSrc = DecodedValue(value);
        }
        else if (EqualsLower(attr, "href") && tag.sHref.empty())
            tag.sHref = DecodedValue(value);
        else if (EqualsLower(attr, "rel") && tag.sRel.empty())
            tag.sRel = LowerRefText(value);
        else if (EqualsLower(attr, "data") && tag.sData.empty())
            tag.sData = DecodedValue(value);
        else if (EqualsLower(attr, "poster") && tag.sPoster.empty())
            tag.sPoster = DecodedValue(value);
        else if (EqualsLower(attr, "type") && tag.sType.empty())
            tag.sType = LowerRefText(value);
    }
}

bool HasToken(const std::string& sList, const char* pToken)
{
    // Compares whole words of a space-separated list: "alternate stylesheet" holds "stylesheet",
    // but "stylesheets" does not. The case must match, which is why ReadRefTag lowers rel.
    const size_t length = std::strlen(pToken);
    size_t i = 0;
    while (i < sList.size())
    {
        while (i < sList.size() && IsRefSpace(sList[i]))
            ++i;
        size_t end = i;
        while (end < sList.size() && !IsRefSpace(sList[end]))
            ++end;
        if (end - i == length && sList.compare(i, length, pToken) == 0)
            return true;
        i = end;
    }
    return false;
}

void AddRef(SPageReferences& references, EPageReference eKind, const std::string& sAddress)
{
    // Attributes that were absent arrive here as empty strings, so the callers need not test for
    // them.
    if (!sAddress.empty())
        references.vReferences.push_back(SPageReference{eKind, sAddress});
}

void NoteRefTag(const SRefTag& tag, SPageReferences& references)
{
    switch (tag.eElement)
    {
    case ERE_Link:
        // Tested first, so a link that is both "preload" and "stylesheet" is added once, as a
        // style sheet.
        if (HasToken(tag.sRel, "stylesheet"))
            AddRef(references, EPR_StyleSheet, tag.sHref);
        else if (HasToken(tag.sRel, "preload") || HasToken(tag.sRel, "modulepreload"))
            AddRef(references, EPR_Other, tag.sHref);
        break;
    case ERE_Script:
        AddRef(references, EPR_Script, tag.sSrc);
        break;
    case ERE_Base:
        // The first base with an address holds; later ones change nothing.
        if (!references.bHasBase && !tag.sHref.empty())
        {
            references.bHasBase = true;
            references.sBase = tag.sHref;
        }
        break;
    case ERE_Object:
        AddRef(references, EPR_Other, tag.sData);
        break;
    case ERE_Source:
    case ERE_Frame:
        AddRef(references, EPR_Other, tag.sSrc);
        break;
    case ERE_Video:
        AddRef(references, EPR_Other, tag.sSrc);
        AddRef(references, EPR_Other, tag.sPoster);
        break;
    case ERE_Input:
        // ReadRefTag has lowered the type, so "IMAGE" matches as well.
        if (tag.sType == "image")
            AddRef(references, EPR_Other, tag.sSrc);
        break;
    default:
        break;
    }
}

// Where the element's end tag begins ("</name" followed by a space, "/" or
// ">", in any case), or the text's end.
size_t FindEndTag(std::string_view sText, size_t uFrom, std::string_view sName)
{
    for (size_t at = sText.find("</", uFrom); at != kRefNpos; at = sText.find("</", at + 2))
    {
        const size_t after = at + 2 + sName.size();
        // The name no longer fits before the end of the text, so no later "</" can match either.
        if (after > sText.size())
            break;
        bool bSame = true;
        for (size_t k = 0; k < sName.size() && bSame; ++k)
            bSame = LowerRef(sText[at + 2 + k]) == sName[k];
        // The byte after the name decides: "</scripts>" does not end a script. sName must be lower
        // case, since only the page's side is lowered.
        if (bSame && (after == sText.size() || IsRefSpace(sText[after]) || sText[after] == '/' || sText[after] == '>'))
            return at;
    }
    return sText.size();
}
} // namespace

void HTMLParser::GetPageReferences(std::string_view sText, SPageReferences& references)
{
    // Drops whatever an earlier call left in the caller's object.
    references = SPageReferences();
    const size_t n = sText.size();
    SRefTag tag;
    size_t p = 0;
    while (p < n)
    {
        p = kRefTagOpen.FindFirst(sText.data(), p, n);
        // A "<" needs at least one byte after it, which also keeps the read of sText[p + 1] inside
        // the text.
        if (p + 1 >= n)
            break;
        const char next = sText[p + 1];
        // Must come before the "!" case below, which would end a comment at the first ">" inside
        // it.
        if (sText.compare(p, 4, "<!--") == 0)
        {
            const size_t close = sText.find("-->", p + 4);
            p = close == kRefNpos ? n : close + 3;
            continue;
        }
        if (next == '!' || next == '?')
        {
            const size_t close = sText.find('>', p + 2);
            p = close == kRefNpos ? n : close + 1;
            continue;
        }
        // Not the start of a tag, as in "a < b": only the "<" is passed, and the scan goes on with
        // the byte after it.
        if (!IsRefLetter(next) && !(next == '/' && p + 2 < n && IsRefLetter(sText[p + 2])))
        {
            ++p;
            continue;
        }
        tag.Reset();
        p = ReadRefTag(sText, p, tag);
        if (tag.bEndTag || tag.eElement == ERE_Other)
            continue;
        NoteRefTag(tag, references);
        if (tag.eElement != ERE_Script && tag.eElement != ERE_Style && tag.eElement != ERE_Frame &&
            tag.eElement != ERE_RawText)
            continue;
        // p is just after the start tag here, so p to end is the element's text. For
        // "<style>a{}</style>" at the start of a page that is 7 to 10.
        const size_t end = FindEndTag(sText, p, tag.aName);
        // The text of a script with a src is skipped but not recorded.
        if (tag.eElement == ERE_Script && !tag.bHasSrc)
            references.vInlineScripts.emplace_back(p, end);
        else if (tag.eElement == ERE_Style)
            references.vInlineStyles.emplace_back(p, end);
        // The scan resumes on the end tag itself, which the next round reads and ignores.
        p = end;
    }
}
