#include "SheetHost.h"

#include "FocusReturn.h"
#include "WindowPlacement.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

namespace
{

struct SSheet
{
    wxWindow* pSheet;
    wxWeakRef<wxWindow> parent;
    SheetHost::EndFn fnEnd;
    // Whether the parent was enabled before its first sheet came up.
    bool bParentWasEnabled;
    // The control that had the keyboard before the parent's first sheet: it
    // gets it back once the last sheet on the parent has ended.
    wxWeakRef<wxWindow> focus;
};

std::vector<SSheet>& Sheets()
{
    static std::vector<SSheet> vSheets;
    return vSheets;
}

std::vector<SSheet>::iterator Find(const wxWindow* pSheet)
{
    return std::find_if(Sheets().begin(), Sheets().end(), [&](const SSheet& sheet) { return sheet.pSheet == pSheet; });
}

bool ParentHasSheet(const wxWindow* pParent)
{
    return std::any_of(Sheets().begin(), Sheets().end(), [&](const SSheet& sheet) { return sheet.parent == pParent; });
}

// Takes the sheet out of the list and gives its parent back its state and
// its keyboard once no other sheet is up on it; until then another sheet
// keeps them (a panel that follows another, begun while the first was up).
SSheet Release(std::vector<SSheet>::iterator it)
{
    SSheet sheet = std::move(*it);
    Sheets().erase(it);
    wxWindow* pParent = sheet.parent.get();
    if (pParent == nullptr)
        return sheet;
    auto other = std::find_if(Sheets().begin(), Sheets().end(), [&](const SSheet& s) { return s.parent == pParent; });
    if (other != Sheets().end())
    {
        other->bParentWasEnabled = other->bParentWasEnabled || sheet.bParentWasEnabled;
        if (!other->focus)
            other->focus = sheet.focus.get();
        return sheet;
    }
    if (sheet.bParentWasEnabled)
        pParent->Enable();
    wxWindow* pFocus = sheet.focus.get();
    if (pFocus != sheet.pSheet && !sheet.pSheet->IsDescendant(pFocus))
        FocusReturn::GiveBack(pFocus);
    return sheet;
}

void OnSheetDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    auto it = Find(static_cast<wxWindow*>(event.GetEventObject()));
    if (it != Sheets().end())
        Release(it);
}

} // namespace

void SheetHost::begin(wxWindow* pSheet, wxWindow* pParent, EndFn fnEnd)
{
    if (pSheet == nullptr)
        return;
    if (isSheet(pSheet))
    {
        pSheet->Raise();
        return;
    }
    bool bWasEnabled = false;
    wxWindow* pFocus = nullptr;
    if (pParent != nullptr)
    {
        // Only the first sheet on a parent sees its own state, and notes it
        // before disabling the parent takes the focus away.
        if (!ParentHasSheet(pParent))
        {
            bWasEnabled = pParent->IsThisEnabled();
            pFocus = FocusReturn::Note(pParent);
        }
        pParent->Disable();
    }
    Sheets().push_back({pSheet, wxWeakRef<wxWindow>(pParent), std::move(fnEnd), bWasEnabled, wxWeakRef<wxWindow>(pFocus)});
    pSheet->Bind(wxEVT_DESTROY, &OnSheetDestroyed);
    WindowPlacement::CentreOverMainWindow(pSheet, pParent);
    pSheet->Show();
    pSheet->Raise();
}

void SheetHost::end(wxWindow* pSheet, int iCode)
{
    auto it = Find(pSheet);
    if (it == Sheets().end())
        return;
    pSheet->Unbind(wxEVT_DESTROY, &OnSheetDestroyed);
    pSheet->Hide();
    SSheet sheet = Release(it);
    if (sheet.fnEnd)
        sheet.fnEnd(pSheet, iCode);
}

bool SheetHost::isSheet(const wxWindow* pSheet)
{
    return Find(pSheet) != Sheets().end();
}
