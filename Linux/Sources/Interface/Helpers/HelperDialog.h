#pragma once

#include <string>
#include <wx/frame.h>
#include <wx/weakref.h>

class wxFlexGridSizer;
class wxPanel;
class wxSizer;
class wxTextCtrl;
class wxWindow;

// The common frame of the insert dialogs: a plain window of labelled
// fields with Cancel and OK, created once and hidden, not closed, so that
// it is reused. OK is the default button; Escape cancels.
class HelperDialog
{
public:
    explicit HelperDialog(const char* szTitle);
    virtual ~HelperDialog();
    HelperDialog(const HelperDialog&) = delete;
    HelperDialog& operator=(const HelperDialog&) = delete;

    void showWindow();
    // Every field back to its first value.
    virtual void clearDialog() = 0;
    // Hands the record to the core, then closes the window.
    virtual void okClick() = 0;
    void cancelClick();

    wxFrame* window() const { return m_pWindow.get(); }

protected:
    wxPanel* panel() const { return m_pPanel; }
    void addRow(const wxString& label, wxSizer* pFieldSizer);
    void addRow(wxWindow* pLabel, wxWindow* pField);
    wxTextCtrl* addTextRow(const wxString& label);
    // Adds the buttons and sizes the window; the last step of a constructor.
    void finishLayout();
    static std::string typedText(const wxTextCtrl* pField);

private:
    wxWeakRef<wxFrame> m_pWindow;
    wxPanel* m_pPanel;
    wxFlexGridSizer* m_pFields;
};
