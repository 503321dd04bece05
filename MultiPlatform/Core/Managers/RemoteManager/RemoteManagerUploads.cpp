/*
 * Starts uploads of projects, folders and files and checks of a remote path, then turns the task
 * callbacks into progress text, alerts and answers. Both routes get a task ID from m_pHelper,
 * register a record and static callbacks under it, show the bar and then start the task. The
 * callbacks turn their void pointer back into the manager and mostly find the record by task ID.
 * Upload results leave through m_pNeighbours, the result of a path check through the caller's
 * function pointer.
 */
#include "RemoteManager.h"

#include "AlertText.h"
#include "MyCommHelper.h"
#include "SRemoteCodeRecords.h"
#include "WideText.h"

#include <locale>
#include <sstream>

namespace
{
// static_cast from void* checks nothing, so the pointer must have been made from a RemoteManager
// pointer.
RemoteManager* Self(void* pManager)
{
    return static_cast<RemoteManager*>(pManager);
}

// Indexed by EUploadKind, so the order must stay project, folder, file. ProgressMessage puts the
// name straight after the prefix, hence the trailing spaces.
const wchar_t* const kUploadPrefixes[] = {L"Uploading Project ", L"Uploading Folder ", L"Uploading File "};

// "site/a.txt" gives "a.txt" and a path without a slash comes back whole. "site/" gives an empty
// string, for which SendProgress sends nothing.
std::string AfterLastSlash(const std::string& sPath)
{
    const size_t iSlash = sPath.rfind('/');
    return iSlash == std::string::npos ? sPath : sPath.substr(iSlash + 1);
}
}

std::string RemoteManager::ProgressMessage(const std::string& sPrefix, const std::string& sName, double dPercent,
                                           const std::string& sFolder, const std::string& sFile)
{
    if (sFile.empty())
        return std::string();
    std::ostringstream out;
    // A new stream takes the global locale; the classic one keeps the decimal point a dot and adds
    // no digit grouping.
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed);
    out.precision(2);
    out << sPrefix << sName << "  " << dPercent << "% : ";
    if (!sFolder.empty())
        out << sFolder << (sFolder.back() == '/' ? "" : "/");
    out << sFile;
    return out.str();
}

std::string RemoteManager::UploadFailedText(int iErrorCode, const std::string& sErrorText)
{
    return AlertText::Format(L"Error code: \"%d\" \nError message: \"%s\"", {std::to_string(iErrorCode), sErrorText});
}

// sReason is appended after a blank line just as it came, without translation; an empty one adds
// nothing.
std::string RemoteManager::InvalidRemoteText(bool bHostedService, const std::string& sRemotePath,
                                             const std::string& sReason)
{
    const std::string sKind = AlertText::Translated(bHostedService ? L"Vantry Slug" : L"remote FTP path");
    const std::string sText = AlertText::Format(L"Could not verify the %s: \"%s\". \nPlease check that it is still valid.",
                                                {sKind, sRemotePath});
    return sReason.empty() ? sText : sText + "\n\n" + sReason;
}

// The int is unused. HideBar has the same shape, and its address goes to StartRegistered, where a
// default argument would not carry over to a call through the pointer.
void RemoteManager::ShowBar(int)
{
    m_pNeighbours->ShowAndStartProgressBar();
    m_pNeighbours->ShowTaskBarMessage();
}

void RemoteManager::HideBar(int)
{
    m_pNeighbours->HideAndStopProgressBar();
    m_pNeighbours->HideTaskBarMessage();
}

