/*
 * Moves JSON documents between memory and files or standard output, reporting failures as text.
 * Reading takes in the whole file before parsing it. Write looks at what the path leads to and
 * picks a route: a temporary file renamed over the end of the link chain, or a direct write for
 * devices, FIFOs and sockets. Both routes share WriteAll and save errno before any cleanup call
 * can overwrite it.
 */
#include "DocumentFile.h"

#include <json/json.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string SystemError(const char* szWhat, int iErrno)
{
    return std::string(szWhat) + ": " + strerror(iErrno);
}

// Appends until read() reports the end with 0. A call interrupted by a signal is repeated; on any
// other failure errno is left for the caller's message.
bool ReadAll(int iFd, std::string& rsText)
{
    char acBuffer[65536];
    for (;;)
    {
        const ssize_t iRead = read(iFd, acBuffer, sizeof(acBuffer));
        if (iRead == 0)
            return true;
        if (iRead < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        rsText.append(acBuffer, static_cast<size_t>(iRead));
    }
}

// write() may take only part of the data: if 4 of 10 bytes are accepted, the next round starts at
// offset 4 with 6 left.
bool WriteAll(int iFd, const std::string& sText)
{
    size_t iDone = 0;
    while (iDone < sText.size())
    {
        const ssize_t iWritten = write(iFd, sText.data() + iDone, sText.size() - iDone);
        if (iWritten < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        iDone += static_cast<size_t>(iWritten);
    }
    return true;
}

// umask() can only report the mask by replacing it, so the old value is put straight back.
mode_t CurrentUmask()
{
    const mode_t iMask = umask(0);
    umask(iMask);
    return iMask;
}
} // namespace

bool DocumentFile::Read(const std::string& sPath, Json::Value& rRoot, std::string& rsError)
{
    // Without blocking: opening a FIFO would wait for a writer.
    const int iFd = open(sPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (iFd < 0)
    {
        rsError = SystemError("cannot open the file", errno);
        return false;
    }
    struct stat oStat;
    std::string sText;
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read.
    bool bRead = fstat(iFd, &oStat) == 0 && S_ISREG(oStat.st_mode);
    if (!bRead)
        rsError = "not a regular file";
    else if (!(bRead = ReadAll(iFd, sText)))
        rsError = SystemError("cannot read the file", errno);
    // The error text is built before this, because close() may change errno.
    close(iFd);
    if (!bRead)
        return false;

    Json::CharReaderBuilder oBuilder;
    oBuilder["collectComments"] = false;
    oBuilder["allowComments"] = true;
    oBuilder["failIfExtra"] = true;
    oBuilder["rejectDupKeys"] = false;
    std::unique_ptr<Json::CharReader> pReader(oBuilder.newCharReader());
    std::string sErrors;
    // The reader throws instead of returning false when the nesting is too deep.
    try
    {
        if (pReader->parse(sText.data(), sText.data() + sText.size(), &rRoot, &sErrors))
            return true;
    }
    catch (const std::exception& e)
    {
        sErrors = e.what();
    }
    rsError = sErrors.empty() ? std::string("not a JSON document") : sErrors;
    return false;
}

// The writers the file formats were defined with; their output is the format.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::string DocumentFile::Compact(const Json::Value& rRoot)
{
    Json::FastWriter oWriter;
    return oWriter.write(rRoot);
}

std::string DocumentFile::Styled(const Json::Value& rRoot)
{
    Json::StyledWriter oWriter;
    return oWriter.write(rRoot);
}
#pragma GCC diagnostic pop

bool DocumentFile::WriteAtomically(const std::string& sPath, const std::string& sText, mode_t iMode, std::string& rsError)
{
    // The temporary file shares the target's directory because rename() cannot cross file systems.
    // mkostemp() replaces the X characters in this string, so it later holds the real name.
    std::string sTemp = sPath + ".XXXXXX";
    const int iFd = mkostemp(&sTemp[0], O_CLOEXEC);
    if (iFd < 0)
    {
        rsError = strerror(errno);
        return false;
    }
    // fchmod() ignores the umask, so it is applied by hand: 0666 under a mask of 022 gives 0644.
    // The fsync() comes before the rename, so the final name is not given to data still waiting to
    // reach the disk.
    bool bDone = fchmod(iFd, iMode & ~CurrentUmask()) == 0 && WriteAll(iFd, sText) && fsync(iFd) == 0;
    int iError = errno;
    // close() can report a late write error, but it must not hide an earlier one.
    if (close(iFd) != 0 && bDone)
    {
        bDone = false;
        iError = errno;
    }
    if (bDone && rename(sTemp.c_str(), sPath.c_str()) != 0)
    {
        bDone = false;
        iError = errno;
    }
    if (!bDone)
    {
        unlink(sTemp.c_str());
        rsError = strerror(iError);
    }
    return bDone;
}

bool DocumentFile::WriteInPlace(const std::string& sPath, const std::string& sText, std::string& rsError)
{
    // A FIFO without a reader fails at once instead of waiting for one.
    const int iFd = open(sPath.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (iFd < 0)
    {
        rsError = strerror(errno);
        return false;
    }
    const int iFlags = fcntl(iFd, F_GETFL);
    // Blocking mode returns once the open has succeeded; otherwise a full pipe would fail the
    // write with EAGAIN.
    bool bDone = iFlags >= 0 && fcntl(iFd, F_SETFL, iFlags & ~O_NONBLOCK) == 0 && WriteAll(iFd, sText);
    int iError = errno;
    if (close(iFd) != 0 && bDone)
    {
        bDone = false;
        iError = errno;
    }
    if (!bDone)
        rsError = strerror(iError);
    return bDone;
}

bool DocumentFile::Write(const std::string& sPath, const std::string& sText, mode_t iMode, std::string& rsError)
{
    struct stat oStat;
    // stat() follows links, so a link to a missing file also arrives here as ENOENT and
    // FinalTarget finds the name to create.
    if (stat(sPath.c_str(), &oStat) != 0)
    {
        if (errno != ENOENT)
        {
            rsError = strerror(errno);
            return false;
        }
        return WriteAtomically(FinalTarget(sPath), sText, iMode, rsError);
    }
    if (S_ISDIR(oStat.st_mode))
    {
        rsError = "it is a folder";
        return false;
    }
    if (!S_ISREG(oStat.st_mode))
        return WriteInPlace(sPath, sText, rsError);
    return WriteAtomically(FinalTarget(sPath), sText, iMode, rsError);
}

// Where a rename must happen for a link to stay a link: the end of the
// chain of links, which may not exist yet.
std::string DocumentFile::FinalTarget(const std::string& sPath)
{
    std::string sTarget = sPath;
    // The bound ends the walk when links form a circle.
    for (int i = 0; i < 40; ++i)
    {
        struct stat oStat;
        if (lstat(sTarget.c_str(), &oStat) != 0 || !S_ISLNK(oStat.st_mode))
            return sTarget;
        std::string sLink(PATH_MAX, '\0');
        const ssize_t iLength = readlink(sTarget.c_str(), &sLink[0], sLink.size());
        if (iLength <= 0 || static_cast<size_t>(iLength) >= sLink.size())
            return sTarget;
        sLink.resize(static_cast<size_t>(iLength));
        const size_t iSlash = sTarget.rfind('/');
        // A relative link counts from the folder of the link itself: "/a/x" pointing to "b/y"
        // becomes "/a/b/y". An absolute one replaces the whole path.
        sTarget = sLink[0] == '/' || iSlash == std::string::npos ? sLink : sTarget.substr(0, iSlash + 1) + sLink;
    }
    return sTarget;
}

bool DocumentFile::WriteStdout(const std::string& sText, std::string& rsError)
{
    fwrite(sText.data(), 1, sText.size(), stdout);
    // ferror() also catches a failure of the fwrite() above, whose result is not looked at.
    if (fflush(stdout) != 0 || ferror(stdout))
    {
        rsError = strerror(errno);
        return false;
    }
    return true;
}
