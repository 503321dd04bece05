/*
 * Runs small system programs through Process and checks what comes back in SProcessResult: how the
 * program ended, what it wrote and why it was stopped. Most tests go through RunArgs, which sets
 * the output limit and runs to the end. Those that need a time limit, changed variables or a
 * cancel build the Process themselves, and set it up before Run.
 */
#include "Process/Process.h"
#include "TestEnvironment.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace
{
// Drops what Run returns, so callers tell a failed start by bStarted in the result. The default
// limit is 1 << 20 bytes, one mebibyte.
SProcessResult RunArgs(std::vector<std::string> vArgs, Process::EPO_Keep eKeep = Process::EPO_KeepAll, size_t iBytes = 1 << 20)
{
    Process process(std::move(vArgs));
    process.KeepOutput(eKeep, iBytes);
    SProcessResult result;
    process.Run(result);
    return result;
}

class ProcessTest : public IsolatedTest
{
};
}

TEST_F(ProcessTest, ArgumentsReachTheProgramAsTheyStandWithoutAShell)
{
    const std::string sMarker = m_env.Root() + "pwned";
    // printf repeats its format for each argument left, so every argument comes back followed by
    // "|". A shell would have run the touch and made the marker file.
    SProcessResult result = RunArgs({"printf", "%s|", "$(touch " + sMarker + "); echo x", "-Opwned"});
    ASSERT_TRUE(result.bStarted);
    EXPECT_TRUE(result.bExited);
    EXPECT_EQ(0, result.iExitStatus);
    EXPECT_EQ("$(touch " + sMarker + "); echo x|-Opwned|", result.sOutput);
    EXPECT_FALSE(Exists(sMarker));
}

TEST_F(ProcessTest, ResultsOfEndsAndFailures)
{
    SProcessResult missing = RunArgs({"/no/such/program"});
    EXPECT_FALSE(missing.bStarted);
    EXPECT_FALSE(missing.sStartError.empty());

    SProcessResult status = RunArgs({"sh", "-c", "echo out; echo err >&2; exit 3"});
    EXPECT_EQ(3, status.iExitStatus);
    // Both output streams land in the one text, in the order they were written.
    EXPECT_EQ("out\nerr\n", status.sOutput);

    // yes writes without end, so this returns only because reaching the cap kills it.
    SProcessResult capped = RunArgs({"yes"}, Process::EPO_KeepAll, 1000);
    EXPECT_TRUE(capped.bCapped);
    EXPECT_EQ(1000u, capped.sOutput.size());
    EXPECT_EQ(SIGKILL, capped.iSignal);

    // The last two lines are 5 and 6 bytes with their newlines, which makes exactly the 11 kept.
    SProcessResult tail = RunArgs({"seq", "1", "10000"}, Process::EPO_KeepTail, 11);
    EXPECT_EQ("9999\n10000\n", tail.sOutput);

    Process slow({"sleep", "30"});
    slow.SetTimeLimit(200);
    SProcessResult timed;
    ASSERT_TRUE(slow.Run(timed));
    EXPECT_TRUE(timed.bTimedOut);
}

TEST_F(ProcessTest, EnvironmentAndDescriptorsAreOnlyWhatWasAskedFor)
{
    m_env.SetVariable("LW_PROCESS_SECRET", std::string("hidden"));
    // Opened without O_CLOEXEC, so the child would inherit it unless Process keeps it out.
    const int iLeak = open("/dev/null", O_RDONLY);
    Process process({"sh", "-c", "echo \"[$LW_PROCESS_SECRET][$LW_SET]\"; ls /proc/self/fd; read x; echo \"in=$x\""});
    process.SetVariable("LW_PROCESS_SECRET", std::nullopt);
    process.SetVariable("LW_SET", std::string("yes"));
    process.KeepOutput(Process::EPO_KeepAll, 4096);
    SProcessResult result;
    ASSERT_TRUE(process.Run(result));
    close(iLeak);
    // The listing shows 0 to 2 and the descriptor ls itself opens.
    EXPECT_EQ("[][yes]\n0\n1\n2\n3\nin=\n", result.sOutput);
}

TEST_F(ProcessTest, CancelKillsTheWholeGroupAndReturnsOnceItHasEnded)
{
    const std::string sMarker = m_env.Root() + "late";
    // The subshell in the background outlives a kill that reaches only sh, and would then write
    // the marker after one second.
    Process process({"sh", "-c", "(sleep 1; touch " + sMarker + ") & sleep 30"});
    SProcessResult result;
    std::thread runner([&] { process.Run(result); });
    // Gives the runner thread time to start the program before the cancel.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    process.Cancel();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // result belongs to the runner thread until this join and may be read only after it.
    runner.join();
    EXPECT_TRUE(result.bCancelled);
    // With the 200 ms before the cancel this makes at least 1.7 seconds, past the moment the
    // subshell would have touched the marker.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_FALSE(Exists(sMarker));
}
