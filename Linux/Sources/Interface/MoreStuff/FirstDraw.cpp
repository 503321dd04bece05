#include "FirstDraw.h"

#include <wx/app.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <memory>

namespace
{
struct SWaiting
{
    std::function<void()> fnCall;
    gulong lHandler = 0;
    bool bDrawn = false;
};

// The handler leaves itself at once; the call goes to the loop, which
// finishes the paint first. A window destroyed unpainted drops the call.
gboolean OnDrawn(GtkWidget* pWidget, cairo_t*, gpointer pData)
{
    auto* pWaiting = static_cast<SWaiting*>(pData);
    pWaiting->bDrawn = true;
    g_signal_handler_disconnect(pWidget, pWaiting->lHandler);
    return FALSE;
}

void Forget(gpointer pData, GClosure*)
{
    std::unique_ptr<SWaiting> pWaiting(static_cast<SWaiting*>(pData));
    if (wxTheApp != nullptr && pWaiting->bDrawn)
        wxTheApp->CallAfter(pWaiting->fnCall);
}
} // namespace

void FirstDraw::Then(wxWindow* pWindow, std::function<void()> fnCall)
{
    GtkWidget* pWidget = pWindow != nullptr ? pWindow->GetHandle() : nullptr;
    if (pWidget == nullptr)
    {
        if (wxTheApp != nullptr)
            wxTheApp->CallAfter(fnCall);
        return;
    }
    auto* pWaiting = new SWaiting{std::move(fnCall), 0, false};
    pWaiting->lHandler =
        g_signal_connect_data(pWidget, "draw", G_CALLBACK(&OnDrawn), pWaiting, &Forget, G_CONNECT_AFTER);
}
