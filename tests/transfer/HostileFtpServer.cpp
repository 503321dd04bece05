/*
 * Plays the server side of FTP on loopback sockets, with listings and file contents supplied by
 * the test's functions. The listener hands each control connection to Serve, which cuts the
 * incoming bytes into lines, records each one and passes all but QUIT to Answer. The current
 * folder and the data socket are locals of Serve, lent to Answer by reference, so connections do
 * not share them. A transfer needs an EPSV before it: that opens the data port, and the following
 * LIST, RETR or STOR uses it up. The command list is shared with the test's thread and guarded by
 * m_mutex.
 */
#include "HostileFtpServer.h"

#include "EFtpWorkerProtocols.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// send may take only part of the text, so the loop goes on from the first unsent byte.
// MSG_NOSIGNAL turns a connection closed by the client into a false return, where SIGPIPE would
// end the test process.
bool SendText(int fd, const std::string& sText)
{
    size_t iFrom = 0;
    while (iFrom < sText.size())
    {
        const ssize_t iSent = send(fd, sText.data() + iFrom, sText.size() - iFrom, MSG_NOSIGNAL);
        if (iSent <= 0)
            return false;
        iFrom += static_cast<size_t>(iSent);
    }
    return true;
}

// A passive data port; its listening socket, or -1.
int ListenForData(int& iPort)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at 0, so the system picks a free one at bind and getsockname reads it back.
    socklen_t iLength = sizeof(address);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 1) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &iLength) != 0)
    {
        close(fd);
        return -1;
    }
    iPort = ntohs(address.sin_port);
    return fd;
}

// Waits up to 10 seconds for the client, then closes the listening socket whatever came of it and
// sets iData to -1: one EPSV serves one transfer. With no EPSV before, poll skips the -1 and the
// wait runs out. Returns -1 when nobody connected.
int AcceptData(int& iData)
{
    pollfd pfd{iData, POLLIN, 0};
    const int fd = poll(&pfd, 1, 10000) == 1 ? accept4(iData, nullptr, nullptr, SOCK_CLOEXEC) : -1;
    close(iData);
    iData = -1;
    return fd;
}

// An absolute name replaces the folder, a relative one is added to it, and trailing slashes go:
// "/site" and "css/" give "/site/css", "/" gives "". An empty name gives the folder itself.
std::string Joined(const std::string& sFolder, const std::string& sName)
{
    std::string sPath = sName[0] == '/' ? sName : sFolder + "/" + sName;
    while (sPath.size() > 0 && sPath.back() == '/')
        sPath.pop_back();
    return sPath;
}
}

// m_listener is the last member declared, so everything Serve uses exists before it is built and
// outlives it on destruction.
HostileFtpServer::HostileFtpServer(TListing listing, TContent content)
    : m_listing(std::move(listing))
    , m_content(std::move(content))
    , m_listener([this](int fd, TestListener&) { Serve(fd); })
{
}

ServerInfo HostileFtpServer::Record() const
{
    ServerInfo server;
    server.IDServer = 1;
    server.ServerName = "hostile";
    server.Url = "127.0.0.1";
    server.port = Port();
    server.Protocol = EFWP_Ftp;
    server.ServerUser = "visitor";
    server.SetServerPass("any-password", false);
    server.PassiveMode = true;
    return server;
}

std::string HostileFtpServer::FolderRow(const std::string& sName)
{
    // The name goes in unchanged, so a test can put line breaks or tabs into a row.
    return "drwxr-xr-x    2 1001     1001         4096 Jan 02 10:30 " + sName + "\r\n";
}

std::string HostileFtpServer::FileRow(const std::string& sName, size_t iSize)
{
    return "-rw-r--r--    1 1001     1001 " + std::to_string(iSize) + " Jan 02 10:30 " + sName + "\r\n";
}

std::vector<std::string> HostileFtpServer::Commands()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vCommands;
}

void HostileFtpServer::Record(const std::string& sLine)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vCommands.push_back(sLine);
}

