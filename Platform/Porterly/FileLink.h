#pragma once

#include "RemoteLink.h"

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

    bool m_bSftp;
};
