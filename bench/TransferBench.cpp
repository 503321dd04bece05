// Uploading many files over FTP to vsftpd on loopback: one task of ours
// against one `curl -K` process over one connection, with the same files and
// the same data connections. The trees: 1,000 and 10,000 small files (1 to
// 4 KB, 100 a folder), and 10,000 files of the large site's kind (13 to 38 KB,
// made by large-site/make-large-site.py). Each run goes into a fresh remote
// folder. The servers are started and stopped with the tests' own script.
//
// The goals rows use active data connections (EPRT): curl 7.88.1, in passive
// mode, waits a whole second now and then before it opens a data connection
// (when the server's EPSV answer is already there as it sends the command,
// libcurl moves on to the data connection without anything to wait on, and
// the curl tool's wait ends after a second), so its passive times measure
// those waits. Ours in passive mode is printed beside curl in active mode.
//
// The runs of ours and curl come in pairs, the first of a pair alternating;
// the table gives the medians, the CPU time of both and the machine's load.
//
// Every data connection leaves the client's end of it in TIME_WAIT for a
// minute, holding its port, and each active data connection asks the kernel
// for a free port to listen on: the more ports held, the longer that search.
// After an upload of 10,000 files it cost the next one, ours or curl, two to
// five times its time, so the 10,000-file uploads each begin once the
// previous one's ports are free again (the waits are not timed).
//
// One row alone: --benchmark_filter=BM_FtpUploadPairs/1/0 (10,000 small
// files) or BM_FtpUploadPairs/2/0 (site files); LW_TRANSFER_PAIRS=<n> sets
// the number of pairs of the 10,000-file rows (3 by default).
#include "EFtpWorkerProtocols.h"
#include "Paths/Paths.h"
#include "Porterly.h"
#include "support/BenchTimes.h"
#include "Process/Process.h"
#include "WideText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
#include <thread>
#include <unistd.h>

namespace
{
enum ETree
{
    ETR_Small1k,
    ETR_Small10k,
    ETR_Site10k,
};

enum EDataConnection
{
    EDC_Active,
    EDC_Passive,
};

const char* const kTreeNames[] = {"1,000 files of 1-4 KB", "10,000 files of 1-4 KB", "10,000 site files of 13-38 KB"};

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

bool RunQuietly(const std::vector<std::string>& vArguments)
{
    Process process(vArguments);
    process.KeepOutput(Process::EPO_KeepTail, 4096);
    SProcessResult result;
    return process.Run(result) && result.bExited && result.iExitStatus == 0;
}

// A local tree: the items a task is given (top folders) and every file,
// relative to the tree's root.
struct STree
{
    std::string sPath;
    std::vector<std::string> vTop;
    std::vector<std::string> vFiles;
};

// The servers and the local trees, for the whole run.
class BenchServers
{
public:
    BenchServers()
    {
        char aRoot[] = "/tmp/lw-transfer-bench.XXXXXX";
        m_sRoot = mkdtemp(aRoot) != nullptr ? aRoot : "/tmp";
        m_sState = m_sRoot + "/servers";
        m_bStarted = RunQuietly({std::string(LW_TRANSFER_SCRIPTS) + "/servers.sh", "start", m_sState});
        std::istringstream env(ReadAll(m_sState + "/servers.env"));
        std::string sLine;
        while (std::getline(env, sLine))
        {
            const size_t iEq = sLine.find('=');
            if (iEq != std::string::npos)
                m_mEnv[sLine.substr(0, iEq)] = sLine.substr(iEq + 1);
        }
        m_sPassword = ReadAll(m_mEnv["LW_PASSWORD_FILE"]);
    }
    ~BenchServers()
    {
        RunQuietly({std::string(LW_TRANSFER_SCRIPTS) + "/servers.sh", "stop", m_sState});
        RunQuietly({"rm", "-rf", "--", m_sRoot});
    }

