/*
 * Splits a server record into scheme, host, port and root folder, and builds remote paths and URLs
 * from these parts. Parse has to succeed first, because the other non-static methods read what it
 * stores. A path then goes through Absolute, which puts it below the root, and on to Url, which
 * escapes it and adds the base. The root keeps a slash at both ends, and the path code relies on
 * that.
 */
#include "ServerAddress.h"

#include "EFtpWorkerProtocols.h"

#include <curl/curl.h>

namespace
{
const char* Scheme(int iProtocol)
{
    switch (iProtocol)
    {
    case EFWP_Sftp:
        return "sftp";
    case EFWP_SslImplicit:
        return "ftps";
    case EFWP_Http:
        return "http";
    case EFWP_Https:
        return "https";
    // Any other value, an unknown one included, is treated as FTP, as in DefaultPort and Url.
    default:
        return "ftp";
    }
}
}

int ServerAddress::DefaultPort(int iProtocol)
{
    // The protocol's number is the index, so a change to the numbering in EFtpWorkerProtocols.h
    // needs this table changed with it.
    static const int aPorts[] = {21, 22, 990, 21, 21, 80, 443};
    return iProtocol >= 0 && iProtocol < 7 ? aPorts[iProtocol] : 21;
}

// Members are written before the host is checked, so after a false result the object is not to be
// used. As an example, "user@host:2121/site" gives host "host" and root "/site/"; the 2121 is
// dropped, and the port comes from the record.
bool ServerAddress::Parse(const ServerInfo& server, std::string& sError)
{
    m_iProtocol = server.Protocol;
    std::string sRest = server.Url;
    while (!sRest.empty() && (sRest.front() == ' ' || sRest.front() == '\t'))
        sRest.erase(0, 1);
    while (!sRest.empty() && (sRest.back() == ' ' || sRest.back() == '\t'))
        sRest.pop_back();
    const size_t iScheme = sRest.find("://");
    if (iScheme != std::string::npos)
        sRest.erase(0, iScheme + 3);
    // The path is cut off before "@" and ":" are looked for, so those characters in a folder name
    // do no harm.
    const size_t iSlash = sRest.find('/');
    std::string sAuthority = sRest.substr(0, iSlash);
    m_sRoot = iSlash == std::string::npos ? "/" : sRest.substr(iSlash);
    if (m_sRoot.back() != '/')
        m_sRoot += "/";
    // The last "@" is the one that counts, as a password may hold others.
    const size_t iAt = sAuthority.rfind('@');
    if (iAt != std::string::npos)
        sAuthority.erase(0, iAt + 1);
    if (!sAuthority.empty() && sAuthority[0] == '[')
    {
        // An IPv6 address needs its brackets, since without them its first colon would end the
        // host. A missing closing bracket leaves the host empty, and the address is refused below.
        const size_t iClose = sAuthority.find(']');
        m_sHost = iClose == std::string::npos ? std::string() : sAuthority.substr(1, iClose - 1);
    }
    else
    {
        m_sHost = sAuthority.substr(0, sAuthority.find(':'));
    }
    const bool bBadHost = m_sHost.find_first_of(" \t\r\n/\\@[]") != std::string::npos;
    if (m_sHost.empty() || bBadHost)
    {
        sError = m_sHost.empty() ? "No server address is set for this task." : "The server address is not valid.";
        return false;
    }
    m_iPort = server.port >= 1 && server.port <= 65535 ? server.port : DefaultPort(server.Protocol);
    return true;
}

std::string ServerAddress::Base() const
{
    // The host is stored without brackets, so they are put back here; otherwise the colons of the
    // address would run into the one before the port.
    const bool bIpv6 = m_sHost.find(':') != std::string::npos;
    return std::string(Scheme(m_iProtocol)) + "://" + (bIpv6 ? "[" + m_sHost + "]" : m_sHost) + ":" +
           std::to_string(m_iPort);
}

std::string ServerAddress::Join(const std::string& sFolder, const std::string& sName)
{
    // An empty folder gives the name back as it is, leading slashes included. Otherwise "/site/"
    // and "/a.txt" make "/site/a.txt".
    if (sFolder.empty())
        return sName;
    std::string sJoined = sFolder;
    if (sJoined.back() != '/')
        sJoined += "/";
    size_t iStart = 0;
    while (iStart < sName.size() && sName[iStart] == '/')
        ++iStart;
    return sJoined + sName.substr(iStart);
}

// A leading slash in sPath does not lead out of the root: with the root "/site/", both "a//b" and
// "/a/b" become "/site/a/b".
std::string ServerAddress::Absolute(const std::string& sPath, bool bFolder) const
{
    std::string sAbsolute = Join(m_sRoot, sPath);
    // Doubled slashes mean nothing to a server; keep one.
    std::string sClean;
    for (char c : sAbsolute)
    {
        if (c != '/' || sClean.empty() || sClean.back() != '/')
            sClean += c;
    }
    if (bFolder && sClean.back() != '/')
        sClean += "/";
    // The size check keeps the server's root, "/", from becoming an empty path.
    if (!bFolder && sClean.size() > 1 && sClean.back() == '/')
        sClean.pop_back();
    return sClean;
}

// Escapes between the slashes only, as an escaped slash would no longer part two folders: "/a b/c"
// becomes "/a%20b/c".
std::string ServerAddress::Escape(const std::string& sPath)
{
    std::string sOut;
    size_t iFrom = 0;
    // The loop runs once more when iFrom equals the size, which ends a path with a trailing slash
    // without adding anything.
    while (iFrom <= sPath.size())
    {
        size_t iEnd = sPath.find('/', iFrom);
        if (iEnd == std::string::npos)
            iEnd = sPath.size();
        // A length of 0 would make libcurl escape up to the string's end.
        if (iEnd > iFrom)
        {
            char* pEscaped = curl_easy_escape(nullptr, sPath.data() + iFrom, static_cast<int>(iEnd - iFrom));
            sOut += pEscaped != nullptr ? pEscaped : "";
            curl_free(pEscaped);
        }
        if (iEnd < sPath.size())
            sOut += "/";
        iFrom = iEnd + 1;
    }
    return sOut;
}

// The path must begin with "/", as the result of Absolute does. For FTP that slash is replaced by
// "%2F", so "/site/a" ends up as "/%2Fsite/a" after the base; an empty path would make substr
// throw.
std::string ServerAddress::Url(const std::string& sAbsolute) const
{
    const bool bFtp = m_iProtocol != EFWP_Sftp && m_iProtocol != EFWP_Http && m_iProtocol != EFWP_Https;
    // For FTP "%2F" makes the path start at the server's root, not at the
    // login folder.
    return Base() + (bFtp ? "/%2F" + Escape(sAbsolute.substr(1)) : Escape(sAbsolute));
}
