#include "MainWindow.h"

#include "AppController.h"
#include "AppDelegate.h"
#include "EditorController.h"
#include "HiddenWebController.h"
#include "MenuController.h"
#include "PluginsController.h"
#include "ProjectController.h"
#include "SearchController.h"
#include "WebController.h"

#include <wx/frame.h>

MainWindow::MainWindow(AppDelegate* pDelegate, AppController* pController)
    : m_pAppController(pController != nullptr ? pController : new AppController()),
      m_pMenuController(std::make_unique<MenuController>()),
      m_pProjectController(std::make_unique<ProjectController>()),
      m_pEditorController(std::make_unique<EditorController>()),
      m_pWebController(std::make_unique<WebController>()),
      m_pHiddenWebController(std::make_unique<HiddenWebController>()),
      m_pSearchController(std::make_unique<SearchController>()),
      m_pPluginsController(std::make_unique<PluginsController>())
{
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "Loomwright", wxDefaultPosition, wxSize(1024, 700));
    AppController& controller = *m_pAppController;
    controller.m_pMainWindow = m_pFrame;
    controller.m_pAppDelegate = pDelegate;
    controller.m_pMenuController = m_pMenuController.get();
    controller.m_pProjectController = m_pProjectController.get();
    controller.m_pEditorController = m_pEditorController.get();
    controller.m_pWebController = m_pWebController.get();
    controller.m_pHiddenWebController = m_pHiddenWebController.get();
    controller.m_pSearchController = m_pSearchController.get();
    controller.m_pPluginsController = m_pPluginsController.get();
    pDelegate->m_pMainWindow = m_pFrame;
    pDelegate->m_pAppController = &controller;
    m_pFrame->Bind(wxEVT_CLOSE_WINDOW, &MainWindow::OnClose, this);
    m_pFrame->Bind(wxEVT_DESTROY,
                   [pDelegate, pFrame = m_pFrame](wxWindowDestroyEvent& event)
                   {
                       event.Skip();
                       if (event.GetEventObject() == pFrame && pDelegate->m_pMainWindow == pFrame)
                           pDelegate->m_pMainWindow = nullptr;
                   });
    // The other objects have nothing to wake yet. The application controller
    // comes last: the core's second phase already reports to the others.
    controller.awakeFromNib();
}

MainWindow::~MainWindow()
{
    // The controller's field is null once the frame is gone.
    if (m_pAppController->m_pMainWindow == m_pFrame && m_pFrame != nullptr)
        m_pFrame->Unbind(wxEVT_CLOSE_WINDOW, &MainWindow::OnClose, this);
}

// The close button never closes the window by itself: the core decides.
void MainWindow::OnClose(wxCloseEvent& event)
{
    if (!m_pAppController->windowShouldClose() && event.CanVeto())
    {
        event.Veto();
        return;
    }
    event.Skip();
}
