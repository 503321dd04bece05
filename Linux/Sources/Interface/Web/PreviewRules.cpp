/*
 * Works out the preview's decisions from plain values. The functions keep nothing between calls;
 * what has to last sits in structures the caller passes in, such as SScrollState. For a re-render
 * SetBasePath comes first, and ApplyReadScroll follows only when it returned true and the page has
 * given its position. Malformed input is not reported as an error but yields 0, an empty text or a
 * skipped element. Text on its way out is escaped for its target, by JsString for scripts and by
 * EscapeMarkup for the image page.
 */
#include "PreviewRules.h"

#include "SpecialProtocol.h"

#include <json/reader.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace PreviewRules
{
bool SetBasePath(SScrollState& state, const std::string& sPath)
{
    bool bRead = false;
    if (sPath == state.sBasePath)
    {
        // The position stays as it is here; ApplyReadScroll overwrites both values with the page's
        // answer.
        if (state.bOriginalEnded)
            bRead = true;
        else
            state.iX = state.iSavedX;
    }
    else
    {
        state.iX = 0;
        state.iY = 0;
    }
    state.sBasePath = sPath;
    return bRead;
}

void ApplyReadScroll(SScrollState& state, const std::string& sX, const std::string& sY)
{
    state.iX = LeadingInteger(sX);
    state.iY = LeadingInteger(sY);
}

// Reads like a lenient integer parser: leading blanks and one sign are accepted and anything after
// the digits is ignored, so " -12.5px" gives -12.
int LeadingInteger(const std::string& sText)
{
    std::size_t i = 0;
    while (i < sText.size() && (sText[i] == ' ' || sText[i] == '\t' || sText[i] == '\n'))
        ++i;
    const std::size_t uStart = i;
    if (i < sText.size() && (sText[i] == '-' || sText[i] == '+'))
        ++i;
    long long llValue = 0;
    bool bDigits = false;
    for (; i < sText.size() && sText[i] >= '0' && sText[i] <= '9'; ++i)
    {
        bDigits = true;
        // Capping at 2^31 after each digit keeps a long run of digits from overflowing.
        // 99999999999 stays at 2147483648 here and is returned as 2147483647.
        llValue = std::min<long long>(llValue * 10 + (sText[i] - '0'), 1LL << 31);
    }
    if (!bDigits)
        return 0;
    // At least one digit was read, so uStart lies within the text.
    if (sText[uStart] == '-')
        llValue = -llValue;
    return static_cast<int>(std::max<long long>(std::min<long long>(llValue, 0x7FFFFFFF), -0x7FFFFFFF));
}

std::string LastPathComponent(const std::string& sPath)
{
    std::string s = sPath;
    // Trailing slashes do not count, so "/site/css//" gives "css". A lone "/" is kept by the loop
    // and then gives an empty name.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    const std::size_t uSlash = s.rfind('/');
    return uSlash == std::string::npos ? s : s.substr(uSlash + 1);
}

std::string PathExtension(const std::string& sPath)
{
    const std::string sName = LastPathComponent(sPath);
    const std::size_t uDot = sName.rfind('.');
    // A dot at the start belongs to the name, so ".htaccess" has no extension, while "a.tar.gz"
    // has "gz".
    return uDot == std::string::npos || uDot == 0 ? std::string() : sName.substr(uDot + 1);
}

std::string TitleOf(const std::string& sPath)
{
    const std::string sTitle = sPath == "/" ? std::string() : LastPathComponent(sPath);
    return sTitle.empty() ? std::string("Preview") : sTitle;
}

SResourceReport GroupResources(const std::vector<std::string>& vLoaded, const std::string& sBasePath,
                               const std::function<EResourceGroup(const std::string&)>& groupOf)
{
    SResourceReport report;
    std::vector<std::string> vGroups[ERG_Count];
    for (const std::string& sPath : vLoaded)
    {
        if (sPath == sBasePath)
            continue;
        const EResourceGroup eGroup = groupOf(sPath);
        // The group is an index into vGroups, so ERG_None and values past the last group must not
        // get through.
        if (eGroup <= ERG_None || eGroup >= ERG_Count)
            continue;
        vGroups[eGroup].push_back(sPath);
        // vKept keeps the order of loading; only the groups are sorted.
        report.vKept.push_back(sPath);
    }
    for (auto& vGroup : vGroups)
        std::sort(vGroup.begin(), vGroup.end());
    report.lStyles.assign(vGroups[ERG_Style].begin(), vGroups[ERG_Style].end());
    // The groups follow in the order of the enum, so lRelated begins with the same paths as
    // lStyles.
    for (const auto& vGroup : vGroups)
        report.lRelated.insert(report.lRelated.end(), vGroup.begin(), vGroup.end());
    return report;
}

// Stops at the shorter of the two lists. After a previous extension of "css", the paths a.css and
// b.js give the titles a.css, --- and b.js, the middle one with id -1. The by-value parameter
// carries the extension from entry to entry; an empty one puts no separator before the next.
void AppendRelated(SRelatedEntries& entries, const std::vector<std::string>& vPaths, const std::vector<int>& vIds,
                   std::string sPreviousExtension)
{
    for (std::size_t i = 0; i < vPaths.size() && i < vIds.size(); ++i)
    {
        const std::string sExtension = PathExtension(vPaths[i]);
        if (sExtension != sPreviousExtension && !sPreviousExtension.empty())
        {
            entries.vTitles.push_back("---");
            entries.vIds.push_back(-1);
        }
        entries.vTitles.push_back(LastPathComponent(vPaths[i]));
        entries.vIds.push_back(vIds[i]);
        sPreviousExtension = sExtension;
    }
}

// Rises, holds and falls in a straight line: 0.5 at 100 ms, 1 from 200 ms, 0.5 again at 1100 ms,
// as 400 of the 800 ms of fading have passed, and -1 from 1500 ms. Zero is thus a valid alpha
// before the start, and only a negative value means the end.
double HudAlpha(int iMs)
{
    if (iMs < 0)
        return 0.0;
    if (iMs < kHudFadeInMs)
        return static_cast<double>(iMs) / kHudFadeInMs;
    if (iMs < kHudFadeInMs + kHudStayMs)
        return 1.0;
    const int iOut = iMs - kHudFadeInMs - kHudStayMs;
    if (iOut >= kHudFadeOutMs)
        return -1.0;
    return 1.0 - static_cast<double>(iOut) / kHudFadeOutMs;
}

// A host at (100, 50) of 800 by 600 gives (350, 320). On a host smaller than the notice the corner
// falls outside the host.
void HudOrigin(int iX, int iY, int iWidth, int iHeight, int& iOriginX, int& iOriginY)
{
    iOriginX = iX + iWidth / 2 - kHudWidth / 2;
    iOriginY = iY + iHeight / 2 - kHudHeight / 2;
}

EPreviewKey KeyAction(bool bEditMode, bool bEditing, int cChar, bool bShift, bool bCommand)
{
    if (cChar == 0)
        return EPK_NotConsumed;
    // Backspace navigates without the command key, but only outside edit mode, where it must
    // remain free to delete text. This test has to precede the next one, which turns away keys
    // without command.
    if (cChar == 127 && !bEditMode)
        return bShift ? EPK_Forward : EPK_Back;
    if (!bEditing || !bCommand)
        return EPK_NotConsumed;
    // Both cases are listed because Shift or Caps Lock may deliver the capital letter.
    switch (cChar)
    {
    case 'c':
    case 'C':
        return EPK_Copy;
    case 'v':
    case 'V':
        return EPK_Paste;
    case 'x':
    case 'X':
        return EPK_Cut;
    case 'z':
    case 'Z':
        return bShift ? EPK_Redo : EPK_Undo;
    default:
        return EPK_NotConsumed;
    }
}

std::string ParentCssPath(const std::string& sAddress)
{
    // An address without a scheme separator gives no path.
    if (sAddress.find("://") == std::string::npos)
        return std::string();
    return SpecialProtocol::DecodedUrlPath(sAddress);
}

std::list<SClickedSelector> ParseClickedSelectors(const std::string& sJson)
{
    std::list<SClickedSelector> lSelectors;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> pReader(builder.newCharReader());
    Json::Value root;
    std::string sErrors;
    if (!pReader->parse(sJson.data(), sJson.data() + sJson.size(), &root, &sErrors) || !root.isArray())
        return lSelectors;
    for (const Json::Value& item : root)
    {
        if (!item.isObject())
            continue;
        SClickedSelector selector;
        // The item is const, so a missing member reads as null and fails the string test.
        const Json::Value& text = item["selector"];
        if (text.isString())
            selector.sSelector = text.asString();
        const Json::Value& sheet = item["parentCSS"];
        if (sheet.isString())
            selector.sCssPath = ParentCssPath(sheet.asString());
        // An object with neither member still adds an entry.
        lSelectors.push_back(selector);
    }
    return lSelectors;
}

std::string JsString(const std::string& sText)
{
    std::string sOut = "\"";
    for (std::size_t i = 0; i < sText.size(); ++i)
    {
        // Unsigned, because with a signed char the bytes of multi-byte UTF-8 characters would be
        // negative and pass for control characters below 0x20.
        const auto c = static_cast<unsigned char>(sText[i]);
        switch (c)
        {
        case '"':
            sOut += "\\\"";
            break;
        case '\\':
            sOut += "\\\\";
            break;
        case '\n':
            sOut += "\\n";
            break;
        case '\r':
            sOut += "\\r";
            break;
        case '\t':
            sOut += "\\t";
            break;
        case '<':
        case '>':
        case '&':
        case '\'':
        {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            sOut += buf;
            break;
        }
        default:
            if (c < 0x20 || c == 0x7F)
            {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                sOut += buf;
            }
            // U+2028 and U+2029 end a line in older script engines.
            else if (c == 0xE2 && i + 2 < sText.size() && static_cast<unsigned char>(sText[i + 1]) == 0x80 &&
                     (static_cast<unsigned char>(sText[i + 2]) == 0xA8 || static_cast<unsigned char>(sText[i + 2]) == 0xA9))
            {
                sOut += static_cast<unsigned char>(sText[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
                // Steps over the two bytes that follow 0xE2; the loop's own increment covers the
                // first.
                i += 2;
            }
            else
                sOut += static_cast<char>(c);
        }
    }
    return sOut + "\"";
}

namespace
{
// Serves both attribute values and element text, hence both kinds of quotes. One pass over the
// input means that the ampersands it inserts are not escaped again.
std::string EscapeMarkup(const std::string& sText)
{
    std::string sOut;
    for (char c : sText)
    {
        switch (c)
        {
        case '&':
            sOut += "&amp;";
            break;
        case '<':
            sOut += "&lt;";
            break;
        case '>':
            sOut += "&gt;";
            break;
        case '"':
            sOut += "&quot;";
            break;
        case '\'':
            sOut += "&#39;";
            break;
        default:
            sOut += c;
        }
    }
    return sOut;
}
} // namespace

std::string ImagePage(const std::string& sFileAddress, const std::string& sFileName, int iWidth, int iHeight)
{
    return "<!DOCTYPE html><body style=\"background-color:#fff;\">"
           "<div style=\"width:100%; height:100%; margin:0 auto;text-align:center\">"
           "<img style=\"max-height:80%;max-width:90%;\" src=\"" +
           EscapeMarkup(sFileAddress) +
           "\"><p style=\"color:#333;font-family:sans-serif;font-size:13px;font-weight:bold;\">" +
           EscapeMarkup(sFileName) + " (" + std::to_string(iWidth) + "x" + std::to_string(iHeight) +
           ")</p></div></body>";
}
} // namespace PreviewRules
