#include "WebRenderManager.h"

#include "CSSParserLib/CSSParser.h"
#include "ExtraSettings.h"
#include "HTMLParserLib/HTMLParser.h"
#include "MainThreadHop.h"
#include "PageMarkup.h"
#include "SRenderFile.h"
#include "Text/TextBuffer.h"
#include "WebHistorial.h"

#include <cassert>
#include <chrono>

namespace
{
const char* const kCustomIdAttribute = "qbId";
// Below this a page's copy costs nothing worth a spare buffer.
const size_t kSpareContentFrom = 1 << 20;
// Rendering a page takes the web engine about 130 MB for each MB of the page
// in each of the preview's two views, and minutes of a core for tens of MB.
const size_t kPreviewSizeLimit = 5000000;

// Removes from each occurrence of the marker up to, not including, the next
// ">"; an occurrence with no ">" after it goes with the rest of the text.
void RemoveUpToTagEnd(std::string& sHtml, const std::string& sMarker)
{
    std::string sOut;
    size_t uCopied = 0;
    size_t uAt = sHtml.find(sMarker);
    if (uAt == std::string::npos)
        return;
    while (uAt != std::string::npos)
    {
        sOut.append(sHtml, uCopied, uAt - uCopied);
        size_t uGt = sHtml.find('>', uAt);
        uCopied = uGt == std::string::npos ? sHtml.size() : uGt;
        uAt = sHtml.find(sMarker, uCopied);
    }
    sOut.append(sHtml, uCopied, std::string::npos);
    sHtml = std::move(sOut);
}

void RemoveFirst(std::string& sHtml, const std::string& sText)
{
    size_t uAt = sHtml.find(sText);
    if (uAt != std::string::npos)
        sHtml.erase(uAt, sText.size());
}

void RemoveDeleteButtonAndBar(std::string& sHtml)
{
    size_t uStart = sHtml.find(PageMarkup::DeleteButtonStart());
    if (uStart == std::string::npos)
        return;
    size_t uEnd = sHtml.find(PageMarkup::DeleteButtonEnd(), uStart);
    sHtml.erase(uStart, uEnd == std::string::npos ? std::string::npos : uEnd + PageMarkup::DeleteButtonEnd().size() - uStart);
    RemoveFirst(sHtml, PageMarkup::EditBar());
}

// The font element the web engine writes when the font is changed in place
// becomes a font-family in the style that follows it.
void FoldFontElement(std::string& sHtml)
{
    const std::string sFontTag = "<font class=\"Apple-style-span\"";
    size_t uFont = sHtml.find(sFontTag);
    if (uFont == std::string::npos)
        return;
    size_t uFace = sHtml.find("face=\"");
    if (uFace != std::string::npos)
    {
        size_t uNameStart = uFace + 6;
        size_t uNameEnd = sHtml.find('"', uNameStart);
        std::string sName = sHtml.substr(uNameStart, uNameEnd == std::string::npos ? std::string::npos : uNameEnd - uNameStart);
        std::string sStyle = "\"font-family: " + sName + "; ";
        size_t uSize = sHtml.find("\"font-size: ");
        if (uSize != std::string::npos)
            sHtml.replace(uSize, 1, sStyle);
    }
    uFont = sHtml.find(sFontTag);
    size_t uGt = sHtml.find('>', uFont);
    sHtml.erase(uFont, uGt == std::string::npos ? std::string::npos : uGt + 1 - uFont);
    RemoveFirst(sHtml, "</font>");
}
} // namespace

WebRenderManager::WebRenderManager()
    : m_bInitialized(false), m_iShowedCssFile(-1), m_iFavoriteBrowser(-1), m_bEditMode(true), m_bTrackResources(true),
      m_uPreviewSizeLimit(kPreviewSizeLimit),
      m_pfnRefresh(nullptr), m_pfnInterfaceQuery(nullptr), m_pfnMainEditorDocument(nullptr), m_pUserParam(nullptr),
      m_bEditable(false), m_pNeighbours(new WebRenderNeighbours())
{
}

WebRenderManager::~WebRenderManager()
{
    Done();
}

void WebRenderManager::SetNeighbours(std::unique_ptr<WebRenderNeighbours> pNeighbours)
{
    m_pNeighbours = std::move(pNeighbours);
}

