// ShellExecute with real processes: the shell's meaning is kept, every byte
// comes back, and a command is bounded in time and output and only run for
// installed plug-ins.
#include "MessageFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace
{
class ShellExecuteTest : public MessageTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as installing needs its manager. The limit is in
        // milliseconds; one second keeps the tests of hanging commands short.
        MessageTest::SetUp();
        m_iPluginID = InstallPlugin("shell");
        m_manager.SetShellTimeLimit(1000);
    }

    Json::Value Run(const std::string& sCommand)
    {
        // Going through a JSON value escapes the quotes and backslashes of the command; the
        // newline that toStyledString adds is harmless between JSON tokens.
        Json::Value command(sCommand);
        return Ask(Request("ShellExecute", "{\"command\": " + command.toStyledString() + "}"), m_iPluginID);
    }

    int m_iPluginID = -1;
};

// Processes of the group that are still alive (zombies do not count).
int LiveMembersOfGroup(int iGroup)
{
    int iCount = 0;
    DIR* pDir = opendir("/proc");
    for (dirent* pEntry = pDir ? readdir(pDir) : nullptr; pEntry != nullptr; pEntry = readdir(pDir))
    {
        // Entries of /proc that are not processes mostly have no such file, and a process may end
        // during the walk; both fail to give a line and are skipped.
        std::ifstream stat(std::string("/proc/") + pEntry->d_name + "/stat");
        std::string sLine;
        if (!std::getline(stat, sLine) || sLine.rfind(')') == std::string::npos)
            continue;
        char cState = 0;
        int iParent = 0, iGroupOf = 0;
        // The program's name stands in parentheses and may itself hold spaces or a ")", so reading
        // starts after the last one: "12 (a b) S 1 7" gives state S, parent 1 and group 7.
        if (sscanf(sLine.c_str() + sLine.rfind(')') + 1, " %c %d %d", &cState, &iParent, &iGroupOf) == 3 &&
            iGroupOf == iGroup && cState != 'Z')
            ++iCount;
    }
    if (pDir)
        closedir(pDir);
    return iCount;
}
} // namespace

TEST_F(ShellExecuteTest, OutputComesBackWithTheShellsMeaningAndEveryByte)
{
    // Errors are read along with normal output, and an exit code of 3 is still a success. The zero
    // byte needs an explicit length, here 6: a, 0, b and the three bytes that replace the invalid
    // FF. "cat" ends at once only if its input is empty, and the last command does because its
    // child has let go of the output.
    const struct
    {
        const char* pszCommand;
        std::string sOutput;
    } kCases[] = {
        {"echo one; echo two | tr a-z A-Z", "one\nTWO\n"},
        {"sh -c 'echo oops >&2; exit 3'", "oops\n"},
        {"printf 'a\\0b\\377'", std::string("a\0b\xEF\xBF\xBD", 6)},
        {"head -c 5000 /dev/zero | tr '\\0' x", std::string(5000, 'x')},
        {"   ", ""},
        {"cat", ""},
        {"sleep 30 > /dev/null 2>&1 &", ""},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pszCommand);
        const Json::Value response = Run(c.pszCommand);
        EXPECT_EQ(0, response["result_code"].asInt());
        EXPECT_EQ(c.sOutput, response["result"]["output"].asString());
    }
}

TEST_F(ShellExecuteTest, FailingCommandsStillSucceedWithTheShellsMessages)
{
    for (const char* pszCommand : {"no-such-program-here", "echo 'unbalanced"})
    {
        SCOPED_TRACE(pszCommand);
        const Json::Value response = Run(pszCommand);
        EXPECT_EQ(0, response["result_code"].asInt());
        EXPECT_NE("", response["result"]["output"].asString());
    }
    EXPECT_NE(std::string::npos, Run("no-such-program-here")["result"]["output"].asString().find("not found"));
}

TEST_F(ShellExecuteTest, AHangingCommandIsStoppedWithItsWholeGroup)
{
    const std::string sPidFile = m_env.Root() + "shell.pid";
    const auto start = std::chrono::steady_clock::now();
    // The shell writes its own process id, which is also its group's id, then leaves one sleep in
    // the background and waits for another, so stopping the shell alone would not be enough.
    const Json::Value response = Run("echo $$ > '" + sPidFile + "'; sleep 60 & sleep 60");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(-90, response["result_code"].asInt());
    EXPECT_EQ("Shell Command fails.\nThe command was stopped after 1 seconds.", response["result"]["errors"].asString());
    EXPECT_LT(elapsed, std::chrono::seconds(5));
    int iGroup = 0;
    std::ifstream(sPidFile) >> iGroup;
    ASSERT_GT(iGroup, 0);
    // Killed processes may take a moment to vanish, so they get up to 50 * 20 ms = 1 second.
    for (int i = 0; i < 50 && LiveMembersOfGroup(iGroup) > 0; ++i)
        usleep(20000);
    EXPECT_EQ(0, LiveMembersOfGroup(iGroup));
}

TEST_F(ShellExecuteTest, ABackgroundChildHoldingTheOutputCountsAsNotEnded)
{
    // Unlike the redirected sleep in the table above, this one inherits the output and keeps it
    // open, so the command runs into the time limit although its shell is done.
    const Json::Value response = Run("sleep 30 &");
    EXPECT_EQ(-90, response["result_code"].asInt());
}

TEST_F(ShellExecuteTest, EndlessOutputIsStoppedAtTheCap)
{
    // The longer limit lets the size cap be reached first, even on a slow machine.
    m_manager.SetShellTimeLimit(20000);
    const Json::Value response = Run("yes");
    EXPECT_EQ(-90, response["result_code"].asInt());
    EXPECT_EQ("Shell Command fails.\nThe command wrote more than 16 MB.", response["result"]["errors"].asString());
}

TEST_F(ShellExecuteTest, OnlyInstalledPluginsRunCommands)
{
    const std::string sMarker = m_env.Root() + "marker";
    // The next id belongs to no plug-in. The answer gives no further reason, and the absent marker
    // shows that the command was never started.
    const Json::Value response =
        Ask(Request("ShellExecute", "{\"command\": \"touch '" + sMarker + "'\"}"), m_iPluginID + 1);
    EXPECT_EQ(-90, response["result_code"].asInt());
    EXPECT_EQ("Shell Command fails.", response["result"]["errors"].asString());
    struct stat st;
    EXPECT_NE(0, stat(sMarker.c_str(), &st));
}
