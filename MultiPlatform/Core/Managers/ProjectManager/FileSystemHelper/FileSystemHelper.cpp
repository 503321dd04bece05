/*
 * Does the project's disk work through POSIX calls and offers helpers for path text. Listings go
 * through ListEntries, which drops hidden names, so a folder copy leaves hidden entries out as
 * well. A folder copy first compares canonical paths, then CopyTree walks the source and hands
 * files to CopyFile and links to CopyLink. Failed operations store their message through Fail,
 * behind a mutex, for GetLastSystemError, while a query whose stat fails just answers false.
 * Methods that check Usable work only between Init and Done.
 */
#include "FileSystemHelper.h"

#include "Text/NaturalOrder.h"
#include "TextFile/AtomicFile.h"
#include "TextFile/TextFile.h"
#include "Trash/Trash.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The process umask still takes bits away from this mode.
const int kFolderMode = 0777;
const size_t kCopyBufferSize = 1 << 20;

// The nftw callback has no argument for caller data, so the error travels here, one value per
// thread; 0 means no error yet.
thread_local int t_iRemoveErrno = 0;

// Relies on FTW_DEPTH: a folder arrives as FTW_DP after its contents, when rmdir can find it
// empty.
int RemoveEntry(const char* pPath, const struct stat*, int iFlag, struct FTW*)
{
    const int r = iFlag == FTW_DP ? rmdir(pPath) : unlink(pPath);
    // Only the first error is kept: a file that cannot be removed also makes rmdir fail on its
    // parents, and those later errors would hide the cause.
    if (r != 0 && t_iRemoveErrno == 0)
        t_iRemoveErrno = errno;
    // Zero keeps the walk going, so one stubborn entry does not stop the removal of the others.
    return 0;
}

bool IsHidden(const char* pName)
{
    // This also matches "." and "..", which keeps recursive walks from looping.
    return pName[0] == '.';
}

// Entries of a folder but hidden ones; false when it cannot be opened.
bool ListEntries(const std::string& sFolder, std::vector<SFolderEntry>& vEntries, int& iErrno)
{
    // The folder must end with "/", because names are appended to it directly for lstat below.
    DIR* pDir = opendir(sFolder.c_str());
    if (pDir == nullptr)
    {
        iErrno = errno;
        return false;
    }
    while (const dirent* pEntry = readdir(pDir))
    {
        if (IsHidden(pEntry->d_name))
            continue;
        SFolderEntry entry;
        entry.sName = pEntry->d_name;
        // Some file systems do not report a type here and give DT_UNKNOWN.
        unsigned char uType = pEntry->d_type;
        if (uType == DT_UNKNOWN)
        {
            struct stat st;
            if (lstat((sFolder + entry.sName).c_str(), &st) != 0)
                continue;  // gone since the listing
            // DT_FIFO stands for whatever is not a folder, link or regular file; the mapping below
            // turns it into EFE_Special.
            uType = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : S_ISREG(st.st_mode) ? DT_REG : DT_FIFO;
        }
        entry.eKind = uType == DT_DIR   ? SFolderEntry::EFE_Folder
                      : uType == DT_LNK ? SFolderEntry::EFE_Link
                      : uType == DT_REG ? SFolderEntry::EFE_File
                                        : SFolderEntry::EFE_Special;
        vEntries.push_back(std::move(entry));
    }
    closedir(pDir);
    return true;
}

// An empty path stays empty.
std::string WithTerminator(std::string sPath)
{
    FileSystemHelper::AddPathTerminator(sPath);
    return sPath;
}

std::string CurrentFolder()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof(buffer)) != nullptr ? WithTerminator(buffer) : std::string("/");
}

