#pragma once

#include "ServerInfo.h"

#include <string>

// Where a server record points: scheme from the protocol, host from the
// address (any scheme, user-info or port written there dropped), port from
// the record or the protocol's default, and the root folder of every remote
// path (the path after the host, else "/").
class ServerAddress
{
public:
    // False, with a plain sentence, when the record has no usable host.
    bool Parse(const ServerInfo& server, std::string& sError);

    const std::string& Host() const { return m_sHost; }   // IPv6 without brackets
    int Port() const { return m_iPort; }
    const std::string& Root() const { return m_sRoot; }   // starts and ends with "/"
    // "scheme://host:port"
    std::string Base() const;
    // The absolute remote path of a path given by the caller, with or
    // without its leading "/"; ends with "/" when bFolder.
    std::string Absolute(const std::string& sPath, bool bFolder) const;
    // The address of an absolute remote path, each segment escaped.
    std::string Url(const std::string& sAbsolute) const;

    static int DefaultPort(int iProtocol);
    static std::string Join(const std::string& sFolder, const std::string& sName);
    static std::string Escape(const std::string& sPath);

private:
    int m_iProtocol = 0;
    std::string m_sHost;
    int m_iPort = 0;
    std::string m_sRoot = "/";
};
