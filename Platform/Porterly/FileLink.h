#pragma once

#include "RemoteLink.h"

#include <map>
#include <unordered_set>

// FTP (with or without TLS) and SFTP: LIST-style listings, quote commands
// for renames.
class FileLink : public RemoteLink
{
public:
    FileLink(CurlSession& session, const ServerAddress& address, bool bSftp);

    bool List(const std::string& sFolder, std::vector<SRemoteEntry>& vEntries) override;
    bool IsFolder(const std::string& sPath) override;
    bool MakeFolder(const std::string& sFolder) override;
    bool Upload(int iLocalFd, uint64_t iSize, const std::string& sFolder, const std::string& sName) override;

private:
    // Runs quote commands alone, in the folder; CURLE_OK when all succeeded.
    CURLcode Quote(const std::string& sFolder, const std::vector<std::string>& vCommands);
    std::string RenameCommand(const std::string& sFrom, const std::string& sTo) const;
    std::vector<std::string> RenameCommands(const std::string& sFrom, const std::string& sTo) const;
    std::string DeleteCommand(const std::string& sPath) const;
    // The old file moved aside, the new one into place, the old one removed.
    bool SwapInto(const std::string& sFolder, const std::string& sTemp, const std::string& sTarget,
                  const std::string& sAside);
    bool UploadStraight(int iLocalFd, uint64_t iSize, const std::string& sFolder, const std::string& sTemp,
                        const std::string& sTarget);
    // Whether the FTP folder is known to hold no item of that name: it was
    // listed, or could not be entered, once in this task, or it lies inside
    // a folder that was not there.
    bool IsKnownNew(const std::string& sFolder, const std::string& sName);
    // Notes the topmost folder on the way to sFolder, which cannot be
    // entered, that cannot be entered either: what lies inside it is new.
    void NoteMissing(const std::string& sFolder);
    bool IsInsideMissing(const std::string& sFolder) const;
    CURLcode Enter(const std::string& sFolder);
    bool StoreNew(int iLocalFd, uint64_t iSize, const std::string& sFolder, const std::string& sName);

    bool m_bSftp;
    // The names in each folder listed by this task's uploads (empty set: a
    // folder that was not there); absent: unknown.
    std::map<std::string, std::unordered_set<std::string>> m_mapFolderNames;
    // Folders that were not there when the task looked, emptied with the map.
    std::unordered_set<std::string> m_setMissing;
};
