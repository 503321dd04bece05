#pragma once

#include "ServerInfo.h"

#include <curl/curl.h>

#include <string>

// SFTP host keys: the user's ~/.ssh/known_hosts is checked and never written;
// a host it does not know is decided by our own pin file, and a host neither
// knows is pinned there on first contact.
class HostKeyPins
{
public:
    // Binds the key check of the next request to this object.
    HostKeyPins(CURL* pEasy, const ServerInfo& server);
    // Sets the files and the key function on a handle.
    static void Configure(CURL* pEasy);

    // Why the key was refused; empty when it was not.
    const std::string& Refusal() const { return m_sRefusal; }

private:
    static int OnKey(CURL*, const curl_khkey* pKnown, const curl_khkey* pFound, curl_khmatch eMatch, void* pSelf);
    int DecideMissing(const curl_khkey& found);
    std::string HostPattern() const;

    std::string m_sHost;
    int m_iPort = 22;
    std::string m_sRefusal;
};
