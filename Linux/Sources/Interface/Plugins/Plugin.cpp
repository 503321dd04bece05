/*
 * Hosts a plug-in's page in its own window and carries messages and file choices between the page
 * and the core. The constructor builds window, web view and bridge; execute then titles and shows
 * the window and loads the page. Without a web engine the window shows the loader's error text,
 * and there is neither view nor bridge. Window and view are weak references, so later calls test
 * them before use.
 */
#include "Plugin.h"

#include "CancelOnEscape.h"
#include "HelperBinder.h"
#include "IWebEngine.h"
#include "OpenPanel.h"
#include "PluginBridge.h"
#include "PluginDelegate.h"
#include "PluginWindowClose.h"
#include "WebEngineLoader.h"
#include "WindowPlacement.h"

#include <glib.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/webview.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace
{

// Clamps to the int range, where a plain cast could wrap a far-off position round to the opposite
// side.
int Saturated(int64_t iValue)
{
    return static_cast<int>(std::clamp<int64_t>(iValue, INT_MIN, INT_MAX));
}

// Keeps the final slash: "/a/b/index.html" gives "/a/b/". A path without a slash gives an empty
// string.
std::string FolderOf(const std::string& sPath)
{
    const size_t iSlash = sPath.rfind('/');
    return iSlash == std::string::npos ? std::string() : sPath.substr(0, iSlash + 1);
}

std::string FileUri(const std::string& sPath)
{
    // GLib returns null for a path it cannot convert, such as a relative one, and the result is
    // then empty. The string is copied before g_free, which accepts null.
    gchar* pszUri = g_filename_to_uri(sPath.c_str(), nullptr, nullptr);
    std::string sUri = pszUri != nullptr ? pszUri : std::string();
    g_free(pszUri);
    return sUri;
}

} // namespace

Plugin::Plugin(int iPluginID, const std::string& sPluginPath, bool bIsVisible, bool bIsModal, int iPosX, int iPosY,
               int iWidth, int iHeight)
    : m_sPluginMainFilePath(sPluginPath), m_bIsVisible(bIsVisible),
      m_pPluginDelegate(std::make_unique<PluginDelegate>(iPluginID))
{
    const wxRect frame = FrameRect(wxDisplay().GetGeometry(), iPosX, iPosY, iWidth, iHeight);
    long lStyle = wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxSYSTEM_MENU;
    if (bIsModal)
        lStyle |= wxSTAY_ON_TOP;
    auto* pWindow = new wxFrame(nullptr, wxID_ANY, wxEmptyString, frame.GetPosition(), frame.GetSize(), lStyle);
    m_pWindow = pWindow;
    // Closing only hides: the page keeps running and receiving messages.
    HideOnClose(*pWindow);
    CloseOnEscape(pWindow);
    IWebEngine* pEngine = WebEngineLoader::Get();
    // The scheme is registered before the first view is made from this engine.
    if (pEngine != nullptr)
        pEngine->RegisterScheme();
    wxWebView* pView = pEngine != nullptr ? pEngine->NewView(pWindow, "about:blank") : nullptr;
    m_pWebView = pView;
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    if (pView != nullptr)
        pSizer->Add(pView, 1, wxEXPAND);
    else
        pSizer->Add(new wxStaticText(pWindow, wxID_ANY, wxString::FromUTF8(WebEngineLoader::Error())), 0, wxALL, 20);
    pWindow->SetSizer(pSizer);
    pWindow->SetSize(frame);
    // The bridge takes the delegate by reference, and m_pBridge is declared after
    // m_pPluginDelegate so that it is also destroyed before it.
    if (pView != nullptr)
        m_pBridge = pEngine->NewPluginBridge(*m_pPluginDelegate, pView, FolderOf(sPluginPath));
}

Plugin::~Plugin()
{
    // Expires the weak pointer held by a file panel's callback, so an answer that comes later does
    // not touch this object.
    m_pAlive.reset();
    // The bridge answers its held dialogs and lets go of the view, so it must go before the window
    // takes the view with it.
    m_pBridge.reset();
    if (wxFrame* pWindow = m_pWindow.get())
    {
        pWindow->Hide();
        pWindow->Destroy();
    }
}

void Plugin::execute(const std::string& sTitle, const wxWindow* pMainWindow)
{
    // The window manager names the window by the plug-in's menu title.
    if (m_pWindow != nullptr)
        m_pWindow->SetTitle(wxString::FromUTF8(sTitle));
    if (m_bIsVisible && m_pWindow != nullptr)
    {
        // Placed like every other window the first time; later runs keep
        // the frame the user left it with.
        if (!m_bPlaced)
            WindowPlacement::ShowOverMainWindow(m_pWindow.get(), pMainWindow);
        m_bPlaced = true;
        m_pWindow->Show();
        m_pWindow->Raise();
    }
    m_pPluginDelegate->setPluginTitle(sTitle);
    // Must precede the load below, because the new token and script apply to the next page load.
    if (m_pBridge != nullptr)
        m_pBridge->prepareRun(sTitle);
    if (m_pWebView == nullptr)
        return;
    const wxString uri = wxString::FromUTF8(FileUri(m_sPluginMainFilePath));
    // A repeated run finds its page already there and reloads it without the cache, so changed
    // files are read again. The first run finds the blank page and loads the address.
    if (m_pWebView->GetCurrentURL() == uri)
        m_pWebView->Reload(wxWEBVIEW_RELOAD_NO_CACHE);
    else
        m_pWebView->LoadURL(uri);
}

void Plugin::messageToPlugin(const std::string& sJson)
{
    if (m_pBridge != nullptr)
        m_pBridge->messageToPlugin(sJson);
}

void Plugin::getFileFromPlugin(int iRequestID, wxWindow* pMainWindow)
{
    std::string sText = "Load File:";
    if (HelperBinder::HasInstance())
        HelperBinder::GetThis()->TranslateText(66, sText);
    // Stored before the panel opens, since panelValidateURL sends this number along with the path.
    m_pPluginDelegate->senRequestId(iRequestID);
    wxWindow* pParent = m_pWindow != nullptr && m_pWindow->IsShown() ? m_pWindow.get() : pMainWindow;
    SOpenPanelSetup setup;
    setup.sTitle = "Load File";
    setup.sNameFieldLabel = sText;
    setup.sStartFolder = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Desktop).utf8_string();
    // The callback captures a bare this, so it carries a weak pointer to tell whether the plug-in
    // still exists.
    std::weak_ptr<bool> alive = m_pAlive;
    OpenPanel::chooseOne(pParent, setup,
                         [this, alive](const std::string& sPath)
                         {
                             if (!alive.expired())
                                 m_pPluginDelegate->panelValidateURL(sPath);
                         });
}

// Turns the bottom-up position into wxWidgets' top-down one. On a 1920 by 1080 display at (0, 0),
// position (100, 50) with size 400 by 300 gives top 1080 - 50 - 300 = 730, so the frame is (100,
// 730, 400, 300). Sizes below 1 become 1, and the 64-bit sums cannot overflow before they are
// clamped.
wxRect Plugin::FrameRect(const wxRect& display, int iPosX, int iPosY, int iWidth, int iHeight)
{
    const int64_t iW = std::max(iWidth, 1);
    const int64_t iH = std::max(iHeight, 1);
    const int64_t iLeft = int64_t(display.x) + iPosX;
    const int64_t iTop = int64_t(display.y) + display.height - int64_t(iPosY) - iH;
    return wxRect(Saturated(iLeft), Saturated(iTop), static_cast<int>(iW), static_cast<int>(iH));
}
