/*
 * Wraps a wxDialog as a sheet: showing, ending and the up state are left to SheetHost, and alerts
 * to PanelAlerts. Escape and the close box both meet in Cancel.
 */
#include "SheetWindow.h"

#include "PanelAlerts.h"
#include "SheetHost.h"

SheetWindow::SheetWindow(wxWindow* pParent) : wxDialog(pParent, wxID_ANY, wxEmptyString)
{
    // Turns off wxDialog's own Escape handling, so the key hook below is what answers it.
    SetEscapeId(wxID_NONE);
    // The event is not skipped, so the default close handling does not run.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Cancel(); });
    Bind(wxEVT_CHAR_HOOK,
         [this](wxKeyEvent& event)
         {
             if (event.GetKeyCode() == WXK_ESCAPE)
                 Cancel();
             else
                 event.Skip();
         });
}

void SheetWindow::begin(wxWindow* pParent)
{
    SheetHost::begin(this, pParent);
}

void SheetWindow::end()
{
    SheetHost::end(this, wxID_OK);
}

bool SheetWindow::isUp() const
{
    return SheetHost::isSheet(this);
}

void SheetWindow::Cancel()
{
    // With a handler set, ending the sheet is left to that handler.
    if (m_fnCancel)
        m_fnCancel();
    else
        end();
}

void SheetWindow::alertAcknowledged(const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge)
{
    if (isUp())
        PanelAlerts::Acknowledged(this, record, std::move(fnAcknowledge));
}

void SheetWindow::alertReplace(const SShowAlert& record, std::function<bool(ProjectBinder&, bool)> fnAnswer)
{
    if (isUp())
        PanelAlerts::Replace(this, record, std::move(fnAnswer));
}
