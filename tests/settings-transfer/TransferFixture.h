#pragma once

#include "ChildRun.h"
#include "TestEnvironment.h"

#include <json/json.h>

#include <string>
#include <vector>

class ServerInfo;

// A settings file copied from the build's seed, with two applications, and
// runs of the built settings-transfer on it in the test's own folder.
class TransferTest : public IsolatedTest
{
protected:
    static constexpr const char* kApp = "Quenbrook Loomwright";

    void SetUp() override;

    // Copies the seed to a new file with the two applications registered
    // and opens it once through the store, as the application would.
    std::string MakeDatabase(const std::string& sName);

    // Runs the tool in the test's folder.
    SChildResult Run(const std::vector<std::string>& vArgs, const std::map<std::string, std::optional<std::string>>& mEnv = {},
                     const std::string& sStdoutFile = "");
    SChildResult Export(const std::string& sKind, const std::string& sFile, const std::vector<std::string>& vMore = {});
    SChildResult Import(const std::string& sKind, const std::string& sFile, const std::vector<std::string>& vMore = {});

    // Through the store's own classes, as the application writes them.
    void AddProxy(int iApp, const std::string& sName, const std::string& sUrl, const std::string& sUser, const std::string& sPass,
                  int iPort);
    void AddServer(const ServerInfo& rServer);
    void Exec(const std::string& sSQL);
    void Exec(const std::string& sDb, const std::string& sSQL);
    // Rows of a query as "a|b|c\n" lines.
    std::string Rows(const std::string& sSQL) { return Rows(m_sDb, sSQL); }
    std::string Rows(const std::string& sDb, const std::string& sSQL);
    // Proxies as an application itself lists them.
    std::vector<std::string> ProxyNamesOf(int iApp);

    std::string Path(const std::string& sName) const { return m_env.Root() + sName; }
    std::string Bytes() const { return ReadFileText(m_sDb); }
    static Json::Value Parse(const std::string& sText);
    // Loads a file with python3's json module; true when it parsed.
    static bool PythonLoads(const std::string& sFile, std::string& rsWhy);

    std::string m_sDb;
};
