/*
 * Declares the manager that starts remote transfers and follows them to their end. A job consists
 * of a Params record and up to four callbacks, kept in m_mJobs under the task id. Engine reports
 * enter through the static cbPorterly functions and are meant to reach the job's own callbacks,
 * which are static too and get the manager as a plain pointer. Two further maps tie tasks to
 * project-tree nodes, and results for the interface leave through Report(). Init() must come
 * before the callback is registered and the helper is made.
 */
#pragma once

#include "EREM_RefreshCode.h"
#include "ManagerCallbacks.h"

#include "CAddPFWebsite.h"
#include "EFtpWorkerProtocols.h"
#include "ENodeType.h"
#include "RemoteJobRecords.h"
#include "RemoteNeighbours.h"
#include "SElementInfo.h"
#include "ServerInfo.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A declaration is enough here because the class only holds and returns a pointer; code that calls
// the helper has to include MyCommHelper.h.
class MyCommHelper;

// A job's callbacks, each given the manager as its first argument.
typedef void (*PFN_JobFinish)(void* pManager, long iTaskId, int iResult);
typedef void (*PFN_JobUpdate)(void* pManager, long iTaskId, unsigned long iValue);
// The error text is passed by value, so a callback can keep or change it without regard to the
// caller's string.
typedef void (*PFN_JobFail)(void* pManager, long iTaskId, int iResult, int iErrorCode, std::string sErrorText);
typedef void (*PFN_JobCancel)(void* pManager, long iTaskId);

// Remote publishing: projects' publishing records, the running transfers and
// the nodes they belong to. Every engine report is handed to the main thread
// before it touches anything here, so the registry needs no lock.
class RemoteManager
{
public:
    RemoteManager();
    virtual ~RemoteManager();
    // A copy would share the raw helper pointer and the job records, while the helper's callbacks
    // would still point to the first object.
    RemoteManager(const RemoteManager&) = delete;
    RemoteManager& operator=(const RemoteManager&) = delete;

    // Also drops the registered callback, so RegisterCallback() has to follow each successful
    // Init().
    bool Init();
    // Answers false before Init(). A null function is accepted and turns reports off.
    bool RegisterCallback(PFN_RefreshCallback<EREM_RefreshCode> pfnRefresh, void* pUserParam);
    // Only lowers the initialized flag: projects, jobs and helper stay until something else
    // removes them.
    void Done();
    // Forgets jobs and projects but, unlike Init(), keeps the registered callback. The neighbours
    // and the helper stay as well.
    bool Clear();
    // The pointer leads into m_sLastError and is good only until that text changes; copy it to
    // keep it.
    const char* GetLastError() const { return m_sLastError.c_str(); }
    // Takes ownership and destroys the previous object. Call it before InitCommHelper() if the new
    // object is to supply the log file, which is asked for only when the helper is made.
    void SetNeighbours(std::unique_ptr<RemoteNeighbours> pNeighbours);

    // Makes the helper once; further calls answer true and keep the existing one.
    bool InitCommHelper();
    // Forgets every job without calling it, then releases the engine; returns
    // once no transfer thread is inside one of its callbacks.
    bool StopTransfers();
    // Null until InitCommHelper() has succeeded. The helper remains the manager's, so callers must
    // not delete it.
    MyCommHelper* GetCommHelper() { return m_pHelper; }

    // Project records.
    bool AddProjectRemoteInfo(int iProjectID);
    bool SetProjectRemoteInfo(int iProjectID, int iServerID, const std::string& sRemotePath, const std::string& sVantryUrl);
    bool SetProjectRemoteInfo(int iProjectID, int iServerID, const std::string& sRemotePath);
    bool SetProjectRemoteInfoServerID(int iProjectID, int iServerID);
    bool SetProjectRemoteInfoRemotePath(int iProjectID, const std::string& sRemotePath);
    bool SetProjectRemoteInfoVantryUrl(int iProjectID, const std::string& sVantryUrl);
    bool GetProjectRemoteInfo(int iProjectID, int& iServerID, std::string& sRemotePath, std::string& sVantryUrl);
    bool GetProjectRemoteInfo(int iProjectID, int& iServerID, std::string& sRemotePath);
    bool GetProjectRemoteInfoServerID(int iProjectID, int& iServerID);
    bool GetProjectRemoteInfoRemotePath(int iProjectID, std::string& sRemotePath);
    bool GetProjectRemoteInfoVantryUrl(int iProjectID, std::string& sVantryUrl);
    bool IsInUseProjectID(int iProjectID);

