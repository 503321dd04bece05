/*
 * Builds settings files from SQL and looks into them without going through the store classes.
 * MakeStore creates the tables, OpenStore then opens the same file through a CLogDB, and Exec and
 * Rows change or read it over short-lived connections of their own. Tests can thus compare what
 * the store reports with what the file holds.
 */
#include "StoreFixture.h"

const char* const StoreTest::SCHEMA = R"SQL(
CREATE TABLE TGlobalSettings (IDGlobal INTEGER PRIMARY KEY, GlobalName TEXT, GlobalValue TEXT,
    GlobalFormat INTEGER, GlobalEncrypt INTEGER);
CREATE TABLE TEncryptedTables (IDTable INTEGER PRIMARY KEY, TableName TEXT);
CREATE TABLE TEncryptedFields (IDEncField INTEGER PRIMARY KEY, IDEncTable INTEGER, FieldName TEXT);
CREATE TABLE TServers (IDServer INTEGER PRIMARY KEY, IDApp INTEGER, ServerName TEXT, Url TEXT, ServerUser TEXT,
    ServerPass TEXT, Protocol INTEGER, localDir TEXT, remoteDir TEXT, port INTEGER, connections INTEGER,
    comment TEXT, IDProxy INTEGER, PassiveMode INTEGER, ModDateSet INTEGER, ModDateGet INTEGER);
INSERT INTO TGlobalSettings (IDGlobal, GlobalName, GlobalValue, GlobalFormat, GlobalEncrypt)
    VALUES (1, 'DataBaseVersion', '1.0.10', 2, 0), (2, 'UsesPassword', '0', 0, 0);
)SQL";

// ServerPass is registered twice, under ids 1 and 4, and TProxies is listed although SCHEMA
// creates no such table.
const char* const StoreTest::REGISTRY = R"SQL(
INSERT INTO TEncryptedTables (IDTable, TableName) VALUES (1, 'TServers'), (2, 'TProxies');
INSERT INTO TEncryptedFields (IDEncField, IDEncTable, FieldName) VALUES (1, 1, 'ServerPass'), (2, 2, 'ProxyPass'),
    (3, 1, 'ServerUser'), (4, 1, 'ServerPass');
)SQL";

std::string CLogDB::AllLog() const
{
    std::string s;
    for (const std::string& sLine : m_vLines)
        s += sLine;
    return s;
}

// An SQL error is recorded as a non-fatal failure, so the test goes on after it. An empty path
// stands for the default store file.
void StoreTest::Exec(const std::string& sSQL, const std::string& sPath)
{
    CppSQLite3DB oDB;
    try
    {
        oDB.open((sPath.empty() ? Path() : sPath).c_str());
        oDB.execDML(sSQL.c_str());
    }
    catch (const CppSQLite3Exception& e)
    {
        ADD_FAILURE() << "setup SQL failed: " << e.errorMessage() << "\n" << sSQL;
    }
}

std::string StoreTest::Rows(const std::string& sSQL, const std::string& sPath)
{
    CppSQLite3DB oDB;
    std::string sOut;
    try
    {
        oDB.open((sPath.empty() ? Path() : sPath).c_str());
        // The query ends with the try block, so its statement is finalized before oDB closes.
        CppSQLite3Query q = oDB.execQuery(sSQL.c_str());
        for (bool bFirst = true; !q.eof(); q.nextRow(), bFirst = false)
        {
            if (!bFirst)
                sOut += ";";
            for (int i = 0; i < q.numFields(); ++i)
            {
                if (i > 0)
                    sOut += "|";
                const char* szValue = q.fieldValue(i);
                // Empty text stays empty, which keeps it apart from NULL: the values 1, NULL and
                // '' give "1|~|".
                sOut += szValue ? szValue : "~";
            }
        }
    }
    catch (const CppSQLite3Exception& e)
    {
        ADD_FAILURE() << "check SQL failed: " << e.errorMessage() << "\n" << sSQL;
    }
    return sOut;
}

// The tables come first, as REGISTRY inserts into them.
void StoreTest::MakeStore(bool bRegistry)
{
    Exec(SCHEMA);
    if (bRegistry)
        Exec(REGISTRY);
}

std::unique_ptr<CLogDB> StoreTest::OpenStore(int iBusyMs)
{
    auto pDB = std::make_unique<CLogDB>();
    if (iBusyMs > 0)
        pDB->SetBusyTimeout(iBusyMs);
    // A failed Init marks the test as failed with the log, but the handle is still returned.
    EXPECT_TRUE(pDB->Init(Path())) << pDB->AllLog();
    return pDB;
}

// The texts derive from the name: "web" gives the Url "web.example.org" and the user "user-web".
ServerInfo StoreTest::MakeServer(int iId, const std::string& sName, const std::string& sPass)
{
    ServerInfo oServer;
    oServer.IDServer = iId;
    oServer.ServerName = sName;
    oServer.Url = sName + ".example.org";
    oServer.ServerUser = "user-" + sName;
    oServer.ServerPass = sPass;
    oServer.port = 22;
    return oServer;
}
