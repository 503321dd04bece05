#pragma once

#include "SProjectCodeRecords.h"

#include <wx/dialog.h>

#include <functional>

class ProjectBinder;

// The window of a sheet dialog: begun on the main window through the sheet
// host, so it is up without a modal loop. Escape and the close box do what
// its Cancel button does.
class SheetWindow : public wxDialog
{
public:
    explicit SheetWindow(wxWindow* pParent);

    void setOnCancel(std::function<void()> fnCancel) { m_fnCancel = std::move(fnCancel); }
    void begin(wxWindow* pParent);
    // Ends the sheet; nothing when it is not up.
    void end();
    bool isUp() const;
    // An alert of the core on the sheet while it is up; nothing otherwise.
    // The default button (or Escape) runs the acknowledgement.
    void alertAcknowledged(const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge);
    // The replace question: true for the default button, false for the
    // alternate, nothing for Escape.
    void alertReplace(const SShowAlert& record, std::function<bool(ProjectBinder&, bool)> fnAnswer);

private:
    void Cancel();

    std::function<void()> m_fnCancel;
};
