/*
 * Keeps one server configuration window and passes calls on to the controller inside it. The first
 * showWindow builds the frame and its controller; later calls show the same frame again. Closing
 * it or pressing Escape runs the controller's cancel, which hides the frame. Listing answers and
 * failures are passed on only while the frame is shown.
 */
#include "ProjectServerConfiguration.h"

#include "CancelOnEscape.h"
#include "ProjectServerConfigurationController.h"
#include "WindowPlacement.h"

#include <wx/frame.h>
#include <wx/sizer.h>

ProjectServerConfiguration::~ProjectServerConfiguration()
{
    // The weak reference is null if the frame has already been destroyed, for instance along with
    // its parent, and deleting null does nothing.
    delete m_pWindow.get();
}

wxFrame& ProjectServerConfiguration::Window(wxFrame* pMainWindow)
{
    if (m_pWindow.get() != nullptr)
        return *m_pWindow.get();
    auto* pWindow = new wxFrame(pMainWindow, wxID_ANY, "Project Server Configuration", wxDefaultPosition,
                                wxDefaultSize, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT);
    m_pProjectServerConfigurationController = new ProjectServerConfigurationController(pWindow);
    // Neighbours set before the window existed were only stored, so they are handed over here.
    m_pProjectServerConfigurationController->setNeighbours(m_pNeighbours);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pProjectServerConfigurationController, 1, wxEXPAND);
    pWindow->SetSizerAndFit(pSizer);
    // The handler does not skip the event, so the default handling, which would destroy the frame,
    // does not run.
    pWindow->Bind(wxEVT_CLOSE_WINDOW,
                  [this](wxCloseEvent&) { m_pProjectServerConfigurationController->cancelClick(); });
    CancelOnEscape(pWindow, [this] { m_pProjectServerConfigurationController->cancelClick(); });
    PressOnEnter(pWindow, m_pProjectServerConfigurationController->okButton());
    m_pWindow = pWindow;
    return *pWindow;
}

void ProjectServerConfiguration::setNeighbours(ServerWindowsNeighbours* pNeighbours)
{
    m_pNeighbours = pNeighbours;
    if (m_pProjectServerConfigurationController != nullptr)
        m_pProjectServerConfigurationController->setNeighbours(pNeighbours);
}

void ProjectServerConfiguration::showWindow(wxFrame* pMainWindow)
{
    WindowPlacement::ShowOverMainWindow(&Window(pMainWindow), pMainWindow);
}

void ProjectServerConfiguration::setInterfaceID(int iInterfaceId)
{
    if (m_pProjectServerConfigurationController != nullptr)
        m_pProjectServerConfigurationController->setInterfaceID(iInterfaceId);
}

void ProjectServerConfiguration::setDialogInfo(const SShowProjectServersConfDialog& record)
{
    // Until the first showWindow there is no controller and the record is dropped, so the window
    // has to be shown first.
    if (m_pProjectServerConfigurationController != nullptr)
        m_pProjectServerConfigurationController->setDialogInfo(record);
}

// Answers for a closed window change nothing.
void ProjectServerConfiguration::loadFileInfoList(const std::vector<FtpFileInfo>& files)
{
    if (m_pWindow.get() != nullptr && m_pWindow->IsShown())
        m_pProjectServerConfigurationController->loadFileInfoList(files);
}

void ProjectServerConfiguration::treatFail()
{
    if (m_pWindow.get() != nullptr && m_pWindow->IsShown())
        m_pProjectServerConfigurationController->treatFail();
}
