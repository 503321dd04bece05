/*
 * Creates projects by downloading them, either from a known server or from a website. Both routes
 * end alike: an engine task is created, bound to the project node, registered with a record of
 * what was asked, and then started. The static callbacks later find that record by task ID, hide
 * the progress display and tell the neighbours whether to keep or drop the project. The website
 * route has a stage before this, where its record waits in m_lWaitingSites until the rendered page
 * comes back through AddProjectFromWebsiteOk.
 */
#include "RemoteManager.h"

#include "AlertText.h"
#include "MyCommHelper.h"
#include "PorterlyErrors.h"

#include <algorithm>

namespace
{
// The job callbacks are static, and OnTaskUpdate, OnTaskEnd and PorterlyCancel pass the manager
// itself as the untyped pointer.
RemoteManager* DownloadsSelf(void* pManager)
{
    return static_cast<RemoteManager*>(pManager);
}

const wchar_t* const kDownloadPrefix = L"Downloading Project ";
}

std::string RemoteManager::DownloadFailedText(int iErrorCode, const std::string& sErrorText)
{
    return AlertText::Format(L"Error code: %d \nError message: %s", {std::to_string(iErrorCode), sErrorText});
}

void RemoteManager::ShowBarAndItem(int iProjectID)
{
    // The project is its own node here, so its ID serves as both project and node ID, matching the
    // binding made with SetTaskInfo.
    m_pNeighbours->ShowAndStartProgressForItem(iProjectID, iProjectID, ENT_Project);
    ShowBar();
}

void RemoteManager::HideBarAndItem(int iProjectID)
{
    m_pNeighbours->HideAndStopProgressForItem(iProjectID, iProjectID, ENT_Project);
    HideBar();
}

void RemoteManager::DownloadFailed(int iInterfaceID, int iErrorCode, const std::string& sErrorText)
{
    SendAlert(EREM_ShowRemoteFailedAlert, iInterfaceID, L"Communication Error.", DownloadFailedText(iErrorCode, sErrorText));
}

bool RemoteManager::AddProjectFromServer(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                                         const std::string& sRemotePath, const std::string& sLocalPath,
                                         std::vector<SElementInfo>& vItems, int iServerID)
{
    long iTaskID = -1;
    // The engine call stands last, so a failed check leaves no task behind. It also fills in
    // iTaskID, which the steps below need.
    if (!m_bInitialized || m_pHelper == nullptr || sLocalPath.empty() || !IsKnownServer(iServerID) ||
        !m_pHelper->DownloadFilesOrFolders({sRemotePath, sLocalPath, vItems, iServerID}, iTaskID))
        return false;
    // Allocated only once the task exists, so the early return above has nothing to free.
    // RegisterTask then hands it to the job, and UnRegisterTask deletes it.
    CAddPFFServer* pRecord = new CAddPFFServer();
    pRecord->m_iInterfaceID = iInterfaceID;
    pRecord->m_iProjectID = iProjectID;
    pRecord->m_sProjectName = sProjectName;
    pRecord->m_sRemotePath = sRemotePath;
    pRecord->m_sLocalPath = sLocalPath;
    pRecord->m_vItems = vItems;
    pRecord->m_iServerID = iServerID;
    // This binding lets CancelOperation find the task from the project node.
    SetTaskInfo(iProjectID, ENT_Project, static_cast<int>(iTaskID));
    // Registering comes before starting, because a report for a task without a job is ignored.
    RegisterTask(iTaskID, cbAddProjectFromServerFinish, cbAddProjectFromServerUpdate, cbAddProjectFromServerFail,
                 cbAddProjectFromServerCancel, pRecord);
    ShowBarAndItem(iProjectID);
    // If the start fails, this drops the job with its record and hides the bar shown just above.
    return StartRegistered(iTaskID, &RemoteManager::HideBarAndItem, iProjectID);
}

void RemoteManager::cbAddProjectFromServerUpdate(void* p, long iTaskID, unsigned long iValue)
{
    if (CAddPFFServer* pRecord = DownloadsSelf(p)->Record<CAddPFFServer>(iTaskID))
        DownloadsSelf(p)->SendProgress(iTaskID, iValue, kDownloadPrefix, pRecord->m_sProjectName);
}

