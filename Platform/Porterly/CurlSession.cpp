/*
 * Runs transfers for a task through libcurl, one at a time, on a single easy handle. Prepare comes
 * first, because it clears the handle and the lists; SetSource, SetQuote and SetHeaders add to it,
 * and Perform drives the transfer until it ends or the task is aborted. Meanwhile libcurl calls
 * the static On functions with this session as their pointer, and they pass data, report progress
 * and note the last server reply. ErrorCode and Describe then turn the result into a number and a
 * text.
 */
#include "CurlSession.h"

#include "EFtpWorkerProtocols.h"
#include "HostKeyPins.h"
#include "Paths/Paths.h"
#include "TraceSystem.h"

#include <algorithm>
#include <cstring>
#include <sys/select.h>
#include <sys/stat.h>

namespace
{
const char* const kSystemCertificates = "/etc/ssl/certs";
const long kTidyingMs = 3000;

// SetCommon sorts by this: the FTP family, then SFTP, and everything else as HTTP.
bool IsFtpFamily(int iProtocol)
{
    return iProtocol == EFWP_Ftp || iProtocol == EFWP_SslImplicit || iProtocol == EFWP_SslAuto || iProtocol == EFWP_Tls;
}

bool FileExists(const std::string& sPath)
{
    struct stat st;
    return stat(sPath.c_str(), &st) == 0;
}

struct SCurlGlobal
{
    SCurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};
}

CurlSession::CurlSession(PorterlyDat& task, const STaskSettings& settings)
    : m_task(task)
    , m_settings(settings)
{
    // A function static, so libcurl's global set-up runs once, before the first session makes its
    // handles.
    static SCurlGlobal global;
    m_pMulti = curl_multi_init();
    m_pEasy = curl_easy_init();
    m_aError[0] = '\0';
    // Registered only once m_pMulti is set, because Wake uses it; the destructor withdraws it
    // before freeing that handle.
    m_task.SetWakeup(&CurlSession::Wake, this);
}

CurlSession::~CurlSession()
{
    m_task.SetWakeup(nullptr, nullptr);
    curl_easy_cleanup(m_pEasy);
    curl_multi_cleanup(m_pMulti);
    curl_slist_free_all(m_pQuote);
    curl_slist_free_all(m_pHeaders);
}

void CurlSession::Wake(void* pSelf)
{
    // Ends a wait in curl_multi_poll early, so that Perform checks for an abort at once; libcurl
    // allows this call from another thread.
    curl_multi_wakeup(static_cast<CurlSession*>(pSelf)->m_pMulti);
}

std::string CurlSession::TrustFile()
{
    std::string sFolder;
    Paths::GetProductFolder(sFolder);
    return sFolder + "TrustedCertificates.pem";
}

std::string CurlSession::PinFile()
{
    std::string sFolder;
    Paths::GetProductFolder(sFolder);
    return sFolder + "known_hosts";
}

void CurlSession::Prepare(const std::string& sUrl)
{
    // Reset first, so that the handle no longer refers to the lists freed next. It drops options
    // and callbacks but keeps open connections for the next transfer.
    curl_easy_reset(m_pEasy);
    curl_slist_free_all(m_pQuote);
    curl_slist_free_all(m_pHeaders);
    m_pQuote = nullptr;
    m_pHeaders = nullptr;
    m_sink = nullptr;
    m_source = nullptr;
    m_iLastReceived = 0;
    m_iLastSent = 0;
    m_sLastReply.clear();
    m_aError[0] = '\0';
    SetCommon();
    curl_easy_setopt(m_pEasy, CURLOPT_URL, sUrl.c_str());
}

