// Uploading 1,000 small files in 10 folders, and 10,000 in 100, to vsftpd
// on loopback: one task of ours against one curl process over one
// connection. Each run goes into a fresh remote folder. The servers are
// started and stopped with the tests' own script. The paired runs end with a
// goals table: ours at most the time of curl, with the CPU time of both and
// the load of the machine beside it.
#include "EFtpWorkerProtocols.h"
#include "Paths/Paths.h"
#include "Porterly.h"
#include "support/BenchTimes.h"
#include "Process/Process.h"
#include "WideText.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
// One upload: wall and CPU seconds, -1 when it failed.
struct SUpload
{
    double dWall = -1;
    double dCpu = -1;
};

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
        MakeTree(m_small, "/small", 10);
        MakeTree(m_large, "/large", 100);
    }
    ~BenchServers()
    {
        Script("stop");
        Process remove({"rm", "-rf", "--", m_sRoot});
        SProcessResult result;
        remove.Run(result);
    }

    // A local tree of folders of 100 small files each.
    struct STree
    {
        std::string sPath;
        int iFolders = 0;
        std::vector<std::string> vFiles;
    };

    bool Started() const { return m_bStarted && !m_sPassword.empty(); }
    const STree& Tree(int iFiles) const { return iFiles > 1000 ? m_large : m_small; }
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

    void MakeTree(STree& tree, const char* pszName, int iFolders)
    {
        tree.sPath = m_sRoot + pszName;
        tree.iFolders = iFolders;
        for (int iFolder = 0; iFolder < iFolders; ++iFolder)
        {
            const std::string sFolder = tree.sPath + "/folder" + std::to_string(iFolder);
            Paths::MakeFolder(sFolder + "/", 0755);
            for (int iFile = 0; iFile < 100; ++iFile)
            {
                const std::string sPath = sFolder + "/file" + std::to_string(iFile) + ".html";
                std::ofstream(sPath) << std::string(1024 + (iFile * 37 + iFolder * 11) % 3072, 'a' + iFile % 26);
                tree.vFiles.push_back(sPath);
            }
        }
    }

    std::string m_sRoot;
    std::string m_sState;
    STree m_small;
    STree m_large;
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

SUpload UploadOurs(BenchEngine& engine, int iFiles)
{
    BenchServers& servers = Servers();
    const BenchServers::STree& tree = servers.Tree(iFiles);
    ServerInfo server;
    server.Url = "127.0.0.1" + servers.Env("LW_HOME");
    server.port = std::atoi(servers.Env("LW_FTP_PORT").c_str());
    server.Protocol = EFWP_Ftp;
    server.ServerUser = servers.Env("LW_USER");
    server.SetServerPass(servers.Password(), false);
    server.PassiveMode = true;
    const double dCpuStart = CpuSeconds(RUSAGE_SELF);
    const auto start = std::chrono::steady_clock::now();
    PorterlyDat* pTask = engine.CreateTaskDat(EPT_Upload, server, nullptr, nullptr, -1);
    pTask->SetRemote(Utf8ToWide(servers.FreshFolder()), L"");
    pTask->ResizeFileList(static_cast<size_t>(tree.iFolders));
    for (int i = 0; i < tree.iFolders; ++i)
        pTask->GetFileInfo(i).Init(Utf8ToWide(tree.sPath + "/folder" + std::to_string(i)), 0, 0, true, false, -1, false);
    SDone done;
    pTask->SetUserData(&done);
    pTask->SetCallbacks(&OnUpdate, &OnFinish);
    const long iId = engine.AddTask(pTask);
    engine.ExecTask(iId);
    std::unique_lock<std::mutex> lock(done.mutex);
    done.cv.wait(lock, [&] { return done.bDone; });
    lock.unlock();
    const double dWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double dCpu = CpuSeconds(RUSAGE_SELF) - dCpuStart;
    engine.GetTaskList()->Delete(iId);
    if (done.iState != EPS_Ended)
        return SUpload();
    return {dWall, dCpu};
}

