#include "DavLink.h"
#include "EFtpWorkerProtocols.h"
#include "RemoteNames.h"
#include "ServerAddress.h"
#include "Text/XmlDepth.h"
#include "TraceSystem.h"

#include "TestEnvironment.h"
#include "WideText.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
struct SNameCase
{
    const char* name;
    bool bAcceptable;
};

std::vector<std::string> AcceptedNames(const std::vector<SRemoteEntry>& vEntries)
{
    std::vector<std::string> vNames;
    for (const SRemoteEntry& e : vEntries)
    {
        if (RemoteNames::IsAcceptableName(RemoteNames::RowName(e.sName)))
            vNames.push_back(e.sName);
    }
    return vNames;
}
}

TEST(NameRulesTest, NamesFromServersThatCannotBeLocalNamesAreRefused)
{
    const SNameCase cases[] = {
        {"index.html", true},       {"na\xc3\xafve file.txt", true}, {".htaccess", true},
        {"", false},                {".", false},                     {"..", false},
        {"a/b", false},             {"/etc", false},                  {"line\nbreak", false},
        {"tab\there", false},       {"del\x7f", false},               {"bad\xff utf8", false},
    };
    for (const SNameCase& c : cases)
        EXPECT_EQ(c.bAcceptable, RemoteNames::IsAcceptableName(c.name)) << c.name;
    EXPECT_FALSE(RemoteNames::IsAcceptableName(std::string("nul\0x", 5)));
    // A local file name holds at most 255 bytes.
    EXPECT_TRUE(RemoteNames::IsAcceptableName(std::string(255, 'n')));
    EXPECT_FALSE(RemoteNames::IsAcceptableName(std::string(256, 'n')));

    EXPECT_TRUE(RemoteNames::IsAcceptableRelativePath("site/css/main.css"));
    EXPECT_TRUE(RemoteNames::IsAcceptableRelativePath("site//css/"));
    for (const char* pPath : {"/etc/passwd", "site/../../x", "..", "a/./b", "", "a/b\rc"})
        EXPECT_FALSE(RemoteNames::IsAcceptableRelativePath(pPath)) << pPath;

    EXPECT_EQ("srvlink", RemoteNames::RowName("srvlink -> top.txt"));
    EXPECT_EQ("../escape", RemoteNames::RowName("../escape -> /etc"));
}

TEST(NameRulesTest, UnixAndDosListingsKeepKnownRowsAndSkipTheRest)
{
    const std::string sListing = "total 12\r\n"
                                 "this line is in no known form\r\n"
                                 "drwxr-xr-x    2 1001     1001         4096 Jan 02 10:30 css\r\n"
                                 "-rw-r--r--    1 1001     1001          123 Mar 14  2021 index.html\r\n"
                                 "lrwxrwxrwx    1 1001     1001            8 Jan 02 10:30 link -> index.html\r\n"
                                 "-rw-r--r--    1 owner    5 Jan 02 10:30 nogroup.txt\r\n"
                                 "-rw-r--r--    1 1001     1001            1 Jan 02 10:30 ../escape\r\n"
                                 "-rw-r--r--    1 1001     1001            1 Jan 02 10:30 a/b\r\n"
                                 "01-15-24  03:04PM       <DIR>          images\r\n"
                                 "01-15-24  09:00AM                  456 page one.htm\r\n";
    const std::vector<SRemoteEntry> vEntries = RemoteNames::ParseListing(sListing);
    EXPECT_EQ((std::vector<std::string>{"css", "index.html", "link -> index.html", "nogroup.txt", "images", "page one.htm"}),
              AcceptedNames(vEntries));
    ASSERT_EQ(8u, vEntries.size());
    EXPECT_TRUE(vEntries[0].bFolder);
    EXPECT_EQ(123u, vEntries[1].iSize);
    EXPECT_EQ(1615680000000LL, vEntries[1].iDateMs);
    EXPECT_TRUE(vEntries[2].bLink);
    EXPECT_EQ(5u, vEntries[3].iSize);
    EXPECT_TRUE(vEntries[6].bFolder);
    EXPECT_EQ(456u, vEntries[7].iSize);
}

