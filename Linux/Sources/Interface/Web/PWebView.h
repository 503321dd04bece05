#pragma once

#include <wx/gtk/webview_webkit.h>
#include <wx/webview.h>

class WebController;

// The preview's web view: keys go to its delegate before the page sees them,
// and the keyboard's focus cycle passes it by.
class PWebView : public wxWebViewWebKit
{
public:
    PWebView();

    bool AcceptsFocusFromKeyboard() const override { return false; }

    WebController* delegate = nullptr;

private:
    void OnCharHook(wxKeyEvent& event);
};
