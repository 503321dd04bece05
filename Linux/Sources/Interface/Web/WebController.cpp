/*
 * Sets up the preview area, fills it with two web views late and in steps, and moves it between
 * the main window and a separate frame. awakeFromNib leaves an empty book; once that has been
 * painted and a load is pending, an idle handler calls buildNextView until the engine, the main
 * view and the buffer view are there. webView() and doubleBufferWebView() run the same steps at
 * once. wx may destroy these windows before the controller, so destroy handlers clear the pointers
 * that other methods test for null.
 */
#include "WebController.h"

#include "IWebEngine.h"
#include "InterfaceBinder.h"
#include "PWebView.h"
#include "PageBridge.h"
#include "PageScript.h"
#include "PreviewSizeNotice.h"
#include "Paths/Paths.h"
#include "WebEngineLoader.h"
#include "WindowPlacement.h"

#include <webkit2/webkit2.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/popupwin.h>
#include <wx/panel.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{
constexpr int kViewsRetryMs = 100;

// Null for a view not built yet or already destroyed, which callers can test.
WebKitWebView* NativeOf(PWebView* pView)
{
    return pView != nullptr ? static_cast<WebKitWebView*>(pView->GetNativeBackend()) : nullptr;
}

void OnBridgeMessage(WebKitUserContentManager*, WebKitJavascriptResult* pResult, gpointer pController)
{
    const std::string sJson = WebEngineLoader::Get()->MessageJson(pResult);
    if (!sJson.empty())
        static_cast<WebController*>(pController)->bridgeMessage(sJson);
}

// TRUE tells WebKit the dialog has been dealt with, so it shows none of its own.
gboolean OnScriptDialog(WebKitWebView* pView, WebKitScriptDialog* pDialog, gpointer pController)
{
    auto* pSelf = static_cast<WebController*>(pController);
    return pSelf->scriptDialog(pView == NativeOf(pSelf->webView()), pDialog) ? TRUE : FALSE;
}

// A new web view realizes native widgets: made under a menu's or a modal
// window's grab, it takes that grab's keys.
bool InputGrabbed()
{
    if (gtk_grab_get_current() != nullptr)
        return true;
    GdkDisplay* pDisplay = gdk_display_get_default();
    GdkSeat* pSeat = pDisplay != nullptr ? gdk_display_get_default_seat(pDisplay) : nullptr;
    if (pSeat == nullptr)
        return false;
    // A popup menu can hold the pointer or keyboard device without a GTK grab, so both devices are
    // asked as well.
    for (GdkDevice* pDevice : {gdk_seat_get_pointer(pSeat), gdk_seat_get_keyboard(pSeat)})
        if (pDevice != nullptr && gdk_display_device_is_grabbed(pDisplay, pDevice))
            return true;
    return false;
}

// TRUE suppresses the menu. The buffer view gets none; the main view gets one only when the
// controller is editable and the hit is on an editable node.
gboolean OnContextMenu(WebKitWebView* pView, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult* pHit, gpointer pController)
{
    auto* pSelf = static_cast<WebController*>(pController);
    if (pView != NativeOf(pSelf->webView()))
        return TRUE;
    return pSelf->contextMenuAllowed(WebEngineLoader::Get()->HitIsEditable(pHit)) ? FALSE : TRUE;
}
} // namespace

WebController::WebController() : m_sBridgeToken(PageBridge::NewToken())
{
    m_delayTimer.Bind(wxEVT_TIMER, &WebController::OnDelayedRender, this);
    m_hudTimer.Bind(wxEVT_TIMER, &WebController::OnHudTimer, this);
    // The timer does no building itself: it wakes the idle loop, and OnBookIdle tests the
    // conditions again.
    m_viewsTimer.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxWakeUpIdle(); });
}

