/*
 * Works out the paths of the folders, files and programs the application uses, from environment
 * variables, the password database and the location of the running executable. The getters build
 * on one another: the home folder feeds the data and config homes, and those feed the product and
 * settings paths, so a failure at the bottom passes up as false with its reason already stored by
 * Fail. Joining is plain concatenation and depends on folders ending in a slash. Only MakeFolder
 * writes to the disk.
 */
#include "Paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char* const kMakerFolder = "Quenbrook Software/";
const char* const kProductName = "Loomwright";
const char* const kCommonName = "Common";
const char* const kSettingsFileName = "SharedSettings.qbs";
const char* const kUserDefaultsName = "UserDefaults.conf";

// One per thread, so threads do not overwrite each other's reason. Success does not clear it, so
// it has a meaning only right after a call that stored a failure.
thread_local std::string t_sLastError;

bool IsAbsolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool IsDirectory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Folders can carry execute permission too, so the regular-file test is needed besides access.
bool IsExecutableFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}
}

const std::string& Paths::LastError()
{
    return t_sLastError;
}

bool Paths::Fail(const std::string& error)
{
    t_sLastError = error;
    return false;
}

bool Paths::GetHomeFolder(std::string& folder)
{
    const char* home = getenv("HOME");
    if (IsAbsolute(home))
    {
        folder = WithSlash(home);
        return true;
    }
    struct passwd* entry = getpwuid(getuid());
    if (entry != nullptr && IsAbsolute(entry->pw_dir))
    {
        folder = WithSlash(entry->pw_dir);
        return true;
    }
    return Fail("The home folder is unknown: HOME is not an absolute path and the user has no home in the password database.");
}

// The XDG rules: a variable that is unset, empty or relative is ignored.
bool Paths::GetXdgFolder(const char* variable, const char* fallback, std::string& folder)
{
    const char* value = getenv(variable);
    if (IsAbsolute(value))
    {
        folder = WithSlash(value);
        return true;
    }
    std::string home;
    if (!GetHomeFolder(home))
        return false;
    // home ends in a slash and the fallback starts without one: "/home/user/" and ".config/" give
    // "/home/user/.config/".
    folder = home + fallback;
    return true;
}

bool Paths::GetDataHome(std::string& folder)
{
    return GetXdgFolder("XDG_DATA_HOME", ".local/share/", folder);
}

bool Paths::GetConfigHome(std::string& folder)
{
    return GetXdgFolder("XDG_CONFIG_HOME", ".config/", folder);
}

bool Paths::GetCommonFolder(std::string& folder)
{
    std::string data;
    if (!GetDataHome(data))
        return false;
    folder = data + kMakerFolder + kCommonName + "/";
    return true;
}

bool Paths::GetSharedSettingsFile(std::string& file)
{
    std::string common;
    if (!GetCommonFolder(common))
        return false;
    file = common + kSettingsFileName;
    return true;
}

bool Paths::GetProductFolder(std::string& folder)
{
    std::string data;
    if (!GetDataHome(data))
        return false;
    folder = data + kMakerFolder + kProductName + "/";
    return true;
}

bool Paths::GetProductSubFolder(EPF_SubFolder which, std::string& folder)
{
    // Indexed by EPF_SubFolder, so the order must match the enum; a value added at the end also
    // needs a new upper bound in the test below.
    static const char* const kNames[] = {
        "ColorSchemes/",
        "Log/",
        "Plugins/",
        "Plugins/Snippets/",
        "templates/",
        "templates/examplefiles/",
        "templates/filetemplates/",
        "templates/projecttemplates/",
        "templates/projectthumbnails/",
    };
    if (which < EPF_ColorSchemes || which > EPF_ProjectThumbnails)
        return Fail("Unknown sub-folder of the product folder.");
    std::string product;
    if (!GetProductFolder(product))
        return false;
    folder = product + kNames[which];
    return true;
}

// Reads one entry of user-dirs.dirs: KEY="$HOME/sub" or KEY="/absolute".
bool Paths::ReadXdgUserDir(const std::string& key, std::string& folder)
{
    std::string config, home;
    if (!GetConfigHome(config) || !GetHomeFolder(home))
        return false;
    std::ifstream in(config + "user-dirs.dirs");
    std::string line;
    const std::string prefix = key + "=\"";
    while (std::getline(in, line))
    {
        // The length test keeps the opening quote of a line that stops right after it from
        // counting as the closing one.
        if (line.compare(0, prefix.size(), prefix) != 0 || line.size() < prefix.size() + 1 || line.back() != '"')
            continue;
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        // With home "/home/user/", "$HOME/Docs" loses six characters and becomes
        // "/home/user/Docs"; a bare "$HOME" loses five and becomes home itself. "$HOMEX/a" is not
        // replaced and fails the absolute test below.
        if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
            value = home + value.substr(value.size() > 5 ? 6 : 5);
        if (!IsAbsolute(value.c_str()))
            continue;
        folder = WithSlash(value);
        return true;
    }
    // No usable entry, or no file: no reason is stored here, and GetDocumentsFolder goes on to its
    // own default.
    return false;
}

