#pragma once

#include <string>
#include <vector>

// Where a remote folder browser stands: the path handed to the listing, the
// path shown to the user and the depth below the server's root.
class RemoteBrowserPath
{
public:
    // A selected row as OK reads it.
    struct SChosenRow
    {
        std::string sName;
        bool bIsSite = false;
    };

    // Nothing chosen: every path empty, level 0.
    void clear();
    // A server was picked: its root ("/" for the hosted service).
    void serverRoot(bool bHosted);
    // The path a listing is started with. Servers other than the hosted
    // service lose one leading "/" for good; bEmptyIsRoot lists the hosted
    // service's root for an empty path.
    std::string listingPath(bool bHosted, bool bEmptyIsRoot);

    // The ".." row.
    void upper();
    // A link row named "<name> -> <target>". An absolute target is followed
    // from the server's root; any other is resolved against the listed
    // folder, never above the root.
    void link(const std::string& rowName);
    // Any other folder or site row, and a link name without an arrow.
    void enter(const std::string& name);

    // The configuration window's start from a stored remote path; the name
    // of the folder to select in the first listing.
    std::string initial(const std::string& path, bool bHosted);
    // The configuration window's OK: the selected rows appended in order.
    std::string okPath(const std::vector<SChosenRow>& vRows) const;

    const std::string& directoryPath() const { return m_sDirectoryPath; }
    const std::string& remotePath() const { return m_sRemotePath; }
    int level() const { return m_iDirectoryLevel; }

private:
    void setSegments(const std::vector<std::string>& vSegments);

    std::string m_sDirectoryPath;
    std::string m_sRemotePath;
    int m_iDirectoryLevel = 0;
};
