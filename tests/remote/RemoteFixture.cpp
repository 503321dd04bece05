/*
 * Sets up a RemoteManager on a started core and records what it tells the rest of the program.
 * Calls to its neighbours and its refresh codes go into one log as short strings in the order they
 * arrive, so a test can compare a whole sequence such as "bar+", "msg+", "code 9". The data behind
 * a refresh code is copied during the callback and kept beside the events. Callback and neighbours
 * are in place before the communication helper starts, and teardown removes the manager before the
 * core. The remaining helpers store servers, wait for events and give access to a task.
 */
#include "RemoteFixture.h"

#include "EFtpWorkerProtocols.h"
#include "MainThreadHop.h"
#include "SRemoteCodeRecords.h"
#include "ServersInfo.h"
#include "SettingsBinder.h"
#include "WideText.h"
#include "WxConsole.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
std::string Flag(bool b)
{
    return b ? "1" : "0";
}

// The type is written as its number, so project 3, node 45 and a type of value 1 give "3 45 1".
std::string Node(int iProjectID, int iNodeID, ENodeType eType)
{
    return std::to_string(iProjectID) + " " + std::to_string(iNodeID) + " " + std::to_string(eType);
}

// The code alone says which structure the untyped pointer leads to, so each case must cast to the
// matching one. The fields are copied out, and a test can read them long after the callback has
// returned.
SRemoteCode Copy(EREM_RefreshCode eCode, void* pRecord)
{
    SRemoteCode code;
    code.iCode = eCode;
    switch (eCode)
    {
    case EREM_ShowServerManagementDialog:
    {
        auto* p = static_cast<SShowServerManagementDialog*>(pRecord);
        code.iInterfaceID = p->iInterfaceID;
        // Only the number of servers is kept, not the list.
        code.uServers = p->vServers.size();
        break;
    }
    case EREM_ShowProjectServersConfDialog:
    {
        auto* p = static_cast<SShowProjectServersConfDialog*>(pRecord);
        code.iInterfaceID = p->iInterfaceID;
        code.iServerID = p->iServerID;
        code.sRemotePath = p->sRemotePath;
        code.uServers = p->vServers.size();
        break;
    }
    case EREM_LoadFileInfoListInPSC:
    case EREM_LoadFileInfoListInSSD:
        // Folders get a trailing slash, so a folder "site" and a file "a.txt" are recorded as
        // "site/" and "a.txt".
        for (const FtpFileInfo& entry : *static_cast<SDirectoryListResult*>(pRecord)->pFileList)
            code.vNames.push_back(WideToUtf8(entry.GetName()) + (entry.IsFolder() ? "/" : ""));
        break;
    case EREM_TreatFailInPSC:
    case EREM_TreatFailInSSD:
    {
        auto* p = static_cast<SDirectoryListFail*>(pRecord);
        code.iInterfaceID = p->iInterfaceID;
        code.iErrorCode = p->iErrorCode;
        code.sErrorText = p->sErrorText;
        break;
    }
    case EREM_ShowMultipleVantryOperations:
    {
        auto* p = static_cast<SShowMultipleVantryOperations*>(pRecord);
        code.sMessage = p->messageText;
        code.sDefaultButton = p->defaultButton;
        code.sInformative = p->informativeText;
        break;
    }
    case EREM_OpenUrlInBrowser:
        code.sAddress = static_cast<SopenUrlInBrowser*>(pRecord)->sAddress;
        break;
    // Every code without a case of its own is read as an alert. A new code with a different record
    // needs its own case, or its memory would be read as the wrong type.
    default:
    {
        auto* p = static_cast<SShowAlert*>(pRecord);
        code.iInterfaceID = p->iInterfaceID;
        code.sMessage = p->messageText;
        code.sDefaultButton = p->defaultButton;
        code.sInformative = p->informativeText;
        break;
    }
    }
    return code;
}
} // namespace

void RecordingRemoteNeighbours::SLog::Add(const std::string& sEvent)
{
    if (!MainThreadHop::IsMainThread())
        bOffMainThread = true;
    // The hook runs before the event is stored, so it does not find the event in the list yet.
    // Whatever it causes to be logged comes out ahead of that event.
    if (fnOnEvent)
        fnOnEvent(sEvent);
    vEvents.push_back(sEvent);
}

// Only the recorded lists are emptied. The off-thread flag, the hook, the log path and the
// prepared names and paths stay as they were.
void RecordingRemoteNeighbours::SLog::Reset()
{
    vEvents.clear();
    vCodes.clear();
    vRendered.clear();
}

