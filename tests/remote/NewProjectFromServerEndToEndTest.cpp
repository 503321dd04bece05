// The real program makes a project from the fixture's FTP server, driven by
// keys as a user would: a server typed into the server window, then File >
// New Project > From Server, a folder walked and two files fetched. Every
// check is made from outside; the FTP server's protocol log tells when a
// listing has been answered.
#include "AppHarness.h"
#include "EFtpWorkerProtocols.h"
#include "GuiTest.h"
#include "TransferServers.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;

const char kMainWindow[] = "Loomwright";
const char kServerWindow[] = "Servers";
const char kSheet[] = "New Project from Server";

// The vsftpd protocol log from the moment the watch began. The client walks
// to a folder one "CWD" at a time, so a listing of a folder is a "226" answer
// in a session whose last "CWD" named it.
class FtpLogWatch
{
public:
    explicit FtpLogWatch(std::string sPath) : m_sPath(std::move(sPath)), m_iFrom(ReadFileText(m_sPath).size()) {}

    // Moves past the answer, so the next wait needs a listing of its own.
    bool WaitListed(const std::string& sFolder, int iTimeoutMs)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
        while (!Listed(sFolder))
        {
            if (Clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }
    std::string Text() const { return ReadFileText(m_sPath).substr(m_iFrom); }

private:
    static std::string Session(const std::string& line)
    {
        const size_t start = line.find("[pid ");
        const size_t end = line.find(']', start);
        return start == std::string::npos || end == std::string::npos ? std::string() : line.substr(start, end - start);
    }

    bool Listed(const std::string& sFolder)
    {
        const std::string text = ReadFileText(m_sPath);
        std::map<std::string, std::string> lastFolder;
        size_t at = m_iFrom;
        for (size_t end = text.find('\n', at); end != std::string::npos; end = text.find('\n', at))
        {
            const std::string line = text.substr(at, end - at);
            at = end + 1;
            const std::string session = Session(line);
            const size_t cwd = line.find("FTP command: Client \"127.0.0.1\", \"CWD ");
            if (cwd != std::string::npos)
                lastFolder[session] = line.substr(line.find("CWD ", cwd) + 4, std::string::npos);
            else if (line.find("FTP response") != std::string::npos && line.find("\"226 ") != std::string::npos &&
                     lastFolder[session] == sFolder + "\"")
            {
                m_iFrom = at;
                return true;
            }
        }
        return false;
    }

    std::string m_sPath;
    size_t m_iFrom;
};

bool WaitFor(const std::function<bool()>& done, int iTimeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
    while (!done())
    {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

bool IsFile(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

class NewProjectFromServerEndToEndTest : public GuiTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TransferServers::Load()) << "the transfer servers are not running";
        m_sFolder = TransferServers::UniqueFolder();
        const std::string root = TransferServers::OnDisk(m_sFolder);
        for (const std::string& folder : {root, root + "/site", m_env.Home() + "Documents"})
            ASSERT_EQ(0, mkdir(folder.c_str(), 0755)) << folder;
        for (const char* szName : {"/site/index.html", "/site/b.css"})
        {
            std::ofstream out(root + szName);
            out << "<p>" << szName << "</p>";
            ASSERT_TRUE(out.good());
        }
    }

    // Remote > Servers…, the add button, the fields in their order (the
    // protocol pop-up keeps FTP), then the window's close box.
    void AddServerInTheServerWindow()
    {
        ASSERT_TRUE(m_harness.SendKeys(kMainWindow, {"F10", "Right", "Right", "Right", "Right", "Down", "Return"}));
        ASSERT_TRUE(m_harness.WaitForWindow(kServerWindow, 30000));
        ASSERT_TRUE(m_harness.SendKeys(kServerWindow, {"Tab", "space"}));
        const std::pair<std::string, std::vector<std::string>> fields[] = {
            {"A fixture", {"Tab", "Tab"}},
            {"127.0.0.1" + TransferServers::OnDisk(m_sFolder), {"Tab"}},
            {TransferServers::Get("LW_USER"), {"Tab"}},
            {TransferServers::Password(), {"Tab"}},
            {std::to_string(TransferServers::Port(EFWP_Ftp)), {}}};
        for (const auto& [value, vNext] : fields)
        {
            ASSERT_TRUE(m_harness.SendKeys(kServerWindow, {"ctrl+a"}));
            ASSERT_TRUE(m_harness.TypeText(kServerWindow, value));
            if (!vNext.empty())
            {
                ASSERT_TRUE(m_harness.SendKeys(kServerWindow, vNext));
            }
        }
        ASSERT_TRUE(m_harness.SendKeys(kServerWindow, {"alt+F4"}));
        ASSERT_TRUE(WaitFor([&] { return !m_harness.HasWindow(kServerWindow); }, 30000));
    }

    // The sheet's spinner turns while a listing runs, so the sheet is idle
    // once three screenshots in a row are the same.
    bool WaitSheetIdle(const std::string& sKeep)
    {
        const std::string shot = m_env.Root() + "sheet.png";
        std::string previous;
        int iSame = 0;
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (iSame < 2)
        {
            if (Clock::now() > deadline || !m_harness.Screenshot(kSheet, shot, 30))
                return false;
            const std::string image = ReadFileText(shot);
            iSame = !image.empty() && image == previous ? iSame + 1 : 0;
            previous = image;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        if (!sKeep.empty())
        {
            std::ofstream out(AppHarness::ArtefactsFolder() + sKeep, std::ios::binary);
            out << previous;
        }
        return true;
    }

    AppHarness m_harness;
    std::string m_sFolder;
};

TEST_F(NewProjectFromServerEndToEndTest, TwoFilesOfAWalkedFolderBecomeANewProject)
{
    ASSERT_TRUE(m_harness.Ready());
    const pid_t pid = m_harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(m_harness.WaitForWindow(kMainWindow, 60000));
    AddServerInTheServerWindow();
    if (HasFatalFailure())
        return;

    // File > New Project > From Server…: the name sheet, then the server
    // sheet under the same title in a window of its own.
    FtpLogWatch log(TransferServers::Get("LW_FTP_LOG"));
    ASSERT_TRUE(m_harness.SendKeys(kMainWindow, {"F10", "Down", "Down", "Down", "Right", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(m_harness.WaitForWindow(kSheet, 30000));
    const unsigned long nameSheet = m_harness.WindowId(kSheet);
    ASSERT_TRUE(m_harness.TypeText(kSheet, "Fetched"));
    ASSERT_TRUE(m_harness.SendKeys(kSheet, {"Return"}));
    ASSERT_TRUE(WaitFor([&] { return m_harness.WindowId(kSheet) != 0 && m_harness.WindowId(kSheet) != nameSheet; },
                        30000));

    // Home chooses the only server; choosing it again starts nothing. A
    // window just mapped may not be the window manager's yet, and then
    // cannot be activated: keys go once the manager lists it.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            const std::vector<unsigned long> vManaged = m_harness.ClientWindows(pid);
            return std::find(vManaged.begin(), vManaged.end(), m_harness.WindowId(kSheet)) != vManaged.end();
        },
        30000))
        << "the window manager never took the server sheet";
    const std::string root = m_sFolder.substr(m_sFolder.rfind('/') + 1);
    bool bListed = false;
    for (int i = 0; i < 12 && !bListed; ++i)
        bListed = m_harness.SendKeys(kSheet, {"Home"}) && log.WaitListed(root, 5000);
    ASSERT_TRUE(bListed) << log.Text();
    ASSERT_TRUE(WaitSheetIdle(""));

    // From the server table into the folder table; "site" is its last row.
    ASSERT_TRUE(m_harness.SendKeys(kSheet, {"Tab", "ctrl+End", "Return"}));
    ASSERT_TRUE(log.WaitListed("site", 30000)) << log.Text();
    ASSERT_TRUE(WaitSheetIdle("server-sheet-end-to-end.png"));

    // The listing took the focus from the disabled table: the first Tab gives
    // it to the server table, the next to the button that goes up a level.
    // Then the two files, the folder's only rows, and OK after Cancel.
    ASSERT_TRUE(m_harness.SendKeys(kSheet, {"Tab", "Tab", "Tab", "End", "shift+Up", "Tab", "Tab", "space"}));
    const std::string project = m_env.Home() + "Documents/Fetched";
    EXPECT_TRUE(WaitFor([&] { return IsFile(project + "/index.html") && IsFile(project + "/b.css"); }, 60000))
        << FolderTree(m_env.Home() + "Documents").size();
    EXPECT_TRUE(WaitFor([&] { return IsFile(project + ".lwproj"); }, 30000));
    EXPECT_EQ(ReadFileText(project + "/index.html"), "<p>/site/index.html</p>");
    EXPECT_NE(ReadFileText(project + ".lwproj").find("Fetched"), std::string::npos);

    ASSERT_TRUE(m_harness.SendKeys(kMainWindow, {"ctrl+q"}));
    EXPECT_TRUE(m_harness.WaitForExit(pid, 30000).has_value());
}
} // namespace