// The canonical form of a path whose last parts need not exist yet.
std::string CanonicalPath(const std::string& sPath)
{
    // Strips trailing parts until realpath succeeds, then puts them back behind the real path. If
    // "/a/link" leads to "/b" and "new" does not exist, "/a/link/new" gives "/b/new/". The result
    // ends with "/", which IsInsideFolder depends on.
    std::string sAbsolute = sPath.empty() || sPath[0] != '/' ? CurrentFolder() + sPath : sPath;
    std::string sExisting = FileSystemHelper::NormalisePath(sAbsolute);
    // The root becomes empty here, so the loop is skipped and "/" is returned.
    FileSystemHelper::DelPathTerminator(sExisting);
    std::string sRest;
    while (!sExisting.empty())
    {
        char* pReal = realpath(sExisting.c_str(), nullptr);
        if (pReal != nullptr)
        {
            std::string sReal = WithTerminator(pReal);
            free(pReal);
            return sReal + sRest;
        }
        // The path is absolute, so a slash is found as long as any text is left.
        const size_t uSlash = sExisting.rfind('/');
        sRest = sExisting.substr(uSlash + 1) + "/" + sRest;
        sExisting.erase(uSlash);
    }
    return "/" + sRest;
}
} // namespace

FileSystemHelper::FileSystemHelper() : m_bInitialised(false)
{
}

FileSystemHelper::~FileSystemHelper()
{
    Done();
}

// Answers false when already initialised; Done makes a new Init possible.
bool FileSystemHelper::Init()
{
    if (m_bInitialised)
        return false;
    m_bInitialised = true;
    return true;
}

void FileSystemHelper::Done()
{
    m_bInitialised = false;
}

bool FileSystemHelper::Usable(const std::string& sPath) const
{
    return m_bInitialised && !sPath.empty();
}

// Returns a copy made under the lock, so another thread's failure cannot change the text while the
// caller reads it.
std::string FileSystemHelper::GetLastSystemError() const
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_sLastSystemError;
}

// The result is false by design, so callers can store the message and leave in one return
// statement.
bool FileSystemHelper::Fail(const std::string& sError)
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    m_sLastSystemError = sError;
    return false;
}

bool FileSystemHelper::Fail(const std::string& sWhat, const std::string& sPath, int iErrno)
{
    return Fail(sWhat + " \"" + sPath + "\": " + strerror(iErrno));
}

// stat follows links, so a dangling link counts as not existing in the methods built on this one.
bool FileSystemHelper::StatPath(const std::string& sPath, struct stat& st)
{
    return Usable(sPath) && stat(sPath.c_str(), &st) == 0;
}

bool FileSystemHelper::FileExists(const std::string& sPath)
{
    struct stat st;
    return StatPath(sPath, st);
}

// bIsFolder is left untouched when the answer is false.
bool FileSystemHelper::IsFolder(const std::string& sPath, bool& bIsFolder)
{
    struct stat st;
    if (!StatPath(sPath, st))
        return false;
    bIsFolder = S_ISDIR(st.st_mode);
    return true;
}

// Appends to vFiles without clearing it. Whatever is not a folder itself is listed, so a link to a
// folder appears here and not in GetFolders.
bool FileSystemHelper::GetFiles(const std::string& sFolder, std::vector<std::string>& vFiles, bool bFullPaths,
                                bool bWithExtension)
{
    const std::string sPrefix = WithTerminator(sFolder);
    std::vector<SFolderEntry> vEntries;
    int iErrno = 0;
    if (!ListEntries(sPrefix, vEntries, iErrno))
        return Fail("Cannot list", sFolder, iErrno);
    for (SFolderEntry& entry : vEntries)
    {
        if (entry.eKind == SFolderEntry::EFE_Folder)
            continue;
        // Only the last extension goes: "a.tar.gz" becomes "a.tar". Hidden names were dropped
        // earlier, so the dot is not the first character and the name cannot become empty.
        const size_t uDot = entry.sName.rfind('.');
        if (!bWithExtension && uDot != std::string::npos)
            entry.sName.erase(uDot);
        vFiles.push_back(bFullPaths ? sPrefix + entry.sName : entry.sName);
    }
    return true;
}

