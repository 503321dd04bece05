// lw as a process, with a fake application that records what it was given.
#include "ChildRun.h"
#include "TestEnvironment.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
// Compared with the output as a whole, so a changed space or line break in the help fails the
// tests.
const std::string kUsage = "Usage: lw [options] [source] ...\nOptions:\n  -h                 This help and exit.\nSource:\n"
                           "  A Loomwright project, file system folder, or editable file.\n";

// What the fake application wrote about itself; the id stays -1 until a record has been read.
struct SRecord
{
    pid_t iPid = -1;
    std::vector<std::string> vArgs;
};

// A test runs lw with RunLw and then asks either WaitForRecord or NothingStarted. The three share
// one record file in the test's own root, named to the fake application through the environment.
class LauncherTest : public IsolatedTest
{
protected:
    // The first entry of vArgv is the name the program sees for itself and need not match
    // sProgram, the file that is run.
    SChildResult RunLw(const std::string& sProgram, const std::vector<std::string>& vArgv)
    {
        SChildRun oRun;
        oRun.sProgram = sProgram;
        oRun.vArgv = vArgv;
        oRun.sFolder = m_env.Root();
        oRun.mEnv["LW_FAKE_RECORD"] = Record();
        return RunChild(oRun);
    }

    std::string Record() const { return m_env.Root() + "record"; }

    // Waits up to 200 times 50 ms, ten seconds. The fake application renames its finished file
    // into place, so a record that exists is complete. "71\nlw\0a\0" gives the id 71 and the
    // arguments "lw" and "a".
    bool WaitForRecord(SRecord& rRecord)
    {
        for (int i = 0; i < 200 && access(Record().c_str(), F_OK) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string sText = ReadFileText(Record());
        const size_t iLine = sText.find('\n');
        if (iLine == std::string::npos)
            return false;
        rRecord.iPid = std::stoi(sText.substr(0, iLine));
        size_t iStart = iLine + 1;
        // Each argument ends with a NUL, so an empty one is kept as an empty string.
        for (size_t iEnd; (iEnd = sText.find('\0', iStart)) != std::string::npos; iStart = iEnd + 1)
            rRecord.vArgs.push_back(sText.substr(iStart, iEnd - iStart));
        // Remembered so that TearDown can end it.
        m_vStarted.push_back(rRecord.iPid);
        return true;
    }

    // lw may return before the application has written, so the record gets 300 ms to appear. The
    // answer holds only while no earlier run in the same test has left a record.
    bool NothingStarted()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return access(Record().c_str(), F_OK) != 0;
    }

    // A copy of a program in a folder of its own.
    std::string CopyInto(const std::string& sFolder, const std::string& sProgram, const std::string& sName)
    {
        std::filesystem::create_directories(sFolder);
        const std::string sTarget = sFolder + "/" + sName;
        std::filesystem::copy_file(sProgram, sTarget, std::filesystem::copy_options::overwrite_existing);
        chmod(sTarget.c_str(), 0755);
        return sTarget;
    }

    // The fake application would otherwise sleep on for up to a minute after the test.
    void TearDown() override
    {
        for (pid_t iPid : m_vStarted)
            kill(iPid, SIGTERM);
    }

    std::vector<pid_t> m_vStarted;
};
} // namespace

TEST_F(LauncherTest, StartsTheApplicationWithAbsolutePathsAndReturnsAtOnce)
{
    m_env.WriteFile("site/index.html", "<p>");
    m_env.WriteFile("docs/readme.txt", "text");
    m_env.WriteFile("-name", "dash");
    // The first argument has to arrive as given, while the four sources become absolute, in the
    // same order. "./-name" lets a file whose name begins with a dash pass as a source.
    const SChildResult oResult =
        RunLw(LW_TEST_FIXED, {"my lw", "site/../docs/readme.txt", m_env.Root() + "site/", "./-name", "docs"});
    EXPECT_EQ(oResult.iStatus, 0);
    EXPECT_EQ(oResult.sOut, "");
    SRecord oRecord;
    ASSERT_TRUE(WaitForRecord(oRecord));
    // The root ends with a slash, which the paths handed to the application do not have.
    const std::string sRoot = m_env.Root().substr(0, m_env.Root().size() - 1);
    EXPECT_EQ(oRecord.vArgs, (std::vector<std::string>{"my lw", sRoot + "/docs/readme.txt", sRoot + "/site", sRoot + "/-name",
                                                       sRoot + "/docs"}));
    // lw has ended already; the application runs on.
    EXPECT_EQ(kill(oRecord.iPid, 0), 0);
}

