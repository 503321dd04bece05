/*
 * Loads pages for HiddenPageScan in a web view that stays out of sight, and reports back what the
 * engine does with them. LoadHtml and LoadUrl both end in Issue, which creates the view on first
 * use and holds the request until the view's blank page has finished. The load state goes from
 * idle to asked to running and back, and it decides which engine events reach the scan. The signal
 * handlers carry a raw pointer to this object, so they must be disconnected before it goes.
 */
#include "HiddenWebController.h"

#include "IWebEngine.h"
#include "WebEngineLoader.h"
#include "WebRenderNeighbours.h"

#include <wx/webview.h>

#include <webkit2/webkit2.h>

namespace
{
void OnNativeLoadChanged(WebKitWebView*, WebKitLoadEvent eEvent, gpointer pUser)
{
    // Other load stages are ignored here; the finish and the failure arrive through the wx events
    // instead.
    if (eEvent == WEBKIT_LOAD_STARTED)
        static_cast<HiddenWebController*>(pUser)->OnLoadStarted();
}

void OnNativeResourceLoadStarted(WebKitWebView*, WebKitWebResource*, WebKitURIRequest* pRequest, gpointer pUser)
{
    const std::string sUri = WebEngineLoader::Get()->RequestAddress(pRequest);
    if (!sUri.empty())
        static_cast<HiddenWebController*>(pUser)->OnResourceRequested(sUri);
}

// Nobody sees these pages: an alert shows nothing, a confirm is false, a
// prompt null, and leaving a page is allowed.
gboolean OnNativeScriptDialog(WebKitWebView*, WebKitScriptDialog* pDialog, gpointer)
{
    IWebEngine* pEngine = WebEngineLoader::Get();
    switch (pEngine->DialogKind(pDialog))
    {
    case IWebEngine::EDK_Confirm:
        pEngine->SetConfirmed(pDialog, false);
        break;
    case IWebEngine::EDK_BeforeUnload:
        pEngine->SetConfirmed(pDialog, true);
        break;
    default:
        break;
    }
    // TRUE tells WebKit that the dialog has been handled, so it does not show its own.
    return TRUE;
}

gboolean OnNativeContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer)
{
    // TRUE keeps WebKit from opening the context menu.
    return TRUE;
}

} // namespace

// The scan is given a reference to the neighbours, so they are declared first: they are built
// before the scan and destroyed after it.
HiddenWebController::HiddenWebController(std::unique_ptr<WebRenderNeighbours> pNeighbours)
    : m_pNeighbours(pNeighbours != nullptr ? std::move(pNeighbours) : std::make_unique<WebRenderNeighbours>()),
      m_pScan(std::make_unique<HiddenPageScan>(*this, *m_pNeighbours))
{
}

HiddenWebController::~HiddenWebController()
{
    Disconnect();
}

void HiddenWebController::setHiddenWindow(wxWindow* pWindow)
{
    m_pHiddenWindow = pWindow;
}

void HiddenWebController::setCssToRender(const std::string& cssPath)
{
    m_pScan->SetCssToRender(cssPath);
}

void HiddenWebController::renderPreviewableFiles(const SRelatedCSSInfo& info)
{
    m_pScan->RenderPreviewableFiles(info);
}

void HiddenWebController::renderWebsite(CAddPFWebsite& website)
{
    m_pScan->RenderWebsite(&website);
}

void HiddenWebController::LoadHtml(const std::string& sText, const std::string& sBaseUrl)
{
    SRequest request;
    request.bHtml = true;
    request.sText = sText;
    // The base address lets relative links in the text resolve.
    request.sUrl = sBaseUrl;
    Issue(request);
}

void HiddenWebController::LoadUrl(const std::string& sUrl)
{
    SRequest request;
    request.sUrl = sUrl;
    Issue(request);
}

void HiddenWebController::Issue(const SRequest& request)
{
    if (!CreateView())
        return;
    if (!m_bViewReady)
    {
        // There is room for one waiting request; a newer one replaces it, so only the last is
        // loaded once the view is ready.
        m_pWaiting = std::make_unique<SRequest>(request);
        return;
    }
    // The state is set before the engine is called, so that a start signalled during the call is
    // already recognised.
    m_eLoadState = ELS_Asked;
    if (request.bHtml)
        m_pHiddenWebView->SetPage(wxString::FromUTF8(request.sText), wxString::FromUTF8(request.sUrl));
    else
        m_pHiddenWebView->LoadURL(wxString::FromUTF8(request.sUrl));
}

