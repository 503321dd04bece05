/*
 * Writes downloaded files below one root folder through directory handles instead of full paths.
 * Open must succeed first; then each file goes through BeginFile, any number of Write calls, and
 * CommitFile or DiscardFile. The handles of the current file and its folder are shared by these
 * calls, so one object writes one file at a time. The destructor discards a file that was not
 * committed.
 */
#include "LocalFolder.h"

#include "Paths/Paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}
}

LocalFolder::~LocalFolder()
{
    DiscardFile();
    CloseFd(m_iRoot);
}

bool LocalFolder::Open(const std::string& sPath, std::string& sError)
{
    m_sRootPath = sPath;
    if (sPath.empty() || !Paths::MakeFolder(sPath, 0755))
    {
        sError = "The local folder \"" + sPath + "\" cannot be made.";
        return false;
    }
    m_iRoot = open(sPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_iRoot < 0)
    {
        sError = "The local folder \"" + sPath + "\" cannot be opened: " + std::strerror(errno) + ".";
        return false;
    }
    return true;
}

// Walks down one segment at a time, holding only the handle of the folder reached so far. An empty
// path gives a duplicate of the root handle, so the caller can close the result without losing the
// root. Segments are not checked for ".." here; callers must have done that.
int LocalFolder::OpenFolder(const std::string& sRelative, bool bCreate, std::string& sError)
{
    int iCurrent = dup(m_iRoot);
    std::stringstream stream(sRelative);
    std::string sSegment;
    while (iCurrent >= 0 && std::getline(stream, sSegment, '/'))
    {
        if (sSegment.empty())
            continue;
        // EEXIST is no failure here: whether the existing entry is a real folder is settled by the
        // openat below, which refuses files and symbolic links.
        if (bCreate && mkdirat(iCurrent, sSegment.c_str(), 0755) != 0 && errno != EEXIST)
        {
            sError = "The local folder \"" + sRelative + "\" cannot be made: " + std::strerror(errno) + ".";
            CloseFd(iCurrent);
            return -1;
        }
        const int iNext = openat(iCurrent, sSegment.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // The message is built before CloseFd, because close may change errno.
        if (iNext < 0)
            sError = "The local folder \"" + sRelative + "\" cannot be entered: " + std::strerror(errno) + ".";
        CloseFd(iCurrent);
        iCurrent = iNext;
    }
    return iCurrent;
}

bool LocalFolder::MakeFolder(const std::string& sRelative, std::string& sError)
{
    int fd = OpenFolder(sRelative, true, sError);
    const bool bMade = fd >= 0;
    CloseFd(fd);
    return bMade;
}

bool LocalFolder::BeginFile(const std::string& sRelative, std::string& sError)
{
    DiscardFile();
    const size_t iSlash = sRelative.rfind('/');
    // For "docs/a.txt" the folder is "docs", the final name "a.txt" and the temporary name
    // ".a.txt.lwpart".
    const std::string sFolder = iSlash == std::string::npos ? std::string() : sRelative.substr(0, iSlash);
    m_sFinalName = iSlash == std::string::npos ? sRelative : sRelative.substr(iSlash + 1);
    m_sTempName = "." + m_sFinalName + ".lwpart";
    m_sFileLabel = sRelative;
    m_iFileFolder = OpenFolder(sFolder, true, sError);
    if (m_iFileFolder < 0)
        return false;
    // A leftover from an interrupted download would make the O_EXCL open below fail.
    unlinkat(m_iFileFolder, m_sTempName.c_str(), 0);
    m_iFile = openat(m_iFileFolder, m_sTempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (m_iFile < 0)
    {
        sError = "The local file \"" + sRelative + "\" cannot be written: " + std::strerror(errno) + ".";
        CloseFd(m_iFileFolder);
        return false;
    }
    return true;
}

bool LocalFolder::Write(const char* pData, size_t iLength)
{
    // write may take only part of the data: if 60 of 100 bytes go out, the next round sends the
    // other 40. A call interrupted by a signal is repeated.
    while (iLength > 0)
    {
        const ssize_t iWritten = write(m_iFile, pData, iLength);
        if (iWritten < 0 && errno == EINTR)
            continue;
        if (iWritten <= 0)
            return false;
        pData += iWritten;
        iLength -= static_cast<size_t>(iWritten);
    }
    return true;
}

bool LocalFolder::CommitFile(std::string& sError)
{
    // Data is synced before the rename, so the final name does not appear for contents that failed
    // to reach the disk. Both names are in the same folder, which lets renameat replace an older
    // file in one step.
    const bool bSynced = fsync(m_iFile) == 0;
    const bool bClosed = close(m_iFile) == 0;
    m_iFile = -1;
    if (!bSynced || !bClosed || renameat(m_iFileFolder, m_sTempName.c_str(), m_iFileFolder, m_sFinalName.c_str()) != 0)
    {
        sError = "The local file \"" + m_sFileLabel + "\" cannot be written: " + std::strerror(errno) + ".";
        // DiscardFile removes the temporary file only while m_iFile is open, and it is already
        // closed here.
        unlinkat(m_iFileFolder, m_sTempName.c_str(), 0);
        DiscardFile();
        return false;
    }
    CloseFd(m_iFileFolder);
    return true;
}

// Can be called at any time: with no file open it removes nothing, so a committed file stays.
void LocalFolder::DiscardFile()
{
    if (m_iFile >= 0)
    {
        CloseFd(m_iFile);
        unlinkat(m_iFileFolder, m_sTempName.c_str(), 0);
    }
    CloseFd(m_iFileFolder);
}