// Appends to vFolders; the names end with "/" even when bFullPaths is false.
bool FileSystemHelper::GetFolders(const std::string& sFolder, std::vector<std::string>& vFolders, bool bFullPaths)
{
    const std::string sPrefix = WithTerminator(sFolder);
    std::vector<SFolderEntry> vEntries;
    int iErrno = 0;
    if (!ListEntries(sPrefix, vEntries, iErrno))
        return Fail("Cannot list", sFolder, iErrno);
    for (const SFolderEntry& entry : vEntries)
    {
        if (entry.eKind == SFolderEntry::EFE_Folder)
            vFolders.push_back((bFullPaths ? sPrefix + entry.sName : entry.sName) + "/");
    }
    return true;
}

bool FileSystemHelper::ListFolder(const std::string& sFolder, std::vector<SFolderEntry>& vEntries)
{
    if (!Usable(sFolder))
        return false;
    int iErrno = 0;
    // A separate list keeps the sort away from entries the caller already had, and leaves vEntries
    // unchanged on failure.
    std::vector<SFolderEntry> vListed;
    if (!ListEntries(WithTerminator(sFolder), vListed, iErrno))
        return Fail("Cannot list", sFolder, iErrno);
    NaturalOrder::Sort(vListed, [](const SFolderEntry& entry) -> const std::string& { return entry.sName; });
    vEntries.insert(vEntries.end(), std::make_move_iterator(vListed.begin()), std::make_move_iterator(vListed.end()));
    return true;
}

bool FileSystemHelper::GetFileSize(const std::string& sPath, uint64_t& uSize)
{
    struct stat st;
    if (!StatPath(sPath, st))
        return false;
    uSize = static_cast<uint64_t>(st.st_size);
    return true;
}

bool FileSystemHelper::GetFileSize(const std::string& sPath, int& iSize)
{
    uint64_t uSize = 0;
    if (!GetFileSize(sPath, uSize))
        return false;
    iSize = static_cast<int>(static_cast<uint32_t>(uSize));
    return true;
}

bool FileSystemHelper::GetFileSize(const std::string& sPath, std::string& sSize)
{
    uint64_t uSize = 0;
    if (!GetFileSize(sPath, uSize))
        return false;
    SizeText(static_cast<int64_t>(uSize), sSize);
    return true;
}

void FileSystemHelper::SizeText(int64_t iSize, std::string& sText)
{
    // The thresholds and products are single precision on purpose: sizes
    // just above 2^30 still read as 1024.0 MBytes.
    const float fSize = static_cast<float>(iSize);
    // The comparisons are strict, so 1024 reads "1024 Bytes" while 1536 reads "1.5 KBytes".
    char buffer[64];
    if (fSize > 1073741824.0f)
        snprintf(buffer, sizeof(buffer), "%.1f GBytes", static_cast<double>(std::ldexp(fSize, -30)));
    else if (iSize > 1048576)
        snprintf(buffer, sizeof(buffer), "%.1f MBytes", static_cast<double>(std::ldexp(fSize, -20)));
    else if (iSize > 1024)
        snprintf(buffer, sizeof(buffer), "%.1f KBytes", static_cast<double>(std::ldexp(fSize, -10)));
    else
        snprintf(buffer, sizeof(buffer), "%lld Bytes", static_cast<long long>(iSize));
    sText = buffer;
}

bool FileSystemHelper::GetFileLastModificationTime_t(const std::string& sPath, long& lTime)
{
    struct stat st;
    if (!StatPath(sPath, st))
        return false;
    lTime = static_cast<long>(st.st_mtime);
    return true;
}

bool FileSystemHelper::GetFileLastModificationLong(const std::string& sPath, long& lTime)
{
    return GetFileLastModificationTime_t(sPath, lTime);
}

bool FileSystemHelper::GetFileLastModificationTm(const std::string& sPath, tm& time)
{
    struct stat st;
    if (!StatPath(sPath, st))
        return false;
    const time_t tTime = st.st_mtime;
    return gmtime_r(&tTime, &time) != nullptr;
}

