/*
 * Connects the tests to the running fixture servers and drives transfer tasks against them. The
 * env file is read once into a shared map, from which ports, credentials and paths are looked up
 * to build a server record. A task is then started on the engine with a waiter as its user data;
 * the engine's callbacks fill the waiter's outcome under a mutex, and the test blocks until the
 * finish callback has marked it done. The file helpers at the end serve the fixtures and the
 * checks.
 */
#include "TransferServers.h"

#include "EFtpWorkerProtocols.h"
#include "Paths/Paths.h"
#include "TraceSystem.h"
#include "WideText.h"

#include <glib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>

namespace
{
std::map<std::string, std::string>& Values()
{
    static std::map<std::string, std::string> values;
    return values;
}
}

bool TransferServers::Load()
{
    // Only a load that found at least one pair is kept; while the map is empty, the next call
    // tries the file again.
    if (!Values().empty())
        return true;
    const char* pFile = std::getenv("LW_TRANSFER_ENV");
    std::ifstream in(pFile != nullptr ? pFile : "");
    std::string sLine;
    while (std::getline(in, sLine))
    {
        // Splits at the first '=', so a value may hold more of them: "A=b=c" gives key "A" and
        // value "b=c". Lines without one are skipped.
        const size_t iEq = sLine.find('=');
        if (iEq != std::string::npos)
            Values()[sLine.substr(0, iEq)] = sLine.substr(iEq + 1);
    }
    return !Values().empty();
}

// An unknown key gives an empty string, which Port() in turn makes into 0.
std::string TransferServers::Get(const std::string& sKey)
{
    Load();
    auto it = Values().find(sKey);
    return it == Values().end() ? std::string() : it->second;
}

std::string TransferServers::Password()
{
    // The file's content is used as it is, so a newline at its end would become part of the
    // password.
    return ReadBytes(Get("LW_PASSWORD_FILE"));
}

int TransferServers::Port(int iProtocol)
{
    switch (iProtocol)
    {
    case EFWP_SslImplicit:
        return std::atoi(Get("LW_FTPS_PORT").c_str());
    case EFWP_Sftp:
        return std::atoi(Get("LW_SFTP_PORT").c_str());
    case EFWP_Http:
        return std::atoi(Get("LW_HTTP_PORT").c_str());
    case EFWP_Https:
        return std::atoi(Get("LW_HTTPS_PORT").c_str());
    default:
        // EFWP_Tls ends up here too: it shares its port with plain FTP, unlike EFWP_SslImplicit,
        // which has one of its own.
        return std::atoi(Get("LW_FTP_PORT").c_str());
    }
}

ServerInfo TransferServers::Server(int iProtocol, bool bPassive)
{
    ServerInfo server;
    server.IDServer = 1;
    server.ServerName = "fixture";
    const bool bDav = iProtocol == EFWP_Http || iProtocol == EFWP_Https;
    server.Url = "127.0.0.1" + (bDav ? std::string() : Get("LW_HOME"));
    server.port = Port(iProtocol);
    server.Protocol = iProtocol;
    server.ServerUser = Get("LW_USER");
    server.SetServerPass(Password(), false);
    server.PassiveMode = bPassive;
    return server;
}

void TransferServers::TrustCertificate()
{
    std::string sFolder;
    Paths::GetProductFolder(sFolder);
    // Comes before WriteBytes, which would ask for mode 0755 when making the parent folder.
    Paths::MakeFolder(sFolder, 0700);
    WriteBytes(sFolder + "TrustedCertificates.pem", ReadBytes(Get("LW_CERT")));
}

std::string TransferServers::OnDisk(const std::string& sRemote)
{
    return Get("LW_HOME") + sRemote;
}

std::string TransferServers::TraceLog()
{
    return ReadBytes(TraceSystem::GetInstance().GetLogPath());
}

std::string TransferServers::HostPattern()
{
    return "[127.0.0.1]:" + Get("LW_SFTP_PORT");
}

