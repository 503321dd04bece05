#pragma once

#include "ENodeType.h"
#include "FileSystemHelper.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The items of a project file's first level and everything found below its
// folders on disk, in the order a scan adds them to the model. The walk runs
// on a worker of its own, or on the caller's thread; whoever adds the items
// takes them in batches as they are found.
class ProjectLoad
{
public:
    enum EKind
    {
        EK_FirstLevel,
        EK_Folder,
        EK_File,
        // A folder below could not be listed: nothing follows.
        EK_Failed,
    };
    struct SEntry
    {
        EKind eKind = EK_File;
        // The folder the item goes into: the how-manieth folder of the walk
        // (first-level items go under the project's root: -1).
        int iParentSlot = -1;
        ENodeType eType = ENT_File;
        // First level: whether the item is on disk; the others were listed.
        bool bExists = true;
        std::string sPath;
        std::string sLinkPath;
    };
    struct SItem
    {
        ENodeType eType = ENT_File;
        std::string sPath;
        std::string sLinkPath;
    };
    // What a listed entry becomes in the model; false when it is left out
    // (a dangling link, a vanished folder, a folder already on the chain).
    static bool ScanEntry(FileSystemHelper& helper, const std::string& sFolder, const SFolderEntry& entry,
                          const std::vector<FileSystemHelper::FileIdentity>& vChain, SItem& item);
    // Whether an entry makes a folder of the walk, which its children name.
    static bool MakesSlot(const SEntry& entry)
    {
        return entry.eKind == EK_Folder || (entry.eKind == EK_FirstLevel && entry.bExists && entry.eType >= ENT_Folder &&
                                             entry.eType <= ENT_FolderLink);
    }

    // With bMarkOnly the walk keeps nothing it finds: only its mark and count.
    explicit ProjectLoad(std::vector<SItem> vFirstLevel, bool bMarkOnly = false);
    // Stops the walk and waits for the worker.
    ~ProjectLoad();
    ProjectLoad(const ProjectLoad&) = delete;
    ProjectLoad& operator=(const ProjectLoad&) = delete;

    // fnMore runs on the worker whenever entries come while the taker waits
    // for them (after a Take that found none).
    void StartWorker(std::function<void()> fnMore);
    void WalkHere();
    // Moves the entries found so far to the end of vInto; true once the walk
    // has ended and all it found was taken.
    bool Take(std::vector<SEntry>& vInto);
    void WaitForWalk();
    // Waits until the walk has ended or has found uCount entries; true when
    // it has ended with fewer.
    bool WaitForWalkOrCount(size_t uCount);
    const std::vector<SItem>& FirstLevel() const { return m_vFirstLevel; }
    // Once the walk has ended: a hash of every entry it found, in order, and
    // how many became items. Two walks of an unchanged disk give the same.
    uint64_t Mark() const;
    size_t ItemCount() const;

private:
    void Walk();
    bool WalkFolder(const std::string& sPath, int iSlot, std::vector<FileSystemHelper::FileIdentity>& vChain);
    void Emit(SEntry entry);
    void HandOver();

    std::vector<SItem> m_vFirstLevel;
    const bool m_bMarkOnly;
    uint64_t m_uMark = 14695981039346656037ull;
    size_t m_uItems = 0;
    FileSystemHelper m_helper;
    int m_iNextSlot = 0;
    std::vector<SEntry> m_vFound;

    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::vector<SEntry> m_vWaiting;
    bool m_bEnded = false;
    size_t m_uHandedOver = 0;
    bool m_bTakerWaits = false;
    std::atomic<bool> m_bStop{false};
    std::function<void()> m_fnMore;
    std::thread m_thread;
};
