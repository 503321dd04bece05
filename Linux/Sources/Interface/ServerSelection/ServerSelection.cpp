/*
 * Creates the server window on the first showWindow and passes later calls on to it. Before that,
 * the interface id, dialog record and project controller are dropped, so showWindow must come
 * first; only the neighbours are kept and handed over at creation.
 */
#include "ServerSelection.h"

#include "ServerSelectionController.h"
#include "WindowPlacement.h"

ServerSelection::~ServerSelection()
{
    // The weak reference turns null if the window was destroyed elsewhere, for instance with its
    // parent, and deleting null does nothing.
    delete m_pServerSelectionController.get();
}

void ServerSelection::setNeighbours(ServerWindowsNeighbours* pNeighbours)
{
    m_pNeighbours = pNeighbours;
    if (ServerSelectionController* pController = controller())
        pController->setNeighbours(pNeighbours);
}

void ServerSelection::showWindow(wxFrame* pMainWindow)
{
    if (controller() == nullptr)
    {
        m_pServerSelectionController = new ServerSelectionController(pMainWindow);
        m_pServerSelectionController->setNeighbours(m_pNeighbours);
    }
    WindowPlacement::ShowOverMainWindow(m_pServerSelectionController, pMainWindow);
}

void ServerSelection::setInterfaceID(int iInterfaceId)
{
    if (ServerSelectionController* pController = controller())
        pController->setInterfaceID(iInterfaceId);
}

void ServerSelection::setDialogInfo(const SShowServerManagementDialog& record)
{
    if (ServerSelectionController* pController = controller())
        pController->setDialogInfo(record);
}

void ServerSelection::setProjectController(ProjectController* pProjectController)
{
    if (ServerSelectionController* pController = controller())
        pController->setProjectController(pProjectController);
}
