/*
 * Builds the parts of a reference panel: a headerless two-column table, a grey read-only
 * description, and the sizer that stacks both under a language choice. BindReferenceTable ties the
 * caller's callbacks to the table's selection and activation events, passing rows as indexes.
 */
#include "ReferenceTable.h"

#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

wxListCtrl* NewReferenceTable(wxWindow* pParent, const char* szImageColumn, const char* szLabelColumn)
{
    auto* pTable = new wxListCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_HEADER);
    // The table takes ownership of the list and deletes it.
    pTable->AssignImageList(new wxImageList(16, 16, true), wxIMAGE_LIST_SMALL);
    pTable->AppendColumn(szImageColumn, wxLIST_FORMAT_LEFT, 24);
    pTable->AppendColumn(szLabelColumn, wxLIST_FORMAT_LEFT, 240);
    return pTable;
}

wxTextCtrl* NewReferenceDescription(wxWindow* pParent)
{
    auto* pDescription = new wxTextCtrl(pParent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, 120),
                                        wxTE_MULTILINE | wxTE_READONLY);
    pDescription->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    return pDescription;
}

wxBoxSizer* ReferencePanelSizer(wxChoice* pLangChoice, wxListCtrl* pTable, wxTextCtrl* pDescription)
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pLangChoice, 0, wxEXPAND | wxALL, 6);
    // Only the table has a proportion, so it takes the spare height.
    pSizer->Add(pTable, 1, wxEXPAND);
    pSizer->Add(pDescription, 0, wxEXPAND | wxTOP, 6);
    return pSizer;
}

int SelectedReferenceRow(const wxListCtrl& table)
{
    // With nothing selected this gives -1.
    return static_cast<int>(table.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void BindReferenceTable(wxListCtrl* pTable, const std::function<void(int)>& fnSelection,
                        const std::function<void(int)>& fnActivate)
{
    // Both events read the selection afresh, so a deselection that leaves no row passes -1. The
    // captured pointer lasts as long as the binding, which belongs to the same table.
    const auto fnSelected = [pTable, fnSelection](wxListEvent&) { fnSelection(SelectedReferenceRow(*pTable)); };
    pTable->Bind(wxEVT_LIST_ITEM_SELECTED, fnSelected);
    pTable->Bind(wxEVT_LIST_ITEM_DESELECTED, fnSelected);
    pTable->Bind(wxEVT_LIST_ITEM_ACTIVATED,
                 [fnActivate](wxListEvent& event) { fnActivate(static_cast<int>(event.GetIndex())); });
}
