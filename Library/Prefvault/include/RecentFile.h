#pragma once

#include <string>
#include <vector>

// One entry of the recent-files list (a TRecentFiles row).
class RecentFile
{
public:
    RecentFile();

    // For a remote entry (isRemote above 0) the user part of the address is
    // dropped, so credentials never stay in ToOpen. IDRecent is left alone.
    void Set(const std::string& sShow, const std::string& sOpen, int iIsRemote);

    // The address without everything up to and including the last at sign of
    // its host part; the rest, an at sign in the path included, is kept.
    static std::string WithoutCredentials(const std::string& sAddress);

    std::string ToShow;
    std::string ToOpen;
    int IsRemote;
    int IDRecent;
};

typedef std::vector<RecentFile> RecentFileList;
