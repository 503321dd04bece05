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

// m_env belongs to the base class, so the test's own folders are in place before the engine is
// built and stay until it is gone.
class HostileServerTest : public IsolatedTest
{
protected:
    TestEngine m_engine;
};

// Counts the slashes of an absolute path: "/site" is 1, "/site/loop" is 2.
size_t Depth(const std::string& sFolder)
{
    return static_cast<size_t>(std::count(sFolder.begin(), sFolder.end(), '/'));
}
} // namespace

TEST_F(HostileServerTest, NamesNoLocalFileCanHoldAreLeftOutOfAListing)
{
    struct SName
    {
        const char* what;
        std::string sRow;
        std::string sShown; // "" when left out
    };
    // 255 bytes is the longest file name common Linux file systems take, so 255 must pass and 256
    // must not.
    const std::string sLongest(255, 'm');
    const SName names[] = {
        {"a plain name", Rows::FileRow("a.html"), "a.html"},
        {"a name of 20 MB", Rows::FileRow(std::string(20u << 20, 'h')), ""},
        {"a name longer than a local one", Rows::FileRow(std::string(256, 'n')), ""},
        {"a name as long as a local one", Rows::FileRow(sLongest), sLongest},
        {"a line break inside", Rows::FileRow("old\nnew"), ""},
        {"a line break at the end", Rows::FileRow("ends\n"), ""},
        {"a line break the server writes", Rows::FileRow("two\r\nlines"), ""},
        {"a tab", Rows::FileRow("tab\tname"), ""},
        {"a folder after them", Rows::FolderRow("css"), "css/"},
    };
    std::string sListing;
    std::vector<std::string> vShown;
    // One table gives both the listing sent and the names expected, so a new case needs only its
    // row.
    for (const SName& name : names)
    {
        sListing += name.sRow;
        if (!name.sShown.empty())
            vShown.push_back(name.sShown);
    }
    // The names are compared as one joined string, so their order counts.
    std::sort(vShown.begin(), vShown.end());
    HostileFtpServer server([&](const std::string&) { return sListing; });
    STaskOutcome list = RunTask(m_engine, EPT_Listing, server.Record(), "/site");
    ASSERT_EQ(EPS_Ended, list.iState) << list.sError;
    std::string sExpected;
    for (const std::string& sName : vShown)
        sExpected += (sExpected.empty() ? "" : ",") + sName;
    const std::string sNames = Names(list.vList);
    // The string is printed only when short: the 20 MB name would otherwise flood the test's
    // output if it got through.
    EXPECT_TRUE(sNames == sExpected) << (sNames.size() < 2000 ? sNames : std::to_string(sNames.size()) + " bytes of names");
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
    // Each case meets a different limit. The first repeats the same items one level down. The
    // second gives every level a new name ("/site/loop" lists "loop2", that one "loop3"), so no
    // listing repeats and only the depth stops it. The third adds just over 200 characters a
    // level, each name short enough by itself, and so passes Linux's path limit of 4096 after
    // about 20 levels, well before 64.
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
        // c refers into the array, so the subtraction gives the case's index and each case gets a
        // local folder of its own.
        const std::string sLocal = m_env.Root() + "local-" + std::to_string(&c - cases);
        STaskOutcome down = RunTask(m_engine, EPT_Download, server.Record(), "/site", sLocal, {{"loop", true}});
        EXPECT_EQ(EPS_Failed, down.iState);
        EXPECT_EQ(c.iCode, down.iErrorCode);
        EXPECT_NE(std::string::npos, down.sError.find(c.sSays)) << down.sError;
    }
    // What was fetched before the stop stays: the first case's file, with the server's default
    // content.
    EXPECT_EQ("x", ReadBytes(m_env.Root() + "local-0/loop/a.html"));
}

TEST_F(HostileServerTest, AnUploadTheServerBreaksOffLeavesNoPartialFile)
{
    HostileFtpServer server([](const std::string&) { return std::string(); });
    // 1 MiB of a 4 MiB file, so the 451 comes while most of the data is still unsent.
    server.FailStoresAfter(1u << 20);
    const std::string sBig = m_env.Root() + "big.bin";
    WriteBytes(sBig, std::string(4u << 20, 'b'));
    STaskOutcome up = RunTask(m_engine, EPT_Upload, server.Record(), "/site", "", {{sBig, false}});
    EXPECT_EQ(EPS_Failed, up.iState);
    const std::vector<std::string> vCommands = server.Commands();
    // The server keeps no files, so the clean-up is checked by the command received: a DELE of the
    // temporary name, not of "big.bin".
    EXPECT_NE(vCommands.end(), std::find(vCommands.begin(), vCommands.end(), "DELE /site/.big.bin.lwpart"));
}