// Makes missing parents first by calling itself: for "a/b/c" it tries "a/b/", which in turn tries
// "a/". An existing path answers false, without storing an error.
bool FileSystemHelper::CreateFolder(const std::string& sPath, int iMode)
{
    if (!Usable(sPath) || FileExists(sPath))
        return false;
    std::string sParent;
    GetFolderLocationFromPath(sPath, sParent);
    // The parent's result can be ignored, because mkdir below fails and reports the reason if the
    // parent is still missing.
    if (!sParent.empty() && !FileExists(sParent))
        CreateFolder(sParent, iMode);
    return CreateFolderNoChecks(sPath, iMode);
}

// The parent must already exist. The mode is cut to 16 bits, the width of mode_t on macOS.
bool FileSystemHelper::CreateFolderNoChecks(const std::string& sPath, int iMode)
{
    if (!Usable(sPath))
        return false;
    if (mkdir(sPath.c_str(), static_cast<mode_t>(iMode & 0xFFFF)) != 0)
        return Fail("Cannot create the folder", sPath, errno);
    return true;
}

bool FileSystemHelper::CreateHardLink(const std::string& sExisting, const std::string& sNew)
{
    if (!Usable(sExisting) || sNew.empty() || !FileExists(sExisting))
        return false;
    if (link(sExisting.c_str(), sNew.c_str()) != 0)
        return Fail("Cannot make the link", sNew, errno);
    return true;
}

bool FileSystemHelper::CreateSymbolicLink(const std::string& sTarget, const std::string& sLink)
{
    if (!Usable(sTarget) || sLink.empty())
        return false;
    // A relative target is read from the link's folder, as the link will be.
    std::string sLinkFolder;
    GetFolderLocationFromPath(sLink, sLinkFolder);
    if (!FileExists(sTarget[0] == '/' ? sTarget : sLinkFolder + sTarget))
        return Fail("The link's target does not exist: \"" + sTarget + "\"");
    if (symlink(sTarget.c_str(), sLink.c_str()) != 0)
        return Fail("Cannot make the link", sLink, errno);
    return true;
}

bool FileSystemHelper::CopyFile(const std::string& sSource, const std::string& sDestFolder, std::string& sNewPath)
{
    if (!Usable(sSource) || sDestFolder.empty())
        return false;
    std::string sName;
    GetFilenameFromPath(sSource, sName);
    return CopyFile(sSource, sDestFolder, sName, sNewPath);
}

// Copies through AtomicFile, so the data counts as delivered only once Commit succeeds; failures
// after the source is opened end in Discard.
bool FileSystemHelper::CopyFile(const std::string& sSource, const std::string& sDestFolder, const std::string& sNewName,
                                std::string& sNewPath)
{
    if (!Usable(sSource) || sDestFolder.empty() || sNewName.empty())
        return false;
    // Set before the checks below, so the caller may find a path here even when the copy fails.
    sNewPath = WithTerminator(sDestFolder) + sNewName;
    struct stat st;
    if (!StatPath(sSource, st))
        return Fail("Cannot copy", sSource, errno);
    if (!S_ISREG(st.st_mode))
        return Fail("Cannot copy \"" + sSource + "\": it is not a regular file.");
    // The path may have changed since stat. O_NONBLOCK keeps open from waiting if it is a FIFO by
    // now, and the fstat below checks the item that was really opened.
    const int fd = open(sSource.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fail("Cannot read", sSource, errno);
    std::string sError;
    AtomicFile out(sNewPath);
    bool bOk = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && out.Open(sError);
    std::vector<char> vBuffer(bOk ? kCopyBufferSize : 0);
    while (bOk)
    {
        const ssize_t n = read(fd, vBuffer.data(), vBuffer.size());
        // A signal interrupted the read before it delivered data, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            if (n < 0)
                sError = "Cannot read \"" + sSource + "\": " + strerror(errno);
            // Zero is the end of the file and the only good way out of the loop; a negative count
            // is a read error.
            bOk = n == 0;
            break;
        }
        bOk = out.Write(vBuffer.data(), static_cast<size_t>(n), sError);
    }
    close(fd);
    if (bOk && out.Commit(sError))
        return true;
    out.Discard();
    // The text is empty when the fstat check failed, since that check writes no message of its
    // own.
    return Fail(sError.empty() ? "Cannot copy \"" + sSource + "\"" : sError);
}

