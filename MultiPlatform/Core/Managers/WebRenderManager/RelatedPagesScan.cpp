#include "RelatedPagesScan.h"

#include "HTMLParserLib/HTMLParser.h"
#include "MainThreadHop.h"
#include "ResourceUseFinder.h"
#include "TextFile/TextFile.h"
#include "WebRenderNeighbours.h"

#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace
{
// The pages listed at each turn on the main thread: a turn also tells
// whether the resource is still shown, so a scan stops this soon after.
const size_t kPagesPerPart = 256;
const char* const kPageKey = "page";
} // namespace

struct RelatedPagesScan::SRun
{
    explicit SRun(SRelatedScanRequest request) : request(std::move(request)) {}

    const SRelatedScanRequest request;
    // Main thread only: the owner while the run is wanted.
    RelatedPagesScan* pOwner = nullptr;
    std::atomic<bool> bStop{false};
    std::atomic<bool> bEnded{false};
    std::mutex mutex;
    std::condition_variable answered;
};

RelatedPagesScan::RelatedPagesScan(WebRenderNeighbours& neighbours, IRelatedPagesReceiver& receiver)
    : m_neighbours(neighbours), m_receiver(receiver)
{
}

RelatedPagesScan::~RelatedPagesScan()
{
    Stop();
    for (auto& entry : m_vThreads)
        entry.second.join();
}

void RelatedPagesScan::Start(SRelatedScanRequest request)
{
    Stop();
    JoinEnded();
    m_pRun = std::make_shared<SRun>(std::move(request));
    m_pRun->pOwner = this;
    std::shared_ptr<SRun> pRun = m_pRun;
    m_vThreads.emplace_back(pRun, std::thread([pRun] { Work(pRun); }));
}

// The thread is joined later: it may be reading a page, and the window must
// not wait for that.
void RelatedPagesScan::Stop()
{
    if (m_pRun == nullptr)
        return;
    m_pRun->pOwner = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_pRun->mutex);
        m_pRun->bStop = true;
    }
    m_pRun->answered.notify_all();
    m_pRun.reset();
}

void RelatedPagesScan::JoinEnded()
{
    for (auto it = m_vThreads.begin(); it != m_vThreads.end();)
    {
        if (!it->first->bEnded)
        {
            ++it;
            continue;
        }
        it->second.join();
        it = m_vThreads.erase(it);
    }
}

bool RelatedPagesScan::StillShown(WebRenderNeighbours& neighbours, int iInterfaceID, const std::string& sPath)
{
    int iFileID = -1;
    std::string sShown;
    return neighbours.GetEditor2FileID(iInterfaceID, iFileID) && iFileID != -1 && neighbours.GetFileName(iFileID, sShown) &&
           sShown == sPath;
}

bool RelatedPagesScan::ReadText(const SRelatedScanRequest& request, const std::string& sPath, std::string& sBytes,
                                std::string& sText)
{
    if (request.pModifiedTexts != nullptr)
    {
        const auto found = request.pModifiedTexts->find(sPath);
        if (found != request.pModifiedTexts->end())
        {
            sText = found->second;
            return true;
        }
    }
    std::string sError;
    if (!TextFile::ReadBytes(sPath, sBytes, sError))
        return false;
    STextForm form;
    TextFile::TakeText(sBytes, sText, form);
    return true;
}

// The call runs on the main thread while the worker waits, unless the run is
// stopped first: then it never runs, and the worker goes on at once.
bool RelatedPagesScan::OnMainThread(const std::shared_ptr<SRun>& pRun, const std::function<void(RelatedPagesScan&)>& call)
{
    auto pDone = std::make_shared<bool>(false);
    const std::function<void(RelatedPagesScan&)>* pCall = &call;
    const bool bPosted = MainThreadHop::Later(
        [pRun, pCall, pDone]
        {
            // Without an owner the worker waits no more: the call is gone.
            if (pRun->pOwner == nullptr)
                return;
            (*pCall)(*pRun->pOwner);
            std::lock_guard<std::mutex> lock(pRun->mutex);
            *pDone = true;
            pRun->answered.notify_all();
        });
    if (!bPosted)
        return false;
    std::unique_lock<std::mutex> lock(pRun->mutex);
    pRun->answered.wait(lock, [&] { return *pDone || pRun->bStop; });
    return !pRun->bStop;
}

void RelatedPagesScan::Deliver(const std::shared_ptr<SRun>& pRun, std::function<void(RelatedPagesScan&)> call)
{
    MainThreadHop::Later(
        [pRun, call]
        {
            if (pRun->pOwner != nullptr)
                call(*pRun->pOwner);
        });
}

void RelatedPagesScan::Work(const std::shared_ptr<SRun>& pRun)
{
    const SRelatedScanRequest& request = pRun->request;
    std::string sBytes;
    std::string sFollowedBytes;
    ResourceUseFinder finder(request.sResourcePath, [&](const std::string& sPath, std::string& sText)
                             { return ReadText(request, sPath, sFollowedBytes, sText); });
    HTMLParser parser;
    parser.Init();
    auto pLinked = std::make_shared<std::vector<SRelatedPage>>();
    auto pNames = std::make_shared<RelatedPageNames>();
    size_t uToLoad = 0;
    int iAfter = std::numeric_limits<int>::min();
    std::vector<SFileInfo> vPart;
    std::string sText;
    bool bRead = true;
    while (bRead && !pRun->bStop)
    {
        vPart.clear();
        bRead = OnMainThread(pRun,
                             [&](RelatedPagesScan& owner)
                             {
                                 if (!StillShown(owner.m_neighbours, request.iInterfaceID, request.sResourcePath))
                                 {
                                     owner.Stop();
                                     owner.m_receiver.OnScanDropped();
                                     return;
                                 }
                                 int iLast = 0;
                                 owner.m_neighbours.GetPreviewableFilesAfter(iAfter, kPagesPerPart, vPart, iLast);
                             });
        if (!bRead || vPart.empty())
            break;
        iAfter = vPart.back().iFileID;
        for (const SFileInfo& page : vPart)
        {
            if (pRun->bStop)
                break;
            if (!ReadText(request, page.sFilePath, sBytes, sText))
                continue;
            const ResourceUseFinder::EUse eUse = finder.UseOf(page.sFilePath, sText);
            if (eUse == ResourceUseFinder::EU_Linked)
            {
                pLinked->push_back(SRelatedPage{page.iFileID, page.sFilePath});
                pNames->AddPage(parser, kPageKey, sText);
            }
            else if (eUse == ResourceUseFinder::EU_NamedByScript && uToLoad < kMostPagesToLoad)
            {
                ++uToLoad;
                auto pPage = std::make_shared<std::pair<SRelatedPage, RelatedPageNames>>();
                pPage->first = SRelatedPage{page.iFileID, page.sFilePath};
                pPage->second.AddPage(parser, kPageKey, sText);
                Deliver(pRun, [pPage](RelatedPagesScan& owner) { owner.m_receiver.OnPageToLoad(pPage->first, pPage->second); });
            }
        }
    }
    if (bRead && !pRun->bStop)
    {
        Deliver(pRun,
                [pLinked, pNames](RelatedPagesScan& owner)
                {
                    owner.m_pRun->pOwner = nullptr;
                    owner.m_pRun.reset();
                    owner.m_receiver.OnPagesRead(*pLinked, *pNames);
                });
    }
    pRun->bEnded = true;
}
