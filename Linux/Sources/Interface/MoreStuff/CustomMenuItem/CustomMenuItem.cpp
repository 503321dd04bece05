/*
 * Passes its arguments on to wxMenuItem, with the kind fixed to a normal item.
 */
#include "CustomMenuItem.h"

CustomMenuItem::CustomMenuItem(wxMenu* pParentMenu, int iId, const wxString& title, const wxString& help,
                               wxMenu* pSubMenu)
    : wxMenuItem(pParentMenu, iId, title, help, wxITEM_NORMAL, pSubMenu)
{
}