// The copy keeps the source folder's name: "/a/src/" copied to "/b" becomes "/b/src".
bool FileSystemHelper::CopyFolder(const std::string& sSource, const std::string& sDestFolder, std::string& sNewPath)
{
    if (!Usable(sSource) || sDestFolder.empty())
        return false;
    std::string sName;
    GetFolderNameFromPath(sSource, sName);
    return CopyTreeChecked(sSource, WithTerminator(sDestFolder) + sName, &sNewPath);
}

bool FileSystemHelper::CopyFolder(const std::string& sSource, const std::string& sDestFolder, const std::string& sNewName,
                                  std::string& sNewPath)
{
    if (!Usable(sSource) || sDestFolder.empty())
        return false;
    return CopyTreeChecked(sSource, WithTerminator(sDestFolder) + sNewName, &sNewPath);
}

// Here the destination itself is the target, so the entries land directly in it.
bool FileSystemHelper::CopyFolderContent(const std::string& sSource, const std::string& sDestFolder)
{
    if (!Usable(sSource) || sDestFolder.empty())
        return false;
    return CopyTreeChecked(sSource, sDestFolder, nullptr);
}

// Both canonical paths end with "/", so "/a/bc/" is not taken to be inside "/a/b/". A folder
// counts as inside itself.
bool FileSystemHelper::IsInsideFolder(const std::string& sSource, const std::string& sTarget)
{
    const std::string sRealSource = CanonicalPath(sSource);
    const std::string sRealTarget = CanonicalPath(sTarget);
    return sRealTarget.compare(0, sRealSource.size(), sRealSource) == 0;
}

bool FileSystemHelper::CopyTreeChecked(const std::string& sSource, const std::string& sTarget, std::string* pNewPath)
{
    const std::string sFrom = WithTerminator(sSource);
    const std::string sTo = WithTerminator(sTarget);
    // Without this check the copy would find its own new folders while walking the source and
    // could go on descending into them.
    if (IsInsideFolder(sFrom, sTo))
        return Fail("Cannot copy the folder \"" + sSource + "\" into itself.");
    bool bAllCopied = true;
    if (!CopyTree(sFrom, sTo, bAllCopied))
        return false;
    // The new path is reported even for a partial copy; the returned value then tells that some
    // entry failed.
    if (pNewPath != nullptr)
    {
        *pNewPath = sTo;
        DelPathTerminator(*pNewPath);
    }
    return bAllCopied;
}

// Both paths must end with "/". False means this folder could not be listed; failures of single
// entries go into bAllCopied and the walk continues.
bool FileSystemHelper::CopyTree(const std::string& sSource, const std::string& sTarget, bool& bAllCopied)
{
    // The result is ignored because an existing target answers false, and copying into it is
    // allowed.
    CreateFolder(sTarget, kFolderMode);
    std::vector<SFolderEntry> vEntries;
    int iErrno = 0;
    if (!ListEntries(sSource, vEntries, iErrno))
        return Fail("Cannot list", sSource, iErrno);
    for (const SFolderEntry& entry : vEntries)
    {
        std::string sNewPath;
        // Stays true for special entries, so skipping one does not count as a failure.
        bool bCopied = true;
        switch (entry.eKind)
        {
        case SFolderEntry::EFE_Folder:
            bCopied = CopyTree(sSource + entry.sName + "/", sTarget + entry.sName + "/", bAllCopied);
            break;
        case SFolderEntry::EFE_Link:
            bCopied = CopyLink(sSource, entry.sName, sTarget);
            break;
        case SFolderEntry::EFE_File:
            bCopied = CopyFile(sSource + entry.sName, sTarget, sNewPath);
            break;
        case SFolderEntry::EFE_Special:
            break;  // never read: a FIFO would block the copy
        }
        // A nested CopyTree can return true after clearing bAllCopied, so the old value has to
        // take part here.
        bAllCopied = bAllCopied && bCopied;
    }
    return true;
}