// A year or day too large for an int, or for milliseconds, is held at a
// million instead of overflowing; the row stays.
TEST(NameRulesTest, HugeDateNumbersDoNotOverflow)
{
    const std::string sListing = "-rw-r--r--    1 1001     1001            1 Feb 30 254073709551615 far\r\n"
                                 "-rw-r--r--    1 1001     1001            1 Feb 99999999999 2021 days\r\n";
    const std::vector<SRemoteEntry> vEntries = RemoteNames::ParseListing(sListing);
    ASSERT_EQ(2u, vEntries.size());
    EXPECT_EQ("far", vEntries[0].sName);
    EXPECT_GT(vEntries[0].iDateMs, 0);
    EXPECT_EQ("days", vEntries[1].sName);
}

TEST(NameRulesTest, ListingOfAHundredThousandEntries)
{
    std::string sListing;
    for (int i = 0; i < 100000; ++i)
        sListing += "-rw-r--r--    1 1001     1001          10 Jan 02 10:30 file" + std::to_string(i) + ".txt\r\n";
    EXPECT_EQ(100000u, RemoteNames::ParseListing(sListing).size());
}

TEST(NameRulesTest, MultistatusRepliesGiveNamesRelativeToTheFolder)
{
    const std::string sReply = "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\">"
                               "<D:response><D:href>/site/</D:href><D:propstat><D:prop><D:resourcetype><D:collection/>"
                               "</D:resourcetype></D:prop></D:propstat></D:response>"
                               "<D:response><D:href>/site/a%20page.html</D:href><D:propstat><D:prop><D:resourcetype/>"
                               "<D:getcontentlength>42</D:getcontentlength>"
                               "<D:getlastmodified>Sun, 06 Nov 1994 08:49:37 GMT</D:getlastmodified></D:prop></D:propstat></D:response>"
                               "<D:response><D:href>http://host/site/css/</D:href><D:propstat><D:prop><lp1:resourcetype xmlns:lp1=\"DAV:\">"
                               "<D:collection/></lp1:resourcetype></D:prop></D:propstat></D:response>"
                               "<D:response><D:href>/site/..%2Fescape</D:href></D:response>"
                               "<D:response><D:href>/elsewhere/x</D:href></D:response>"
                               "<D:response><D:href>/site/line%0Abreak</D:href></D:response>"
                               "</D:multistatus>";
    std::vector<SRemoteEntry> vEntries;
    ASSERT_TRUE(DavLink::ParseMultistatus(sReply, "/site/", vEntries));
    EXPECT_EQ((std::vector<std::string>{"a page.html", "css"}), AcceptedNames(vEntries));
    EXPECT_EQ(42u, vEntries[0].iSize);
    EXPECT_EQ(784111777000LL, vEntries[0].iDateMs);
    EXPECT_TRUE(vEntries[1].bFolder);

    std::vector<SRemoteEntry> vBad;
    EXPECT_FALSE(DavLink::ParseMultistatus("<D:multistatus xmlns:D=\"DAV:\"><unclosed>", "/", vBad));
    EXPECT_FALSE(DavLink::ParseMultistatus("<html>not dav</html>", "/", vBad));
    std::string sDeep;
    for (int i = 0; i < 50000; ++i)
        sDeep += "<a>";
    EXPECT_FALSE(DavLink::ParseMultistatus("<D:multistatus xmlns:D=\"DAV:\">" + sDeep, "/", vBad));
}

TEST(NameRulesTest, XmlDepthCountsElementsOnly)
{
    EXPECT_EQ(2u, XmlDepth::Measure("<?xml version=\"1.0\"?><!-- <a><b><c> --><a x=\"<b>\"><b/></a>"));
    EXPECT_EQ(1u, XmlDepth::Measure("<a><![CDATA[<b><c>]]></a>"));
    std::string sDeep;
    for (int i = 0; i < 1001; ++i)
        sDeep += "<a>";
    EXPECT_TRUE(XmlDepth::IsTooDeep(sDeep));
    EXPECT_FALSE(XmlDepth::IsTooDeep(sDeep.substr(3)));
}

