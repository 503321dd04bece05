#pragma once

#include <wx/gtk/webview_webkit.h>
#include <wx/webview.h>

// The preview's web view. Its key handling comes with the preview's views.
class PWebView : public wxWebViewWebKit
{
};
