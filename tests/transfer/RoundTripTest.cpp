#include "EFtpWorkerProtocols.h"
#include "TransferServers.h"

#include <unistd.h>

namespace
{
struct SProtocolCase
{
    const char* name;
    int iProtocol;
    bool bPassive;
    long iMissingCode;   // the error code of a listing of a missing folder
};

const SProtocolCase kProtocols[] = {
    {"FtpPassive", EFWP_Ftp, true, 550},
    {"FtpActive", EFWP_Ftp, false, 550},
    {"FtpsImplicit", EFWP_SslImplicit, true, 550},
    {"FtpsAutomatic", EFWP_SslAuto, true, 550},
    {"FtpsExplicit", EFWP_Tls, true, 550},
    {"Sftp", EFWP_Sftp, true, 78},
    {"WebDavHttp", EFWP_Http, true, 404},
    {"WebDavHttps", EFWP_Https, true, 404},
};

void PrintTo(const SProtocolCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class RoundTripTest : public IsolatedTest, public ::testing::WithParamInterface<SProtocolCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TransferServers::Load()) << "the transfer servers are not running";
        TransferServers::TrustCertificate();
        m_server = TransferServers::Server(GetParam().iProtocol, GetParam().bPassive);
        m_sRemote = TransferServers::UniqueFolder();
    }

    // A local tree with nested folders, a name with blanks and non-ASCII
    // letters, a hidden file and a link to a file.
    std::string MakeTree()
    {
        const std::string sRoot = m_env.Root() + "src";
        WriteBytes(sRoot + "/top.txt", "top");
        WriteBytes(sRoot + "/sub dir/na\xc3\xafve file.txt", "non-ascii name");
        std::string sBinary;
        for (int i = 0; i < 3000; ++i)
            sBinary += static_cast<char>(i * 7);
        WriteBytes(sRoot + "/sub dir/deeper/d.bin", sBinary);
        WriteBytes(sRoot + "/.hidden", "skip me");
        EXPECT_EQ(0, symlink("top.txt", (sRoot + "/link-to-top").c_str()));
        return sRoot;
    }

    bool IsDav() const { return GetParam().iProtocol == EFWP_Http || GetParam().iProtocol == EFWP_Https; }

    ServerInfo m_server;
    std::string m_sRemote;
    TestEngine m_engine;
};
}

TEST_P(RoundTripTest, UploadListDownloadAndMissingFolder)
{
    const std::string sTree = MakeTree();
    STaskOutcome up = RunTask(m_engine, EPT_Upload, m_server, m_sRemote, "", {{sTree, true}});
    ASSERT_EQ(EPS_Ended, up.iState) << up.sError << TransferServers::TraceLog();
    EXPECT_EQ(1, up.iFinishes);
    EXPECT_EQ(EPS_Ended, up.iResult);
    EXPECT_GT(up.iUpdates, 0);
    EXPECT_TRUE(up.bBytesWithinTotal);
    EXPECT_EQ(up.dTotal, up.dDone);
    EXPECT_FALSE(Exists(TransferServers::OnDisk(m_sRemote + "/src/.hidden")));

    const std::string sOnDisk = TransferServers::OnDisk(m_sRemote + "/src/");
    if (!IsDav())
    {
        ASSERT_EQ(0, symlink("top.txt", (sOnDisk + "srvlink").c_str()));
        ASSERT_EQ(0, symlink("sub dir", (sOnDisk + "dirlink").c_str()));
    }

    STaskOutcome list = RunTask(m_engine, EPT_Listing, m_server, m_sRemote + "/src");
    ASSERT_EQ(EPS_Ended, list.iState) << list.sError;
    if (IsDav())
        EXPECT_EQ("link-to-top,sub dir/,top.txt", Names(list.vList));
    else
        EXPECT_EQ("dirlink -> sub dir/,link-to-top,srvlink -> top.txt,sub dir/,top.txt", Names(list.vList));
    const FtpFileInfo* pTop = Find(list.vList, "top.txt");
    ASSERT_NE(nullptr, pTop);
    EXPECT_EQ(3u, pTop->GetSize());
    EXPECT_GT(pTop->GetDate(), 1000000000000LL);

    const std::string sLocal = m_env.Root() + "down";
    std::vector<std::pair<std::string, bool>> vItems = {{"src/top.txt", false}, {"src/sub dir", true}};
    if (!IsDav())
        vItems.push_back({"src/srvlink -> top.txt", false});
    STaskOutcome down = RunTask(m_engine, EPT_Download, m_server, m_sRemote, sLocal, vItems);
    ASSERT_EQ(EPS_Ended, down.iState) << down.sError;
    EXPECT_EQ(down.dTotal, down.dDone);
    EXPECT_EQ("top", ReadBytes(sLocal + "/src/top.txt"));
    EXPECT_EQ(ReadBytes(sTree + "/sub dir/na\xc3\xafve file.txt"), ReadBytes(sLocal + "/src/sub dir/na\xc3\xafve file.txt"));
    EXPECT_EQ(ReadBytes(sTree + "/sub dir/deeper/d.bin"), ReadBytes(sLocal + "/src/sub dir/deeper/d.bin"));
    if (!IsDav())
        EXPECT_EQ("top", ReadBytes(sLocal + "/src/srvlink"));

    STaskOutcome missing = RunTask(m_engine, EPT_Listing, m_server, m_sRemote + "/missing");
    EXPECT_EQ(EPS_Failed, missing.iState);
    EXPECT_EQ(GetParam().iMissingCode, missing.iErrorCode) << missing.sError;
    EXPECT_NE(std::string::npos, missing.sError.find("/missing")) << missing.sError;
}

INSTANTIATE_TEST_SUITE_P(Protocols, RoundTripTest, ::testing::ValuesIn(kProtocols),
                         [](const ::testing::TestParamInfo<SProtocolCase>& info) { return info.param.name; });
