/*
 * Runs programs on a test display under the openbox window manager and drives them from outside,
 * through X queries, xdotool and small helper programs. The constructor brings up the window
 * manager, and an empty display name marks a harness that did not come up. Launch and Start put
 * their children on m_vStarted; WaitForExit takes them off once they are reaped, and the
 * destructor stops what is left. Window queries open a connection of their own each time and find
 * windows by title or by process. ListWidgets has to come before the launch of a program whose
 * widgets are to be looked up, because children get the bus address through their environment.
 */
#include "AppHarness.h"

#include "Paths/Paths.h"
#include "TestEnvironment.h"

#include <sqlite3.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

void Sleep(int iMs)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(iMs));
}

// Builds the array form that argv and envp need. The pointers lead into the strings' own buffers,
// so the vector passed in must outlive the result and stay unchanged meanwhile; the non-const
// reference also keeps a temporary from being passed.
std::vector<char*> Pointers(std::vector<std::string>& vStrings)
{
    std::vector<char*> vPointers;
    for (std::string& s : vStrings)
        vPointers.push_back(s.data());
    // The null entry is how the spawned program finds the end of the array.
    vPointers.push_back(nullptr);
    return vPointers;
}

// Prefers the UTF-8 title and falls back to the older WM_NAME; a window with neither gives an
// empty string.
std::string Title(::Display* pDisplay, Window window)
{
    const Atom netName = XInternAtom(pDisplay, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(pDisplay, "UTF8_STRING", False);
    Atom type;
    int iFormat;
    unsigned long nCount, nAfter;
    unsigned char* pData = nullptr;
    std::string sTitle;
    // The length counts units of 32 bits, so 1024 reads at most 4096 bytes of title. For this
    // 8-bit property nCount is a number of bytes.
    if (XGetWindowProperty(pDisplay, window, netName, 0, 1024, False, utf8, &type, &iFormat, &nCount, &nAfter,
                           &pData) == Success &&
        pData != nullptr)
        sTitle.assign(reinterpret_cast<char*>(pData), nCount);
    // Xlib allocates the buffer, so it goes back through XFree whether or not a title was taken
    // from it.
    if (pData != nullptr)
        XFree(pData);
    char* pszName = nullptr;
    if (sTitle.empty() && XFetchName(pDisplay, window, &pszName) && pszName != nullptr)
    {
        sTitle = pszName;
        XFree(pszName);
    }
    return sTitle;
}

// A main window's title starts with "*" while its file has unsaved changes:
// a window is found by its title with or without that mark.
bool TitleMatches(const std::string& sTitle, const std::string& sWanted)
{
    // A wanted "a.txt" accepts both "a.txt" and "*a.txt", while a wanted "*a.txt" accepts only
    // itself, which lets a test ask for the unsaved state.
    return sTitle == sWanted || (sWanted.rfind('*', 0) != 0 && sTitle == "*" + sWanted);
}

// Client windows sit below the window manager's frames: two levels are searched.
Window FindMapped(::Display* pDisplay, Window parent, const std::string& sTitle, int iDepth)
{
    // Searches depth first and returns the first match, or 0. Callers start with the root and
    // iDepth 0, which stands for the root's children; the recursion goes on until iDepth is 2.
    // Children come bottom first, so of two siblings with the same title the lower one is found.
    Window root, up, *pChildren = nullptr;
    unsigned int nCount = 0;
    if (!XQueryTree(pDisplay, parent, &root, &up, &pChildren, &nCount))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < nCount && found == 0; ++i)
    {
        XWindowAttributes attributes;
        // Skips the whole subtree too: below a window that is not viewable nothing can be
        // viewable. The call also fails for a window that vanished since the tree was read.
        if (!XGetWindowAttributes(pDisplay, pChildren[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (TitleMatches(Title(pDisplay, pChildren[i]), sTitle))
            found = pChildren[i];
        else if (iDepth < 2)
            found = FindMapped(pDisplay, pChildren[i], sTitle, iDepth + 1);
    }
    // The loop ends at a match instead of returning, so that the list is freed here in both cases.
    if (pChildren != nullptr)
        XFree(pChildren);
    return found;
}

// Up to iCount numbers of a 32-bit property of the window (longs in Xlib).
std::vector<unsigned long> Cardinals(::Display* pDisplay, Window window, const char* pszName, Atom type, long iCount)
{
    // A property that is missing, or of another type or format, gives an empty vector, so callers
    // look at the size and get no separate error.
    Atom actual;
    int iFormat;
    unsigned long nCount, nAfter;
    unsigned char* pData = nullptr;
    std::vector<unsigned long> vValues;
    if (XGetWindowProperty(pDisplay, window, XInternAtom(pDisplay, pszName, False), 0, iCount, False, type, &actual,
                           &iFormat, &nCount, &nAfter, &pData) == Success &&
        pData != nullptr && iFormat == 32)
        vValues.assign(reinterpret_cast<unsigned long*>(pData), reinterpret_cast<unsigned long*>(pData) + nCount);
    if (pData != nullptr)
        XFree(pData);
    return vValues;
}

// Menus are override-redirect windows that name a menu type.
bool IsMenu(::Display* pDisplay, Window window)
{
    // The type property is a list in order of preference, so a menu type counts at whatever
    // position it stands among the first 16.
    const Atom menuTypes[] = {XInternAtom(pDisplay, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", False),
                              XInternAtom(pDisplay, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False),
                              XInternAtom(pDisplay, "_NET_WM_WINDOW_TYPE_MENU", False),
                              XInternAtom(pDisplay, "_NET_WM_WINDOW_TYPE_COMBO", False)};
    for (unsigned long type : Cardinals(pDisplay, window, "_NET_WM_WINDOW_TYPE", XA_ATOM, 16))
    {
        if (std::find(std::begin(menuTypes), std::end(menuTypes), type) != std::end(menuTypes))
            return true;
    }
    return false;
}

// Xlib's default handler ends the process at the first error, such as a query on a window that has
// just closed. Here the failed call merely reports failure to its caller.
int IgnoreXErrors(::Display*, XErrorEvent*)
{
    return 0;
}

// A connection to the harness's display on which errors are ignored: windows
// may vanish while they are searched. The handler is the process's, which
// the toolkit of a widget test uses too, so it is put back at the end.
class XConnection
{
public:
    // The handler is in place before the connection opens, because members are initialised in the
    // order of their declaration. A display that cannot be opened leaves get() null, which callers
    // must check.
    explicit XConnection(const std::string& sDisplay)
        : m_pOldHandler(XSetErrorHandler(IgnoreXErrors)), m_pDisplay(XOpenDisplay(sDisplay.c_str()))
    {
    }
    ~XConnection()
    {
        if (m_pDisplay != nullptr)
        {
            // Waits until the server has answered all requests, so that late errors still meet the
            // ignoring handler and not the old one.
            XSync(m_pDisplay, False);
            XCloseDisplay(m_pDisplay);
        }
        XSetErrorHandler(m_pOldHandler);
    }
    // A copy would close the same connection twice.
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    ::Display* get() const { return m_pDisplay; }

private:
    // Must stay declared before m_pDisplay, since that order decides which is initialised first.
    XErrorHandler m_pOldHandler;
    ::Display* m_pDisplay;
};
} // namespace

AppHarness::AppHarness()
{
    m_sDisplay = m_display.Name();
    if (m_sDisplay.empty())
        return;
    // Environment() reads m_sDisplay, so the name has to be set before this call.
    m_windowManager = Spawn({"openbox"}, Environment(), "");
    // Clearing the name marks the harness as not usable; the process id is kept, so the destructor
    // still ends a window manager that started but did not report in time.
    if (m_windowManager <= 0 || !WaitForWindowManager(20000))
        m_sDisplay.clear();
}

AppHarness::~AppHarness()
{
    // Walks a copy, because Stop leads to WaitForExit, which erases from m_vStarted. The programs
    // go first, while the window manager and the bus they use still run.
    for (pid_t pid : std::vector<pid_t>(m_vStarted))
        Stop(pid);
    // The check for a positive id matters: kill with -1 would signal every process the user may
    // signal.
    for (pid_t pid : {m_windowManager, m_sessionBus})
        if (pid > 0)
        {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
}

std::string AppHarness::ArtefactsFolder()
{
    const std::string sFolder = LW_TEST_ARTEFACTS "/";
    // The result is not looked at, since the call also fails when the folder already stands, which
    // is the usual case on later runs.
    mkdir(LW_TEST_ARTEFACTS, 0755);
    return sFolder;
}

// Polls the root window for the property that an EWMH window manager sets there once it runs; a
// started process alone does not show that it is ready to manage windows.
bool AppHarness::WaitForWindowManager(int iTimeoutMs) const
{
    XConnection connection(m_sDisplay);
    ::Display* pDisplay = connection.get();
    if (pDisplay == nullptr)
        return false;
    const Atom check = XInternAtom(pDisplay, "_NET_SUPPORTING_WM_CHECK", False);
    const auto deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
    bool bUp = false;
    while (!bUp && Clock::now() < deadline)
    {
        Atom type;
        int iFormat;
        unsigned long nCount, nAfter;
        unsigned char* pData = nullptr;
        // One window id is expected; before the window manager has set the property the call
        // succeeds too, but with a count of 0.
        bUp = XGetWindowProperty(pDisplay, DefaultRootWindow(pDisplay), check, 0, 1, False, XA_WINDOW, &type, &iFormat,
                                 &nCount, &nAfter, &pData) == Success &&
              nCount == 1;
        if (pData != nullptr)
            XFree(pData);
        if (!bUp)
            Sleep(50);
    }
    return bUp;
}

// Copies the test's own environment without the entries that are set anew below, since a name that
// stood twice would leave it to the reader which one counts. WAYLAND_DISPLAY goes without a
// replacement, so that programs stay on the X display.
std::vector<std::string> AppHarness::Environment() const
{
    std::vector<std::string> vEnvironment;
    for (char** p = environ; *p != nullptr; ++p)
    {
        const std::string sEntry = *p;
        const std::string sName = sEntry.substr(0, sEntry.find('='));
        // An inherited bus address is dropped only once the harness has a bus of its own; until
        // then children get the test's.
        if (sName != "DISPLAY" && sName != "WAYLAND_DISPLAY" && sName != "ASAN_OPTIONS" && sName != "GDK_BACKEND" &&
            (sName != "DBUS_SESSION_BUS_ADDRESS" || m_sBusAddress.empty()))
            vEnvironment.push_back(sEntry);
    }
    vEnvironment.push_back("DISPLAY=" + m_sDisplay);
    vEnvironment.push_back("GDK_BACKEND=x11");
    // GTK's caches, reported at exit, would change the sanitizer build's status.
    vEnvironment.push_back("ASAN_OPTIONS=detect_leaks=0");
    if (!m_sBusAddress.empty())
        vEnvironment.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_sBusAddress);
    return vEnvironment;
}

// Returns the child's id, or -1. The child is not put on m_vStarted here, so the caller has to
// list it or reap it.
pid_t AppHarness::Spawn(const std::vector<std::string>& vCommand, const std::vector<std::string>& vEnvironment,
                        const std::string& sFolder, const std::string& sOutput)
{
    // Copies, because the argument arrays need writable characters and the parameters are const.
    std::vector<std::string> vArguments = vCommand;
    std::vector<std::string> vEnv = vEnvironment;
    std::vector<char*> vArgv = Pointers(vArguments);
    std::vector<char*> vEnvp = Pointers(vEnv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!sFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, sFolder.c_str());
    if (!sOutput.empty())
    {
        // Output and errors share one open file and thus one write position, so they follow each
        // other and do not overwrite. The file is emptied first, so each run leaves only its own
        // output.
        posix_spawn_file_actions_addopen(&actions, 1, sOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = -1;
    // A command without a slash is looked up in PATH. Failure comes back as an error number and
    // leaves pid without a defined value, hence the reset.
    if (posix_spawnp(&pid, vArgv[0], &actions, nullptr, vArgv.data(), vEnvp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Starts the application under test. The settings are seeded before the spawn, so that the program
// finds them when it starts, and not at all while m_bAgreementDue is set.
pid_t AppHarness::Launch(const std::vector<std::string>& vArguments, const std::string& sFolder)
{
    std::vector<std::string> vCommand{LW_APPLICATION};
    vCommand.insert(vCommand.end(), vArguments.begin(), vArguments.end());
    if (!m_bAgreementDue)
        SeedAcceptedAgreement();
    if (!Ready())
        return -1;
    const pid_t pid = Spawn(vCommand, Environment(), sFolder, m_sOutputFile);
    if (pid > 0)
        m_vStarted.push_back(pid);
    return pid;
}

// Only where nothing stands yet: a test that prepares the settings itself,
// or a folder that cannot be made, is left to the program. The program
// registers itself first in the copy of the seed, under id 1.
void AppHarness::SeedAcceptedAgreement() const
{
    std::string sSettings;
    if (!Paths::GetSharedSettingsFile(sSettings) || Exists(sSettings))
        return;
    const std::filesystem::path settings(sSettings);
    std::error_code error;
    std::filesystem::create_directories(settings.parent_path(), error);
    // copy_file is called without an overwrite option, so it fails rather than replace a settings
    // file that appeared meanwhile.
    if (error || !std::filesystem::copy_file(TestEnvironment::ResourcesFolder() + "SharedSettings.qbs", settings, error))
        return;
    sqlite3* pDb = nullptr;
    // The old InitialSituation row is deleted first, so that the insert does not leave two of them
    // for this application. The outcome is not reported to the caller.
    if (sqlite3_open(sSettings.c_str(), &pDb) == SQLITE_OK)
        sqlite3_exec(pDb,
                     "DELETE FROM TExtraSettings WHERE IDApp = 1 AND ESName = 'InitialSituation';"
                     "INSERT INTO TExtraSettings (IDApp, ESName, ESValue, ESFormat) VALUES "
                     "(1, 'ShowUserAgreement', '0', 0), (1, 'ShowDailyTips', '0', 0), (1, 'InitialSituation', '1', 0)",
                     nullptr, nullptr, nullptr);
    // Needed after a failed open as well, since SQLite usually hands out a handle even then;
    // closing a null one does nothing.
    sqlite3_close(pDb);
}

// Like Launch, but for any command: it seeds no settings, and the child writes to the test's own
// output.
pid_t AppHarness::Start(const std::vector<std::string>& vCommand, const std::string& sFolder)
{
    if (!Ready())
        return -1;
    const pid_t pid = Spawn(vCommand, Environment(), sFolder);
    if (pid > 0)
        m_vStarted.push_back(pid);
    return pid;
}

// Returns the raw wait status, to be read with WIFEXITED and its kin, or nothing when the time is
// up. In that case the process stays listed and can still be stopped. The check comes before the
// deadline, so a timeout of 0 still looks once.
std::optional<int> AppHarness::WaitForExit(pid_t pid, int iTimeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
    for (;;)
    {
        int iStatus = 0;
        if (waitpid(pid, &iStatus, WNOHANG) == pid)
        {
            // Once reaped, the number may be given to another process, so it must leave the list
            // before anyone signals it again.
            m_vStarted.erase(std::remove(m_vStarted.begin(), m_vStarted.end(), pid), m_vStarted.end());
            return iStatus;
        }
        if (Clock::now() >= deadline)
            return std::nullopt;
        Sleep(20);
    }
}

// Ignores an id that is not listed, which covers -1 from a failed start and processes already
// reaped; callers may therefore pass either.
void AppHarness::Stop(pid_t pid)
{
    if (std::find(m_vStarted.begin(), m_vStarted.end(), pid) == m_vStarted.end())
        return;
    kill(pid, SIGTERM);
    // The program gets ten seconds to end by itself; SIGKILL, which cannot be caught, follows only
    // after that.
    if (!WaitForExit(pid, 10000))
    {
        kill(pid, SIGKILL);
        WaitForExit(pid, 10000);
    }
}

// Copies a file or folder to a path below HOME. If the target is already a folder, cp places the
// copy inside it.
bool AppHarness::CopyFixture(const std::string& sFrom, const std::string& sTo)
{
    const char* pszHome = getenv("HOME");
    if (pszHome == nullptr)
        return false;
    const pid_t pid = Spawn({"cp", "-R", sFrom, std::string(pszHome) + "/" + sTo}, Environment(), "");
    int iStatus = 0;
    // Reaped right here without a time limit, which is why the process is not put on m_vStarted.
    // The exit code means something only after WIFEXITED, so that test comes first.
    return pid > 0 && waitpid(pid, &iStatus, 0) == pid && WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0;
}

// Returns 0 when nothing is found, a value that X gives to no window.
unsigned long AppHarness::WindowId(const std::string& sTitle) const
{
    if (!Ready())
        return 0;
    XConnection connection(m_sDisplay);
    if (connection.get() == nullptr)
        return 0;
    return FindMapped(connection.get(), DefaultRootWindow(connection.get()), sTitle, 0);
}

// Returns x, y, width and height with the window manager's borders included. A client of 400 by
// 300 at 100, 120 with borders of 2 left, 2 right, 20 top and 2 bottom gives 98, 100, 404, 322.
std::optional<std::vector<int>> AppHarness::FrameOnScreen(unsigned long window) const
{
    XConnection connection(m_sDisplay);
    ::Display* pDisplay = connection.get();
    XWindowAttributes attributes;
    Window child;
    int iX = 0, iY = 0;
    // The attributes give a position relative to the parent, which is usually the window manager's
    // frame, so the client's corner is translated to root coordinates instead.
    if (!Ready() || pDisplay == nullptr || !XGetWindowAttributes(pDisplay, window, &attributes) ||
        !XTranslateCoordinates(pDisplay, window, DefaultRootWindow(pDisplay), 0, 0, &iX, &iY, &child))
        return std::nullopt;
    std::vector<unsigned long> vExtents = Cardinals(pDisplay, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    // Without the property the borders count as 0, and the client area is the result.
    vExtents.resize(4, 0);
    const int iLeft = static_cast<int>(vExtents[0]), iTop = static_cast<int>(vExtents[2]);
    return std::vector<int>{iX - iLeft, iY - iTop, attributes.width + iLeft + static_cast<int>(vExtents[1]),
                            attributes.height + iTop + static_cast<int>(vExtents[3])};
}

std::optional<std::pair<int, int>> AppHarness::ScreenSize() const
{
    XConnection connection(m_sDisplay);
    if (!Ready() || connection.get() == nullptr)
        return std::nullopt;
    const int iScreen = DefaultScreen(connection.get());
    return std::make_pair(DisplayWidth(connection.get(), iScreen), DisplayHeight(connection.get(), iScreen));
}

// The property holds, for each picture, its width, its height, then its pixels.
std::vector<int> AppHarness::IconWidths(unsigned long window) const
{
    XConnection connection(m_sDisplay);
    std::vector<int> vWidths;
    if (!Ready() || connection.get() == nullptr)
        return vWidths;
    const std::vector<unsigned long> vIcon = Cardinals(connection.get(), window, "_NET_WM_ICON", XA_CARDINAL, 1L << 20);
    // Jumps from picture to picture: after a 16 by 16 one at index 0 the next starts at 2 + 256 =
    // 258. The bound asks for i + 1 because the height is read as well.
    for (size_t i = 0; i + 1 < vIcon.size(); i += 2 + vIcon[i] * vIcon[i + 1])
        vWidths.push_back(static_cast<int>(vIcon[i]));
    return vWidths;
}

// Gives the client area without the borders; OuterSize and FrameOnScreen include them.
std::optional<std::pair<int, int>> AppHarness::WindowSize(const std::string& sTitle) const
{
    if (!Ready())
        return std::nullopt;
    XConnection connection(m_sDisplay);
    if (connection.get() == nullptr)
        return std::nullopt;
    const Window window = FindMapped(connection.get(), DefaultRootWindow(connection.get()), sTitle, 0);
    XWindowAttributes attributes;
    if (window == 0 || !XGetWindowAttributes(connection.get(), window, &attributes))
        return std::nullopt;
    return std::make_pair(attributes.width, attributes.height);
}

// The root's children come bottom first.
bool AppHarness::StackedAbove(const std::string& sUpper, const std::string& sLower)
{
    // Looks at the display of the test process, not at m_sDisplay, and only at the root's direct
    // children.
    const char* pszDisplay = getenv("DISPLAY");
    XConnection connection(pszDisplay != nullptr ? pszDisplay : "");
    if (connection.get() == nullptr)
        return false;
    long lUpper = -1;
    long lLower = -1;
    Window root, parent, *pChildren = nullptr;
    unsigned int nCount = 0;
    if (!XQueryTree(connection.get(), DefaultRootWindow(connection.get()), &root, &parent, &pChildren, &nCount))
        return false;
    for (unsigned int i = 0; i < nCount; ++i)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(connection.get(), pChildren[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const std::string sTitle = Title(connection.get(), pChildren[i]);
        // A later match replaces an earlier one, so the topmost window of each title counts.
        // Titles must be equal here; the mark for unsaved changes is not allowed for.
        lUpper = sTitle == sUpper ? i : lUpper;
        lLower = sTitle == sLower ? i : lLower;
    }
    if (pChildren != nullptr)
        XFree(pChildren);
    // An index of -1 means that the title was not seen, and a missing window makes the answer
    // false.
    return lUpper >= 0 && lLower >= 0 && lUpper > lLower;
}

bool AppHarness::HasWindow(const std::string& sTitle) const
{
    return WindowId(sTitle) != 0;
}

// Looks before it checks the clock, so a window that is already there is found even with a timeout
// of 0.
bool AppHarness::WaitForWindow(const std::string& sTitle, int iTimeoutMs) const
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
    while (!HasWindow(sTitle))
    {
        if (Clock::now() >= deadline)
            return false;
        Sleep(100);
    }
    return true;
}

// A hidden window counts as gone, since the search sees viewable windows only. The same holds when
// no display can be asked, because WindowId then returns 0.
bool AppHarness::WaitForNoWindow(const std::string& sTitle, int iTimeoutMs) const
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
    while (HasWindow(sTitle))
    {
        if (Clock::now() >= deadline)
            return false;
        Sleep(100);
    }
    return true;
}

// Menus bypass the window manager and get no frame, so they stand directly below the root and one
// level is enough.
bool AppHarness::HasOpenMenu() const
{
    if (!Ready())
        return false;
    XConnection connection(m_sDisplay);
    ::Display* pDisplay = connection.get();
    if (pDisplay == nullptr)
        return false;
    Window root, parent, *pChildren = nullptr;
    unsigned int nCount = 0;
    if (!XQueryTree(pDisplay, DefaultRootWindow(pDisplay), &root, &parent, &pChildren, &nCount))
        return false;
    bool bOpen = false;
    for (unsigned int i = 0; i < nCount && !bOpen; ++i)
    {
        XWindowAttributes attributes;
        // The order matters: the attributes are filled in only if the first call succeeds, and the
        // costlier property query runs last.
        bOpen = XGetWindowAttributes(pDisplay, pChildren[i], &attributes) && attributes.map_state == IsViewable &&
                attributes.override_redirect && IsMenu(pDisplay, pChildren[i]);
    }
    if (pChildren != nullptr)
        XFree(pChildren);
    return bOpen;
}

bool AppHarness::WaitForOpenMenu(int iTimeoutMs) const
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
    while (!HasOpenMenu())
    {
        if (Clock::now() >= deadline)
            return false;
        Sleep(50);
    }
    return true;
}

// True only if the command ended by itself within the time and with exit code 0.
bool AppHarness::Run(const std::vector<std::string>& vCommand, int iTimeoutMs)
{
    const pid_t pid = Start(vCommand);
    if (pid <= 0)
        return false;
    const std::optional<int> status = WaitForExit(pid, iTimeoutMs);
    // After a timeout the process is still listed, so Stop can end and reap it.
    if (!status)
        Stop(pid);
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

bool AppHarness::Screenshot(const std::string& sTitle, const std::string& sOutput, int iTimeoutS)
{
    const pid_t pid = Start({LW_WINDOW_SHOT, sTitle, sOutput, std::to_string(iTimeoutS)});
    // The helper is given the timeout itself, and the wait allows ten seconds more, so that it can
    // give up first: 5 seconds make 15000 ms here.
    const std::optional<int> status = pid > 0 ? WaitForExit(pid, (iTimeoutS + 10) * 1000) : std::nullopt;
    if (!status && pid > 0)
        Stop(pid);
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

// Activates the window and then performs the action, both in one xdotool run; --sync holds the
// action back until the window is active, so that keys do not go to another one.
bool AppHarness::RunXdotool(const std::string& sTitle, const std::vector<std::string>& vAction)
{
    const unsigned long window = WindowId(sTitle);
    if (window == 0)
        return false;
    std::vector<std::string> vCommand{"xdotool", "windowactivate", "--sync", std::to_string(window)};
    vCommand.insert(vCommand.end(), vAction.begin(), vAction.end());
    const pid_t pid = Start(vCommand);
    const std::optional<int> status = pid > 0 ? WaitForExit(pid, 20000) : std::nullopt;
    if (!status && pid > 0)
        Stop(pid);
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

bool AppHarness::SendKeys(const std::string& sTitle, const std::vector<std::string>& vKeys)
{
    // The option releases modifier keys that are held down while the keys are sent, so they do not
    // change their meaning.
    std::vector<std::string> vAction{"key", "--clearmodifiers"};
    vAction.insert(vAction.end(), vKeys.begin(), vKeys.end());
    return RunXdotool(sTitle, vAction);
}

bool AppHarness::TypeText(const std::string& sTitle, const std::string& sText)
{
    // The double dash ends the options, so a text that begins with a dash is typed and not parsed.
    return RunXdotool(sTitle, {"type", "--clearmodifiers", "--", sText});
}

bool AppHarness::Resize(const std::string& sTitle, int iWidth, int iHeight)
{
    // The id is needed as an argument of windowsize too, besides the lookup that RunXdotool makes
    // for the activation.
    const unsigned long window = WindowId(sTitle);
    return window != 0 && RunXdotool(sTitle, {"windowsize", "--sync", std::to_string(window), std::to_string(iWidth),
                                              std::to_string(iHeight)});
}

namespace
{
// What a program printed into sFile, once it holds a whole line.
std::string FirstLine(const std::string& sFile)
{
    std::ifstream file(sFile);
    std::string sLine;
    // A line that runs into the end of the file without a newline sets the end flag, so good() is
    // false and a half-written line is not taken for a whole one.
    return std::getline(file, sLine) && file.good() ? sLine : std::string();
}
} // namespace

// The toolkit finds the accessibility bus through the session bus, which
// starts it when first asked and which it leaves when the session bus goes.
bool AppHarness::ListWidgets()
{
    // The process id in the name keeps test programs that run side by side apart.
    const std::string sFile = std::filesystem::temp_directory_path() / ("session-bus-" + std::to_string(getpid()));
    // With --nofork the spawned process is the bus itself, so the id kept here is the one the
    // destructor has to signal. The address goes to standard output and thereby into the file.
    m_sessionBus = Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1"}, Environment(), "", sFile);
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    // Each round stores what the file holds so far; the address is complete once it is not empty.
    // From then on Environment() passes it to new children, while programs started earlier do not
    // get it.
    while (m_sessionBus > 0 && (m_sBusAddress = FirstLine(sFile)).empty() && Clock::now() < deadline)
        Sleep(50);
    std::remove(sFile.c_str());
    return !m_sBusAddress.empty();
}

// Runs the helper again and again until it reports the widget's place as x, y, width and height.
bool AppHarness::WaitForWidget(const std::string& sTitle, const std::string& sRole, const std::string& sName,
                               int iTimeoutMs, std::vector<int>* pPlace)
{
    const std::string sFile = std::filesystem::temp_directory_path() / ("widget-place-" + std::to_string(getpid()));
    const auto deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
    std::vector<int> vPlace(4);
    // The pause is the loop's step, so it also follows the successful round.
    for (bool bFound = false; !bFound; Sleep(100))
    {
        if (Clock::now() >= deadline)
            return false;
        const pid_t pid = Spawn({LW_WIDGET_PLACE, sTitle, sRole, sName}, Environment(), "", sFile);
        // Spawn is used for its output file, which Start does not offer, so the child has to be
        // listed here for WaitForExit and Stop.
        if (pid > 0)
            m_vStarted.push_back(pid);
        const std::optional<int> status = pid > 0 ? WaitForExit(pid, 20000) : std::nullopt;
        // A failed spawn comes here as well; its -1 is not on the list and is ignored.
        if (!status)
            Stop(pid);
        bFound = status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0 &&
                 std::sscanf(FirstLine(sFile).c_str(), "%d %d %d %d", &vPlace[0], &vPlace[1], &vPlace[2], &vPlace[3]) == 4;
    }
    std::remove(sFile.c_str());
    // Written on success only; a caller that just wants to wait may pass null.
    if (pPlace != nullptr)
        *pPlace = vPlace;
    return true;
}

bool AppHarness::ClickWidget(const std::string& sTitle, const std::string& sRole, const std::string& sName,
                             int iTimeoutMs)
{
    std::vector<int> vPlace;
    // Clicks the centre, in screen coordinates: a widget at 100, 50 of size 80 by 20 is clicked at
    // 140, 60.
    return WaitForWidget(sTitle, sRole, sName, iTimeoutMs, &vPlace) &&
           RunXdotool(sTitle, {"mousemove", std::to_string(vPlace[0] + vPlace[2] / 2),
                               std::to_string(vPlace[1] + vPlace[3] / 2), "click", "1"});
}

bool AppHarness::Move(const std::string& sTitle, int iX, int iY)
{
    const unsigned long window = WindowId(sTitle);
    return window != 0 &&
           RunXdotool(sTitle, {"windowmove", "--sync", std::to_string(window), std::to_string(iX), std::to_string(iY)});
}

// The message a window manager's maximise button stands for (EWMH).
bool AppHarness::Maximize(unsigned long window) const
{
    // Only asks for the change: a true result means that the request was sent, not that the window
    // is maximised yet. IsMaximized tells when the window manager has followed.
    XConnection connection(m_sDisplay);
    ::Display* pDisplay = connection.get();
    if (!Ready() || pDisplay == nullptr || window == 0)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(pDisplay, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1; // add
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(pDisplay, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] = static_cast<long>(XInternAtom(pDisplay, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = 1; // from an application
    // The request goes to the root window with these masks because that is where a window manager
    // listens for it.
    return XSendEvent(pDisplay, DefaultRootWindow(pDisplay), False, SubstructureRedirectMask | SubstructureNotifyMask,
                      &event) != 0;
}

bool AppHarness::IsMaximized(unsigned long window) const
{
    XConnection connection(m_sDisplay);
    ::Display* pDisplay = connection.get();
    if (!Ready() || pDisplay == nullptr)
        return false;
    const std::vector<unsigned long> vState = Cardinals(pDisplay, window, "_NET_WM_STATE", XA_ATOM, 16);
    const auto has = [&](const char* pszName)
    { return std::find(vState.begin(), vState.end(), XInternAtom(pDisplay, pszName, False)) != vState.end(); };
    // A window maximised in one direction only does not count.
    return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// Coordinates are relative to the window, unlike in ClickWidget. vClick holds what follows
// xdotool's click, so "--repeat", "2", "1" makes a double click.
bool AppHarness::Click(const std::string& sTitle, int iX, int iY, const std::vector<std::string>& vClick)
{
    const unsigned long window = WindowId(sTitle);
    if (window == 0)
        return false;
    std::vector<std::string> vAction{"mousemove", "--window", std::to_string(window), std::to_string(iX),
                                     std::to_string(iY), "click"};
    vAction.insert(vAction.end(), vClick.begin(), vClick.end());
    return RunXdotool(sTitle, vAction);
}

// The window manager's list holds clients only, and a window that vanishes
// meanwhile merely fails its own queries.
std::vector<unsigned long> AppHarness::ClientWindows(pid_t pid) const
{
    std::vector<unsigned long> vWindows;
    if (!Ready())
        return vWindows;
    XConnection connection(m_sDisplay);
    ::Display* pDisplay = connection.get();
    if (pDisplay == nullptr)
        return vWindows;
    for (unsigned long window :
         Cardinals(pDisplay, DefaultRootWindow(pDisplay), "_NET_CLIENT_LIST", XA_WINDOW, 4096))
    {
        XWindowAttributes attributes;
        // Programs set this property themselves; a window without it gives an empty vector and is
        // left out.
        const std::vector<unsigned long> vPid = Cardinals(pDisplay, window, "_NET_WM_PID", XA_CARDINAL, 1);
        if (XGetWindowAttributes(pDisplay, window, &attributes) && attributes.map_state == IsViewable &&
            vPid.size() == 1 && static_cast<pid_t>(vPid[0]) == pid)
            vWindows.push_back(window);
    }
    return vWindows;
}

// The window manager's stacking list comes bottom first.
bool AppHarness::ClientAbove(const std::string& sUpper, const std::string& sLower) const
{
    // Unlike StackedAbove, this asks the harness's own display and accepts the mark for unsaved
    // changes.
    if (!Ready())
        return false;
    XConnection connection(m_sDisplay);
    ::Display* pDisplay = connection.get();
    if (pDisplay == nullptr)
        return false;
    long lUpper = -1;
    long lLower = -1;
    long lIndex = 0;
    for (unsigned long window :
         Cardinals(pDisplay, DefaultRootWindow(pDisplay), "_NET_CLIENT_LIST_STACKING", XA_WINDOW, 4096))
    {
        const std::string sTitle = Title(pDisplay, window);
        // The last match wins, so of several windows with one title the topmost is compared.
        lUpper = TitleMatches(sTitle, sUpper) ? lIndex : lUpper;
        lLower = TitleMatches(sTitle, sLower) ? lIndex : lLower;
        ++lIndex;
    }
    return lUpper >= 0 && lLower >= 0 && lUpper > lLower;
}

// The caller takes vBefore from ClientWindows before it triggers the window; whatever is not in it
// counts as new. Returns 0 if none appears in time.
unsigned long AppHarness::WaitForNewWindow(pid_t pid, const std::vector<unsigned long>& vBefore, int iTimeoutMs) const
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
    for (;;)
    {
        for (unsigned long window : ClientWindows(pid))
            if (std::find(vBefore.begin(), vBefore.end(), window) == vBefore.end())
                return window;
        if (Clock::now() >= deadline)
            return 0;
        Sleep(100);
    }
}

// The two results are written on success only.
bool AppHarness::OuterSize(unsigned long window, int& iWidth, int& iHeight) const
{
    if (!Ready())
        return false;
    XConnection connection(m_sDisplay);
    ::Display* pDisplay = connection.get();
    XWindowAttributes attributes;
    if (pDisplay == nullptr || !XGetWindowAttributes(pDisplay, window, &attributes))
        return false;
    // Left, right, top, bottom.
    std::vector<unsigned long> vExtents = Cardinals(pDisplay, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    // Missing borders count as 0. With 2 left and 2 right, a client 400 wide gives 404.
    vExtents.resize(4, 0);
    iWidth = attributes.width + static_cast<int>(vExtents[0] + vExtents[1]);
    iHeight = attributes.height + static_cast<int>(vExtents[2] + vExtents[3]);
    return true;
}