// Progress is measured in two ways: for EFWP_Vantry the engine counts files and iValue is ignored,
// otherwise bytes are counted and iValue picks the job whose path and name are shown.
void RemoteManager::SendProgress(long iTaskID, unsigned long iValue, const wchar_t* pPrefix, const std::string& sName)
{
    PorterlyDat* pTask = m_pHelper->GetTaskList() != nullptr ? m_pHelper->GetTaskList()->GetTask(iTaskID) : nullptr;
    if (pTask == nullptr)
        return;
    double dPercent = 0;
    std::string sFolder;
    std::string sFile;
    if (ServerRecord(pTask->GetServerId()).Protocol == EFWP_Vantry)
    {
        VantryEngine* pEngine = m_pHelper->GetVantryEngine(pTask->GetServerId());
        // The floating 100.0 prevents an integer division: 3 of 8 files give 37.5, shown as
        // 37.50%. With a zero total the division is skipped and the percentage stays 0.
        if (pEngine != nullptr && pEngine->GetFilesDone() > 0 && pEngine->GetFilesTotal() != 0)
            dPercent = pEngine->GetFilesDone() * 100.0 / pEngine->GetFilesTotal();
        if (pEngine != nullptr)
            sFile = AfterLastSlash(WideToUtf8(pEngine->GetCurrentPath()));
    }
    else
    {
        if (pTask->GetTotalBytes() != 0)
            dPercent = pTask->GetTransferredBytes() * 100.0 / pTask->GetTotalBytes();
        sFolder = WideToUtf8(pTask->GetJobPath(iValue));
        sFile = WideToUtf8(pTask->GetJobName(iValue));
    }
    const std::string sMessage = ProgressMessage(AlertText::Translated(pPrefix), sName, dPercent, sFolder, sFile);
    if (!sMessage.empty())
        m_pNeighbours->SendTaskBarMessage(wxString::FromUTF8(sMessage.c_str()), false);
}

// The message and button are translated here, but sInformative is used as given, so callers pass
// finished text. The alert is a local, so a receiver of Report that needs it later must copy it.
void RemoteManager::SendAlert(EREM_RefreshCode eCode, int iInterfaceID, const wchar_t* pMessage,
                              const std::string& sInformative)
{
    SShowAlert alert;
    alert.iInterfaceID = iInterfaceID;
    alert.messageText = AlertText::Translated(pMessage);
    alert.defaultButton = AlertText::Translated(L"OK");
    alert.informativeText = sInformative;
    Report(eCode, &alert);
}

// The project ID travels on as the node ID, with ENT_Project as its type.
bool RemoteManager::UploadProject(int iInterfaceID, int iProjectID, const std::string& sName, int iServerID,
                                  const std::string& sRemotePath, std::vector<SElementInfo>& vItems)
{
    if (!IsInUseProjectID(iProjectID))
        return false;
    std::unique_ptr<CUploadJob> pRecord(new CUploadProject());
    pRecord->m_iInterfaceID = iInterfaceID;
    pRecord->m_sName = sName;
    return StartUpload(std::move(pRecord), EUK_Project, iProjectID, ENT_Project, iServerID, sRemotePath, vItems);
}

bool RemoteManager::UploadFolder(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName, int iServerID,
                                 const std::string& sRemotePath, SElementInfo item)
{
    // The range test relies on the enum keeping the folder types together between ENT_Folder and
    // ENT_FolderLink.
    if (!m_bInitialized || eType < ENT_Folder || eType > ENT_FolderLink)
        return false;
    std::unique_ptr<CUploadJob> pRecord(new CUploadFolder());
    pRecord->m_iInterfaceID = iInterfaceID;
    pRecord->m_sName = sName;
    return StartUpload(std::move(pRecord), EUK_Folder, iNodeID, eType, iServerID, sRemotePath, {item});
}

bool RemoteManager::UploadFile(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName, int iServerID,
                               const std::string& sRemotePath, SElementInfo item)
{
    if (!m_bInitialized || eType < ENT_File || eType > ENT_FileLink)
        return false;
    std::unique_ptr<CUploadJob> pRecord(new CUploadFile());
    pRecord->m_iInterfaceID = iInterfaceID;
    pRecord->m_sName = sName;
    return StartUpload(std::move(pRecord), EUK_File, iNodeID, eType, iServerID, sRemotePath, {item});
}

// Owns pRecord until release() hands it to RegisterTask. If there is no helper or it refuses the
// upload, the unique_ptr frees the record and nothing has been registered or shown.
bool RemoteManager::StartUpload(std::unique_ptr<CUploadJob> pRecord, EUploadKind eKind, int iNodeID, ENodeType eType,
                                int iServerID, const std::string& sRemotePath, const std::vector<SElementInfo>& vItems)
{
    long iTaskID = -1;
    if (m_pHelper == nullptr || !m_pHelper->UploadFilesOrFolders({sRemotePath, vItems, iServerID}, iTaskID))
        return false;
    SetTaskInfo(iNodeID, eType, static_cast<int>(iTaskID));
    // These four tables are indexed by eKind and must keep the order of EUploadKind; a swapped
    // entry would send a folder's end to the project's response.
    static const PFN_JobFinish kFinish[] = {cbUploadProjectFinish, cbUploadFolderFinish, cbUploadFileFinish};
    static const PFN_JobUpdate kUpdate[] = {cbUploadProjectUpdate, cbUploadFolderUpdate, cbUploadFileUpdate};
    static const PFN_JobFail kFail[] = {cbUploadProjectFail, cbUploadFolderFail, cbUploadFileFail};
    static const PFN_JobCancel kCancel[] = {cbUploadProjectCancel, cbUploadFolderCancel, cbUploadFileCancel};
    // Registering comes before starting because UploadEnded finds the record by task ID and
    // returns at once without one. The bar is also shown before the start, so that a quick end
    // cannot hide it too early.
    RegisterTask(iTaskID, kFinish[eKind], kUpdate[eKind], kFail[eKind], kCancel[eKind], pRecord.release());
    ShowBar();
    return StartRegistered(iTaskID, &RemoteManager::HideBar);
}

