#include "HiddenPageScan.h"

#include "CAddPFWebsite.h"
#include "LanguagesInfo.h"
#include "PageMarkup.h"
#include "SRenderFile.h"
#include "SpecialProtocol.h"
#include "WebRenderNeighbours.h"

#include <algorithm>
#include <cctype>
#include <set>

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
    : m_loader(loader), m_neighbours(neighbours), m_iPreviewableTotal(-1), m_iPreviewableIndex(-1),
      m_bStoreExternalResources(false), m_pAddPFWebsite(nullptr)
{
}

void HiddenPageScan::SetCssToRender(const std::string& sCssPath)
{
    m_sCssToRender = sCssPath;
}

void HiddenPageScan::RenderPreviewableFiles(const SRelatedCSSInfo& info)
{
    m_vPreviewableFiles = info.vFiles;
    m_iPreviewableTotal = static_cast<int>(m_vPreviewableFiles.size());
    m_iPreviewableIndex = 0;
    if (m_iPreviewableTotal > 0)
        RenderPreviewableFile();
}

void HiddenPageScan::RenderPreviewableFile()
{
    m_sBasePath = m_vPreviewableFiles[static_cast<size_t>(m_iPreviewableIndex)].sFilePath;
    LoadHTML();
}

void HiddenPageScan::LoadHTML()
{
    m_lResourceFilesLoaded.clear();
    std::string sText;
    m_neighbours.GetFileContent(m_sBasePath, sText);
    m_loader.LoadHtml(PageMarkup::RemoveAutofocus(std::move(sText)), SpecialProtocol::FileAddress(m_sBasePath));
}

void HiddenPageScan::RenderWebsite(CAddPFWebsite* pJob)
{
    if (pJob == nullptr)
        return;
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
    else if (IsScanning() && SpecialProtocol::DecodedUrlPath(sUrl) == m_sBasePath)
        ResourcesLoaded();
}

void HiddenPageScan::OnMainFrameFailed(const std::string& sUrl)
{
    if (m_bStoreExternalResources)
        WebsiteDone();
    else if (IsScanning() && SpecialProtocol::DecodedUrlPath(sUrl) == m_sBasePath)
        NextPage();
}

bool HiddenPageScan::IsScanning() const
{
    return m_iPreviewableIndex >= 0 && m_iPreviewableIndex < m_iPreviewableTotal;
}

void HiddenPageScan::WebsiteDone()
{
    m_bStoreExternalResources = false;
    m_sBaseURL.clear();
    CAddPFWebsite* pJob = m_pAddPFWebsite;
    m_pAddPFWebsite = nullptr;
    if (pJob != nullptr)
        m_neighbours.AddProjectFromWebsiteOk(pJob);
}

void HiddenPageScan::ResourcesLoaded()
{
    for (const std::string& sPath : LinkedScriptsAndStyles())
    {
        if (sPath != m_sCssToRender)
            continue;
        int iFileID = -1;
        m_neighbours.GetFileID(m_sBasePath, iFileID);
        std::string sBasePath = m_sBasePath;
        m_neighbours.LoadRelatedHtmlStructure(sBasePath, iFileID);
    }
    NextPage();
}

void HiddenPageScan::NextPage()
{
    if (m_iPreviewableIndex < m_iPreviewableTotal - 1)
    {
        ++m_iPreviewableIndex;
        RenderPreviewableFile();
        return;
    }
    m_iPreviewableIndex = -1;
    m_neighbours.SendRelatedHtmlStructure();
}

std::list<std::string> HiddenPageScan::LinkedScriptsAndStyles()
{
    std::list<std::string> lKept;
    void* pRecord = nullptr;
    if (!m_neighbours.GetSettingsInfo(ESM_Languages, pRecord) || pRecord == nullptr)
        return lKept;
    LanguagesInfo& languages = *static_cast<LanguagesInfo*>(pRecord);
    std::set<int> setIds;
    for (const char* pName : {"CSS", "CSS 3", "PHP", "Perl", "Python", "JavaScript", "Ruby"})
    {
        const int iId = languages.GetLangId(pName);
        if (iId != -1)
            setIds.insert(iId);
    }
    for (const std::string& sPath : m_lResourceFilesLoaded)
    {
        if (sPath != m_sBasePath && setIds.count(languages.GetLangIdByExtension(sPath)) != 0)
            lKept.push_back(sPath);
    }
    return lKept;
}
