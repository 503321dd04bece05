// The colours file, files that must be refused whole, writes that fail for
// real, and round trips between databases through both documents.
#include "TransferFixture.h"

#include "ServerInfo.h"

#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
// Sorted in SQL, so the results of two databases can be compared as plain text whatever order the
// rows were stored in.
const char* const kTypeRow = "SELECT TypeIndex, TypeName, Foreground, Background, Fontname, Fontsize, FontStyle, "
                             "LetterCase, IDLang FROM TEditorTypes ORDER BY TypeIndex, IDEditorType";
const char* const kExtraRow = "SELECT IDLang, SettName, DisplayName, Foreground, Background, Fontname, Fontsize, "
                              "Fontstyle FROM TEditorExtraSetts ORDER BY IDLang, SettName";
} // namespace

TEST_F(TransferTest, ColoursExportHoldsEveryTypeAndExtraInOrder)
{
    ASSERT_EQ(Export("colors", "out.lwct").iStatus, 0);
    const Json::Value oRoot = Parse(ReadFileText(Path("out.lwct")));
    EXPECT_EQ(oRoot.getMemberNames(), (std::vector<std::string>{"applicationname", "extras", "types"}));
    // Rows ends each row with a newline, so the count from the document gets one too before the
    // comparison.
    EXPECT_EQ(std::to_string(oRoot["types"].size()) + "\n", Rows("SELECT COUNT(*) FROM TEditorTypes"));
    EXPECT_EQ(std::to_string(oRoot["extras"].size()) + "\n", Rows("SELECT COUNT(*) FROM TEditorExtraSetts"));
    EXPECT_EQ(oRoot["types"][0].getMemberNames(),
              (std::vector<std::string>{"background", "case", "fontname", "fontsize", "fontstyle", "foreground", "index",
                                        "languageid", "name"}));
    // Starting below the first index and demanding a strict increase checks the order and rules
    // out a repeated index in one pass.
    int iLast = -1;
    for (const Json::Value& rType : oRoot["types"])
    {
        EXPECT_GT(rType["index"].asInt(), iLast);
        iLast = rType["index"].asInt();
    }

    // An absent table and an empty one are told apart in the export: the dropped extras leave no
    // member at all, while the emptied types are written as null.
    Exec("DROP TABLE TEditorExtraSetts");
    Exec("DELETE FROM TEditorTypes");
    ASSERT_EQ(Export("colors", "bare.lwct").iStatus, 0);
    EXPECT_EQ(ReadFileText(Path("bare.lwct")), "{\"applicationname\":\"Quenbrook Loomwright\",\"types\":null}\n");
    // The full file exported earlier still carries extras. With their table gone the import must
    // succeed all the same and not announce that step.
    const SChildResult oImport = Import("colors", Path("out.lwct"));
    EXPECT_EQ(oImport.iStatus, 0);
    EXPECT_EQ(oImport.sOut.find("Importing Extra Color settings."), std::string::npos);
}

TEST_F(TransferTest, ShippedThemesImportAndExportUnchanged)
{
    // Both themes go into the same database one after the other, so the second import has to
    // replace what the first left behind for its export to match.
    for (const char* szTheme : {"Midnight", "Light"})
    {
        const std::string sTheme = TestEnvironment::ResourcesFolder() + "ColorSchemes/" + szTheme + ".lwct";
        const SChildResult oImport = Import("colors", sTheme);
        EXPECT_EQ(oImport.iStatus, 0) << szTheme << oImport.sOut;
        EXPECT_NE(oImport.sOut.find("Importing Colors\nImporting Extra Color settings.\n"), std::string::npos);
        ASSERT_EQ(Export("colors", "again.lwct").iStatus, 0);
        // Compares bytes, so number format, member order and the final newline must survive the
        // trip along with the colours.
        EXPECT_EQ(ReadFileText(Path("again.lwct")), ReadFileText(sTheme)) << szTheme;
    }
}

