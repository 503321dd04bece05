#pragma once

#include <wx/dialog.h>
#include <wx/weakref.h>

class wxSpinCtrl;

// The sheet that asks for the line to go to in the active editor. The menu
// controller feeds it the highest line, begins it on the main window and
// reads the line when it ends; the line is kept from one use to the next.
class GoToLineDialog
{
public:
    explicit GoToLineDialog(wxWindow* pParent = nullptr);
    ~GoToLineDialog();
    GoToLineDialog(const GoToLineDialog&) = delete;
    GoToLineDialog& operator=(const GoToLineDialog&) = delete;

    wxDialog* window() const { return m_pWindow.get(); }

    int line() const { return m_iLine; }
    void setLine(int iLine);
    int maxLines() const { return m_iMaxLines; }
    // The number field accepts 1 to this line, and at least line 1.
    void setMaxLines(int iMaxLines);

    // Takes the typed line and ends the sheet with OK.
    void okClick();
    void cancelClick();

    wxSpinCtrl* numberField() const { return m_pTextField; }

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void showLine();

    // The sheet goes with its parent when that is destroyed first.
    wxWeakRef<wxDialog> m_pWindow;
    wxSpinCtrl* m_pTextField;
    int m_iLine = 1;
    int m_iMaxLines = 5;
};
