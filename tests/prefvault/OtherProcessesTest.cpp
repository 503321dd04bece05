/*
 * Checks how the settings store behaves when another process holds its write lock and when its
 * file is read-only. The lock tests read the server list first, then start a helper program that
 * inserts a row and keeps its transaction open, and only then try to save. The read-only test
 * works in a forked child, which sends its findings back through a pipe.
 */
#include "StoreFixture.h"
#include "TestProcess.h"

#include <chrono>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const char* const HELPER_INSERT = "INSERT INTO TServers (IDServer, ServerName) VALUES (100, 'other program')";

class OtherProcessTest : public StoreTest
{
protected:
    void SetUp() override
    {
        MakeStore(false);
        Exec("INSERT INTO TServers (IDServer, ServerName) VALUES (1, 'a')");
    }

    // Returns once the helper has printed "locked", which it does after taking the lock and
    // inserting its row. From then on a write by the test meets the lock.
    void StartHolder(CChildProcess& rChild, const std::string& sHold)
    {
        ASSERT_TRUE(rChild.Start({LOCK_HOLDER_PATH, Path(), sHold, HELPER_INSERT}));
        std::string sLine;
        ASSERT_TRUE(rChild.ReadLine(sLine));
        ASSERT_EQ(sLine, "locked");
    }
};
} // namespace

TEST_F(OtherProcessTest, WriterWaitsForABriefLock)
{
    auto pDB = OpenStore();
    ServersInfo oServers;
    oServers.OpenDB(pDB.get(), 1);
    std::vector<ServerInfo> vList = oServers.GetServerList(false);

    CChildProcess oHolder;
    StartHolder(oHolder, "600");
    // An id of -1 marks a server not yet stored. The helper commits row 100 first, so this one
    // becomes 101.
    vList.push_back(MakeServer(-1, "mine"));
    const auto tStart = std::chrono::steady_clock::now();
    EXPECT_TRUE(oServers.SetServerList(vList)) << pDB->AllLog();
    // The lock is held for 600 ms, but the clock starts a little after the helper took it, so only
    // 300 ms are demanded.
    EXPECT_GE(std::chrono::steady_clock::now() - tStart, std::chrono::milliseconds(300));
    EXPECT_EQ(oHolder.Wait(), 0);
    EXPECT_EQ(Rows("SELECT IDServer, ServerName FROM TServers ORDER BY IDServer"), "1|a;100|other program;101|mine");
}

TEST_F(OtherProcessTest, LockHeldPastTheTimeoutFailsWithBusyAndRetrySucceeds)
{
    auto pDB = OpenStore(200);
    ServersInfo oServers;
    oServers.OpenDB(pDB.get(), 1);
    std::vector<ServerInfo> vList = oServers.GetServerList(false);
    vList.push_back(MakeServer(-1, "mine"));

    CChildProcess oHolder;
    StartHolder(oHolder, "stdin");
    EXPECT_FALSE(oServers.SetServerList(vList));
    // 5 is SQLITE_BUSY. The failed save keeps the new server in memory, still with id -1, which
    // lets WriteToDB retry it below.
    EXPECT_EQ(pDB->GetLastErrorCode(), 5);
    EXPECT_EQ(oServers.GetServerList(false).back().IDServer, -1);
    oHolder.CloseInput();
    // Waiting for the helper to exit ensures its commit is done and the lock released before the
    // retry.
    EXPECT_EQ(oHolder.Wait(), 0);

    EXPECT_TRUE(oServers.WriteToDB()) << pDB->AllLog();
    EXPECT_EQ(Rows("SELECT IDServer, ServerName FROM TServers ORDER BY IDServer"), "1|a;100|other program;101|mine");
}

TEST_F(OtherProcessTest, ReadOnlyFileReadsAndRefusesWrites)
{
    {
        auto pDB = OpenStore(); // stores the key's seed while the file is writable
        ASSERT_EQ(pDB->GetDbPassword().size(), 56u);
    }
    const std::string sBefore = Rows("SELECT * FROM TServers ORDER BY IDServer");
    const bool bRoot = geteuid() == 0;
    // Root ignores file modes, so the child drops to an unprivileged user.
    chmod(m_env.Root().c_str(), bRoot ? 0755 : 0555);
    // The directory is closed to writing as well, because SQLite creates its journal next to the
    // database. For root the modes shut out only other users, which the child then becomes.
    chmod(Path().c_str(), bRoot ? 0644 : 0444);

    int aiPipe[2];
    ASSERT_EQ(pipe(aiPipe), 0);
    const pid_t iPid = fork();
    ASSERT_GE(iPid, 0);
    if (iPid == 0)
    {
        close(aiPipe[0]);
        // The group goes first: after setuid the process would no longer be allowed to change it.
        if (bRoot && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        std::string sReport;
        {
            CLogDB oDB;
            ServersInfo oServers;
            const bool bOpen = oDB.Init(Path());
            oServers.OpenDB(&oDB, 1);
            sReport = "open=" + std::to_string(bOpen) + " key=" + std::to_string(oDB.GetDbPassword().size()) +
                      " count=" + std::to_string(oServers.GetServerCount());
            std::vector<ServerInfo> vList = oServers.GetServerList(false);
            vList.push_back(MakeServer(-1, "x"));
            const bool bWritten = oServers.SetServerList(vList);
            sReport += " write=" + std::to_string(bWritten) + " code=" + std::to_string(oDB.GetLastErrorCode());
            const bool bSet = oDB.SetGlobalSetting("New", "1", false, EDT_Int);
            sReport += " global=" + std::to_string(bSet) + " code=" + std::to_string(oDB.GetLastErrorCode());
        }
        if (write(aiPipe[1], sReport.data(), sReport.size()) < 0)
            _exit(4);
        _exit(0);
    }
    // The parent must close its own writing end, or the read loop below would never see the end of
    // the pipe.
    close(aiPipe[1]);
    std::string sReport;
    char acBuf[256];
    for (ssize_t n; (n = read(aiPipe[0], acBuf, sizeof(acBuf))) > 0;)
        sReport.append(acBuf, static_cast<size_t>(n));
    close(aiPipe[0]);
    int iStatus = 0;
    waitpid(iPid, &iStatus, 0);
    chmod(m_env.Root().c_str(), 0700);
    chmod(Path().c_str(), 0600);
    EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0);
    // Code 8 is SQLITE_READONLY, expected for both the list and the single setting, while reading
    // works as usual.
    EXPECT_EQ(sReport, "open=1 key=56 count=1 write=0 code=8 global=0 code=8");
    EXPECT_EQ(Rows("SELECT * FROM TServers ORDER BY IDServer"), sBefore);
}
