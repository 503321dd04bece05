/*
 * Caches whether the clipboard offers text. The first HasText call connects to owner changes; each
 * change requests the target list, and its arrival updates the flag.
 */
#include "ClipboardWatch.h"

#include <gtk/gtk.h>

namespace
{
struct SWatch
{
    bool bStarted = false;
    bool bText = false;
};

SWatch& Watch()
{
    static SWatch watch;
    return watch;
}

void OnTargets(GtkClipboard*, GdkAtom* pTargets, gint iCount, gpointer)
{
    Watch().bText = pTargets != nullptr && gtk_targets_include_text(pTargets, iCount);
}

void OnOwnerChange(GtkClipboard* pClipboard, GdkEvent*, gpointer)
{
    gtk_clipboard_request_targets(pClipboard, OnTargets, nullptr);
}
} // namespace

bool ClipboardWatch::HasText()
{
    SWatch& watch = Watch();
    if (!watch.bStarted)
    {
        watch.bStarted = true;
        GtkClipboard* pClipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
        g_signal_connect(pClipboard, "owner-change", G_CALLBACK(OnOwnerChange), nullptr);
        // The signal reports later changes only, so what the clipboard already holds is requested
        // here.
        OnOwnerChange(pClipboard, nullptr, nullptr);
    }
    return watch.bText;
}
