#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One row of a remote folder listing.
struct SRemoteEntry
{
    std::string sName;     // a link: "name -> target"
    uint64_t iSize = 0;
    int64_t iDateMs = 0;
    bool bFolder = false;
    bool bLink = false;
};

// The rules that keep server-given names from becoming paths of their own.
class RemoteNames
{
public:
    // The name of a listing row: for a link row ("name -> target") the part
    // before " -> ".
    static std::string RowName(const std::string& sRow);
    // Not empty, ".", ".." or longer than a local file name (255 bytes); no
    // "/", NUL, control character or invalid UTF-8.
    static bool IsAcceptableName(const std::string& sName);
    // A relative path whose every segment is acceptable (empty segments from
    // doubled or trailing slashes excepted).
    static bool IsAcceptableRelativePath(const std::string& sPath);
    // No control character and valid UTF-8: what may go into a command.
    static bool IsSafeText(const std::string& sText);

    // One LIST line (Unix "ls -l" or DOS form); false for a line in another form.
    static bool ParseListLine(const std::string& sLine, SRemoteEntry& entry);
    // Every parsable line of a listing; unknown forms and lines too long to be
    // a row are skipped, and a row followed by such a line, the start of a
    // name with a line break in it, is left out with it.
    static std::vector<SRemoteEntry> ParseListing(const std::string& sText);
};