// Recreates the link with its stored text, so a relative target is then read from the new folder.
bool FileSystemHelper::CopyLink(const std::string& sSourceFolder, const std::string& sName, const std::string& sTargetFolder)
{
    std::string sText;
    if (!ReadLink(sSourceFolder + sName, sText))
        return false;
    const std::string sNewLink = sTargetFolder + sName;
    struct stat st;
    // A dangling link is left out; an item already at the new place stays.
    if (stat((sText[0] == '/' ? sText : sSourceFolder + sText).c_str(), &st) != 0 || lstat(sNewLink.c_str(), &st) == 0)
        return true;
    if (symlink(sText.c_str(), sNewLink.c_str()) != 0)
        return Fail("Cannot make the link", sNewLink, errno);
    return true;
}

// readlink does not report a cut-off text. A count equal to the buffer size may mean truncation,
// so the buffer doubles until there is room to spare, from 256 to 512 and so on.
bool FileSystemHelper::ReadLink(const std::string& sLink, std::string& sTarget)
{
    if (!Usable(sLink))
        return false;
    std::string sBuffer(256, '\0');
    for (;;)
    {
        const ssize_t n = readlink(sLink.c_str(), sBuffer.data(), sBuffer.size());
        if (n < 0)
            return Fail("Cannot read the link", sLink, errno);
        if (static_cast<size_t>(n) < sBuffer.size())
        {
            sBuffer.resize(static_cast<size_t>(n));
            break;
        }
        sBuffer.resize(sBuffer.size() * 2);
    }
    if (sBuffer.empty())
        return Fail("The link has no target: \"" + sLink + "\"");
    sTarget = sBuffer;
    return true;
}

// For a link "/p/l" that stores "../q/f", the joined text "/p/../q/f" becomes "/q/f". The target
// need not exist, as only the link itself is read.
bool FileSystemHelper::ReadLinkTarget(const std::string& sLink, std::string& sTarget)
{
    std::string sText;
    if (!ReadLink(sLink, sText))
        return false;
    if (sText[0] != '/')
    {
        std::string sLinkPath = sLink;
        DelPathTerminator(sLinkPath);
        std::string sFolder;
        GetFolderLocationFromPath(sLinkPath, sFolder);
        sText = sFolder + sText;
    }
    sTarget = NormalisePath(sText);
    return true;
}

// Two paths with equal identities name the same item, for instance through a link or a second hard
// link.
bool FileSystemHelper::GetFileIdentity(const std::string& sPath, FileIdentity& identity)
{
    struct stat st;
    if (!StatPath(sPath, st))
        return false;
    identity = FileIdentity(st.st_dev, st.st_ino);
    return true;
}

bool FileSystemHelper::LoadFile(const std::string& sPath, std::string& sText)
{
    STextForm form;
    return LoadFile(sPath, sText, form);
}

bool FileSystemHelper::LoadFile(const std::string& sPath, std::string& sText, STextForm& form)
{
    if (!Usable(sPath))
        return false;
    sText.clear();
    std::string sError;
    if (!TextFile::Read(sPath, sText, form, sError))
        return Fail(sError);
    return true;
}

bool FileSystemHelper::SaveFile(const std::string& sPath, const std::string& sText)
{
    return SaveFile(sPath, sText, STextForm());
}

bool FileSystemHelper::SaveFile(const std::string& sPath, const std::string& sText, const STextForm& form)
{
    if (!Usable(sPath))
        return false;
    std::string sError;
    if (!TextFile::Write(sPath, sText, form, sError))
        return Fail(sError);
    return true;
}

bool FileSystemHelper::DeleteFile(const std::string& sPath, bool bToTrash)
{
    if (!Usable(sPath))
        return false;
    if (!bToTrash)
        return RemoveNow(sPath);
    std::string sError;
    if (!Trash::MoveToTrash(sPath, sError))
        return Fail(sError);
    return true;
}

