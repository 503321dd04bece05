// Uploading 1,000 small files in 10 folders to vsftpd on loopback: one task
// of ours against one curl process over one connection. Each run goes into a
// fresh remote folder. The servers are started and stopped with the tests'
// own script.
#include "EFtpWorkerProtocols.h"
#include "Paths/Paths.h"
#include "Porterly.h"
#include "Process/Process.h"
#include "WideText.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unistd.h>

namespace
{
std::string ReadAll(const std::string& sPath)
{
    std::ifstream in(sPath, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The servers and the local tree, for the whole run.
class BenchServers
{
public:
    BenchServers()
    {
        char aRoot[] = "/tmp/lw-transfer-bench.XXXXXX";
        m_sRoot = mkdtemp(aRoot) != nullptr ? aRoot : "/tmp";
        m_sState = m_sRoot + "/servers";
        m_bStarted = Script("start");
        std::istringstream env(ReadAll(m_sState + "/servers.env"));
        std::string sLine;
        while (std::getline(env, sLine))
        {
            const size_t iEq = sLine.find('=');
            if (iEq != std::string::npos)
                m_mEnv[sLine.substr(0, iEq)] = sLine.substr(iEq + 1);
        }
        m_sPassword = ReadAll(m_mEnv["LW_PASSWORD_FILE"]);
        MakeTree();
    }
    ~BenchServers()
    {
        Script("stop");
        Process remove({"rm", "-rf", "--", m_sRoot});
        SProcessResult result;
        remove.Run(result);
    }

    bool Started() const { return m_bStarted && !m_sPassword.empty(); }
    const std::string& Tree() const { return m_sTree; }
    const std::vector<std::string>& Files() const { return m_vFiles; }
    std::string Env(const std::string& sKey) { return m_mEnv[sKey]; }
    const std::string& Password() const { return m_sPassword; }
    const std::string& Root() const { return m_sRoot; }
    std::string FreshFolder() { return "/run" + std::to_string(++m_iRun); }

private:
    bool Script(const char* pAction)
    {
        Process script({std::string(LW_TRANSFER_SCRIPTS) + "/servers.sh", pAction, m_sState});
        script.KeepOutput(Process::EPO_KeepTail, 4096);
        SProcessResult result;
        return script.Run(result) && result.bExited && result.iExitStatus == 0;
    }

    void MakeTree()
    {
        m_sTree = m_sRoot + "/tree";
        for (int iFolder = 0; iFolder < 10; ++iFolder)
        {
            const std::string sFolder = m_sTree + "/folder" + std::to_string(iFolder);
            Paths::MakeFolder(sFolder + "/", 0755);
            for (int iFile = 0; iFile < 100; ++iFile)
            {
                const std::string sPath = sFolder + "/file" + std::to_string(iFile) + ".html";
                std::ofstream(sPath) << std::string(1024 + (iFile * 37 + iFolder * 11) % 3072, 'a' + iFile % 26);
                m_vFiles.push_back(sPath);
            }
        }
    }

    std::string m_sRoot;
    std::string m_sState;
    std::string m_sTree;
    std::vector<std::string> m_vFiles;
    std::map<std::string, std::string> m_mEnv;
    std::string m_sPassword;
    bool m_bStarted = false;
    int m_iRun = 0;
};

BenchServers& Servers()
{
    static BenchServers servers;
    return servers;
}

class BenchEngine : public Porterly
{
public:
    ~BenchEngine() override { Release(); }
    ServerInfo GetServer(int) override { return ServerInfo(); }
    std::string GetProxyUrl(const ServerInfo&) override { return std::string(); }
    bool GetIncludeHidden() override { return false; }
    bool GetAutoPassive() override { return true; }
    FtpWorkerEngine* GetFtpEngine() override { return &m_engine; }
    std::string GetAppId() override { return "LOOMWRIGHT"; }
    bool GetServerCredentials(ServerInfo&) override { return true; }
    int GetTransferType() override { return 2; }

    FtpWorkerEngine m_engine{1};
};

struct SDone
{
    std::mutex mutex;
    std::condition_variable cv;
    bool bDone = false;
    int iState = -1;
};

void OnUpdate(long, unsigned long, void*) {}

void OnFinish(long, int iResult, void* pUser)
{
    SDone* pDone = static_cast<SDone*>(pUser);
    std::lock_guard<std::mutex> lock(pDone->mutex);
    pDone->iState = iResult;
    pDone->bDone = true;
    pDone->cv.notify_all();
}

double UploadOurs(BenchEngine& engine)
{
    BenchServers& servers = Servers();
    ServerInfo server;
    server.Url = "127.0.0.1" + servers.Env("LW_HOME");
    server.port = std::atoi(servers.Env("LW_FTP_PORT").c_str());
    server.Protocol = EFWP_Ftp;
    server.ServerUser = servers.Env("LW_USER");
    server.SetServerPass(servers.Password(), false);
    server.PassiveMode = true;
    const auto start = std::chrono::steady_clock::now();
    PorterlyDat* pTask = engine.CreateTaskDat(EPT_Upload, server, nullptr, nullptr, -1);
    pTask->SetRemote(Utf8ToWide(servers.FreshFolder()), L"");
    pTask->ResizeFileList(10);
    for (int i = 0; i < 10; ++i)
        pTask->GetFileInfo(i).Init(Utf8ToWide(servers.Tree() + "/folder" + std::to_string(i)), 0, 0, true, false, -1, false);
    SDone done;
    pTask->SetUserData(&done);
    pTask->SetCallbacks(&OnUpdate, &OnFinish);
    const long iId = engine.AddTask(pTask);
    engine.ExecTask(iId);
    std::unique_lock<std::mutex> lock(done.mutex);
    done.cv.wait(lock, [&] { return done.bDone; });
    lock.unlock();
    engine.GetTaskList()->Delete(iId);
    if (done.iState != EPS_Ended)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double UploadCurl()
{
    BenchServers& servers = Servers();
    const std::string sConfig = servers.Root() + "/curl.conf";
    const std::string sBase = "ftp://127.0.0.1:" + servers.Env("LW_FTP_PORT") + "/%2F" + servers.Env("LW_HOME").substr(1) +
                              servers.FreshFolder() + "/";
    std::string sText = "user = \"" + servers.Env("LW_USER") + ":" + servers.Password() + "\"\nftp-create-dirs\nsilent\n";
    for (const std::string& sFile : servers.Files())
    {
        const std::string sRelative = sFile.substr(servers.Tree().size() + 1);
        sText += "upload-file = \"" + sFile + "\"\nurl = \"" + sBase + sRelative + "\"\n";
    }
    const int fd = open(sConfig.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, sText.data(), sText.size()) != static_cast<ssize_t>(sText.size()))
        return -1;
    close(fd);
    const auto start = std::chrono::steady_clock::now();
    Process curl({"curl", "-K", sConfig});
    SProcessResult result;
    const bool bRan = curl.Run(result) && result.bExited && result.iExitStatus == 0;
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    unlink(sConfig.c_str());
    return bRan ? dSeconds : -1;
}

void BM_FtpUploadOurs(benchmark::State& state)
{
    if (!Servers().Started())
        return state.SkipWithError("the transfer servers did not start");
    BenchEngine engine;
    for (auto _ : state)
    {
        const double dSeconds = UploadOurs(engine);
        if (dSeconds < 0)
            return state.SkipWithError("the upload failed");
        state.SetIterationTime(dSeconds);
    }
}

void BM_FtpUploadCurl(benchmark::State& state)
{
    if (!Servers().Started())
        return state.SkipWithError("the transfer servers did not start");
    for (auto _ : state)
    {
        const double dSeconds = UploadCurl();
        if (dSeconds < 0)
            return state.SkipWithError("curl failed");
        state.SetIterationTime(dSeconds);
    }
}

// Both in turn, so that the ratio compares like with like.
void BM_FtpUploadRatio(benchmark::State& state)
{
    if (!Servers().Started())
        return state.SkipWithError("the transfer servers did not start");
    BenchEngine engine;
    double dOurs = 0;
    double dCurl = 0;
    for (auto _ : state)
    {
        const double dOne = UploadOurs(engine);
        const double dTwo = UploadCurl();
        if (dOne < 0 || dTwo < 0)
            return state.SkipWithError("an upload failed");
        dOurs += dOne;
        dCurl += dTwo;
        state.SetIterationTime(dOne + dTwo);
    }
    state.counters["ours_s"] = dOurs / static_cast<double>(state.iterations());
    state.counters["curl_s"] = dCurl / static_cast<double>(state.iterations());
    state.counters["ratio"] = dOurs / dCurl;
}
}

BENCHMARK(BM_FtpUploadOurs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FtpUploadCurl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FtpUploadRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
