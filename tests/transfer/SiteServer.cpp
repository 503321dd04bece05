/*
 * Runs python3's http.server as a child process and reads the port it picked back out of its
 * output.
 */
#include "SiteServer.h"

#include <cstdlib>

SiteServer::SiteServer() : SiteServer(std::string(LW_TRANSFER_SCRIPTS) + "/site")
{
}

SiteServer::SiteServer(const std::string& sFolder)
    : m_server({"python3", "-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", sFolder, "0"})
{
    m_server.WaitForOutput(" port ");
}

int SiteServer::Port()
{
    const std::string sOutput = m_server.Output();
    const size_t iAt = sOutput.find(" port ");
    // Skips the six characters of " port "; atoi then stops at the first non-digit after the
    // number.
    return iAt == std::string::npos ? 0 : std::atoi(sOutput.c_str() + iAt + 6);
}
