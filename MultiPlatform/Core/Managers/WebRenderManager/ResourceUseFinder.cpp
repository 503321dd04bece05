/*
 * Decides whether a page uses one resource by turning the addresses in its text into absolute
 * paths and comparing them, as plain strings, with the resource's path. UseOf is the entry: it
 * sends linked sheets to a walk over their imports, and scripts to a word search for the file
 * name. Answers about followed files are kept by path in three maps and are not checked against
 * later edits, so a finder suits one pass over the pages. m_references and m_sFollowed are buffers
 * that the calls overwrite, so nothing may hold on to their contents across calls.
 */
#include "ResourceUseFinder.h"

#include "CSSParserLib/CSSParser.h"
#include "SpecialProtocol.h"

#include <deque>
#include <unordered_set>

namespace
{
// What is remembered of followed files, per kind, before it is forgotten.
const size_t kMostRemembered = 4096;
// The style sheets one @import chain is followed through.
const size_t kMostSheetsFollowed = 256;

bool IsUrlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// ASCII only: a byte of a UTF-8 letter such as "é" is no name byte, so NamesResource takes it for
// the edge of a word.
bool IsNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// "." and ".." segments taken out, as a URL's path has them resolved; a
// trailing "/" stays.
std::string WithoutDotSegments(const std::string& sPath)
{
    std::vector<std::string> vSegments;
    // The path must begin with "/", which is skipped here. "/a/b/../c/" collects a and b, drops b,
    // adds c and comes out as "/a/c/".
    size_t start = 1;
    bool bFolder = false;
    // The "<=" gives a path ending in "/" one more turn with an empty last segment, which is what
    // sets bFolder. An empty segment in the middle is kept, so "/a//b" stays as it is.
    while (start <= sPath.size())
    {
        size_t slash = sPath.find('/', start);
        if (slash == std::string::npos)
            slash = sPath.size();
        const std::string segment = sPath.substr(start, slash - start);
        const bool bLast = slash == sPath.size();
        bFolder = bLast && (segment == "." || segment == ".." || segment.empty());
        if (segment == "..")
        {
            // A ".." at the root has nothing to take out and is ignored: "/../a" gives "/a".
            if (!vSegments.empty())
                vSegments.pop_back();
        }
        else if (segment != "." && !(bLast && segment.empty()))
            vSegments.push_back(segment);
        start = slash + 1;
    }
    std::string sOut;
    for (const std::string& segment : vSegments)
        sOut += "/" + segment;
    if (sOut.empty() || bFolder)
        sOut += '/';
    return sOut;
}

// The scheme of an address, lower case, or empty when it has none.
std::string SchemeOf(const std::string& sAddress)
{
    if (sAddress.empty() || !((sAddress[0] >= 'a' && sAddress[0] <= 'z') || (sAddress[0] >= 'A' && sAddress[0] <= 'Z')))
        return std::string();
    for (size_t i = 1; i < sAddress.size(); ++i)
    {
        const char c = sAddress[i];
        if (c == ':')
        {
            std::string sScheme = sAddress.substr(0, i);
            for (char& b : sScheme)
                b = (b >= 'A' && b <= 'Z') ? static_cast<char>(b - 'A' + 'a') : b;
            return sScheme;
        }
        // A "/" before any colon ends the search, so "a/b:c" is a relative path and has no scheme.
        if (!IsNameByte(c) && c != '+' && c != '.')
            break;
    }
    return std::string();
}
} // namespace

ResourceUseFinder::ResourceUseFinder(const std::string& sResourcePath, FReadText readText)
    : m_sResourcePath(sResourcePath), m_readText(std::move(readText))
{
    // A path that ends in "/" leaves the name empty, and NamesResource then finds it nowhere.
    const size_t slash = sResourcePath.rfind('/');
    m_sFileName = slash == std::string::npos ? sResourcePath : sResourcePath.substr(slash + 1);
}