std::string TransferServers::OtherHostKey()
{
    // An SSH public key blob is a row of fields, each behind a four-byte big-endian length: 11 for
    // the type name, 32 for the key. The explicit size 4 + 11 + 4 = 19 is needed because the zero
    // bytes would otherwise end the string at once.
    std::string sBlob("\0\0\0\x0bssh-ed25519\0\0\0\x20", 19);
    sBlob += std::string(32, '\x11');
    gchar* pText = g_base64_encode(reinterpret_cast<const guchar*>(sBlob.data()), sBlob.size());
    const std::string sKey = std::string("ssh-ed25519 ") + pText;
    g_free(pText);
    return sKey;
}

std::string TransferServers::UniqueFolder()
{
    const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string sName = pInfo != nullptr ? std::string(pInfo->test_suite_name()) + "-" + pInfo->name() : "test";
    // Parameterized tests have '/' in their names, which would otherwise turn one folder into
    // several levels.
    for (char& c : sName)
    {
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '-';
    }
    std::random_device random;
    // The leading slash lets the name serve as a remote path and be appended to the home folder by
    // OnDisk(). The random number keeps repeated runs of one test apart.
    return "/" + sName + "-" + std::to_string(random() % 1000000);
}

TestEngine::TestEngine(int iThreads, int iStallMs)
{
    Init(iThreads);
    std::string sLog;
    Paths::GetProductSubFolder(Paths::EPF_Log, sLog);
    TraceSystem::GetInstance().Init(true, nullptr, "LW", Utf8ToWide(sLog + "CommLogFile.txt"), true, true, false, true);
    m_engine.m_iConnectTimeoutMs = 5000;
    m_engine.m_iStallTimeoutMs = iStallMs;
    m_engine.m_iUpdateIntervalMs = 20;
}

TestEngine::~TestEngine()
{
    // Has to happen here: once the base destructor runs, m_engine is already destroyed and the
    // overrides of this class are no longer reached.
    Release();
}

// The task keeps a pointer to this waiter, so the waiter must outlive the task's callbacks.
long TaskWaiter::Start(int iType, const ServerInfo& server, const std::string& sRemote, const std::string& sLocal,
                       const std::vector<std::pair<std::string, bool>>& vItems)
{
    PorterlyDat* pTask = m_engine.CreateTaskDat(iType, server, nullptr, nullptr, -1);
    if (pTask == nullptr)
        return -1;
    pTask->SetRemote(Utf8ToWide(sRemote), L"");
    pTask->SetLocal(Utf8ToWide(sLocal), L"");
    pTask->ResizeFileList(vItems.size());
    for (size_t i = 0; i < vItems.size(); ++i)
        pTask->GetFileInfo(i).Init(Utf8ToWide(vItems[i].first), 0, 0, vItems[i].second, false, -1, false);
    pTask->SetUserData(this);
    // Set before the task is added and run, since callbacks may arrive from the moment it starts.
    pTask->SetCallbacks(&TaskWaiter::OnUpdate, &TaskWaiter::OnFinish);
    const long iId = m_engine.AddTask(pTask);
    if (iId < 0 || !m_engine.ExecTask(iId))
        return -1;
    return iId;
}

void TaskWaiter::OnUpdate(long iId, unsigned long iValue, void* pUser)
{
    TaskWaiter* self = static_cast<TaskWaiter*>(pUser);
    PorterlyDat* pTask = self->m_engine.GetTaskList()->GetTask(iId);
    {
        std::lock_guard<std::mutex> lock(self->m_mutex);
        ++self->m_outcome.iUpdates;
        if (pTask != nullptr)
        {
            self->m_outcome.vJobNames.push_back(WideToUtf8(pTask->GetJobName(iValue)));
            if (pTask->GetTransferredBytes() > pTask->GetTotalBytes())
                self->m_outcome.bBytesWithinTotal = false;
        }
    }
    // Called without the lock, so that the hook may call Outcome(), which takes the same
    // non-recursive mutex.
    if (self->m_onUpdate)
        self->m_onUpdate(iId);
}

