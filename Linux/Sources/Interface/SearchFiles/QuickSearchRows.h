#pragma once

#include "FileNamesCompare.h"
#include "FileSearchItem.h"
#include "SFileInfo.h"

class FileNamesMatchedList;

#include <cstdint>
#include <list>
#include <map>
#include <memory>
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
    const std::vector<FileNameEntry>& entries() const { return m_vEntries; }

    // Runs the filter over the entries: the rows become those of every kept
    // name, in the filter's order, or the single "No Results Found" row when
    // the filter fails or keeps nothing. "*" lists every name. The filter
    // keeps the kept names for the rows until it runs again. A text that
    // only adds to the last one is run over the names kept last, on a filter
    // of our own, so the full filter keeps the order of all the names.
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
    // The stored names an entry name came from, in map order; a run takes
    // them one by one, as often as the filter kept that name.
    struct SOrigins
    {
        std::vector<const std::list<SFileInfoExt>*> vFrom;
        size_t uNext = 0;
        unsigned int uRun = 0;
    };

    const std::list<SFileInfoExt>* nextOrigin(const std::string& sName);
    bool narrows(const std::string& sPattern, bool bCaseSensitive, bool bAlphabetical) const;

    std::vector<FileNameEntry> m_vEntries;
    std::unordered_map<std::string, SOrigins> m_mOrigins;
    unsigned int m_uRun = 0;

    std::unique_ptr<FileNamesMatchedList> m_pNarrowFilter;
    bool m_bLastRan = false;
    std::string m_sLastPattern;
    bool m_bLastCaseSensitive = false;
    bool m_bLastAlphabetical = true;

    // The last run: the filter that holds the kept names and their match
    // points, each kept name's files and first row, and each row's name.
    const FileNamesMatchedList* m_pFilter = nullptr;
    std::vector<const std::list<SFileInfoExt>*> m_vKeptFiles;
    std::vector<uint32_t> m_vFirstRow;
    std::vector<uint32_t> m_vRowKept;
    bool m_bNoResults = false;
    FileSearchItem m_noResults;
    mutable std::unordered_map<size_t, FileSearchItem> m_mMade;
};
