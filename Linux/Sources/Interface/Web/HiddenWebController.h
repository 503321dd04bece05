#pragma once

#include "CAddPFWebsite.h"
#include "HiddenPageScan.h"
#include "IHiddenPageLoader.h"
#include "SRenderFile.h"
#include "WebRenderNeighbours.h"

#include <memory>
#include <string>

class wxWebView;
class wxWebViewEvent;
class wxWindow;
class wxWindowDestroyEvent;

// The page scanner: a web view that is never shown, for pages read in the
// background. Its pages get no bridge and no dialogs.
class HiddenWebController : public IHiddenPageLoader
{
public:
    // Without neighbours the scanner reports to the managers' binders.
    explicit HiddenWebController(std::unique_ptr<WebRenderNeighbours> pNeighbours = nullptr);
    ~HiddenWebController() override;
    HiddenWebController(const HiddenWebController&) = delete;
    HiddenWebController& operator=(const HiddenWebController&) = delete;

    // The never-shown window that will hold the view, made on first use.
    void setHiddenWindow(wxWindow* pWindow);
    wxWebView* myWebView() const { return m_pHiddenWebView; }
    // A search for the pages that use the resource shown is under way.
    bool searchingRelatedPages() const { return m_pScan->IsScanning(); }

    virtual void setCssToRender(const std::string& cssPath);
    virtual void renderPreviewableFiles(const SRelatedCSSInfo& info);
    // The job record stays the remote manager's; the scan fills its resources.
    virtual void renderWebsite(CAddPFWebsite& website);

    void LoadHtml(const std::string& sText, const std::string& sBaseUrl) override;
    void LoadUrl(const std::string& sUrl) override;

    // From the view's engine; public for its signal handlers.
    void OnLoadStarted();
    void OnResourceRequested(const std::string& sUrl);

private:
    // Where the view's own loads stand: only the events of the load asked
    // last reach the scanner.
    enum ELS_LoadState
    {
        ELS_Idle,
        ELS_Asked,   // asked, not yet started
        ELS_Running, // started, not yet finished
    };
    struct SRequest
    {
        bool bHtml = false;
        std::string sText;
        std::string sUrl;
    };

    bool CreateView();
    void Issue(const SRequest& request);
    void OnLoaded(wxWebViewEvent& event);
    void OnError(wxWebViewEvent& event);
    void OnViewDestroyed(wxWindowDestroyEvent& event);
    void Disconnect();

    std::unique_ptr<WebRenderNeighbours> m_pNeighbours;
    std::unique_ptr<HiddenPageScan> m_pScan;
    wxWindow* m_pHiddenWindow = nullptr;
    wxWebView* m_pHiddenWebView = nullptr;
    void* m_pNativeView = nullptr; // the engine's view inside it
    // The view's first, empty page must finish before a load is asked, or
    // the engine drops the load.
    bool m_bViewReady = false;
    std::unique_ptr<SRequest> m_pWaiting;
    ELS_LoadState m_eLoadState = ELS_Idle;
};