void RemoteManager::cbAddProjectFromServerFinish(void* p, long iTaskID, int)
{
    // The record is still alive here, since OnTaskEnd unregisters the task only after this
    // callback returns.
    CAddPFFServer* pRecord = DownloadsSelf(p)->Record<CAddPFFServer>(iTaskID);
    if (pRecord == nullptr)
        return;
    DownloadsSelf(p)->HideBarAndItem(pRecord->m_iProjectID);
    DownloadsSelf(p)->m_pNeighbours->AddProjectFromServerRemoteOK(pRecord->m_iInterfaceID, pRecord->m_sLocalPath, pRecord->m_vItems,
                                                         pRecord->m_iProjectID);
}

void RemoteManager::cbAddProjectFromServerCancel(void* p, long iTaskID)
{
    // PorterlyCancel has already deleted the engine task by now, so the download no longer writes
    // to the local path being given up.
    CAddPFFServer* pRecord = DownloadsSelf(p)->Record<CAddPFFServer>(iTaskID);
    if (pRecord == nullptr)
        return;
    DownloadsSelf(p)->m_pNeighbours->AddProjectFromServerRemoteCancel(pRecord->m_iInterfaceID, pRecord->m_sLocalPath,
                                                             pRecord->m_iProjectID);
    DownloadsSelf(p)->HideBarAndItem(pRecord->m_iProjectID);
}

// A failed download is thrown away like a cancelled one, so no half-made
// project without a project file stays in the window.
void RemoteManager::cbAddProjectFromServerFail(void* p, long iTaskID, int, int iErrorCode, std::string sErrorText)
{
    CAddPFFServer* pRecord = DownloadsSelf(p)->Record<CAddPFFServer>(iTaskID);
    if (pRecord == nullptr)
        return;
    DownloadsSelf(p)->DownloadFailed(pRecord->m_iInterfaceID, iErrorCode, sErrorText);
    DownloadsSelf(p)->HideBarAndItem(pRecord->m_iProjectID);
    DownloadsSelf(p)->m_pNeighbours->AddProjectFromServerRemoteCancel(pRecord->m_iInterfaceID, pRecord->m_sLocalPath,
                                                             pRecord->m_iProjectID);
}

bool RemoteManager::AddProjectFromWebsite(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                                          const std::string& sSiteAddress, const std::string& sLocalFolder,
                                          int iDownloadType)
{
    // Nothing is queued or rendered unless both the address and the local folder are given.
    if (!m_bInitialized || sSiteAddress.empty() || sLocalFolder.empty())
        return false;
    std::unique_ptr<CAddPFWebsite> pJob(new CAddPFWebsite());
    pJob->m_iInterfaceID = iInterfaceID;
    pJob->m_iProjectID = iProjectID;
    pJob->m_iDownloadType = iDownloadType;
    pJob->m_sProjectName = sProjectName;
    pJob->m_sSiteAddress = sSiteAddress;
    pJob->m_sLocalFolder = sLocalFolder;
    // The raw pointer is taken before the move empties pJob. The list stays the owner, and the
    // webview side just borrows the record.
    CAddPFWebsite* pSent = pJob.get();
    // Queued before the render request, so an answer given from inside that call would already
    // find its record in the list.
    m_lWaitingSites.push_back(std::move(pJob));
    m_pNeighbours->RenderWebsiteInHiddenWebview(pSent);
    return true;
}