bool WebRenderManager::Init()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_pfnRefresh = nullptr;
    m_pUserParam = nullptr;
    m_iFavoriteBrowser = -1;
    m_bEditMode = true;
    m_pHTMLParser.reset(new HTMLParser());
    m_pHTMLParser->Init();
    m_bTrackResources = true;
    m_bEditable = false;
    m_pCSSParser.reset(new CSSParser());
    m_pCSSParser->Init();
    m_pHistorial.reset(new WebHistorial());
    m_pHistorial->Init();
    m_bInitialized = true;
    return true;
}

bool WebRenderManager::RegisterCallback(PFN_RefreshCallback<EWM_RefreshCode> pfnRefresh,
                                        PFN_InterfaceQueryCallback pfnInterfaceQuery,
                                        PFN_MainEditorDocumentCallback pfnMainEditorDocument, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pfnInterfaceQuery = pfnInterfaceQuery;
    m_pfnMainEditorDocument = pfnMainEditorDocument;
    m_pUserParam = pUserParam;
    return LoadBrowsers();
}

void WebRenderManager::Done()
{
    if (!m_bInitialized)
        return;
    for (auto& entry : m_mTempResources)
    {
        std::string sPath = entry.second.sTempPath;
        Send(EWM_DeleteTempResource, &sPath);
    }
    m_pHTMLParser.reset();
    m_pCSSParser.reset();
    if (m_pHistorial)
        m_pHistorial->Done();
    m_pHistorial.reset();
    m_bInitialized = false;
}

bool WebRenderManager::Send(EWM_RefreshCode eCode, void* pRecord)
{
    return m_pfnRefresh != nullptr && m_pfnRefresh(m_pUserParam, eCode, pRecord);
}

bool WebRenderManager::SendIfInitialized(EWM_RefreshCode eCode)
{
    if (!m_bInitialized)
        return false;
    Send(eCode);
    return true;
}

bool WebRenderManager::IsPreviewVisible()
{
    int iVisible = 0;
    if (m_pfnInterfaceQuery != nullptr)
        m_pfnInterfaceQuery(m_pUserParam, EIM_PreviewVisible, iVisible);
    return iVisible != 0;
}

int WebRenderManager::ActiveInterfaceID()
{
    int iInterfaceID = -1;
    m_pNeighbours->GetActiveInterfaceID(iInterfaceID);
    return iInterfaceID;
}

bool WebRenderManager::OnChangeShowedFile(int iFileID, const std::string& sPath, const std::string& sHtml)
{
    if (!m_bInitialized)
        return false;
    RenderDocument(iFileID, sPath, sHtml);
    m_lCssFilesOfClickedElement.clear();
    m_lClickedSelectors.clear();
    m_iShowedCssFile = -1;
    return true;
}

bool WebRenderManager::RenderDocument(int iFileID, const std::string& sPath, const std::string& sHtml)
{
    if (!m_bInitialized)
        return false;
    if (!IsPreviewVisible())
        return true;
    SRenderFile record{iFileID, sPath};
    RenderPage(true, record, sHtml);
    return true;
}

bool WebRenderManager::OnHtmlToRender(int, const std::string&, const std::string&)
{
    return m_bInitialized;
}

// The scanner lists the pages itself, a part at a time, while it reads them.
bool WebRenderManager::OnResourceToRender(int iInterfaceID, const std::string& sPath, const std::string&)
{
    if (!m_bInitialized)
        return false;
    SRelatedCSSInfo record;
    record.sCssPath = sPath;
    record.iInterfaceID = iInterfaceID;
    Send(EWM_RenderPreviewableFiles, &record);
    return true;
}

bool WebRenderManager::OnNoFileToRender()
{
    return SendIfInitialized(EWM_DisableRelatedFiles);
}

bool WebRenderManager::RenderDocDelayed(int iFileID, const std::string& sPath, int iDelay, bool bTrack)
{
    if (!m_bInitialized)
        return false;
    if (!m_bEditMode)
        Send(EWM_SetEditMode);
    if (!IsPreviewVisible())
        return true;
    if (!sPath.empty() && sPath == m_sHeldPath)
    {
        // An edit does not render a held page again; its text is taken
        // afresh when the user asks for it.
        m_bTrackResources = bTrack;
        m_sPendingPath = sPath;
        m_bSourcePending = true;
        HoldPage(iFileID, sPath);
        return true;
    }
    m_iDelayedFileID = iFileID;
    SRenderFileDelayed record{iFileID, sPath, iDelay};
    DoRenderDelayed(bTrack, sPath, &record);
    return true;
}

