#include "KeyboardShortcutsDialog.h"

#include "CancelOnEscape.h"
#include "HideOnClose.h"
#include "KeyboardShortcutsController.h"
#include "ProjectBinder.h"
#include "WindowPlacement.h"

#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/sizer.h>

namespace
{
std::string ListPath()
{
    std::string path;
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->GetShortCutsFile(path);
    return path;
}
} // namespace

KeyboardShortcutsDialog::KeyboardShortcutsDialog()
    : m_pWindow(new wxFrame(nullptr, wxID_ANY, "Keyboard Shortcuts", wxDefaultPosition, wxSize(640, 560))),
      m_pKeyboardShortcutsController(std::make_unique<KeyboardShortcutsController>(m_pWindow.get(), ListPath()))
{
    m_pWindow->SetBackgroundColour(*wxWHITE);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pKeyboardShortcutsController->table(), 1, wxEXPAND);
    m_pWindow->SetSizer(pSizer);
    HideOnClose(m_pWindow.get());
    CloseOnEscape(m_pWindow.get());
    WindowPlacement::CentreOverMainWindow(m_pWindow.get());
}

KeyboardShortcutsDialog::~KeyboardShortcutsDialog()
{
    if (m_pWindow)
        m_pWindow->Destroy();
}

void KeyboardShortcutsDialog::setKeyShortsDialogInfo(int iInterfaceId)
{
    m_pKeyboardShortcutsController->setInterfaceID(iInterfaceId);
}

void KeyboardShortcutsDialog::showWindow()
{
    if (!m_pWindow)
        return;
    m_pWindow->Show();
    m_pWindow->Raise();
}