void HostileFtpServer::Serve(int fd)
{
    std::string sFolder;
    int iData = -1;
    std::string sPending;
    char aBuffer[4096];
    SendText(fd, "220 ready\r\n");
    while (!m_listener.Stopping())
    {
        // One read may bring half a line or several commands, so only whole lines are taken off
        // the front and the rest waits in sPending.
        const size_t iEnd = sPending.find("\r\n");
        if (iEnd == std::string::npos)
        {
            pollfd pfd{fd, POLLIN, 0};
            // The short wait lets the loop look at Stopping() again while the client is silent.
            if (poll(&pfd, 1, 50) <= 0)
                continue;
            const ssize_t iRead = recv(fd, aBuffer, sizeof(aBuffer), 0);
            if (iRead <= 0)
                break;
            sPending.append(aBuffer, static_cast<size_t>(iRead));
            continue;
        }
        const std::string sLine = sPending.substr(0, iEnd);
        sPending.erase(0, iEnd + 2);
        Record(sLine);
        const size_t iSpace = sLine.find(' ');
        // Without a space iSpace is npos, and substr then takes the whole line as the command.
        const std::string sCommand = sLine.substr(0, iSpace);
        const std::string sArgument = iSpace == std::string::npos ? std::string() : sLine.substr(iSpace + 1);
        if (sCommand == "QUIT")
        {
            SendText(fd, "221 bye\r\n");
            break;
        }
        Answer(fd, sCommand, sArgument, sFolder, iData);
    }
    // A port opened by EPSV but never used by a transfer is still open here.
    if (iData >= 0)
        close(iData);
}

void HostileFtpServer::Answer(int fd, const std::string& sCommand, const std::string& sArgument, std::string& sFolder,
                              int& iData)
{
    if (sCommand == "USER")
        SendText(fd, "331 password please\r\n");
    else if (sCommand == "PASS")
        SendText(fd, "230 logged in\r\n");
    else if (sCommand == "PWD")
        SendText(fd, "257 \"/\"\r\n");
    else if (sCommand == "CWD")
    {
        sFolder = Joined(sFolder, sArgument);
        SendText(fd, "250 here\r\n");
    }
    else if (sCommand == "TYPE" || sCommand == "MKD")
        SendText(fd, "200 ok\r\n");
    else if (sCommand == "EPSV")
    {
        int iPort = 0;
        // A second EPSV without a transfer in between replaces the first port, whose socket would
        // otherwise leak.
        if (iData >= 0)
            close(iData);
        iData = ListenForData(iPort);
        SendText(fd, "229 Entering Extended Passive Mode (|||" + std::to_string(iPort) + "|)\r\n");
    }
    else if (sCommand == "SIZE")
        SendText(fd, m_content ? "213 " + std::to_string(m_content(Joined(sFolder, sArgument)).size()) + "\r\n"
                               : std::string("213 1\r\n"));
    else if (sCommand == "LIST" || sCommand == "RETR")
    {
        SendText(fd, "150 here it comes\r\n");
        // Without a content function every file is the single byte "x", which matches the size of
        // 1 that SIZE gives.
        const std::string sBody = sCommand == "LIST" ? m_listing(sFolder)
                                                     : (m_content ? m_content(Joined(sFolder, sArgument)) : "x");
        const int iConnection = AcceptData(iData);
        SendText(iConnection, sBody);
        // Closing the data connection is what marks the end of the data for the client, so it
        // comes before the 226.
        close(iConnection);
        SendText(fd, "226 done\r\n");
    }
    else if (sCommand == "STOR")
        Store(fd, iData);
    else if (sCommand == "DELE" || sCommand == "RNTO")
        SendText(fd, "250 done\r\n");
    else if (sCommand == "RNFR")
        SendText(fd, "350 ready\r\n");
    else
        SendText(fd, "502 not here\r\n");
}

// Counts the bytes and drops them; nothing is stored. A limit of 0 reads until the client closes.
// Otherwise reading stops with the first block that reaches the limit, and the connection is
// closed even if the client is still sending.
void HostileFtpServer::Store(int fd, int& iData)
{
    SendText(fd, "150 send it\r\n");
    const int iConnection = AcceptData(iData);
    size_t iReceived = 0;
    char aBuffer[16384];
    while (m_iStoreLimit == 0 || iReceived < m_iStoreLimit)
    {
        const ssize_t iRead = recv(iConnection, aBuffer, sizeof(aBuffer), 0);
        if (iRead <= 0)
            break;
        iReceived += static_cast<size_t>(iRead);
    }
    close(iConnection);
    SendText(fd, m_iStoreLimit != 0 && iReceived >= m_iStoreLimit ? "451 the disk is full\r\n" : "226 stored\r\n");
}
