#pragma once

#include "Porterly.h"
#include "TestEnvironment.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// The servers that servers.sh started, as its env file describes them.
class TransferServers
{
public:
    // Reads the file named by LW_TRANSFER_ENV; false when it is not there.
    static bool Load();
    static std::string Get(const std::string& sKey);
    static std::string Password();
    static int Port(int iProtocol);
    // A record for the protocol; the root is the test user's home folder
    // (WebDAV serves that folder as its root).
    static ServerInfo Server(int iProtocol, bool bPassive = true);
    // Adds the fixture's certificate to the product's trusted certificates.
    static void TrustCertificate();
    // The folder on disk that the servers' remote folder sRemote is.
    static std::string OnDisk(const std::string& sRemote);
    // The engine's trace log of the running test.
    static std::string TraceLog();
    // A remote folder name of its own for the running test.
    static std::string UniqueFolder();
    // The SFTP server's name in a known-hosts file, and a key it does not have.
    static std::string HostPattern();
    static std::string OtherHostKey();
};

// An engine with short timeouts and no settings store behind it.
class TestEngine : public Porterly
{
public:
    explicit TestEngine(int iThreads = 10, int iStallMs = 5000);
    ~TestEngine() override;

    ServerInfo GetServer(int) override { return ServerInfo(); }
    std::string GetProxyUrl(const ServerInfo&) override { return std::string(); }
    bool GetIncludeHidden() override { return false; }
    bool GetAutoPassive() override { return m_bAutoPassive; }
    FtpWorkerEngine* GetFtpEngine() override { return &m_engine; }
    std::string GetAppId() override { return "LOOMWRIGHT"; }
    bool GetServerCredentials(ServerInfo&) override { return true; }
    int GetTransferType() override { return 2; }

    FtpWorkerEngine m_engine{1};
    bool m_bAutoPassive = true;
};

// What a finished task left behind, read inside its finish callback.
struct STaskOutcome
{
    int iState = -1;
    int iResult = -1;
    long iErrorCode = 0;
    std::string sError;
    std::vector<FtpFileInfo> vList;
    double dTotal = 0;
    double dDone = 0;
    int iUpdates = 0;
    int iFinishes = 0;
    bool bBytesWithinTotal = true;
    std::vector<std::string> vJobNames;
};

// Collects the callbacks of one task and waits for its end.
class TaskWaiter
{
public:
    explicit TaskWaiter(Porterly& engine) : m_engine(engine) {}
    // Makes the task, fills it and starts it; the id, or negative.
    long Start(int iType, const ServerInfo& server, const std::string& sRemote, const std::string& sLocal,
               const std::vector<std::pair<std::string, bool>>& vItems);
    bool Wait(int iSeconds = 60);
    STaskOutcome Outcome();
    // Runs inside the finish callback, after the outcome is taken.
    std::function<void(long)> m_onFinish;
    std::function<void(long)> m_onUpdate;

private:
    static void OnUpdate(long iId, unsigned long iValue, void* pUser);
    static void OnFinish(long iId, int iResult, void* pUser);

    Porterly& m_engine;
    std::mutex m_mutex;
    std::condition_variable m_done;
    STaskOutcome m_outcome;
    bool m_bDone = false;
};

// Runs one task to its end.
STaskOutcome RunTask(Porterly& engine, int iType, const ServerInfo& server, const std::string& sRemote,
                     const std::string& sLocal = std::string(),
                     const std::vector<std::pair<std::string, bool>>& vItems = {});

bool WriteBytes(const std::string& sPath, const std::string& sBytes);
std::string ReadBytes(const std::string& sPath);
std::string Names(const std::vector<FtpFileInfo>& vList);
const FtpFileInfo* Find(const std::vector<FtpFileInfo>& vList, const std::string& sName);
