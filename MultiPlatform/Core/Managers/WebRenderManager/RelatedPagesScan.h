#pragma once

#include "RelatedPageNames.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class WebRenderNeighbours;

// What a scan looks for, taken on the main thread as it starts.
struct SRelatedScanRequest
{
    int iInterfaceID = -1;
    std::string sResourcePath;
    // The texts of the modified files by path; the others are read from the disk.
    std::shared_ptr<const std::map<std::string, std::string>> pModifiedTexts;
};

// A page a scan found.
struct SRelatedPage
{
    int iFileID = -1;
    std::string sPath;
};

// Where a scan's findings go, on the main thread.
class IRelatedPagesReceiver
{
public:
    virtual ~IRelatedPagesReceiver() = default;
    // A page whose own scripts name the resource, and the names of its
    // markup: only loading it can tell.
    virtual void OnPageToLoad(SRelatedPage& page, RelatedPageNames& names) = 0;
    // Every page is read: those that link the resource, by file id, and
    // their names.
    virtual void OnPagesRead(std::vector<SRelatedPage>& vLinked, RelatedPageNames& names) = 0;
    // The resource is no longer shown: the scan has stopped.
    virtual void OnScanDropped() = 0;
};

// Reads the project's pages to find those that use a resource, on a thread
// of its own per scan, owned here: a new scan or Stop ends the one before,
// and the destructor joins them all. A page's text is held only while it is
// read. The worker reaches the project model only through calls it has run
// on the main thread, and its findings reach the receiver there through the
// run's token, which Stop clears.
class RelatedPagesScan
{
public:
    // The most pages of one scan that are handed on to be loaded.
    static constexpr size_t kMostPagesToLoad = 100;

    RelatedPagesScan(WebRenderNeighbours& neighbours, IRelatedPagesReceiver& receiver);
    ~RelatedPagesScan();
    RelatedPagesScan(const RelatedPagesScan&) = delete;
    RelatedPagesScan& operator=(const RelatedPagesScan&) = delete;

    // Main thread.
    void Start(SRelatedScanRequest request);
    void Stop();
    bool IsRunning() const { return m_pRun != nullptr; }

    // Whether the window's second editor still shows the resource.
    static bool StillShown(WebRenderNeighbours& neighbours, int iInterfaceID, const std::string& sPath);
    // A file's text as a scan reads it: the modified text, else the disk's.
    static bool ReadText(const SRelatedScanRequest& request, const std::string& sPath, std::string& sBytes, std::string& sText);

private:
    struct SRun;

    static void Work(const std::shared_ptr<SRun>& pRun);
    static bool OnMainThread(const std::shared_ptr<SRun>& pRun, const std::function<void(RelatedPagesScan&)>& call);
    static void Deliver(const std::shared_ptr<SRun>& pRun, std::function<void(RelatedPagesScan&)> call);
    void JoinEnded();

    WebRenderNeighbours& m_neighbours;
    IRelatedPagesReceiver& m_receiver;
    std::shared_ptr<SRun> m_pRun;
    std::vector<std::pair<std::shared_ptr<SRun>, std::thread>> m_vThreads;
};