bool ResourceUseFinder::LocalPath(const std::string& sDocumentPath, const std::string& sAddress, std::string& sPath)
{
    // A URL's parser drops the blanks around it and the tabs and line breaks in it.
    std::string sClean;
    size_t first = 0;
    size_t last = sAddress.size();
    while (first < last && IsUrlSpace(sAddress[first]))
        ++first;
    while (last > first && IsUrlSpace(sAddress[last - 1]))
        --last;
    for (size_t i = first; i < last; ++i)
    {
        const char c = sAddress[i];
        if (c != '\t' && c != '\n' && c != '\r')
            sClean += c == '\\' ? '/' : c;
    }
    // An address that is only a query or a fragment, such as "#top", becomes empty here and stands
    // for no file.
    sClean = sClean.substr(0, sClean.find_first_of("?#"));
    if (sClean.empty())
        return false;
    std::string sRaw;
    const std::string sScheme = SchemeOf(sClean);
    if (sScheme == "file")
    {
        std::string sRest = sClean.substr(5);
        if (sRest.compare(0, 2, "//") == 0)
        {
            const size_t slash = sRest.find('/', 2);
            const std::string sHost = sRest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
            if (!sHost.empty() && sHost != "localhost")
                return false;
            sRest = slash == std::string::npos ? "/" : sRest.substr(slash);
        }
        if (sRest.empty() || sRest[0] != '/')
            return false;
        sRaw = sRest;
    }
    else if (!sScheme.empty() || sClean.compare(0, 2, "//") == 0)
        return false;
    else if (sClean[0] == '/')
        sRaw = sClean;
    else
        sRaw = sDocumentPath.substr(0, sDocumentPath.rfind('/') + 1) + sClean;
    // Decoding comes before the dot segments are resolved, so "%2e%2e" climbs like "..". From
    // "/site/pages/a.html", "../css/m.css" becomes "/site/css/m.css". sPath is written only on
    // success, which lets UseOf keep the page's own path when the base can't be resolved.
    std::string sDecoded;
    if (sRaw.empty() || sRaw[0] != '/' || !SpecialProtocol::PercentDecoded(sRaw, sDecoded))
        return false;
    sPath = WithoutDotSegments(sDecoded);
    return true;
}

// A link outranks a name in a script: a link returns at once, while a name is only noted in bNamed
// until the links and inline styles have been tried.
ResourceUseFinder::EUse ResourceUseFinder::UseOf(const std::string& sPagePath, const std::string& sText)
{
    HTMLParser::GetPageReferences(sText, m_references);
    // A base of another scheme leaves only the file addresses on the disk.
    std::string sBase = sPagePath;
    const bool bLocalBase = !m_references.bHasBase || LocalPath(sPagePath, m_references.sBase, sBase);
    bool bNamed = false;
    std::string sPath;
    for (const SPageReference& reference : m_references.vReferences)
    {
        if (!bLocalBase && SchemeOf(reference.sAddress) != "file")
            continue;
        if (!LocalPath(sBase, reference.sAddress, sPath))
            continue;
        if (sPath == m_sResourcePath || (reference.eKind == EPR_StyleSheet && SheetLeadsToResource(sPath)))
            return EU_Linked;
        // Once one script names the resource the others are not read, as they could not change the
        // answer.
        if (reference.eKind == EPR_Script && !bNamed)
            bNamed = ScriptNamesResource(sPath);
    }
    // The style and script ranges are begin and end offsets into sText, so the view cuts them out
    // without copying.
    const std::string_view page(sText);
    for (const auto& style : m_references.vInlineStyles)
    {
        if (bLocalBase && StyleLeadsToResource(sBase, page.substr(style.first, style.second - style.first)))
            return EU_Linked;
    }
    for (const auto& script : m_references.vInlineScripts)
    {
        if (bNamed)
            break;
        bNamed = NamesResource(page.substr(script.first, script.second - script.first));
    }
    return bNamed ? EU_NamedByScript : EU_None;
}

// An inline style has no path of its own to be remembered under, so its import list is parsed
// anew; only the sheets it leads to are remembered.
bool ResourceUseFinder::StyleLeadsToResource(const std::string& sBase, std::string_view sStyle)
{
    std::vector<std::string> vImports;
    CSSParser::GetImports(sStyle, vImports);
    std::string sPath;
    for (const std::string& sImport : vImports)
    {
        if (LocalPath(sBase, sImport, sPath) && (sPath == m_sResourcePath || SheetLeadsToResource(sPath)))
            return true;
    }
    return false;
}

