// The transfer layer against a server that answers what a test makes it
// answer: listings no local folder can hold, folders without end, uploads
// broken off.
#include "HostileFtpServer.h"
#include "PorterlyErrors.h"
#include "TransferServers.h"

#include <algorithm>
#include <functional>

namespace
{
using Rows = HostileFtpServer;

class HostileServerTest : public IsolatedTest
{
protected:
    TestEngine m_engine;
};

size_t Depth(const std::string& sFolder)
{
    return static_cast<size_t>(std::count(sFolder.begin(), sFolder.end(), '/'));
}
} // namespace

TEST_F(HostileServerTest, NamesNoLocalFileCanHoldAreLeftOutOfAListing)
{
    const std::string sLongest(255, 'm');
    const std::string sTooLong(256, 'n');
    const std::string sHuge(20u << 20, 'h');
    HostileFtpServer server([&](const std::string&)
                            { return Rows::FileRow("a.html") + Rows::FileRow(sHuge) + Rows::FileRow(sTooLong) +
                                     Rows::FileRow(sLongest) + Rows::FolderRow("css"); });
    STaskOutcome list = RunTask(m_engine, EPT_Listing, server.Record(), "/site");
    ASSERT_EQ(EPS_Ended, list.iState) << list.sError;
    const std::string sNames = Names(list.vList);
    EXPECT_TRUE(sNames == "a.html,css/," + sLongest) << sNames.size() << " bytes of names";
}

TEST_F(HostileServerTest, ADownloadFromFoldersWithoutEndStopsWithItsReason)
{
    struct SCase
    {
        const char* what;
        HostileFtpServer::TListing listing;
        long iCode;
        std::string sSays;
    };
    const SCase cases[] = {
        {"a folder listing itself", [](const std::string&) { return Rows::FileRow("a.html") + Rows::FolderRow("loop"); },
         EPE_Endless, "The server lists the folder \"/site/loop/loop/\" with the same items as \"/site/loop/\""},
        {"a new folder at every level",
         [](const std::string& sFolder) { return Rows::FolderRow("loop" + std::to_string(Depth(sFolder))); },
         EPE_Endless, "lies more than 64 folders deep: the download stops there."},
        {"a long name at every level",
         [](const std::string& sFolder) { return Rows::FolderRow(std::string(200, 'd') + std::to_string(Depth(sFolder))); },
         EPE_LocalWrite, "is longer than this system allows: the download stops there."},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        HostileFtpServer server(c.listing);
        const std::string sLocal = m_env.Root() + "local-" + std::to_string(&c - cases);
        STaskOutcome down = RunTask(m_engine, EPT_Download, server.Record(), "/site", sLocal, {{"loop", true}});
        EXPECT_EQ(EPS_Failed, down.iState);
        EXPECT_EQ(c.iCode, down.iErrorCode);
        EXPECT_NE(std::string::npos, down.sError.find(c.sSays)) << down.sError;
    }
    EXPECT_EQ("x", ReadBytes(m_env.Root() + "local-0/loop/a.html"));
}

TEST_F(HostileServerTest, AnUploadTheServerBreaksOffLeavesNoPartialFile)
{
    HostileFtpServer server([](const std::string&) { return std::string(); });
    server.FailStoresAfter(1u << 20);
    const std::string sBig = m_env.Root() + "big.bin";
    WriteBytes(sBig, std::string(4u << 20, 'b'));
    STaskOutcome up = RunTask(m_engine, EPT_Upload, server.Record(), "/site", "", {{sBig, false}});
    EXPECT_EQ(EPS_Failed, up.iState);
    const std::vector<std::string> vCommands = server.Commands();
    EXPECT_NE(vCommands.end(), std::find(vCommands.begin(), vCommands.end(), "DELE /site/.big.bin.lwpart"));
}