TEST_F(TransferTest, ColoursImportUpdatesOnlyWhatTheFileCarries)
{
    const std::string sTypes = Rows(kTypeRow);
    const std::string sFirst = Rows("SELECT TypeIndex, Fontsize FROM TEditorTypes ORDER BY TypeIndex LIMIT 1");
    // The row reads like "1|10" plus a newline; the part before the bar is the type's index, here
    // "1".
    const std::string sIndex = sFirst.substr(0, sFirst.find('|'));
    // The file mixes comments with JSON, gives the first type nothing but a foreground, and names
    // an index that the last checks show is not in the table.
    const std::string sFile = m_env.WriteFile(
        "in.lwct",
        "// a hand-made theme\n{\n  \"types\": [ {\"index\": " + sIndex +
            ", \"foreground\": 255}, {\"index\": 987654, \"name\": \"none\"} ],\n  /* no extras */ \"extras\": []\n}\n");
    const SChildResult oResult = Import("colors", sFile);
    EXPECT_EQ(oResult.iStatus, 0) << oResult.sOut;
    EXPECT_NE(oResult.sOut.find("Importing Colors\nImporting Extra Color settings.\n"), std::string::npos);
    // The file has no fontsize member, so the stored size must stay; a missing member must not be
    // written as 0.
    EXPECT_EQ(Rows("SELECT TypeIndex, Fontsize FROM TEditorTypes ORDER BY TypeIndex LIMIT 1"), sFirst);
    EXPECT_EQ(Rows("SELECT Foreground FROM TEditorTypes WHERE TypeIndex=" + sIndex), "255\n");
    // An unknown index is passed over: the import still returns 0, but it adds no row.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TEditorTypes WHERE TypeIndex=987654"), "0\n");
    // Holds if all types still have IDApp -1, so the import changed the rows in place and made no
    // copies under another application number.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TEditorTypes"), Rows("SELECT COUNT(*) FROM TEditorTypes WHERE IDApp=-1"));
}

TEST_F(TransferTest, RefusedFilesChangeNoByteOfTheDatabase)
{
    mkdir(Path("folder.json").c_str(), 0700);
    struct SCase
    {
        const char* szKind;
        std::string sText; // empty: the folder
        std::string sMessage;
    };
    // The expected texts name the exact place, as in servers[1] for the second element. The
    // numbers sit at the edges: 2147483648 is one more than an int can hold and 4294967296 is
    // 2^32, which would become 0 if cut to 32 bits; 1.0 is refused because an integer is demanded,
    // not just a whole value. The binary case passes its length, since a plain C string would end
    // at the first zero byte, after eight.
    const std::vector<SCase> vCases = {
        {"servers", "this is not JSON", "Import os Servers failed: "},
        {"servers", "", "Import os Servers failed: * Line 1, Column 1"},
        {"colors", "{\"types\": [", "Import of Colors failed: "},
        {"colors", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 12), "Import of Colors failed: "},
        {"servers", "{\"servers\": []} trailing", "Import os Servers failed: "},
        {"servers", "[]", "not a JSON object"},
        {"servers", R"({"servers":[{"name":"a"},3]})", "servers[1]: object expected"},
        {"servers", R"({"servers":[{"name":"a","port":"21"}]})", "servers[0].port: integer expected"},
        {"servers", R"({"servers":[{"name":"a","port":1.0}]})", "servers[0].port: integer expected"},
        {"servers", R"({"servers":[{"name":"a","usepassive":true}]})", "servers[0].usepassive: integer expected"},
        {"servers", R"({"servers":[{"name":"a","port":4294967296}]})", "servers[0].port: integer out of range"},
        {"servers", R"({"servers":[{"name":"a","port":2147483648}]})", "servers[0].port: integer out of range"},
        {"servers", R"({"servers":[{"url":"a"}]})", "servers[0].name: missing"},
        {"servers", R"({"proxies":[{"name":7}]})", "proxies[0].name: string expected"},
        {"servers", R"({"servers":[{"name":"a\u0000b"}]})", "servers[0].name: text holding a NUL"},
        {"colors", R"({"types":[{"index":1,"fontstyle":-1}]})", "types[0].fontstyle: must not be negative"},
        {"colors", R"({"types":[{"name":"x"}]})", "types[0].index: missing"},
        {"colors", R"({"extras":[{"langid":1}]})", "extras[0].settingname: missing"},
        {"colors", R"({"extras":[{"settingname":"Caret"}]})", "extras[0].langid: missing"},
        {"colors", R"({"types":[{"index":"1"}]})", "types[0].index: integer expected"},
        {"colors", "FOLDER", "Import of Colors failed: not a regular file"},
    };
    // Taken once before the loop, so each case is measured against the untouched database and not
    // against the result of the case before it.
    const std::string sBefore = Bytes();
    for (const SCase& rCase : vCases)
    {
        // The vector is contiguous and rCase is a reference into it, so the pointer difference is
        // the case's index.
        const std::string sLabel = "case " + std::to_string(&rCase - &vCases[0]);
        const std::string sFile = rCase.sText == "FOLDER" ? Path("folder.json") : m_env.WriteFile("bad.json", rCase.sText);
        const SChildResult oResult = Import(rCase.szKind, sFile);
        EXPECT_EQ(oResult.iStatus, 6) << sLabel;
        EXPECT_NE(oResult.sOut.find(rCase.sMessage), std::string::npos) << sLabel << "\n" << oResult.sOut;
        // A byte comparison is stricter than looking at rows: even a write that restored the old
        // values could show up here.
        EXPECT_EQ(Bytes(), sBefore) << sLabel;
    }
}

