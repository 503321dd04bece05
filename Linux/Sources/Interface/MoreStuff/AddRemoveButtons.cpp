/*
 * Creates two small buttons as children of the given parent, which destroys them with itself;
 * placing them and binding their clicks is left to the caller.
 */
#include "AddRemoveButtons.h"

#include <wx/button.h>

SAddRemoveButtons MakeAddRemoveButtons(wxWindow* pParent, const wxString& addTip, const wxString& removeTip)
{
    SAddRemoveButtons buttons{new wxButton(pParent, wxID_ANY, "+", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT),
                              new wxButton(pParent, wxID_ANY, "-", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT)};
    buttons.pAdd->SetToolTip(addTip);
    buttons.pRemove->SetToolTip(removeTip);
    return buttons;
}
