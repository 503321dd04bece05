#include "AppDelegate.h"

#include "AppController.h"
#include "MainWindow.h"
#include "MasterBinder.h"
#include "SingleInstance.h"
#include "StartupNotification.h"

#include <wx/frame.h>

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::OnInit()
{
    SetAppName("Loomwright");
    SetExitOnFrameDelete(false);
    // A later start hands its paths to the running instance and ends.
    m_pSingleInstance = std::make_unique<SingleInstance>();
    if (m_pSingleInstance->Start(SingleInstance::AbsolutePaths(argv.GetArguments())) == SingleInstance::ESI_Second)
        return true;
    m_bCoreStarted = MasterBinder::GetInstance()->InitPreInterface();
    if (!m_bCoreStarted)
        return true;
    m_pMainNib = new MainWindow(this);
    m_pSingleInstance->Serve([this](const SInstanceMessage& message) {
        for (const std::string& sPath : message.vPaths)
            application(sPath);
        StartupNotification::Raise(m_pMainWindow, message.sStartupId);
    });
    m_pMainWindow->Show();
    SetTopWindow(m_pMainWindow);
    CallAfter(&AppDelegate::applicationDidFinishLaunching);
    return true;
}

int AppDelegate::OnRun()
{
    if (m_pSingleInstance->Role() == SingleInstance::ESI_Second)
        return m_pSingleInstance->ExitStatus();
    return m_bCoreStarted ? wxApp::OnRun() : 1;
}

int AppDelegate::OnExit()
{
    m_pSingleInstance.reset();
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
