/*
 * Keeps one sheet window for a dialog: windowOnce creates it, hooks up cancelling and destruction,
 * and lets buildWindow fill it; later calls return the same window. If the window is destroyed
 * from outside, the weak reference empties and the next windowOnce builds another.
 */
#include "SheetDialog.h"

// Its controls' handlers reach the dialog, so the window goes at once.
SheetDialog::~SheetDialog()
{
    if (SheetWindow* pWindow = m_pWindow.get())
    {
        // Unbound before the delete, which would otherwise call back into a dialog whose derived
        // part is already gone.
        pWindow->Unbind(wxEVT_DESTROY, &SheetDialog::OnWindowDestroyed, this);
        pWindow->setOnCancel({});
        pWindow->end();
        delete pWindow;
    }
}

void SheetDialog::setInterfaceId(int iInterfaceId)
{
    m_iInterfaceId = iInterfaceId;
}

void SheetDialog::close()
{
    if (SheetWindow* pWindow = window())
        pWindow->end();
}

SheetWindow& SheetDialog::windowOnce(wxWindow* pParent)
{
    if (SheetWindow* pWindow = m_pWindow.get())
        return *pWindow;
    auto* pWindow = new SheetWindow(pParent);
    m_pWindow = pWindow;
    pWindow->setOnCancel([this]() { cancelClick(); });
    pWindow->Bind(wxEVT_DESTROY, &SheetDialog::OnWindowDestroyed, this);
    buildWindow(*pWindow);
    return *pWindow;
}

void SheetDialog::cancelClick()
{
    close();
}

void SheetDialog::alertAcknowledged(const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge)
{
    if (SheetWindow* pWindow = window())
        pWindow->alertAcknowledged(record, std::move(fnAcknowledge));
}

void SheetDialog::OnWindowDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events of child controls also travel up to this handler; only the window's own may
    // count as its end.
    if (event.GetEventObject() == m_pWindow.get())
        windowGone();
}