bool WebRenderManager::RenderWebsiteInHiddenWebview(CAddPFWebsite* pJob)
{
    if (!m_bInitialized)
        return false;
    Send(EWM_RenderWebsite, pJob);
    return true;
}

bool WebRenderManager::RenderImage(int iFileID, const std::string& sPath)
{
    if (!m_bInitialized)
        return false;
    if (IsPreviewVisible())
    {
        SRenderImage record{iFileID, sPath};
        Send(EWM_RenderImage, &record);
    }
    return true;
}

bool WebRenderManager::RenderActiveDocument(int iInterfaceID, bool bTrack)
{
    if (!m_bInitialized)
        return false;
    if (!IsPreviewVisible())
        return true;
    return RenderActiveDocumentIgnoringHiddenPreview(iInterfaceID, bTrack);
}

bool WebRenderManager::RenderActiveDocumentIgnoringHiddenPreview(int iInterfaceID, bool bTrack)
{
    if (!m_bInitialized)
        return false;
    // The document callback holds the binders' lifetime lock while it asks
    // the project model, which belongs to the main thread.
    assert(MainThreadHop::IsMainThread() && "active document rendered off the main thread");
    std::string sPath;
    std::string sHtml;
    if (m_pfnMainEditorDocument != nullptr)
        m_pfnMainEditorDocument(m_pUserParam, iInterfaceID, sPath, sHtml);
    SRenderFile record{iInterfaceID, sPath};
    RenderPage(bTrack, record, sHtml);
    return true;
}

bool WebRenderManager::ClearRender(int iFileID)
{
    if (!m_bInitialized)
        return false;
    if (!IsPreviewVisible())
        return true;
    SRenderFile record{iFileID, std::string()};
    DoRender(true, std::string(), &record);
    return true;
}

bool WebRenderManager::ReloadWebviewAfterImageEditedWithPictorel()
{
    return SendIfInitialized(EWM_ReloadAfterImageEdit);
}

// The page's text is kept with room to grow: a keystroke in a big page
// then copies into the same buffer instead of moving it. A text still held
// by a page being served is left to it, and the next one gets its own.
void WebRenderManager::KeepContent(const std::string& sHtml, const std::string& sPath)
{
    m_pCurrentContent = WritableContent();
    if (m_pCurrentContent->capacity() < sHtml.size())
        TextBuffer::Reserve(*m_pCurrentContent, TextBuffer::WithRoomToGrow(sHtml.size()));
    m_pCurrentContent->assign(sHtml);
    m_sContentPath = sPath;
    m_bSourcePending = false;
}

// A page being typed in is taken from the project when it is shown, not on
// every key.
void WebRenderManager::TakePendingSource()
{
    if (!m_bSourcePending)
        return;
    m_bSourcePending = false;
    m_pCurrentContent = WritableContent();
    if (m_pCurrentContent->capacity() < m_uForgottenBytes)
        TextBuffer::ReserveFresh(*m_pCurrentContent, TextBuffer::WithRoomToGrow(m_uForgottenBytes));
    if (!m_pNeighbours->GetFileContent(m_sPendingPath, *m_pCurrentContent))
        m_pCurrentContent->clear();
    m_sContentPath = m_sPendingPath;
}

// A long page of the project handed out to be served is not kept: the
// project holds the same text, and the few reads of it that follow (a tag
// clicked, a call tip, an element edited) take it from there again. Its
// reader frees it.
void WebRenderManager::ForgetServedContent()
{
    if (m_sContentPath.empty() || m_pCurrentContent->size() < kSpareContentFrom)
        return;
    LeaveContentToProject(m_pCurrentContent->size());
}

// The project holds the page's text: it is taken from there when next needed.
void WebRenderManager::LeaveContentToProject(size_t uBytes)
{
    m_uForgottenBytes = uBytes;
    m_pCurrentContent.reset();
    m_sPendingPath = m_sContentPath;
    m_bSourcePending = true;
}

