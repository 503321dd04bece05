#pragma once

#include "FileNamesCompare.h"
#include "FileSearchItem.h"
#include "KeptThread.h"
#include "SFileInfo.h"

class FileNamesMatchedList;

#include <atomic>
#include <cstdint>
#include <memory>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

typedef std::map<std::string, std::list<SFileInfoExt>> FilesInfoMap;

// The rows of the quick file search, without widgets: the file-name filter's
// input built from the managed files grouped by name, and the rows of the
// names the filter kept.
class QuickSearchRows
{
public:
    QuickSearchRows();
    ~QuickSearchRows();

    // One entry per name of files, in map order: the name in normalization
    // form C (bytes as they are when not UTF-8) and the disk time of its
    // first file. Each entry remembers the name it came from, so a name
    // stored decomposed still finds its files. Call again after files changes.
    void build(const FilesInfoMap& files);
    // Reads the disk time of a path; called on another thread.
    using DiskTime = std::function<int64_t(const std::string& sPath)>;
    // The same, but the disk times are read on another thread with
    // fnDiskTime, from the path mTimePaths gives for a file id or else the
    // file's own: only newest first waits for them.
    void build(const FilesInfoMap& files, const std::map<int, std::string>& mTimePaths, DiskTime fnDiskTime);
    const std::vector<FileNameEntry>& entries();

    // Runs the filter over the entries: the rows become those of every kept
    // name, in the filter's order, or the single "No Results Found" row when
    // the filter fails or keeps nothing. "*" lists every name. The names stay
    // here: the filter only answers which it keeps, in the order of all the
    // names, which is sorted once per build. A text that only adds to the
    // last one is run over the names kept last.
    void filter(FileNamesMatchedList& filter, const std::string& sTyped, bool bCaseSensitive, bool bAlphabetical);

    size_t rowCount() const { return m_bNoResults ? 1 : m_vRowKept.size(); }
    // A row, made with the other rows of its name when first asked for, so
    // only the rows shown cost anything; null past the end.
    const FileSearchItem* row(size_t uRow) const;

    // The rows of one name: one per file, told apart by their folders.
    static void getItemsWithFilename(const std::string& sName, const std::list<SFileInfoExt>& files,
                                     const std::vector<unsigned int>& vMatches, std::vector<FileSearchItem>& rRows);

    // Gives rows of equal labels " - " and as many of their last folders as
    // tell them apart.
    static void solveEqualNames(std::vector<FileSearchItem>& rRows);

    // The row selected after moving by delta from selected (-1 for none);
    // -1 when there are no rows.
    static int movedRow(int iSelected, int iDelta, int iCount);

    // Normalization form C of valid UTF-8; other bytes are kept as they are.
    static std::string Nfc(const std::string& s);

private:
    bool narrows(const std::string& sPattern, bool bCaseSensitive, bool bAlphabetical) const;
    const std::vector<uint32_t>& order(bool bAlphabetical);
    void takeNames(const FilesInfoMap& files);
    void takeDiskTimes();
    void keepAmong(FileNamesMatchedList& filter, const std::vector<uint32_t>& vOrder, bool bEvery);

    std::vector<FileNameEntry> m_vEntries;
    // The files of each entry: the stored name it came from.
    std::vector<const std::list<SFileInfoExt>*> m_vEntryFiles;
    std::vector<uint32_t> m_vEntryFileCount;
    // The entries by name and newest first, sorted when first needed.
    std::vector<uint32_t> m_vAlphabetical;
    std::vector<uint32_t> m_vNewest;
    // The disk times being read, and the newest-first order they give, on
    // a thread made with the rows: the first build can come while a long
    // text is being filled.
    using DiskTimes = std::pair<std::vector<int64_t>, std::vector<uint32_t>>;
    std::future<DiskTimes> m_diskTimes;
    std::shared_ptr<std::atomic<bool>> m_pDropTimes;
    KeptThread m_diskTimesThread;

    bool m_bLastRan = false;
    std::string m_sLastPattern;
    bool m_bLastCaseSensitive = false;
    bool m_bLastAlphabetical = true;

    // The last run: the kept entries in order with their match points in one
    // buffer (from start to end), each kept entry's first row, and each row's
    // kept entry.
    std::vector<uint32_t> m_vKept;
    std::vector<unsigned int> m_vOffsets;
    std::vector<size_t> m_vOffsetStart;
    std::vector<size_t> m_vOffsetEnd;
    std::vector<uint32_t> m_vCandidates;
    // Scratch of a walk over every name: whether each was kept, and where
    // its match points begin.
    std::vector<unsigned char> m_vEntryKept;
    std::vector<size_t> m_vEntryStart;
    std::vector<uint32_t> m_vFirstRow;
    std::vector<uint32_t> m_vRowKept;
    bool m_bNoResults = false;
    FileSearchItem m_noResults;
    mutable std::unordered_map<size_t, FileSearchItem> m_mMade;
};