void CurlSession::SetCommon()
{
    const ServerInfo& server = m_settings.server;
    CURL* e = m_pEasy;
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, m_aError);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // libcurl writes out every line of the exchange only for a detailed trace,
    // and for the AUTH answer that says whether TLS is on.
    const bool bExchange = TraceSystem::GetInstance().IsDetailed() || server.Protocol == EFWP_SslAuto;
    curl_easy_setopt(e, CURLOPT_VERBOSE, bExchange ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, &CurlSession::OnDebug);
    curl_easy_setopt(e, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlSession::OnWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, &CurlSession::OnRead);
    curl_easy_setopt(e, CURLOPT_READDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &CurlSession::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &CurlSession::OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_settings.iConnectTimeoutMs));
    // Whole seconds and at least one: 2500 ms gives 2, and 400 ms gives 1 instead of 0, which
    // would switch the low-speed limit off.
    const long iStallSeconds = std::max(1L, static_cast<long>(m_settings.iStallTimeoutMs / 1000));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, iStallSeconds);
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, iStallSeconds);
    // A limit on the whole transfer, on top of the stall limits above.
    if (m_bTidying)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, kTidyingMs);
    curl_easy_setopt(e, CURLOPT_USERNAME, server.ServerUser.c_str());
    curl_easy_setopt(e, CURLOPT_PASSWORD, m_settings.sPassword.c_str());
    // Neither the environment's proxy variables nor stored proxies apply.
    curl_easy_setopt(e, CURLOPT_PROXY, m_settings.sProxyUrl.c_str());
    curl_easy_setopt(e, CURLOPT_USERAGENT, m_settings.sAppId.c_str());
    curl_easy_setopt(e, CURLOPT_TRANSFERTEXT, m_settings.iTransferType == 2 ? 0L : 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string sTrust = TrustFile();
    if (FileExists(sTrust))
    {
        // CAINFO replaces libcurl's default bundle, so the system's folder is named as well;
        // without the file the defaults stay.
        curl_easy_setopt(e, CURLOPT_CAINFO, sTrust.c_str());
        curl_easy_setopt(e, CURLOPT_CAPATH, kSystemCertificates);
    }
    const int iProtocol = server.Protocol;
    if (IsFtpFamily(iProtocol))
    {
        curl_easy_setopt(e, CURLOPT_FTP_USE_EPSV, m_settings.bAutoPassive ? 1L : 0L);
        // Active mode: "-" lets libcurl choose the local address the server connects back to.
        if (!server.PassiveMode)
            curl_easy_setopt(e, CURLOPT_FTPPORT, "-");
        // ALL fails the transfer when the server has no TLS, TRY goes on without it, and plain FTP
        // stays at NONE.
        long iSsl = CURLUSESSL_NONE;
        if (iProtocol == EFWP_SslImplicit || iProtocol == EFWP_Tls)
            iSsl = CURLUSESSL_ALL;
        else if (iProtocol == EFWP_SslAuto)
            iSsl = CURLUSESSL_TRY;
        curl_easy_setopt(e, CURLOPT_USE_SSL, iSsl);
        curl_easy_setopt(e, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    }
    else if (iProtocol == EFWP_Sftp)
    {
        HostKeyPins::Configure(e);
    }
    else
    {
        curl_easy_setopt(e, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC | CURLAUTH_DIGEST));
        // A redirect is not followed; its 3xx code is what ResponseCode gives.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    }
}

// Data is pulled from the source through OnRead. To libcurl a size of -1 means unknown.
void CurlSession::SetSource(TSource source, curl_off_t iSize)
{
    m_source = std::move(source);
    curl_easy_setopt(m_pEasy, CURLOPT_UPLOAD, 1L);
    // An upload makes the folders it goes into.
    curl_easy_setopt(m_pEasy, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(m_pEasy, CURLOPT_INFILESIZE_LARGE, iSize);
}

// libcurl keeps only a pointer to the list, so m_pQuote must live until the transfer ends. One
// list serves whichever quote option is given: a second call frees the first call's list, so use
// one option per Prepare. No commands give a null list, which clears the option.
void CurlSession::SetQuote(CURLoption eOption, const std::vector<std::string>& vCommands)
{
    curl_slist_free_all(m_pQuote);
    m_pQuote = nullptr;
    for (const std::string& sCommand : vCommands)
        m_pQuote = curl_slist_append(m_pQuote, sCommand.c_str());
    curl_easy_setopt(m_pEasy, eOption, m_pQuote);
}

void CurlSession::SetHeaders(const std::vector<std::string>& vHeaders)
{
    curl_slist_free_all(m_pHeaders);
    m_pHeaders = nullptr;
    for (const std::string& sHeader : vHeaders)
        m_pHeaders = curl_slist_append(m_pHeaders, sHeader.c_str());
    curl_easy_setopt(m_pEasy, CURLOPT_HTTPHEADER, m_pHeaders);
}

CURLcode CurlSession::Perform()
{
    if (Aborted())
        return CURLE_ABORTED_BY_CALLBACK;
    // Lives past the loop, so that its refusal can be read after the transfer.
    HostKeyPins hostKeys(m_pEasy, m_settings.server);
    curl_multi_add_handle(m_pMulti, m_pEasy);
    CURLcode eResult = CURLE_OK;
    bool bDone = false;
    bool bNudged = false;
    while (!bDone)
    {
        if (Aborted())
        {
            eResult = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int iRunning = 0;
        curl_multi_perform(m_pMulti, &iRunning);
        int iLeft = 0;
        while (CURLMsg* pMsg = curl_multi_info_read(m_pMulti, &iLeft))
        {
            if (pMsg->msg == CURLMSG_DONE)
            {
                // Copied now, since the message does not outlive the removal of the handle.
                eResult = pMsg->data.result;
                bDone = true;
            }
        }
        if (bDone)
            break;
        // When the server answers EPSV or PASV before libcurl looks for the
        // answer, libcurl ends the call with the data connection not yet
        // begun and no socket to wait on: it begins it on the next call.
        if (!bNudged && !WatchesSocket())
        {
            // Only one round in a row skips the wait: if the next one still has no socket, the
            // flag is cleared and the poll below waits, so the loop does not spin.
            bNudged = true;
            continue;
        }
        bNudged = false;
        // The 100 ms limit brings the loop back to the abort check even when no socket stirs and
        // nobody calls Wake.
        curl_multi_poll(m_pMulti, nullptr, 0, 100, nullptr);
    }
    // The handle must leave before the next Perform can add it again; its connection stays with
    // the multi handle for reuse.
    curl_multi_remove_handle(m_pMulti, m_pEasy);
    if (!hostKeys.Refusal().empty())
        m_sLastReply = hostKeys.Refusal();
    return eResult;
}

bool CurlSession::WatchesSocket()
{
    fd_set read;
    fd_set write;
    fd_set other;
    FD_ZERO(&read);
    FD_ZERO(&write);
    FD_ZERO(&other);
    // Stays -1 when libcurl has no descriptor to set.
    int iMaxFd = -1;
    curl_multi_fdset(m_pMulti, &read, &write, &other, &iMaxFd);
    return iMaxFd >= 0;
}

long CurlSession::ResponseCode()
{
    long iCode = 0;
    curl_easy_getinfo(m_pEasy, CURLINFO_RESPONSE_CODE, &iCode);
    return iCode;
}

long CurlSession::ErrorCode(CURLcode eCode)
{
    // Tested before the general case, since libcurl uses the same code for a refused host key and
    // a refused certificate.
    if (eCode == CURLE_PEER_FAILED_VERIFICATION && m_settings.server.Protocol == EFWP_Sftp)
        return EPE_HostKey;
    if (eCode == CURLE_PEER_FAILED_VERIFICATION || eCode == CURLE_SSL_CACERT_BADFILE)
        return EPE_Untrusted;
    if (eCode == CURLE_ABORTED_BY_CALLBACK && Aborted())
        return EPE_Cancelled;
    if (m_settings.server.Protocol == EFWP_Sftp)
        return static_cast<long>(eCode);
    const long iReply = ResponseCode();
    // A refusal by the server says more than libcurl's code: an FTP reply 550 gives 550, and an
    // HTTP 404 gives 404 even with CURLE_OK. After a reply of 226 a timeout gives its own code,
    // 28.
    return iReply >= 400 ? iReply : static_cast<long>(eCode);
}

std::string CurlSession::Describe(CURLcode eCode, const std::string& sWhat) const
{
    if (eCode == CURLE_PEER_FAILED_VERIFICATION && m_settings.server.Protocol != EFWP_Sftp)
        return sWhat + " failed: the server's certificate is not trusted. To trust it, add it to \"" + TrustFile() + "\".";
    // The server's last reply is preferred, then the error buffer, then libcurl's general text for
    // the code; whichever it is passes RedactLine.
    std::string sReason = m_sLastReply;
    if (sReason.empty())
        sReason = m_aError[0] != '\0' ? m_aError : curl_easy_strerror(eCode);
    return sWhat + " failed. " + TraceSystem::RedactLine(sReason);
}

int CurlSession::OnDebug(CURL*, curl_infotype eType, char* pData, size_t iSize, void* pSelf)
{
    CurlSession* self = static_cast<CurlSession*>(pSelf);
    const char* pPrefix = nullptr;
    if (eType == CURLINFO_TEXT)
        pPrefix = "* ";
    else if (eType == CURLINFO_HEADER_IN)
        pPrefix = "< ";
    else if (eType == CURLINFO_HEADER_OUT)
        pPrefix = "> ";
    // Transferred contents and raw TLS data have no prefix and stay out of the trace.
    if (pPrefix == nullptr)
        return 0;
    const std::string sText(pData, iSize);
    if (self->m_settings.server.Protocol == EFWP_SslAuto)
    {
        if (eType == CURLINFO_HEADER_OUT && sText.compare(0, 5, "AUTH ") == 0)
            self->m_bSentAuth = true;
        else if (eType == CURLINFO_HEADER_IN && self->m_bSentAuth)
        {
            // Only the first reply after AUTH counts; later 4xx or 5xx replies concern other
            // commands.
            self->m_bSentAuth = false;
            if (!sText.empty() && (sText[0] == '4' || sText[0] == '5'))
                TraceSystem::GetInstance().Write("The server offers no TLS: the login and the files go unencrypted.");
        }
    }
    // Each line on its own, so that masking sees it whole.
    size_t iFrom = 0;
    while (iFrom < sText.size())
    {
        size_t iEnd = sText.find('\n', iFrom);
        if (iEnd == std::string::npos)
            iEnd = sText.size();
        TraceSystem::GetInstance().WriteDetail(pPrefix + sText.substr(iFrom, iEnd - iFrom));
        // For "220 Hi\r\n" this becomes 8, the size of the text, so the closing newline gives no
        // empty line.
        iFrom = iEnd + 1;
    }
    return 0;
}

size_t CurlSession::OnWrite(char* pData, size_t iSize, size_t iCount, void* pSelf)
{
    CurlSession* self = static_cast<CurlSession*>(pSelf);
    if (self->Aborted())
        return 0;
    const size_t iBytes = iSize * iCount;
    // A count other than iBytes makes libcurl fail the transfer, so a sink can stop it; without a
    // sink the data is dropped.
    return self->m_sink ? self->m_sink(pData, iBytes) : iBytes;
}

size_t CurlSession::OnRead(char* pData, size_t iSize, size_t iCount, void* pSelf)
{
    CurlSession* self = static_cast<CurlSession*>(pSelf);
    if (self->Aborted())
        return CURL_READFUNC_ABORT;
    // 0 tells libcurl that the data to upload has ended.
    return self->m_source ? self->m_source(pData, iSize * iCount) : 0;
}

size_t CurlSession::OnHeader(char* pData, size_t iSize, size_t iCount, void* pSelf)
{
    CurlSession* self = static_cast<CurlSession*>(pSelf);
    const size_t iBytes = iSize * iCount;
    std::string sLine(pData, iBytes);
    while (!sLine.empty() && (sLine.back() == '\r' || sLine.back() == '\n'))
        sLine.pop_back();
    // Keeps status lines only: "550 No such file" or "HTTP/1.1 404 Not Found" is stored,
    // "Content-Type: text/html" is not. Describe shows the last one.
    if (!sLine.empty() && ((sLine[0] >= '1' && sLine[0] <= '5') || sLine.compare(0, 5, "HTTP/") == 0))
        self->m_sLastReply = sLine;
    return iBytes;
}

int CurlSession::OnProgress(void* pSelf, curl_off_t, curl_off_t iDown, curl_off_t, curl_off_t iUp)
{
    CurlSession* self = static_cast<CurlSession*>(pSelf);
    if (self->Aborted())
        return 1;
    // libcurl gives running totals, the callback wants increments: totals of 1000 and then 2500
    // report 1000 and 1500. If a total falls back, the increment is 0 and the old mark stays, so
    // nothing is counted again until the total passes it.
    const curl_off_t iReceived = std::max<curl_off_t>(0, iDown - self->m_iLastReceived);
    const curl_off_t iSent = std::max<curl_off_t>(0, iUp - self->m_iLastSent);
    if ((iReceived > 0 || iSent > 0) && self->m_progress)
        self->m_progress(iReceived, iSent);
    self->m_iLastReceived += iReceived;
    self->m_iLastSent += iSent;
    return 0;
}