bool RecordingRemoteNeighbours::RenderWebsiteInHiddenWebview(CAddPFWebsite* pJob)
{
    // The job is stored before the event is logged, so a hook waiting for "render" can already
    // find it. Nothing is rendered here, and the test must bring the job to its end itself.
    m_log.vRendered.push_back(pJob);
    m_log.Add("render " + pJob->m_sSiteAddress);
    return true;
}

bool RecordingRemoteNeighbours::GetCommLogFile(std::string& sPath)
{
    sPath = m_log.sLogPath;
    return true;
}

bool RecordingRemoteNeighbours::GetPathRelativeToProject(int, int iNodeID, ENodeType, std::string& sPath)
{
    // Answers come from what the test prepared for this node id. An unknown node gives false and
    // leaves sPath as it was.
    auto it = m_log.mRelativePaths.find(iNodeID);
    if (it == m_log.mRelativePaths.end())
        return false;
    sPath = it->second;
    return true;
}

bool RecordingRemoteNeighbours::GetNodeName(int iNodeID, ENodeType, std::string& sName)
{
    auto it = m_log.mNodeNames.find(iNodeID);
    if (it == m_log.mNodeNames.end())
        return false;
    sName = it->second;
    return true;
}

bool RecordingRemoteNeighbours::ShowAndStartProgressBar()
{
    m_log.Add("bar+");
    return true;
}

bool RecordingRemoteNeighbours::HideAndStopProgressBar()
{
    m_log.Add("bar-");
    return true;
}

bool RecordingRemoteNeighbours::ShowTaskBarMessage()
{
    m_log.Add("msg+");
    return true;
}

bool RecordingRemoteNeighbours::SendTaskBarMessage(const wxString& sText, bool bClickable)
{
    // A clickable message is marked at its end, so the text "Done" is logged as "msg:Done" or
    // "msg:Done (link)".
    m_log.Add("msg:" + std::string(sText.ToUTF8().data()) + (bClickable ? " (link)" : ""));
    return true;
}

bool RecordingRemoteNeighbours::HideTaskBarMessage()
{
    m_log.Add("msg-");
    return true;
}

bool RecordingRemoteNeighbours::ShowAndStartProgressForItem(int iProjectID, int iNodeID, ENodeType eType)
{
    m_log.Add("item+ " + Node(iProjectID, iNodeID, eType));
    return true;
}

bool RecordingRemoteNeighbours::HideAndStopProgressForItem(int iProjectID, int iNodeID, ENodeType eType)
{
    m_log.Add("item- " + Node(iProjectID, iNodeID, eType));
    return true;
}

bool RecordingRemoteNeighbours::UploadProjectRemoteResponse(bool bOk)
{
    m_log.Add("project-response " + Flag(bOk));
    return true;
}

bool RecordingRemoteNeighbours::UploadFolderRemoteResponse(bool bOk)
{
    m_log.Add("folder-response " + Flag(bOk));
    return true;
}

bool RecordingRemoteNeighbours::UploadFileRemoteResponse(bool bOk)
{
    m_log.Add("file-response " + Flag(bOk));
    return true;
}

bool RecordingRemoteNeighbours::AddProjectFromServerRemoteOK(int iInterfaceID, const std::string& sLocalPath,
                                                             std::vector<SElementInfo>& vItems, int iProjectID)
{
    // Each item's path is added after a space, in the order received. For project 7 with items a
    // and b the event ends in "7 a b", and without items it ends at the project id.
    std::string sItems;
    for (const SElementInfo& item : vItems)
        sItems += " " + item.sPath;
    m_log.Add("server-ok " + std::to_string(iInterfaceID) + " " + sLocalPath + " " + std::to_string(iProjectID) + sItems);
    return true;
}

bool RecordingRemoteNeighbours::AddProjectFromServerRemoteCancel(int iInterfaceID, const std::string& sLocalPath,
                                                                 int iProjectID)
{
    m_log.Add("server-cancel " + std::to_string(iInterfaceID) + " " + sLocalPath + " " + std::to_string(iProjectID));
    return true;
}

bool RecordingRemoteNeighbours::AddProjectFromWebsiteRemoteOK(int iInterfaceID, const std::string& sLocalFolder,
                                                              int iProjectID)
{
    m_log.Add("website-ok " + std::to_string(iInterfaceID) + " " + sLocalFolder + " " + std::to_string(iProjectID));
    return true;
}

bool RecordingRemoteNeighbours::AddProjectFromWebsiteRemoteCancel(int iInterfaceID, const std::string& sLocalFolder,
                                                                  int iProjectID)
{
    m_log.Add("website-cancel " + std::to_string(iInterfaceID) + " " + sLocalFolder + " " + std::to_string(iProjectID));
    return true;
}

