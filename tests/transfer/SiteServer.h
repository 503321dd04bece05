#pragma once

#include "Process/Process.h"

#include <mutex>
#include <string>
#include <thread>

// python3's http.server on a free port, serving the site fixture.
class SiteServer
{
public:
    SiteServer();
    ~SiteServer();
    SiteServer(const SiteServer&) = delete;
    SiteServer& operator=(const SiteServer&) = delete;
    // 0 until the server has said where it listens.
    int Port();

private:
    Process m_process;
    SProcessResult m_result;
    std::thread m_runner;
    std::mutex m_mutex;
    std::string m_sOutput;
};
