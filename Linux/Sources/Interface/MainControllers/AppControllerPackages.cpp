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

#include <wx/frame.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Copies regular files and folders; anything else fails the copy.
bool CopyTree(const std::string& from, const std::string& to)
{
    struct stat info;
    // lstat looks at the entry itself, so a symbolic link is seen as a link and refused below
    // instead of being followed out of the tree.
    if (lstat(from.c_str(), &info) != 0)
        return false;
    if (S_ISDIR(info.st_mode))
    {
        // mkdir fails when the folder exists, so a copy never merges into an earlier one; the
        // caller must pass a name that is still free.
        if (mkdir(to.c_str(), 0755) != 0)
            return false;
        // The names are gathered and the folder closed before recursing, so a deep tree does not
        // hold one open folder per level.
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
    // O_EXCL makes an existing target an error. The mode is fixed at 0644, so execute bits of the
    // source are not carried over.
    const int fd = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    FILE* pOut = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    // A failed open does not return early, because the other file may be open and still has to be
    // closed below.
    bool bOk = pIn != nullptr && pOut != nullptr;
    char buffer[65536];
    size_t n = 0;
    // A file of 150000 bytes goes through as 65536, 65536 and 18928 bytes; the next read gives 0
    // and ends the loop. A short write ends it too.
    while (bOk && (n = std::fread(buffer, 1, sizeof(buffer), pIn)) > 0)
        bOk = std::fwrite(buffer, 1, n, pOut) == n;
    // fread gives 0 both at the end of the file and on an error; only ferror tells them apart.
    bOk = bOk && !std::ferror(pIn);
    if (pIn != nullptr)
        std::fclose(pIn);
    // fclose stands first in the test so that it runs even after a failure, and its result counts
    // because buffered bytes may be written only then. The bare descriptor is closed by hand only
    // when fdopen gave no stream to own it.
    if (pOut != nullptr)
        bOk = std::fclose(pOut) == 0 && bOk;
    else if (fd >= 0)
        close(fd);
    // On failure the part already written stays on disk; installPlugin removes it with RemoveTree.
    return bOk;
}
} // namespace

// Starts one unpack and keeps it in m_vUnpacks until its outcome has been handed to fnUse. Several
// can be under way at once, each found again by its address.
void AppController::unpackAside(const std::string& path, PackageUnpack::Done fnUse)
{
    auto pUnpack = std::make_unique<PackageUnpack>(path);
    // The plain pointer is taken before ownership moves into the list. The callback only compares
    // it and never reads through it, since the object may be gone by then.
    PackageUnpack* pOwn = pUnpack.get();
    // Runs only while the unpack is this controller's, so both are there.
    const bool bStarted = pUnpack->Start(
        [this, pOwn, fnUse](PackageUnpack::EUnpack eOutcome, const std::string& sFolder, const std::string& sTop)
        {
            // fnUse comes before the erase, because erasing destroys the unpack whose folder fnUse
            // works on.
            fnUse(eOutcome, sFolder, sTop);
            // An alert shown meanwhile may have let a quit stop it already.
            auto it = std::find_if(m_vUnpacks.begin(), m_vUnpacks.end(),
                                   [pOwn](const std::unique_ptr<PackageUnpack>& p) { return p.get() == pOwn; });
            if (it != m_vUnpacks.end())
                m_vUnpacks.erase(it);
        });
    // An unpack that did not start is not stored, so it is destroyed on return.
    if (bStarted)
        m_vUnpacks.push_back(std::move(pUnpack));
}

// Destroys every unpack still held. When this happens inside fnUse, the search in unpackAside
// finds nothing and skips its erase.
void AppController::stopUnpacking()
{
    m_vUnpacks.clear();
}

