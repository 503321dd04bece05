#include "HiddenPageScan.h"

#include "CAddPFWebsite.h"
#include "LanguagesInfo.h"
#include "PageMarkup.h"
#include "SRenderFile.h"
#include "SpecialProtocol.h"
#include "WebRenderNeighbours.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

namespace
{
bool StartsWithIgnoringCase(const std::string& sText, const std::string& sPrefix)
{
    if (sText.size() < sPrefix.size())
        return false;
    return std::equal(sPrefix.begin(), sPrefix.end(), sText.begin(),
                      [](char a, char b)
                      { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}
} // namespace

HiddenPageScan::HiddenPageScan(IHiddenPageLoader& loader, WebRenderNeighbours& neighbours)
    : m_loader(loader), m_neighbours(neighbours), m_related(neighbours, *this)
{
}

HiddenPageScan::~HiddenPageScan() = default;

void HiddenPageScan::SetCssToRender(const std::string& sCssPath)
{
    m_sCssToRender = sCssPath;
}

// The same resource shown again in the same window lets its search go on.
void HiddenPageScan::RenderPreviewableFiles(const SRelatedCSSInfo& info)
{
    if (m_bScanning && m_sScanned == m_sCssToRender && m_iInterfaceID == info.iInterfaceID)
        return;
    StopScan();
    m_bScanning = true;
    m_iInterfaceID = info.iInterfaceID;
    m_sScanned = m_sCssToRender;
    // Only a style sheet, a script or a server-side include counts as used.
    if (!IsScriptOrStyle(m_sScanned))
    {
        Finish();
        return;
    }
    auto pTexts = std::make_shared<std::map<std::string, std::string>>();
    m_neighbours.GetModifiedTexts(*pTexts);
    m_pModifiedTexts = pTexts;
    SRelatedScanRequest request;
    request.iInterfaceID = m_iInterfaceID;
    request.sResourcePath = m_sScanned;
    request.pModifiedTexts = m_pModifiedTexts;
    m_related.Start(std::move(request));
}

void HiddenPageScan::StopScan()
{
    m_related.Stop();
    m_bScanning = false;
    m_bPagesRead = false;
    m_vFound.clear();
    m_names = RelatedPageNames();
    m_mLoadedNames.clear();
    m_qToLoad.clear();
    // A load under way ends unheard.
    m_bLoading = false;
    if (!m_bStoreExternalResources)
        m_sBasePath.clear();
    m_pModifiedTexts.reset();
}

void HiddenPageScan::OnPageToLoad(SRelatedPage& page, RelatedPageNames& names)
{
    m_qToLoad.emplace_back(std::move(page), std::move(names));
    LoadNextPage();
}

void HiddenPageScan::OnPagesRead(std::vector<SRelatedPage>& vLinked, RelatedPageNames& names)
{
    m_bPagesRead = true;
    std::move(vLinked.begin(), vLinked.end(), std::back_inserter(m_vFound));
    m_names.Add(names);
    LoadNextPage();
}

void HiddenPageScan::OnScanDropped()
{
    StopScan();
}

// A web site's load has the view first: the pages wait for its end.
void HiddenPageScan::LoadNextPage()
{
    if (!m_bScanning || m_bLoading || m_bStoreExternalResources)
        return;
    if (m_qToLoad.empty())
    {
        if (m_bPagesRead)
            Finish();
        return;
    }
    if (!RelatedPagesScan::StillShown(m_neighbours, m_iInterfaceID, m_sScanned))
    {
        StopScan();
        return;
    }
    m_loading = std::move(m_qToLoad.front());
    m_qToLoad.pop_front();
    m_bLoading = true;
    m_sBasePath = m_loading.first.sPath;
    m_lResourceFilesLoaded.clear();
    SRelatedScanRequest texts;
    texts.pModifiedTexts = m_pModifiedTexts;
    std::string sBytes;
    std::string sText;
    RelatedPagesScan::ReadText(texts, m_sBasePath, sBytes, sText);
    m_loader.LoadHtml(PageMarkup::RemoveAutofocus(std::move(sText)), SpecialProtocol::FileAddress(m_sBasePath));
}

void HiddenPageScan::PageLoaded(bool bLoaded)
{
    m_bLoading = false;
    if (bLoaded &&
        std::find(m_lResourceFilesLoaded.begin(), m_lResourceFilesLoaded.end(), m_sScanned) != m_lResourceFilesLoaded.end())
    {
        m_vFound.push_back(m_loading.first);
        m_mLoadedNames[m_loading.first.iFileID] = std::move(m_loading.second);
    }
    m_lResourceFilesLoaded.clear();
    LoadNextPage();
}

// The pages go to the preview in the order of their file ids, as the
// project lists them, each once.
void HiddenPageScan::Finish()
{
    std::sort(m_vFound.begin(), m_vFound.end(),
              [](const SRelatedPage& a, const SRelatedPage& b) { return a.iFileID < b.iFileID; });
    m_vFound.erase(std::unique(m_vFound.begin(), m_vFound.end(),
                               [](const SRelatedPage& a, const SRelatedPage& b) { return a.iFileID == b.iFileID; }),
                   m_vFound.end());
    std::vector<SRelatedPage> vFound;
    vFound.swap(m_vFound);
    RelatedPageNames names;
    std::swap(names, m_names);
    for (const auto& loaded : m_mLoadedNames)
        names.Add(loaded.second);
    StopScan();
    for (SRelatedPage& page : vFound)
        m_neighbours.LoadRelatedHtmlStructure(page.sPath, page.iFileID);
    m_neighbours.SendRelatedPages(names);
}

void HiddenPageScan::RenderWebsite(CAddPFWebsite* pJob)
{
    if (pJob == nullptr)
        return;
    // The page being loaded for a search is loaded again after the site.
    if (m_bLoading)
    {
        m_qToLoad.push_front(std::move(m_loading));
        m_bLoading = false;
    }
    m_bStoreExternalResources = true;
    const std::string& sAddress = pJob->m_sSiteAddress;
    m_sBaseURL = StartsWithIgnoringCase(sAddress, "http://") || StartsWithIgnoringCase(sAddress, "https://")
                     ? sAddress
                     : "http://" + sAddress;
    m_pAddPFWebsite = pJob;
    m_pAddPFWebsite->m_vResources.clear();
    m_lResourceFilesLoaded.clear();
    m_loader.LoadUrl(m_sBaseURL);
}

void HiddenPageScan::OnResourceRequested(const std::string& sUrl)
{
    const std::string sPath = SpecialProtocol::DecodedUrlPath(sUrl);
    if (!sPath.empty())
        m_lResourceFilesLoaded.push_back(sPath);
    if (!m_bStoreExternalResources || m_pAddPFWebsite == nullptr || m_sBaseURL.empty() ||
        sUrl.compare(0, m_sBaseURL.size(), m_sBaseURL) != 0)
        return;
    std::string sRest = sUrl.substr(m_sBaseURL.size());
    m_pAddPFWebsite->m_vResources.push_back(sRest == "/" ? "/index.html" : sRest);
}

void HiddenPageScan::OnMainFrameLoaded(const std::string& sUrl)
{
    if (m_bStoreExternalResources)
        WebsiteDone();
    else if (m_bLoading && SpecialProtocol::DecodedUrlPath(sUrl) == m_sBasePath)
        PageLoaded(true);
}

void HiddenPageScan::OnMainFrameFailed(const std::string& sUrl)
{
    if (m_bStoreExternalResources)
        WebsiteDone();
    else if (m_bLoading && SpecialProtocol::DecodedUrlPath(sUrl) == m_sBasePath)
        PageLoaded(false);
}

void HiddenPageScan::WebsiteDone()
{
    m_bStoreExternalResources = false;
    m_sBaseURL.clear();
    CAddPFWebsite* pJob = m_pAddPFWebsite;
    m_pAddPFWebsite = nullptr;
    if (pJob != nullptr)
        m_neighbours.AddProjectFromWebsiteOk(pJob);
    LoadNextPage();
}

bool HiddenPageScan::IsScriptOrStyle(const std::string& sPath)
{
    void* pRecord = nullptr;
    if (!m_neighbours.GetSettingsInfo(ESM_Languages, pRecord) || pRecord == nullptr)
        return false;
    LanguagesInfo& languages = *static_cast<LanguagesInfo*>(pRecord);
    const int iLangID = languages.GetLangIdByExtension(sPath);
    for (const char* pName : {"CSS", "CSS 3", "PHP", "Perl", "Python", "JavaScript", "Ruby"})
    {
        const int iId = languages.GetLangId(pName);
        if (iId != -1 && iId == iLangID)
            return true;
    }
    return false;
}
