#pragma once

#include "EWM_RefreshCode.h"
#include "ManagerCallbacks.h"

#include "CAddPFWebsite.h"
#include "SBrowserData.h"
#include "SClickedSelector.h"
#include <list>
#include <string>
#include <vector>

// The portable core of the live preview: what it shows and when.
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

    // Operations its binder forwards.
    bool OnChangeShowedFile(int, const std::string&, const std::string&);
    bool OnHtmlToRender(int, const std::string&, const std::string&);
    bool OnResourceToRender(int, const std::string&, const std::string&);
    bool OnNoFileToRender();
    bool RenderDocDelayed(int, const std::string&, const std::string&, int, bool);
    bool RenderWebsiteInHiddenWebview(CAddPFWebsite*);
    bool RenderImage(int, const std::string&);
    bool RenderActiveDocument(int, bool);
    bool ClearRender(int);
    bool SetMode(bool, bool);
    bool SetEditMode();
    bool SetEditable(bool);
    bool IsEditable(bool&);
    bool CssToParse(std::list<std::string>&);
    bool RelatedResourcesToRefreshList(std::list<std::string>&);
    bool LoadRelatedHtmlStructure(std::string&, int);
    bool SendRelatedHtmlStructure();
    bool ReloadRelatedFilesControl(bool);
    bool SetTrackResourcesFlag(bool);
    bool GetTrackResourcesFlag(bool&);
    bool ElementClickedSelectors(std::list<SClickedSelector>&, bool);
    bool OpenCssFile(int, bool);
    bool HtmlTagCLicked(int, int, int);
    bool CallTipWithIdClass(int, int, int, std::string&, bool&);
    bool FindSelectorInLoadedCssFilesList(std::string, int&);
    bool GetTextOfSelectorInFile(std::string, int, std::string&, int&);
    bool CSSSelectorCLicked(int, int, int);
    bool HtmlTagEdited(std::string, std::string&);
    bool GetLineFromCustomId(int, int&);
    bool GetCurrentHtmlContent(const std::string&, std::string&);
    bool PreParseNodeHTML(std::string&);
    bool SetFavoriteBrowser(int);
    bool GetBrowsers(std::vector<SBrowserData>*&);
    bool GetNextURL(std::string&);
    bool GetPreviousURL(std::string&);
    bool GetNextURLString(std::string&);
    bool GetPreviousURLString(std::string&);
    bool InsertURL(std::string);
    bool ResetHistorial();
    bool CanGoBack();
    bool CanGoForward();
    bool StartSpeaking();
    bool StopSpeaking();
    bool Cut();
    bool Copy();
    bool Paste();
    bool Undo();
    bool Redo();

private:
    // Answer of an operation that is not built yet.
    bool NotAvailableYet();

    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EWM_RefreshCode> m_pfnRefresh;
    PFN_InterfaceQueryCallback m_pfnInterfaceQuery;
    PFN_MainEditorDocumentCallback m_pfnMainEditorDocument;
    void* m_pUserParam;
    int m_iFavoriteBrowser;
    bool m_bEditMode;
    bool m_bTrackResources;
    bool m_bEditable;
};
