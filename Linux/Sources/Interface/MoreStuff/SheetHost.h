#pragma once

#include <functional>

class wxWindow;

// Shows a window as a sheet of another: the parent alone is disabled, the
// sheet comes up centred on it without a modal loop, and begin returns at
// once, so the core's further reports reach the sheet while it is up.
class SheetHost
{
public:
    using EndFn = std::function<void(wxWindow* pSheet, int iCode)>;

    // Nothing happens for a null sheet; a sheet already up is only raised.
    static void begin(wxWindow* pSheet, wxWindow* pParent, EndFn fnEnd = {});
    // Hides the sheet and, once no other sheet is up on its parent, enables
    // the parent again and gives the keyboard back to the control that had
    // it before the first sheet; then runs the end callback of begin. A
    // window that is not up as a sheet is left as it is.
    static void end(wxWindow* pSheet, int iCode);
    static bool isSheet(const wxWindow* pSheet);
};
