#pragma once

#include "ERM_RefreshCode.h"

#include <wx/stc/stc.h>

#include <string>

// The editor view of every editor: the editing component with the core's ids,
// the program's completion list and tooltips.
class ScintillaQB : public wxStyledTextCtrl
{
public:
    explicit ScintillaQB(wxWindow* pParent) : wxStyledTextCtrl(pParent, wxID_ANY) {}

    virtual void showAutoComp(int iTypedLength, const std::string& list);
    virtual void hideAutoComp();
    virtual void showToopTip(const std::string& text);
    virtual void showToolTip(const SToolTipInfo& info);
};