namespace
{
// Undoes the controller's ties to a view, and accepts null. Disconnecting by data removes the
// handlers that carry this controller's pointer, and the content manager needs its own call
// because the bridge signal is connected there, not on the view.
void DisconnectView(PWebView* pView, void* pController)
{
    IWebEngine* pEngine = pView != nullptr ? WebEngineLoader::Get() : nullptr;
    if (pEngine == nullptr)
        return;
    pEngine->DetachScheme(pView->GetNativeBackend());
    pView->delegate = nullptr;
    g_signal_handlers_disconnect_by_data(pView->GetNativeBackend(), pController);
    g_signal_handlers_disconnect_by_data(pEngine->ContentManager(pView->GetNativeBackend()), pController);
}
} // namespace

// The views and the book belong to their wx parents and may outlive the controller, so they are
// unbound rather than deleted. The two page scripts are owned here and deleted.
WebController::~WebController()
{
    m_delayTimer.Stop();
    m_hudTimer.Stop();
    unbindToolbar();
    for (PWebView* pView : {m_pWebView, m_pDoubleBufferWebView})
    {
        DisconnectView(pView, this);
        if (pView == nullptr)
            continue;
        pView->Unbind(wxEVT_DESTROY, &WebController::OnViewDestroyed, this);
        const wxEventTypeTag<wxWebViewEvent> loaded(WebEngineLoader::Get()->LoadedEvent());
        // Each view has just one of these two handlers; unbinding one that isn't bound does
        // nothing. The same holds for the book's idle handler below.
        pView->Unbind(loaded, &WebController::OnMainLoaded, this);
        pView->Unbind(loaded, &WebController::OnBufferLoaded, this);
    }
    if (m_pBook != nullptr)
    {
        m_pBook->Unbind(wxEVT_PAINT, &WebController::OnBookPaint, this);
        m_pBook->Unbind(wxEVT_IDLE, &WebController::OnBookIdle, this);
        m_pBook->Unbind(wxEVT_DESTROY, &WebController::OnBookDestroyed, this);
    }
    delete m_pMainScript;
    delete m_pBufferScript;
    closeHud();
    if (m_pExternalWindow != nullptr)
    {
        // Destroy on a frame may delete it later, so its handlers go first, or its events would
        // reach a dead controller.
        m_pExternalWindow->Unbind(wxEVT_CLOSE_WINDOW, &WebController::OnExternalClose, this);
        m_pExternalWindow->Unbind(wxEVT_DESTROY, &WebController::OnExternalDestroyed, this);
        m_pExternalWindow->Destroy();
    }
}

void WebController::awakeFromNib(wxWindow* pPreviewView)
{
    m_pPreviewView = pPreviewView;
    readInjectionSnippet();
    if (m_pPreviewView->GetSizer() == nullptr)
        m_pPreviewView->SetSizer(new wxBoxSizer(wxVERTICAL));
    buildToolbar(m_pPreviewView);
    m_pBook = new wxSimplebook(m_pPreviewView);
    // The colour of an empty page, until the views are there.
    m_pBook->SetBackgroundColour(*wxWHITE);
    m_pPreviewView->GetSizer()->Add(m_pBook, 1, wxEXPAND);
    // The idle handler is not bound here: buildViewsWhenFree binds it only for as long as views
    // are wanted.
    m_pBook->Bind(wxEVT_PAINT, &WebController::OnBookPaint, this);
    m_pBook->Bind(wxEVT_DESTROY, &WebController::OnBookDestroyed, this);
    m_pPreviewView->Layout();
}

// Blocks until the build is finished if need be. Still null when the engine is missing or the book
// is gone, so callers have to check.
PWebView* WebController::webView()
{
    buildViews();
    return m_pWebView;
}

PWebView* WebController::doubleBufferWebView()
{
    buildViews();
    return m_pDoubleBufferWebView;
}

// Unlike webView(), builds nothing: before the main view exists the book takes the focus, and
// after the book's end the result may be null.
wxWindow* WebController::focusTarget() const
{
    return m_pWebView != nullptr ? static_cast<wxWindow*>(m_pWebView) : m_pBook;
}

