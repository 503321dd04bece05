// Theme and plug-in packages opened from outside, and the launcher's link.
// A package is unpacked into a private folder of its own, which alone is
// removed afterwards. Unpacking runs on a thread of its own; what follows it
// runs on the main thread.
#include "AppController.h"

#include "AlertSheet.h"
#include "AlertText.h"
#include "InterfaceBinder.h"
#include "LauncherLink/LauncherLink.h"
#include "Paths/Paths.h"
#include "ProjectBinder.h"
#include "ZipArchive/ZipArchive.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <cstdlib>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
enum EUnpack
{
    EUP_Done,
    EUP_OpenError,
    EUP_ReadError,
    EUP_TooLarge,
};

// Generous for any theme or plug-in; a package beyond it is a bomb.
const uint64_t kLargestUnpacked = 512ull * 1024 * 1024;

int RemoveEntry(const char* szPath, const struct stat*, int, struct FTW*)
{
    std::remove(szPath);
    return 0;
}

// Removes the tree without following links.
void RemoveTree(const std::string& folder)
{
    if (!folder.empty())
        nftw(folder.c_str(), &RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// A fresh folder only this user can enter, in the user's temporary folder.
bool MakePrivateFolder(std::string& folder)
{
    const char* szTemp = std::getenv("TMPDIR");
    std::string pattern = (szTemp != nullptr && *szTemp == '/') ? szTemp : "/tmp";
    pattern += "/loomwright-package-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)
        return false;
    folder = std::string(buffer.data()) + "/";
    return true;
}

// The archive's top folder (the first component of its first entry),
// unpacked into the folder.
EUnpack Unpack(const std::string& path, const std::string& folder, std::string& top)
{
    ZipArchive zip;
    if (!zip.Open(path))
        return EUP_OpenError;
    zip.SetSizeLimit(kLargestUnpacked);
    std::string first;
    if (!zip.FirstEntryName(first))
        return EUP_ReadError;
    if (!zip.ExtractAll(folder))
        return zip.Oversized() ? EUP_TooLarge : EUP_ReadError;
    top = first.substr(0, first.find('/'));
    return EUP_Done;
}

// Unpacks off the main thread, then hands the outcome to the main thread
// while the controller is still there.
void UnpackAside(const std::string& path, const std::string& folder, std::weak_ptr<bool> alive,
                 std::function<void(EUnpack, const std::string&)> fnDone)
{
    std::thread(
        [path, folder, alive, fnDone]
        {
            std::string top;
            const EUnpack eResult = Unpack(path, folder, top);
            wxAppConsole* pApp = wxTheApp;
            if (pApp == nullptr)
                return;
            pApp->CallAfter(
                [alive, fnDone, eResult, top, folder]
                {
                    if (!alive.expired())
                        fnDone(eResult, top);
                    RemoveTree(folder);
                });
        })
        .detach();
}

// Copies regular files and folders; anything else fails the copy.
bool CopyTree(const std::string& from, const std::string& to)
{
    struct stat info;
    if (lstat(from.c_str(), &info) != 0)
        return false;
    if (S_ISDIR(info.st_mode))
    {
        if (mkdir(to.c_str(), 0755) != 0)
            return false;
        std::vector<std::string> vNames;
        if (DIR* pDir = opendir(from.c_str()))
        {
            while (const dirent* pEntry = readdir(pDir))
            {
                const std::string name = pEntry->d_name;
                if (name != "." && name != "..")
                    vNames.push_back(name);
            }
            closedir(pDir);
        }
        for (const std::string& name : vNames)
            if (!CopyTree(from + "/" + name, to + "/" + name))
                return false;
        return true;
    }
    if (!S_ISREG(info.st_mode))
        return false;
    FILE* pIn = std::fopen(from.c_str(), "rb");
    const int fd = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    FILE* pOut = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    bool bOk = pIn != nullptr && pOut != nullptr;
    char buffer[65536];
    size_t n = 0;
    while (bOk && (n = std::fread(buffer, 1, sizeof(buffer), pIn)) > 0)
        bOk = std::fwrite(buffer, 1, n, pOut) == n;
    bOk = bOk && !std::ferror(pIn);
    if (pIn != nullptr)
        std::fclose(pIn);
    if (pOut != nullptr)
        bOk = std::fclose(pOut) == 0 && bOk;
    else if (fd >= 0)
        close(fd);
    return bOk;
}
} // namespace

void AppController::unzipMarrowbyTheme(const std::string& path)
{
    std::string folder;
    if (!ProjectBinder::HasInstance() || !MakePrivateFolder(folder))
        return;
    UnpackAside(path, folder, m_pAlive,
                [path, folder](EUnpack eResult, const std::string& top)
                {
                    if (!ProjectBinder::HasInstance())
                        return;
                    switch (eResult)
                    {
                    case EUP_OpenError: ProjectBinder::GetThis()->OnImportMarrowbyThemeOpenError(path); break;
                    case EUP_ReadError: ProjectBinder::GetThis()->OnImportMarrowbyThemeReadError(path); break;
                    case EUP_TooLarge: ProjectBinder::GetThis()->OnImportMarrowbyThemeTooLarge(path); break;
                    case EUP_Done: ProjectBinder::GetThis()->OnImportMarrowbyTheme(folder + top); break;
                    }
                });
}

void AppController::showPluginAlert(const std::string& text)
{
    AlertSheet::begin(m_pMainWindow, SAlertTexts{AlertText::Translated(L"Plugin Alert."), AlertText::Translated(L"OK"),
                                                 std::string(), std::string(), text});
}

// The unpacked plug-in is copied in under a hidden name, then renamed, so
// that a half-copied plug-in never shows; an installed one is never replaced.
std::string AppController::installPlugin(const std::string& unpacked, const std::string& top, const std::string& path)
{
    const std::string cannotRead = AlertText::Format(L"Can't read %s plugin file.", {path});
    struct stat info;
    std::string plugins;
    if (top.empty() || top == "." || top == "Snippets" || lstat(unpacked.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return cannotRead;
    if (!ProjectBinder::HasInstance() || !ProjectBinder::GetThis()->GetUserPluginsFolder(plugins) ||
        !Paths::MakeFolder(plugins, 0755))
        return cannotRead;
    if (plugins.back() != '/')
        plugins += '/';
    const std::string target = plugins + top;
    if (lstat(target.c_str(), &info) == 0)
        return AlertText::Format(L"A plugin named \"%s\" is already installed.", {top});
    std::string staging;
    std::vector<char> pattern;
    const std::string templ = plugins + ".installing-XXXXXX";
    pattern.assign(templ.begin(), templ.end());
    pattern.push_back('\0');
    if (mkdtemp(pattern.data()) == nullptr)
        return cannotRead;
    staging = pattern.data();
    rmdir(staging.c_str());
    const bool bInstalled = CopyTree(unpacked, staging) && renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(),
                                                                     RENAME_NOREPLACE) == 0;
    if (!bInstalled)
    {
        RemoveTree(staging);
        return lstat(target.c_str(), &info) == 0 ? AlertText::Format(L"A plugin named \"%s\" is already installed.", {top})
                                                 : cannotRead;
    }
    return std::string();
}

void AppController::unzipLwPlugin(const std::string& path)
{
    std::string folder;
    if (!MakePrivateFolder(folder))
        return;
    UnpackAside(path, folder, m_pAlive,
                [this, path, folder](EUnpack eResult, const std::string& top)
                {
                    std::string problem;
                    switch (eResult)
                    {
                    case EUP_OpenError: problem = AlertText::Format(L"Can't open %s plugin file.", {path}); break;
                    case EUP_ReadError: problem = AlertText::Format(L"Can't read %s plugin file.", {path}); break;
                    case EUP_TooLarge:
                        problem = AlertText::Format(L"The plugin package \"%s\" was not installed: it would unpack to "
                                                    L"more than 512 MB, or holds files other than it states.",
                                                    {path});
                        break;
                    case EUP_Done: problem = installPlugin(folder + top, top, path); break;
                    }
                    RemoveTree(folder);
                    if (!problem.empty())
                        showPluginAlert(problem);
                    else if (InterfaceBinder::HasInstance())
                        InterfaceBinder::GetThis()->PluginRefresh();
                });
}

// ---- the launcher's link ----------------------------------------------------------------

void AppController::createLwSymbolicLink()
{
    std::string target;
    std::string folder;
    std::string message;
    if (!Paths::GetToolPath("lw", target) || !Paths::GetUserBinFolder(folder))
        message = Paths::LastError();
    else
        LauncherLink::Create(target, folder, message);
    if (!message.empty())
        AlertSheet::begin(m_pMainWindow, SAlertTexts{AlertText::Translated(L"Command Line Utility"),
                                                     AlertText::Translated(L"OK"), std::string(), std::string(), message});
}

void AppController::isTheLwSymbolicLinkCreated(bool& bCreated)
{
    std::string folder;
    bCreated = Paths::GetUserBinFolder(folder) && LauncherLink::Exists(folder + "lw");
}