// Breadth first over the imports, each sheet once: sheets that import each
// other end the walk like any other. When the resource is not reached, no
// sheet met on the way reaches it either.
bool ResourceUseFinder::SheetLeadsToResource(const std::string& sSheetPath)
{
    const auto known = m_mSheetLeads.find(sSheetPath);
    if (known != m_mSheetLeads.end())
        return known->second;
    std::deque<std::string> qPending{sSheetPath};
    std::unordered_set<std::string> setMet{sSheetPath};
    bool bComplete = true;
    while (!qPending.empty())
    {
        // A copy, because pop_front destroys the element that front refers to.
        const std::string sSheet = qPending.front();
        qPending.pop_front();
        // The loop runs over a vector inside m_mImports. Its body must not call ImportsOf, which
        // may clear that map.
        for (const std::string& sImport : ImportsOf(sSheet))
        {
            // Tested before the limit, so the resource is still recognised among the imports of a
            // queued sheet when no more sheets are taken in.
            if (sImport == m_sResourcePath)
            {
                // Only the starting sheet is known to lead there; the others met may lie on
                // branches that don't.
                Remember(m_mSheetLeads, sSheetPath, true);
                return true;
            }
            if (setMet.count(sImport) != 0)
                continue;
            // The starting sheet counts too, so at most 255 others are followed.
            if (setMet.size() == kMostSheetsFollowed)
            {
                bComplete = false;
                continue;
            }
            setMet.insert(sImport);
            qPending.push_back(sImport);
        }
    }
    // A walk cut short proves nothing, so its negative answer is returned but not remembered.
    // After a full walk, whatever a met sheet can reach is in setMet as well, so the answer holds
    // for them all.
    if (bComplete)
    {
        for (const std::string& sSheet : setMet)
            Remember(m_mSheetLeads, sSheet, false);
    }
    return false;
}

const std::vector<std::string>& ResourceUseFinder::ImportsOf(const std::string& sSheetPath)
{
    const auto known = m_mImports.find(sSheetPath);
    if (known != m_mImports.end())
        return known->second;
    // Clearing must come before the new entry is made, or the reference returned would dangle. It
    // also means a caller may use a returned reference only until the next call.
    if (m_mImports.size() >= kMostRemembered)
        m_mImports.clear();
    // The entry exists before the file is read, so an unreadable sheet is remembered as one
    // without imports and is not tried again while the entry lasts.
    std::vector<std::string>& vImports = m_mImports[sSheetPath];
    if (!m_readText(sSheetPath, m_sFollowed))
        return vImports;
    std::vector<std::string> vAddresses;
    CSSParser::GetImports(m_sFollowed, vAddresses);
    std::string sPath;
    for (const std::string& sAddress : vAddresses)
    {
        // Imports resolve against the sheet that holds them, not against the page. Those that
        // stand for no local path are left out.
        if (LocalPath(sSheetPath, sAddress, sPath))
            vImports.push_back(sPath);
    }
    return vImports;
}

bool ResourceUseFinder::ScriptNamesResource(const std::string& sScriptPath)
{
    const auto known = m_mScriptNames.find(sScriptPath);
    if (known != m_mScriptNames.end())
        return known->second;
    // A script that can't be read counts as not naming the resource, and that answer is remembered
    // too.
    const bool bNames = m_readText(sScriptPath, m_sFollowed) && NamesResource(m_sFollowed);
    Remember(m_mScriptNames, sScriptPath, bNames);
    return bNames;
}

// The file name as a word of its own: "a.js" is not named by "data.js".
bool ResourceUseFinder::NamesResource(std::string_view sText) const
{
    // An empty name would be found at every position.
    if (m_sFileName.empty())
        return false;
    for (size_t at = sText.find(m_sFileName); at != std::string_view::npos; at = sText.find(m_sFileName, at + 1))
    {
        const size_t after = at + m_sFileName.size();
        // A dot before the name also joins it to a longer one: "x.a.js" does not name "a.js",
        // while "lib/a.js" does. After the name a dot is allowed, so "a.js.map" counts and
        // "a.json" does not.
        const bool bStarts = at == 0 || (!IsNameByte(sText[at - 1]) && sText[at - 1] != '.');
        const bool bEnds = after == sText.size() || !IsNameByte(sText[after]);
        if (bStarts && bEnds)
            return true;
    }
    return false;
}

void ResourceUseFinder::Remember(std::unordered_map<std::string, bool>& mMemory, const std::string& sPath, bool bAnswer)
{
    // The whole map goes at once, which costs only reading those files again.
    if (mMemory.size() >= kMostRemembered)
        mMemory.clear();
    mMemory[sPath] = bAnswer;
}