TEST_F(TransferTest, AFailingStoreWriteRollsBackTheWholeImport)
{
    AddProxy(1, "office", "proxy.office", "u", "p", 3128);
    ServerInfo oServer;
    oServer.ServerName = "alpha";
    AddServer(oServer);
    // Makes SQLite itself refuse the update of the server row, so the failure comes in the middle
    // of an import whose file is perfectly valid.
    Exec("CREATE TRIGGER no_server_updates BEFORE UPDATE ON TServers BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Must follow the trigger, because creating it changes the database file too.
    const std::string sBefore = Bytes();
    const std::string sFile = m_env.WriteFile(
        "in.json", R"({"proxies":[{"name":"office","port":1},{"name":"added","proxy":"x"}],"servers":[{"name":"alpha"}]})");
    const SChildResult oResult = Import("servers", sFile, {"-m", "update"});
    EXPECT_EQ(oResult.iStatus, 6);
    EXPECT_NE(oResult.sOut.find("Import os Servers failed: "), std::string::npos) << oResult.sOut;
    // The file sets office to port 1 and adds a second proxy. One row with 3128 shows that neither
    // change outlived the failed server update.
    EXPECT_EQ(Rows("SELECT ProxyName, ProxyPort FROM TProxies"), "office|3128\n");
    EXPECT_EQ(Bytes(), sBefore);
}

TEST_F(TransferTest, ExportsThatCannotBeWrittenFailAndKeepTheOldFile)
{
    const std::string sOld = m_env.WriteFile("old.lwct", "old content\n");
    mkdir(Path("folder.lwct").c_str(), 0700);
    // Two targets that cannot become a file: one whose parent folder does not exist, and one that
    // is itself a folder.
    for (const std::string& sTarget : {Path("missing/out.lwct"), Path("folder.lwct")})
    {
        const SChildResult oResult = Export("colors", sTarget);
        EXPECT_EQ(oResult.iStatus, 6) << sTarget;
        EXPECT_NE(oResult.sErr.find("Data file `" + sTarget + "' could not be written: "), std::string::npos) << oResult.sErr;
    }
    // Root ignores permission bits, so the read-only folder would not stop the write and the case
    // would prove nothing.
    if (geteuid() != 0)
    {
        // A folder that refuses the temporary file: the old file stays whole.
        chmod(m_env.Root().c_str(), 0500);
        const SChildResult oResult = Export("servers", sOld);
        // Write permission comes back before the checks, so the folder is usable again whatever
        // they find.
        chmod(m_env.Root().c_str(), 0700);
        EXPECT_EQ(oResult.iStatus, 6);
        EXPECT_EQ(ReadFileText(sOld), "old content\n");
    }

    // Opening /dev/full works but writing to it fails as on a full disk, so the error appears when
    // the output is written. Standard output is named `-' in the message.
    const SChildResult oFull = Run({"-e", "colors", "-n", kApp, "-c", m_sDb}, {}, "/dev/full");
    EXPECT_EQ(oFull.iStatus, 6);
    EXPECT_NE(oFull.sErr.find("Data file `-' could not be written: "), std::string::npos) << oFull.sErr;
}

TEST_F(TransferTest, RoundTripCarriesEveryRowIntoAFreshDatabase)
{
    // Umlauts, Chinese characters and a long dash run through names, users, passwords and
    // comments, so any step that mishandles UTF-8 spoils a later comparison.
    AddProxy(1, "Büro-Proxy", "proxy.example", "pü", "pässwort", 3128);
    AddProxy(2, "other", "o.example", "", "", 1);
    ServerInfo oServer;
    oServer.ServerName = "Übersee 服务器";
    oServer.Url = "ftp.example";
    oServer.ServerUser = "jörg";
    oServer.SetServerPass("geheim", false);
    oServer.comment = "Kommentar — mit Gedankenstrich";
    // Ties the server to the first proxy; the link is checked by proxy name after the import.
    oServer.IDProxy = 1;
    oServer.port = 990;
    oServer.PassiveMode = true;
    AddServer(oServer);
    Exec("UPDATE TEditorTypes SET Fontname='Schrift Ä', Foreground=123456 WHERE TypeIndex IN (SELECT MIN(TypeIndex) FROM "
         "TEditorTypes)");
    ASSERT_EQ(Export("servers", "servers.json").iStatus, 0);
    ASSERT_EQ(Export("colors", "colours.lwct").iStatus, 0);
    const SChildResult oStyled = Export("colors", "");
    // With no target file the document follows a marker in the printed text. The marker is nine
    // characters long, two newlines and "Output:", hence the 9.
    const std::string sStyled = m_env.WriteFile("styled.json", oStyled.sOut.substr(oStyled.sOut.find("\nOutput:\n") + 9));
    for (const std::string& sFile : {Path("servers.json"), Path("colours.lwct"), sStyled})
    {
        std::string sWhy;
        // A second JSON parser reads the files, so a document that suits just the program's own
        // reader is noticed.
        EXPECT_TRUE(PythonLoads(sFile, sWhy)) << sFile << ": " << sWhy;
    }

    const std::string sSource = m_sDb;
    // The helpers work on m_sDb, so from here on they use the fresh database, while sSource keeps
    // the path of the old one for the comparison.
    m_sDb = MakeDatabase("fresh.qbs");
    ASSERT_EQ(Import("servers", Path("servers.json")).iStatus, 0);
    // The colours come from the printed form, so that variant is proved to be importable too.
    ASSERT_EQ(Import("colors", sStyled).iStatus, 0);
    // A server's proxy is looked up by name, because its number may differ in the new database.
    // Passwords are not among these columns; the second export below checks them.
    for (const char* szSQL :
         {"SELECT ServerName, Url, ServerUser, Protocol, localDir, remoteDir, port, connections, comment, PassiveMode, "
          "ModDateSet, ModDateGet, (SELECT ProxyName FROM TProxies p WHERE p.IDProxy=s.IDProxy) FROM TServers s",
          "SELECT ProxyName, ProxyUrl, ProxyUser, ProxyPort FROM TProxies ORDER BY IDProxy", kTypeRow, kExtraRow})
        EXPECT_EQ(Rows(m_sDb, szSQL), Rows(sSource, szSQL)) << szSQL;
    ASSERT_EQ(Export("servers", "again.json").iStatus, 0);
    const Json::Value oAgain = Parse(ReadFileText(Path("again.json")));
    EXPECT_EQ(oAgain["servers"][0]["passwrd"].asString(), "geheim");
    EXPECT_EQ(oAgain["proxies"][0]["passwrd"].asString(), "pässwort");
    EXPECT_EQ(oAgain["servers"][0]["name"].asString(), "Übersee 服务器");
}

TEST_F(TransferTest, AnImportWaitsForAnotherProgramsWriteLock)
{
    // The other program holds the write lock for a while, then commits.
    const std::string sSaid = Path("holder.out");
    SChildRun oHolder;
    oHolder.sProgram = LOCK_HOLDER_PATH;
    oHolder.vArgv = {"holder", m_sDb, "1500", "INSERT INTO TProxies (IDProxy, IDApp, ProxyName) VALUES (9, 2, 'theirs')"};
    oHolder.sStdoutFile = sSaid;
    // The file must exist before the child starts, since RunChild opens the given output file
    // without creating it.
    m_env.WriteFile("holder.out", "");
    // RunChild returns when the child has ended, so it needs its own thread. The thread uses
    // oHolder by reference, which therefore has to live until the join.
    std::thread oThread([&] { RunChild(oHolder); });
    // Waits up to 200 x 20 ms = 4 seconds for the holder to report its lock; an import started
    // earlier could finish before there was anything to wait for.
    for (int i = 0; i < 200 && ReadFileText(sSaid).find("locked") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string sFile = m_env.WriteFile("in.json", R"({"proxies":[{"name":"mine","proxy":"m"}]})");
    const SChildResult oResult = Import("servers", sFile);
    // Joined before the checks and with no fatal assertion in between: leaving the scope with the
    // thread unjoined would end the whole test program.
    oThread.join();
    EXPECT_EQ(oResult.iStatus, 0) << oResult.sOut << oResult.sErr;
    // The holder's row has number 9, so 10 for the new proxy shows that the import chose its
    // number after that row was committed, not from an earlier look at the table.
    EXPECT_EQ(Rows("SELECT IDProxy, ProxyName FROM TProxies ORDER BY IDProxy"), "9|theirs\n10|mine\n");
}
