/*
 * Turns the remote manager's requests into tasks of the Porterly engine and passes the engine's
 * reports back. Transfers and listings go through QueueTask, while a web site gets its own path
 * because it runs a wget command. Both paths fill the task completely, set this object as its user
 * data and then add it. The static callbacks recover the object from that pointer and call the
 * registered functions. The remaining overrides answer the engine's questions about servers and
 * settings.
 */
#include "MyCommHelper.h"

#include "ProjectBinder.h"
#include "SettingsBinder.h"
#include "ServersInfo.h"
#include "TraceSystem.h"
#include "WideText.h"

#include "MainThreadHop.h"

#include <cassert>
#include <cstdio>

namespace
{
// No -K: the backups of the converted pages would land in the new project
// beside the site's own files.
const char* DownloadOptions(int iType)
{
    switch (iType)
    {
    case 0:
        return "-A.html";
    case 1:
        return "-E -H -p";
    default:
        // Every type other than 0 and 1 ends here, negative values included, so a request always
        // gets some options.
        return "-m -E";
    }
}
}

MyCommHelper::MyCommHelper(bool bVerbose, const char* pLogPath)
    : m_pStandardEngine(nullptr)
    , m_pfnUpdate(nullptr)
    , m_pfnFinish(nullptr)
    , m_pUpdateUser(nullptr)
    , m_pFinishUser(nullptr)
{
    Init(10);
    TraceSystem& trace = TraceSystem::GetInstance();
    // A null log path becomes an empty text first, since a std::string must not be built from a
    // null pointer.
    trace.Init(bVerbose, nullptr, "LW", Utf8ToWide(pLogPath != nullptr ? pLogPath : ""), true, bVerbose, false, true);
    trace.SetVerboseMode(bVerbose);
}

MyCommHelper::~MyCommHelper()
{
    // Release() is called here, while the overrides of this class can still be reached; in the
    // base destructor virtual calls would no longer lead to them. The FTP engine is deleted
    // afterwards because GetFtpEngine() gives out its bare pointer. It may still be null, which
    // delete accepts.
    Release();
    delete m_pStandardEngine;
}

void MyCommHelper::RegisterUpdateCallback(PFN_HelperUpdate pfnUpdate, void* pUser)
{
    m_pfnUpdate = pfnUpdate;
    m_pUpdateUser = pUser;
}

void MyCommHelper::RegisterFinishCallback(PFN_HelperFinish pfnFinish, void* pUser)
{
    m_pfnFinish = pfnFinish;
    m_pFinishUser = pUser;
}

void MyCommHelper::cbPorterlyUpdateHelper(long iTaskId, unsigned long iValue, void* pUser)
{
    MyCommHelper* self = static_cast<MyCommHelper*>(pUser);
    // Reports that come before a callback is registered, or after it was set to null, are dropped.
    if (self->m_pfnUpdate != nullptr)
        self->m_pfnUpdate(self->m_pUpdateUser, iTaskId, iValue);
}

void MyCommHelper::cbPorterlyFinishedHelper(long iTaskId, int iResult, void* pUser)
{
    MyCommHelper* self = static_cast<MyCommHelper*>(pUser);
    if (self->m_pfnFinish != nullptr)
        self->m_pfnFinish(self->m_pFinishUser, iTaskId, iResult);
}

ServerInfo MyCommHelper::GetServer(int iServerId)
{
    // The settings store belongs to the main thread; tasks carry a copy.
    assert(MainThreadHop::IsMainThread());
    // The id -2 means the helper's own record, which needs no settings lookup.
    if (iServerId == -2)
        return m_ownServer;
    void* pRecord = nullptr;
    SettingsBinder* pSettings = SettingsBinder::GetThis();
    // When the binder, the lookup or the record is missing, the answer is a default ServerInfo and
    // not an error.
    if (pSettings == nullptr || !pSettings->GetInfo(ESM_Servers, pRecord) || pRecord == nullptr)
        return ServerInfo();
    return static_cast<ServersInfo*>(pRecord)->GetServerById(iServerId);
}

std::string MyCommHelper::GetProxyUrl(const ServerInfo&)
{
    return std::string();
}

bool MyCommHelper::GetIncludeHidden()
{
    return false;
}

bool MyCommHelper::GetAutoPassive()
{
    return true;
}

FtpWorkerEngine* MyCommHelper::GetFtpEngine()
{
    // The engine is made on the first request and shared by all later ones; it stays this object's
    // property.
    if (m_pStandardEngine == nullptr)
        m_pStandardEngine = new FtpWorkerEngine(1);
    return m_pStandardEngine;
}

std::string MyCommHelper::GetAppId()
{
    return "LOOMWRIGHT";
}

bool MyCommHelper::GetServerCredentials(ServerInfo&)
{
    return true;
}

int MyCommHelper::GetTransferType()
{
    return 2;
}

