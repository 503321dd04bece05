#pragma once

#include <string>
#include <wx/frame.h>
#include <wx/weakref.h>

class SnippetItem;
class wxTextCtrl;

// The window that adds a snippet or changes a user snippet; a plain window,
// so the panel stays usable while it is open.
class SnippetsDialog
{
public:
    SnippetsDialog();
    ~SnippetsDialog();
    SnippetsDialog(const SnippetsDialog&) = delete;
    SnippetsDialog& operator=(const SnippetsDialog&) = delete;

    void showWindow();
    // Add mode with the label "New snippet" and empty texts.
    void clearDialog();
    // Change mode with the row's texts and id.
    void fillDialog(const SnippetItem& item);
    void setLangName(const std::string& langName) { m_sLangName = langName; }
    const std::string& langName() const { return m_sLangName; }
    bool addSnippet() const { return m_bAddSnippet; }
    void okClick();
    void cancelClick();

    wxFrame* window() const { return m_pWindow.get(); }
    wxTextCtrl* labelField() const { return m_pLabelTextField; }
    wxTextCtrl* descriptionView() const { return m_pDescTextView; }
    wxTextCtrl* valueView() const { return m_pValueTextView; }

private:
    wxWeakRef<wxFrame> m_pWindow;
    wxTextCtrl* m_pLabelTextField;
    wxTextCtrl* m_pDescTextView;
    wxTextCtrl* m_pValueTextView;
    std::string m_sLangName;
    int m_iSnippetId = -1;
    bool m_bAddSnippet = true;
};
