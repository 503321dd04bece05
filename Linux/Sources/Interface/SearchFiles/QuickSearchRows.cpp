/*
 * Turns a map of file names into the rows of the quick search. build() takes the names in form C
 * and sorts them; filter() tests them against the typed text and keeps only indexes and match
 * offsets; row() makes the items of a name when one of its rows is first asked for. Times from the
 * disk can be read by a job on another thread, and takeDiskTimes() merges them when first needed.
 * The entries point into the caller's map, so it must outlive them, and filter() has to run after
 * build() before rows are read.
 */
#include "QuickSearchRows.h"

#include "FileNamesMatchedList.h"

#include <glib.h>

#include <algorithm>
#include <iterator>
#include <numeric>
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
    // The last component is the file's own name: "/a/x/f.c" leaves "/", "a" and "x".
    if (!vComponents.empty())
        vComponents.pop_back();
    return vComponents;
}

// Writes the folders just as ExtendSuffixes() would once it had taken them all ("/", "a", "x" give
// "/a/x"), so the two texts can be compared.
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

// One row among those of the same name: the folders not yet used, and the text built from those
// already taken off the end.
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

// Walks from the last row up, so each suffix is looked up among the rows below it. Rows without a
// suffix never count as repeated.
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

// Form C makes names typed or stored with separate accents compare equal. ASCII text has nothing
// to compose and is returned at once; text that is not UTF-8 stays as it is.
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

QuickSearchRows::QuickSearchRows() = default;

QuickSearchRows::~QuickSearchRows()
{
    // A job still reading times stops before its next path instead of going through the rest.
    if (m_pDropTimes != nullptr)
        *m_pDropTimes = true;
}

// Returns without waiting for the disk: the alphabetical order is made here, the newest-first one
// by the job. Its paths are copied in entry order, so the time at index u belongs to entry u.
void QuickSearchRows::build(const FilesInfoMap& files, const std::map<int, std::string>& mTimePaths, DiskTime fnDiskTime)
{
    takeNames(files);
    order(true);
    std::vector<std::string> vPaths;
    vPaths.reserve(m_vEntryFiles.size());
    for (const std::list<SFileInfoExt>* pFiles : m_vEntryFiles)
    {
        const auto it = mTimePaths.find(pFiles->front().iFileID);
        vPaths.push_back(it != mTimePaths.end() ? it->second : pFiles->front().sFilePath);
    }
    m_vNewest.clear();
    // Each build has its own flag, so a job dropped earlier keeps seeing its raised one.
    m_pDropTimes = std::make_shared<std::atomic<bool>>(false);
    // Shared because std::function needs a callable it can copy and a packaged_task can only be
    // moved. The job uses its own copies and none of the members, so it needs no lock.
    auto pTask = std::make_shared<std::packaged_task<DiskTimes()>>(
        [vPaths = std::move(vPaths), fnDiskTime = std::move(fnDiskTime), pDrop = m_pDropTimes]
        {
            std::vector<FileNameEntry> vTimed(vPaths.size());
            std::vector<int64_t> vTimes(vPaths.size());
            for (size_t u = 0; u < vPaths.size() && !pDrop->load(); ++u)
                vTimed[u].second = vTimes[u] = fnDiskTime(vPaths[u]);
            // Newest first looks at the times alone.
            std::vector<uint32_t> vOrder(vPaths.size());
            std::iota(vOrder.begin(), vOrder.end(), 0u);
            FileNamesList::SortEntries(vTimed, vOrder, false);
            return std::make_pair(std::move(vTimes), std::move(vOrder));
        });
    m_diskTimes = pTask->get_future();
    m_diskTimesThread.post([pTask] { (*pTask)(); });
}

// Blocks until the job is done. get() leaves the future invalid, so the merge happens once per
// build and later calls return at once.
void QuickSearchRows::takeDiskTimes()
{
    if (!m_diskTimes.valid())
        return;
    auto [vTimes, vOrder] = m_diskTimes.get();
    for (size_t u = 0; u < vTimes.size() && u < m_vEntries.size(); ++u)
        m_vEntries[u].second = vTimes[u];
    m_vNewest = std::move(vOrder);
}

const std::vector<FileNameEntry>& QuickSearchRows::entries()
{
    takeDiskTimes();
    return m_vEntries;
}

void QuickSearchRows::build(const FilesInfoMap& files)
{
    takeNames(files);
    // Sorted here, with the names, so that no keystroke waits for it.
    order(true);
    order(false);
}

