/*
 * Makes the sheet and the ServerSettsController inside it on the first call that needs them, then
 * passes the project side's calls on to that controller. setInterfaceID and setDialogInfo build
 * the window when it is absent, while the alerts and the closing call do nothing without one.
 * Listing results and failures also need the window to be up as a sheet.
 */
#include "ServerSetts.h"

#include "ServerSettsController.h"
#include "ServerWindowsNeighbours.h"
#include "SheetHost.h"
#include "SheetWindow.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>

ServerSetts::~ServerSetts()
{
    // The reference is weak: it reads null once the window has been destroyed elsewhere, and
    // deleting null does nothing.
    delete m_pWindow.get();
}

wxWindow* ServerSetts::window()
{
    if (m_pWindow.get() != nullptr)
        return m_pWindow.get();
    // Reached again if the kept window was destroyed, so the controller pointer is replaced along
    // with the window.
    auto* pWindow = new SheetWindow(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr);
    pWindow->SetTitle("New Project from Server");
    m_pServerSettsController = new ServerSettsController(pWindow);
    m_pServerSettsController->setNeighbours(m_pNeighbours);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pServerSettsController, 1, wxEXPAND);
    pWindow->SetSizerAndFit(pSizer);
    pWindow->setOnCancel([this] { cancelClick(); });
    m_pServerSettsController->cancelButton()->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
    m_pWindow = pWindow;
    return pWindow;
}

void ServerSetts::setNeighbours(ServerWindowsNeighbours* pNeighbours)
{
    m_pNeighbours = pNeighbours;
    // Before the window exists the pointer is only remembered, and window() hands it to the new
    // controller.
    if (m_pServerSettsController != nullptr)
        m_pServerSettsController->setNeighbours(pNeighbours);
}

void ServerSetts::setInterfaceID(int iInterfaceId)
{
    // Called for its side effect: the controller pointer is null until the window is made.
    window();
    m_pServerSettsController->setInterfaceID(iInterfaceId);
}

void ServerSetts::setDialogInfo(const SShowNewProjectFromServerServerDialog& record)
{
    window();
    m_pServerSettsController->setDialogInfo(record);
}

void ServerSetts::loadFileInfoList(const std::vector<FtpFileInfo>& files)
{
    // A listing that arrives when the sheet is not up is dropped.
    if (m_pWindow.get() != nullptr && SheetHost::isSheet(m_pWindow.get()))
        m_pServerSettsController->loadFileInfoList(files);
}

void ServerSetts::treatFail()
{
    if (m_pWindow.get() != nullptr && SheetHost::isSheet(m_pWindow.get()))
        m_pServerSettsController->treatFail();
}

void ServerSetts::closeServerSettsDialog()
{
    if (m_pWindow.get() != nullptr)
        SheetHost::end(m_pWindow.get(), wxID_OK);
}

// The project side is not told.
void ServerSetts::cancelClick()
{
    if (m_pWindow.get() == nullptr)
        return;
    // The running listing is cancelled before the sheet ends.
    m_pServerSettsController->cancelClick();
    SheetHost::end(m_pWindow.get(), wxID_CANCEL);
}

void ServerSetts::alertNoServerSelected(const SShow_NPFFS_NoServerSelected& record)
{
    if (m_pWindow.get() != nullptr)
        m_pServerSettsController->showAlert(record, &ServerWindowsNeighbours::On_NPFFS_NoServerSelected_OK);
}

void ServerSetts::alertLocalPathIsEmpty(const SShow_NPFFS_LocalPathIsEmpty& record)
{
    if (m_pWindow.get() != nullptr)
        m_pServerSettsController->showAlert(record, &ServerWindowsNeighbours::On_NPFFS_LocalPathIsEmpty_OK);
}

void ServerSetts::alertNoSelectedItems(const SShow_NPFFS_NoSelectedItems& record)
{
    if (m_pWindow.get() != nullptr)
        m_pServerSettsController->showAlert(record, &ServerWindowsNeighbours::On_NPFFS_NoSelectedItems_OK);
}