size_t WebRenderManager::ContentBytes() const
{
    return m_pCurrentContent != nullptr ? m_pCurrentContent->size() : m_uForgottenBytes;
}

// The page is copied on the main thread into memory it already owns and has
// written: memory new to the process, or shared with a child since a fork,
// faults page by page, and for a big page that is most of the copy. The
// buffer a page being served still holds is never written.
std::shared_ptr<std::string> WebRenderManager::WritableContent()
{
    SpareContentReady();
    std::shared_ptr<std::string> pTarget = std::move(m_pSpareContent);
    const bool bCurrentFree = m_pCurrentContent != nullptr && m_pContentReaders->load(std::memory_order_acquire) == 0;
    if (pTarget == nullptr)
        return bCurrentFree ? m_pCurrentContent : std::make_shared<std::string>();
    if (bCurrentFree)
        m_pSpareContent = std::move(m_pCurrentContent);
    return pTarget;
}

// The next buffer is made and written on a worker, while nothing waits.
void WebRenderManager::PrepareSpareContent(size_t uSize)
{
    if (uSize < kSpareContentFrom)
        m_pSpareContent.reset();
    if (uSize < kSpareContentFrom || m_pSpareContent != nullptr || m_preparedContent.valid())
        return;
    const size_t uRoom = TextBuffer::WithRoomToGrow(uSize);
    m_preparedContent = std::async(std::launch::async,
                                   [uRoom]
                                   {
                                       auto pBuffer = std::make_shared<std::string>();
                                       TextBuffer::ReserveFresh(*pBuffer, uRoom);
                                       pBuffer->resize(uRoom);
                                       return pBuffer;
                                   });
}

