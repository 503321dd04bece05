/*
 * Holds the life cycle of the remote manager and its access to server records. Init() comes first,
 * then RegisterCallback() and InitCommHelper(), which refuse to work before it. Server records are
 * fetched through m_pNeighbours at each call and not cached, so changes in the settings show at
 * once.
 */
#include "RemoteManager.h"

#include "MyCommHelper.h"
#include "ServersInfo.h"

RemoteManager::RemoteManager()
    : m_bInitialized(false)
    , m_pfnRefresh(nullptr)
    , m_pUserParam(nullptr)
    , m_pNeighbours(new RemoteNeighbours())
    , m_pHelper(nullptr)
    , m_iConfInterfaceID(0)
    , m_iConfProjectID(0)
{
}

RemoteManager::~RemoteManager()
{
    // The helper's callbacks carry this object's address, so transfers must end before the members
    // are destroyed.
    StopTransfers();
    Done();
}

bool RemoteManager::Init()
{
    // A second Init() without Done() between them changes nothing, which keeps running jobs and
    // the registered callback.
    if (m_bInitialized)
        return false;
    m_pfnRefresh = nullptr;
    m_pUserParam = nullptr;
    m_sLastError = "";
    ForgetAllJobs();
    m_mProjects.clear();
    m_iConfInterfaceID = 0;
    m_iConfProjectID = 0;
    m_bInitialized = true;
    return true;
}

bool RemoteManager::RegisterCallback(PFN_RefreshCallback<EREM_RefreshCode> pfnRefresh, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pUserParam = pUserParam;
    return true;
}

void RemoteManager::Done()
{
    m_bInitialized = false;
}

bool RemoteManager::Clear()
{
    if (!m_bInitialized)
        return false;
    ForgetAllJobs();
    m_mProjects.clear();
    m_iConfInterfaceID = 0;
    m_iConfProjectID = 0;
    return true;
}

void RemoteManager::SetNeighbours(std::unique_ptr<RemoteNeighbours> pNeighbours)
{
    // A null argument is ignored, because the other methods use m_pNeighbours without checking it.
    if (pNeighbours)
        m_pNeighbours = std::move(pNeighbours);
}

bool RemoteManager::InitCommHelper()
{
    if (!m_bInitialized)
        return false;
    if (m_pHelper != nullptr)
        return true;
    std::string sLog;
    m_pNeighbours->GetCommLogFile(sLog);
    m_pHelper = new MyCommHelper(true, sLog.c_str());
    // Both callbacks get this object as user pointer, which cbPorterlyUpdate and
    // cbPorterlyFinished receive as pManager.
    m_pHelper->RegisterUpdateCallback(&RemoteManager::cbPorterlyUpdate, this);
    m_pHelper->RegisterFinishCallback(&RemoteManager::cbPorterlyFinished, this);
    return true;
}

bool RemoteManager::Report(EREM_RefreshCode eCode, void* pRecord)
{
    return m_pfnRefresh != nullptr && m_pfnRefresh(m_pUserParam, eCode, pRecord);
}

ServerInfo RemoteManager::ServerRecord(int iServerID)
{
    void* pRecord = nullptr;
    if (iServerID == -2 || !m_pNeighbours->GetSettingsInfo(ESM_Servers, pRecord) || pRecord == nullptr)
        return ServerInfo();
    return static_cast<ServersInfo*>(pRecord)->GetServerById(iServerID);
}

// The lookup answers a default record for an id it does not hold.
bool RemoteManager::IsKnownServer(int iServerID)
{
    // The id -2 counts as known without a lookup; other negative ids are refused before the
    // settings are asked.
    return iServerID == -2 || (iServerID >= 0 && ServerRecord(iServerID).IDServer == iServerID);
}

std::vector<ServerInfo> RemoteManager::AllServers()
{
    void* pRecord = nullptr;
    if (!m_pNeighbours->GetSettingsInfo(ESM_Servers, pRecord) || pRecord == nullptr)
        return {};
    return static_cast<ServersInfo*>(pRecord)->GetServerList(false);
}