    bool Started() const { return m_bStarted && !m_sPassword.empty(); }
    std::string Env(const std::string& sKey) { return m_mEnv[sKey]; }
    const std::string& Password() const { return m_sPassword; }
    const std::string& Root() const { return m_sRoot; }
    std::string FreshFolder() { return "/run" + std::to_string(++m_iRun); }

    // Made on first use; empty when it could not be made.
    const STree& Tree(ETree eTree)
    {
        STree& tree = m_aTrees[eTree];
        if (tree.vFiles.empty())
        {
            if (eTree == ETR_Site10k)
                MakeSiteTree(tree);
            else
                MakeSmallTree(tree, eTree == ETR_Small1k ? 10 : 100);
        }
        return tree;
    }

private:
    // Folders of 100 small files each.
    void MakeSmallTree(STree& tree, int iFolders)
    {
        tree.sPath = m_sRoot + "/small" + std::to_string(iFolders);
        for (int iFolder = 0; iFolder < iFolders; ++iFolder)
        {
            const std::string sFolder = "folder" + std::to_string(iFolder);
            Paths::MakeFolder(tree.sPath + "/" + sFolder + "/", 0755);
            tree.vTop.push_back(sFolder);
            for (int iFile = 0; iFile < 100; ++iFile)
            {
                const std::string sFile = sFolder + "/file" + std::to_string(iFile) + ".html";
                std::ofstream(tree.sPath + "/" + sFile)
                    << std::string(1024 + (iFile * 37 + iFolder * 11) % 3072, 'a' + iFile % 26);
                tree.vFiles.push_back(sFile);
            }
        }
    }

    // The generator's first 10,000 files: 10 folders of 10 sub-folders of 100.
    void MakeSiteTree(STree& tree)
    {
        const std::string sRoot = LW_TRANSFER_SITE_DIR;
        if (!RunQuietly({"python3", LW_LARGE_SITE_SCRIPT, sRoot, "--files", "10000"}))
            return;
        tree.sPath = sRoot + "/Site/site";
        for (int iIndex = 0; iIndex < 10000; ++iIndex)
        {
            static const char* const aKinds[] = {".html", ".css", ".js", ".php"};
            const int iLeaf = iIndex / 100;
            char aFile[64];
            snprintf(aFile, sizeof(aFile), "part%02d/sub%04d/file%06d%s", iLeaf / 10, iLeaf, iIndex, aKinds[iIndex % 4]);
            tree.vFiles.push_back(aFile);
            if (iIndex % 1000 == 0)
                tree.vTop.push_back(std::string(aFile).substr(0, 6));
        }
    }

