#pragma once

#include "BackgroundProcess.h"

#include <string>

// python3's http.server on a free port, serving the site fixture or the
// given folder.
class SiteServer
{
public:
    SiteServer();
    explicit SiteServer(const std::string& sFolder);
    // 0 until the server has said where it listens.
    int Port();

private:
    BackgroundProcess m_server;
};
