/*
 * Walks a zip archive with minizip's cursor, which marks one current entry that the entry methods
 * work on. ExtractAll makes two passes: CheckAllEntries first looks at the stated names, modes and
 * sizes without writing, then ExtractCurrent writes one entry at a time and holds the real bytes
 * against the stated ones. Failures go through Fail, which keeps the message for LastError, or
 * through Refuse, which also marks the archive as oversized. A stop flag set by another thread is
 * polled between entries and between blocks.
 */
#include "ZipArchive.h"

#include <minizip/unzip.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
unzFile Zip(void* p)
{
    return static_cast<unzFile>(p);
}

// The entry's name and header; false when they cannot be read.
bool CurrentInfo(unzFile zip, std::string& name, unz_file_info64& info)
{
    std::memset(&info, 0, sizeof(info));
    // Asks for the header alone first, to learn how long the name is.
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    std::vector<char> buffer(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(zip, &info, buffer.data(), buffer.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // Taken by length, so that a NUL inside the name survives for IsSafeEntryName to find.
    name.assign(buffer.data(), info.size_filename);
    return true;
}

// Makes each missing folder of the relative path below the root.
bool MakeFolders(const std::string& root, const std::string& relative)
{
    size_t pos = 0;
    // Each slash ends one folder: "a/b/c.txt" makes "a" and "a/b", while "a/b/" makes the same two
    // and leaves no file part.
    while ((pos = relative.find('/', pos)) != std::string::npos)
    {
        const std::string folder = root + relative.substr(0, pos);
        ++pos;
        struct stat info;
        // lstat does not follow links, so a link standing where a folder belongs is refused
        // instead of written through.
        if (lstat(folder.c_str(), &info) == 0)
        {
            if (!S_ISDIR(info.st_mode))
                return false;
            continue;
        }
        if (mkdir(folder.c_str(), 0755) != 0)
            return false;
    }
    return true;
}
} // namespace

ZipArchive::~ZipArchive()
{
    Close();
}

bool ZipArchive::Fail(const std::string& error)
{
    m_sLastError = error;
    return false;
}

bool ZipArchive::Refuse(const std::string& error)
{
    m_bOversized = true;
    return Fail(error);
}

bool ZipArchive::Open(const std::string& path)
{
    // Releases the archive opened before, whose handle would be lost otherwise.
    Close();
    m_pZip = unzOpen64(path.c_str());
    return m_pZip != nullptr || Fail("The archive cannot be opened.");
}

void ZipArchive::Close()
{
    if (m_pZip != nullptr)
        unzClose(Zip(m_pZip));
    m_pZip = nullptr;
}

bool ZipArchive::IsSafeEntryName(const std::string& name)
{
    if (name.empty() || name.find('\0') != std::string::npos || name[0] == '/' || name[0] == '\\')
        return false;
    size_t start = 0;
    while (start <= name.size())
    {
        const size_t end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return true;
}

bool ZipArchive::IsSpecialMode(unsigned long ulExternalAttributes)
{
    // The high 16 bits hold the Unix mode: 0xA1FF0000 gives 0xA1FF, whose type bits 0xA000 mean a
    // symbolic link. Zero means that no mode was stored.
    const unsigned long ulType = (ulExternalAttributes >> 16) & S_IFMT;
    return ulType != 0 && ulType != S_IFREG && ulType != S_IFDIR;
}

// An encrypted entry cannot be read without the password.
bool ZipArchive::OpenCurrent()
{
    unz_file_info64 info;
    std::string name;
    if (!CurrentInfo(Zip(m_pZip), name, info))
        return Fail("Error occurs while getting file info");
    const bool bEncrypted = (info.flag & 1) != 0;
    if (bEncrypted && m_sPassword.empty())
        return Fail("Error occurs");
    const int iResult = m_sPassword.empty() ? unzOpenCurrentFile(Zip(m_pZip))
                                            : unzOpenCurrentFilePassword(Zip(m_pZip), m_sPassword.c_str());
    return iResult == UNZ_OK || Fail("Error occurs");
}

bool ZipArchive::FirstEntryName(std::string& name)
{
    if (m_pZip == nullptr || unzGoToFirstFile(Zip(m_pZip)) != UNZ_OK)
        return Fail("Failed");
    // Nothing is read from the entry; opening it shows that it can be opened, with the password if
    // it needs one.
    if (!OpenCurrent())
        return false;
    unz_file_info64 info;
    const bool bRead = CurrentInfo(Zip(m_pZip), name, info);
    unzCloseCurrentFile(Zip(m_pZip));
    return bRead || Fail("Error occurs while getting file info");
}

bool ZipArchive::CheckAllEntries()
{
    int iResult = unzGoToFirstFile(Zip(m_pZip));
    if (iResult != UNZ_OK)
        return Fail("The archive holds no entry.");
    uint64_t iStated = 0;
    for (; iResult == UNZ_OK; iResult = unzGoToNextFile(Zip(m_pZip)))
    {
        std::string name;
        unz_file_info64 info;
        if (!CurrentInfo(Zip(m_pZip), name, info))
            return Fail("Error occurs while getting file info");
        if (!IsSafeEntryName(name) || IsSpecialMode(info.external_fa))
            return Fail("The archive holds an entry that would be written outside its folder, or a link or device.");
        // Subtracting cannot wrap, as iStated never passes the limit, whereas a sum of stated
        // sizes could. With a limit of 100 and 60 stated so far, an entry of 50 is refused because
        // only 40 are left.
        if (info.uncompressed_size > m_iSizeLimit - iStated)
            return Refuse("The archive would unpack to more than its bound.");
        iStated += info.uncompressed_size;
    }
    return iResult == UNZ_END_OF_LIST_OF_FILE || Fail("The archive's list of entries cannot be read.");
}

bool ZipArchive::ExtractCurrent(const std::string& folder, uint64_t& iWritten)
{
    std::string name;
    unz_file_info64 info;
    if (!CurrentInfo(Zip(m_pZip), name, info))
        return Fail("Error occurs while getting file info");
    if (!MakeFolders(folder, name))
        return Fail("A folder of the archive cannot be made.");
    // A folder entry, already made above. The name is not empty here, as CheckAllEntries refuses
    // an empty one and back() needs a character.
    if (name.back() == '/')
        return true;
    if (!OpenCurrent())
        return false;
    const std::string target = folder + name;
    // O_NOFOLLOW makes a link at the target an error; O_TRUNC lets a later entry of the same name
    // replace the earlier file.
    const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        unzCloseCurrentFile(Zip(m_pZip));
        return Fail("A file of the archive cannot be written: " + std::string(std::strerror(errno)));
    }
    std::vector<char> buffer(64 * 1024);
    int iRead = 0;
    bool bWritten = true;
    uint64_t iEntry = 0;
    bool bWithinStated = true;
    while (bWritten && bWithinStated && !Stopped() &&
           (iRead = unzReadCurrentFile(Zip(m_pZip), buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
    {
        iEntry += static_cast<uint64_t>(iRead);
        bWithinStated = iEntry <= info.uncompressed_size && iWritten + iEntry <= m_iSizeLimit;
        // A block past a bound is not written at all, and a short write counts as a failure.
        bWritten = bWithinStated && write(fd, buffer.data(), static_cast<size_t>(iRead)) == iRead;
    }
    const bool bClosed = close(fd) == 0;
    // Asked after the file is closed, so that stopping leaks no descriptor.
    if (Stopped())
    {
        unzCloseCurrentFile(Zip(m_pZip));
        return Fail("The extraction was stopped.");
    }
    // Closing the entry checks its CRC. The reader stops at the stated size,
    // so an entry that holds more than it states ends with a wrong CRC there.
    const int iChecked = unzCloseCurrentFile(Zip(m_pZip));
    iWritten += iEntry;
    // A CRC error counts as a wrong size only once all stated bytes were read; other errors go to
    // Fail below and leave Oversized false.
    if (!bWithinStated || (iChecked == UNZ_CRCERROR && iEntry == info.uncompressed_size))
        return Refuse("A file of the archive is not the size it states.");
    return (bWritten && bClosed && iRead == 0 && iChecked == UNZ_OK) || Fail("A file of the archive cannot be read.");
}

bool ZipArchive::ExtractAll(const std::string& folder)
{
    m_bOversized = false;
    if (m_pZip == nullptr)
        return Fail("No archive is open.");
    const std::string root = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    if (!CheckAllEntries())
        return false;
    uint64_t iWritten = 0;
    int iResult = unzGoToFirstFile(Zip(m_pZip));
    for (; iResult == UNZ_OK; iResult = unzGoToNextFile(Zip(m_pZip)))
    {
        if (Stopped())
            return Fail("The extraction was stopped.");
        if (!ExtractCurrent(root, iWritten))
            return false;
    }
    // Running out of entries is the one good end of the loop.
    return iResult == UNZ_END_OF_LIST_OF_FILE || Fail("The archive's list of entries cannot be read.");
}

bool ZipArchive::Stopped() const
{
    return m_pStop != nullptr && m_pStop->load();
}