    std::string m_sRoot;
    std::string m_sState;
    STree m_aTrees[3];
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

SUpload UploadOurs(BenchEngine& engine, const STree& tree, EDataConnection eData)
{
    BenchServers& servers = Servers();
    ServerInfo server;
    server.Url = "127.0.0.1" + servers.Env("LW_HOME");
    server.port = std::atoi(servers.Env("LW_FTP_PORT").c_str());
    server.Protocol = EFWP_Ftp;
    server.ServerUser = servers.Env("LW_USER");
    server.SetServerPass(servers.Password(), false);
    server.PassiveMode = eData == EDC_Passive;
    const double dCpuStart = CpuSeconds(RUSAGE_SELF);
    const auto start = std::chrono::steady_clock::now();
    PorterlyDat* pTask = engine.CreateTaskDat(EPT_Upload, server, nullptr, nullptr, -1);
    pTask->SetRemote(Utf8ToWide(servers.FreshFolder()), L"");
    pTask->ResizeFileList(tree.vTop.size());
    for (size_t i = 0; i < tree.vTop.size(); ++i)
        pTask->GetFileInfo(i).Init(Utf8ToWide(tree.sPath + "/" + tree.vTop[i]), 0, 0, true, false, -1, false);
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
    const std::string sError = WideToUtf8(pTask->GetErrorText());
    engine.GetTaskList()->Delete(iId);
    if (done.iState != EPS_Ended)
    {
        fprintf(stderr, "Our upload failed: %s\n", sError.c_str());
        return SUpload();
    }
    return {dWall, dCpu};
}

SUpload UploadCurl(const STree& tree, EDataConnection eData)
{
    BenchServers& servers = Servers();
    const std::string sConfig = servers.Root() + "/curl.conf";
    const std::string sBase = "ftp://127.0.0.1:" + servers.Env("LW_FTP_PORT") + "/%2F" + servers.Env("LW_HOME").substr(1) +
                              servers.FreshFolder() + "/";
    std::string sText = "user = \"" + servers.Env("LW_USER") + ":" + servers.Password() + "\"\nftp-create-dirs\nsilent\n";
    if (eData == EDC_Active)
        sText += "ftp-port = \"-\"\n";
    for (const std::string& sFile : tree.vFiles)
        sText += "upload-file = \"" + tree.sPath + "/" + sFile + "\"\nurl = \"" + sBase + sFile + "\"\n";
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
    if (!bRan)
        fprintf(stderr, "curl failed with status %d\n", result.iExitStatus);
    return bRan ? SUpload{dSeconds, dCpu} : SUpload();
}

// The machine's TCP sockets in TIME_WAIT.
int TimeWaitSockets()
{
    int iCount = 0;
    for (const char* pszTable : {"/proc/net/tcp", "/proc/net/tcp6"})
    {
        std::ifstream in(pszTable);
        std::string sLine;
        std::getline(in, sLine);
        while (std::getline(in, sLine))
        {
            std::istringstream fields(sLine);
            std::string sSlot, sLocal, sRemote, sState;
            fields >> sSlot >> sLocal >> sRemote >> sState;
            if (sState == "06")
                ++iCount;
        }
    }
    return iCount;
}

// Until the ports held by earlier uploads are free again, or a little longer
// than TIME_WAIT lasts when others on the machine hold ports too.
void WaitForFreePorts()
{
    const int kFewHeld = 500;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(75);
    while (TimeWaitSockets() > kFewHeld && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

int TenThousandPairs()
{
    const char* pszPairs = std::getenv("LW_TRANSFER_PAIRS");
    const int iPairs = pszPairs != nullptr ? std::atoi(pszPairs) : 0;
    return iPairs > 0 ? iPairs : 3;
}

double Median(std::vector<double> vValues)
{
    if (vValues.empty())
        return -1;
    std::sort(vValues.begin(), vValues.end());
    const size_t iMiddle = vValues.size() / 2;
    return vValues.size() % 2 != 0 ? vValues[iMiddle] : (vValues[iMiddle - 1] + vValues[iMiddle]) / 2;
}

// The paired runs' medians, printed as the goals table when the program ends.
struct SGoalRow
{
    std::string sMeasure;
    SUpload ours;
    SUpload curl;
    double dRatio;
    bool bGoal;
    double dLoad;
};

struct SGoalTable
{
    ~SGoalTable()
    {
        if (vRows.empty())
            return;
        printf("\n%-66s %8s %8s %8s %8s %6s %11s %5s\n", "measure (medians of paired runs)", "ours s", "curl s",
               "ours CPU", "curl CPU", "ratio", "goal", "load");
        for (const SGoalRow& row : vRows)
        {
            const char* pszVerdict = row.dRatio <= 1.0 ? "met" : "MISSED";
            printf("%-66s %8.3f %8.3f %8.3f %8.3f %6.3f %4.1fx %-6s %5.1f\n", row.sMeasure.c_str(), row.ours.dWall,
                   row.curl.dWall, row.ours.dCpu, row.curl.dCpu, row.dRatio, 1.0, row.bGoal ? pszVerdict : "-",
                   row.dLoad);
        }
        fflush(stdout);
    }

    std::vector<SGoalRow> vRows;
};

SGoalTable& GoalTable()
{
    static SGoalTable table;
    return table;
}

void BM_FtpUploadOurs(benchmark::State& state)
{
    if (!Servers().Started())
        return state.SkipWithError("the transfer servers did not start");
    const STree& tree = Servers().Tree(static_cast<ETree>(state.range(0)));
    if (tree.vFiles.empty())
        return state.SkipWithError("the local tree could not be made");
    BenchEngine engine;
    for (auto _ : state)
    {
        const SUpload upload = UploadOurs(engine, tree, static_cast<EDataConnection>(state.range(1)));
        if (upload.dWall < 0)
            return state.SkipWithError("the upload failed");
        state.SetIterationTime(upload.dWall);
    }
}

void BM_FtpUploadCurl(benchmark::State& state)
{
    if (!Servers().Started())
        return state.SkipWithError("the transfer servers did not start");
    const STree& tree = Servers().Tree(static_cast<ETree>(state.range(0)));
    if (tree.vFiles.empty())
        return state.SkipWithError("the local tree could not be made");
    for (auto _ : state)
    {
        const SUpload upload = UploadCurl(tree, static_cast<EDataConnection>(state.range(1)));
        if (upload.dWall < 0)
            return state.SkipWithError("curl failed");
        state.SetIterationTime(upload.dWall);
    }
}

// Ours and curl in pairs, taking turns at going first: ours with the given
// data connections, curl always with active ones.
void BM_FtpUploadPairs(benchmark::State& state)
{
    if (!Servers().Started())
        return state.SkipWithError("the transfer servers did not start");
    const ETree eTree = static_cast<ETree>(state.range(0));
    const EDataConnection eOurs = static_cast<EDataConnection>(state.range(1));
    const STree& tree = Servers().Tree(eTree);
    if (tree.vFiles.empty())
        return state.SkipWithError("the local tree could not be made");
    BenchEngine engine;
    const bool bFreePorts = eTree != ETR_Small1k;
    const auto ours = [&] {
        if (bFreePorts)
            WaitForFreePorts();
        return UploadOurs(engine, tree, eOurs);
    };
    const auto curl = [&] {
        if (bFreePorts)
            WaitForFreePorts();
        return UploadCurl(tree, EDC_Active);
    };
    std::vector<double> vOurs, vOursCpu, vCurl, vCurlCpu, vRatio;
    for (auto _ : state)
    {
        SUpload one;
        SUpload two;
        if (vOurs.size() % 2 == 0)
        {
            one = ours();
            two = curl();
        }
        else
        {
            two = curl();
            one = ours();
        }
        if (one.dWall < 0 || two.dWall < 0)
            return state.SkipWithError("an upload failed");
        vOurs.push_back(one.dWall);
        vOursCpu.push_back(one.dCpu);
        vCurl.push_back(two.dWall);
        vCurlCpu.push_back(two.dCpu);
        vRatio.push_back(one.dWall / two.dWall);
        state.SetIterationTime(one.dWall + two.dWall);
    }
    SGoalRow row;
    row.sMeasure = std::string("upload by FTP, ") + kTreeNames[eTree] +
                   (eOurs == EDC_Active ? ", one connection, active" : ", ours passive, curl active");
    row.ours = {Median(vOurs), Median(vOursCpu)};
    row.curl = {Median(vCurl), Median(vCurlCpu)};
    row.dRatio = Median(vRatio);
    row.bGoal = eOurs == EDC_Active;
    row.dLoad = LoadAverage();
    state.counters["ours_s"] = row.ours.dWall;
    state.counters["curl_s"] = row.curl.dWall;
    state.counters["ratio"] = row.dRatio;
    GoalTable().vRows.push_back(row);
}
}

BENCHMARK(BM_FtpUploadOurs)->Args({ETR_Small1k, EDC_Active})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FtpUploadOurs)->Args({ETR_Small1k, EDC_Passive})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FtpUploadCurl)->Args({ETR_Small1k, EDC_Active})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FtpUploadPairs)->Args({ETR_Small1k, EDC_Active})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);
BENCHMARK(BM_FtpUploadPairs)->Args({ETR_Small1k, EDC_Passive})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_FtpUploadPairs)->Args({ETR_Small10k, EDC_Active})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TenThousandPairs());
BENCHMARK(BM_FtpUploadPairs)->Args({ETR_Site10k, EDC_Active})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TenThousandPairs());
