#pragma once

#include "CurlSession.h"
#include "RemoteNames.h"
#include "ServerAddress.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class LocalFolder;

// One protocol's way of doing the engine's few remote operations over a
// task's connection. Remote paths are absolute; folders end with "/".
class RemoteLink
{
public:
    RemoteLink(CurlSession& session, const ServerAddress& address);
    virtual ~RemoteLink() = default;

    static std::unique_ptr<RemoteLink> Create(int iProtocol, CurlSession& session, const ServerAddress& address);

    virtual bool List(const std::string& sFolder, std::vector<SRemoteEntry>& vEntries) = 0;
    // Whether a listed link leads to a folder.
    virtual bool IsFolder(const std::string& sPath) = 0;
    virtual bool MakeFolder(const std::string& sFolder) = 0;
    // Puts a local file under sFolder + sName, replacing an older one only
    // once the new one is complete.
    virtual bool Upload(int iLocalFd, uint64_t iSize, const std::string& sFolder, const std::string& sName) = 0;
    bool Download(const std::string& sPath, LocalFolder& local, const std::string& sRelative);

    long ErrorCode() const { return m_iErrorCode; }
    const std::string& ErrorText() const { return m_sErrorText; }

protected:
    bool Fail(CURLcode eCode, const std::string& sWhat);
    bool Fail(long iCode, const std::string& sText);
    // Runs the request that removes a broken-off upload's partial file, when
    // the server can still be reached, in a cancelled task too.
    void RemovePartial(const std::function<void()>& request);
    CURLcode ListRaw(const std::string& sFolder, bool bNamesOnly, std::string& sText);
    CURLcode SendFile(int iLocalFd, uint64_t iSize, const std::string& sUrl,
                      const std::vector<std::string>& vAfter = {});

    CurlSession& m_session;
    const ServerAddress& m_address;
    long m_iErrorCode = 0;
    std::string m_sErrorText;
};