void QuickSearchRows::takeNames(const FilesInfoMap& files)
{
    // Times still being read for older names are not wanted any more.
    if (m_pDropTimes != nullptr)
        *m_pDropTimes = true;
    // Letting go of a packaged_task's future does not wait for the task; its result is simply not
    // taken.
    m_diskTimes = {};
    // The kept indexes belong to the old entries, so the next filter() must test every name.
    m_bLastRan = false;
    m_vEntries.clear();
    m_vEntryFiles.clear();
    m_vEntryFileCount.clear();
    m_vAlphabetical.clear();
    m_vNewest.clear();
    m_vEntries.reserve(files.size());
    m_vEntryFiles.reserve(files.size());
    for (auto it = files.begin(); it != files.end(); ++it)
    {
        if (it->second.empty())
            continue;
        m_vEntries.emplace_back(Nfc(it->first), static_cast<int64_t>(it->second.front().lFileSystemLastSave));
        // Points at the map's own list, which must stay alive and unchanged until the next build;
        // the file count taken beside it fixes how many rows the name gets.
        m_vEntryFiles.push_back(&it->second);
        m_vEntryFileCount.push_back(static_cast<uint32_t>(it->second.size()));
    }
}

const std::vector<uint32_t>& QuickSearchRows::order(bool bAlphabetical)
{
    // Done before the size test below: the job's order fills m_vNewest, and the sort is then
    // skipped.
    if (!bAlphabetical)
        takeDiskTimes();
    std::vector<uint32_t>& vOrder = bAlphabetical ? m_vAlphabetical : m_vNewest;
    // A size that differs from the entries' means not sorted yet, as takeNames() empties both
    // orders.
    if (vOrder.size() != m_vEntries.size())
    {
        vOrder.resize(m_vEntries.size());
        std::iota(vOrder.begin(), vOrder.end(), 0u);
        FileNamesList::SortEntries(m_vEntries, vOrder, bAlphabetical);
    }
    return vOrder;
}

// Filtering the names in their sorted order gives the filter's own list:
// its sort is stable and filtering keeps the order. Equal names in form C
// keep their map order too, so each kept entry lists its own stored name.
void QuickSearchRows::filter(FileNamesMatchedList& filter, const std::string& sTyped, bool bCaseSensitive,
                             bool bAlphabetical)
{
    const int kUtf8 = 2048;
    const int kCaseless = 1;
    const std::string sPattern = sTyped == "*" ? std::string() : sTyped;
    // Asked before the m_sLast and m_bLast fields are overwritten below, as it compares with the
    // previous call.
    const bool bNarrows = narrows(sPattern, bCaseSensitive, bAlphabetical);
    filter.SetRegex(sPattern);
    filter.m_iOptions = kUtf8 | (bCaseSensitive ? 0 : kCaseless);
    const bool bRan = !m_vEntries.empty() && filter.Begin(bCaseSensitive);
    // The names kept last time become the candidates, already in the wanted order, and must be
    // moved away before m_vKept is cleared.
    if (bNarrows)
        m_vCandidates.swap(m_vKept);
    m_vKept.clear();
    m_vOffsets.clear();
    m_vOffsetStart.clear();
    m_vOffsetEnd.clear();
    if (bRan)
        keepAmong(filter, bNarrows ? m_vCandidates : order(bAlphabetical), !bNarrows);
    m_bLastRan = bRan;
    m_sLastPattern = sPattern;
    m_bLastCaseSensitive = bCaseSensitive;
    m_bLastAlphabetical = bAlphabetical;
    m_mMade.clear();
    m_vFirstRow.clear();
    m_vRowKept.clear();
    // Gives each file of a kept name its own row. Kept names with 2, 1 and 3 files make
    // m_vFirstRow 0, 2, 3 and m_vRowKept 0, 0, 1, 2, 2, 2.
    for (size_t u = 0; u < m_vKept.size(); ++u)
    {
        m_vFirstRow.push_back(static_cast<uint32_t>(m_vRowKept.size()));
        m_vRowKept.insert(m_vRowKept.end(), m_vEntryFileCount[m_vKept[u]], static_cast<uint32_t>(u));
    }
    m_bNoResults = m_vRowKept.empty();
    if (m_bNoResults && m_noResults.label().empty())
    {
        m_noResults.setLabel("No Results Found");
        m_noResults.m_iSearchItemType = FileSearchItem::EST_NoResults;
    }
}

