#pragma once

#include <wx/menuitem.h>

// A menu item that carries the id of the plug-in it runs.
class CustomMenuItem : public wxMenuItem
{
public:
    CustomMenuItem(wxMenu* pParentMenu, int iId, const wxString& title, const wxString& help = wxString(),
                   wxMenu* pSubMenu = nullptr);

    int getItemID() const { return m_iItemID; }
    void setItemID(int iItemID) { m_iItemID = iItemID; }
    int getMenuItemType() const { return m_MenuItemType; }
    void setMenuItemType(int iType) { m_MenuItemType = iType; }

private:
    int m_iItemID = -1;
    int m_MenuItemType = 0;
};
