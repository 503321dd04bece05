#pragma once

#include "AlertSheet.h"

#include <wx/dialog.h>

#include <functional>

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
    // The alert on the sheet while it is up; nothing otherwise.
    void alert(const SAlertTexts& texts, AlertSheet::AnswerFn fnAnswer);

private:
    void Cancel();

    std::function<void()> m_fnCancel;
};
