#pragma once

#include "IHiddenPageLoader.h"
#include "SFileInfo.h"

#include <list>
#include <string>
#include <vector>

class CAddPFWebsite;
class WebRenderNeighbours;
struct SRelatedCSSInfo;

// Loads pages one at a time in a hidden view to find those that use a style
// sheet, and loads a web site to record the resources it requests. The view
// tells it about requests and about main-frame loads; pages get no bridge.
class HiddenPageScan
{
public:
    HiddenPageScan(IHiddenPageLoader& loader, WebRenderNeighbours& neighbours);

    void SetCssToRender(const std::string& sCssPath);
    void RenderPreviewableFiles(const SRelatedCSSInfo& info);
    void RenderWebsite(CAddPFWebsite* pJob);

    void OnResourceRequested(const std::string& sUrl);
    void OnMainFrameLoaded(const std::string& sUrl);
    void OnMainFrameFailed(const std::string& sUrl);

    const std::string& BasePath() const { return m_sBasePath; }
    const std::string& BaseURL() const { return m_sBaseURL; }

private:
    void RenderPreviewableFile();
    void LoadHTML();
    void ResourcesLoaded();
    void WebsiteDone();
    void NextPage();
    // The style sheets, scripts and server-side includes among the resources.
    std::list<std::string> LinkedScriptsAndStyles();
    bool IsScanning() const;

    IHiddenPageLoader& m_loader;
    WebRenderNeighbours& m_neighbours;
    std::string m_sBasePath;
    std::list<std::string> m_lResourceFilesLoaded;
    int m_iPreviewableTotal;
    int m_iPreviewableIndex;
    std::string m_sCssToRender;
    bool m_bStoreExternalResources;
    std::vector<SFileInfo> m_vPreviewableFiles;
    std::string m_sBaseURL;
    CAddPFWebsite* m_pAddPFWebsite;
};
