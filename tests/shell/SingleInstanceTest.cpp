// One instance per user, seen from outside: later starts of the real program
// hand their paths to the instance that holds the lock and end.
#include "GuiTest.h"
#include "Paths/Paths.h"
#include "StoredRecentFiles.h"
#include "InstanceMessage.h"
#include "SingleInstance.h"
#include "StartupNotification.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

struct SLaunch
{
    std::vector<std::string> vArgs;   // the program first
    std::string sFolder;              // the current folder
    std::vector<std::pair<std::string, std::string>> vVariables;
};

// Starts a program with standard output and error in a file; the test
// ends it by its id.
pid_t Spawn(const SLaunch& launch, const std::string& sErrors)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const int fd = open(sErrors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0 || dup2(fd, STDERR_FILENO) < 0 || chdir(launch.sFolder.c_str()) != 0)
        _exit(125);
    for (const auto& [sName, sValue] : launch.vVariables)
        setenv(sName.c_str(), sValue.c_str(), 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::vector<char*> vArgv;
    for (const std::string& sArg : launch.vArgs)
        vArgv.push_back(const_cast<char*>(sArg.c_str()));
    vArgv.push_back(nullptr);
    execv(vArgv[0], vArgv.data());
    _exit(126);
}

// Waits for the program's end while this process answers its socket;
// the exit status, or -1 when it did not end by itself in time.
int WaitForExit(pid_t pid, int iTimeoutMs)
{
    int iStatus = 0;
    bool bExited = false;
    PumpUntil([&] { return bExited = waitpid(pid, &iStatus, WNOHANG) == pid; }, iTimeoutMs);
    if (!bExited)
        return -1;
    return WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : 128 + WTERMSIG(iStatus);
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    if (WaitForExit(pid, 10000) == -1)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

bool Running(pid_t pid)
{
    return waitpid(pid, nullptr, WNOHANG) == 0;
}

sockaddr_un AddressOf(const std::string& sSocket)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", sSocket.c_str());
    return address;
}