bool RemoteManager::UploadResponse(EUploadKind eKind, bool bOk)
{
    switch (eKind)
    {
    case EUK_Project:
        return m_pNeighbours->UploadProjectRemoteResponse(bOk);
    case EUK_Folder:
        return m_pNeighbours->UploadFolderRemoteResponse(bOk);
    default:
        return m_pNeighbours->UploadFileRemoteResponse(bOk);
    }
}

// Common end of finished and failed uploads: alert on failure, then the bar is hidden, then the
// response goes out. EREM_ShowUploadProjectFailedAlert is reported for folders and files too.
void RemoteManager::UploadEnded(long iTaskID, EUploadKind eKind, bool bOk, int iErrorCode, const std::string& sErrorText)
{
    CUploadJob* pRecord = Record<CUploadJob>(iTaskID);
    if (pRecord == nullptr)
        return;
    if (!bOk)
        SendAlert(EREM_ShowUploadProjectFailedAlert, pRecord->m_iInterfaceID, L"Upload Error.",
                  UploadFailedText(iErrorCode, sErrorText));
    HideBar();
    UploadResponse(eKind, bOk);
}

void RemoteManager::cbUploadProjectFinish(void* p, long iTaskID, int)
{
    Self(p)->UploadEnded(iTaskID, EUK_Project, true, 0, std::string());
}

void RemoteManager::cbUploadProjectUpdate(void* p, long iTaskID, unsigned long iValue)
{
    if (CUploadJob* pRecord = Self(p)->Record<CUploadJob>(iTaskID))
        Self(p)->SendProgress(iTaskID, iValue, kUploadPrefixes[EUK_Project], pRecord->m_sName);
}

void RemoteManager::cbUploadProjectFail(void* p, long iTaskID, int, int iErrorCode, std::string sErrorText)
{
    Self(p)->UploadEnded(iTaskID, EUK_Project, false, iErrorCode, sErrorText);
}

// A cancel needs no record and raises no alert. It gives the same false response as a failure, but
// sends it before hiding the bar.
void RemoteManager::cbUploadProjectCancel(void* p, long)
{
    Self(p)->UploadResponse(EUK_Project, false);
    Self(p)->HideBar();
}

void RemoteManager::cbUploadFolderFinish(void* p, long iTaskID, int)
{
    Self(p)->UploadEnded(iTaskID, EUK_Folder, true, 0, std::string());
}

void RemoteManager::cbUploadFolderUpdate(void* p, long iTaskID, unsigned long iValue)
{
    if (CUploadJob* pRecord = Self(p)->Record<CUploadJob>(iTaskID))
        Self(p)->SendProgress(iTaskID, iValue, kUploadPrefixes[EUK_Folder], pRecord->m_sName);
}

void RemoteManager::cbUploadFolderFail(void* p, long iTaskID, int, int iErrorCode, std::string sErrorText)
{
    Self(p)->UploadEnded(iTaskID, EUK_Folder, false, iErrorCode, sErrorText);
}

void RemoteManager::cbUploadFolderCancel(void* p, long)
{
    Self(p)->UploadResponse(EUK_Folder, false);
    Self(p)->HideBar();
}

void RemoteManager::cbUploadFileFinish(void* p, long iTaskID, int)
{
    Self(p)->UploadEnded(iTaskID, EUK_File, true, 0, std::string());
}

void RemoteManager::cbUploadFileUpdate(void* p, long iTaskID, unsigned long iValue)
{
    if (CUploadJob* pRecord = Self(p)->Record<CUploadJob>(iTaskID))
        Self(p)->SendProgress(iTaskID, iValue, kUploadPrefixes[EUK_File], pRecord->m_sName);
}

