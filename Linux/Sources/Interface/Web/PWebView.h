#pragma once

#include <wx/gtk/webview_webkit.h>
#include <wx/webview.h>

#include <string>

class WebController;

// The preview's web view: keys go to its delegate before the page sees them,
// and the keyboard's focus cycle passes it by.
class PWebView : public wxWebViewWebKit
{
public:
    PWebView();
    ~PWebView() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& url = wxWebViewDefaultURLStr,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = wxASCII_STR(wxWebViewNameStr)) override;

    bool AcceptsFocusFromKeyboard() const override { return false; }

    // The address of the page the view shows: that of its last committed
    // load, empty before one. A finished load's event carries the address of
    // the load asked for last, also when the load that finished is an
    // earlier one that the later one cut short.
    const std::string& shownAddress() const { return m_sShownAddress; }

    WebController* delegate = nullptr;

private:
    void OnCharHook(wxKeyEvent& event);
    static void OnLoadChanged(void* pNative, int iEvent, void* pView);

    std::string m_sShownAddress;
};
