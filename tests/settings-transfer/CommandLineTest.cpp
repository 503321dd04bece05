// The command line, the banner, the checks before any data is touched and
// the password gate of settings-transfer.
#include "TransferFixture.h"

#include "SharedSettsDB.h"

#include <sys/stat.h>

namespace
{
// The constant stops just before the answer to the password question, so a test appends only the
// answer it expects, such as "no.\n". Searching for both together ties the answer to its own
// banner line.
const std::string kBannerTail = "Application id     : 1\nPassword protected : ";

// An empty sPart is found at position 0, so a case whose expected text is "" passes whatever the
// stream holds.
bool Has(const std::string& sText, const std::string& sPart)
{
    return sText.find(sPart) != std::string::npos;
}
} // namespace

TEST_F(TransferTest, CommandLinesThatDoNotNameAWholeRunShowTheUsage)
{
    // An object without lists is enough for an import to end with status 0, so the two accepted
    // command lines below can run to their end.
    const std::string sEmpty = m_env.WriteFile("empty.json", "{}");
    struct SCase
    {
        std::vector<std::string> vArgs;
        int iStatus;
        // Compared as a prefix only: an empty string here leaves standard output unchecked, as the
        // cases that expect an error text do.
        std::string sOutStart;
        std::string sErr;
    };
    // The last two cases fix how repeated options combine. With -e followed by -i the later
    // operation wins, so the banner says import SERVERS, and without -m the mode is skip. With -m
    // given twice the first one wins: update then skip stays update. An option that lacks its
    // value, like the trailing -c, is reported as unknown.
    const std::vector<SCase> vCases = {
        {{}, 1, "Usage: settings-transfer (-e servers|colors) | (-i servers|colors [-m skip|update]) -n app_name", ""},
        {{"-i", "colors", "-n", kApp, "-c", m_sDb}, 1, "Usage: ", ""},
        {{"-i", "bogus", "-n", kApp, "-c", m_sDb, "-f", sEmpty}, 1, "Usage: ", ""},
        {{"-e", "colors", "-x", "-n", kApp, "-c", m_sDb}, 1, "", "Unknown option `-x'.\n"},
        {{"-e", "colors", "-n", kApp, "-c"}, 1, "", "Unknown option `-c'.\n"},
        {{"-e", "colors", "-\x01", "-n", kApp, "-c", m_sDb}, 1, "", "Unknown option character `\\x1'.\n"},
        {{"-e", "colors", "-i", "servers", "-n", kApp, "-c", m_sDb, "-f", sEmpty},
         0,
         "Operation        : import SERVERS - skip\nSecure Mode      : off\n",
         ""},
        {{"-m", "update", "-m", "skip", "-i", "servers", "-n", kApp, "-c", m_sDb, "-f", sEmpty},
         0,
         "Operation        : import SERVERS - update\n",
         ""},
    };
    for (const SCase& rCase : vCases)
    {
        const SChildResult oResult = Run(rCase.vArgs);
        EXPECT_EQ(oResult.iStatus, rCase.iStatus) << rCase.vArgs.size() << " arguments: " << oResult.sOut;
        // Cutting from position 0 is valid even when the output is shorter than the expected
        // start; the comparison then fails instead of substr throwing.
        EXPECT_EQ(oResult.sOut.substr(0, rCase.sOutStart.size()), rCase.sOutStart);
        EXPECT_TRUE(Has(oResult.sErr, rCase.sErr)) << oResult.sErr;
    }
    const std::string sUsage = Run({}).sOut;
    EXPECT_TRUE(Has(sUsage, "       -l   Log to file (optional).\n"));
    EXPECT_TRUE(Has(sUsage, "       -p   Password, only needed if configuration file is password protected.\n"));
}

TEST_F(TransferTest, BannerNamesTheRunBeforeTheGate)
{
    const SChildResult oResult = Export("colors", "out.lwct");
    EXPECT_EQ(oResult.iStatus, 0);
    // The whole of standard output is compared, not a part, so an extra line after the banner or a
    // changed order of its lines fails here. With a data file named, the document itself must not
    // show up in this text.
    EXPECT_EQ(oResult.sOut, "Operation        : export COLORS\nSecure Mode      : off\nApp Name         : Quenbrook "
                            "Loomwright\nConfig File      : " +
                                m_sDb + "\nData file        : out.lwct\n\n" + kBannerTail + "no.\n");
    EXPECT_EQ(oResult.sErr, "");
}

