#include "AppDelegate.h"

#include "AppController.h"
#include "AppIcon.h"
#include "DocumentLoad.h"
#include "EarlyPageLoad.h"
#include "ExtraSettings.h"
#include "FirstDraw.h"
#include "ProgramDefaults.h"
#include "IWebEngine.h"
#include "InterfaceBinder.h"
#include "MainWindow.h"
#include "MasterBinder.h"
#include "PluginsController.h"
#include "ProjectBinder.h"
#include "SearchWorkers.h"
#include "SettingsBinder.h"
#include "SingleInstance.h"
#include "StartupNotification.h"
#include "TextFile/ReadAhead.h"
#include "WebEngineLoader.h"
#include "WindowPlacement.h"

#include <wx/frame.h>
#include <wx/msgdlg.h>

#include <cctype>
#include <climits>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string LowerExtension(const std::string& sPath)
{
    const size_t slash = sPath.rfind('/');
    const size_t dot = sPath.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    std::string sExtension = sPath.substr(dot + 1);
    for (char& c : sExtension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return sExtension;
}

// A file to be shown in the editor, as opposed to a folder, a project or a
// package.
bool IsDocument(const std::string& sPath)
{
    struct stat info {};
    if (stat(sPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const std::string sExtension = LowerExtension(sPath);
    return sExtension != "lwproj" && sExtension != "qbt" && sExtension != "lwplg";
}

int ProgramSettingAsInt(const std::string& sName)
{
    void* pRecord = nullptr;
    if (!SettingsBinder::HasInstance() || !SettingsBinder::GetThis()->GetInfo(ESM_ExtraSettings, pRecord) ||
        pRecord == nullptr)
        return ProgramDefaults::Int(sName);
    return static_cast<ExtraSettings*>(pRecord)->GetProgramSettingAsInt(sName);
}

// The arguments as the kernel holds them: wx converts its copy through the
// locale, which drops names that are not valid there and alters others
// under the C locale.
std::vector<std::string> RawArguments()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string sAll((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> vArguments;
    for (size_t begin = 0; begin < sAll.size();)
    {
        const size_t end = sAll.find('\0', begin);
        vArguments.push_back(sAll.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        begin = end == std::string::npos ? sAll.size() : end + 1;
    }
    return vArguments;
}
} // namespace

AppDelegate::AppDelegate()
{
    Bind(wxEVT_QUERY_END_SESSION, &AppDelegate::OnQueryEndSession, this);
    m_readTimer.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { openReadDocuments(); }, m_readTimer.GetId());
}

AppDelegate::~AppDelegate() = default;

// The web views' drawing is chosen through the environment, which may change
// only while this is the process's one thread: the toolkit, started here,
// starts threads of its own that read it.
bool AppDelegate::Initialize(int& argc, wxChar** argv)
{
    WebEngineLoader::ChooseDrawing();
    return wxApp::Initialize(argc, argv);
}

// Start-up, in this order: the core's first phase, the main window (whose
// controller runs the second phase), the folders and projects of the command
// line, then the window is shown and launching ends on the first turn of the
// loop; its documents open after the window's first paint.
bool AppDelegate::OnInit()
{
    SetAppName("Loomwright");
    SetExitOnFrameDelete(false);
    // A later start hands its paths to the running instance and ends.
    m_pSingleInstance = std::make_unique<SingleInstance>();
    const std::vector<std::string> vPaths = commandLinePaths();
    if (m_pSingleInstance->Start(vPaths) == SingleInstance::ESI_Second)
        return true;
    // The files are read while the core starts and the window is built.
    for (const std::string& sPath : vPaths)
        if (IsDocument(sPath))
            ReadAhead::Start(sPath, EarlyPageLoad::Choose(sPath));
    EarlyPageLoad::Start();
    m_bCoreStarted = startCore();
    if (!m_bCoreStarted)
        return true;
    buildMainWindow();
    openCommandLine(vPaths);
    m_pSingleInstance->Serve([this](const SInstanceMessage& message) {
        for (const std::string& sPath : message.vPaths)
            application(sPath);
        StartupNotification::Raise(m_pMainWindow, message.sStartupId);
    });
    if (m_pMainWindow != nullptr)
    {
        AppIcon::Install(m_pMainWindow);
        WindowPlacement::PlaceMainWindow(m_pMainWindow);
        if (m_pMainNib != nullptr)
            m_pMainNib->placeDividers();
        WindowPlacement::SizeFirstLayout(m_pMainWindow);
        WindowPlacement::PlaceMainWindowOnceMapped(m_pMainWindow);
        m_pMainWindow->Show();
        SetTopWindow(m_pMainWindow);
    }
    CallAfter(&AppDelegate::applicationDidFinishLaunching);
    return true;
}

// After the start-up error the program ends without its loop and without
// the quit protocol, which would ask a core that did not start.
int AppDelegate::OnRun()
{
    if (m_pSingleInstance != nullptr && m_pSingleInstance->Role() == SingleInstance::ESI_Second)
        return m_pSingleInstance->ExitStatus();
    return m_bCoreStarted ? wxApp::OnRun() : 1;
}

int AppDelegate::OnExit()
{
    // The socket goes while wx's sockets still exist.
    m_pSingleInstance.reset();
    applicationWillTerminate();
    return wxApp::OnExit();
}

bool AppDelegate::startCore()
{
    MasterBinder* pMaster = MasterBinder::GetInstance();
    if (pMaster->InitPreInterface())
        return true;
    m_sInitError = pMaster->GetLastError();
    if (m_sInitError.empty())
        m_sInitError = "Error X";
    showStartupError();
    return false;
}

void AppDelegate::showStartupError()
{
    wxMessageDialog alert(nullptr,
                          "There was a problem initializing Loomwright.\n" + wxString::FromUTF8(m_sInitError), "Error",
                          wxOK | wxICON_ERROR | wxCENTRE);
    alert.SetOKLabel("Exit");
    alert.ShowModal();
}

void AppDelegate::showSettingsReplaced(const std::string& sMovedTo)
{
    wxMessageDialog alert(m_pMainWindow, "The settings file could not be read.", "Settings File Replaced",
                          wxOK | wxICON_WARNING | wxCENTRE);
    alert.SetExtendedMessage("It was moved to \"" + wxString::FromUTF8(sMovedTo) +
                             "\", and a new settings file was made. Your earlier settings and servers are in the "
                             "moved file.");
    alert.ShowModal();
}

void AppDelegate::buildMainWindow(AppController* pController)
{
    m_pMainNib = new MainWindow(this, pController);
}

std::vector<std::string> AppDelegate::commandLinePaths()
{
    std::vector<std::string> vArguments = RawArguments();
    if (vArguments.empty() && wxTheApp != nullptr)
    {
        for (int i = 0; i < wxTheApp->argc; ++i)
            vArguments.push_back(wxTheApp->argv[i].utf8_string());
    }
    return absolutePaths(vArguments);
}

std::vector<std::string> AppDelegate::absolutePaths(const std::vector<std::string>& vArguments)
{
    // argv[0] names whoever started the program (lw passes its own).
    std::vector<std::string> vPaths;
    char szFolder[PATH_MAX];
    const bool bHaveFolder = getcwd(szFolder, sizeof(szFolder)) != nullptr;
    for (size_t i = 1; i < vArguments.size(); ++i)
    {
        const std::string& sPath = vArguments[i];
        if (sPath.empty())
            continue;
        if (sPath[0] != '/' && bHaveFolder)
            vPaths.push_back(std::string(szFolder) + (szFolder[1] == '\0' ? "" : "/") + sPath);
        else
            vPaths.push_back(sPath);
    }
    return vPaths;
}

bool AppDelegate::application(const std::string& openFile)
{
    struct stat info {};
    if (stat(openFile.c_str(), &info) != 0 || !ProjectBinder::HasInstance())
        return false;
    ProjectBinder* pProject = ProjectBinder::GetThis();
    if (S_ISDIR(info.st_mode))
        pProject->OnOpenFolderFromFinder(m_iInterfaceId, openFile);
    else
    {
        const std::string sExtension = LowerExtension(openFile);
        if (sExtension == "qbt" || sExtension == "lwplg")
        {
            if (m_pAppController != nullptr && sExtension == "qbt")
                m_pAppController->unzipMarrowbyTheme(openFile);
            else if (m_pAppController != nullptr)
                m_pAppController->unzipLwPlugin(openFile);
            return true;
        }
        // Open Recent reads only the exact lower-case extension as a
        // project; a path handed over here is a project in any case.
        if (sExtension == "lwproj" && pProject->GetManager() != nullptr)
            pProject->GetManager()->LoadProjectFile(m_iInterfaceId, openFile);
        else if (sExtension == "lwproj")
            pProject->OnOpenRecentElement(m_iInterfaceId, openFile);
        else
            pProject->OnOpenFileFromFinder(m_iInterfaceId, openFile);
    }
    m_bFileLoaded = true;
    return true;
}

void AppDelegate::openCommandLine(const std::vector<std::string>& vPaths)
{
    for (const std::string& sPath : vPaths)
    {
        if (m_pMainWindow != nullptr && IsDocument(sPath))
            m_vWaitingDocuments.push_back(sPath);
        else
            application(sPath);
    }
    if (m_vWaitingDocuments.empty())
    {
        DocumentLoad::DropPrepared();
        ReadAhead::Forget();
        return;
    }
    // The welcome window stays away from a start that opens a file.
    m_bFileLoaded = true;
    FirstDraw::Then(m_pMainWindow, [this] { openReadDocuments(); });
}

// Taking a read still under way would hold the loop until it ends.
void AppDelegate::openReadDocuments()
{
    const int kReadPollMs = 15;
    if (m_bTerminated || m_bExitScheduled)
        return;
    for (const std::string& sPath : m_vWaitingDocuments)
    {
        if (!ReadAhead::Ready(sPath))
        {
            m_readTimer.StartOnce(kReadPollMs);
            return;
        }
    }
    const std::vector<std::string> vDocuments = std::move(m_vWaitingDocuments);
    m_vWaitingDocuments.clear();
    for (const std::string& sPath : vDocuments)
        application(sPath);
    DocumentLoad::DropPrepared();
    ReadAhead::Forget();
}

// The command line's folders and projects are open by now and its documents
// on their way, so that a loaded file can keep the welcome window away.
void AppDelegate::applicationDidFinishLaunching()
{
    // Raised first: whatever the start-up shows next comes above it.
    if (m_pMainWindow != nullptr)
        m_pMainWindow->Raise();
    if (m_pAppController == nullptr)
        return;
    // Before the agreement and the tips, which a new settings file brings back.
    SettingsManager* pSettings = SettingsBinder::HasInstance() ? SettingsBinder::GetThis()->GetManager() : nullptr;
    if (pSettings != nullptr && !pSettings->GetMovedAsideSettingsFile().empty())
        showSettingsReplaced(pSettings->GetMovedAsideSettingsFile());
    if (m_bShowUserAgreement)
    {
        m_pAppController->showUserAgreementDialog();
        return;
    }
    const bool bInitialMenu = m_bShowInitialMenu && !m_bFileLoaded;
    if (bInitialMenu)
        m_pAppController->showInitialMenu();
    if (m_bShowDailyTips || (bInitialMenu && ProgramSettingAsInt("ShowDailyTips") == 1))
        m_pAppController->showDailyTips(1);
}

// Pass 1 hands the request to the core, whose save prompts may take a while
// or be cancelled; the core's end of quit (code 63) makes the next request,
// pass 2, which is granted.
bool AppDelegate::applicationShouldTerminate()
{
    if (m_bTerminated)
        return true;
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->QuitLoomwright();
    return false;
}

void AppDelegate::terminate()
{
    if (!applicationShouldTerminate() || m_bExitScheduled)
        return;
    m_bExitScheduled = true;
    // The request may come from inside a core call: the loop ends, and the
    // teardown begins, only once that call has returned.
    CallAfter([this] { ExitMainLoop(); });
}

void AppDelegate::OnQueryEndSession(wxCloseEvent& event)
{
    if (m_bTerminated)
    {
        event.Skip();
        return;
    }
    if (event.CanVeto())
        event.Veto();
    terminate();
}

// The one exit path. Windows go first, while the core is alive, since their
// last events may still call it: those with a controller of their own are
// taken down by it, then the rest. Then the core; the main window's
// controllers last.
void AppDelegate::applicationWillTerminate()
{
    SearchWorkers::KillAll();
    if (m_pAppController != nullptr)
    {
        m_pAppController->stopUnpacking();
        m_pAppController->closePreferencesDialog();
        m_pAppController->closeOpenFiles();
        if (m_pAppController->m_pPluginsController != nullptr)
            m_pAppController->m_pPluginsController->closeAll();
        m_pAppController->releaseWindows();
    }
    destroyWindows();
    // No view asks for a page any more: those being prepared are let finish.
    if (IWebEngine* pEngine = WebEngineLoader::IsLoaded() ? WebEngineLoader::Get() : nullptr)
        pEngine->FinishServing();
    DocumentLoad::DropPrepared();
    ReadAhead::Forget();
    if (MasterBinder::HasInstance())
        MasterBinder::GetInstance()->Done();
    // The hop is closed now, so no search worker can be waiting for this
    // thread; none may reach a binder after the release.
    SearchWorkers::WaitForAll();
    MasterBinder::ReleaseInstance();
    delete m_pMainNib;
    m_pMainNib = nullptr;
    m_pAppController = nullptr;
}

void AppDelegate::destroyWindows()
{
    std::vector<wxWindow*> vWindows;
    for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetFirst(); node; node = node->GetNext())
        vWindows.push_back(node->GetData());
    for (wxWindow* pWindow : vWindows)
        pWindow->Destroy();
    DeletePendingObjects();
    m_pMainWindow = nullptr;
}