bool WebRenderManager::SpareContentReady()
{
    if (m_preparedContent.valid() && m_preparedContent.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        m_pSpareContent = m_preparedContent.get();
    return m_pSpareContent != nullptr;
}

size_t WebRenderManager::HeldContentBytes()
{
    SpareContentReady();
    return (m_pCurrentContent != nullptr ? m_pCurrentContent->capacity() : 0) +
           (m_pSpareContent != nullptr ? m_pSpareContent->capacity() : 0);
}

const std::string& WebRenderManager::CurrentContent()
{
    static const std::string s_sNone;
    TakePendingSource();
    return m_pCurrentContent != nullptr ? *m_pCurrentContent : s_sNone;
}

bool WebRenderManager::DoRender(bool bTrack, const std::string& sHtml, void* pRecord)
{
    return RenderText(bTrack, std::string(), sHtml, pRecord);
}

bool WebRenderManager::RenderText(bool bTrack, const std::string& sPath, const std::string& sHtml, void* pRecord)
{
    m_sHeldPath.clear();
    m_bTrackResources = bTrack;
    KeepContent(sHtml, sPath);
    return Send(EWM_RenderFile, pRecord);
}

// A page of the project over the size is not copied: it stays with the
// project until the user asks for it.
bool WebRenderManager::RenderPage(bool bTrack, SRenderFile& record, const std::string& sHtml)
{
    if (record.sPath.empty() || sHtml.size() <= m_uPreviewSizeLimit)
        return RenderText(bTrack, record.sPath, sHtml, &record);
    m_bTrackResources = bTrack;
    m_pSpareContent.reset();
    m_sContentPath = record.sPath;
    LeaveContentToProject(sHtml.size());
    HoldPage(record.iFileID, record.sPath);
    return true;
}

void WebRenderManager::HoldPage(int iFileID, const std::string& sPath)
{
    m_sHeldPath = sPath;
    m_iHeldFileID = iFileID;
    SHeldPage record{iFileID, sPath, ContentBytes(), m_uPreviewSizeLimit};
    Send(EWM_PageHeldBack, &record);
}

bool WebRenderManager::RenderHeldPage()
{
    if (!m_bInitialized)
        return false;
    if (m_sHeldPath.empty())
        return true;
    SRenderFile record{m_iHeldFileID, m_sHeldPath};
    m_bTrackResources = true;
    Send(EWM_RenderFile, &record);
    return true;
}

bool WebRenderManager::CheckPageToRender(bool& bRender)
{
    if (!m_bInitialized)
        return false;
    TakePendingSource();
    const size_t uBytes = ContentBytes();
    bRender = m_sContentPath.empty() || uBytes <= m_uPreviewSizeLimit;
    if (!bRender)
    {
        m_pSpareContent.reset();
        LeaveContentToProject(uBytes);
        HoldPage(m_iDelayedFileID, m_sContentPath);
    }
    return true;
}

bool WebRenderManager::DoRenderDelayed(bool bTrack, const std::string& sPath, void* pRecord)
{
    m_bTrackResources = bTrack;
    m_sPendingPath = sPath;
    m_bSourcePending = true;
    // Typing has begun: the page will be taken again once it pauses. A page
    // only looked at never pays for a spare buffer of its size.
    if (ContentBytes() != 0)
        PrepareSpareContent(ContentBytes());
    return Send(EWM_RenderFileDelayed, pRecord);
}

bool WebRenderManager::DoRenderWebsite(bool bTrack, const std::string& sHtml, void* pRecord)
{
    m_bTrackResources = bTrack;
    KeepContent(sHtml, std::string());
    return Send(EWM_RenderWebsite, pRecord);
}

bool WebRenderManager::SetMode(bool bEditMode, bool bRender)
{
    if (!m_bInitialized)
        return false;
    m_bEditMode = bEditMode;
    if (bRender)
        RenderActiveDocumentIgnoringHiddenPreview(ActiveInterfaceID(), false);
    return true;
}

bool WebRenderManager::GetEditMode(bool& bEditMode)
{
    if (!m_bInitialized)
        return false;
    bEditMode = m_bEditMode;
    return true;
}

bool WebRenderManager::SetEditMode()
{
    if (!m_bInitialized || m_bEditMode)
        return false;
    Send(EWM_SetEditMode);
    return true;
}

bool WebRenderManager::SetBrowseMode()
{
    if (!m_bInitialized || !m_bEditMode)
        return false;
    Send(EWM_SetBrowseMode);
    return true;
}

bool WebRenderManager::SetEditable(bool bEditable)
{
    if (!m_bInitialized)
        return false;
    m_bEditable = bEditable;
    return true;
}

bool WebRenderManager::IsEditable(bool& bEditable)
{
    if (!m_bInitialized)
        return false;
    bEditable = m_bEditable;
    return true;
}

bool WebRenderManager::SetTrackResourcesFlag(bool bTrack)
{
    if (!m_bInitialized)
        return false;
    m_bTrackResources = bTrack;
    return true;
}

bool WebRenderManager::GetTrackResourcesFlag(bool& bTrack)
{
    if (!m_bInitialized)
        return false;
    bTrack = m_bTrackResources;
    return true;
}

bool WebRenderManager::GetCurrentHtmlContent(const std::string&, std::string& sHtml)
{
    if (!m_bInitialized)
        return false;
    std::vector<int32_t> vLines;
    MarkPage(CurrentContent(), sHtml, vLines);
    m_customIdLines.Adopt(vLines);
    return true;
}

// The text is shared, not copied: a big page is copied where it is served,
// off the main thread. The reader's hold on it ends with a release, so that
// the main thread writes the buffer again only after the last read.
bool WebRenderManager::GetCurrentHtmlSource(std::shared_ptr<const std::string>& pHtml)
{
    if (!m_bInitialized)
        return false;
    TakePendingSource();
    if (m_pCurrentContent == nullptr)
        m_pCurrentContent = std::make_shared<std::string>();
    m_pContentReaders->fetch_add(1, std::memory_order_relaxed);
    pHtml = std::shared_ptr<const std::string>(
        m_pCurrentContent.get(), [pKeep = m_pCurrentContent, pReaders = m_pContentReaders](const std::string*)
        { pReaders->fetch_sub(1, std::memory_order_release); });
    ForgetServedContent();
    return true;
}

bool WebRenderManager::AdoptCustomIds(std::vector<int32_t>& vLines)
{
    if (!m_bInitialized)
        return false;
    m_customIdLines.Adopt(vLines);
    return true;
}

void WebRenderManager::MarkPage(const std::string& sHtml, std::string& sMarked, std::vector<int32_t>& vLines)
{
    HTMLParser parser;
    parser.Init();
    TextBuffer::ReserveFresh(sMarked, HTMLParser::MarkedSizeBound(sHtml, kCustomIdAttribute));
    parser.MarkElements(sHtml, kCustomIdAttribute, sMarked, vLines);
}

bool WebRenderManager::GetLineFromCustomId(int iIndex, int& iLine)
{
    if (!m_bInitialized)
        return false;
    if (iIndex >= 0 && static_cast<size_t>(iIndex) < m_customIdLines.Size())
        iLine = m_customIdLines.Line(static_cast<size_t>(iIndex));
    return true;
}

bool WebRenderManager::HtmlTagCLicked(int iLine, int iPosition, int iColumn)
{
    if (!m_bInitialized)
        return false;
    SDOMRangeInfo record;
    m_pHTMLParser->GetHTMLTagClicked(CurrentContent(), iLine, iPosition, iColumn, record.sTag, record.iIndex);
    if (record.sTag.empty())
        return false;
    Send(EWM_HighlightDOM, &record);
    return true;
}

bool WebRenderManager::HtmlTagEdited(std::string sCustomId, std::string& sTag)
{
    if (!m_bInitialized)
        return false;
    std::string sHtml;
    GetCurrentHtmlContent("aux", sHtml);
    m_pHTMLParser->GetHTMLTagByCustomID(sHtml, sCustomId, sTag);
    return !sTag.empty();
}

bool WebRenderManager::CallTipWithIdClass(int iLine, int iPosition, int iColumn, std::string& sSelector, bool& bFound)
{
    if (!m_bInitialized)
        return false;
    std::string sName;
    bool bIsClass = false;
    m_pHTMLParser->GetIdClassCalled(CurrentContent(), iLine, iPosition, iColumn, sName, bIsClass);
    bFound = !sName.empty();
    if (!bFound)
        return false;
    sSelector = (bIsClass ? "." : "#") + sName;
    return true;
}

bool WebRenderManager::PreParseNodeHTML(std::string& sHtml)
{
    if (!m_bInitialized)
        return false;
    RemoveUpToTagEnd(sHtml, " qbId=");
    RemoveUpToTagEnd(sHtml, " qbid=");
    RemoveDeleteButtonAndBar(sHtml);
    FoldFontElement(sHtml);
    return true;
}

bool WebRenderManager::LoadBrowsers()
{
    if (!m_bInitialized)
        return false;
    Send(EWM_GetAndUpdateBrowsers, &m_vBrowsers);
    void* pRecord = nullptr;
    int iFavorite = 0;
    if (m_pNeighbours->GetSettingsInfo(ESM_ExtraSettings, pRecord) && pRecord != nullptr)
        iFavorite = static_cast<ExtraSettings*>(pRecord)->GetProgramSettingAsInt("FavoriteBrowser");
    SetFavoriteBrowser(iFavorite);
    return true;
}

bool WebRenderManager::SetFavoriteBrowser(int iIndex)
{
    if (!m_bInitialized)
        return false;
    if (iIndex != m_iFavoriteBrowser)
    {
        m_iFavoriteBrowser = iIndex;
        int iSent = iIndex;
        Send(EWM_SetFavoriteBrowser, &iSent);
    }
    return true;
}

bool WebRenderManager::GetBrowsers(std::vector<SBrowserData>*& pBrowsers)
{
    if (!m_bInitialized)
        return false;
    pBrowsers = &m_vBrowsers;
    return true;
}

bool WebRenderManager::StartSpeaking()
{
    return SendIfInitialized(EWM_StartSpeaking);
}

bool WebRenderManager::StopSpeaking()
{
    return SendIfInitialized(EWM_StopSpeaking);
}

bool WebRenderManager::Cut()
{
    return SendIfInitialized(EWM_Cut);
}

bool WebRenderManager::Copy()
{
    return SendIfInitialized(EWM_Copy);
}

bool WebRenderManager::Paste()
{
    return SendIfInitialized(EWM_Paste);
}

bool WebRenderManager::Undo()
{
    return SendIfInitialized(EWM_Undo);
}

bool WebRenderManager::Redo()
{
    return SendIfInitialized(EWM_Redo);
}
