// The servers file: export forms, and imports as database before, file and
// mode against database after and report lines.
#include "TransferFixture.h"

#include "ServerInfo.h"

#include <sys/stat.h>

namespace
{
// The texts are built from the name, so a value that ends up in the wrong row or column can be
// told apart. An empty sPass means no password and an iProxy of -1 no proxy.
ServerInfo MakeServer(const std::string& sName, const std::string& sPass, int iProxy)
{
    ServerInfo oServer;
    oServer.ServerName = sName;
    oServer.Url = "ftp." + sName + ".example";
    oServer.ServerUser = "user-" + sName;
    oServer.SetServerPass(sPass, false);
    oServer.Protocol = 2;
    oServer.localDir = "/home/me/" + sName;
    oServer.remoteDir = "/www";
    oServer.port = 2121;
    oServer.connections = 3;
    oServer.comment = "about " + sName;
    oServer.IDProxy = iProxy;
    oServer.PassiveMode = true;
    // This flag differs from the two beside it, so an exchange of upload and download dates shows
    // up in the export.
    oServer.ModDateSet = false;
    oServer.ModDateGet = true;
    return oServer;
}

// Sorting by id puts newly added servers last, so the expected text of an import is the old rows
// followed by the new ones. The password is not among the columns; the tests that need it ask for
// it separately.
const char* const kServerRow = "SELECT ServerName, Url, ServerUser, Protocol, localDir, remoteDir, port, connections, comment, "
                               "IDProxy, PassiveMode, ModDateSet, ModDateGet FROM TServers ORDER BY IDServer";
// IDApp is included because an import must not change which application owns a proxy.
const char* const kProxyRow = "SELECT IDProxy, IDApp, ProxyName, ProxyUrl, ProxyUser, ProxyPort FROM TProxies ORDER BY IDProxy";
} // namespace

// Populate is not part of the set-up: a test calls it itself, so it can work on an empty database
// or first switch m_sDb to another one.
class ServersFileTest : public TransferTest
{
protected:
    // Two proxies of two applications and three servers: one with a password
    // behind the first proxy, one without a password, one whose proxy is gone.
    void Populate()
    {
        // The proxies go in first and get the ids 1 and 2, which the servers below refer to by
        // number.
        AddProxy(1, "office", "proxy.office", "puser", "ppass", 3128);
        AddProxy(2, "home", "proxy.home", "", "", 8080);
        AddServer(MakeServer("alpha", "secret-a", 1));
        AddServer(MakeServer("beta", "", -1));
        // No proxy has the id 77. The export has to leave out the proxy name of this server, and
        // an import has to leave the stored id alone unless it updates the server.
        AddServer(MakeServer("gamma", "secret-g", 77));
    }
};

TEST_F(ServersFileTest, EmptyDatabaseExportsCompactAndStyledForms)
{
    ASSERT_EQ(Export("servers", "out.json").iStatus, 0);
    // An empty database still gives a servers list, but no proxies member. The file form has no
    // spaces between the elements and ends with one line feed.
    EXPECT_EQ(ReadFileText(Path("out.json")), "{\"applicationname\":\"Quenbrook Loomwright\",\"servers\":[]}\n");
    struct stat oStat;
    ASSERT_EQ(stat(Path("out.json").c_str(), &oStat), 0);
    EXPECT_EQ(oStat.st_mode & 0777, 0600u);

    // An empty file name sends the document to standard output, where it is indented by three
    // spaces instead of compact.
    const SChildResult oStyled = Export("servers", "");
    EXPECT_EQ(oStyled.iStatus, 0);
    const std::string sTail = "Password protected : no.\n\nOutput:\n{\n   \"applicationname\" : \"Quenbrook Loomwright\",\n"
                              "   \"servers\" : []\n}\n";
    // The sizes are unsigned. If the output were shorter than the tail, the subtraction below
    // would wrap round and substr would throw, so the test stops here first.
    ASSERT_GE(oStyled.sOut.size(), sTail.size());
    EXPECT_EQ(oStyled.sOut.substr(oStyled.sOut.size() - sTail.size()), sTail);
}

