#pragma once

#include <functional>

class wxBoxSizer;
class wxChoice;
class wxListCtrl;
class wxTextCtrl;
class wxWindow;

// The parts of a code reference panel below its language list: a list of
// rows with a 16-pixel picture and a label, in columns of the given names,
// and a read-only description in the disabled-text colour.
wxListCtrl* NewReferenceTable(wxWindow* pParent, const char* szImageColumn, const char* szLabelColumn);
wxTextCtrl* NewReferenceDescription(wxWindow* pParent);
// The language list, the table and the description, one below the other.
wxBoxSizer* ReferencePanelSizer(wxChoice* pLangChoice, wxListCtrl* pTable, wxTextCtrl* pDescription);
// The selected row of the table, -1 for none.
int SelectedReferenceRow(const wxListCtrl& table);
// A change of selection calls fnSelection with the selected row; a double
// click or Return calls fnActivate with the row.
void BindReferenceTable(wxListCtrl* pTable, const std::function<void(int)>& fnSelection,
                        const std::function<void(int)>& fnActivate);