TEST(NameRulesTest, ServerAddressesTakeOnlyTheHostAndRoot)
{
    struct SAddressCase
    {
        const char* url;
        int iProtocol;
        int iPort;
        const char* base;
        const char* root;
    };
    const SAddressCase cases[] = {
        {"example.org", EFWP_Ftp, 0, "ftp://example.org:21", "/"},
        {"ftp://user:secret@example.org:2121/www", EFWP_Ftp, 21, "ftp://example.org:21", "/www/"},
        {"example.org/site/", EFWP_Sftp, 70000, "sftp://example.org:22", "/site/"},
        {"[::1]:8080/dav", EFWP_Https, -1, "https://[::1]:443", "/dav/"},
        {"  example.org  ", EFWP_SslImplicit, 0, "ftps://example.org:990", "/"},
        {"example.org", EFWP_Http, 8080, "http://example.org:8080", "/"},
    };
    for (const SAddressCase& c : cases)
    {
        ServerInfo server;
        server.Url = c.url;
        server.Protocol = c.iProtocol;
        server.port = c.iPort;
        ServerAddress address;
        std::string sError;
        ASSERT_TRUE(address.Parse(server, sError)) << c.url;
        EXPECT_EQ(c.base, address.Base()) << c.url;
        EXPECT_EQ(c.root, address.Root()) << c.url;
    }
    ServerInfo empty;
    ServerAddress address;
    std::string sError;
    EXPECT_FALSE(address.Parse(empty, sError));
    EXPECT_EQ("No server address is set for this task.", sError);

    ServerInfo server;
    server.Url = "example.org/www";
    ASSERT_TRUE(address.Parse(server, sError));
    EXPECT_EQ("/www/a b/", address.Absolute("a b", true));
    EXPECT_EQ("/www/a b/c", address.Absolute("/a b//c/", false));
    EXPECT_EQ("ftp://example.org:21/%2Fwww/a%20b/", address.Url("/www/a b/"));
}

TEST(NameRulesTest, TraceLinesHideSecrets)
{
    const std::pair<const char*, const char*> cases[] = {
        {"> PASS s3cret!", "> PASS ****"},
        {"pass s3cret", "PASS ****"},
        {"> Authorization: Basic dXNlcjpzM2NyZXQ=", "> Authorization: ****"},
        {"proxy-authorization: Digest username=\"u\", response=\"x\"", "proxy-authorization: ****"},
        {"--2024-01-01--  http://user:s3cret@host/page", "--2024-01-01--  http://****@host/page"},
        {"< 230 Login successful.", "< 230 Login successful."},
        {"> PASV", "> PASV"},
    };
    for (const auto& [pIn, pOut] : cases)
        EXPECT_EQ(pOut, TraceSystem::RedactLine(pIn));
}

TEST(NameRulesTest, TheTraceLogIsOwnerOnlyAndStartsAfreshWhenFull)
{
    TestEnvironment env;
    const std::string sLog = env.Root() + "Log/CommLogFile.txt";
    TraceSystem& trace = TraceSystem::GetInstance();
    trace.Init(true, nullptr, "LW", Utf8ToWide(sLog), true, true, false, true);
    trace.SetSizeLimit(200);
    for (int i = 0; i < 10; ++i)
        trace.Write("> PASS secret-" + std::to_string(i));
    struct stat st;
    ASSERT_EQ(0, stat(sLog.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    EXPECT_LE(static_cast<size_t>(st.st_size), 200u + 64u);
    EXPECT_TRUE(Exists(sLog + ".old"));
    EXPECT_EQ(std::string::npos, ReadFileText(sLog).find("secret"));
    EXPECT_NE(std::string::npos, ReadFileText(sLog).find("PASS ****"));
    trace.Init(false, nullptr, "", L"", false, false, false, false);
}