// A socket file that nobody accepts on; -1 when it cannot be made.
int BoundSocket(const std::string& sSocket)
{
    const sockaddr_un address = AddressOf(sSocket);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

int ConnectTo(const std::string& sSocket)
{
    const sockaddr_un address = AddressOf(sSocket);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

// Connects, sends the bytes, ends its side and reads until the other side
// ends; the client of the raw-message cases.
void SendAndDrain(const std::string& sSocket, const std::string& sBytes)
{
    const int fd = ConnectTo(sSocket);
    if (fd < 0)
        return;
    if (!sBytes.empty())
        (void)!write(fd, sBytes.data(), sBytes.size());
    shutdown(fd, SHUT_WR);
    char aBuffer[64];
    pollfd entry{fd, POLLIN, 0};
    while (poll(&entry, 1, 5000) > 0 && read(fd, aBuffer, sizeof(aBuffer)) > 0)
    {
    }
    close(fd);
}

std::vector<std::string> OwnLines(const std::string& sText)
{
    std::vector<std::string> vLines;
    for (size_t begin = 0; begin < sText.size();)
    {
        size_t end = sText.find('\n', begin);
        if (end == std::string::npos)
            end = sText.size();
        if (sText.compare(begin, 11, "loomwright:") == 0)
            vLines.push_back(sText.substr(begin, end - begin));
        begin = end + 1;
    }
    return vLines;
}

// The wx IPC frames of one connection, written by hand so that a test can
// also send what the program never would.
std::string Frame32(const std::string& sBytes)
{
    const uint32_t u = static_cast<uint32_t>(sBytes.size());
    const char aSize[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char((u >> 24) & 0xff)};
    return std::string(aSize, 4) + sBytes;
}

std::string Connect(const std::string& sTopic)
{
    return "\x0a"s + Frame32(sTopic);
}

std::string Execute(const std::string& sData, char cFormat = 20)
{
    return "\x01"s + cFormat + Frame32(sData);
}

const std::string kDisconnect = "\x0b";

class SingleInstanceTest : public GuiTest
{
protected:
    std::string Folder() const { return m_env.Root() + "runtime/loomwright/"; }
    std::string Socket() const { return Folder() + SingleInstance::kSocketName; }
    std::string Errors() const { return m_env.Root() + "stderr.txt"; }

    // This process becomes the first instance and records what reaches it.
    void BecomeFirst(bool bServe = true)
    {
        ASSERT_EQ(SingleInstance::ESI_First, m_instance.Start({}));
        if (!bServe)
            return;
        ASSERT_TRUE(m_instance.Serve([this](const SInstanceMessage& message) {
            EXPECT_TRUE(wxIsMainThread());
            m_vReceived.push_back(message);
        }));
    }

    // Sends raw bytes from another thread, as a foreign client would, while
    // this thread answers until the client has read the instance's end.
    void SendRaw(const std::string& sBytes)
    {
        std::atomic<bool> bClientDone{false};
        std::thread client([&] {
            SendAndDrain(Socket(), sBytes);
            bClientDone = true;
        });
        PumpUntil([&] { return bClientDone.load(); }, 30000);
        client.join();
    }


    // lw hands its paths to a program it starts and does not wait for, which
    // a sanitizer build on a busy machine starts slowly.
    void Pump(size_t uCount) { PumpUntil([&] { return m_vReceived.size() >= uCount; }, 30000); }

    SingleInstance m_instance;
    std::vector<SInstanceMessage> m_vReceived;
};

TEST_F(SingleInstanceTest, LaterStartsHandTheirPathsOverAndEnd)
{
    BecomeFirst();
    const std::string sElsewhere = m_env.Root() + "elsewhere";
    m_env.WriteFile("elsewhere/page.css", "p {}");
    const struct
    {
        const char* name;
        SLaunch launch;
        SInstanceMessage expected;
    } cases[] = {
        {"relative path from another folder",
         {{LW_APPLICATION, "sub/page.html"}, sElsewhere, {}},
         {"", {sElsewhere + "/sub/page.html"}}},
        {"no paths", {{LW_APPLICATION}, sElsewhere, {}}, {"", {}}},
        {"several paths in order, names beginning with a dash",
         {{LW_APPLICATION, "/abs/site.lwproj", "-x.css", "./rel"}, sElsewhere, {}},
         {"", {"/abs/site.lwproj", sElsewhere + "/-x.css", sElsewhere + "/./rel"}}},
        {"startup id of the launch",
         {{LW_APPLICATION, "/a.html"}, sElsewhere, {{"DESKTOP_STARTUP_ID", "lwtest-1_TIME42"}}},
         {"lwtest-1_TIME42", {"/a.html"}}},
        {"through lw", {{LW_LAUNCHER, "page.css"}, sElsewhere, {}}, {"", {sElsewhere + "/page.css"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_vReceived.clear();
        // A later start that hangs instead of ending fails here; the bound is
        // loose because a sanitizer build on a busy machine starts slowly.
        const pid_t pid = Spawn(c.launch, Errors());
        const int iStatus = WaitForExit(pid, 30000);
        if (iStatus == -1)
            Stop(pid);
        EXPECT_EQ(0, iStatus) << ReadFileText(Errors());
        Pump(1);
        ASSERT_EQ(1u, m_vReceived.size());
        EXPECT_EQ(c.expected.sStartupId, m_vReceived[0].sStartupId);
        EXPECT_EQ(c.expected.vPaths, m_vReceived[0].vPaths);
    }
}

TEST_F(SingleInstanceTest, AnInstanceThatDoesNotAnswerEndsTheLaterStartWithStatusOne)
{
    BecomeFirst(false);
    const std::string sLine =
        "loomwright: another instance is running but does not answer (" + Folder() + "loomwright.lock)";
    // Without a socket the later start retries for 5 s; a socket whose owner
    // never accepts holds it until the hand-over's limit.
    for (const bool bListening : {false, true})
    {
        SCOPED_TRACE(bListening ? "socket nobody answers on" : "no socket");
        int listener = -1;
        if (bListening)
        {
            listener = BoundSocket(Socket());
            ASSERT_EQ(0, listen(listener, 4));
        }
        unlink(Errors().c_str());
        const auto start = Clock::now();
        const pid_t pid = Spawn({{LW_APPLICATION, "/a.html"}, m_env.Root(), {}}, Errors());
        const int iStatus = WaitForExit(pid, 30000);
        if (iStatus == -1)
            Stop(pid);
        EXPECT_EQ(1, iStatus);
        EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(4500));
        EXPECT_EQ(std::vector<std::string>{sLine}, OwnLines(ReadFileText(Errors())));
        if (listener >= 0)
        {
            close(listener);
            unlink(Socket().c_str());
        }
    }
}

// Whatever a client sends, the instance goes on and takes the next message.
TEST_F(SingleInstanceTest, BadMessagesAreDroppedAndTheInstanceGoesOn)
{
    BecomeFirst();
    const std::string sMarker = Connect("open") + Execute("marker\0"s) + kDisconnect;
    const std::string sOver(InstanceMessage::kMaxSize + 1, '/');
    const struct
    {
        const char* name;
        std::string bytes;
        std::vector<std::string> vDelivered;   // startup ids that arrive, the marker last
    } cases[] = {
        {"connects and sends nothing", "", {"marker"}},
        {"garbage", "GET / HTTP/1.0\r\n\r\n", {"marker"}},
        {"another topic", Connect("close") + Execute("id\0"s) + kDisconnect, {"marker"}},
        {"text format", Connect("open") + Execute("id\0"s, 1) + kDisconnect, {"marker"}},
        {"empty message", Connect("open") + Execute("") + kDisconnect, {"marker"}},
        {"over 1 MiB", Connect("open") + Execute(sOver) + kDisconnect, {"marker"}},
        {"hangs up inside the message", Connect("open") + "\x01\x14"s + Frame32("id\0/a\0"s).substr(0, 8), {"marker"}},
        {"missing final NUL is cut", Connect("open") + Execute("cut\0/a/b"s) + kDisconnect, {"cut", "marker"}},
        {"without disconnecting", Connect("open") + Execute("kept\0/a\0"s), {"kept", "marker"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_vReceived.clear();
        SendRaw(c.bytes);
        SendRaw(sMarker);
        PumpUntil([&] { return !m_vReceived.empty() && m_vReceived.back().sStartupId == "marker"; }, 10000);
        std::vector<std::string> vDelivered;
        for (const SInstanceMessage& message : m_vReceived)
            vDelivered.push_back(message.sStartupId);
        EXPECT_EQ(c.vDelivered, vDelivered);
    }
}

// Holding the lock of a dead process and its socket: the next start takes
// both over and answers later starts.
TEST_F(SingleInstanceTest, StaleLockAndSocketAreTakenOver)
{
    ASSERT_EQ(0, mkdir(Folder().c_str(), 0700));
    const pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string sLock = Folder() + SingleInstance::kLockName;
    m_env.WriteFile("runtime/loomwright/loomwright.lock", std::to_string(dead) + '\0');
    chmod(sLock.c_str(), 0600);
    const int leftover = BoundSocket(Socket());
    ASSERT_GE(leftover, 0);
    close(leftover);
    ASSERT_EQ(-1, ConnectTo(Socket()));

    const pid_t first = Spawn({{LW_APPLICATION}, m_env.Root(), {}}, Errors());
    int fd = -1;
    PumpUntil([&] { return (fd = ConnectTo(Socket())) >= 0 || !Running(first); }, 60000);
    ASSERT_GE(fd, 0) << ReadFileText(Errors());
    close(fd);
    EXPECT_EQ(std::to_string(first), ReadFileText(sLock).c_str());

    // A client that connects and stays silent does not stop the next start.
    const int silent = ConnectTo(Socket());
    const pid_t second = Spawn({{LW_APPLICATION}, m_env.Root(), {}}, Errors());
    EXPECT_EQ(0, WaitForExit(second, 30000)) << ReadFileText(Errors());
    EXPECT_TRUE(Running(first));
    close(silent);
    Stop(first);
    EXPECT_TRUE(OwnLines(ReadFileText(Errors())).empty()) << ReadFileText(Errors());
}

TEST_F(SingleInstanceTest, AFolderOpenToOthersLeavesTheProgramAlone)
{
    ASSERT_EQ(0, mkdir(Folder().c_str(), 0700));
    chmod(Folder().c_str(), 0755);
    std::string sSettings;
    ASSERT_TRUE(Paths::GetSharedSettingsFile(sSettings));
    const pid_t first = Spawn({{LW_APPLICATION}, m_env.Root(), {}}, Errors());
    PumpUntil([&] { return Exists(sSettings) || !Running(first); }, 60000);
    // A second start runs alone too: there is no one to hand over to.
    const pid_t second = Spawn({{LW_APPLICATION}, m_env.Root(), {}}, Errors());
    PumpUntil([&] { return OwnLines(ReadFileText(Errors())).size() >= 2 || !Running(second); }, 30000);
    PumpUntil([&] { return !Running(second); }, 1000);
    EXPECT_TRUE(Running(first));
    EXPECT_TRUE(Running(second));
    Stop(second);
    Stop(first);
    EXPECT_TRUE(FolderTree(Folder()).empty());
    const std::vector<std::string> vLines = OwnLines(ReadFileText(Errors()));
    ASSERT_EQ(2u, vLines.size()) << ReadFileText(Errors());
    for (const std::string& sLine : vLines)
        EXPECT_EQ("loomwright: " + Folder().substr(0, Folder().size() - 1) +
                      " is open to other users; running without the single-instance check.",
                  sLine);
}

TEST_F(SingleInstanceTest, RaiseShowsAHiddenWindow)
{
    StartupNotification::Raise(nullptr, "ignored");
    wxFrame* pFrame = new wxFrame(nullptr, wxID_ANY, "Raised");
    pFrame->Show();
    pFrame->Hide();
    StartupNotification::Raise(pFrame, "lwtest-2_TIME7");
    EXPECT_TRUE(pFrame->IsShown());
    EXPECT_FALSE(pFrame->IsIconized());
    pFrame->Destroy();
    PumpUntil([] { return false; }, 100);
}

// The same through the real program: the running instance opens what a later
// start hands over, and keeps it among its recent files.
TEST_F(SingleInstanceTest, LaterStartReachesTheRunningProgram)
{
    const std::string sPage = m_env.WriteFile("site/page.html", "<p>x</p>");
    std::string sSettings;
    ASSERT_TRUE(Paths::GetSharedSettingsFile(sSettings));
    const pid_t first = Spawn({{LW_APPLICATION}, m_env.Root(), {}}, Errors());
    int fd = -1;
    PumpUntil([&] { return (fd = ConnectTo(Socket())) >= 0 || !Running(first); }, 60000);
    ASSERT_GE(fd, 0) << ReadFileText(Errors());
    close(fd);

    const pid_t launcher = Spawn({{LW_LAUNCHER, "site/page.html"}, m_env.Root(), {}}, Errors());
    EXPECT_EQ(0, WaitForExit(launcher, 30000));
    std::vector<std::string> vRecent;
    PumpUntil(
        [&] {
            vRecent = StoredRecentFiles(sSettings);
            return std::find(vRecent.begin(), vRecent.end(), sPage) != vRecent.end();
        },
        20000);
    EXPECT_TRUE(Running(first));
    Stop(first);
    EXPECT_NE(vRecent.end(), std::find(vRecent.begin(), vRecent.end(), sPage)) << ReadFileText(Errors());
}
} // namespace
