#pragma once

#include <wx/string.h>

class wxButton;
class wxWindow;

// The "+" and "-" buttons under a list: as wide as their labels and the
// theme's padding need, and saying what they do in their tooltips.
struct SAddRemoveButtons
{
    wxButton* pAdd;
    wxButton* pRemove;
};

SAddRemoveButtons MakeAddRemoveButtons(wxWindow* pParent, const wxString& addTip, const wxString& removeTip);
