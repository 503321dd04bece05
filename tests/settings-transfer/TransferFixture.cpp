/*
 * Gives the transfer tests a settings file to work on, ways to fill and read it, and runs of the
 * tool as a child process. SetUp puts the file's path in m_sDb, and the other helpers take it from
 * there. Export and Import turn their arguments into a command line and hand it to Run. The store
 * and SQL helpers open a connection of their own and let it go before returning, so test and tool
 * meet in the file alone.
 */
#include "TransferFixture.h"

#include "CppSQLite3.h"
#include "ProxiesInfo.h"
#include "ServersInfo.h"
#include "SharedSettsDB.h"

#include <fstream>
#include <memory>

void TransferTest::SetUp()
{
    m_sDb = MakeDatabase("settings.qbs");
}

std::string TransferTest::MakeDatabase(const std::string& sName)
{
    const std::string sPath = Path(sName);
    {
        // The block closes both streams before the store opens the copy; without it, bytes could
        // still sit in the output buffer.
        std::ifstream oIn(TestEnvironment::ResourcesFolder() + "SharedSettings.qbs", std::ios::binary);
        std::ofstream oOut(sPath, std::ios::binary);
        oOut << oIn.rdbuf();
    }
    SharedSettsDB oStore;
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros need a function returning void
    // and this one returns the path.
    EXPECT_TRUE(oStore.Init(sPath));
    EXPECT_TRUE(oStore.ExecDML("INSERT INTO TApplications (IDApp, AppName, AppVersion, UsesCommonEditor, UsesCommonServers, "
                               "UsesCommonProxies, UsesCommonTemplates) VALUES (1, 'Quenbrook Loomwright', '2.0', 0, 0, 0, "
                               "0), (2, 'Other App', '1.0', 0, 0, 0, 0)"));
    return sPath;
}

SChildResult TransferTest::Run(const std::vector<std::string>& vArgs,
                               const std::map<std::string, std::optional<std::string>>& mEnv, const std::string& sStdoutFile)
{
    SChildRun oRun;
    oRun.sProgram = SETTINGS_TRANSFER_PATH;
    oRun.vArgv = {"settings-transfer"};
    oRun.vArgv.insert(oRun.vArgv.end(), vArgs.begin(), vArgs.end());
    oRun.sFolder = m_env.Root();
    oRun.mEnv = mEnv;
    // A password entry from the caller stays as given, even an explicit nullopt; without one, the
    // key is added with no value.
    if (oRun.mEnv.count("SETTINGS_TRANSFER_PASSWORD") == 0)
        oRun.mEnv["SETTINGS_TRANSFER_PASSWORD"] = std::nullopt;
    oRun.sStdoutFile = sStdoutFile;
    // Far beyond any run's need: only a hang reaches it.
    oRun.iDeadlineMs = 60000;
    return RunChild(oRun);
}

SChildResult TransferTest::Export(const std::string& sKind, const std::string& sFile, const std::vector<std::string>& vMore)
{
    std::vector<std::string> vArgs = {"-e", sKind, "-n", kApp, "-c", m_sDb};
    if (!sFile.empty())
        vArgs.insert(vArgs.end(), {"-f", sFile});
    vArgs.insert(vArgs.end(), vMore.begin(), vMore.end());
    return Run(vArgs);
}

SChildResult TransferTest::Import(const std::string& sKind, const std::string& sFile, const std::vector<std::string>& vMore)
{
    std::vector<std::string> vArgs = {"-i", sKind, "-n", kApp, "-c", m_sDb, "-f", sFile};
    vArgs.insert(vArgs.end(), vMore.begin(), vMore.end());
    return Run(vArgs);
}

void TransferTest::AddProxy(int iApp, const std::string& sName, const std::string& sUrl, const std::string& sUser,
                            const std::string& sPass, int iPort)
{
    SharedSettsDB oStore;
    ASSERT_TRUE(oStore.Init(m_sDb));
    ProxiesInfo oProxies;
    oProxies.OpenDB(&oStore, iApp);
    // The current list is read, extended and written back in one piece, because SetProxyList takes
    // a list and not a single record.
    std::vector<ProxyInfo> vList = oProxies.GetProxies();
    ProxyInfo oProxy;
    oProxy.SetProxy(sName, sUrl, sUser, sPass, iPort);
    vList.push_back(oProxy);
    ASSERT_TRUE(oProxies.SetProxyList(vList));
}

void TransferTest::AddServer(const ServerInfo& rServer)
{
    SharedSettsDB oStore;
    ASSERT_TRUE(oStore.Init(m_sDb));
    ServersInfo oServers;
    oServers.OpenDB(&oStore, 1);
    std::vector<ServerInfo> vList = oServers.GetServerList(false);
    vList.push_back(rServer);
    ASSERT_TRUE(oServers.SetServerList(vList));
}

void TransferTest::Exec(const std::string& sSQL)
{
    Exec(m_sDb, sSQL);
}

void TransferTest::Exec(const std::string& sDb, const std::string& sSQL)
{
    CppSQLite3DB oDB;
    oDB.open(sDb.c_str());
    oDB.execDML(sSQL.c_str());
    oDB.close();
}

// Builds one line per row, with | between fields. Rows (1, NULL) and (2, 'x') give
// "1|NULL\n2|x\n", and a query without rows gives an empty string.
std::string TransferTest::Rows(const std::string& sDb, const std::string& sSQL)
{
    CppSQLite3DB oDB;
    oDB.open(sDb.c_str());
    CppSQLite3Table oTable = oDB.getTable(sSQL.c_str());
    std::string sOut;
    for (int r = 0; r < oTable.numRows(); ++r)
    {
        oTable.setRow(r);
        for (int f = 0; f < oTable.numFields(); ++f)
        {
            if (f > 0)
                sOut += "|";
            // A null pointer stands for SQL NULL here and must not be appended to a std::string,
            // hence the substitute word.
            const char* szValue = oTable.fieldValue(f);
            sOut += szValue ? szValue : "NULL";
        }
        sOut += "\n";
    }
    oDB.close();
    return sOut;
}

std::vector<std::string> TransferTest::ProxyNamesOf(int iApp)
{
    SharedSettsDB oStore;
    EXPECT_TRUE(oStore.Init(m_sDb));
    ProxiesInfo oProxies;
    oProxies.OpenDB(&oStore, iApp);
    std::vector<std::string> vNames;
    for (const ProxyInfo& rProxy : oProxies.GetProxies())
        vNames.push_back(rProxy.ProxyName);
    return vNames;
}

Json::Value TransferTest::Parse(const std::string& sText)
{
    Json::CharReaderBuilder oBuilder;
    std::unique_ptr<Json::CharReader> pReader(oBuilder.newCharReader());
    Json::Value oRoot;
    std::string sErrors;
    EXPECT_TRUE(pReader->parse(sText.data(), sText.data() + sText.size(), &oRoot, &sErrors)) << sErrors;
    return oRoot;
}

bool TransferTest::PythonLoads(const std::string& sFile, std::string& rsWhy)
{
    SChildRun oRun;
    oRun.sProgram = PYTHON3_PATH;
    // After -c, Python puts the next argument in sys.argv[1], so the path needs no quoting inside
    // the script. Invalid JSON raises an exception, which ends Python with a nonzero status and a
    // traceback on stderr.
    oRun.vArgv = {"python3", "-c", "import json, sys\nwith open(sys.argv[1], encoding='utf-8') as f: json.load(f)", sFile};
    const SChildResult oResult = RunChild(oRun);
    rsWhy = oResult.sErr;
    return oResult.iStatus == 0;
}