TEST_F(ServersFileTest, ExportCarriesEveryServerAndProxyAsTheFormatSays)
{
    Populate();
    ASSERT_EQ(Export("servers", "out.json").iStatus, 0);
    const Json::Value oRoot = Parse(ReadFileText(Path("out.json")));
    ASSERT_EQ(oRoot["servers"].size(), 3u);
    const Json::Value& rAlpha = oRoot["servers"][0];
    // The names come back sorted, not in the order of the file, and the whole list is compared: a
    // missing member fails as much as an extra one.
    EXPECT_EQ(rAlpha.getMemberNames(),
              (std::vector<std::string>{"comment", "connections", "localdir", "moddatedown", "moddateup", "name", "passwrd",
                                        "port", "proto", "proxy", "remotedir", "url", "usepassive", "user"}));
    EXPECT_EQ(rAlpha["passwrd"].asString(), "secret-a");
    EXPECT_EQ(rAlpha["proxy"].asString(), "office");
    // The type is checked as well because asInt would also turn a JSON true into 1, while the
    // format wants the number.
    EXPECT_TRUE(rAlpha["usepassive"].isInt() && rAlpha["usepassive"].asInt() == 1);
    EXPECT_TRUE(rAlpha["moddateup"].isInt() && rAlpha["moddateup"].asInt() == 0);
    EXPECT_EQ(rAlpha["port"].asInt(), 2121);
    EXPECT_FALSE(oRoot["servers"][1].isMember("passwrd")) << "empty server password";
    EXPECT_TRUE(oRoot["servers"][1].isMember("user"));
    EXPECT_FALSE(oRoot["servers"][2].isMember("proxy")) << "dangling proxy id";
    ASSERT_EQ(oRoot["proxies"].size(), 2u);
    EXPECT_EQ(oRoot["proxies"][0].getMemberNames(), (std::vector<std::string>{"id", "name", "passwrd", "port", "proxy", "user"}));
    EXPECT_EQ(oRoot["proxies"][0]["passwrd"].asString(), "ppass");
    // The lists treat an empty password differently: a server leaves the member out, a proxy
    // writes it as an empty string.
    EXPECT_TRUE(oRoot["proxies"][1]["passwrd"].isString() && oRoot["proxies"][1]["passwrd"].asString().empty());

    ASSERT_EQ(Export("servers", "secure.json", {"-s"}).iStatus, 0);
    const Json::Value oSecure = Parse(ReadFileText(Path("secure.json")));
    // The secure form has to drop the user name along with the password, in both lists.
    for (const char* szList : {"servers", "proxies"})
    {
        for (const Json::Value& rElement : oSecure[szList])
            EXPECT_FALSE(rElement.isMember("user") || rElement.isMember("passwrd")) << szList;
    }
}

TEST_F(ServersFileTest, SkipImportOfItsOwnExportChangesNothing)
{
    Populate();
    ASSERT_EQ(Export("servers", "out.json").iStatus, 0);
    const std::string sServers = Rows(kServerRow);
    const std::string sProxies = Rows(kProxyRow);
    const SChildResult oResult = Import("servers", "out.json");
    EXPECT_EQ(oResult.iStatus, 0) << oResult.sOut;
    // Proxies are reported before servers, and the verb is filled with dots to 14 characters:
    // "skipping" has 8 letters and gets 6 dots, "adding" has 6 and gets 8.
    EXPECT_NE(oResult.sOut.find("\nProxies:\nskipping......office\nskipping......home\n\nServers:\nskipping......alpha\n"
                                "skipping......beta\nskipping......gamma\n"),
              std::string::npos)
        << oResult.sOut;
    EXPECT_EQ(Rows(kServerRow), sServers);
    EXPECT_EQ(Rows(kProxyRow), sProxies);
}

