#include "AppDelegate.h"

#include "AppController.h"
#include "MainWindow.h"
#include "MasterBinder.h"

#include <wx/frame.h>

AppDelegate::AppDelegate() = default;

bool AppDelegate::OnInit()
{
    SetAppName("Loomwright");
    SetExitOnFrameDelete(false);
    m_bCoreStarted = MasterBinder::GetInstance()->InitPreInterface();
    if (!m_bCoreStarted)
        return true;
    m_pMainNib = new MainWindow(this);
    m_pMainWindow->Show();
    SetTopWindow(m_pMainWindow);
    CallAfter(&AppDelegate::applicationDidFinishLaunching);
    return true;
}

int AppDelegate::OnRun()
{
    return m_bCoreStarted ? wxApp::OnRun() : 1;
}

int AppDelegate::OnExit()
{
    MasterBinder::GetInstance()->Done();
    MasterBinder::ReleaseInstance();
    delete m_pMainNib;
    return wxApp::OnExit();
}

bool AppDelegate::application(const std::string&)
{
    return false;
}

void AppDelegate::applicationDidFinishLaunching() {}

bool AppDelegate::applicationShouldTerminate()
{
    return m_bTerminated;
}

void AppDelegate::applicationWillTerminate() {}

void AppDelegate::terminate()
{
    if (applicationShouldTerminate())
        ExitMainLoop();
}