// Works in three steps: the outcome is stored under the lock, the hook runs without it, and only
// then is the task marked done. Wait() therefore does not report success before the hook has
// returned.
void TaskWaiter::OnFinish(long iId, int iResult, void* pUser)
{
    TaskWaiter* self = static_cast<TaskWaiter*>(pUser);
    PorterlyDat* pTask = self->m_engine.GetTaskList()->GetTask(iId);
    {
        std::lock_guard<std::mutex> lock(self->m_mutex);
        STaskOutcome& o = self->m_outcome;
        ++o.iFinishes;
        o.iResult = iResult;
        if (pTask != nullptr)
        {
            o.iState = pTask->GetState();
            o.iErrorCode = pTask->GetErrorCode();
            o.sError = WideToUtf8(pTask->GetErrorText());
            o.vList = pTask->GetResultList();
            o.dTotal = pTask->GetTotalBytes();
            o.dDone = pTask->GetTransferredBytes();
        }
    }
    if (self->m_onFinish)
        self->m_onFinish(iId);
    std::lock_guard<std::mutex> lock(self->m_mutex);
    self->m_bDone = true;
    // Notified with the lock held: a thread in Wait() cannot return and destroy the waiter while
    // notify_all is still using m_done.
    self->m_done.notify_all();
}

bool TaskWaiter::Wait(int iSeconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate covers a task that finished before Wait() was called, as well as spurious
    // wakeups; false means the time ran out.
    return m_done.wait_for(lock, std::chrono::seconds(iSeconds), [this] { return m_bDone; });
}

STaskOutcome TaskWaiter::Outcome()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_outcome;
}

STaskOutcome RunTask(Porterly& engine, int iType, const ServerInfo& server, const std::string& sRemote,
                     const std::string& sLocal, const std::vector<std::pair<std::string, bool>>& vItems)
{
    TaskWaiter waiter(engine);
    const long iId = waiter.Start(iType, server, sRemote, sLocal, vItems);
    EXPECT_GE(iId, 1);
    if (iId < 1)
        return STaskOutcome();
    EXPECT_TRUE(waiter.Wait());
    STaskOutcome outcome = waiter.Outcome();
    // The outcome is a copy, result list included, and stays valid after the task is deleted.
    engine.GetTaskList()->Delete(iId);
    return outcome;
}

bool WriteBytes(const std::string& sPath, const std::string& sBytes)
{
    const size_t iSlash = sPath.rfind('/');
    if (iSlash != std::string::npos)
        Paths::MakeFolder(sPath.substr(0, iSlash + 1), 0755);
    std::ofstream out(sPath, std::ios::binary | std::ios::trunc);
    out << sBytes;
    return static_cast<bool>(out);
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadBytes(const std::string& sPath)
{
    std::ifstream in(sPath, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Sorted, so that a check does not depend on the order the server lists in: a folder "sub" and a
// file "a.txt" give "a.txt,sub/".
std::string Names(const std::vector<FtpFileInfo>& vList)
{
    std::vector<std::string> vNames;
    for (const FtpFileInfo& info : vList)
        vNames.push_back(WideToUtf8(info.GetName()) + (info.IsFolder() ? "/" : ""));
    std::sort(vNames.begin(), vNames.end());
    std::string sOut;
    for (const std::string& s : vNames)
        sOut += (sOut.empty() ? "" : ",") + s;
    return sOut;
}

const FtpFileInfo* Find(const std::vector<FtpFileInfo>& vList, const std::string& sName)
{
    for (const FtpFileInfo& info : vList)
    {
        if (WideToUtf8(info.GetName()) == sName)
            return &info;
    }
    return nullptr;
}
