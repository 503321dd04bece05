/*
 * Shows the shortcut table in a frame of its own. The constructor asks ProjectBinder for the list
 * file, lets KeyboardShortcutsController build the table from it and fits the frame to the
 * columns; showWindow later brings up that same frame without reading the list again.
 */
#include "KeyboardShortcutsDialog.h"

#include "CancelOnEscape.h"
#include "HideOnClose.h"
#include "KeyboardShortcutsController.h"
#include "ProjectBinder.h"
#include "WindowPlacement.h"

#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

namespace
{
const int kHeight = 520;

std::string ListPath()
{
    std::string path;
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->GetShortCutsFile(path);
    return path;
}
} // namespace

// The frame is initialised before the controller, which needs it as the table's parent.
KeyboardShortcutsDialog::KeyboardShortcutsDialog()
    : m_pWindow(new wxFrame(nullptr, wxID_ANY, "Keyboard Shortcuts", wxDefaultPosition, wxSize(640, 560))),
      m_pKeyboardShortcutsController(std::make_unique<KeyboardShortcutsController>(m_pWindow.get(), ListPath()))
{
    m_pWindow->SetBackgroundColour(*wxWHITE);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pKeyboardShortcutsController->table(), 1, wxEXPAND);
    m_pWindow->SetSizer(pSizer);
    // Wide enough for both columns beside the scroll bar, within the screen.
    const int iWidth = m_pKeyboardShortcutsController->columnsWidth() +
                       wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pWindow.get()) + 8;
    const wxRect area = WindowPlacement::WorkAreaOf(m_pWindow.get());
    // Replaces the size given at creation and leaves 40 pixels of the work area free: in an area
    // 500 high the client height is 460, not 520.
    m_pWindow->SetClientSize(std::min(iWidth, area.width - 40), std::min(kHeight, area.height - 40));
    HideOnClose(m_pWindow.get());
    CloseOnEscape(m_pWindow.get());
    // Centred last, when the size is final.
    WindowPlacement::CentreOverMainWindow(m_pWindow.get());
}

KeyboardShortcutsDialog::~KeyboardShortcutsDialog()
{
    // wxWidgets may already have deleted the frame, in which case the weak reference is null.
    // Destroy is used instead of delete so that pending events are dealt with first.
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
    WindowPlacement::ShowOverMainWindow(m_pWindow.get());
}