bool RemoteManager::AddProjectFromWebsiteOk(CAddPFWebsite* pJob)
{
    // pJob is only compared by address, not read, until it is found in the list. An answer that
    // arrives after ForgetAllJobs has emptied the list is therefore turned away without touching
    // the deleted record.
    auto it = std::find_if(m_lWaitingSites.begin(), m_lWaitingSites.end(),
                           [&](const std::unique_ptr<CAddPFWebsite>& p) { return p.get() == pJob; });
    if (pJob == nullptr || it == m_lWaitingSites.end())
        return false;
    // Releasing before the erase keeps the record alive; erasing a filled unique_ptr would delete
    // it.
    CAddPFWebsite* pRecord = it->release();
    m_lWaitingSites.erase(it);
    SDownloadWebsite request;
    // AddProjectFromWebsite doesn't set the resource list, so it has to be filled while the record
    // waits.
    request.vResources = pRecord->m_vResources;
    request.sLocalFolder = pRecord->m_sLocalFolder;
    request.sSiteAddress = pRecord->m_sSiteAddress;
    request.iDownloadType = pRecord->m_iDownloadType;
    long iTaskID = -1;
    // No job owns the record yet, so this branch must do the whole clean-up itself: alert, drop
    // the project, and delete the record last because the calls before it read its fields.
    if (m_pHelper == nullptr || !m_pHelper->DownloadWebsite(request, iTaskID))
    {
        DownloadFailed(pRecord->m_iInterfaceID, EPE_Wget, AlertText::Translated(L"The download could not be started."));
        m_pNeighbours->AddProjectFromWebsiteRemoteCancel(pRecord->m_iInterfaceID, pRecord->m_sLocalFolder,
                                                          pRecord->m_iProjectID);
        delete pRecord;
        return false;
    }
    SetTaskInfo(pRecord->m_iProjectID, ENT_Project, static_cast<int>(iTaskID));
    // From here the job owns pRecord, and it must not be deleted in this method.
    RegisterTask(iTaskID, cbAddProjectFromWebsiteFinish, cbAddProjectFromWebsiteUpdate, cbAddProjectFromWebsiteFail,
                 cbAddProjectFromWebsiteCancel, pRecord);
    ShowBarAndItem(pRecord->m_iProjectID);
    // The project ID is passed by value, so it outlives the record, which a failed start deletes
    // before the bar is hidden.
    return StartRegistered(iTaskID, &RemoteManager::HideBarAndItem, pRecord->m_iProjectID);
}

void RemoteManager::cbAddProjectFromWebsiteUpdate(void* p, long iTaskID, unsigned long iValue)
{
    // A task without a record of this type gets no progress message.
    if (CAddPFWebsite* pRecord = DownloadsSelf(p)->Record<CAddPFWebsite>(iTaskID))
        DownloadsSelf(p)->SendProgress(iTaskID, iValue, kDownloadPrefix, pRecord->m_sProjectName);
}

void RemoteManager::cbAddProjectFromWebsiteFinish(void* p, long iTaskID, int)
{
    CAddPFWebsite* pRecord = DownloadsSelf(p)->Record<CAddPFWebsite>(iTaskID);
    if (pRecord == nullptr)
        return;
    DownloadsSelf(p)->HideBarAndItem(pRecord->m_iProjectID);
    DownloadsSelf(p)->m_pNeighbours->AddProjectFromWebsiteRemoteOK(pRecord->m_iInterfaceID, pRecord->m_sLocalFolder,
                                                          pRecord->m_iProjectID);
}

void RemoteManager::cbAddProjectFromWebsiteCancel(void* p, long iTaskID)
{
    CAddPFWebsite* pRecord = DownloadsSelf(p)->Record<CAddPFWebsite>(iTaskID);
    if (pRecord == nullptr)
        return;
    DownloadsSelf(p)->m_pNeighbours->AddProjectFromWebsiteRemoteCancel(pRecord->m_iInterfaceID, pRecord->m_sLocalFolder,
                                                              pRecord->m_iProjectID);
    DownloadsSelf(p)->HideBarAndItem(pRecord->m_iProjectID);
}

void RemoteManager::cbAddProjectFromWebsiteFail(void* p, long iTaskID, int, int iErrorCode, std::string sErrorText)
{
    CAddPFWebsite* pRecord = DownloadsSelf(p)->Record<CAddPFWebsite>(iTaskID);
    // Without a record there is neither an interface to alert nor a project to drop.
    if (pRecord == nullptr)
        return;
    DownloadsSelf(p)->DownloadFailed(pRecord->m_iInterfaceID, iErrorCode, sErrorText);
    DownloadsSelf(p)->HideBarAndItem(pRecord->m_iProjectID);
    DownloadsSelf(p)->m_pNeighbours->AddProjectFromWebsiteRemoteCancel(pRecord->m_iInterfaceID, pRecord->m_sLocalFolder,
                                                              pRecord->m_iProjectID);
}