    // Node bindings.
    bool SetTaskInfo(int iNodeID, ENodeType eType, int iTaskID);
    // The two overloads look in opposite directions: this one takes a node with its type and gives
    // the task, the next takes a task and gives the node. The argument types decide which is
    // called.
    bool GetTaskInfo(int iNodeID, ENodeType eType, int& iTaskID);
    bool GetTaskInfo(int iTaskID, int& iNodeID, ENodeType& eType);
    bool RemoveTaskInfo(int iTaskID);

    // Registry.
    bool RegisterTask(long iTaskID, PFN_JobFinish pfnFinish, PFN_JobUpdate pfnUpdate, PFN_JobFail pfnFail,
                      PFN_JobCancel pfnCancel, Params* pRecord);
    bool UnRegisterTask(long iTaskID);
    // Uses count() because operator[] would add an empty job for an unknown id, and could not be
    // used in a const method.
    bool IsRegisteredTask(long iTaskID) const { return m_mJobs.count(iTaskID) > 0; }
    int CheckTaskState(long iTaskID, int& iErrorCode, std::string& sErrorText, int& iResultCode);
    // Static because the helper takes plain function pointers; the signature has to match
    // PFN_HelperUpdate apart from parameter names.
    static void cbPorterlyUpdate(void* pManager, long iTaskID, unsigned long iValue);
    static void cbPorterlyFinished(void* pManager, long iTaskID, int iResult);

    // Cancelling.
    bool CancelOperation(long iTaskID);
    bool CancelOperation(int iNodeID, ENodeType eType);
    bool PorterlyCancel(long iTaskID);

    // Published addresses and hosted-service rules.
    bool GetUrl(int iProjectID, int iNodeID, ENodeType eType, std::string& sAddress);
    bool ShowInBrowser(int iProjectID, int iNodeID, ENodeType eType);
    bool GetVantryUrl(int iServerID, const std::string& sRemotePath, std::string& sVantryUrl);
    // The path helpers are static and use no manager state. This one leaves sPath alone, whereas
    // those below take the path by reference and can change it in place.
    static void GetSlug(const std::string& sPath, std::string& sSlug);
    static void RemoveSlug(std::string& sPath, std::string& sSlug);
    static void DelPathBeginner(std::string& sPath);
    static void AddPathTerminator(std::string& sPath);
    static void DelPathTerminator(std::string& sPath);
    bool CheckMultipleVantryOperations(int iServerID);
    bool GetAmountOfOperations(int& iCount);
    bool GetAmountOfOperations(EFtpWorkerProtocols eProtocol, int& iCount);
    bool GetServerInfo(int iServerID, ServerInfo& server);
    bool ShowServerManagementDialog(int iInterfaceID);
    bool OnProjectServerConfiguration(int iInterfaceID, int iProjectID);
    bool OnProjectServerConfigurationDialogOK(int iServerID, const std::string& sRemotePath);

    // Listings.
    bool GetDirLisForPSC(int iInterfaceID, const std::string& sRemotePath, int iServerID, long& lTaskID);
    bool GetDirLisForANPFFS(int iInterfaceID, const std::string& sRemotePath, int iServerID, long& lTaskID);
    bool GetDirLisForProjectLoad(int iProjectID, const std::string& sRemotePath, int iServerID, long& lTaskID);

    // New projects from a server or a web site.
    bool AddProjectFromServer(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                              const std::string& sRemotePath, const std::string& sLocalPath,
                              std::vector<SElementInfo>& vItems, int iServerID);
    bool AddProjectFromWebsite(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                               const std::string& sSiteAddress, const std::string& sLocalFolder, int iDownloadType);
    bool AddProjectFromWebsiteOk(CAddPFWebsite* pJob);

