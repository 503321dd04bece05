#pragma once

#include "Porterly.h"
#include "TestSockets.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// A small FTP server on 127.0.0.1 that answers each folder's LIST with what
// the test gives it, whatever that is, and serves every file as the test says.
// It takes any login and remembers the commands it was sent.
class HostileFtpServer
{
public:
    // The folder's absolute path, without a trailing "/" ("" for the root).
    typedef std::function<std::string(const std::string& sFolder)> TListing;
    typedef std::function<std::string(const std::string& sPath)> TContent;

    explicit HostileFtpServer(TListing listing, TContent content = nullptr);
    int Port() const { return m_listener.Port(); }
    // An FTP server record for it.
    ServerInfo Record() const;
    // A LIST row of a folder or a file, as a Unix server writes it.
    static std::string FolderRow(const std::string& sName);
    static std::string FileRow(const std::string& sName, size_t iSize = 1);
    // A STOR that has received this many bytes is broken off with a 451.
    void FailStoresAfter(size_t iBytes) { m_iStoreLimit = iBytes; }
    std::vector<std::string> Commands();
    bool Stopping() const { return m_listener.Stopping(); }

private:
    void Serve(int fd);
    void Answer(int fd, const std::string& sCommand, const std::string& sArgument, std::string& sFolder, int& iData);
    void Store(int fd, int& iData);
    void Record(const std::string& sLine);

    TListing m_listing;
    TContent m_content;
    size_t m_iStoreLimit = 0;
    std::mutex m_mutex;
    std::vector<std::string> m_vCommands;
    TestListener m_listener;
};
