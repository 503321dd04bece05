#include "QuickSearchRows.h"

#include "FileNamesMatchedList.h"

#include <glib.h>

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace
{
bool IsUtf8(const std::string& s)
{
    return g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr);
}

bool IsAscii(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

// A path's folders as the components before the last one: "/" first for an
// absolute path, empty components (doubled or trailing slashes) left out.
std::vector<std::string> Folders(const std::string& sPath)
{
    std::vector<std::string> vComponents;
    if (!sPath.empty() && sPath[0] == '/')
        vComponents.emplace_back("/");
    size_t uAt = 0;
    while (uAt < sPath.size())
    {
        size_t uEnd = sPath.find('/', uAt);
        if (uEnd == std::string::npos)
            uEnd = sPath.size();
        if (uEnd > uAt)
            vComponents.push_back(sPath.substr(uAt, uEnd - uAt));
        uAt = uEnd + 1;
    }
    if (!vComponents.empty())
        vComponents.pop_back();
    return vComponents;
}

std::string Joined(const std::vector<std::string>& vFolders)
{
    std::string sJoined;
    for (const std::string& sFolder : vFolders)
    {
        if (!sJoined.empty() && sJoined != "/")
            sJoined += '/';
        sJoined += sFolder;
    }
    return sJoined;
}

struct SEqualName
{
    std::vector<std::string> vFolders;
    std::string sSuffix;
};

// Takes every row's last folder still left; false when no row had one.
bool ExtendSuffixes(std::vector<SEqualName>& vNames)
{
    bool bTook = false;
    for (SEqualName& name : vNames)
    {
        if (name.vFolders.empty())
            continue;
        const std::string sFolder = name.vFolders.back();
        name.vFolders.pop_back();
        bTook = true;
        if (name.sSuffix.empty())
            name.sSuffix = sFolder;
        else if (sFolder == "/")
            name.sSuffix = "/" + name.sSuffix;
        else
            name.sSuffix = sFolder + "/" + name.sSuffix;
    }
    return bTook;
}

bool AllDistinct(const std::vector<SEqualName>& vNames, const std::unordered_set<std::string>& directories)
{
    std::unordered_set<std::string> later;
    for (size_t u = vNames.size(); u-- > 0;)
    {
        const std::string& sSuffix = vNames[u].sSuffix;
        if (!sSuffix.empty() && later.count(sSuffix) != 0 && directories.count(sSuffix) == 0)
            return false;
        later.insert(sSuffix);
    }
    return true;
}
} // namespace

std::string QuickSearchRows::Nfc(const std::string& s)
{
    if (IsAscii(s) || !g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr))
        return s;
    gchar* pNormal = g_utf8_normalize(s.data(), static_cast<gssize>(s.size()), G_NORMALIZE_NFC);
    if (pNormal == nullptr)
        return s;
    std::string sNormal(pNormal);
    g_free(pNormal);
    return sNormal;
}

QuickSearchRows::QuickSearchRows() : m_pNarrowFilter(std::make_unique<FileNamesMatchedList>()) {}

QuickSearchRows::~QuickSearchRows() = default;

void QuickSearchRows::build(const FilesInfoMap& files)
{
    m_bLastRan = false;
    m_vEntries.clear();
    m_mOrigins.clear();
    m_vEntries.reserve(files.size());
    for (auto it = files.begin(); it != files.end(); ++it)
    {
        if (it->second.empty())
            continue;
        std::string sName = Nfc(it->first);
        m_mOrigins[sName].vFrom.push_back(&it->second);
        m_vEntries.emplace_back(std::move(sName), static_cast<int64_t>(it->second.front().lFileSystemLastSave));
    }
}

void QuickSearchRows::filter(FileNamesMatchedList& filter, const std::string& sTyped, bool bCaseSensitive,
                             bool bAlphabetical)
{
    const int kUtf8 = 2048;
    const int kCaseless = 1;
    const std::string sPattern = sTyped == "*" ? std::string() : sTyped;
    FileNamesMatchedList& run = narrows(sPattern, bCaseSensitive, bAlphabetical) ? *m_pNarrowFilter : filter;
    // Narrowing on our own filter finds the names kept last in place.
    if (&run != m_pNarrowFilter.get())
        run.m_vNames = m_vEntries;
    else if (m_pFilter != &run)
        run.m_vNames = m_pFilter->m_vNames;
    run.SetRegex(sPattern);
    run.m_iOptions = kUtf8 | (bCaseSensitive ? 0 : kCaseless);
    const bool bRan = run.Execute(bCaseSensitive, bAlphabetical);
    m_pFilter = &run;
    m_bLastRan = bRan;
    m_sLastPattern = sPattern;
    m_bLastCaseSensitive = bCaseSensitive;
    m_bLastAlphabetical = bAlphabetical;
    m_mMade.clear();
    m_vKeptFiles.clear();
    m_vFirstRow.clear();
    m_vRowKept.clear();
    ++m_uRun;
    for (size_t u = 0; bRan && u < run.m_vNames.size(); ++u)
    {
        const std::list<SFileInfoExt>* pFiles = nextOrigin(run.m_vNames[u].first);
        m_vKeptFiles.push_back(pFiles);
        m_vFirstRow.push_back(static_cast<uint32_t>(m_vRowKept.size()));
        m_vRowKept.insert(m_vRowKept.end(), pFiles != nullptr ? pFiles->size() : 0, static_cast<uint32_t>(u));
    }
    m_bNoResults = m_vRowKept.empty();
    if (m_bNoResults && m_noResults.label().empty())
    {
        m_noResults.setLabel("No Results Found");
        m_noResults.m_iSearchItemType = FileSearchItem::EST_NoResults;
    }
}

