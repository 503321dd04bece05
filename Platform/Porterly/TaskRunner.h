#pragma once

#include "Porterly.h"
#include "RemoteNames.h"
#include "ServerAddress.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CurlSession;
class LocalFolder;
class RemoteLink;

// Does one task on its worker thread and leaves its final state, error,
// result list and byte counts in the task.
class TaskRunner
{
public:
    TaskRunner(PorterlyDat& task, const STaskSettings& settings);
    ~TaskRunner();

    void Run();

private:
    // One file of an upload, found by walking the local items.
    struct SUploadFile
    {
        std::string sLocal;
        std::string sFolder;   // absolute remote folder, ends with "/"
        std::string sName;
        uint64_t iSize;
    };
    struct SUploadPlan
    {
        std::vector<SUploadFile> vFiles;
        std::vector<std::string> vEmptyFolders;
    };
    // One file of a download, found by walking the chosen items.
    struct SDownloadFile
    {
        std::string sRelative;
        uint64_t iSize;
    };

    bool Connect();
    bool RunListing();
    bool RunDownload();
    bool RunUpload();
    bool RunWebsite();

    bool ListFolder(const std::string& sFolder, std::vector<SRemoteEntry>& vEntries, bool bWalk);
    // Walks an item of a download: makes its local folders and adds its files.
    bool PlanItem(const std::string& sRelative, bool bFolder, uint64_t iSize, LocalFolder& local,
                  std::vector<SDownloadFile>& vFiles);
    bool PlanFolder(const std::string& sRelative, LocalFolder& local, std::vector<SDownloadFile>& vFiles);
    // Whether a folder of a download walk, with its listing's digest, may be
    // entered: not too deep, and not listed like a folder that holds it.
    bool CheckWalk(const std::string& sFolder, size_t iDigest);
    bool DownloadFile(const SDownloadFile& file, LocalFolder& local);
    bool PlanUpload(SUploadPlan& plan);
    bool WalkLocal(const std::string& sPath, const std::string& sFolder, std::vector<std::pair<dev_t, ino_t>>& vChain,
                   SUploadPlan& plan);
    bool UploadFile(const SUploadFile& file);
    void OnWgetOutput(const char* pData, size_t iLength, std::string& sPending, int& iSaved);

    // The bytes the file about to move sends (or receives) count toward the
    // task, up to its size; once it has moved, its whole size counts.
    void StartFile(uint64_t iSize, bool bSending);
    void CountBytes(int64_t iBytes);
    void EndFile(bool bMoved);

    bool Fail(long iCode, const std::string& sText);
    bool FailFromLink();
    void Update(unsigned long iJob, bool bForce);
    std::string RemoteBase() const;

    PorterlyDat& m_task;
    const STaskSettings& m_settings;
    ServerAddress m_address;
    std::unique_ptr<CurlSession> m_pSession;
    std::unique_ptr<RemoteLink> m_pLink;
    // The folders a download walk is inside, each with its listing's digest.
    std::vector<std::pair<std::string, size_t>> m_vWalk;
    std::chrono::steady_clock::time_point m_lastUpdate;
    unsigned long m_iLastJob = 0;
    bool m_bAnyJob = false;
    // What the moving file may still add to the task's byte count.
    uint64_t m_iFileLeft = 0;
    bool m_bSending = false;
};
