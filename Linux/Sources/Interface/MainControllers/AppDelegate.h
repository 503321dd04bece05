#pragma once

#include <wx/app.h>

#include <memory>
#include <string>

class wxFrame;
class AppController;
class MainWindow;
class SingleInstance;

// The application object: starts the core in its two phases around the main
// window, opens the paths it is handed, and runs the two-pass quit with the
// core's save prompts.
class AppDelegate : public wxApp
{
public:
    AppDelegate();
    ~AppDelegate() override;

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    virtual bool application(const std::string& openFile);
    virtual void applicationDidFinishLaunching();
    virtual bool applicationShouldTerminate();
    virtual void applicationWillTerminate();
    virtual void terminate();

    wxFrame* mainWindow() const { return m_pMainWindow; }
    void setMainWindow(wxFrame* pWindow) { m_pMainWindow = pWindow; }
    int interfaceId() const { return m_iInterfaceId; }
    void setInterfaceId(int iId) { m_iInterfaceId = iId; }
    bool terminated() const { return m_bTerminated; }
    void setTerminated(bool bValue) { m_bTerminated = bValue; }
    bool showInitialMenu() const { return m_bShowInitialMenu; }
    void setShowInitialMenu(bool bValue) { m_bShowInitialMenu = bValue; }
    bool fileLoaded() const { return m_bFileLoaded; }
    void setFileLoaded(bool bValue) { m_bFileLoaded = bValue; }
    bool showUserAgreement() const { return m_bShowUserAgreement; }
    void setShowUserAgreement(bool bValue) { m_bShowUserAgreement = bValue; }

    wxFrame* m_pMainWindow = nullptr;
    AppController* m_pAppController = nullptr;
    int m_iInterfaceId = -1;
    bool m_bTerminated = false;
    bool m_bShowInitialMenu = false;
    bool m_bShowUserAgreement = false;
    bool m_bFileLoaded = false;

private:
    MainWindow* m_pMainNib = nullptr;
    std::string m_sInitError;
    bool m_bCoreStarted = false;
    std::unique_ptr<SingleInstance> m_pSingleInstance;
};

wxDECLARE_APP(AppDelegate);
