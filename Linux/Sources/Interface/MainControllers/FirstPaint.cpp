/*
 * Holds an action back through two GTK signals, the window's map-event and then its frame clock's
 * after-paint, and frees the heap record once the action is queued.
 */
#include "FirstPaint.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <utility>

namespace
{
struct SPending
{
    std::function<void()> fnAction;
    gulong ulMapHandler = 0;
};

// After the paint, not inside it: the action may take long.
void RunLater(SPending* pPending)
{
    wxTheApp->CallAfter(std::move(pPending->fnAction));
    delete pPending;
}

void OnAfterPaint(GdkFrameClock* pClock, gpointer pData)
{
    // Disconnected before the record is freed, since the clock signals again on later frames.
    g_signal_handlers_disconnect_by_func(pClock, reinterpret_cast<gpointer>(OnAfterPaint), pData);
    RunLater(static_cast<SPending*>(pData));
}

gboolean OnMapEvent(GtkWidget* pWidget, GdkEvent*, gpointer pData)
{
    auto* pPending = static_cast<SPending*>(pData);
    g_signal_handler_disconnect(pWidget, pPending->ulMapHandler);
    GdkFrameClock* pClock = gtk_widget_get_frame_clock(pWidget);
    // Without a frame clock there is no paint to wait for, so the action is queued now.
    if (pClock == nullptr)
        RunLater(pPending);
    else
        g_signal_connect(pClock, "after-paint", G_CALLBACK(OnAfterPaint), pPending);
    return FALSE;
}
} // namespace

void FirstPaint::Then(wxTopLevelWindow* pWindow, std::function<void()> fnAction)
{
    GtkWidget* pWidget = pWindow != nullptr ? pWindow->GetHandle() : nullptr;
    if (pWidget == nullptr || pWindow->IsShown())
    {
        wxTheApp->CallAfter(std::move(fnAction));
        return;
    }
    auto* pPending = new SPending{std::move(fnAction)};
    // The id can be stored after connecting because map-event cannot arrive before this returns to
    // the loop.
    pPending->ulMapHandler = g_signal_connect(pWidget, "map-event", G_CALLBACK(OnMapEvent), pPending);
}