TEST_F(ServersFileTest, ImportsAsFileAndModeSay)
{
    struct SCase
    {
        const char* szName;
        std::string sFile;
        std::vector<std::string> vMode;
        std::string sReport;
        // Left empty when the servers must come out as they went in.
        std::string sServers; // name|url|user|port|connections|IDProxy|PassiveMode
        std::string sProxies; // IDProxy|IDApp|name|url|user|port
    };
    const std::string kBefore = "1|1|office|proxy.office|puser|3128\n2|2|home|proxy.home||8080\n";
    // An update that names no proxy sets alpha's IDProxy from 1 to -1, while url, user and
    // connections stay. Two new servers of one name are both added, but a second proxy of one name
    // updates the first: "new" ends as 3|-1|new|n2|u|1, with the port of the first entry, the url
    // and user of the second, and owner -1. The server epsilon then gets the id 3 of that proxy.
    const std::vector<SCase> vCases = {
        {"update carrying only name and port",
         R"({"servers":[{"name":"alpha","port":99}]})",
         {"-m", "update"},
         "\nProxies - none\n\nServers:\nupdating......alpha\n",
         "alpha|ftp.alpha.example|user-alpha|99|3|-1|1\nbeta|ftp.beta.example|user-beta|2121|3|-1|1\n"
         "gamma|ftp.gamma.example|user-gamma|2121|3|77|1\n",
         kBefore},
        {"new server takes empty text and 0",
         R"({"servers":[{"name":"delta"},{"name":"delta","url":"d2"}]})",
         {},
         "\nServers:\nadding........delta\nadding........delta\n",
         "alpha|ftp.alpha.example|user-alpha|2121|3|1|1\nbeta|ftp.beta.example|user-beta|2121|3|-1|1\n"
         "gamma|ftp.gamma.example|user-gamma|2121|3|77|1\ndelta|||0|0|-1|0\ndelta|d2||0|0|-1|0\n",
         kBefore},
        {"proxy named twice, server naming the new proxy",
         R"({"proxies":[{"name":"new","proxy":"n1","port":1},{"name":"new","proxy":"n2","user":"u"}],)"
         R"("servers":[{"name":"epsilon","proxy":"new"}]})",
         {"-m", "update"},
         "\nProxies:\nadding........new\nupdating......new\n\nServers:\nadding........epsilon\n",
         "alpha|ftp.alpha.example|user-alpha|2121|3|1|1\nbeta|ftp.beta.example|user-beta|2121|3|-1|1\n"
         "gamma|ftp.gamma.example|user-gamma|2121|3|77|1\nepsilon|||0|0|3|0\n",
         kBefore + "3|-1|new|n2|u|1\n"},
        {"update of proxies keeps their owners",
         R"({"proxies":[{"name":"office","port":1},{"name":"home","proxy":"h2"}]})",
         {"-m", "update"},
         "\nProxies:\nupdating......office\nupdating......home\n\nServers - none\n",
         "",
         "1|1|office|proxy.office|puser|1\n2|2|home|h2||8080\n"},
        {"skip of proxies keeps their owners",
         R"({"proxies":[{"name":"office","port":1}]})",
         {},
         "\nProxies:\nskipping......office\n\nServers - none\n",
         "",
         kBefore},
    };
    const std::string sServerRow =
        "SELECT ServerName, Url, ServerUser, port, connections, IDProxy, PassiveMode FROM TServers ORDER BY IDServer";
    for (const SCase& rCase : vCases)
    {
        // A fresh database for each case lets the ids start over, so the expected 3 for a new
        // proxy does not depend on the cases before it.
        m_sDb = MakeDatabase(std::string("case-") + std::to_string(&rCase - &vCases[0]) + ".qbs");
        Populate();
        const std::string sServersBefore = Rows(sServerRow);
        const std::string sFile = m_env.WriteFile("in.json", rCase.sFile);
        const SChildResult oResult = Import("servers", sFile, rCase.vMode);
        EXPECT_EQ(oResult.iStatus, 0) << rCase.szName << oResult.sOut;
        EXPECT_NE(oResult.sOut.find(rCase.sReport), std::string::npos) << rCase.szName << "\n" << oResult.sOut;
        EXPECT_EQ(Rows(sServerRow), rCase.sServers.empty() ? sServersBefore : rCase.sServers) << rCase.szName;
        EXPECT_EQ(Rows(kProxyRow), rCase.sProxies) << rCase.szName;
        // Each application still lists its own proxy.
        EXPECT_EQ(ProxyNamesOf(1).at(0), "office") << rCase.szName;
        // Access through at makes an empty list throw and fail the test, where an index would read
        // past the end.
        EXPECT_EQ(ProxyNamesOf(2).at(0), "home") << rCase.szName;
    }
}

TEST_F(ServersFileTest, UpdateWithoutUserOrPasswordKeepsTheStoredOnes)
{
    Populate();
    // The stored form of the password is compared before and after; the export further down then
    // shows that it still reads back as the plain text.
    const std::string sPassBefore = Rows("SELECT ServerPass FROM TServers WHERE ServerName='alpha'");
    // The file moves alpha from proxy 1 to proxy 2 by naming "home", a proxy it does not carry
    // itself, so the name has to be found among the stored ones. For "office" it carries only a
    // user.
    const std::string sFile = m_env.WriteFile("in.json", R"({"servers":[{"name":"alpha","url":"new.url","proxy":"home"}],)"
                                                         R"("proxies":[{"name":"office","user":"u2"}]})");
    ASSERT_EQ(Import("servers", sFile, {"-m", "update"}).iStatus, 0);
    EXPECT_EQ(Rows("SELECT Url, ServerUser, IDProxy FROM TServers WHERE ServerName='alpha'"), "new.url|user-alpha|2\n");
    EXPECT_EQ(Rows("SELECT ServerPass FROM TServers WHERE ServerName='alpha'"), sPassBefore);
    ASSERT_EQ(Export("servers", "out.json").iStatus, 0);
    const Json::Value oRoot = Parse(ReadFileText(Path("out.json")));
    EXPECT_EQ(oRoot["servers"][0]["passwrd"].asString(), "secret-a");
    EXPECT_EQ(oRoot["proxies"][0]["user"].asString(), "u2");
    EXPECT_EQ(oRoot["proxies"][0]["passwrd"].asString(), "ppass") << "an absent passwrd no longer empties it";
}
