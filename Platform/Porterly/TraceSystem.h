#pragma once

#include <cstddef>
#include <mutex>
#include <string>

// The transfer trace log: lines from any thread, secrets masked, into a file
// readable by its owner only. Past the size limit the file starts afresh and
// the previous one is kept beside it with ".old" appended.
class TraceSystem
{
public:
    static TraceSystem& GetInstance();

    // pWindow is unused (no log window here).
    void Init(bool bVerbose, void* pWindow, const std::string& sTag, const std::wstring& sLogPath, bool bToFile,
              bool bDetailed, bool bToConsole, bool bTimestamps);
    void SetVerboseMode(bool bVerbose);
    bool IsVerbose() const;
    // Whether WriteDetail writes anything.
    bool IsDetailed() const;

    // Writes one line (or several, split at line breaks) after RedactLine.
    void Write(const std::string& sText);
    // Writes only in verbose mode: the protocol exchange.
    void WriteDetail(const std::string& sText);

    std::string GetLogPath() const;
    void SetSizeLimit(size_t iBytes);

    // Masks the argument of PASS, the value of Authorization and
    // Proxy-Authorization headers and the user-info of any address.
    static std::string RedactLine(const std::string& sLine);

private:
    TraceSystem() = default;
    void WriteLine(const std::string& sLine);
    void RotateIfFull();

    mutable std::mutex m_mutex;
    bool m_bVerbose = false;
    bool m_bToFile = false;
    bool m_bDetailed = false;
    bool m_bToConsole = false;
    bool m_bTimestamps = false;
    std::string m_sTag;
    std::string m_sLogPath;
    size_t m_iSizeLimit = 10u * 1024u * 1024u;
};