// The web engine costs its processes and a good share of the start: the
// window comes first, the views when there is something to show in them.
void WebController::viewsNeeded(EPendingLoad eLoad)
{
    // A later request replaces an earlier one. Before the first paint it is only noted here, and
    // OnBookPaint picks it up.
    m_ePendingLoad = eLoad;
    if (m_bBookPainted)
        buildViewsWhenFree();
}

// At the next idle time, after the work already queued (a click waiting
// behind the engine's start meets the window as it is then), once a worker
// has loaded the engine's libraries, and not while a menu or a modal window
// holds the input; the page still shows once the menu or the dialog has
// closed.
void WebController::buildViewsWhenFree()
{
    if (m_pBook == nullptr || m_bViewsDone || m_bViewsWanted)
        return;
    // Guards against binding the idle handler twice; OnBookIdle clears it when it unbinds itself.
    m_bViewsWanted = true;
    WebEngineLoader::PrepareInBackground();
    m_pBook->Bind(wxEVT_IDLE, &WebController::OnBookIdle, this);
    wxWakeUpIdle();
}

// Runs one build step per idle pass. With the engine present that makes three: the engine, the
// main view, then the buffer view.
void WebController::OnBookIdle(wxIdleEvent& event)
{
    event.Skip();
    const bool bShown = m_pBook->IsShownOnScreen();
    if (bShown && (InputGrabbed() || WebEngineLoader::Preparing()))
    {
        // Nothing need wake the idle time when the grab ends: the timer does.
        if (!m_viewsTimer.IsRunning())
            m_viewsTimer.StartOnce(kViewsRetryMs);
        return;
    }
    // A hidden preview is painted again when shown, which asks again.
    bool bDone = !bShown;
    if (bShown)
    {
        // Making a view can move the focus, for instance away from the editor while the user
        // types, so it is put back.
        wxWindow* pFocus = wxWindow::FindFocus();
        bDone = buildNextView();
        if (pFocus != nullptr && wxWindow::FindFocus() != pFocus)
            pFocus->SetFocus();
    }
    if (!bDone)
    {
        // The handler stays bound, but without a wake-up the event loop could sleep before the
        // next step.
        wxWakeUpIdle();
        return;
    }
    m_pBook->Unbind(wxEVT_IDLE, &WebController::OnBookIdle, this);
    m_bViewsWanted = false;
}

void WebController::OnBookPaint(wxPaintEvent&)
{
    // wx requires a paint handler to create a wxPaintDC even when it draws nothing.
    wxPaintDC dc(m_pBook);
    m_bBookPainted = true;
    // The test for a main view covers a build that stopped halfway because the preview was hidden:
    // its load may be done, yet the buffer view is still to be made.
    if ((m_ePendingLoad != EPL_None || m_pWebView != nullptr) && !m_bViewsDone)
        buildViewsWhenFree();
}

void WebController::OnBookDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events of child windows travel up to this handler too, so only the book's own may
    // clear the pointers.
    if (event.GetEventObject() == m_pBook)
    {
        m_pBook = nullptr;
        m_pSizeNotice = nullptr;
    }
}

// The separate window is made the first time the preview goes out.
void WebController::buildExternalWindow()
{
    m_pExternalWindow = new wxFrame(nullptr, wxID_ANY, "Preview", wxDefaultPosition, wxSize(800, 600));
    // Both pointers name the same frame and are cleared together in OnExternalDestroyed.
    m_pExternalView = m_pExternalWindow;
    m_pExternalWindow->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_pExternalWindow->Bind(wxEVT_CLOSE_WINDOW, &WebController::OnExternalClose, this);
    m_pExternalWindow->Bind(wxEVT_DESTROY, &WebController::OnExternalDestroyed, this);
}

void WebController::OnExternalDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != m_pExternalWindow)
        return;
    m_pExternalWindow = nullptr;
    m_pExternalView = nullptr;
}