SUpload UploadCurl(int iFiles)
{
    BenchServers& servers = Servers();
    const BenchServers::STree& tree = servers.Tree(iFiles);
    const std::string sConfig = servers.Root() + "/curl.conf";
    const std::string sBase = "ftp://127.0.0.1:" + servers.Env("LW_FTP_PORT") + "/%2F" + servers.Env("LW_HOME").substr(1) +
                              servers.FreshFolder() + "/";
    std::string sText = "user = \"" + servers.Env("LW_USER") + ":" + servers.Password() + "\"\nftp-create-dirs\nsilent\n";
    for (const std::string& sFile : tree.vFiles)
    {
        const std::string sRelative = sFile.substr(tree.sPath.size() + 1);
        sText += "upload-file = \"" + sFile + "\"\nurl = \"" + sBase + sRelative + "\"\n";
    }
    const int fd = open(sConfig.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool bWritten = fd >= 0 && write(fd, sText.data(), sText.size()) == static_cast<ssize_t>(sText.size());
    if (fd >= 0)
        close(fd);
    if (!bWritten)
        return SUpload();
    const double dCpuStart = CpuSeconds(RUSAGE_CHILDREN);
    const auto start = std::chrono::steady_clock::now();
    Process curl({"curl", "-K", sConfig});
    SProcessResult result;
    const bool bRan = curl.Run(result) && result.bExited && result.iExitStatus == 0;
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double dCpu = CpuSeconds(RUSAGE_CHILDREN) - dCpuStart;
    unlink(sConfig.c_str());
    return bRan ? SUpload{dSeconds, dCpu} : SUpload();
}

// The paired runs' figures, printed as the goals table at the end.
struct SGoalRow
{
    int iFiles;
    SUpload ours;
    SUpload curl;
    double dLoad;
};

std::vector<SGoalRow>& GoalRows()
{
    static std::vector<SGoalRow> vRows;
    return vRows;
}

void PrintGoals()
{
    printf("\n%-40s %9s %9s %9s %9s %7s %6s %5s\n", "measure", "ours s", "curl s", "ours CPU", "curl CPU", "ratio",
           "goal", "load");
    for (const SGoalRow& row : GoalRows())
    {
        const double dRatio = row.ours.dWall / row.curl.dWall;
        printf("%-40s %9.3f %9.3f %9.3f %9.3f %7.2f %4.1fx %-6s %5.1f\n",
               ("upload by FTP, " + std::to_string(row.iFiles) + " files, one connection").c_str(), row.ours.dWall,
               row.curl.dWall, row.ours.dCpu, row.curl.dCpu, dRatio, 1.0, dRatio <= 1.0 ? "met" : "MISSED", row.dLoad);
    }
    fflush(stdout);
}

void BM_FtpUploadOurs(benchmark::State& state)
{
    if (!Servers().Started())
        return state.SkipWithError("the transfer servers did not start");
    BenchEngine engine;
    for (auto _ : state)
    {
        const SUpload upload = UploadOurs(engine, static_cast<int>(state.range(0)));
        if (upload.dWall < 0)
            return state.SkipWithError("the upload failed");
        state.SetIterationTime(upload.dWall);
    }
}

void BM_FtpUploadCurl(benchmark::State& state)
{
    if (!Servers().Started())
        return state.SkipWithError("the transfer servers did not start");
    for (auto _ : state)
    {
        const SUpload upload = UploadCurl(static_cast<int>(state.range(0)));
        if (upload.dWall < 0)
            return state.SkipWithError("curl failed");
        state.SetIterationTime(upload.dWall);
    }
}

// Both in turn, so that the ratio compares like with like; the last size
// prints the goals table.
void BM_FtpUploadRatio(benchmark::State& state)
{
    if (!Servers().Started())
        return state.SkipWithError("the transfer servers did not start");
    const int iFiles = static_cast<int>(state.range(0));
    BenchEngine engine;
    SGoalRow row{iFiles, {0, 0}, {0, 0}, 0};
    for (auto _ : state)
    {
        const SUpload one = UploadOurs(engine, iFiles);
        const SUpload two = UploadCurl(iFiles);
        if (one.dWall < 0 || two.dWall < 0)
            return state.SkipWithError("an upload failed");
        row.ours.dWall += one.dWall;
        row.ours.dCpu += one.dCpu;
        row.curl.dWall += two.dWall;
        row.curl.dCpu += two.dCpu;
        state.SetIterationTime(one.dWall + two.dWall);
    }
    const double dRuns = static_cast<double>(state.iterations());
    row.ours = {row.ours.dWall / dRuns, row.ours.dCpu / dRuns};
    row.curl = {row.curl.dWall / dRuns, row.curl.dCpu / dRuns};
    row.dLoad = LoadAverage();
    state.counters["ours_s"] = row.ours.dWall;
    state.counters["curl_s"] = row.curl.dWall;
    state.counters["ratio"] = row.ours.dWall / row.curl.dWall;
    GoalRows().push_back(row);
    if (iFiles == 10000)
        PrintGoals();
}
}

BENCHMARK(BM_FtpUploadOurs)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FtpUploadCurl)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FtpUploadRatio)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FtpUploadRatio)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