bool Paths::GetDocumentsFolder(std::string& folder)
{
    if (ReadXdgUserDir("XDG_DOCUMENTS_DIR", folder))
        return true;
    std::string home;
    if (!GetHomeFolder(home))
        return false;
    folder = home + "Documents/";
    return true;
}

bool Paths::GetExecutableFolder(std::string& folder)
{
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return Fail(std::string("The running program's path is unknown: ") + strerror(errno));
    // readlink adds no terminating zero, so the string is built from the returned length.
    std::string path(buffer, static_cast<size_t>(length));
    // Keeps the last slash: "/usr/bin/lw" gives "/usr/bin/".
    folder = path.substr(0, path.rfind('/') + 1);
    return true;
}

bool Paths::GetResourcesFolder(std::string& folder)
{
    const char* overridden = getenv("LOOMWRIGHT_RESOURCES");
    if (overridden != nullptr && overridden[0] != '\0')
    {
        // Unlike the XDG variables, a relative value is an error and not ignored; an empty one
        // counts as unset.
        if (!IsAbsolute(overridden))
            return Fail("LOOMWRIGHT_RESOURCES must be an absolute path.");
        folder = WithSlash(overridden);
        return true;
    }
    std::string exe;
    if (!GetExecutableFolder(exe))
        return false;
    folder = exe + "../share/loomwright/";
    char resolved[PATH_MAX];
    // Resolving turns "/usr/bin/../share/loomwright/" into "/usr/share/loomwright/". When it
    // fails, as for a folder that does not exist, the unresolved path is returned with true, so
    // success does not prove that the folder is there.
    if (realpath(folder.c_str(), resolved) != nullptr)
        folder = WithSlash(resolved);
    return true;
}

bool Paths::GetToolPath(const std::string& name, std::string& path)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return Fail("A tool is named without a folder.");
    std::string exe;
    // An unknown executable folder only skips this place; the install folder is still tried.
    if (GetExecutableFolder(exe) && IsExecutableFile(exe + name))
    {
        path = exe + name;
        return true;
    }
    std::string installed = WithSlash(LW_INSTALL_BINDIR) + name;
    if (IsExecutableFile(installed))
    {
        path = installed;
        return true;
    }
    return Fail("The program \"" + name + "\" is neither beside this one nor in " + LW_INSTALL_BINDIR + ".");
}

bool Paths::GetUserBinFolder(std::string& folder)
{
    std::string home;
    if (!GetHomeFolder(home))
        return false;
    folder = home + ".local/bin/";
    return true;
}

bool Paths::GetWgetPath(std::string& path)
{
    const char* const kWget = "/usr/bin/wget";
    if (!IsExecutableFile(kWget))
        return Fail(std::string("The program \"") + kWget + "\" is not installed.");
    path = kWget;
    return true;
}

bool Paths::GetUserDefaultsFile(std::string& file)
{
    std::string config;
    if (!GetConfigHome(config))
        return false;
    file = config + kProductName + "/" + kUserDefaultsName;
    return true;
}

bool Paths::GetRuntimeFolder(std::string& folder)
{
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    if (IsAbsolute(runtime))
        folder = WithSlash(runtime) + "loomwright/";
    else
        folder = "/tmp/loomwright-" + std::to_string(getuid()) + "/";
    return true;
}

bool Paths::MakeFolder(const std::string& folder, mode_t mode)
{
    if (!IsAbsolute(folder.c_str()))
        return Fail("Cannot create the folder \"" + folder + "\": the path is not absolute.");
    std::string path;
    // Starts past the root slash and handles one level per round: "/a/b" tries "/a", then "/a/b".
    // A trailing slash adds a round that finds the folder already there.
    size_t start = 1;
    while (start <= folder.size())
    {
        size_t slash = folder.find('/', start);
        if (slash == std::string::npos)
            slash = folder.size();
        path = folder.substr(0, slash);
        start = slash + 1;
        if (path.empty() || IsDirectory(path))
            continue;
        // Another process may make the folder between the test and mkdir; EEXIST then counts as
        // success, provided it is a directory. The umask applies to the mode, and folders already
        // there keep theirs.
        if (mkdir(path.c_str(), mode) != 0 && !(errno == EEXIST && IsDirectory(path)))
            return Fail("Cannot create the folder \"" + path + "\": " + strerror(errno));
    }
    return true;
}