// The page script's text is an expression whose value is its source, put
// in unquoted.
void WebController::readInjectionSnippet()
{
    std::string sFolder;
    std::string sScript;
    if (Paths::GetResourcesFolder(sFolder))
    {
        // A folder "/a/res" becomes "/a/res/", so the file name can be appended directly.
        if (!sFolder.empty() && sFolder.back() != '/')
            sFolder += '/';
        std::ifstream in(sFolder + "preview/Marrowby.js", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        sScript = text.str();
    }
    // An unreadable file leaves the text empty, and "script.text = ;" would be a syntax error that
    // stops the whole snippet. The quoted empty string keeps it valid.
    if (sScript.empty())
        sScript = "''";
    m_pJavaScript = "var script = document.createElement('script');script.type = 'text/javascript';script.text = " +
                    sScript + ";document.getElementsByTagName('head')[0].appendChild(script);";
}

// The loop ends because each false result has set the engine or the main view, and the step after
// those returns true.
void WebController::buildViews()
{
    while (!buildNextView())
    {
    }
}

// Each step holds the main thread for a good while, the first view's the
// longest (the engine sets up the display's graphics then): one step at a
// time, the window answers between them. True once nothing is left.
bool WebController::buildNextView()
{
    if (m_pBook == nullptr || m_bViewsDone)
        return true;
    if (m_pEngine == nullptr)
    {
        m_pEngine = WebEngineLoader::Get();
        if (m_pEngine == nullptr)
        {
            // Also set on failure, so a missing engine is reported once and not looked for again.
            m_bViewsDone = true;
            showEngineMissing();
            return true;
        }
        // The scheme belongs to the context the views share, so it is registered before the first
        // view is made.
        m_pEngine->RegisterScheme();
        return false;
    }
    if (m_pWebView == nullptr)
    {
        m_pWebView = newView(true);
        m_pMainScript = new PageScript(m_pWebView);
        m_pWebView->Bind(wxEventTypeTag<wxWebViewEvent>(m_pEngine->LoadedEvent()), &WebController::OnMainLoaded, this);
        // A size notice already in front stays there; the new view waits behind it.
        if (!sizeNoticeShown())
            showMainView();
        return false;
    }
    // Set before the buffer view is made, so a paint or a webView() call during its creation
    // starts no second build.
    m_bViewsDone = true;
    if (m_pDoubleBufferWebView != nullptr)
        return true;
    m_pDoubleBufferWebView = newView(false);
    m_pBufferScript = new PageScript(m_pDoubleBufferWebView);
    m_pDoubleBufferWebView->Bind(wxEventTypeTag<wxWebViewEvent>(m_pEngine->LoadedEvent()), &WebController::OnBufferLoaded, this);
    return true;
}

PWebView* WebController::newView(bool bMainView)
{
    PWebView* pView = m_pEngine->NewPreviewView();
    // Create makes the native view that configureView needs. Its blank page is the empty first
    // load that a pending page or image has to wait for.
    pView->Create(m_pBook, wxID_ANY, "about:blank", wxDefaultPosition, wxDefaultSize, 0, "webview");
    pView->delegate = this;
    m_pBook->AddPage(pView, wxString());
    configureView(pView, bMainView);
    pView->Bind(wxEVT_DESTROY, &WebController::OnViewDestroyed, this);
    // A page's link with a target opens no window.
    pView->Bind(wxEventTypeTag<wxWebViewEvent>(m_pEngine->NewWindowEvent()), [](wxWebViewEvent&) {});
    return pView;
}

// Without the engine the pane says why, in place of the page.
void WebController::showEngineMissing()
{
    auto* pPanel = new wxPanel(m_pBook);
    auto* pText = new wxStaticText(pPanel, wxID_ANY, wxString::FromUTF8(WebEngineLoader::Error()));
    // Leaves room for the 20-pixel border on both sides: a book 600 wide wraps at 560, while one
    // 220 wide stays at the minimum of 200.
    pText->Wrap(std::max(200, m_pBook->GetClientSize().GetWidth() - 40));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pText, 0, wxALL, 20);
    pPanel->SetSizer(pSizer);
    m_pBook->AddPage(pPanel, wxString());
    showBookPage(pPanel);
}

