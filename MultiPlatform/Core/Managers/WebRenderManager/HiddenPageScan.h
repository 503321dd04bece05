#pragma once

#include "IHiddenPageLoader.h"
#include "RelatedPagesScan.h"

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CAddPFWebsite;
class WebRenderNeighbours;
struct SRelatedCSSInfo;

// Finds the pages that use a style sheet or script shown in the second
// editor: their texts are read on a worker, and only a page whose own
// scripts name the resource is loaded in the hidden view, one at a time, to
// see what it requests. Also loads a web site to record the resources it
// requests. The view tells it about requests and about main-frame loads;
// pages get no bridge.
class HiddenPageScan : public IRelatedPagesReceiver
{
public:
    HiddenPageScan(IHiddenPageLoader& loader, WebRenderNeighbours& neighbours);
    ~HiddenPageScan() override;

    void SetCssToRender(const std::string& sCssPath);
    void RenderPreviewableFiles(const SRelatedCSSInfo& info);
    void RenderWebsite(CAddPFWebsite* pJob);

    void OnResourceRequested(const std::string& sUrl);
    void OnMainFrameLoaded(const std::string& sUrl);
    void OnMainFrameFailed(const std::string& sUrl);

    const std::string& BasePath() const { return m_sBasePath; }
    const std::string& BaseURL() const { return m_sBaseURL; }
    // A search for the pages that use a resource is under way.
    bool IsScanning() const { return m_bScanning; }

    void OnPageToLoad(SRelatedPage& page, RelatedPageNames& names) override;
    void OnPagesRead(std::vector<SRelatedPage>& vLinked, RelatedPageNames& names) override;
    void OnScanDropped() override;

private:
    void StopScan();
    void LoadNextPage();
    void PageLoaded(bool bLoaded);
    void Finish();
    void WebsiteDone();
    bool IsScriptOrStyle(const std::string& sPath);

    IHiddenPageLoader& m_loader;
    WebRenderNeighbours& m_neighbours;
    std::string m_sBasePath;
    std::list<std::string> m_lResourceFilesLoaded;
    std::string m_sCssToRender;
    bool m_bStoreExternalResources = false;
    std::string m_sBaseURL;
    CAddPFWebsite* m_pAddPFWebsite = nullptr;

    // The search under way: its resource and window, the pages found, the
    // pages left to load and the one loading.
    bool m_bScanning = false;
    bool m_bPagesRead = false;
    int m_iInterfaceID = -1;
    std::string m_sScanned;
    std::shared_ptr<const std::map<std::string, std::string>> m_pModifiedTexts;
    std::vector<SRelatedPage> m_vFound;
    RelatedPageNames m_names;
    // The names of the pages loaded and found, added after the others.
    std::map<int, RelatedPageNames> m_mLoadedNames;
    std::deque<std::pair<SRelatedPage, RelatedPageNames>> m_qToLoad;
    bool m_bLoading = false;
    std::pair<SRelatedPage, RelatedPageNames> m_loading;
    // Last: its threads end before the rest goes.
    RelatedPagesScan m_related;
};