bool MyCommHelper::QueueTask(int iTaskType, int iServerId, const std::string& sRemote, const std::string& sLocal,
                             const std::vector<SElementInfo>* pItems, long& iTaskId)
{
    const ServerInfo server = GetServer(iServerId);
    PorterlyDat* pTask = CreateTaskDat(iTaskType, server, nullptr, nullptr, -1);
    // On this path iTaskId is not written. When AddTask refuses the task, iTaskId does receive the
    // negative answer.
    if (pTask == nullptr)
        return false;
    pTask->SetRemote(Utf8ToWide(sRemote), std::wstring());
    pTask->SetLocal(Utf8ToWide(sLocal), std::wstring());
    if (pItems != nullptr)
    {
        pTask->ResizeFileList(pItems->size());
        for (size_t i = 0; i < pItems->size(); ++i)
        {
            const SElementInfo& item = (*pItems)[i];
            // The time is widened to 64 bits before the multiplication: 1700000000 becomes
            // 1700000000000, which does not fit in 32 bits.
            const int64_t iDateMs = static_cast<int64_t>(item.iModificationTime) * 1000;
            pTask->GetFileInfo(i).Init(Utf8ToWide(item.sPath), item.uSize, iDateMs, item.bIsFolder, false, -1, false);
        }
    }
    pTask->SetUploadOption(iTaskType == EPT_Upload);
    pTask->SetUserData(this);
    // User data and callbacks are set before AddTask, so the task is complete by the time the
    // engine holds it.
    pTask->SetCallbacks(&MyCommHelper::cbPorterlyUpdateHelper, &MyCommHelper::cbPorterlyFinishedHelper);
    iTaskId = AddTask(pTask);
    return iTaskId >= 0;
}

bool MyCommHelper::DownloadFilesOrFolders(const SDownloadFilesOrFolders& request, long& iTaskId)
{
    return QueueTask(EPT_Download, request.iServerId, request.sRemotePath, request.sLocalPath, &request.vItems, iTaskId);
}

bool MyCommHelper::UploadFilesOrFolders(const SUploadFilesOrFolders& request, long& iTaskId)
{
    return QueueTask(EPT_Upload, request.iServerId, request.sRemotePath, std::string(), &request.vItems, iTaskId);
}

bool MyCommHelper::GetDirectoryListing(const SDirectoryList& request, long& iTaskId)
{
    return QueueTask(EPT_Listing, request.iServerId, request.sRemotePath, std::string(), nullptr, iTaskId);
}

std::vector<std::string> MyCommHelper::WgetCommand(const std::string& sWget, const SDownloadWebsite& request)
{
    std::string sAddress = request.sSiteAddress;
    if (sAddress.compare(0, 7, "http://") != 0 && sAddress.compare(0, 8, "https://") != 0)
        sAddress = "http://" + sAddress;
    // With -nH wget makes no folder named after the host, so the pages land directly below the
    // folder given to -P.
    std::vector<std::string> vWords = {sWget, "-e", "robots=off", "-k", "-nH", "-P", request.sLocalFolder};
    const std::string sOptions = DownloadOptions(request.iDownloadType);
    size_t iFrom = 0;
    // Cuts the options at the blanks, one word each. For "-E -H -p" the ends are 2, 5 and 8,
    // giving "-E", "-H" and "-p"; iFrom then is 9, past the size of 8, and the loop stops.
    while (iFrom < sOptions.size())
    {
        size_t iEnd = sOptions.find(' ', iFrom);
        if (iEnd == std::string::npos)
            iEnd = sOptions.size();
        vWords.push_back(sOptions.substr(iFrom, iEnd - iFrom));
        iFrom = iEnd + 1;
    }
    // Ends wget's options, so the word after it is read as an address.
    vWords.push_back("--");
    vWords.push_back(sAddress);
    return vWords;
}

bool MyCommHelper::DownloadWebsite(const SDownloadWebsite& request, long& iTaskId)
{
    std::string sWget;
    ProjectBinder* pProject = ProjectBinder::GetThis();
    if (pProject != nullptr)
        pProject->GetWgetExec(sWget);
    std::vector<std::string> vCommand = WgetCommand(sWget, request);
    std::string sLine;
    // The joined line is only for the printed trace. The task gets the separate words, so a folder
    // name with blanks stays one argument.
    for (const std::string& sWord : vCommand)
        sLine += (sLine.empty() ? "" : " ") + sWord;
    printf("DownloadType = %d\n%s\n", request.iDownloadType, TraceSystem::RedactLine(sLine).c_str());
    PorterlyDat* pTask = CreateTaskDat(EPT_Website, m_ownServer, nullptr, nullptr, -1);
    if (pTask == nullptr)
        return false;
    pTask->SetLocal(Utf8ToWide(request.sLocalFolder), std::wstring());
    pTask->SetRemote(Utf8ToWide(request.sSiteAddress), std::wstring());
    pTask->SetCommand(vCommand);
    pTask->SetUserData(this);
    pTask->SetCallbacks(&MyCommHelper::cbPorterlyUpdateHelper, &MyCommHelper::cbPorterlyFinishedHelper);
    iTaskId = AddTask(pTask);
    return iTaskId >= 0;
}