TEST_F(TransferTest, LogOptionSendsStandardOutputToAPrivateMyfile)
{
    // The empty file name asks for the document on standard output, which -l redirects. That is
    // why the log must hold both the banner and the "Output:" part, while the stream seen by the
    // parent stays empty.
    const SChildResult oResult = Export("servers", "", {"-l", "named.log"});
    EXPECT_EQ(oResult.iStatus, 0);
    EXPECT_EQ(oResult.sOut, "");
    const std::string sLog = ReadFileText(Path("myfile.txt"));
    EXPECT_TRUE(Has(sLog, "Operation        : export SERVERS\n"));
    EXPECT_TRUE(Has(sLog, "\nOutput:\n{\n"));
    struct stat oStat;
    ASSERT_EQ(stat(Path("myfile.txt").c_str(), &oStat), 0);
    // The mask drops the file type bits that st_mode also carries and keeps the permissions, which
    // must be read and write for the owner alone.
    EXPECT_EQ(oStat.st_mode & 0777, 0600u);
    // The value given to -l does not choose the file name: stat must fail for named.log because
    // the log goes to myfile.txt.
    EXPECT_NE(stat(Path("named.log").c_str(), &oStat), 0);
}

TEST_F(TransferTest, ChecksEndTheRunWithTheirStatusBeforeAnyData)
{
    mkdir(Path("folder.qbs").c_str(), 0700);
    const std::string sText = m_env.WriteFile("text.qbs", "just some text, not a database at all\n");
    const std::string sNoApps = MakeDatabase("noapps.qbs");
    // Without this table the lookup of the application cannot run, which has to end in status 4
    // and not in 3, the status of a name that is not found.
    Exec(sNoApps, "DROP TABLE TApplications");
    const std::string sNoGlobals = MakeDatabase("noglobals.qbs");
    Exec(sNoGlobals, "DROP TABLE TGlobalSettings");
    struct SCase
    {
        std::string sDb;
        std::string sApp;
        int iStatus;
        std::string sErr;
    };
    // Status 2 stands for a settings file that cannot be used, 3 for an unknown application and 4
    // for a failing query. The name with quotes would make a condition true if it were pasted into
    // the SQL text, and the run would then find an application; status 3 shows that it is compared
    // as plain text.
    const std::vector<SCase> vCases = {
        {Path("missing.qbs"), kApp, 2, "Settings file not found at `" + Path("missing.qbs") + "' or failed to open it.\n"},
        {Path("folder.qbs"), kApp, 2, "Settings file not found at `"},
        {sText, kApp, 2, "Settings file not found at `"},
        {m_sDb, "Unknown App", 3, "No application name `Unknown App' found in the settings file.\n"},
        {m_sDb, "Quenbrook' OR '1'='1", 3, "No application name `Quenbrook' OR '1'='1' found"},
        {m_sDb, "", 3, "No application name `' found"},
        {sNoApps, kApp, 4, "Error while executing query.\n"},
        {sNoGlobals, kApp, 4, "Error while executing query.\n"},
    };
    for (const SCase& rCase : vCases)
    {
        const std::string sBefore = ReadFileText(rCase.sDb);
        const SChildResult oResult = Run({"-e", "colors", "-n", rCase.sApp, "-c", rCase.sDb, "-f", "out.lwct"});
        EXPECT_EQ(oResult.iStatus, rCase.iStatus) << rCase.sDb << " " << rCase.sApp;
        EXPECT_TRUE(Has(oResult.sErr, rCase.sErr)) << oResult.sErr;
        EXPECT_EQ(ReadFileText(rCase.sDb), sBefore);
        struct stat oStat;
        // The output file is not removed between cases, so a run that wrongly creates it fails its
        // own check and those of the later cases too.
        EXPECT_NE(stat(Path("out.lwct").c_str(), &oStat), 0) << rCase.sDb;
    }
    struct stat oStat;
    EXPECT_NE(stat(Path("missing.qbs").c_str(), &oStat), 0) << "a missing settings file was created";
}

