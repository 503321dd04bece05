#pragma once

class wxSearchCtrl;

// Quick file search: the toolbar field that finds project files by name.
class SearchController
{
public:
    virtual ~SearchController() = default;

    virtual void projectViewExpanded();
    virtual void projectViewCollapsed();
    // The main window moved or was iconised.
    virtual void mainWindowMoved();

    // ---- project codes ------------------------------------------------------
    virtual void setInterfaceId(int iInterfaceId);
    // Applies the field's text as the filter again; a null field counts as empty.
    virtual void searchFieldChange(wxSearchCtrl* pField);
};
