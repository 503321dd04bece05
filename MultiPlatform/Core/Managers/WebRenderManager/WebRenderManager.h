#pragma once

#include "EWM_RefreshCode.h"
#include "ManagerCallbacks.h"

#include "CAddPFWebsite.h"
#include "CustomIdLines.h"
#include "SBrowserData.h"
#include "SClickedSelector.h"
#include "SCssFileSelectors.h"
#include "SSaveFile.h"
#include "STempResources.h"
#include "WebRenderNeighbours.h"
#include <atomic>
#include <cstdint>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CSSParser;
class HTMLParser;
class RelatedPageNames;
class WebHistorial;
struct SRenderFile;

// The portable core of the live preview: what it shows and when, the text
// of the page shown, the source lines behind the page's elements, the
// selector index of the page's style sheets, the browsers and the history.
class WebRenderManager
{
public:
    WebRenderManager();
    virtual ~WebRenderManager();
    WebRenderManager(const WebRenderManager&) = delete;
    WebRenderManager& operator=(const WebRenderManager&) = delete;

    bool Init();
    bool InitPreInterface() { return false; }
    bool InitPostInterface() { return false; }
    bool RegisterCallback(PFN_RefreshCallback<EWM_RefreshCode> pfnRefresh, PFN_InterfaceQueryCallback pfnInterfaceQuery,
                          PFN_MainEditorDocumentCallback pfnMainEditorDocument, void* pUserParam);
    void Done();
    bool Clear() { return m_bInitialized; }
    const char* GetLastError() const { return m_sLastError.c_str(); }

    void SetNeighbours(std::unique_ptr<WebRenderNeighbours> pNeighbours);
    WebRenderNeighbours& Neighbours() { return *m_pNeighbours; }

    // Render requests.
    bool OnChangeShowedFile(int, const std::string&, const std::string&);
    bool RenderDocument(int iFileID, const std::string& sPath, const std::string& sHtml);
    bool OnHtmlToRender(int, const std::string&, const std::string&);
    bool OnResourceToRender(int, const std::string&, const std::string&);
    bool OnNoFileToRender();
    bool RenderDocDelayed(int, const std::string&, int, bool);
    bool RenderWebsiteInHiddenWebview(CAddPFWebsite*);
    bool RenderImage(int, const std::string&);
    bool RenderActiveDocument(int, bool);
    bool RenderActiveDocumentIgnoringHiddenPreview(int iInterfaceID, bool bTrack);
    bool ClearRender(int);
    bool ReloadWebviewAfterImageEditedWithPictorel();
    bool DoRender(bool bTrack, const std::string& sHtml, void* pRecord);
    // The page's text is taken from the project's file at sPath when it is shown.
    bool DoRenderDelayed(bool bTrack, const std::string& sPath, void* pRecord);
    bool DoRenderWebsite(bool bTrack, const std::string& sHtml, void* pRecord);
    // A page over the size limit is not handed to the web engine when it is
    // shown or edited: the interface is told instead, and renders it once
    // when the user asks.
    bool RenderHeldPage();
    // Before a delayed render loads: a page typed or pasted past the size is
    // held back too.
    bool CheckPageToRender(bool& bRender);
    void SetPreviewSizeLimit(size_t uBytes) { m_uPreviewSizeLimit = uBytes; }

    // Modes.
    bool SetMode(bool, bool);
    bool GetEditMode(bool& bEditMode);
    bool SetEditMode();
    bool SetBrowseMode();
    bool SetEditable(bool);
    bool IsEditable(bool&);
    bool SetTrackResourcesFlag(bool);
    bool GetTrackResourcesFlag(bool&);

    // Source mapping.
    bool GetCurrentHtmlContent(const std::string&, std::string&);
    // The page as handed in, unmarked, and the source lines of its marked
    // elements: a page can be marked off the main thread between the two.
    bool GetCurrentHtmlSource(std::shared_ptr<const std::string>& pHtml);
    // The source lines of the marked elements, in the order of their numbers.
    bool AdoptCustomIds(std::vector<int32_t>& vLines);
    // True once a buffer made off the main thread waits for the next page taken.
    bool SpareContentReady();
    // The bytes the page's text and its spare buffer hold.
    size_t HeldContentBytes();
    // The page with every start tag marked with its element's number, and
    // the source line of each; safe on any thread. The page is only read.
    static void MarkPage(const std::string& sHtml, std::string& sMarked, std::vector<int32_t>& vLines);
    bool GetLineFromCustomId(int, int&);
    bool HtmlTagCLicked(int, int, int);
    bool HtmlTagEdited(std::string, std::string&);
    bool CallTipWithIdClass(int, int, int, std::string&, bool&);
    bool PreParseNodeHTML(std::string&);

