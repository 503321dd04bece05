#include "SheetDialog.h"

SheetDialog::~SheetDialog()
{
    if (SheetWindow* pWindow = m_pWindow.get())
    {
        pWindow->setOnCancel({});
        pWindow->end();
        pWindow->Destroy();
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
    pWindow->Bind(wxEVT_DESTROY,
                  [this, pWindow](wxWindowDestroyEvent& event)
                  {
                      event.Skip();
                      if (event.GetEventObject() == pWindow)
                          windowGone();
                  });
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