bool HiddenWebController::CreateView()
{
    if (m_pHiddenWebView != nullptr)
        return true;
    IWebEngine* pEngine = m_pHiddenWindow != nullptr ? WebEngineLoader::Get() : nullptr;
    if (pEngine == nullptr)
        return false;
    pEngine->RegisterScheme();
    m_pHiddenWebView = pEngine->NewView(m_pHiddenWindow, "about:blank");
    if (m_pHiddenWebView == nullptr)
        return false;
    // A view made after an earlier one was destroyed has to finish its own blank page too, so both
    // flags start afresh.
    m_bViewReady = false;
    m_eLoadState = ELS_Idle;
    auto* pNative = static_cast<WebKitWebView*>(m_pHiddenWebView->GetNativeBackend());
    m_pNativeView = pNative;
    g_signal_connect(pNative, "load-changed", G_CALLBACK(OnNativeLoadChanged), this);
    g_signal_connect(pNative, "resource-load-started", G_CALLBACK(OnNativeResourceLoadStarted), this);
    g_signal_connect(pNative, "script-dialog", G_CALLBACK(OnNativeScriptDialog), this);
    g_signal_connect(pNative, "context-menu", G_CALLBACK(OnNativeContextMenu), this);
    // The event types are obtained from the engine at run time, so they are wrapped in a typed tag
    // for Bind.
    m_pHiddenWebView->Bind(wxEventTypeTag<wxWebViewEvent>(pEngine->LoadedEvent()), &HiddenWebController::OnLoaded, this);
    m_pHiddenWebView->Bind(wxEventTypeTag<wxWebViewEvent>(pEngine->ErrorEvent()), &HiddenWebController::OnError, this);
    m_pHiddenWebView->Bind(wxEVT_DESTROY, &HiddenWebController::OnViewDestroyed, this);
    return true;
}

void HiddenWebController::OnLoadStarted()
{
    // Starts that were not asked for, such as the blank page's, find the state idle and leave it
    // so.
    if (m_eLoadState == ELS_Asked)
        m_eLoadState = ELS_Running;
}

void HiddenWebController::OnResourceRequested(const std::string& sUrl)
{
    // A request seen before the asked load has started, or after it has finished, is not counted
    // as the page's resource.
    if (m_eLoadState == ELS_Running)
        m_pScan->OnResourceRequested(sUrl);
}

void HiddenWebController::OnLoaded(wxWebViewEvent& event)
{
    if (!m_bViewReady)
    {
        // The flag must be set before Issue runs, or Issue would only store the request again.
        m_bViewReady = true;
        if (m_pWaiting != nullptr)
        {
            // The request is moved out first, so the member is already empty when Issue runs.
            std::unique_ptr<SRequest> pWaiting = std::move(m_pWaiting);
            Issue(*pWaiting);
        }
        return;
    }
    if (m_eLoadState != ELS_Running)
        return;
    // The state is reset before the scan is told, because the scan may ask for its next page from
    // inside the call; resetting afterwards would wipe out that load's asked state.
    m_eLoadState = ELS_Idle;
    m_pScan->OnMainFrameLoaded(event.GetURL().ToStdString(wxConvUTF8));
}

// A failed load is followed by a finish for the page before and by the
// engine's error page: only the failure itself is the scanner's.
void HiddenWebController::OnError(wxWebViewEvent& event)
{
    if (m_eLoadState != ELS_Running)
        return;
    // Going idle here makes OnLoaded ignore the finishes that follow the failure. As there, it
    // comes before the call to the scan.
    m_eLoadState = ELS_Idle;
    m_pScan->OnMainFrameFailed(event.GetURL().ToStdString(wxConvUTF8));
}

void HiddenWebController::OnViewDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events travel up from child windows, so one from inside the view must not be taken
    // for the view's own.
    if (event.GetEventObject() != m_pHiddenWebView)
        return;
    // The native view still lives here; the wx object is half gone.
    if (m_pNativeView != nullptr)
        g_signal_handlers_disconnect_by_data(m_pNativeView, this);
    m_pNativeView = nullptr;
    // With the pointer null, Disconnect has nothing left to do, and the next load makes a new
    // view.
    m_pHiddenWebView = nullptr;
}

void HiddenWebController::Disconnect()
{
    // The view belongs to its parent window and may outlive this object, so it is only detached
    // here, not destroyed. Otherwise later events would call into a dead controller.
    if (m_pHiddenWebView == nullptr)
        return;
    g_signal_handlers_disconnect_by_data(m_pNativeView, this);
    IWebEngine* pEngine = WebEngineLoader::Get();
    m_pHiddenWebView->Unbind(wxEventTypeTag<wxWebViewEvent>(pEngine->LoadedEvent()), &HiddenWebController::OnLoaded, this);
    m_pHiddenWebView->Unbind(wxEventTypeTag<wxWebViewEvent>(pEngine->ErrorEvent()), &HiddenWebController::OnError, this);
    m_pHiddenWebView->Unbind(wxEVT_DESTROY, &HiddenWebController::OnViewDestroyed, this);
}
