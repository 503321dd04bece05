#include "SiteServer.h"

#include <chrono>
#include <cstdlib>

SiteServer::SiteServer()
    : m_process({"python3", "-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory",
                 std::string(LW_TRANSFER_SCRIPTS) + "/site", "0"})
{
    m_process.SetOutputHandler([this](const char* pData, size_t iLength) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sOutput.append(pData, iLength);
    });
    m_runner = std::thread([this] { m_process.Run(m_result); });
    // A loaded machine can take several seconds to start python.
    for (int i = 0; i < 600 && Port() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

SiteServer::~SiteServer()
{
    m_process.Cancel();
    m_runner.join();
}

int SiteServer::Port()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const size_t iAt = m_sOutput.find(" port ");
    return iAt == std::string::npos ? 0 : std::atoi(m_sOutput.c_str() + iAt + 6);
}
