#pragma once

#include "CppSQLite3.h"
#include "ServerInfo.h"
#include "ServersInfo.h"
#include "SharedSettsDB.h"
#include "TestEnvironment.h"

#include <memory>
#include <string>
#include <vector>

// A store handle whose log lines are kept for the test.
class CLogDB : public SharedSettsDB
{
public:
    void SendToLog(const std::string& sText) override { m_vLines.push_back(sText); }
    std::string AllLog() const;
    std::vector<std::string> m_vLines;
};

// Settings files built from SQL in a per-test folder.
class StoreTest : public IsolatedTest
{
protected:
    static const char* const SCHEMA;
    static const char* const REGISTRY;

    std::string Path() const { return m_env.Root() + "SharedSettings.qbs"; }
    // Runs SQL on the file through a connection of its own.
    void Exec(const std::string& sSQL, const std::string& sPath = std::string());
    // The rows of a query as "a|b;c|d" (NULL as "~").
    std::string Rows(const std::string& sSQL, const std::string& sPath = std::string());
    void MakeStore(bool bRegistry = true);
    std::unique_ptr<CLogDB> OpenStore(int iBusyMs = 0);
    static ServerInfo MakeServer(int iId, const std::string& sName, const std::string& sPass = std::string());
};
