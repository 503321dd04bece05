#pragma once

#include <wx/app.h>
#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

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

    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    virtual bool application(const std::string& openFile);
    // The paths of a start: documents once the main window has been painted
    // and their text read ahead, the others (folders, projects) at once.
    void openCommandLine(const std::vector<std::string>& vPaths);
    virtual void applicationDidFinishLaunching();
    virtual bool applicationShouldTerminate();
    virtual void applicationWillTerminate();
    // The termination request (Quit, a log-out, the core's end of quit).
    virtual void terminate();

    // The paths of this process's command line, byte for byte, made
    // absolute against the current folder.
    static std::vector<std::string> commandLinePaths();
    // The arguments after argv[0], empty ones left out, made absolute.
    static std::vector<std::string> absolutePaths(const std::vector<std::string>& vArguments);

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
    bool showDailyTips() const { return m_bShowDailyTips; }
    void setShowDailyTips(bool bValue) { m_bShowDailyTips = bValue; }

    wxFrame* m_pMainWindow = nullptr;
    AppController* m_pAppController = nullptr;
    int m_iInterfaceId = -1;
    bool m_bTerminated = false;
    bool m_bShowInitialMenu = false;
    bool m_bShowUserAgreement = false;
    bool m_bShowDailyTips = false;
    bool m_bFileLoaded = false;

protected:
    // Builds the main window with its controllers and wakes them; the given
    // controller (a new AppController when null) is owned from here on.
    void buildMainWindow(AppController* pController = nullptr);
    void OnQueryEndSession(wxCloseEvent& event);

private:
    bool startCore();
    void showStartupError();
    // The settings file the start found unreadable, moved aside and replaced.
    void showSettingsReplaced(const std::string& sMovedTo);
    void destroyWindows();
    void openReadDocuments();

    MainWindow* m_pMainNib = nullptr;
    // Why the core could not start; shown once, never stored.
    std::string m_sInitError;
    bool m_bCoreStarted = false;
    bool m_bExitScheduled = false;
    std::unique_ptr<SingleInstance> m_pSingleInstance;
    std::vector<std::string> m_vWaitingDocuments;
    wxTimer m_readTimer;
};

wxDECLARE_APP(AppDelegate);