void RemoteManager::cbUploadFileFail(void* p, long iTaskID, int, int iErrorCode, std::string sErrorText)
{
    Self(p)->UploadEnded(iTaskID, EUK_File, false, iErrorCode, sErrorText);
}

void RemoteManager::cbUploadFileCancel(void* p, long)
{
    Self(p)->UploadResponse(EUK_File, false);
    Self(p)->HideBar();
}

// Tests the path by asking for its directory listing; the entries are not looked at, only whether
// the task finishes.
bool RemoteManager::CheckRemotePath(int iInterfaceID, int iProjectID, int iNodeID, ENodeType eType, int iServerID,
                                    const std::string& sRemotePath, PFN_RemotePathAnswer pfnAnswer, void* pAnswerUser)
{
    long iTaskID = -1;
    // The listing request stands last, so a wrong type or a missing helper creates no task.
    if (!m_bInitialized || eType < ENT_Project || eType > ENT_FileLink || m_pHelper == nullptr ||
        !m_pHelper->GetDirectoryListing({sRemotePath, iServerID}, iTaskID))
        return false;
    CCheckRemotePath* pRecord = new CCheckRemotePath();
    pRecord->m_iInterfaceID = iInterfaceID;
    pRecord->m_iProjectID = iProjectID;
    pRecord->m_iServerID = iServerID;
    pRecord->m_sRemotePath = sRemotePath;
    pRecord->m_pfnAnswer = pfnAnswer;
    pRecord->m_pAnswerUser = pAnswerUser;
    SetTaskInfo(iNodeID, eType, static_cast<int>(iTaskID));
    // The null update callback means a check shows no percentage, only the fixed message sent
    // below.
    RegisterTask(iTaskID, cbCheckRemotePathFinish, nullptr, cbCheckRemotePathFail, cbCheckRemotePathCancel, pRecord);
    ShowBar();
    m_pNeighbours->SendTaskBarMessage(wxString::FromUTF8(AlertText::Translated(L"Checking Remote Address...").c_str()),
                                      false);
    return StartRegistered(iTaskID, &RemoteManager::HideBar);
}

// Shared by finish, failure and cancel. The URL is stored before the answer goes out, so the
// receiver can already read it; a project ID of -1 stores none.
void RemoteManager::CheckEnded(long iTaskID, bool bOk)
{
    CCheckRemotePath* pRecord = Record<CCheckRemotePath>(iTaskID);
    if (pRecord == nullptr)
        return;
    HideBar();
    if (bOk && pRecord->m_iProjectID != -1)
    {
        std::string sVantryUrl;
        GetVantryUrl(pRecord->m_iServerID, pRecord->m_sRemotePath, sVantryUrl);
        SetProjectRemoteInfoVantryUrl(pRecord->m_iProjectID, sVantryUrl);
    }
    if (pRecord->m_pfnAnswer != nullptr && pRecord->m_pAnswerUser != nullptr)
    {
        // The answer points to this local, so the receiver must read it during the call.
        bool bResult = bOk;
        pRecord->m_pfnAnswer(pRecord->m_pAnswerUser, &bResult);
    }
}

void RemoteManager::cbCheckRemotePathFinish(void* p, long iTaskID, int)
{
    Self(p)->CheckEnded(iTaskID, true);
}

void RemoteManager::cbCheckRemotePathFail(void* p, long iTaskID, int, int, std::string sErrorText)
{
    RemoteManager* self = Self(p);
    CCheckRemotePath* pRecord = self->Record<CCheckRemotePath>(iTaskID);
    if (pRecord == nullptr)
        return;
    const bool bHosted = self->ServerRecord(pRecord->m_iServerID).Protocol == EFWP_Vantry;
    self->SendAlert(EREM_ShowRemoteInvalidRemoteAlert, pRecord->m_iInterfaceID, L"Invalid Remote Address.",
                    InvalidRemoteText(bHosted, pRecord->m_sRemotePath, sErrorText));
    self->CheckEnded(iTaskID, false);
}

// A cancel answers false without an alert, so the receiver cannot tell it from a failure.
void RemoteManager::cbCheckRemotePathCancel(void* p, long iTaskID)
{
    Self(p)->CheckEnded(iTaskID, false);
}
