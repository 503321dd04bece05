/*
 * Offers each key to the delegate first; a key it does not take is skipped on to the normal
 * handling.
 */
#include "PWebView.h"

#include "WebController.h"

PWebView::PWebView()
{
    Bind(wxEVT_CHAR_HOOK, &PWebView::OnCharHook, this);
}

void PWebView::OnCharHook(wxKeyEvent& event)
{
    if (delegate != nullptr && delegate->keyDownHandled(event))
        return;
    event.Skip();
}
