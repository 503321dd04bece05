#pragma once

#include "FileNamesCompare.h"
#include "FileSearchItem.h"
#include "SFileInfo.h"

class FileNamesMatchedList;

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
    // One entry per name of files, in map order: the name in normalization
    // form C (bytes as they are when not UTF-8) and the disk time of its
    // first file. Each entry remembers the name it came from, so a name
    // stored decomposed still finds its files. Call again after files changes.
    void build(const FilesInfoMap& files);
    const std::vector<FileNameEntry>& entries() const { return m_vEntries; }

    // Runs the filter over the entries and replaces rows with its result: the
    // rows of every kept name, or the single "No Results Found" row when the
    // filter fails or keeps nothing. "*" lists every name.
    void filter(FileNamesMatchedList& filter, const std::string& sTyped, bool bCaseSensitive, bool bAlphabetical,
                std::vector<FileSearchItem>& rRows);

    // The rows of the names the filter kept, in its order, with their match
    // points (byte positions in each kept name).
    void appendRows(const std::vector<FileNameEntry>& vKept, const std::vector<std::vector<unsigned int>>& vMatches,
                    std::vector<FileSearchItem>& rRows);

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
    struct SOrigins
    {
        std::vector<FilesInfoMap::const_iterator> vFrom;
        size_t uNext = 0;
    };

    std::vector<FileNameEntry> m_vEntries;
    std::unordered_map<std::string, SOrigins> m_mOrigins;
};