    // Uploads and the remote-path check.
    bool UploadProject(int iInterfaceID, int iProjectID, const std::string& sName, int iServerID,
                       const std::string& sRemotePath, std::vector<SElementInfo>& vItems);
    // The single item is taken by value, so changes made to it do not reach the caller;
    // UploadProject takes its list by reference.
    bool UploadFolder(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName, int iServerID,
                      const std::string& sRemotePath, SElementInfo item);
    bool UploadFile(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName, int iServerID,
                    const std::string& sRemotePath, SElementInfo item);
    bool CheckRemotePath(int iInterfaceID, int iProjectID, int iNodeID, ENodeType eType, int iServerID,
                         const std::string& sRemotePath, PFN_RemotePathAnswer pfnAnswer, void* pAnswerUser);

    // The texts the jobs show, for any values.
    static std::string ProgressMessage(const std::string& sPrefix, const std::string& sName, double dPercent,
                                       const std::string& sFolder, const std::string& sFile);
    static std::string UploadFailedText(int iErrorCode, const std::string& sErrorText);
    // The server's own reason, when there is one, follows the text.
    static std::string InvalidRemoteText(bool bHostedService, const std::string& sRemotePath,
                                         const std::string& sReason = std::string());
    static std::string DownloadFailedText(int iErrorCode, const std::string& sErrorText);
    static std::string UnexpectedStateText(int iState);

private:
    // One entry of the registry. It has no destructor, so erasing it from the map does not free
    // pRecord; code that removes a job must see to the record as well.
    struct SJob
    {
        // The four callback types differ in their parameters, so two of them passed in the wrong
        // order do not compile. Each starts as null, so check before calling.
        PFN_JobFinish pfnFinish = nullptr;
        PFN_JobUpdate pfnUpdate = nullptr;
        PFN_JobFail pfnFail = nullptr;
        PFN_JobCancel pfnCancel = nullptr;
        // Held as the base type; deleting through it is correct because the destructor of Params
        // is virtual.
        Params* pRecord = nullptr;
    };
    // Tells the shared upload methods which of the three uploads they serve, since CUploadProject,
    // CUploadFolder and CUploadFile have the same fields.
    enum EUploadKind
    {
        EUK_Project,
        EUK_Folder,
        EUK_File,
    };

    // Registry internals.
    void OnTaskUpdate(long iTaskID, unsigned long iValue);
    void OnTaskEnd(long iTaskID, int iResult);
    // Init() and Clear() both call this, so it has to cope with an empty registry.
    void ForgetAllJobs();
    // Starts a registered task whose progress is shown; when it does not
    // start, the job is unregistered, its progress hidden and the answer false.
    bool StartRegistered(long iTaskID, void (RemoteManager::*pfnHide)(int), int iProjectID = -1);
    // The registry keeps only a Params pointer, so the caller must name the record type the task
    // was registered with.
    template <class TRecord> TRecord* Record(long iTaskID);
    // False means either that no callback is registered or that the callback itself answered
    // false; the two cannot be told apart.
    bool Report(EREM_RefreshCode eCode, void* pRecord);
    // Returns a copy, or a default record when the lookup fails or the id is -2. Use
    // IsKnownServer() to tell a real record from a default one.
    ServerInfo ServerRecord(int iServerID);
    bool IsKnownServer(int iServerID);
    // An empty list can also mean that the settings gave no record.
    std::vector<ServerInfo> AllServers();

    // Progress shown by the jobs.
    void ShowBar(int iUnused = -1);
    // The unused number gives this the same signature as HideBarAndItem(), so StartRegistered()
    // can take either one as pfnHide.
    void HideBar(int iUnused = -1);
    void ShowBarAndItem(int iProjectID);
    void HideBarAndItem(int iProjectID);
    void SendProgress(long iTaskID, unsigned long iValue, const wchar_t* pPrefix, const std::string& sName);
    void SendAlert(EREM_RefreshCode eCode, int iInterfaceID, const wchar_t* pMessage, const std::string& sInformative);

    // Uploads.
    bool StartUpload(std::unique_ptr<CUploadJob> pRecord, EUploadKind eKind, int iNodeID, ENodeType eType, int iServerID,
                     const std::string& sRemotePath, const std::vector<SElementInfo>& vItems);
    // Success and failure share this method; bOk separates them, and the error values matter for
    // the failure.
    void UploadEnded(long iTaskID, EUploadKind eKind, bool bOk, int iErrorCode, const std::string& sErrorText);
    bool UploadResponse(EUploadKind eKind, bool bOk);
    void CheckEnded(long iTaskID, bool bOk);

