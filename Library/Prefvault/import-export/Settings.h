#pragma once

#include <string>

namespace Json
{
class Value;
}
class SharedSettsDB;
class ServerInfo;
class ProxiesInfo;

// How the server import treats an element whose name is already stored.
enum IMPORT_MODE
{
    IMPORT_SKIP = 0,
    IMPORT_UPDATE = 1,
};

// One run of the settings exchange: the open settings file, the application
// it runs for, and the four operations between the file and JSON documents.
class Settings
{
public:
    Settings();
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // 0 opened, 1 no path, 2 no file at the path or it could not be opened.
    int Init(const char* szPath, bool bSecure);
    // 0 found, 2 not found (or no store), 3 the lookup failed.
    int CheckAppName(const char* szName);
    bool IsPasswordProtected(std::string& rsPassword);
    // False when the protection could not be read at all.
    bool ReadProtection(bool& rbProtected, std::string& rsPassword);
    bool ExistsTable(const std::string& sTable);
    void ReleaseDB();

    // A null file means standard output.
    bool ExportServers(const char* szFile);
    bool ImportServers(const char* szFile, IMPORT_MODE eMode);
    bool ExportColors(const char* szFile);
    bool ImportColors(const char* szFile);

    // Copies the members an element carries into the server; "proxy" is
    // resolved by name and its absence unlinks the proxy.
    void AssignServerValues(const Json::Value& rElement, ServerInfo* pServer, ProxiesInfo* pProxies);

    int GetAppId() const { return m_iAppId; }
    const std::string& GetLastError() const { return m_sLastError; }

private:
    bool ReadDocument(const char* szFile, Json::Value& rRoot);
    bool WriteDocument(const char* szFile, const Json::Value& rRoot, bool bPrivate);
    bool ImportProxies(const Json::Value& rRoot, IMPORT_MODE eMode, ProxiesInfo& rProxies);
    bool ImportServerList(const Json::Value& rRoot, IMPORT_MODE eMode, ProxiesInfo& rProxies);
    bool ImportTypes(const Json::Value& rRoot);
    bool ImportExtras(const Json::Value& rRoot);
    // Runs the writes of an import as one transaction that holds the write
    // lock from before the first read to the end.
    template <class F> bool InOneTransaction(F&& fnWrites);

    SharedSettsDB* m_pDB;
    int m_iAppId;
    std::string m_sAppName;
    std::string m_sLastError;
    bool m_bSecure;
};