TEST_F(TransferTest, PasswordGateOpensForTheRightPasswordAndNeverShowsIt)
{
    const std::string sPassword = "Corr3ct horse";
    {
        // The inner block ends the life of the store before the first child process opens the same
        // database.
        SharedSettsDB oStore;
        ASSERT_TRUE(oStore.Init(m_sDb));
        ASSERT_TRUE(oStore.SetDbPassword(sPassword));
    }
    const std::string sServers = m_env.WriteFile("servers.json", R"({"servers":[{"name":"new one","url":"h"}]})");
    const std::string kNeeded = "yes, the '-p your_password' parameter must be specified.\n";
    const std::string kWrong = "yes, specified password is not correct.\n";
    struct SCase
    {
        std::vector<std::string> vArgs;
        // An optional keeps "no variable for this case" apart from a variable that has a value.
        std::optional<std::string> sVariable;
        int iStatus;
        std::string sAnswer;
    };
    // The order of the sources shows in the mixed cases: -p decides when both are given, whether
    // it is the right or the wrong one. An empty -p still counts as given, so the answer is kWrong
    // and not kNeeded. Option -s lifts the gate for an export but not for an import. The last case
    // names a missing file and still ends in 5, because the gate comes before the data file.
    const std::vector<SCase> vCases = {
        {{"-e", "colors"}, std::nullopt, 5, kNeeded},
        {{"-e", "colors", "-p", "wrong"}, std::nullopt, 5, kWrong},
        {{"-e", "colors", "-p", sPassword}, std::nullopt, 0, "yes.\n"},
        {{"-e", "colors"}, sPassword, 0, "yes.\n"},
        {{"-e", "colors"}, std::string("wrong"), 5, kWrong},
        {{"-e", "colors", "-p", sPassword}, std::string("wrong"), 0, "yes.\n"},
        {{"-e", "colors", "-p", "wrong"}, sPassword, 5, kWrong},
        {{"-e", "colors", "-p", ""}, std::nullopt, 5, kWrong},
        {{"-e", "servers", "-s"}, std::nullopt, 0, "yes, but not needed for secure export.\n"},
        {{"-i", "servers", "-s", "-f", sServers}, std::nullopt, 5, kNeeded},
        {{"-i", "servers", "-s", "-f", sServers, "-p", "wrong"}, std::nullopt, 5, kWrong},
        {{"-i", "colors", "-f", "missing.json"}, std::nullopt, 5, kNeeded},
    };
    for (const SCase& rCase : vCases)
    {
        const std::string sBefore = Bytes();
        std::vector<std::string> vArgs = rCase.vArgs;
        vArgs.insert(vArgs.end(), {"-n", kApp, "-c", m_sDb});
        const SChildResult oResult = Run(vArgs, {{"SETTINGS_TRANSFER_PASSWORD", rCase.sVariable}});
        // The case number is the distance of the element from the start of the vector. It works
        // only while rCase is a reference into vCases; a copy would have an unrelated address.
        const std::string sLabel = rCase.vArgs[0] + rCase.vArgs[1] + " case " + std::to_string(&rCase - &vCases[0]);
        EXPECT_EQ(oResult.iStatus, rCase.iStatus) << sLabel;
        EXPECT_TRUE(Has(oResult.sOut, kBannerTail + rCase.sAnswer)) << sLabel << "\n" << oResult.sOut;
        // Both streams are searched in accepted runs too, since a right password could be echoed
        // just as well as a wrong one.
        EXPECT_FALSE(Has(oResult.sOut + oResult.sErr, sPassword)) << sLabel;
        if (rCase.iStatus != 0)
        {
            EXPECT_EQ(Bytes(), sBefore) << sLabel;
        }
    }
    // Both server imports in the table are refused, so "new one" must not have reached the table.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TServers"), "0\n");
}

TEST_F(TransferTest, OnlyUsesPasswordOneCountsAsProtected)
{
    // The value 2 is neither 0 nor 1: the run must answer "no." and finish without a password,
    // which a test for "not zero" would not do.
    Exec("UPDATE TGlobalSettings SET GlobalValue='2' WHERE GlobalName='UsesPassword'");
    const SChildResult oResult = Export("colors", "out.lwct");
    EXPECT_EQ(oResult.iStatus, 0);
    EXPECT_TRUE(Has(oResult.sOut, kBannerTail + "no.\n"));
}
