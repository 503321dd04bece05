/*
 * File helpers for Linux: tests and sizes, home folder expansion, folder creation, file copying
 * and reading text as UTF-8. Operations that can fail report through Fail, which stores a message
 * with the system's reason and returns false. CopyFile fills a temporary file by way of
 * WriteTemporaryCopy and then renames it over the target, so the target is seen either old or
 * complete.
 */
#include "FSLinux.h"

#include <wx/strconv.h>
#include <wx/string.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Both modes give access to the owner alone.
const mode_t kFolderMode = 0700;
const mode_t kFileMode = 0600;

std::string HomeOf(const std::string& user)
{
    if (user.empty())
    {
        // HOME counts only for the current user and only as an absolute path; otherwise the user
        // database is asked. An unknown user gives an empty string.
        const char* home = getenv("HOME");
        if (home != nullptr && home[0] == '/')
            return home;
    }
    struct passwd* entry = user.empty() ? getpwuid(getuid()) : getpwnam(user.c_str());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

bool IsDirectory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped, and
        // a call interrupted by a signal is repeated.
        ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool IsValidUtf8(const std::string& text)
{
    wxMBConvStrictUTF8 conv;
    // With no output buffer the call only measures the result, which is enough to learn whether
    // the bytes are valid.
    return text.empty() || conv.ToWChar(nullptr, 0, text.data(), text.size()) != wxCONV_FAILED;
}
}

bool FSLinux::Fail(const std::string& what, const std::string& path, int error)
{
    // The error number comes in as an argument because later calls could change errno. The false
    // result lets callers return this call directly.
    m_sLastError = what + " " + path + ": " + std::strerror(error);
    return false;
}

bool FSLinux::FileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

long FSLinux::FileSize(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return -1;
    return static_cast<long>(st.st_size);
}

bool FSLinux::ExpandTilde(std::string& path)
{
    if (path.empty() || path[0] != '~')
        return true;
    size_t slash = path.find('/');
    // "~/docs" has its slash at 1, which gives an empty name and so the current user; "~web/docs"
    // has it at 4, which gives "web".
    std::string user = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    std::string home = HomeOf(user);
    // With no home known the path keeps its tilde, and the result is still true.
    if (home.empty())
        return true;
    if (home.size() > 1 && home.back() == '/')
        home.pop_back();
    path = home + (slash == std::string::npos ? "" : path.substr(slash));
    return true;
}

std::string FSLinux::DeleteLastPathComponent(const std::string& path)
{
    std::string trimmed = path;
    // Trailing slashes name no component: "/a/b/" gives "/a", "/a" gives "/", and "a" gives an
    // empty string.
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos)
        return "";
    if (slash == 0)
        return "/";
    return trimmed.substr(0, slash);
}

bool FSLinux::CreateDirectory(const std::string& path)
{
    if (path.empty())
        return Fail("Cannot create the folder", "\"\"", ENOENT);
    std::string partial;
    size_t start = 0;
    // Each turn takes a longer prefix: "/a/b" is tried as "", "/a" and "/a/b". Empty prefixes and
    // folders already present are passed over.
    while (start <= path.size())
    {
        size_t slash = path.find('/', start);
        size_t end = slash == std::string::npos ? path.size() : slash;
        partial = path.substr(0, end);
        start = end + 1;
        if (partial.empty() || IsDirectory(partial))
            continue;
        if (mkdir(partial.c_str(), kFolderMode) == 0)
            continue;
        // Taken before the check below, which sets errno of its own.
        const int error = errno;
        // Another process may have made the folder since the first test, and that is as good as
        // making it here.
        if (IsDirectory(partial))
            continue;
        // EEXIST at this point means that something other than a folder has the name, so the
        // message says that instead.
        return Fail("Cannot create the folder", partial, error == EEXIST ? ENOTDIR : error);
    }
    return true;
}

bool FSLinux::WriteTemporaryCopy(const std::string& from, int out, const std::string& temp)
{
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return Fail("Cannot read", from, errno);
    std::vector<char> buffer(1 << 16);
    int error = 0;
    for (;;)
    {
        ssize_t got = read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        if (!WriteAll(out, buffer.data(), static_cast<size_t>(got)))
        {
            // A write that returns 0 need not set errno, and an error of 0 would be taken for
            // success below.
            error = errno != 0 ? errno : EIO;
            break;
        }
    }
    close(in);
    // The data must reach the disk before the caller renames the file; otherwise a crash could
    // leave the new name on incomplete contents.
    if (error == 0 && fsync(out) != 0)
        error = errno;
    return error == 0 ? true : Fail("Cannot copy to", temp, error);
}

bool FSLinux::CopyFile(const std::string& from, const std::string& to)
{
    size_t slash = to.rfind('/');
    std::string folder = slash == std::string::npos ? "" : to.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? to : to.substr(slash + 1);
    // The temporary file sits in the target's folder because rename cannot cross file systems. For
    // "data/a.db" the template is "data/.a.db.tmp-XXXXXX", and mkstemp fills in the last six
    // characters.
    std::string temp = folder + "." + name + ".tmp-XXXXXX";
    int out = mkstemp(temp.data());
    if (out < 0)
        return Fail("Cannot create a file in", folder.empty() ? "." : folder, errno);
    bool ok = fchmod(out, kFileMode) == 0 || Fail("Cannot set the mode of", temp, errno);
    ok = ok && WriteTemporaryCopy(from, out, temp);
    // The file is closed in every case, but a failure here is reported only if no earlier one has
    // set the message.
    if (close(out) != 0 && ok)
        ok = Fail("Cannot write", temp, errno);
    if (ok && rename(temp.c_str(), to.c_str()) != 0)
        ok = Fail("Cannot replace", to, errno);
    if (!ok)
        unlink(temp.c_str());
    return ok;
}

bool FSLinux::GetFileContents(const std::string& path, std::string& contents)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Fail("Cannot read", path, errno);
    std::ostringstream text;
    // An empty file sets the fail bit of the text stream only, which is not tested, so it gives
    // empty contents.
    text << in.rdbuf();
    if (in.bad())
        return Fail("Cannot read", path, EIO);
    std::string bytes = text.str();
    if (IsValidUtf8(bytes))
    {
        contents = bytes;
        return true;
    }
    // Bytes that are not UTF-8 are read as ISO 8859-1, where each byte stands for one character:
    // 0xE9 becomes the two bytes 0xC3 0xA9.
    wxString latin(bytes.data(), wxConvISO8859_1, bytes.size());
    wxScopedCharBuffer utf8 = latin.ToUTF8();
    contents.assign(utf8.data(), utf8.length());
    return true;
}
