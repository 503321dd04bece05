/*
 * Runs the open-files window by passing the core's calls to the controller that fills it. The
 * window is held by a weak reference, which turns null once wxWidgets destroys the frame, so the
 * calls that touch the frame's visibility or focus check it first. Closing from the window ends in
 * close(), which hides the frame and reports to InterfaceBinder.
 */
#include "OpenFilesDialog.h"

#include "CancelOnEscape.h"
#include "HideOnClose.h"
#include "InterfaceBinder.h"
#include "OpenFilesController.h"
#include "POpenFilesTableView.h"
#include "WindowPlacement.h"

OpenFilesDialog::OpenFilesDialog()
    : m_pWindow(new wxFrame(nullptr, wxID_ANY, "Open Files", wxDefaultPosition, wxSize(560, 400),
                            wxDEFAULT_FRAME_STYLE | wxFRAME_NO_TASKBAR)),
      m_pOpenFilesController(std::make_unique<OpenFilesController>(m_pWindow.get()))
{
    HideOnClose(m_pWindow.get(), [this] { close(); });
    CloseOnEscape(m_pWindow.get());
    WindowPlacement::CentreOverMainWindow(m_pWindow.get());
}

OpenFilesDialog::~OpenFilesDialog()
{
    if (!m_pWindow)
        return;
    // The controller was built on this window, so it goes while the window still exists.
    m_pOpenFilesController.reset();
    m_pWindow->Destroy();
}

wxWindow* OpenFilesDialog::window()
{
    return m_pWindow.get();
}

void OpenFilesDialog::showWindow()
{
    if (!m_pWindow)
        return;
    m_pWindow->Show();
    m_pWindow->Raise();
}

void OpenFilesDialog::setFocus()
{
    if (!m_pWindow)
        return;
    // Focus goes to the list the controller holds as active, so the keys carry on where they left
    // off.
    m_pWindow->Raise();
    (m_pOpenFilesController->mainTableActive() ? static_cast<wxWindow*>(m_pOpenFilesController->mainTable())
                                               : m_pOpenFilesController->secondTable())
        ->SetFocus();
}

void OpenFilesDialog::splitEditorArea(bool bSplitHorizontal)
{
    m_pOpenFilesController->splitEditorArea(bSplitHorizontal);
}

void OpenFilesDialog::setInterfaceID(int iInterfaceId)
{
    m_pOpenFilesController->setInterfaceID(iInterfaceId);
}

void OpenFilesDialog::setProjectController(ProjectController* pProjectController)
{
    m_pOpenFilesController->setProjectController(pProjectController);
}

void OpenFilesDialog::setOpenFilesList(const std::vector<SFileInfoExtForOpenFiles>& files)
{
    // Cleared first so that the new list replaces the old one; the tables reload once, after the
    // last file is added.
    m_pOpenFilesController->clearOpenFilesList();
    for (const SFileInfoExtForOpenFiles& file : files)
        m_pOpenFilesController->addOpenFile(file);
    m_pOpenFilesController->reloadTables();
    m_pOpenFilesController->updateSelectedRowInfo();
}

// A hidden switcher has nothing to report.
void OpenFilesDialog::close()
{
    // This check makes a second close do nothing, so the core is told once per showing.
    if (!m_pWindow || !m_pWindow->IsShown())
        return;
    m_pWindow->Hide();
    windowWillClose();
}

void OpenFilesDialog::windowWillClose()
{
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->SetOpenFilesDialogIsShowed(false);
}
