/*
 * Gives the application access to the remote manager, which handles server settings for projects,
 * directory listings, uploads and cancelling. Init obtains the manager, starts it and registers
 * one callback, through which refresh requests travel back to the interface controller. Clear,
 * InitCommHelper and StopTransfers test m_bInitialized themselves, while the long row of
 * forwarders hands the manager and a lambda to ForwardAnswer. InitCommHelper is a separate step
 * that callers make after Init.
 */
#include "RemoteBinder.h"

#include "MasterBinder.h"

std::atomic<RemoteBinder*> RemoteBinder::m_pThis{nullptr};

void RemoteBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

RemoteBinder* RemoteBinder::GetThis()
{
    return GetOne(m_pThis);
}

void RemoteBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool RemoteBinder::HasInstance()
{
    // Looks at the pointer and nothing more, which suits code that must not disturb the instance,
    // such as during shutdown. It does not tell whether Init has succeeded.
    return m_pThis.load() != nullptr;
}

RemoteBinder::RemoteBinder() : m_pManager(nullptr) {}

RemoteBinder::~RemoteBinder()
{
    // Runs this class's Done while its members still exist; by the time the base destructor runs,
    // the override can no longer be reached.
    Done();
}

bool RemoteBinder::Init()
{
    // A false result leaves Init before m_pManager is dereferenced. After true the pointer must be
    // valid, because the following lines use it without a further test.
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->Init();
    // Registered after the manager's own Init, so refreshes sent through this callback can start
    // only from this point on.
    m_pManager->RegisterCallback(ToInterfaceRefreshRemote, this);
    // Comes last, so the methods that test this flag do not reach the manager until it is
    // initialized and has its callback.
    m_bInitialized = true;
    return true;
}

void RemoteBinder::Done()
{
    DeleteManager(m_pManager);
}

bool RemoteBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool RemoteBinder::InitCommHelper()
{
    if (!m_bInitialized)
        return false;
    // Unlike Clear, this returns the manager's own result. False therefore has two meanings: Init
    // has not succeeded, or the manager itself reported failure.
    return m_pManager->InitCommHelper();
}

bool RemoteBinder::StopTransfers()
{
    // Without an initialized manager the method returns false at once and waits for nothing.
    if (!m_bInitialized)
        return false;
    return m_pManager->StopTransfers();
}

bool RemoteBinder::ToInterfaceRefreshRemote(void*, EREM_RefreshCode eCode, void* pRecord)
{
    // eCode and pRecord are captured by reference and live on this function's stack, so the lambda
    // must finish before the function returns. The result is true whether or not a controller
    // received the refresh.
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshRemoteManagerWithIUserParam(eCode, pRecord); });
    return true;
}

bool RemoteBinder::AddProjectRemoteInfo(int iArg1)
{
    // This and the forwarders below have no guard of their own; ForwardAnswer gets the pointer and
    // decides what is returned. The lambda yields the manager's bool.
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.AddProjectRemoteInfo(iArg1); });
}

bool RemoteBinder::SetProjectRemoteInfo(int iArg1, int iArg2, const std::string& sArg3, const std::string& sArg4)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.SetProjectRemoteInfo(iArg1, iArg2, sArg3, sArg4); });
}

bool RemoteBinder::SetProjectRemoteInfo(int iArg1, int iArg2, const std::string& sArg3)
{
    // The number of arguments selects the manager's overload: three arguments here, four in the
    // version above. Adding a default argument to either could make such calls ambiguous.
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.SetProjectRemoteInfo(iArg1, iArg2, sArg3); });
}

bool RemoteBinder::SetProjectRemoteInfoVantryUrl(int iArg1, const std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.SetProjectRemoteInfoVantryUrl(iArg1, sArg2); });
}

bool RemoteBinder::GetProjectRemoteInfo(int iArg1, int& iArg2, std::string& sArg3)
{
    // iArg2 and sArg3 refer to the caller's variables, so results arrive there. Nothing is written
    // to them in this layer, so give them known values before the call.
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.GetProjectRemoteInfo(iArg1, iArg2, sArg3); });
}

bool RemoteBinder::GetProjectRemoteInfoServerID(int iArg1, int& iArg2)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.GetProjectRemoteInfoServerID(iArg1, iArg2); });
}

bool RemoteBinder::GetProjectRemoteInfoVantryUrl(int iArg1, std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.GetProjectRemoteInfoVantryUrl(iArg1, sArg2); });
}

bool RemoteBinder::ShowServerManagementDialog(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.ShowServerManagementDialog(iArg1); });
}

bool RemoteBinder::GetTaskInfo(int iArg1, ENodeType eArg2, int& iArg3)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.GetTaskInfo(iArg1, eArg2, iArg3); });
}

bool RemoteBinder::ShowInBrowser(int iArg1, int iArg2, ENodeType eArg3)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.ShowInBrowser(iArg1, iArg2, eArg3); });
}

bool RemoteBinder::CheckMultipleVantryOperations(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.CheckMultipleVantryOperations(iArg1); });
}

