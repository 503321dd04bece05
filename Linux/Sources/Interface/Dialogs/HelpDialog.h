/*
 * Keeps the window by weak reference and its controls as plain pointers owned by that window, so
 * helpMsg() and customizedMsg() are usable only while window() is not null.
 */
#pragma once

#include <string>
#include <wx/dialog.h>
#include <wx/weakref.h>

class wxHyperlinkCtrl;
class wxStaticText;

// A sheet with a message and a link to itself; OK ends it.
class HelpDialog
{
public:
    HelpDialog();
    ~HelpDialog();
    HelpDialog(const HelpDialog&) = delete;
    HelpDialog& operator=(const HelpDialog&) = delete;

    void setHelpDialogInfo(const std::string& message, const std::string& url);
    void okClick();

    wxDialog* window() const { return m_pWindow.get(); }
    wxStaticText* helpMsg() const { return m_pHelpMsg; }
    wxHyperlinkCtrl* customizedMsg() const { return m_pCustomizedMsg; }

private:
    // Turns null when the window is destroyed elsewhere; the destructor checks this.
    wxWeakRef<wxDialog> m_pWindow;
    wxStaticText* m_pHelpMsg;
    wxHyperlinkCtrl* m_pCustomizedMsg;
};