// Every name that holds the longer text in order holds the shorter one; the
// names' order is the same when the options are. Texts that are not UTF-8
// are matched byte by byte, which the characters of the shorter text may not.
bool QuickSearchRows::narrows(const std::string& sPattern, bool bCaseSensitive, bool bAlphabetical) const
{
    return m_bLastRan && m_pFilter != nullptr && bCaseSensitive == m_bLastCaseSensitive &&
           bAlphabetical == m_bLastAlphabetical && sPattern.size() > m_sLastPattern.size() &&
           sPattern.compare(0, m_sLastPattern.size(), m_sLastPattern) == 0 && IsUtf8(sPattern) &&
           IsUtf8(m_sLastPattern);
}

// Names that are equal in form C come from different stored names: each
// kept entry takes the next of them, in map order.
const std::list<SFileInfoExt>* QuickSearchRows::nextOrigin(const std::string& sName)
{
    auto it = m_mOrigins.find(sName);
    if (it == m_mOrigins.end())
        return nullptr;
    SOrigins& origins = it->second;
    if (origins.uRun != m_uRun)
    {
        origins.uRun = m_uRun;
        origins.uNext = 0;
    }
    return origins.uNext < origins.vFrom.size() ? origins.vFrom[origins.uNext++] : nullptr;
}

const FileSearchItem* QuickSearchRows::row(size_t uRow) const
{
    if (m_bNoResults)
        return uRow == 0 ? &m_noResults : nullptr;
    if (uRow >= m_vRowKept.size() || m_pFilter == nullptr)
        return nullptr;
    auto made = m_mMade.find(uRow);
    if (made != m_mMade.end())
        return &made->second;
    const uint32_t uKept = m_vRowKept[uRow];
    static const std::vector<unsigned int> kNoMatches;
    const std::vector<unsigned int>& vMatches =
        uKept < m_pFilter->m_vMatches.size() ? m_pFilter->m_vMatches[uKept] : kNoMatches;
    std::vector<FileSearchItem> vRows;
    getItemsWithFilename(m_pFilter->m_vNames[uKept].first, *m_vKeptFiles[uKept], vMatches, vRows);
    for (size_t u = 0; u < vRows.size(); ++u)
        m_mMade.emplace(m_vFirstRow[uKept] + u, std::move(vRows[u]));
    return &m_mMade.at(uRow);
}

void QuickSearchRows::getItemsWithFilename(const std::string& sName, const std::list<SFileInfoExt>& files,
                                           const std::vector<unsigned int>& vMatches, std::vector<FileSearchItem>& rRows)
{
    std::vector<FileSearchItem> vRows;
    vRows.reserve(files.size());
    for (const SFileInfoExt& file : files)
    {
        FileSearchItem item;
        item.setLabel(sName);
        item.m_sFilename = Nfc(file.sFilePath);
        item.m_iItemId = file.iFileID;
        item.m_bIsModified = file.bIsModified;
        item.m_bIsReference = file.bIsReference;
        item.m_bIsLink = file.bIsLink;
        item.m_bIsValid = file.bIsValid;
        item.setMatchPoints(vMatches);
        vRows.push_back(std::move(item));
    }
    if (vRows.size() >= 2)
        solveEqualNames(vRows);
    std::move(vRows.begin(), vRows.end(), std::back_inserter(rRows));
}

// Passes go on while a suffix is repeated further down, unless it is some
// row's whole folder; they stop too when no folder is left to take.
void QuickSearchRows::solveEqualNames(std::vector<FileSearchItem>& rRows)
{
    std::vector<SEqualName> vNames(rRows.size());
    std::unordered_set<std::string> directories;
    for (size_t u = 0; u < rRows.size(); ++u)
    {
        vNames[u].vFolders = Folders(rRows[u].m_sFilename);
        directories.insert(Joined(vNames[u].vFolders));
    }
    while (ExtendSuffixes(vNames) && !AllDistinct(vNames, directories))
    {
    }
    for (size_t u = 0; u < rRows.size(); ++u)
    {
        if (!vNames[u].sSuffix.empty())
            rRows[u].setLabel(rRows[u].label() + " - " + vNames[u].sSuffix);
    }
}

int QuickSearchRows::movedRow(int iSelected, int iDelta, int iCount)
{
    if (iCount <= 0)
        return -1;
    const long long llRow = static_cast<long long>(iSelected < 0 ? -1 : iSelected) + iDelta;
    return static_cast<int>(std::clamp<long long>(llRow, 0, iCount - 1));
}