bool FileSystemHelper::RemoveNow(const std::string& sPath)
{
    struct stat st;
    // lstat looks at the link itself, so a link to a folder is unlinked below and the folder it
    // points to stays.
    if (lstat(sPath.c_str(), &st) != 0)
        return Fail("Cannot remove", sPath, errno);
    if (!S_ISDIR(st.st_mode))
    {
        if (unlink(sPath.c_str()) != 0)
            return Fail("Cannot remove", sPath, errno);
        return true;
    }
    // An error left by an earlier removal on this thread would otherwise be reported again.
    t_iRemoveErrno = 0;
    // FTW_PHYS keeps the walk from following links out of the folder, and 16 limits the
    // descriptors held open. RemoveEntry returns 0, so a non-zero result means the walk itself
    // failed; its errno is used only if no entry failed before.
    if (nftw(sPath.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS) != 0 && t_iRemoveErrno == 0)
        t_iRemoveErrno = errno;
    if (t_iRemoveErrno != 0)
        return Fail("Cannot remove", sPath, t_iRemoveErrno);
    return true;
}

// A path ending with "/" gives an empty name; GetFolderNameFromPath handles that form.
void FileSystemHelper::GetFilenameFromPath(const std::string& sPath, std::string& sName)
{
    const size_t uSlash = sPath.rfind('/');
    sName = uSlash == std::string::npos ? sPath : sPath.substr(uSlash + 1);
}

void FileSystemHelper::GetFolderNameFromPath(const std::string& sPath, std::string& sName)
{
    std::string sFolder = sPath;
    DelPathTerminator(sFolder);
    GetFilenameFromPath(sFolder, sName);
}

// The result keeps its "/": "/a/b/" gives "/a/" and "/a" gives "/". A bare name and the root give
// an empty string.
void FileSystemHelper::GetFolderLocationFromPath(const std::string& sPath, std::string& sLocation)
{
    std::string sFolder = sPath;
    DelPathTerminator(sFolder);
    const size_t uSlash = sFolder.rfind('/');
    sLocation = uSlash == std::string::npos ? std::string() : sFolder.substr(0, uSlash + 1);
}

// An empty path stays empty, as adding "/" would turn it into the root.
void FileSystemHelper::AddPathTerminator(std::string& sPath)
{
    if (!sPath.empty() && sPath.back() != '/')
        sPath += '/';
}

// Removes a single "/", so the root becomes empty.
void FileSystemHelper::DelPathTerminator(std::string& sPath)
{
    if (!sPath.empty() && sPath.back() == '/')
        sPath.pop_back();
}

// For example "/a/./b/../c/" gives "/a/c/", "/.." gives "/", "../x" stays as it is and "a/.."
// gives ".". Since links are not looked up, the result can differ from what the disk would
// resolve.
std::string FileSystemHelper::NormalisePath(const std::string& sPath)
{
    const bool bAbsolute = !sPath.empty() && sPath[0] == '/';
    const bool bTerminated = sPath.size() > 1 && sPath.back() == '/';
    std::vector<std::string> vParts;
    size_t uStart = 0;
    // uStart may equal the size, where substr still gives an empty part; the next step moves past
    // the end and stops the loop.
    while (uStart <= sPath.size())
    {
        size_t uSlash = sPath.find('/', uStart);
        if (uSlash == std::string::npos)
            uSlash = sPath.size();
        const std::string sPart = sPath.substr(uStart, uSlash - uStart);
        uStart = uSlash + 1;
        if (sPart.empty() || sPart == ".")
            continue;
        // A ".." removes the part before it. With nothing to remove it is dropped in an absolute
        // path and kept in a relative one, where a later ".." must not cancel it.
        if (sPart != "..")
            vParts.push_back(sPart);
        else if (!vParts.empty() && vParts.back() != "..")
            vParts.pop_back();
        else if (!bAbsolute)
            vParts.push_back(sPart);
    }
    std::string sResult = bAbsolute ? "/" : "";
    for (size_t i = 0; i < vParts.size(); ++i)
        sResult += (i > 0 ? "/" : "") + vParts[i];
    if (sResult.empty())
        return ".";
    // The root already ends with "/", so "/../" does not become "//".
    if (bTerminated && sResult.back() != '/')
        sResult += '/';
    return sResult;
}
