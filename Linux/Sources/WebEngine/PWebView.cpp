/*
 * Follows a WebKit view in two ways: it keeps the address of the page on show in m_sShownAddress
 * and offers each key press to the delegate first. The load signal is connected once Create has
 * made the native view, and the destructor takes it off.
 */
#include "PWebView.h"

#include "WebController.h"

#include <webkit2/webkit2.h>

PWebView::PWebView()
{
    Bind(wxEVT_CHAR_HOOK, &PWebView::OnCharHook, this);
}

PWebView::~PWebView()
{
    if (GetNativeBackend() != nullptr)
        g_signal_handlers_disconnect_by_data(GetNativeBackend(), this);
}

bool PWebView::Create(wxWindow* parent, wxWindowID id, const wxString& url, const wxPoint& pos, const wxSize& size,
                      long style, const wxString& name)
{
    if (!wxWebViewWebKit::Create(parent, id, url, pos, size, style, name))
        return false;
    g_signal_connect(GetNativeBackend(), "load-changed", G_CALLBACK(&PWebView::OnLoadChanged), this);
    return true;
}

void PWebView::OnLoadChanged(void* pNative, int iEvent, void* pView)
{
    // At commit the address is that of the page taking over the view; a load that has only started
    // may still be redirected or fail.
    if (iEvent != WEBKIT_LOAD_COMMITTED)
        return;
    const gchar* pUri = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(pNative));
    static_cast<PWebView*>(pView)->m_sShownAddress = pUri != nullptr ? pUri : "";
}

void PWebView::OnCharHook(wxKeyEvent& event)
{
    if (delegate != nullptr && delegate->keyDownHandled(event))
        return;
    event.Skip();
}