// The names are tested in load order, which walks memory in sequence: every
// name, or only the candidates when there are. The kept ones are then taken
// in the given order.
void QuickSearchRows::keepAmong(FileNamesMatchedList& filter, const std::vector<uint32_t>& vOrder, bool bEvery)
{
    const size_t n = m_vEntries.size();
    m_vEntryKept.assign(n, bEvery ? 1 : 0);
    for (size_t u = 0; !bEvery && u < vOrder.size(); ++u)
        m_vEntryKept[vOrder[u]] = 1;
    m_vEntryStart.resize(n);
    for (size_t u = 0; u < n; ++u)
    {
        // Set for skipped names too, because the next entry's start serves as this one's end. If
        // entry 0 adds two offsets, entry 1 is skipped and entry 2 adds one, the starts are 0, 2,
        // 2 and entry 2 owns offset 2 alone.
        m_vEntryStart[u] = m_vOffsets.size();
        if (m_vEntryKept[u] != 0)
            m_vEntryKept[u] = filter.Keeps(m_vEntries[u].first, m_vOffsets) ? 1 : 0;
    }
    for (uint32_t uEntry : vOrder)
    {
        if (m_vEntryKept[uEntry] == 0)
            continue;
        m_vKept.push_back(uEntry);
        m_vOffsetStart.push_back(m_vEntryStart[uEntry]);
        m_vOffsetEnd.push_back(uEntry + 1 < n ? m_vEntryStart[uEntry + 1] : m_vOffsets.size());
    }
}

// Every name that holds the longer text in order holds the shorter one; the
// names' order is the same when the options are. Texts that are not UTF-8
// are matched byte by byte, which the characters of the shorter text may not.
bool QuickSearchRows::narrows(const std::string& sPattern, bool bCaseSensitive, bool bAlphabetical) const
{
    // After "ab", typing "abc" tests only the kept names; going back to "a" tests them all again.
    return m_bLastRan && bCaseSensitive == m_bLastCaseSensitive && bAlphabetical == m_bLastAlphabetical &&
           sPattern.size() > m_sLastPattern.size() && sPattern.compare(0, m_sLastPattern.size(), m_sLastPattern) == 0 &&
           IsUtf8(sPattern) && IsUtf8(m_sLastPattern);
}

// Items are made on demand and kept in m_mMade. The pointer holds until the next filter(), which
// empties that map.
const FileSearchItem* QuickSearchRows::row(size_t uRow) const
{
    if (m_bNoResults)
        return uRow == 0 ? &m_noResults : nullptr;
    if (uRow >= m_vRowKept.size())
        return nullptr;
    auto made = m_mMade.find(uRow);
    if (made != m_mMade.end())
        return &made->second;
    const uint32_t uKept = m_vRowKept[uRow];
    const std::vector<unsigned int> vMatches(m_vOffsets.begin() + static_cast<std::ptrdiff_t>(m_vOffsetStart[uKept]),
                                             m_vOffsets.begin() + static_cast<std::ptrdiff_t>(m_vOffsetEnd[uKept]));
    // All rows of the name are made together, since telling them apart needs every path. With the
    // 2, 1 and 3 files above, asking for row 4 makes rows 3, 4 and 5.
    std::vector<FileSearchItem> vRows;
    getItemsWithFilename(m_vEntries[m_vKept[uKept]].first, *m_vEntryFiles[m_vKept[uKept]], vMatches, vRows);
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
        // Converted while the label is still the bare name. A suffix added later goes at the end,
        // so the character numbers stay right.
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
    // The extension comes first, so equal names get at least one folder, even when only one pass
    // is needed.
    while (ExtendSuffixes(vNames) && !AllDistinct(vNames, directories))
    {
    }
    for (size_t u = 0; u < rRows.size(); ++u)
    {
        if (!vNames[u].sSuffix.empty())
            rRows[u].setLabel(rRows[u].label() + " - " + vNames[u].sSuffix);
    }
}

// No selection counts as row -1, so a move by 1 picks row 0. With 10 rows, row 8 moved by 5 stops
// at 9; an empty list gives -1. The sum is made in long long so that it cannot overflow.
int QuickSearchRows::movedRow(int iSelected, int iDelta, int iCount)
{
    if (iCount <= 0)
        return -1;
    const long long llRow = static_cast<long long>(iSelected < 0 ? -1 : iSelected) + iDelta;
    return static_cast<int>(std::clamp<long long>(llRow, 0, iCount - 1));
}
