#include "TraceSystem.h"

#include "WideText.h"

#include "Paths/Paths.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool StartsWithNoCase(const std::string& sText, size_t iAt, const char* pPrefix)
{
    for (size_t i = 0; pPrefix[i] != '\0'; ++i)
    {
        if (iAt + i >= sText.size() || std::tolower(static_cast<unsigned char>(sText[iAt + i])) != pPrefix[i])
            return false;
    }
    return true;
}

// "scheme://user:pass@host" -> "scheme://****@host", wherever it appears.
std::string MaskUserInfo(std::string sLine)
{
    size_t iFrom = 0;
    while ((iFrom = sLine.find("://", iFrom)) != std::string::npos)
    {
        const size_t iStart = iFrom + 3;
        size_t iEnd = iStart;
        while (iEnd < sLine.size() && sLine[iEnd] != '/' && sLine[iEnd] != ' ' && sLine[iEnd] != '@')
            ++iEnd;
        const size_t iAt = sLine.find('@', iStart);
        if (iAt != std::string::npos && iAt == iEnd)
            sLine.replace(iStart, iAt - iStart, "****");
        iFrom = iStart;
    }
    return sLine;
}

std::string Stamp()
{
    char aBuffer[32];
    const time_t now = time(nullptr);
    tm local;
    localtime_r(&now, &local);
    strftime(aBuffer, sizeof(aBuffer), "%Y-%m-%d %H:%M:%S", &local);
    return aBuffer;
}
}

TraceSystem& TraceSystem::GetInstance()
{
    static TraceSystem instance;
    return instance;
}

void TraceSystem::Init(bool bVerbose, void*, const std::string& sTag, const std::wstring& sLogPath, bool bToFile,
                       bool bDetailed, bool bToConsole, bool bTimestamps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bVerbose = bVerbose;
    m_sTag = sTag;
    m_sLogPath = WideToUtf8(sLogPath);
    m_bToFile = bToFile;
    m_bDetailed = bDetailed;
    m_bToConsole = bToConsole;
    m_bTimestamps = bTimestamps;
    const size_t iSlash = m_sLogPath.rfind('/');
    if (bToFile && iSlash != std::string::npos && iSlash > 0)
        Paths::MakeFolder(m_sLogPath.substr(0, iSlash + 1), 0700);
}

void TraceSystem::SetVerboseMode(bool bVerbose)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bVerbose = bVerbose;
}

bool TraceSystem::IsVerbose() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bVerbose;
}

bool TraceSystem::IsDetailed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bVerbose && m_bDetailed;
}

std::string TraceSystem::GetLogPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sLogPath;
}

void TraceSystem::SetSizeLimit(size_t iBytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iSizeLimit = iBytes;
}

std::string TraceSystem::RedactLine(const std::string& sLine)
{
    std::string sOut = MaskUserInfo(sLine);
    size_t iStart = 0;
    while (iStart < sOut.size() && (sOut[iStart] == ' ' || sOut[iStart] == '>' || sOut[iStart] == '<'))
        ++iStart;
    if (StartsWithNoCase(sOut, iStart, "pass ") || StartsWithNoCase(sOut, iStart, "pass\r"))
        return sOut.substr(0, iStart) + "PASS ****";
    for (const char* pHeader : {"authorization:", "proxy-authorization:"})
    {
        if (StartsWithNoCase(sOut, iStart, pHeader))
            return sOut.substr(0, iStart + std::char_traits<char>::length(pHeader)) + " ****";
    }
    return sOut;
}

void TraceSystem::Write(const std::string& sText)
{
    size_t iFrom = 0;
    while (iFrom <= sText.size())
    {
        size_t iEnd = sText.find('\n', iFrom);
        if (iEnd == std::string::npos)
            iEnd = sText.size();
        std::string sLine = sText.substr(iFrom, iEnd - iFrom);
        while (!sLine.empty() && (sLine.back() == '\r' || sLine.back() == '\n'))
            sLine.pop_back();
        if (!sLine.empty())
            WriteLine(RedactLine(sLine));
        iFrom = iEnd + 1;
    }
}

void TraceSystem::WriteDetail(const std::string& sText)
{
    if (IsDetailed())
        Write(sText);
}

void TraceSystem::WriteLine(const std::string& sLine)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string sOut = m_bTimestamps ? Stamp() + " " : std::string();
    if (!m_sTag.empty())
        sOut += "[" + m_sTag + "] ";
    sOut += sLine + "\n";
    if (m_bToConsole)
        fputs(sOut.c_str(), stdout);
    if (!m_bToFile || m_sLogPath.empty())
        return;
    RotateIfFull();
    const int fd = open(m_sLogPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    fchmod(fd, 0600);
    const ssize_t iWritten = write(fd, sOut.data(), sOut.size());
    (void)iWritten;
    close(fd);
}

void TraceSystem::RotateIfFull()
{
    struct stat st;
    if (stat(m_sLogPath.c_str(), &st) == 0 && static_cast<size_t>(st.st_size) >= m_iSizeLimit)
        rename(m_sLogPath.c_str(), (m_sLogPath + ".old").c_str());
}
