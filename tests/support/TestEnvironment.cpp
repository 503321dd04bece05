#include "TestEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return remove(path);
}

void MakeParents(const std::string& file)
{
    for (size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1))
        mkdir(file.substr(0, slash).c_str(), 0755);
}
}

bool RemoveTree(const std::string& path)
{
    return nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS) == 0;
}

bool Exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

namespace
{
void ListTree(const std::string& folder, const std::string& prefix, std::vector<std::string>& paths)
{
    DIR* dir = opendir((folder + prefix).c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        paths.push_back(prefix + name);
        struct stat st;
        if (lstat((folder + prefix + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            ListTree(folder, prefix + name + "/", paths);
    }
    closedir(dir);
}
} // namespace

std::vector<std::string> FolderTree(const std::string& folder)
{
    std::vector<std::string> paths;
    ListTree(folder, "", paths);
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string ReadFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

namespace
{
std::string MakeTemporaryFolder()
{
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/lwtest-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    return pattern + "/";
}

// GLib reads the user's folders once per process and keeps them (the Trash,
// the data and config folders). So the tests of one process reuse their
// roots, emptied between them, and what GLib kept stays each test's own
// folder. An environment made while another is alive (a program-wide one and
// a test's own) takes the next root, the same one in every test.
struct SSharedRoot
{
    std::string sPath;
    bool bInUse = false;
};

struct SSharedRoots
{
    std::vector<SSharedRoot> vRoots;
    bool bExited = false;
};

// Never destroyed: an environment held by a static object ends after the
// other statics of the program.
SSharedRoots& SharedRoots()
{
    static SSharedRoots* roots = new SSharedRoots();
    return *roots;
}

void RemoveSharedRoots()
{
    SSharedRoots& shared = SharedRoots();
    shared.bExited = true;
    for (const SSharedRoot& root : shared.vRoots)
        if (!root.bInUse)
            RemoveTree(root.sPath);
}

std::string TakeSharedRoot()
{
    SSharedRoots& shared = SharedRoots();
    if (shared.vRoots.empty())
        atexit(RemoveSharedRoots);
    auto free = std::find_if(shared.vRoots.begin(), shared.vRoots.end(), [](const SSharedRoot& root) { return !root.bInUse; });
    if (free == shared.vRoots.end())
        free = shared.vRoots.insert(shared.vRoots.end(), SSharedRoot{MakeTemporaryFolder(), false});
    free->bInUse = true;
    return free->sPath;
}

void EmptyFolder(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    for (const std::string& name : names)
        RemoveTree(folder + name);
}
} // namespace

TestEnvironment::TestEnvironment()
{
    m_sRoot = TakeSharedRoot();
    m_sHome = m_sRoot + "home/";
    mkdir(m_sHome.c_str(), 0700);
    SetVariable("HOME", m_sHome);
    SetVariable("XDG_DATA_HOME", m_sHome + ".local/share");
    SetVariable("XDG_CONFIG_HOME", m_sHome + ".config");
    // A private runtime folder, so that no test hands its paths to an editor
    // that is already running.
    const std::string runtime = m_sRoot + "runtime";
    mkdir(runtime.c_str(), 0700);
    SetVariable("XDG_RUNTIME_DIR", runtime);
    SetVariable("LOOMWRIGHT_RESOURCES", ResourcesFolder());
    // The file chooser keeps its view settings in the desktop's settings
    // store: a test leaves the user's own alone.
    SetVariable("GSETTINGS_BACKEND", "memory");
}

TestEnvironment::~TestEnvironment()
{
    for (const auto& [name, value] : m_mSaved)
    {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    SSharedRoots& shared = SharedRoots();
    if (shared.bExited)
    {
        RemoveTree(m_sRoot);
        return;
    }
    EmptyFolder(m_sRoot);
    for (SSharedRoot& root : shared.vRoots)
        if (root.sPath == m_sRoot)
            root.bInUse = false;
}

std::string TestEnvironment::ResourcesFolder()
{
    return LW_TEST_RESOURCES "/";
}

void TestEnvironment::SetVariable(const std::string& name, const std::optional<std::string>& value)
{
    if (m_mSaved.find(name) == m_mSaved.end())
    {
        const char* old = getenv(name.c_str());
        m_mSaved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}

std::string TestEnvironment::WriteFile(const std::string& relative, const std::string& content)
{
    std::string path = m_sRoot + relative;
    MakeParents(path);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}
