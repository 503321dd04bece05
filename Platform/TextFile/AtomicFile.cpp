/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target, so a
 * reader finds either the old content or the new. The order is Open, any number of Write calls,
 * then Commit. m_iFd and m_sTemporary record what is still to be cleaned up: a step that fails
 * goes through Fail, which calls Discard, and the destructor does the same for a file not
 * committed.
 */
#include "AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const int kMaxLinks = 40;

std::string FolderOf(const std::string& sPath)
{
    const size_t slash = sPath.rfind('/');
    return slash == std::string::npos ? std::string() : sPath.substr(0, slash + 1);
}

// The counter keeps threads of one process apart and the process id keeps processes apart; the
// random part makes a clash with a leftover file unlikely. Each thread has its own generator, so
// it needs no lock.
std::string TemporarySuffix()
{
    static std::atomic<unsigned> s_counter{0};
    static thread_local std::mt19937 s_random(std::random_device{}() ^ static_cast<unsigned>(getpid()));
    return std::to_string(getpid()) + "-" + std::to_string(s_counter++) + "-" + std::to_string(s_random() % 1000000);
}
} // namespace

AtomicFile::AtomicFile(const std::string& sTarget) : m_sTarget(sTarget), m_iFd(-1) {}

AtomicFile::~AtomicFile()
{
    Discard();
}

// Follows the links by hand so that the rename replaces the file at their end and not the link
// itself. A path that does not exist counts as resolved, which lets Open create a new file.
bool AtomicFile::ResolveLinks(const std::string& sPath, std::string& sResolved)
{
    std::string sCurrent = sPath;
    for (int i = 0; i < kMaxLinks; ++i)
    {
        struct stat st;
        if (lstat(sCurrent.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        {
            sResolved = sCurrent;
            return true;
        }
        // Some file systems report size 0 for a link, hence PATH_MAX. The extra byte shows
        // truncation: a result that fills the buffer may have been cut.
        std::string sTarget(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
        const ssize_t n = readlink(sCurrent.c_str(), sTarget.data(), sTarget.size());
        if (n < 0 || static_cast<size_t>(n) >= sTarget.size())
            return false;
        sTarget.resize(static_cast<size_t>(n));
        // A relative target starts from the link's own folder: "/a/b/link" to "../c" becomes
        // "/a/b/../c".
        sCurrent = !sTarget.empty() && sTarget[0] == '/' ? sTarget : FolderOf(sCurrent) + sTarget;
    }
    errno = ELOOP;
    return false;
}

// The error number comes in by value and the message is built before Discard, whose system calls
// may change errno.
bool AtomicFile::Fail(const std::string& sWhat, int iErrno, std::string& sError)
{
    sError = sWhat + " \"" + m_sTarget + "\": " + strerror(iErrno);
    Discard();
    return false;
}

bool AtomicFile::Open(std::string& sError)
{
    Discard();
    if (!ResolveLinks(m_sTarget, m_sResolved))
        return Fail("Cannot follow the links of", errno ? errno : ELOOP, sError);
    const size_t slash = m_sResolved.rfind('/');
    const std::string sFolder = FolderOf(m_sResolved);
    const std::string sName = slash == std::string::npos ? m_sResolved : m_sResolved.substr(slash + 1);
    // An empty path, or one that ends in '/', names no file.
    if (sName.empty())
        return Fail("Cannot write", EISDIR, sError);
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        // A leading "." keeps the temporary file out of every scan.
        m_sTemporary = sFolder + "." + sName + ".lwtmp-" + TemporarySuffix();
        // O_EXCL refuses a name that exists, so another writer's file is not opened; the loop then
        // tries a new suffix.
        m_iFd = open(m_sTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_iFd >= 0)
            break;
        if (errno != EEXIST)
        {
            const int iErrno = errno;
            // No file was created under this name, so it is cleared before Fail, or Discard could
            // unlink one that belongs to another writer.
            m_sTemporary.clear();
            return Fail("Cannot write", iErrno, sError);
        }
    }
    if (m_iFd < 0)
    {
        m_sTemporary.clear();
        return Fail("Cannot write", EEXIST, sError);
    }
    struct stat old;
    if (stat(m_sResolved.c_str(), &old) == 0)
    {
        // rename would put a plain file in the place of a device or a pipe, so those are refused
        // here.
        if (!S_ISREG(old.st_mode))
            return Fail("Cannot replace what is not a file:", S_ISDIR(old.st_mode) ? EISDIR : EINVAL, sError);
        if (fchmod(m_iFd, old.st_mode & 07777) != 0)
            return Fail("Cannot keep the mode of", errno, sError);
        if (fchown(m_iFd, old.st_uid, old.st_gid) != 0)
            errno = 0; // another owner is kept where we may; our own otherwise
    }
    return true;
}

bool AtomicFile::Write(const char* pData, size_t nSize, std::string& sError)
{
    if (m_iFd < 0)
        return Fail("Cannot write", EBADF, sError);
    // write may take fewer bytes than asked, so the loop moves on by what was taken. An
    // interrupted call is repeated, and a result of 0 becomes EIO so that the loop cannot spin.
    while (nSize > 0)
    {
        const ssize_t n = write(m_iFd, pData, nSize);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail("Cannot write", n < 0 ? errno : EIO, sError);
        pData += n;
        nSize -= static_cast<size_t>(n);
    }
    return true;
}

bool AtomicFile::Commit(std::string& sError)
{
    if (m_iFd < 0)
        return Fail("Cannot write", EBADF, sError);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (fsync(m_iFd) != 0)
        return Fail("Cannot flush", errno, sError);
    const int fd = m_iFd;
    // Cleared before close, because Linux frees the descriptor even when close fails and Discard
    // must not close it again.
    m_iFd = -1;
    if (close(fd) != 0)
        return Fail("Cannot close", errno, sError);
    if (rename(m_sTemporary.c_str(), m_sResolved.c_str()) != 0)
        return Fail("Cannot replace", errno, sError);
    // The temporary name is gone after the rename; clearing it keeps Discard from unlinking it.
    m_sTemporary.clear();
    const std::string sFolder = FolderOf(m_sResolved);
    const int dir = open(sFolder.empty() ? "." : sFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0)
    {
        // Flushing the folder makes the rename itself last through a crash. Its result is not
        // checked, as the new content is already in place.
        fsync(dir);
        close(dir);
    }
    return true;
}

void AtomicFile::Discard()
{
    if (m_iFd >= 0)
    {
        close(m_iFd);
        m_iFd = -1;
    }
    if (!m_sTemporary.empty())
    {
        unlink(m_sTemporary.c_str());
        m_sTemporary.clear();
    }
}

bool AtomicFile::WriteAll(const std::string& sTarget, const std::string& sBytes, std::string& sError)
{
    AtomicFile file(sTarget);
    // The chain stops at the first failure, with sError set by the step that failed.
    return file.Open(sError) && file.Write(sBytes.data(), sBytes.size(), sError) && file.Commit(sError);
}
