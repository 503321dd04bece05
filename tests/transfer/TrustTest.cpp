/*
 * Checks how the engine decides whether to trust a server, by listing the root folder under
 * different trust files. Each test prepares or removes known-hosts entries or the certificate
 * file, runs a listing and compares the task's state, its error and the files left behind. Where a
 * server keeps a log, the text added during the listing shows whether a login was tried before the
 * refusal.
 */
#include "EFtpWorkerProtocols.h"
#include "Paths/Paths.h"
#include "TransferServers.h"

namespace
{
// The lines a log file gained since the test began.
class LogWatch
{
public:
    // Remembers the log's size as an offset, 0 for a log that does not exist yet. The log may only
    // grow after this: substr throws when the offset lies beyond the end.
    explicit LogWatch(const std::string& sPath) : m_sPath(sPath), m_iStart(ReadBytes(sPath).size()) {}
    std::string NewText() const { return ReadBytes(m_sPath).substr(m_iStart); }

private:
    std::string m_sPath;
    size_t m_iStart;
};


class TrustTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TransferServers::Load()) << "the transfer servers are not running";
        Paths::GetProductFolder(m_sProduct);
        m_sPins = m_sProduct + "known_hosts";
        m_sUserHosts = m_env.Home() + ".ssh/known_hosts";
    }

    STaskOutcome ListHome(int iProtocol)
    {
        return RunTask(m_engine, EPT_Listing, TransferServers::Server(iProtocol), "/");
    }

    std::string m_sProduct;
    std::string m_sPins;
    std::string m_sUserHosts;
    TestEngine m_engine;
};
}

// The first listing must write exactly one line, host pattern and key, to the product's own file
// and leave the user's file alone. The second must succeed with that file unchanged byte for byte,
// so a known host is not added again.
TEST_F(TrustTest, UnknownSftpHostIsPinnedAndThePinIsReadNextTime)
{
    STaskOutcome first = ListHome(EFWP_Sftp);
    ASSERT_EQ(EPS_Ended, first.iState) << first.sError;
    const std::string sPins = ReadBytes(m_sPins);
    EXPECT_EQ(TransferServers::HostPattern() + " " + TransferServers::Get("LW_HOSTKEY") + "\n", sPins);
    EXPECT_NE(std::string::npos, TransferServers::TraceLog().find(TransferServers::Get("LW_HOSTKEY_FINGERPRINT")));
    EXPECT_FALSE(Exists(m_sUserHosts));

    STaskOutcome second = ListHome(EFWP_Sftp);
    EXPECT_EQ(EPS_Ended, second.iState) << second.sError;
    EXPECT_EQ(sPins, ReadBytes(m_sPins));
}

TEST_F(TrustTest, SftpHostKeysDecideBeforeAnyLogin)
{
    struct SKeyCase
    {
        const char* name;
        bool bInUserFile;
        bool bRightKey;
    };
    const SKeyCase cases[] = {
        {"wrong key pinned", false, false},
        {"wrong key in the user's file", true, false},
        {"right key in the user's file", true, true},
    };
    for (const SKeyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both files go, so that an entry from the case before cannot decide this one.
        RemoveTree(m_sPins);
        RemoveTree(m_sUserHosts);
        const std::string sEntry =
            TransferServers::HostPattern() + " " + (c.bRightKey ? TransferServers::Get("LW_HOSTKEY") : TransferServers::OtherHostKey()) + "\n";
        const std::string sFile = c.bInUserFile ? m_sUserHosts : m_sPins;
        WriteBytes(sFile, sEntry);
        // Created just before the listing, so logins from earlier cases and tests are not counted.
        LogWatch sshd(TransferServers::Get("LW_SSHD_LOG"));

        STaskOutcome outcome = ListHome(EFWP_Sftp);
        EXPECT_EQ(sEntry, ReadBytes(sFile));
        if (c.bRightKey)
        {
            EXPECT_EQ(EPS_Ended, outcome.iState) << outcome.sError;
            // A match in the user's file is enough, and the key is not copied into the product's
            // pins.
            EXPECT_FALSE(Exists(m_sPins));
            continue;
        }
        EXPECT_EQ(EPS_Failed, outcome.iState);
        EXPECT_EQ(EPE_HostKey, outcome.iErrorCode);
        // The message must name the file with the conflicting entry, which differs between the two
        // wrong-key cases.
        EXPECT_NE(std::string::npos, outcome.sError.find(sFile)) << outcome.sError;
        const std::string sLog = sshd.NewText();
        // Neither a password attempt nor an accepted login may show up: the key has to be refused
        // before credentials are sent.
        EXPECT_EQ(std::string::npos, sLog.find("password")) << sLog;
        EXPECT_EQ(std::string::npos, sLog.find("Accepted")) << sLog;
    }
}

TEST_F(TrustTest, TlsServersNeedTheirCertificateInTheTrustFile)
{
    struct STlsCase
    {
        int iProtocol;
        const char* logKey;   // the server's protocol log, when it has one
    };
    const STlsCase cases[] = {{EFWP_Tls, "LW_FTP_LOG"}, {EFWP_SslImplicit, "LW_FTPS_LOG"}, {EFWP_Https, nullptr}};
    for (const STlsCase& c : cases)
    {
        SCOPED_TRACE(c.iProtocol);
        // The previous round ended with the certificate in place, so without this the first
        // listing would succeed.
        RemoveTree(m_sProduct + "TrustedCertificates.pem");
        LogWatch vsftpd(c.logKey != nullptr ? TransferServers::Get(c.logKey) : std::string());
        STaskOutcome refused = ListHome(c.iProtocol);
        EXPECT_EQ(EPS_Failed, refused.iState);
        EXPECT_EQ(EPE_Untrusted, refused.iErrorCode);
        EXPECT_NE(std::string::npos, refused.sError.find(m_sProduct + "TrustedCertificates.pem")) << refused.sError;
        // USER is the FTP command that opens a login; its absence shows that the refusal came
        // before the user name was sent.
        if (c.logKey != nullptr)
            EXPECT_EQ(std::string::npos, vsftpd.NewText().find("USER")) << vsftpd.NewText();

        TransferServers::TrustCertificate();
        // The same engine is used again, so a certificate added while it runs must count for the
        // next task.
        STaskOutcome trusted = ListHome(c.iProtocol);
        EXPECT_EQ(EPS_Ended, trusted.iState) << trusted.sError;
    }
}