    // Listings and downloads.
    bool StartListing(Params* pRecord, PFN_JobFinish pfnFinish, PFN_JobFail pfnFail, const std::string& sRemotePath,
                      int iServerID, long& lTaskID);
    void ListingEnded(long iTaskID, bool bForPSC, bool bOk, int iErrorCode, const std::string& sErrorText);
    void DownloadFailed(int iInterfaceID, int iErrorCode, const std::string& sErrorText);

public:
    // The jobs' callbacks.
    static void cbUploadProjectFinish(void*, long, int);
    static void cbUploadProjectUpdate(void*, long, unsigned long);
    static void cbUploadProjectFail(void*, long, int, int, std::string);
    static void cbUploadProjectCancel(void*, long);
    static void cbUploadFolderFinish(void*, long, int);
    static void cbUploadFolderUpdate(void*, long, unsigned long);
    static void cbUploadFolderFail(void*, long, int, int, std::string);
    static void cbUploadFolderCancel(void*, long);
    static void cbUploadFileFinish(void*, long, int);
    static void cbUploadFileUpdate(void*, long, unsigned long);
    static void cbUploadFileFail(void*, long, int, int, std::string);
    static void cbUploadFileCancel(void*, long);
    static void cbCheckRemotePathFinish(void*, long, int);
    // The path check declares no update callback, so it has no progress function of its own.
    static void cbCheckRemotePathFail(void*, long, int, int, std::string);
    static void cbCheckRemotePathCancel(void*, long);
    static void cbGetDirLisForPSCFinish(void*, long, int);
    static void cbGetDirLisForPSCFail(void*, long, int, int, std::string);
    static void cbGetDirLisForANPFFSFinish(void*, long, int);
    static void cbGetDirLisForANPFFSFail(void*, long, int, int, std::string);
    // This listing declares only a finish callback, while the two above have a fail callback too.
    static void cbGetDirLisForProjectLoadFinish(void*, long, int);
    static void cbAddProjectFromServerFinish(void*, long, int);
    static void cbAddProjectFromServerUpdate(void*, long, unsigned long);
    static void cbAddProjectFromServerFail(void*, long, int, int, std::string);
    static void cbAddProjectFromServerCancel(void*, long);
    static void cbAddProjectFromWebsiteFinish(void*, long, int);
    static void cbAddProjectFromWebsiteUpdate(void*, long, unsigned long);
    static void cbAddProjectFromWebsiteFail(void*, long, int, int, std::string);
    static void cbAddProjectFromWebsiteCancel(void*, long);

private:
    // Set by Init() and cleared by Done(). While it is false, RegisterCallback(), Clear() and
    // InitCommHelper() refuse to work.
    bool m_bInitialized;
    std::string m_sLastError;
    // Belongs together with m_pUserParam, which is handed back as first argument of each report;
    // set both at once.
    PFN_RefreshCallback<EREM_RefreshCode> m_pfnRefresh;
    void* m_pUserParam;
    // Filled by the constructor with the default object and not replaceable by null.
    std::unique_ptr<RemoteNeighbours> m_pNeighbours;
    std::map<int, SProjectRemoteInfo> m_mProjects;
    // The key needs the node type beside the id. m_mTaskNodes holds the opposite direction, so a
    // change to one map needs its match in the other.
    std::map<std::pair<int, ENodeType>, int> m_mNodeTasks;
    std::map<int, SItemInfo> m_mTaskNodes;
    std::map<long, SJob> m_mJobs;
    // Web-site jobs out at the hidden page scanner, not yet tasks.
    std::list<std::unique_ptr<CAddPFWebsite>> m_lWaitingSites;
    // A raw pointer, null until InitCommHelper(). The unique_ptr members do not cover it, so it
    // must be released explicitly.
    MyCommHelper* m_pHelper;
    // This and m_iConfProjectID are 0 after construction, Init() and Clear(), unlike the -1 that
    // the job records start with.
    int m_iConfInterfaceID;
    int m_iConfProjectID;
};