TEST_F(LauncherTest, NoSourcesStartTheApplicationWithNoPaths)
{
    EXPECT_EQ(RunLw(LW_TEST_FIXED, {"lw"}).iStatus, 0);
    SRecord oRecord;
    ASSERT_TRUE(WaitForRecord(oRecord));
    EXPECT_EQ(oRecord.vArgs, std::vector<std::string>{"lw"});
}

TEST_F(LauncherTest, OptionsAndMissingSourcesStartNothing)
{
    m_env.WriteFile("there.txt", "x");
    const std::string sRoot = m_env.Root();
    struct SCase
    {
        std::vector<std::string> vArgv;
        int iStatus;
        std::string sOut;
    };
    // An option anywhere stops the start, even after a file that exists. Sources not found are
    // each reported by their tidied path, so "b/../c" appears as "c" under the root, and
    // "there.txt" beside them is not opened.
    const std::vector<SCase> vCases = {
        {{"lw", "-h", "there.txt"}, 0, kUsage},
        {{"lw", "there.txt", "-x"}, 1, "lw: illegal option -x\n"},
        {{"lw", "-"}, 1, "lw: illegal option -\n"},
        {{"lw", "a", "there.txt", "b/../c"},
         1,
         "lw: " + sRoot + "a: No such file, folder or project.\nlw: " + sRoot + "c: No such file, folder or project.\n"},
        {{"lw", ""}, 1, "lw: : No such file, folder or project.\n"},
    };
    for (const SCase& rCase : vCases)
    {
        const SChildResult oResult = RunLw(LW_TEST_FIXED, rCase.vArgv);
        EXPECT_EQ(oResult.iStatus, rCase.iStatus) << rCase.vArgv[1];
        EXPECT_EQ(oResult.sOut, rCase.sOut);
        EXPECT_TRUE(NothingStarted()) << rCase.vArgv[1];
    }
    // The shipped program is run only with -h, which starts no application.
    const SChildResult oShipped = RunLw(LW_SHIPPED, {"lw", "-h"});
    EXPECT_EQ(oShipped.iStatus, 0);
    EXPECT_EQ(oShipped.sOut, kUsage);
}

TEST_F(LauncherTest, FallsBackToTheApplicationBesideItself)
{
    const std::string sFolder = m_env.Root() + "bin";
    const std::string sLw = CopyInto(sFolder, LW_TEST_EMPTY, "lw");
    // The folder holds only lw at this point, so the start fails with status 2 and the message
    // names the path that was tried.
    const SChildResult oAlone = RunLw(sLw, {"lw", "."});
    EXPECT_EQ(oAlone.iStatus, 2);
    EXPECT_EQ(oAlone.sOut, "lw: " + sFolder + "/loomwright: No such file or directory\n");
    EXPECT_TRUE(NothingStarted());

    // The same copy of lw is run again; the only change is the application now lying beside it.
    // The source "." becomes the root itself.
    CopyInto(sFolder, LW_FAKE_APP, "loomwright");
    EXPECT_EQ(RunLw(sLw, {"lw", "."}).iStatus, 0);
    SRecord oRecord;
    ASSERT_TRUE(WaitForRecord(oRecord));
    EXPECT_EQ(oRecord.vArgs, (std::vector<std::string>{"lw", m_env.Root().substr(0, m_env.Root().size() - 1)}));
}
