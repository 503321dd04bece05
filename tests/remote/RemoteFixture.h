#pragma once

#include "CoreFixture.h"
#include "MyCommHelper.h"
#include "RemoteManager.h"
#include "ServerInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// What a remote code carried, copied while its record was alive.
struct SRemoteCode
{
    int iCode = -1;
    int iInterfaceID = -1;
    std::string sMessage;
    std::string sDefaultButton;
    std::string sInformative;
    int iErrorCode = 0;
    std::string sErrorText;
    std::vector<std::string> vNames;
    std::string sAddress;
    int iServerID = -2;
    std::string sRemotePath;
    size_t uServers = 0;
};

// The remote manager's neighbours, recorded in one event list shared with
// its codes; settings come from the running core.
class RecordingRemoteNeighbours : public RemoteNeighbours
{
public:
    struct SLog
    {
        std::vector<std::string> vEvents;
        std::vector<SRemoteCode> vCodes;
        std::vector<CAddPFWebsite*> vRendered;
        std::map<int, std::string> mRelativePaths;
        std::map<int, std::string> mNodeNames;
        bool bOffMainThread = false;
        std::string sLogPath;
        // Runs inside a completion, before it is logged.
        std::function<void(const std::string&)> fnOnEvent;
        void Add(const std::string& sEvent);
        // Forgets the events and codes so far.
        void Reset();
    };

    explicit RecordingRemoteNeighbours(SLog& log) : m_log(log) {}

    bool RenderWebsiteInHiddenWebview(CAddPFWebsite* pJob) override;
    bool GetCommLogFile(std::string& sPath) override;
    bool GetPathRelativeToProject(int iProjectID, int iNodeID, ENodeType eType, std::string& sPath) override;
    bool GetNodeName(int iNodeID, ENodeType eType, std::string& sName) override;
    bool ShowAndStartProgressBar() override;
    bool HideAndStopProgressBar() override;
    bool ShowTaskBarMessage() override;
    bool SendTaskBarMessage(const wxString& sText, bool bClickable) override;
    bool HideTaskBarMessage() override;
    bool ShowAndStartProgressForItem(int iProjectID, int iNodeID, ENodeType eType) override;
    bool HideAndStopProgressForItem(int iProjectID, int iNodeID, ENodeType eType) override;
    bool UploadProjectRemoteResponse(bool bOk) override;
    bool UploadFolderRemoteResponse(bool bOk) override;
    bool UploadFileRemoteResponse(bool bOk) override;
    bool AddProjectFromServerRemoteOK(int iInterfaceID, const std::string& sLocalPath, std::vector<SElementInfo>& vItems,
                                      int iProjectID) override;
    bool AddProjectFromServerRemoteCancel(int iInterfaceID, const std::string& sLocalPath, int iProjectID) override;
    bool AddProjectFromWebsiteRemoteOK(int iInterfaceID, const std::string& sLocalFolder, int iProjectID) override;
    bool AddProjectFromWebsiteRemoteCancel(int iInterfaceID, const std::string& sLocalFolder, int iProjectID) override;

private:
    SLog& m_log;
};

// A headless core, and a remote manager of the test's own whose neighbours
// and codes are recorded. The settings' server list holds what the test stores.
class RemoteTest : public CoreTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the servers; their ids in the same order.
    std::vector<int> StoreServers(std::vector<ServerInfo> vServers);
    static ServerInfo HostedServer();
    // The events without the progress messages' texts: a run of them is one "progress".
    std::vector<std::string> Events(bool bKeepProgress = false) const;
    // The same without progress: a failing transfer may or may not have begun a file.
    std::vector<std::string> EventsWithoutProgress() const;
    bool PumpUntilEvent(const std::string& sEvent, int iSeconds = 30);
    PorterlyDat* Task(long iTaskID);
    size_t CountEvent(const std::string& sPrefix) const;

    static bool OnRefresh(void* pUser, EREM_RefreshCode eCode, void* pRecord);

    RecordingRemoteNeighbours::SLog m_log;
    std::unique_ptr<RemoteManager> m_pManager;
};
