/*
 * Decides during the SSH handshake whether a server's host key is accepted. Configure gives
 * libcurl the user's known hosts file and the callback; the constructor then ties one request to
 * an object holding its host and port. libcurl does the first comparison, and a key it cannot find
 * goes on to the pin file, where it is matched, refused or appended. A refusal leaves its reason
 * in the object, which must therefore outlive the transfer.
 */
#include "HostKeyPins.h"

#include "CurlSession.h"
#include "Paths/Paths.h"
#include "ServerAddress.h"
#include "TraceSystem.h"

#include <glib.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
std::string UserKnownHosts()
{
    std::string sHome;
    Paths::GetHomeFolder(sHome);
    return sHome + ".ssh/known_hosts";
}

const char* KeyTypeName(curl_khtype eType)
{
    switch (eType)
    {
    case CURLKHTYPE_RSA1:
    case CURLKHTYPE_RSA:
        return "ssh-rsa";
    case CURLKHTYPE_DSS:
        return "ssh-dss";
    case CURLKHTYPE_ECDSA:
        return "ecdsa-sha2-nistp256";
    case CURLKHTYPE_ED25519:
        return "ssh-ed25519";
    default:
        return "";
    }
}

std::string Base64(const unsigned char* pData, size_t iLength)
{
    gchar* pText = g_base64_encode(pData, iLength);
    std::string sText(pText);
    g_free(pText);
    return sText;
}

// A SHA-256 digest has 32 bytes, which Base64 turns into 44 characters ending in one "="; without
// the padding 43 remain, the form in which OpenSSH prints fingerprints.
std::string Fingerprint(const curl_khkey& key)
{
    GChecksum* pSum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(pSum, reinterpret_cast<const guchar*>(key.key), static_cast<gssize>(key.len));
    guint8 aDigest[32];
    gsize iLength = sizeof(aDigest);
    g_checksum_get_digest(pSum, aDigest, &iLength);
    g_checksum_free(pSum);
    std::string sText = Base64(aDigest, iLength);
    while (!sText.empty() && sText.back() == '=')
        sText.pop_back();
    return "SHA256:" + sText;
}
}

// If the address cannot be parsed, the host stays empty and the port stays 22.
HostKeyPins::HostKeyPins(CURL* pEasy, const ServerInfo& server)
{
    ServerAddress address;
    std::string sError;
    if (address.Parse(server, sError))
    {
        m_sHost = address.Host();
        m_iPort = address.Port();
    }
    curl_easy_setopt(pEasy, CURLOPT_SSH_KEYDATA, this);
}

void HostKeyPins::Configure(CURL* pEasy)
{
    const std::string sUserFile = UserKnownHosts();
    // libcurl copies string options, so the local string may end with this function.
    curl_easy_setopt(pEasy, CURLOPT_SSH_KNOWNHOSTS, sUserFile.c_str());
    curl_easy_setopt(pEasy, CURLOPT_SSH_KEYFUNCTION, &HostKeyPins::OnKey);
    curl_easy_setopt(pEasy, CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
}

// Builds the host column as OpenSSH writes it: host "files" on port 22 gives "files", on port 2222
// "[files]:2222". Servers on different ports of one host thus have separate pins.
std::string HostKeyPins::HostPattern() const
{
    return m_iPort == 22 ? m_sHost : "[" + m_sHost + "]:" + std::to_string(m_iPort);
}

int HostKeyPins::OnKey(CURL*, const curl_khkey*, const curl_khkey* pFound, curl_khmatch eMatch, void* pSelf)
{
    HostKeyPins* self = static_cast<HostKeyPins*>(pSelf);
    // CURLKHSTAT_FINE accepts the key without asking libcurl to add it to the user's file.
    if (eMatch == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    if (eMatch == CURLKHMATCH_MISMATCH)
    {
        self->m_sRefusal = "The server's host key differs from the one recorded for " + self->HostPattern() + " in \"" +
                           UserKnownHosts() + "\"; the connection was refused.";
        TraceSystem::GetInstance().Write(self->m_sRefusal);
        return CURLKHSTAT_REJECT;
    }
    return pFound != nullptr ? self->DecideMissing(*pFound) : CURLKHSTAT_REJECT;
}

int HostKeyPins::DecideMissing(const curl_khkey& found)
{
    const std::string sType = KeyTypeName(found.keytype);
    const std::string sKey = Base64(reinterpret_cast<const unsigned char*>(found.key), found.len);
    const std::string sPattern = HostPattern();
    const std::string sPinFile = CurlSession::PinFile();
    std::ifstream in(sPinFile);
    std::string sLine;
    bool bKnown = false;
    while (std::getline(in, sLine))
    {
        std::istringstream words(sLine);
        std::string sHosts, sLineType, sLineKey;
        // Lines with fewer than three words are skipped, and the host column must match as a
        // whole.
        if (!(words >> sHosts >> sLineType >> sLineKey) || sHosts != sPattern)
            continue;
        if (sLineType == sType && sLineKey == sKey)
            return CURLKHSTAT_FINE;
        // The search goes on after a differing key, since a later line for the same host may still
        // match. Only when none does is the host refused, even if just the key type is new.
        bKnown = true;
    }
    if (bKnown)
    {
        m_sRefusal = "The server's host key differs from the one recorded for " + sPattern + " in \"" + sPinFile +
                     "\"; the connection was refused.";
        TraceSystem::GetInstance().Write(m_sRefusal);
        return CURLKHSTAT_REJECT;
    }
    std::string sFolder;
    Paths::GetProductFolder(sFolder);
    Paths::MakeFolder(sFolder, 0700);
    const std::string sEntry = sPattern + " " + sType + " " + sKey + "\n";
    // Append mode keeps the earlier pins, and O_NOFOLLOW makes the open fail if the pin file is a
    // symbolic link. A key that cannot be recorded completely is refused, so no first contact
    // succeeds without a pin.
    const int fd = open(sPinFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 || write(fd, sEntry.data(), sEntry.size()) != static_cast<ssize_t>(sEntry.size()))
    {
        if (fd >= 0)
            close(fd);
        m_sRefusal = "The server's host key could not be recorded in \"" + sPinFile + "\".";
        return CURLKHSTAT_REJECT;
    }
    close(fd);
    TraceSystem::GetInstance().Write("New host " + sPattern + ": its " + sType + " key " + Fingerprint(found) +
                                     " is now recorded in \"" + sPinFile + "\".");
    return CURLKHSTAT_FINE;
}
