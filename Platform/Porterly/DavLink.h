#pragma once

#include "RemoteLink.h"

// WebDAV over HTTP or HTTPS.
class DavLink : public RemoteLink
{
public:
    DavLink(CurlSession& session, const ServerAddress& address);

    bool List(const std::string& sFolder, std::vector<SRemoteEntry>& vEntries) override;
    bool IsFolder(const std::string& sPath) override;
    bool MakeFolder(const std::string& sFolder) override;
    bool Upload(int iLocalFd, uint64_t iSize, const std::string& sFolder, const std::string& sName) override;

    // The entries of a multistatus reply to a listing of sFolder (the folder
    // itself left out); false when the reply is not a usable multistatus.
    static bool ParseMultistatus(const std::string& sReply, const std::string& sFolder, std::vector<SRemoteEntry>& vEntries);

private:
    // A request without a body; the HTTP status, or 0 when it failed.
    long Request(const char* pMethod, const std::string& sPath, const std::vector<std::string>& vHeaders, CURLcode& eResult);
};
