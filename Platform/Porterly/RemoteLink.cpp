/*
 * Carries out the transfers the protocol links have in common, and picks the link class for a
 * protocol. Each transfer calls Prepare on the task's one CurlSession, then sets its options and
 * its sink or source, and only then calls Perform, so a link runs its requests one after another.
 * A failure in Download is kept as a code and a text through Fail, while ListRaw and SendFile hand
 * the bare CURLcode back for the caller to judge.
 */
#include "RemoteLink.h"

#include "DavLink.h"
#include "EFtpWorkerProtocols.h"
#include "FileLink.h"
#include "LocalFolder.h"

#include <unistd.h>

namespace
{
// A listing larger than this is not a listing.
const size_t kListingCap = 256u * 1024u * 1024u;
}

RemoteLink::RemoteLink(CurlSession& session, const ServerAddress& address)
    : m_session(session)
    , m_address(address)
{
}

std::unique_ptr<RemoteLink> RemoteLink::Create(int iProtocol, CurlSession& session, const ServerAddress& address)
{
    if (iProtocol == EFWP_Http || iProtocol == EFWP_Https)
        return std::make_unique<DavLink>(session, address);
    return std::make_unique<FileLink>(session, address, iProtocol == EFWP_Sftp);
}

bool RemoteLink::Fail(CURLcode eCode, const std::string& sWhat)
{
    m_iErrorCode = m_session.ErrorCode(eCode);
    m_sErrorText = m_session.Describe(eCode, sWhat);
    return false;
}

bool RemoteLink::Fail(long iCode, const std::string& sText)
{
    m_iErrorCode = iCode;
    m_sErrorText = sText;
    return false;
}

// The request has to do its work before it returns: one that is kept for later would run after the
// tidying mark is taken off again.
void RemoteLink::RemovePartial(const std::function<void()>& request)
{
    m_session.SetTidying(true);
    request();
    m_session.SetTidying(false);
}

CURLcode RemoteLink::ListRaw(const std::string& sFolder, bool bNamesOnly, std::string& sText)
{
    m_session.Prepare(m_address.Url(sFolder));
    if (bNamesOnly)
        curl_easy_setopt(m_session.Easy(), CURLOPT_DIRLISTONLY, 1L);
    m_session.SetSink([&sText](const char* pData, size_t iLength) -> size_t {
        // Taking fewer bytes than offered makes libcurl end the transfer with a write error, so an
        // oversized listing fails instead of filling the memory.
        if (sText.size() + iLength > kListingCap)
            return 0;
        sText.append(pData, iLength);
        return iLength;
    });
    return m_session.Perform();
}

CURLcode RemoteLink::SendFile(int iLocalFd, uint64_t iSize, const std::string& sUrl,
                              const std::vector<std::string>& vAfter)
{
    m_session.Prepare(sUrl);
    if (!vAfter.empty())
        m_session.SetQuote(CURLOPT_POSTQUOTE, vAfter);
    // The descriptor keeps its offset between calls, so a second try with the same one must go
    // back to the first byte.
    lseek(iLocalFd, 0, SEEK_SET);
    m_session.SetSource(
        [iLocalFd](char* pBuffer, size_t iLength) -> size_t {
            const ssize_t iRead = read(iLocalFd, pBuffer, iLength);
            // A return of 0 means the end of the file to libcurl, so a read error needs the abort
            // value to be told apart from it.
            return iRead < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(iRead);
        },
        static_cast<curl_off_t>(iSize));
    return m_session.Perform();
}

bool RemoteLink::Download(const std::string& sPath, LocalFolder& local, const std::string& sRelative)
{
    std::string sError;
    if (!local.BeginFile(sRelative, sError))
        return Fail(static_cast<long>(EPE_LocalWrite), sError);
    // Both a full disk and a broken connection end Perform with an error; this flag tells which of
    // them it was, and is therefore looked at before eResult.
    bool bWriteFailed = false;
    m_session.Prepare(m_address.Url(sPath));
    // Without this option the body of an HTTP error answer would be stored as if it were the file.
    curl_easy_setopt(m_session.Easy(), CURLOPT_FAILONERROR, 1L);
    m_session.SetSink([&](const char* pData, size_t iLength) -> size_t {
        if (local.Write(pData, iLength))
            return iLength;
        bWriteFailed = true;
        return 0;
    });
    const CURLcode eResult = m_session.Perform();
    if (bWriteFailed)
    {
        local.DiscardFile();
        return Fail(static_cast<long>(EPE_LocalWrite), "The local file \"" + sRelative + "\" cannot be written (is the disk full?).");
    }
    if (eResult != CURLE_OK)
    {
        local.DiscardFile();
        return Fail(eResult, "Downloading \"" + sPath + "\"");
    }
    if (!local.CommitFile(sError))
        return Fail(static_cast<long>(EPE_LocalWrite), sError);
    return true;
}