void RemoteTest::SetUp()
{
    ASSERT_TRUE(StartCore(m_recorder));
    m_log.sLogPath = m_env.Root() + "CommLogFile.txt";
    m_pManager = std::make_unique<RemoteManager>();
    ASSERT_TRUE(m_pManager->Init());
    // This and the neighbours are set before the helper is started, so whatever the start reports
    // is already recorded.
    m_pManager->RegisterCallback(&RemoteTest::OnRefresh, this);
    m_pManager->SetNeighbours(std::make_unique<RecordingRemoteNeighbours>(m_log));
    ASSERT_TRUE(m_pManager->InitCommHelper());
}

void RemoteTest::TearDown()
{
    // The manager refers to this fixture through its callback and to the log through its
    // neighbours, and it runs on the core. It therefore has to go while all of them still exist.
    m_pManager.reset();
    CoreTest::TearDown();
}

bool RemoteTest::OnRefresh(void* pUser, EREM_RefreshCode eCode, void* pRecord)
{
    RemoteTest* self = static_cast<RemoteTest*>(pUser);
    // The copy is stored first, so whoever reacts to the "code" event finds its record as the last
    // one in vCodes.
    self->m_log.vCodes.push_back(Copy(eCode, pRecord));
    self->m_log.Add("code " + std::to_string(eCode));
    return true;
}

std::vector<int> RemoteTest::StoreServers(std::vector<ServerInfo> vServers)
{
    void* pRecord = nullptr;
    EXPECT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_Servers, pRecord));
    ServersInfo* pServers = static_cast<ServersInfo*>(pRecord);
    // Ids that come with the servers are wiped. The ids returned are read back from the stored
    // list, in its order.
    for (ServerInfo& server : vServers)
        server.IDServer = -1;
    EXPECT_TRUE(pServers->SetServerList(vServers));
    std::vector<int> vIds;
    for (const ServerInfo& stored : pServers->GetServerList(false))
        vIds.push_back(stored.IDServer);
    return vIds;
}

ServerInfo RemoteTest::HostedServer()
{
    ServerInfo server;
    server.ServerName = "hosted";
    server.Protocol = EFWP_Vantry;
    return server;
}

// How many progress messages arrive depends on timing, so each unbroken run of them becomes one
// "progress" entry. For example "bar+", two "msg:Uploading " messages and "bar-" give "bar+",
// "progress", "bar-". Runs with another event between them stay separate.
std::vector<std::string> RemoteTest::Events(bool bKeepProgress) const
{
    std::vector<std::string> vEvents;
    for (const std::string& sEvent : m_log.vEvents)
    {
        const bool bProgress = sEvent.rfind("msg:Uploading ", 0) == 0 || sEvent.rfind("msg:Downloading ", 0) == 0;
        if (!bProgress || bKeepProgress)
            vEvents.push_back(sEvent);
        else if (vEvents.empty() || vEvents.back() != "progress")
            vEvents.push_back("progress");
    }
    return vEvents;
}

// For comparisons where even the place of the progress messages may vary. It relies on Events
// having replaced them with the "progress" entry.
std::vector<std::string> RemoteTest::EventsWithoutProgress() const
{
    std::vector<std::string> vEvents = Events();
    vEvents.erase(std::remove(vEvents.begin(), vEvents.end(), "progress"), vEvents.end());
    return vEvents;
}

// Matches by prefix, so "file-response" is found in "file-response 0". The whole log is searched
// on each pass, and an event left from an earlier step ends the wait at once unless the log was
// reset.
bool RemoteTest::PumpUntilEvent(const std::string& sEvent, int iSeconds)
{
    return WxConsole::PumpUntil(
        [&]
        {
            for (const std::string& s : m_log.vEvents)
            {
                if (s.rfind(sEvent, 0) == 0)
                    return true;
            }
            return false;
        },
        std::chrono::seconds(iSeconds));
}

// A prefix also matches longer numbers: "code 9" counts "code 90" as well.
size_t RemoteTest::CountEvent(const std::string& sPrefix) const
{
    size_t uCount = 0;
    for (const std::string& s : m_log.vEvents)
        uCount += s.rfind(sPrefix, 0) == 0 ? 1 : 0;
    return uCount;
}

// Tests use the null result as proof that a task has left the helper's list. The pointer should be
// fetched anew each time and not kept past the task's end.
PorterlyDat* RemoteTest::Task(long iTaskID)
{
    return m_pManager->GetCommHelper()->GetTaskList()->GetTask(iTaskID);
}