    // The selector index and related pages.
    bool CssToParse(std::list<std::string>&);
    bool RelatedResourcesToRefreshList(std::list<std::string>&);
    bool LoadRelatedHtmlStructure(std::string&, int);
    bool SendRelatedHtmlStructure();
    // The same with the pages' names gathered by the caller.
    bool SendRelatedPages(RelatedPageNames& names);
    bool ReloadRelatedFilesControl(bool);
    bool ElementClickedSelectors(std::list<SClickedSelector>&, bool);
    bool OpenCssFile(int, bool);
    bool MarkSelectors(int iFileID);
    bool GetCssIdsFromSelectors();
    bool CSSSelectorCLicked(int, int, int);
    bool FindSelectorInLoadedCssFilesList(std::string, int&);
    bool GetTextOfSelectorInFile(std::string, int, std::string&, int&);
    bool ParseCssFile(int iFileID);
    std::string NormalizeSelector(const std::string& sSelector) const;
    bool OnCssSaved(std::map<int, SSaveFile>& mFiles);
    // The index entry of a style sheet; null when it was never indexed.
    const SCssFileSelectors* IndexedCssFile(int iFileID) const;

    // Browsers.
    bool LoadBrowsers();
    bool SetFavoriteBrowser(int);
    bool GetBrowsers(std::vector<SBrowserData>*&);

    // History.
    bool GetNextURL(std::string&);
    bool GetPreviousURL(std::string&);
    bool GetNextURLString(std::string&);
    bool GetPreviousURLString(std::string&);
    bool InsertURL(std::string);
    bool ResetHistorial();
    bool CanGoBack();
    bool CanGoForward();

    // Hidden copies of modified resources.
    bool GetTempPathForResource(const std::string& sPath, std::string& sResult);

    // Speech and the edit commands of an element edited in place.
    bool StartSpeaking();
    bool StopSpeaking();
    bool Cut();
    bool Copy();
    bool Paste();
    bool Undo();
    bool Redo();

private:
    bool Send(EWM_RefreshCode eCode, void* pRecord = nullptr);
    bool SendIfInitialized(EWM_RefreshCode eCode);
    bool IsPreviewVisible();
    bool RenderText(bool bTrack, const std::string& sPath, const std::string& sHtml, void* pRecord);
    bool RenderPage(bool bTrack, SRenderFile& record, const std::string& sHtml);
    void HoldPage(int iFileID, const std::string& sPath);
    void KeepContent(const std::string& sHtml, const std::string& sPath);
    void TakePendingSource();
    void ForgetServedContent();
    void LeaveContentToProject(size_t uBytes);
    size_t ContentBytes() const;
    std::shared_ptr<std::string> WritableContent();
    void PrepareSpareContent(size_t uSize);
    const std::string& CurrentContent();
    int ActiveInterfaceID();
    // The first rule of a file whose key matches the selector; null when none.
    // Parses a style sheet again when it was edited since it was indexed.
    void ReparseWhenEdited(int iFileID);
    const SSelectorInfo* MatchingRule(const SCssFileSelectors& file, const std::string& sSelector) const;

    bool m_bInitialized;
    std::string m_sLastError;
    int m_iShowedCssFile;
    std::map<int, SCssFileSelectors> m_mCssSelectors;
    std::list<int> m_lCssFilesOfClickedElement;
    std::list<int> m_lRelatedPages;
    std::list<SClickedSelector> m_lClickedSelectors;
    std::vector<SBrowserData> m_vBrowsers;
    int m_iFavoriteBrowser;
    bool m_bEditMode;
    std::map<int, STempResources> m_mTempResources;
    std::unique_ptr<HTMLParser> m_pHTMLParser;
    CustomIdLines m_customIdLines;
    std::shared_ptr<std::string> m_pCurrentContent;
    // How many texts handed out to be served are still being read; each
    // reader's end is released to the main thread, which may then write.
    std::shared_ptr<std::atomic<int>> m_pContentReaders = std::make_shared<std::atomic<int>>(0);
    // A buffer no one else holds, every page of it already written.
    std::shared_ptr<std::string> m_pSpareContent;
    std::future<std::shared_ptr<std::string>> m_preparedContent;
    // The file whose text the page takes when it is next shown.
    std::string m_sPendingPath;
    bool m_bSourcePending = false;
    // The file whose text the content is; empty when it came from elsewhere.
    std::string m_sContentPath;
    // The size of the long page last handed out and not kept.
    size_t m_uForgottenBytes = 0;
    bool m_bTrackResources;
    size_t m_uPreviewSizeLimit;
    // The page shown whose render waits for the user; empty when none.
    std::string m_sHeldPath;
    int m_iHeldFileID = -1;
    int m_iDelayedFileID = -1;
    std::unique_ptr<CSSParser> m_pCSSParser;
    PFN_RefreshCallback<EWM_RefreshCode> m_pfnRefresh;
    PFN_InterfaceQueryCallback m_pfnInterfaceQuery;
    PFN_MainEditorDocumentCallback m_pfnMainEditorDocument;
    void* m_pUserParam;
    std::unique_ptr<WebHistorial> m_pHistorial;
    bool m_bEditable;
    std::unique_ptr<WebRenderNeighbours> m_pNeighbours;
};

// Leading tabs and blanks removed, then every other tab.
std::string TrimTabulationsInKey(const std::string& sKey);
// ASCII letters lower-cased, up to the first zero character.
std::string ToLower(const std::string& sText);
