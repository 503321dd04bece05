#include "MainWindow.h"

#include "AppController.h"
#include "AppDelegate.h"

#include <wx/frame.h>

MainWindow::MainWindow(AppDelegate* pDelegate)
{
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "Loomwright", wxDefaultPosition, wxSize(1024, 700));
    m_pAppController = new AppController();
    m_pAppController->m_pMainWindow = m_pFrame;
    m_pAppController->m_pAppDelegate = pDelegate;
    pDelegate->m_pMainWindow = m_pFrame;
    pDelegate->m_pAppController = m_pAppController;
    m_pAppController->awakeFromNib();
}

MainWindow::~MainWindow()
{
    delete m_pAppController;
}