// A new view drops a load asked before its first, empty page has finished.
void WebController::loadPending()
{
    m_bViewsReady = true;
    const EPendingLoad eLoad = m_ePendingLoad;
    // Cleared before the load starts, so a request made during it is not wiped out afterwards.
    m_ePendingLoad = EPL_None;
    if (eLoad == EPL_Image)
        renderImagePage(m_sCurImageRendered);
    else if (eLoad == EPL_Page)
        whenAnswered([this] { loadHTML(); });
}

// Both views get the dialogs, the context menu rule and the scheme. Load tracking and the page
// bridge are for the main view alone.
void WebController::configureView(PWebView* pView, bool bMainView)
{
    IWebEngine* pEngine = WebEngineLoader::Get();
    WebKitWebView* pNative = NativeOf(pView);
    pEngine->SetTextDefaults(pNative);
    // Takes away the view's role as a drop target, so GTK offers it no drops.
    gtk_drag_dest_unset(GTK_WIDGET(pNative));
    g_signal_connect(pNative, "script-dialog", G_CALLBACK(OnScriptDialog), this);
    g_signal_connect(pNative, "context-menu", G_CALLBACK(OnContextMenu), this);
    pEngine->AttachScheme(pNative, this, bMainView);
    if (!bMainView)
        return;
    g_signal_connect(pNative, "load-changed", G_CALLBACK(&WebController::OnLoadChanged), this);
    // The part after the colons is the signal's detail: only messages of this channel reach the
    // handler.
    const std::string sSignal = "script-message-received::" + PageBridge::Channel();
    // Connected before the channel is added, so that no early message goes unheard.
    g_signal_connect(pEngine->ContentManager(pNative), sSignal.c_str(), G_CALLBACK(OnBridgeMessage), this);
    pEngine->AddChannel(pNative, PageBridge::Channel(), PageBridge::UserScript(m_sBridgeToken));
}

// The window may go before the controller: forget the views then.
void WebController::OnViewDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Points at the member rather than the view, so the code below can clear whichever of the two
    // it was. Events of other windows match neither.
    PWebView** ppView = event.GetEventObject() == m_pWebView ? &m_pWebView
                        : event.GetEventObject() == m_pDoubleBufferWebView ? &m_pDoubleBufferWebView
                                                                            : nullptr;
    if (ppView == nullptr)
        return;
    DisconnectView(*ppView, this);
    // The script is picked by comparing with m_pWebView, so this has to come before the member is
    // set to null.
    PageScript*& pScript = *ppView == m_pWebView ? m_pMainScript : m_pBufferScript;
    delete pScript;
    pScript = nullptr;
    if (*ppView == m_pWebView)
        m_bViewsReady = false;
    else
        m_bBufferReady = false;
    *ppView = nullptr;
}

bool WebController::mainViewShown() const
{
    return m_pBook != nullptr && m_pWebView != nullptr && m_pBook->GetCurrentPage() == m_pWebView;
}

bool WebController::sizeNoticeShown() const
{
    return m_pBook != nullptr && m_pSizeNotice != nullptr && m_pBook->GetCurrentPage() == m_pSizeNotice;
}

void WebController::showMainView()
{
    showBookPage(m_pWebView);
}

void WebController::showBufferView()
{
    showBookPage(m_pDoubleBufferWebView);
}

// Does nothing for a null page, one not in the book, or the one already selected. ChangeSelection,
// unlike SetSelection, sends no page-change events.
void WebController::showBookPage(wxWindow* pPage)
{
    const int iPage = m_pBook != nullptr && pPage != nullptr ? m_pBook->FindPage(pPage) : wxNOT_FOUND;
    if (iPage != wxNOT_FOUND && m_pBook->GetSelection() != iPage)
        m_pBook->ChangeSelection(static_cast<size_t>(iPage));
}

