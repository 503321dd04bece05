#include "MasterBinder.h"

#include "EditorBinder.h"
#include "HelperBinder.h"
#include "InterfaceBinder.h"
#include "MainThreadHop.h"
#include "Paths/Paths.h"
#include "PluginsBinder.h"
#include "ProjectBinder.h"
#include "ReferenceBinder.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"
#include "WebRenderBinder.h"

#include <cstdio>

namespace
{
const char* const kAppName = "Quenbrook Loomwright";
const char* const kSettingsVersion = "2.0";
const char* const kSeedFile = "SharedSettings.qbs";
} // namespace

MasterBinder* MasterBinder::m_pThis = nullptr;

MasterBinder* MasterBinder::GetInstance()
{
    if (m_pThis == nullptr)
        m_pThis = new MasterBinder();
    return m_pThis;
}

void MasterBinder::ReleaseInstance()
{
    delete m_pThis;
    m_pThis = nullptr;
}

MasterBinder::MasterBinder() : m_pInterface(nullptr) {}

MasterBinder::~MasterBinder()
{
    Done();
}

bool MasterBinder::InitPreInterface()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_pInterface = nullptr;
    MainThreadHop::Open();
    InterfaceBinder::CreateInstance();
    InterfaceBinder::GetThis()->InitPreInterface();
    StartSettings();
    EditorBinder::CreateInstance();
    EditorBinder::GetThis()->InitPreInterface();
    HelperBinder::CreateInstance();
    HelperBinder::GetThis()->InitPreInterface();
    ReferenceBinder::CreateInstance();
    ReferenceBinder::GetThis()->Init();
    // Initialised even after a failure, so that Done releases these binders.
    m_bInitialized = true;
    return m_sLastError.empty();
}

void MasterBinder::StartSettings()
{
    std::string sDbPath;
    if (!Paths::GetSharedSettingsFile(sDbPath))
    {
        m_sLastError = Paths::LastError();
        std::fprintf(stderr, "%s\n", m_sLastError.c_str());
    }
    // The seed's expected path goes on whether or not the file is there: the
    // settings need it only to create or upgrade the database.
    std::string sSeedPath;
    if (Paths::GetResourcesFolder(sSeedPath))
        sSeedPath += kSeedFile;
    SettingsBinder::CreateInstance();
    SettingsBinder* pSettings = SettingsBinder::GetThis();
    // A failed settings start has written its one line, with the system's
    // reason, to standard error.
    pSettings->InitPreInterface(kAppName, kSettingsVersion, sDbPath, sSeedPath);
    if (m_sLastError.empty())
        m_sLastError = pSettings->GetLastError();
}

bool MasterBinder::InitPostInterface()
{
    if (!m_bInitialized)
        return false;
    SettingsBinder::GetThis()->InitPostInterface();
    InterfaceBinder::GetThis()->InitPostInterface();
    EditorBinder::GetThis()->InitPostInterface();
    HelperBinder::GetThis()->InitPostInterface();
    WebRenderBinder::CreateInstance();
    WebRenderBinder::GetThis()->Init();
    RemoteBinder::CreateInstance();
    RemoteBinder::GetThis()->Init();
    ProjectBinder::CreateInstance();
    ProjectBinder::GetThis()->Init();
    PluginsBinder::CreateInstance();
    PluginsBinder::GetThis()->Init();
    RemoteBinder::GetThis()->InitCommHelper();
    // The program's loop is running by the time a project opens: a large
    // one fills in while the window answers.
    ProjectBinder::GetThis()->SetLoadInTurns(true);
    ProjectBinder::GetThis()->CreateFirstInterface();
    PluginsBinder::GetThis()->InstallPlugins();
    return true;
}

void MasterBinder::Done()
{
    if (!m_bInitialized)
        return;
    // Workers waiting to report are sent away first, and the transfers, which
    // outlive this, stop calling into the binders released below.
    MainThreadHop::Close();
    if (RemoteBinder::HasInstance())
        RemoteBinder::GetThis()->StopTransfers();
    InterfaceBinder::ReleaseInstance();
    SettingsBinder::ReleaseInstance();
    EditorBinder::ReleaseInstance();
    HelperBinder::ReleaseInstance();
    ReferenceBinder::ReleaseInstance();
    WebRenderBinder::ReleaseInstance();
    m_bInitialized = false;
}

bool MasterBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    InterfaceBinder::GetThis()->Clear();
    SettingsBinder::GetThis()->Clear();
    EditorBinder::GetThis()->Clear();
    HelperBinder::GetThis()->Clear();
    ReferenceBinder::GetThis()->Clear();
    return true;
}

bool MasterBinder::SetInterfacePointer(IAppController* pInterface)
{
    if (!m_bInitialized)
        return false;
    m_pInterface = pInterface;
    return true;
}

IAppController* MasterBinder::GetInterfacePointer() const
{
    return m_bInitialized ? m_pInterface : nullptr;
}

bool MasterBinder::ToInterfaceRefreshMasterBinder(void*, int, void*)
{
    return true;
}

bool MasterBinder::SendToInterface(const std::function<void(IAppController&)>& send)
{
    // The controller is looked up on the main thread too: the master binder
    // is never touched from another thread.
    bool bSent = false;
    auto deliver = [&]
    {
        IAppController* pInterface = GetInstance()->GetInterfacePointer();
        if (pInterface == nullptr)
            return;
        send(*pInterface);
        bSent = true;
    };
    if (MainThreadHop::IsMainThread())
        deliver();
    else
        MainThreadHop::RunAndWait(deliver);
    return bSent;
}
