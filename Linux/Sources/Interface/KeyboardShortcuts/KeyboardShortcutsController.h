#pragma once

#include "KeyboardShortcutsItem.h"

#include <vector>

class wxDataViewListCtrl;
class wxWindow;

// The shortcut table: the rows of the shipped list, read once, headings on
// a band; no row can be selected.
class KeyboardShortcutsController
{
public:
    // Builds the table in the parent and fills it from the list file.
    KeyboardShortcutsController(wxWindow* pParent, const std::string& listPath);

    void setInterfaceID(int iInterfaceId) { m_iInterfaceId = iInterfaceId; }
    int interfaceID() const { return m_iInterfaceId; }
    wxDataViewListCtrl* table() const { return m_pShortcuts; }
    const std::vector<KeyboardShortcutsItem>& rows() const { return m_vShortcutsArray; }
    // The width both columns take together, each as wide as its widest text.
    int columnsWidth() const { return m_iColumnsWidth; }

private:
    wxDataViewListCtrl* m_pShortcuts;
    std::vector<KeyboardShortcutsItem> m_vShortcutsArray;
    int m_iInterfaceId = -1;
    int m_iColumnsWidth = 0;
};
