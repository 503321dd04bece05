#pragma once

#include <wx/choice.h>

// A pop-up button. The toolkit places and scrolls long menus itself, so
// there is no menu area to confine. Two things it does as a pop-up button
// does and a plain choice does not: an entry titled "---" is a separator,
// which can neither be chosen nor shown as the value, and choosing the entry
// already shown reports the choice again.
class PPopUpButton : public wxChoice
{
public:
    PPopUpButton(wxWindow* pParent, wxWindowID id);

    static bool IsSeparator(const wxString& title) { return title == "---"; }

    // A separator is never selected: the selection stays where it was.
    void SetSelection(int n) override;

    // The toolkit's reports: its menu came up, an entry of it was chosen.
    void OnPopUpShown();
    void OnEntryActivated(int iIndex);

protected:
    bool TryBefore(wxEvent& event) override;

private:
    // The entry shown when the menu came up, and the last one shown.
    int m_iShownAtPopUp = wxNOT_FOUND;
    int m_iLastShown = wxNOT_FOUND;
};