std::string WebController::mainViewAddress() const
{
    // Reads the member instead of calling webView(), so asking for the address never starts the
    // engine. The result is empty without a view.
    WebKitWebView* pNative = NativeOf(m_pWebView);
    return pNative != nullptr ? WebEngineLoader::Get()->Address(pNative) : std::string();
}

// ---- placement -----------------------------------------------------------------

void WebController::insertPreview(bool bInsert)
{
    if (m_pBook == nullptr || m_pPreviewView == nullptr)
        return;
    const bool bFirstOut = m_pExternalWindow == nullptr;
    if (bFirstOut)
    {
        // With no frame there is nowhere to bring the book back from: it still sits where
        // awakeFromNib put it.
        if (bInsert)
            return;
        buildExternalWindow();
    }
    wxWindow* pHost = bInsert ? m_pPreviewView : m_pExternalView;
    wxWindow* pOther = bInsert ? m_pExternalView : m_pPreviewView;
    // When the book is already in the right window, nothing is moved and the call only shows or
    // hides the frame.
    if (m_pBook->GetParent() != pHost)
    {
        // A sizer manages children of its own window, so the book leaves the old sizer before its
        // parent changes and joins the new one after.
        pOther->GetSizer()->Detach(m_pBook);
        m_pBook->Reparent(pHost);
        pHost->GetSizer()->Add(m_pBook, 1, wxEXPAND);
    }
    if (bInsert)
        m_pExternalWindow->Hide();
    else if (bFirstOut)
    {
        // Over the main window the first time; afterwards where the user put it.
        WindowPlacement::ShowOverMainWindow(m_pExternalWindow, wxGetTopLevelParent(m_pPreviewView));
    }
    else
    {
        m_pExternalWindow->Show();
        m_pExternalWindow->Raise();
    }
    // Both sides are laid out: one has gained the book, the other has to close the gap.
    pHost->Layout();
    pOther->Layout();
    if (!sizeNoticeShown())
        showMainView();
}

void WebController::OnExternalClose(wxCloseEvent& event)
{
    if (event.CanVeto())
    {
        // A user's close keeps the frame alive and is passed on as a click, leaving the interface
        // manager to decide. A close that can't be vetoed takes the default route below, which
        // destroys the frame.
        event.Veto();
        if (InterfaceBinder::HasInstance())
            InterfaceBinder::GetThis()->OutsidePreviewCloseClick();
        return;
    }
    event.Skip();
}

void WebController::setPreviewAreaButtonState(bool bCollapsed)
{
    if (m_pPreviewAreaButton != nullptr)
        m_pPreviewAreaButton->SetLabel(bCollapsed ? "+" : "-");
    enableSplitButton(!bCollapsed);
}

void WebController::previewClick()
{
    if (!InterfaceBinder::HasInstance())
        return;
    // IsShownOnScreen also looks at the parents, so an area inside a hidden window counts as
    // hidden.
    const bool bHidden = m_pPreviewView == nullptr || !m_pPreviewView->IsShownOnScreen();
    // The frame is only hidden when the preview goes back in, so its existence alone doesn't mean
    // the preview is outside.
    const bool bOutside = m_pExternalWindow != nullptr && m_pExternalWindow->IsShown();
    InterfaceBinder::GetThis()->PreviewClick(bHidden, bOutside);
}

// Like the two handlers below, only passes the click on, and drops it when there is no
// InterfaceBinder.
void WebController::inOutPreviewClick()
{
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->InOutPreviewClick();
}

void WebController::splitPreviewModeClick()
{
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->SplitPreviewAreaModeClick();
}

void WebController::showPreferencesClick()
{
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->ShowPreferencesClick();
}
