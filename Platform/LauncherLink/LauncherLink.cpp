/*
 * Puts a symbolic link named lw into a folder and tells whether that folder is on the PATH. Create
 * first makes sure of the folder, then looks at what stands at the link's path: nothing, the
 * target itself, a dangling link or something else; only the first and third cases lead to a
 * write. Its failures go through Refuse, which fills the message and gives false in one step.
 */
#include "LauncherLink.h"

#include "Paths/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string LinkWithSlash(const std::string& folder)
{
    return !folder.empty() && folder.back() == '/' ? folder : folder + "/";
}

// stat follows links, so a link and the program it leads to compare equal by device and inode; a
// path that cannot be read gives false.
bool SameFile(const std::string& a, const std::string& b)
{
    struct stat infoA;
    struct stat infoB;
    return stat(a.c_str(), &infoA) == 0 && stat(b.c_str(), &infoB) == 0 && infoA.st_dev == infoB.st_dev &&
           infoA.st_ino == infoB.st_ino;
}

bool Refuse(std::string& message, const std::string& text)
{
    message = text;
    return false;
}

// A new link under a temporary name, then renamed over the dangling one.
bool ReplaceAtomically(const std::string& target, const std::string& link, std::string& message)
{
    const std::string temporary = link + ".new-" + std::to_string(getpid());
    // A leftover of that name would make symlink fail with EEXIST.
    unlink(temporary.c_str());
    if (symlink(target.c_str(), temporary.c_str()) != 0)
        return Refuse(message, std::string(std::strerror(errno)) + ": " + link);
    if (rename(temporary.c_str(), link.c_str()) != 0)
    {
        // Saved first, because unlink may change errno.
        const int iError = errno;
        unlink(temporary.c_str());
        return Refuse(message, std::string(std::strerror(iError)) + ": " + link);
    }
    return true;
}
} // namespace

bool LauncherLink::Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool LauncherLink::IsOnPath(const std::string& folder, const char* szPath)
{
    const std::string path = szPath != nullptr ? szPath : "";
    const std::string wanted = LinkWithSlash(folder);
    size_t start = 0;
    while (start <= path.size())
    {
        const size_t end = path.find(':', start);
        const std::string entry = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Entries are compared as text with a slash added where missing, so "/opt/bin" and
        // "/opt/bin/" match, but a link to the folder does not.
        if (!entry.empty() && LinkWithSlash(entry) == wanted)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

bool LauncherLink::Create(const std::string& target, const std::string& folder, std::string& message)
{
    message.clear();
    const std::string link = LinkWithSlash(folder) + "lw";
    struct stat info;
    // lstat also finds a dangling link, which the stat below then turns down.
    if (lstat(folder.c_str(), &info) != 0 && !Paths::MakeFolder(folder, 0755))
        return Refuse(message, std::string(std::strerror(errno)) + ": " + folder);
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return Refuse(message, "Not a folder: " + folder);
    if (lstat(link.c_str(), &info) == 0)
    {
        if (SameFile(link, target))
            return true;
        // Past this test only a link whose target is gone remains.
        if (!S_ISLNK(info.st_mode) || Exists(link))
            return Refuse(message, "Something else is already there: " + link);
        if (!ReplaceAtomically(target, link, message))
            return false;
    }
    else if (symlink(target.c_str(), link.c_str()) != 0)
        return Refuse(message, std::string(std::strerror(errno)) + ": " + link);
    if (!IsOnPath(folder, std::getenv("PATH")))
        message = "The folder " + folder + " is not on the PATH of this session yet; it will be after the next log-in.";
    return true;
}
