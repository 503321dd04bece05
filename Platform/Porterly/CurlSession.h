#pragma once

#include "Porterly.h"

#include <curl/curl.h>

#include <functional>
#include <string>
#include <vector>

// One connection of a task: an easy handle driven through a multi handle of
// its own, so that an abort wakes it at once. Every request of the task goes
// through Perform, which keeps the server's last reply for the error text.
class CurlSession
{
public:
    typedef std::function<size_t(const char*, size_t)> TSink;
    typedef std::function<size_t(char*, size_t)> TSource;

    CurlSession(PorterlyDat& task, const STaskSettings& settings);
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    CURL* Easy() { return m_pEasy; }
    // Resets the per-request options and sets the common ones again; the
    // progress hook stays.
    void Prepare(const std::string& sUrl);
    void SetSink(TSink sink) { m_sink = std::move(sink); }
    void SetSource(TSource source, curl_off_t iSize);
    void SetQuote(CURLoption eOption, const std::vector<std::string>& vCommands);
    void SetHeaders(const std::vector<std::string>& vHeaders);

    // Runs the prepared request; CURLE_OK or libcurl's error.
    CURLcode Perform();
    long ResponseCode();
    const std::string& LastReply() const { return m_sLastReply; }
    bool Aborted() const { return !m_bTidying && m_task.IsAborted(); }
    // While tidying, requests run even in a cancelled task, each within a
    // short time: they clear what a broken-off transfer left on the server.
    void SetTidying(bool bTidying) { m_bTidying = bTidying; }
    // Called during every request of the session with the bytes received
    // and sent since the last call.
    typedef std::function<void(curl_off_t iReceived, curl_off_t iSent)> TProgress;
    void SetProgressHook(TProgress hook) { m_progress = std::move(hook); }

    // A plain sentence for a failed request on a path, with the reply line.
    std::string Describe(CURLcode eCode, const std::string& sWhat) const;
    // Server reply code when a reply caused the failure, else libcurl's number.
    long ErrorCode(CURLcode eCode);

    // Where a TLS or host-key refusal points the user.
    static std::string TrustFile();
    static std::string PinFile();

private:
    void SetCommon();
    // Whether libcurl has a socket to wait on (one below FD_SETSIZE).
    bool WatchesSocket();
    static int OnDebug(CURL*, curl_infotype eType, char* pData, size_t iSize, void* pSelf);
    static size_t OnWrite(char* pData, size_t iSize, size_t iCount, void* pSelf);
    static size_t OnRead(char* pData, size_t iSize, size_t iCount, void* pSelf);
    static size_t OnHeader(char* pData, size_t iSize, size_t iCount, void* pSelf);
    static int OnProgress(void* pSelf, curl_off_t, curl_off_t iDown, curl_off_t, curl_off_t iUp);
    static void Wake(void* pSelf);

    PorterlyDat& m_task;
    const STaskSettings& m_settings;
    CURLM* m_pMulti;
    CURL* m_pEasy;
    curl_slist* m_pQuote = nullptr;
    curl_slist* m_pHeaders = nullptr;
    TSink m_sink;
    TSource m_source;
    TProgress m_progress;
    curl_off_t m_iLastReceived = 0;
    curl_off_t m_iLastSent = 0;
    std::string m_sLastReply;
    bool m_bSentAuth = false;
    bool m_bTidying = false;
    char m_aError[CURL_ERROR_SIZE];
};
