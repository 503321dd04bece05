#include "QuickSearchRows.h"

#include "FileNamesMatchedList.h"

#include <glib.h>

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace
{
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

void QuickSearchRows::build(const FilesInfoMap& files)
{
    m_vEntries.clear();
    m_mOrigins.clear();
    m_vEntries.reserve(files.size());
    for (auto it = files.begin(); it != files.end(); ++it)
    {
        if (it->second.empty())
            continue;
        std::string sName = Nfc(it->first);
        m_mOrigins[sName].vFrom.push_back(it);
        m_vEntries.emplace_back(std::move(sName), static_cast<int64_t>(it->second.front().lFileSystemLastSave));
    }
}

void QuickSearchRows::filter(FileNamesMatchedList& filter, const std::string& sTyped, bool bCaseSensitive,
                             bool bAlphabetical, std::vector<FileSearchItem>& rRows)
{
    const int kUtf8 = 2048;
    const int kCaseless = 1;
    filter.m_vNames = m_vEntries;
    filter.SetRegex(sTyped == "*" ? std::string() : sTyped);
    filter.m_iOptions = kUtf8 | (bCaseSensitive ? 0 : kCaseless);
    const bool bRan = filter.Execute(bCaseSensitive, bAlphabetical);
    rRows.clear();
    if (bRan)
        appendRows(filter.m_vNames, filter.m_vMatches, rRows);
    if (!bRan || filter.m_vNames.empty())
    {
        rRows.clear();
        FileSearchItem none;
        none.setLabel("No Results Found");
        none.m_iSearchItemType = FileSearchItem::EST_NoResults;
        rRows.push_back(std::move(none));
    }
}

// Names that are equal in form C come from different stored names: each
// kept entry takes the next of them, in map order.
void QuickSearchRows::appendRows(const std::vector<FileNameEntry>& vKept,
                                 const std::vector<std::vector<unsigned int>>& vMatches, std::vector<FileSearchItem>& rRows)
{
    for (auto& origins : m_mOrigins)
        origins.second.uNext = 0;
    static const std::vector<unsigned int> kNoMatches;
    for (size_t u = 0; u < vKept.size(); ++u)
    {
        auto it = m_mOrigins.find(vKept[u].first);
        if (it == m_mOrigins.end() || it->second.uNext >= it->second.vFrom.size())
            continue;
        const FilesInfoMap::const_iterator from = it->second.vFrom[it->second.uNext++];
        getItemsWithFilename(vKept[u].first, from->second, u < vMatches.size() ? vMatches[u] : kNoMatches, rRows);
    }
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
