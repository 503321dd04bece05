/*
 * Fetches directory listings from a server and reports them to whoever asked. Each public method
 * fills a record of its own type, and StartListing turns it into a registered, running engine
 * task. When the task ends, the callbacks for the two interface listings meet in ListingEnded,
 * which picks the report by kind and outcome. The project-load listing uses its finish only as a
 * signal to refresh the project's stored Vantry address.
 */
#include "RemoteManager.h"

#include "MyCommHelper.h"
#include "SRemoteCodeRecords.h"

namespace
{
RemoteManager* ListingsSelf(void* pManager)
{
    return static_cast<RemoteManager*>(pManager);
}
}

bool RemoteManager::StartListing(Params* pRecord, PFN_JobFinish pfnFinish, PFN_JobFail pfnFail,
                                 const std::string& sRemotePath, int iServerID, long& lTaskID)
{
    // Takes ownership at once, so the record is freed on the early return too. Callers must not
    // use or delete it after this call.
    std::unique_ptr<Params> pOwned(pRecord);
    if (!m_bInitialized || m_pHelper == nullptr || !IsKnownServer(iServerID) ||
        !m_pHelper->GetDirectoryListing({sRemotePath, iServerID}, lTaskID))
        return false;
    // The job has no update or cancel callback: a listing shows no progress, and cancelling one
    // just drops it.
    RegisterTask(lTaskID, pfnFinish, nullptr, pfnFail, nullptr, pOwned.release());
    if (m_pHelper->ExecTask(lTaskID))
        return true;
    // Deletes the record and the engine task. lTaskID keeps the ID, so callers must go by the
    // return value.
    UnRegisterTask(lTaskID);
    return false;
}

bool RemoteManager::GetDirLisForPSC(int iInterfaceID, const std::string& sRemotePath, int iServerID, long& lTaskID)
{
    CGetDirLisForPSC* pRecord = new CGetDirLisForPSC();
    pRecord->m_iInterfaceID = iInterfaceID;
    return StartListing(pRecord, cbGetDirLisForPSCFinish, cbGetDirLisForPSCFail, sRemotePath, iServerID, lTaskID);
}

bool RemoteManager::GetDirLisForANPFFS(int iInterfaceID, const std::string& sRemotePath, int iServerID, long& lTaskID)
{
    CGetDirLisForANPFFS* pRecord = new CGetDirLisForANPFFS();
    pRecord->m_iInterfaceID = iInterfaceID;
    return StartListing(pRecord, cbGetDirLisForANPFFSFinish, cbGetDirLisForANPFFSFail, sRemotePath, iServerID, lTaskID);
}

bool RemoteManager::GetDirLisForProjectLoad(int iProjectID, const std::string& sRemotePath, int iServerID, long& lTaskID)
{
    CGetDirLisForProjectLoad* pRecord = new CGetDirLisForProjectLoad();
    pRecord->m_iProjectID = iProjectID;
    pRecord->m_iServerID = iServerID;
    pRecord->m_sRemotePath = sRemotePath;
    // With no fail callback, a failed listing is dropped quietly and the stored address stays as
    // it was.
    return StartListing(pRecord, cbGetDirLisForProjectLoadFinish, nullptr, sRemotePath, iServerID, lTaskID);
}

// The file list lives on this stack: the task goes as soon as the job returns.
void RemoteManager::ListingEnded(long iTaskID, bool bForPSC, bool bOk, int iErrorCode, const std::string& sErrorText)
{
    int iInterfaceID = -1;
    if (bForPSC)
    {
        // Record returns null when the job is gone or holds another record type, so a wrong
        // bForPSC reports nothing.
        CGetDirLisForPSC* pRecord = Record<CGetDirLisForPSC>(iTaskID);
        if (pRecord == nullptr)
            return;
        iInterfaceID = pRecord->m_iInterfaceID;
    }
    else
    {
        CGetDirLisForANPFFS* pRecord = Record<CGetDirLisForANPFFS>(iTaskID);
        if (pRecord == nullptr)
            return;
        iInterfaceID = pRecord->m_iInterfaceID;
    }
    if (bOk)
    {
        PorterlyDat* pTask = m_pHelper->GetTaskList()->GetTask(iTaskID);
        // Copied out of the task so that the pointer in the result refers to a list this method
        // owns. A task that is no longer found gives an empty list.
        const std::vector<FtpFileInfo> vList = pTask != nullptr ? pTask->GetResultList() : std::vector<FtpFileInfo>();
        SDirectoryListResult result;
        result.pFileList = &vList;
        Report(bForPSC ? EREM_LoadFileInfoListInPSC : EREM_LoadFileInfoListInSSD, &result);
        return;
    }
    SDirectoryListFail fail;
    fail.iInterfaceID = iInterfaceID;
    fail.iErrorCode = iErrorCode;
    fail.sErrorText = sErrorText;
    Report(bForPSC ? EREM_TreatFailInPSC : EREM_TreatFailInSSD, &fail);
}

void RemoteManager::cbGetDirLisForPSCFinish(void* p, long iTaskID, int)
{
    ListingsSelf(p)->ListingEnded(iTaskID, true, true, 0, std::string());
}

void RemoteManager::cbGetDirLisForPSCFail(void* p, long iTaskID, int, int iErrorCode, std::string sErrorText)
{
    ListingsSelf(p)->ListingEnded(iTaskID, true, false, iErrorCode, sErrorText);
}

void RemoteManager::cbGetDirLisForANPFFSFinish(void* p, long iTaskID, int)
{
    ListingsSelf(p)->ListingEnded(iTaskID, false, true, 0, std::string());
}

void RemoteManager::cbGetDirLisForANPFFSFail(void* p, long iTaskID, int, int iErrorCode, std::string sErrorText)
{
    ListingsSelf(p)->ListingEnded(iTaskID, false, false, iErrorCode, sErrorText);
}

void RemoteManager::cbGetDirLisForProjectLoadFinish(void* p, long iTaskID, int)
{
    RemoteManager* self = ListingsSelf(p);
    CGetDirLisForProjectLoad* pRecord = self->Record<CGetDirLisForProjectLoad>(iTaskID);
    if (pRecord == nullptr)
        return;
    // Stays empty when no account matches the slug, and the empty text then replaces the stored
    // address.
    std::string sVantryUrl;
    self->GetVantryUrl(pRecord->m_iServerID, pRecord->m_sRemotePath, sVantryUrl);
    self->SetProjectRemoteInfoVantryUrl(pRecord->m_iProjectID, sVantryUrl);
}