bool RemoteBinder::GetVantryUrl(int iArg1, const std::string& sArg2, std::string& sArg3)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.GetVantryUrl(iArg1, sArg2, sArg3); });
}

bool RemoteBinder::GetAmountOfOperations(int& iArg1)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.GetAmountOfOperations(iArg1); });
}

bool RemoteBinder::OnProjectServerConfiguration(int iArg1, int iArg2)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.OnProjectServerConfiguration(iArg1, iArg2); });
}

bool RemoteBinder::OnProjectServerConfigurationDialogOK(int iArg1, const std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.OnProjectServerConfigurationDialogOK(iArg1, sArg2); });
}

bool RemoteBinder::CancelOperation(long lArg1)
{
    // Overloads are told apart by argument count. CancelOperation(5) lands here with 5 widened to
    // long, while CancelOperation(5, eType) goes to the version that takes a node type.
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.CancelOperation(lArg1); });
}

bool RemoteBinder::CancelOperation(int iArg1, ENodeType eArg2)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.CancelOperation(iArg1, eArg2); });
}

bool RemoteBinder::GetDirLisForPSC(int iArg1, const std::string& sArg2, int iArg3, long& lArg4)
{
    // lArg4 is a non-const reference, so the caller needs a real long variable; an int variable
    // would not compile. The two listing methods below follow the same pattern.
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.GetDirLisForPSC(iArg1, sArg2, iArg3, lArg4); });
}

bool RemoteBinder::GetDirLisForANPFFS(int iArg1, const std::string& sArg2, int iArg3, long& lArg4)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.GetDirLisForANPFFS(iArg1, sArg2, iArg3, lArg4); });
}

bool RemoteBinder::GetDirLisForProjectLoad(int iArg1, const std::string& sArg2, int iArg3, long& lArg4)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.GetDirLisForProjectLoad(iArg1, sArg2, iArg3, lArg4); });
}

bool RemoteBinder::AddProjectFromServer(int iArg1, int iArg2, const std::string& sArg3, const std::string& sArg4,
                                        const std::string& sArg5, std::vector<SElementInfo>& vArg6, int iArg7)
{
    return ForwardAnswer(m_pManager, [&](RemoteManager& m)
                         { return m.AddProjectFromServer(iArg1, iArg2, sArg3, sArg4, sArg5, vArg6, iArg7); });
}

bool RemoteBinder::AddProjectFromWebsite(int iArg1, int iArg2, const std::string& sArg3, const std::string& sArg4,
                                         const std::string& sArg5, int iArg6)
{
    return ForwardAnswer(m_pManager,
                         [&](RemoteManager& m) { return m.AddProjectFromWebsite(iArg1, iArg2, sArg3, sArg4, sArg5, iArg6); });
}

bool RemoteBinder::AddProjectFromWebsiteOk(CAddPFWebsite* pArg1)
{
    // Only the pointer is handed on. This method neither reads nor deletes the object, so its
    // ownership is a matter between the caller and the manager.
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.AddProjectFromWebsiteOk(pArg1); });
}

bool RemoteBinder::UploadProject(int iArg1, int iArg2, const std::string& sArg3, int iArg4, const std::string& sArg5,
                                 std::vector<SElementInfo>& vArg6)
{
    // vArg6 is the caller's own vector, not a copy, so changes the manager makes to it are visible
    // after the call.
    return ForwardAnswer(m_pManager, [&](RemoteManager& m) { return m.UploadProject(iArg1, iArg2, sArg3, iArg4, sArg5, vArg6); });
}

bool RemoteBinder::UploadFolder(int iArg1, int iArg2, ENodeType eArg3, const std::string& sArg4, int iArg5,
                                const std::string& sArg6, SElementInfo rArg7)
{
    // rArg7 was taken by value, so the manager is given this method's copy and the caller's
    // element is not reassigned. UploadFile works the same way, in contrast to the vector in
    // UploadProject.
    return ForwardAnswer(m_pManager,
                         [&](RemoteManager& m) { return m.UploadFolder(iArg1, iArg2, eArg3, sArg4, iArg5, sArg6, rArg7); });
}

bool RemoteBinder::UploadFile(int iArg1, int iArg2, ENodeType eArg3, const std::string& sArg4, int iArg5,
                              const std::string& sArg6, SElementInfo rArg7)
{
    return ForwardAnswer(m_pManager,
                         [&](RemoteManager& m) { return m.UploadFile(iArg1, iArg2, eArg3, sArg4, iArg5, sArg6, rArg7); });
}

bool RemoteBinder::CheckRemotePath(int iArg1, int iArg2, int iArg3, ENodeType eArg4, int iArg5, const std::string& sArg6,
                                   PFN_RemotePathAnswer pfnArg7, void* pArg8)
{
    // The answer function and pArg8 go to the manager unchanged; they are neither called nor
    // stored here. If the manager answers after this call has returned, whatever pArg8 points to
    // must still exist then.
    return ForwardAnswer(m_pManager, [&](RemoteManager& m)
                         { return m.CheckRemotePath(iArg1, iArg2, iArg3, eArg4, iArg5, sArg6, pfnArg7, pArg8); });
}
