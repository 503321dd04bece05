#include "SheetWindow.h"

#include "SheetHost.h"

SheetWindow::SheetWindow(wxWindow* pParent) : wxDialog(pParent, wxID_ANY, wxEmptyString)
{
    SetEscapeId(wxID_NONE);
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
    if (m_fnCancel)
        m_fnCancel();
    else
        end();
}

void SheetWindow::alert(const SAlertTexts& texts, AlertSheet::AnswerFn fnAnswer)
{
    if (isUp())
        AlertSheet::begin(this, texts, std::move(fnAnswer));
}
