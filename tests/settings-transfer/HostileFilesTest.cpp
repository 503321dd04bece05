// Paths and bytes from outside: what an export, the log and an import do
// with every kind of file a path can name, and texts too long or not UTF-8.
#include "TransferFixture.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace
{
// "f" regular file, "l" link, "p" FIFO, "c" character device, "d" folder,
// "-" nothing.
std::string KindOf(const std::string& sPath)
{
    struct stat oStat;
    // lstat looks at the name itself. With stat a link would be reported as its target, and a
    // dangling link as nothing.
    if (lstat(sPath.c_str(), &oStat) != 0)
        return "-";
    if (S_ISLNK(oStat.st_mode))
        return "l";
    if (S_ISFIFO(oStat.st_mode))
        return "p";
    if (S_ISCHR(oStat.st_mode))
        return "c";
    // What is left and is not a folder counts as "f", so a socket or a block device would be
    // called a regular file as well.
    return S_ISDIR(oStat.st_mode) ? "d" : "f";
}

std::string LinkTarget(const std::string& sPath)
{
    char acTarget[4096];
    const ssize_t iLength = readlink(sPath.c_str(), acTarget, sizeof(acTarget));
    // readlink adds no terminating zero, so the string is built from the returned length. The test
    // for a positive length also keeps the -1 of a failure from being cast to a huge size.
    return iLength > 0 ? std::string(acTarget, static_cast<size_t>(iLength)) : std::string();
}

// Reads what arrives at a reading end until iWanted bytes came or a minute
// passed; the second only when the writer never comes.
std::string Drain(int iFd, size_t iWanted)
{
    std::string sGot;
    // The steady clock keeps the limit at a minute even if the system time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // With iWanted 0 the loop does not run at all, so a caller has to know that it expects data.
    while (sGot.size() < iWanted && std::chrono::steady_clock::now() < deadline)
    {
        pollfd oEntry{iFd, POLLIN, 0};
        // A wait of at most 100 milliseconds brings the loop back to its deadline regularly; a
        // timeout and a failed poll both just try again.
        if (poll(&oEntry, 1, 100) <= 0)
            continue;
        char acBuffer[65536];
        const ssize_t iRead = read(iFd, acBuffer, sizeof(acBuffer));
        // A read of 0 means that no writer has the pipe open at the moment, which is normal before
        // the export opens it and after it closes it. poll can then return at once, so the pause
        // keeps the loop from spinning. EAGAIN needs no pause because the next poll waits. The
        // last read may bring more than iWanted, and the extra bytes are kept so that the caller's
        // comparison sees them.
        if (iRead > 0)
            sGot.append(acBuffer, static_cast<size_t>(iRead));
        else if (iRead == 0 || errno != EAGAIN)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return sGot;
}

// A terminal whose input side the test reads: a character device that
// anyone may make and whose data can be seen arriving.
struct STerminal
{
    // The value -1 marks an end that is not open. The destructor closes only the others, so an
    // Open that failed halfway is cleaned up too. A copy of the struct would close the same
    // descriptors twice.
    int iMaster = -1;
    int iSlave = -1;
    std::string sPath;

    bool Open()
    {
        // O_NOCTTY keeps the terminal from becoming the controlling one of the test process, and
        // O_NONBLOCK makes a read in Drain return EAGAIN instead of hanging when nothing has
        // arrived.
        iMaster = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        // The order matters: the other end can be opened only after grantpt and unlockpt, and the
        // short circuit stops at the first step that fails.
        if (iMaster < 0 || grantpt(iMaster) != 0 || unlockpt(iMaster) != 0 || ptsname(iMaster) == nullptr)
            return false;
        sPath = ptsname(iMaster);
        // Kept open so that the raw mode stays; raw passes bytes unchanged.
        iSlave = open(sPath.c_str(), O_RDWR | O_NOCTTY);
        termios oMode;
        if (iSlave < 0 || tcgetattr(iSlave, &oMode) != 0)
            return false;
        // Without raw mode the terminal could turn a line end into two bytes, so that "{}\n"
        // arrives as "{}\r\n" and no longer equals the reference document.
        cfmakeraw(&oMode);
        return tcsetattr(iSlave, TCSANOW, &oMode) == 0;
    }
    ~STerminal()
    {
        if (iSlave >= 0)
            close(iSlave);
        if (iMaster >= 0)
            close(iMaster);
    }
};
} // namespace

TEST_F(TransferTest, AnExportWritesThroughWhatItsPathNamesAndReplacesOnlyFiles)
{
    ASSERT_EQ(Export("colors", "reference.lwct").iStatus, 0);
    const std::string sDocument = ReadFileText(Path("reference.lwct"));
    // An empty reference would make the comparisons below worthless: Drain would return at once
    // and empty files would count as right.
    ASSERT_FALSE(sDocument.empty());

    m_env.WriteFile("old.lwct", "old\n");
    m_env.WriteFile("target.lwct", "old\n");
    ASSERT_EQ(symlink("target.lwct", Path("link.lwct").c_str()), 0);
    // The target made.lwct does not exist yet. The export has to create it through the link and
    // leave the link in place.
    ASSERT_EQ(symlink("made.lwct", Path("dangling.lwct").c_str()), 0);
    ASSERT_EQ(mkfifo(Path("pipe.lwct").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(Path("folder.lwct").c_str(), 0700), 0);
    STerminal oTerminal;
    ASSERT_TRUE(oTerminal.Open()) << strerror(errno);
    // Opened without blocking, the reading end is ready before any export starts. A FIFO without a
    // reader would hold up a writer that opens it normally, or refuse one that does not wait.
    const int iPipe = open(Path("pipe.lwct").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(iPipe, 0);
    // Made only where the test may: a null device of its own, never the machine's.
    const bool bDevice = mknod(Path("null.lwct").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;

    struct SCase
    {
        std::string sTarget;
        std::string sKind;     // before and after
        int iReader;           // where the data arrives when not a file
        std::string sArrivesIn; // the file that must hold the document
        int iStatus;
    };
    // The kind "-" is the only one that may change, from nothing to a regular file. The link cases
    // look for the document in the target, the FIFO and the terminal hand it to a reader, and the
    // folder is refused with status 6.
    std::vector<SCase> vCases = {
        {Path("old.lwct"), "f", -1, Path("old.lwct"), 0},
        {Path("new.lwct"), "-", -1, Path("new.lwct"), 0},
        {Path("link.lwct"), "l", -1, Path("target.lwct"), 0},
        {Path("dangling.lwct"), "l", -1, Path("made.lwct"), 0},
        {Path("pipe.lwct"), "p", iPipe, "", 0},
        {oTerminal.sPath, "c", oTerminal.iMaster, "", 0},
        {Path("folder.lwct"), "d", -1, "", 6},
    };
    // The null device gives nothing back, so this case has no reader and checks only the status
    // and that the device is still a device.
    if (bDevice)
        vCases.push_back({Path("null.lwct"), "c", -1, "", 0});
    for (const SCase& rCase : vCases)
    {
        const std::string sLink = rCase.sKind == "l" ? LinkTarget(rCase.sTarget) : "";
        // The reader runs in its own thread because Export returns only after the child has ended;
        // a child writing more than a pipe can hold would otherwise wait for a reader that never
        // comes. The lambda borrows rCase and sDocument, which outlive it since the result is
        // fetched within the same round.
        std::future<std::string> oArrived =
            std::async(std::launch::async, [&] { return rCase.iReader < 0 ? "" : Drain(rCase.iReader, sDocument.size()); });
        const SChildResult oResult = Export("colors", rCase.sTarget);
        EXPECT_EQ(oResult.iStatus, rCase.iStatus) << rCase.sTarget << "\n" << oResult.sErr;
        const std::string sKindAfter = KindOf(rCase.sTarget);
        EXPECT_EQ(sKindAfter, rCase.sKind == "-" ? "f" : rCase.sKind) << rCase.sTarget;
        // The link must still have the text it had before the run, so it was neither replaced by a
        // file nor pointed elsewhere.
        EXPECT_EQ(sLink, rCase.sKind == "l" ? LinkTarget(rCase.sTarget) : "") << rCase.sTarget;
        if (!rCase.sArrivesIn.empty())
        {
            EXPECT_EQ(KindOf(rCase.sArrivesIn), "f") << rCase.sTarget;
            EXPECT_EQ(ReadFileText(rCase.sArrivesIn), sDocument) << rCase.sTarget;
        }
        // Fetching the result waits for the thread, up to the minute Drain allows, so a document
        // that never arrives becomes a failed comparison and not a hang.
        EXPECT_EQ(oArrived.get(), rCase.iReader < 0 ? "" : sDocument) << rCase.sTarget;
    }
    const SChildResult oFolder = Export("colors", Path("folder.lwct"));
    EXPECT_NE(oFolder.sErr.find("Data file `" + Path("folder.lwct") + "' could not be written: it is a folder"),
              std::string::npos)
        << oFolder.sErr;
    close(iPipe);
}

TEST_F(TransferTest, TheLogIsWrittenOnlyIntoARegularFileOfItsOwn)
{
    const std::string sLog = Path("myfile.txt");
    const std::string sVictim = m_env.WriteFile("victim.txt", "victim\n");
    struct SCase
    {
        std::string sMade; // what stands at myfile.txt
        int iStatus;
    };
    // Only a free name and a regular file are accepted. The two links differ in what following
    // them would do: the first would overwrite victim.txt, the second would create created.txt.
    const std::vector<SCase> vCases = {
        {"nothing", 0}, {"file", 0}, {"link", 6}, {"dangling link", 6}, {"FIFO", 6}, {"folder", 6},
    };
    for (const SCase& rCase : vCases)
    {
        // The name has to be free again in each round, because symlink, mkfifo and mkdir fail on
        // an existing entry.
        RemoveTree(sLog);
        int iMade = 0;
        // The older log starts with the wider mode 0644, so the later check for 0600 also shows
        // that an existing file does not keep its permissions.
        if (rCase.sMade == "file")
            iMade = chmod(m_env.WriteFile("myfile.txt", "an older log\n").c_str(), 0644);
        else if (rCase.sMade == "link")
            iMade = symlink("victim.txt", sLog.c_str());
        else if (rCase.sMade == "dangling link")
            iMade = symlink("created.txt", sLog.c_str());
        else if (rCase.sMade == "FIFO")
            iMade = mkfifo(sLog.c_str(), 0600);
        else if (rCase.sMade == "folder")
            iMade = mkdir(sLog.c_str(), 0700);
        ASSERT_EQ(iMade, 0) << rCase.sMade;
        const std::string sKind = KindOf(sLog);
        const std::string sBefore = Bytes();

        const SChildResult oResult = Export("servers", "", {"-l", "x"});
        EXPECT_EQ(oResult.iStatus, rCase.iStatus) << rCase.sMade << "\n" << oResult.sErr;
        EXPECT_EQ(Bytes(), sBefore) << rCase.sMade;
        EXPECT_EQ(ReadFileText(sVictim), "victim\n") << rCase.sMade;
        EXPECT_FALSE(Exists(Path("created.txt"))) << rCase.sMade;
        if (rCase.iStatus != 0)
        {
            // A refused entry has to stay what it was, so a FIFO or link may not be swapped for a
            // fresh file.
            EXPECT_EQ(KindOf(sLog), sKind) << rCase.sMade;
            EXPECT_EQ(oResult.sErr, "Log file `myfile.txt' is not a regular file.\n") << rCase.sMade;
            // The empty output shows that the refusal comes before the banner.
            EXPECT_EQ(oResult.sOut, "") << rCase.sMade;
            continue;
        }
        struct stat oStat;
        // lstat again, so that a link to a regular file would not pass for the file itself.
        ASSERT_EQ(lstat(sLog.c_str(), &oStat), 0);
        EXPECT_TRUE(S_ISREG(oStat.st_mode)) << rCase.sMade;
        EXPECT_EQ(oStat.st_mode & 0777, 0600u) << rCase.sMade;
        const std::string sText = ReadFileText(sLog);
        // Searching backwards from position 0 can match only at the start. The text "an older log"
        // left in front of the banner would therefore fail here.
        EXPECT_EQ(sText.rfind("Operation        : export SERVERS\n", 0), 0u) << rCase.sMade << "\n" << sText;
    }
}

TEST_F(TransferTest, AnImportReadsOnlyRegularFilesAndNeverWaitsForAWriter)
{
    // An empty list is a complete colors file, so this import succeeds without adding any entry.
    const std::string sGood = m_env.WriteFile("good.lwct", R"({"types":[]})");
    ASSERT_EQ(symlink("good.lwct", Path("link.lwct").c_str()), 0);
    ASSERT_EQ(mkfifo(Path("pipe.lwct").c_str(), 0600), 0);
    // The two FIFOs would block an import at different points: opening pipe.lwct normally waits
    // for a writer, while held.lwct opens at once and the wait comes with the first read.
    ASSERT_EQ(mkfifo(Path("held.lwct").c_str(), 0600), 0);
    ASSERT_EQ(symlink("pipe.lwct", Path("to-pipe.lwct").c_str()), 0);
    ASSERT_EQ(mkdir(Path("folder.lwct").c_str(), 0700), 0);
    // A writer that holds its end open and never writes.
    const int iHeld = open(Path("held.lwct").c_str(), O_RDWR);
    ASSERT_GE(iHeld, 0);
    struct SCase
    {
        std::string sSource;
        int iStatus;
        std::string sWhy;
    };
    // Links are judged by what they lead to: the one to good.lwct is imported and the one to the
    // FIFO is refused. /dev/zero never ends, so reading it to the end would not return. A missing
    // file has a reason of its own but the same status 6.
    const std::vector<SCase> vCases = {
        {sGood, 0, ""},
        {Path("link.lwct"), 0, ""},
        {Path("pipe.lwct"), 6, "not a regular file"},
        {Path("held.lwct"), 6, "not a regular file"},
        {Path("to-pipe.lwct"), 6, "not a regular file"},
        {"/dev/zero", 6, "not a regular file"},
        {Path("folder.lwct"), 6, "not a regular file"},
        {Path("missing.lwct"), 6, "cannot open the file"},
    };
    for (const SCase& rCase : vCases)
    {
        const std::string sKind = KindOf(rCase.sSource);
        const std::string sBefore = Bytes();
        const SChildResult oResult = Import("colors", rCase.sSource);
        EXPECT_EQ(oResult.iStatus, rCase.iStatus) << rCase.sSource;
        // Reading must not consume or replace the source, whether it is accepted or refused.
        EXPECT_EQ(KindOf(rCase.sSource), sKind) << rCase.sSource;
        if (rCase.iStatus == 0)
            continue;
        EXPECT_NE(oResult.sOut.find("Import of Colors failed: " + rCase.sWhy), std::string::npos)
            << rCase.sSource << "\n" << oResult.sOut;
        EXPECT_EQ(Bytes(), sBefore) << rCase.sSource;
    }
    close(iHeld);
}

TEST_F(TransferTest, TextsTooLongOrNotUtf8AreRefusedNamingTheirField)
{
    // The limit is counted in bytes and belongs to the allowed range: 4096 pass and 4097 are
    // refused.
    const std::string sLimit(4096, 'n');
    const std::string sOver(4097, 'o');
    struct SCase
    {
        const char* szKind;
        std::string sDocument;
        std::string sWhy; // empty: imported
    };
    const std::vector<SCase> vCases = {
        {"servers", R"({"servers":[{"name":")" + std::string(20 << 20, 'x') + R"("}]})",
         "servers[0].name: text longer than 4096 bytes"},
        {"servers", R"({"servers":[{"name":"a","url":")" + sOver + R"("}]})", "servers[0].url: text longer"},
        {"servers", R"({"servers":[{"name":"a","localdir":")" + sOver + R"("}]})", "servers[0].localdir: text longer"},
        {"servers", R"({"proxies":[{"name":"p","user":"u","passwrd":")" + sOver + R"("}]})",
         "proxies[0].passwrd: text longer"},
        {"colors", R"({"types":[{"index":1,"name":")" + sOver + R"("}]})", "types[0].name: text longer"},
        {"colors", R"({"extras":[{"langid":1,"settingname":"s","displayname":")" + sOver + R"("}]})",
         "extras[0].displayname: text longer"},
        {"servers", "{\"servers\":[{\"name\":\"caf\xe9\"}]}", "servers[0].name: text that is not valid UTF-8"},
        {"servers", "{\"servers\":[{\"name\":\"a\xc0\xaf\"}]}", "servers[0].name: text that is not valid UTF-8"},
        {"servers", R"({"servers":[{"name":"a","comment":"\udc80"}]})", "servers[0].comment: text that is not valid"},
        {"servers", "{\"servers\":[{\"name\":\"a\",\"user\":\"\xed\xa0\x80\"}]}", "servers[0].user: text that is not"},
        {"colors", "{\"types\":[{\"index\":1,\"fontname\":\"\xf5\x80\x80\x80\"}]}", "types[0].fontname: text that is"},
        {"servers", R"({"servers":[{"name":")" + sLimit + R"("}]})", ""},
        {"servers", R"({"servers":[{"name":"Übersee 服务器 \ud83d\ude00"}]})", ""},
    };
    for (const SCase& rCase : vCases)
    {
        const std::string sLabel = "case " + std::to_string(&rCase - &vCases[0]);
        const std::string sBefore = Bytes();
        const SChildResult oResult = Import(rCase.szKind, m_env.WriteFile("in.json", rCase.sDocument));
        if (rCase.sWhy.empty())
        {
            EXPECT_EQ(oResult.iStatus, 0) << sLabel << "\n" << oResult.sOut;
            continue;
        }
        EXPECT_EQ(oResult.iStatus, 6) << sLabel;
        EXPECT_NE(oResult.sOut.find(rCase.sWhy), std::string::npos) << sLabel << "\n" << oResult.sOut.substr(0, 2000);
        // The bound on the whole output shows that an overlong text is named by its field and not
        // printed back; the 20 MB name would go far past it.
        EXPECT_LT(oResult.sOut.size(), 4096u) << sLabel;
        EXPECT_EQ(Bytes(), sBefore) << sLabel;
    }
    // The cases share one database, so a first row of length 4096 also shows that no refused
    // server before it was stored.
    EXPECT_EQ(Rows("SELECT length(ServerName) FROM TServers ORDER BY IDServer LIMIT 1"), "4096\n");
    EXPECT_EQ(Rows("SELECT ServerName FROM TServers WHERE length(ServerName) < 4096"), "Übersee 服务器 😀\n");
}