void AppController::unzipMarrowbyTheme(const std::string& path)
{
    if (!ProjectBinder::HasInstance())
        return;
    unpackAside(path,
                [path](PackageUnpack::EUnpack eOutcome, const std::string& folder, const std::string& top)
                {
                    // Asked again because unpacking takes time and the binder may have gone since
                    // the check above.
                    if (!ProjectBinder::HasInstance())
                        return;
                    switch (eOutcome)
                    {
                    case PackageUnpack::EUP_OpenError: ProjectBinder::GetThis()->OnImportMarrowbyThemeOpenError(path); break;
                    case PackageUnpack::EUP_ReadError: ProjectBinder::GetThis()->OnImportMarrowbyThemeReadError(path); break;
                    case PackageUnpack::EUP_TooLarge: ProjectBinder::GetThis()->OnImportMarrowbyThemeTooLarge(path); break;
                    // The two parts are joined without a separator, so folder has to end in a
                    // slash.
                    case PackageUnpack::EUP_Done: ProjectBinder::GetThis()->OnImportMarrowbyTheme(folder + top); break;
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
    // Prepared early because several failures below share it; it names the package the user
    // opened, not the unpacked folder.
    const std::string cannotRead = AlertText::Format(L"Can't read %s plugin file.", {path});
    struct stat info;
    std::string plugins;
    // An empty name or "." would make the target the plug-ins folder itself. The unpacked top must
    // be a real folder; a link to one is refused.
    if (top.empty() || top == "." || top == "Snippets" || lstat(unpacked.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return cannotRead;
    if (!ProjectBinder::HasInstance() || !ProjectBinder::GetThis()->GetUserPluginsFolder(plugins) ||
        !Paths::MakeFolder(plugins, 0755))
        return cannotRead;
    if (plugins.back() != '/')
        plugins += '/';
    const std::string target = plugins + top;
    // Checked before copying to spare the work and give the exact reason; the rename below still
    // has the final say.
    if (lstat(target.c_str(), &info) == 0)
        return AlertText::Format(L"A plugin named \"%s\" is already installed.", {top});
    std::string staging;
    std::vector<char> pattern;
    // Staging lies inside the plug-ins folder, so the last step is a rename there and not a second
    // copy.
    const std::string templ = plugins + ".installing-XXXXXX";
    pattern.assign(templ.begin(), templ.end());
    pattern.push_back('\0');
    if (mkdtemp(pattern.data()) == nullptr)
        return cannotRead;
    staging = pattern.data();
    // mkdtemp is used to find an unused name. Its empty folder has to go again, since CopyTree
    // creates the folder itself and fails if it exists.
    rmdir(staging.c_str());
    // The rename is tried only after a complete copy, and RENAME_NOREPLACE makes it fail if the
    // target has appeared since the check above.
    const bool bInstalled = CopyTree(unpacked, staging) && renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(),
                                                                     RENAME_NOREPLACE) == 0;
    if (!bInstalled)
    {
        PackageUnpack::RemoveTree(staging);
        // Looking at the target again tells a name taken meanwhile from a failed copy.
        return lstat(target.c_str(), &info) == 0 ? AlertText::Format(L"A plugin named \"%s\" is already installed.", {top})
                                                 : cannotRead;
    }
    // An empty text means installed; unzipLwPlugin relies on this.
    return std::string();
}

// Each failure becomes a text in problem, so one alert serves them all; an empty problem leads to
// the plug-in refresh.
void AppController::unzipLwPlugin(const std::string& path)
{
    unpackAside(path,
                [this, path](PackageUnpack::EUnpack eOutcome, const std::string& folder, const std::string& top)
                {
                    std::string problem;
                    switch (eOutcome)
                    {
                    case PackageUnpack::EUP_OpenError: problem = AlertText::Format(L"Can't open %s plugin file.", {path}); break;
                    case PackageUnpack::EUP_ReadError: problem = AlertText::Format(L"Can't read %s plugin file.", {path}); break;
                    case PackageUnpack::EUP_TooLarge:
                        problem = AlertText::Format(L"The plugin package \"%s\" was not installed: it would unpack to "
                                                    L"more than 512 MB, or holds files other than it states.",
                                                    {path});
                        break;
                    case PackageUnpack::EUP_Done: problem = installPlugin(folder + top, top, path); break;
                    }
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
    // The folder is not asked for once the tool path has failed, so LastError belongs to the call
    // that stopped the test.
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
    // Without a user folder the answer is false and no link is looked for. The name is appended
    // directly, so folder must end in a slash.
    bCreated = Paths::GetUserBinFolder(folder) && LauncherLink::Exists(folder + "lw");
}
