/*
 * Runs one task from start to end: a listing, a download, an upload or a web site copy made by
 * wget. Run picks the branch and connects if it needs a server; the branch then plans its work,
 * moves the files one by one and reports through the task. Downloads and uploads are planned in
 * full first, so that the total is known before bytes count. A step that fails calls Fail, which
 * stores the error and returns false, and the false travels up to Run. The session, the link, the
 * last job and the byte count are shared by the steps, which therefore run one after another.
 */
#include "TaskRunner.h"

#include "CurlSession.h"
#include "EFtpWorkerProtocols.h"
#include "LocalFolder.h"
#include "Paths/Paths.h"
#include "Process/Process.h"
#include "RemoteLink.h"
#include "TraceSystem.h"
#include "WideText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Deeper than any site: a server that goes on beyond this is answering with
// made-up folders.
const size_t kDeepestWalk = 64;

// Dates are left out, so two listings with the same names, kinds and sizes in the same order give
// the same number. The NUL and the line break keep the fields apart, so that the end of one cannot
// pass for the start of the next.
size_t ListingDigest(const std::vector<SRemoteEntry>& vEntries)
{
    std::string sAll;
    for (const SRemoteEntry& entry : vEntries)
        sAll += entry.sName + '\0' + (entry.bFolder ? 'd' : 'f') + std::to_string(entry.iSize) + '\n';
    return std::hash<std::string>()(sAll);
}

// "/a/b//" gives "b". The path "/" gives an empty text, which WalkLocal then refuses as a name.
std::string LastComponent(const std::string& sPath)
{
    std::string sTrimmed = sPath;
    while (sTrimmed.size() > 1 && sTrimmed.back() == '/')
        sTrimmed.pop_back();
    const size_t iSlash = sTrimmed.rfind('/');
    return iSlash == std::string::npos ? sTrimmed : sTrimmed.substr(iSlash + 1);
}

// An empty list is a valid answer for an empty folder, so the caller has to look at sError to
// notice a failure. The names are sorted because readdir promises no order.
std::vector<std::string> FolderNames(const std::string& sPath, std::string& sError)
{
    std::vector<std::string> vNames;
    DIR* pDir = opendir(sPath.c_str());
    if (pDir == nullptr)
    {
        sError = "The local folder \"" + sPath + "\" cannot be read: " + std::strerror(errno) + ".";
        return vNames;
    }
    while (dirent* pEntry = readdir(pDir))
    {
        const std::string sName = pEntry->d_name;
        if (sName != "." && sName != "..")
            vNames.push_back(sName);
    }
    closedir(pDir);
    std::sort(vNames.begin(), vNames.end());
    return vNames;
}

// The reason wget gives for its failure: its last line that says so.
std::string WgetReason(const std::string& sTail)
{
    // Stays empty when no line matches, and RunWebsite then words a reason of its own. The words
    // looked for are English, which is why wget is run with LC_ALL set to C.
    std::string sReason;
    size_t iFrom = 0;
    while (iFrom < sTail.size())
    {
        size_t iEnd = sTail.find('\n', iFrom);
        if (iEnd == std::string::npos)
            iEnd = sTail.size();
        const std::string sLine = sTail.substr(iFrom, iEnd - iFrom);
        if (sLine.find("failed") != std::string::npos || sLine.find("ERROR") != std::string::npos ||
            sLine.find("unable") != std::string::npos || sLine.find("Invalid") != std::string::npos)
            sReason = sLine;
        iFrom = iEnd + 1;
    }
    return TraceSystem::RedactLine(sReason);
}
}

TaskRunner::TaskRunner(PorterlyDat& task, const STaskSettings& settings)
    : m_task(task)
    , m_settings(settings)
{
}

TaskRunner::~TaskRunner() = default;

// Each branch either returns true or has already called Fail, so only success is left to record
// here. The state is set before the last update, which lets the callback see how the task ended.
void TaskRunner::Run()
{
    bool bDone = false;
    const int iType = m_task.GetTaskType();
    if (iType == EPT_Website)
        bDone = RunWebsite();
    else if (m_settings.server.Protocol == EFWP_Vantry)
        bDone = Fail(EPE_HostedService, "The hosted publishing service cannot be reached from this system.");
    else if (Connect())
    {
        if (iType == EPT_Listing)
            bDone = RunListing();
        else if (iType == EPT_Download)
            bDone = RunDownload();
        else if (iType == EPT_Upload)
            bDone = RunUpload();
        else
            bDone = Fail(EPE_UnknownTask, "The task type is not known.");
    }
    if (bDone)
    {
        m_task.CompleteBytes();
        m_task.SetState(EPS_Ended);
    }
    // A task that never reached a file, such as a listing or a failed connection, still needs a
    // job for the last update to refer to.
    if (!m_bAnyJob)
        m_iLastJob = m_task.AddJob("", WideToUtf8(m_task.GetRemote()));
    // Forced, since the interval could otherwise swallow the one update that carries the final
    // state.
    Update(m_iLastJob, true);
    // The link holds a reference to the session and so goes first.
    m_pLink.reset();
    m_pSession.reset();
}

bool TaskRunner::Fail(long iCode, const std::string& sText)
{
    // Cancelling breaks the running step off with some error of its own, so the code is replaced
    // here, in one place. The text stays that of the step.
    if (m_task.IsAborted())
        iCode = EPE_Cancelled;
    m_task.SetError(iCode, sText);
    m_task.SetState(EPS_Failed);
    TraceSystem::GetInstance().Write(sText);
    return false;
}

bool TaskRunner::FailFromLink()
{
    return Fail(m_pLink->ErrorCode(), m_pLink->ErrorText());
}

void TaskRunner::Update(unsigned long iJob, bool bForce)
{
    const auto now = std::chrono::steady_clock::now();
    // Noted even when the update itself is held back, so that the next one from CountBytes or Run
    // names the newest job.
    m_iLastJob = iJob;
    if (!bForce && now - m_lastUpdate < std::chrono::milliseconds(m_settings.iUpdateIntervalMs))
        return;
    m_lastUpdate = now;
    m_task.CallUpdate(iJob);
}

bool TaskRunner::Connect()
{
    std::string sError;
    // The address must be parsed before the link is made, because the link keeps a reference to it
    // and builds its URLs from it.
    if (!m_address.Parse(m_settings.server, sError))
        return Fail(EPE_NoAddress, sError);
    m_pSession = std::make_unique<CurlSession>(m_task, m_settings);
    m_pLink = RemoteLink::Create(m_settings.server.Protocol, *m_pSession, m_address);
    m_pSession->SetProgressHook(
        [this](curl_off_t iReceived, curl_off_t iSent) { CountBytes(m_bSending ? iSent : iReceived); });
    return true;
}

// Opens the byte count of one file; EndFile closes it. Between the two m_iFileLeft says how much
// may still be counted, and outside them it is 0, so that the traffic of other requests is
// ignored.
void TaskRunner::StartFile(uint64_t iSize, bool bSending)
{
    m_iFileLeft = iSize;
    m_bSending = bSending;
}

// Listings, commands and a second try of the same file add nothing.
void TaskRunner::CountBytes(int64_t iBytes)
{
    // iBytes is taken as an increase since the last call. A negative one is raised to 0 before the
    // cast, which would turn it into a huge number. If 1000 bytes were planned and 1200 arrive,
    // only 1000 are counted.
    const uint64_t iCounted = std::min(m_iFileLeft, static_cast<uint64_t>(std::max<int64_t>(0, iBytes)));
    if (iCounted == 0)
        return;
    m_iFileLeft -= iCounted;
    m_task.AddTransferred(static_cast<double>(iCounted));
    Update(m_iLastJob, false);
}

void TaskRunner::EndFile(bool bMoved)
{
    // Brings a finished file up to its planned size: with 1000 planned and 700 counted, the
    // missing 300 are added. A failed file keeps only what was counted.
    if (bMoved && m_iFileLeft > 0)
        m_task.AddTransferred(static_cast<double>(m_iFileLeft));
    m_iFileLeft = 0;
}

std::string TaskRunner::RemoteBase() const
{
    return WideToUtf8(m_task.GetRemote());
}

// sFolder has to end with "/", as names are appended to it directly. Entries are added with the
// row's full text, so for a link the callers still need RowName to get at the name.
bool TaskRunner::ListFolder(const std::string& sFolder, std::vector<SRemoteEntry>& vEntries, bool bWalk)
{
    std::vector<SRemoteEntry> vRaw;
    if (!m_pLink->List(sFolder, vRaw))
        return FailFromLink();
    for (SRemoteEntry& entry : vRaw)
    {
        const std::string sName = RemoteNames::RowName(entry.sName);
        // These two must be dropped before the name check, which refuses them: in a walk a server
        // that lists them would otherwise fail each folder.
        if (sName == "." || sName == "..")
            continue;
        if (!RemoteNames::IsAcceptableName(sName))
        {
            // A walk fails here because leaving the item out would pass off an incomplete copy as
            // a whole one; a plain listing can do without the row.
            if (bWalk)
                return Fail(EPE_RefusedName, "The server listed the name \"" + TraceSystem::RedactLine(sName) + "\" in \"" +
                                                 sFolder + "\", which cannot be a local file name.");
            TraceSystem::GetInstance().Write("A name listed in \"" + sFolder + "\" was left out: it cannot be a file name.");
            continue;
        }
        if (!m_settings.bIncludeHidden && sName[0] == '.')
            continue;
        // A link row does not say what it leads to, so the server is asked. This comes after the
        // filters to spare the request for rows that are dropped anyway.
        if (entry.bLink)
            entry.bFolder = m_pLink->IsFolder(sFolder + sName);
        vEntries.push_back(std::move(entry));
    }
    return true;
}

bool TaskRunner::RunListing()
{
    const std::string sRemote = RemoteBase();
    if (!RemoteNames::IsSafeText(sRemote))
        return Fail(EPE_RefusedName, "The remote folder \"" + sRemote + "\" holds characters that cannot be sent.");
    std::vector<SRemoteEntry> vEntries;
    if (!ListFolder(m_address.Absolute(sRemote, true), vEntries, false))
        return false;
    std::vector<FtpFileInfo> vResult(vEntries.size());
    for (size_t i = 0; i < vEntries.size(); ++i)
    {
        const SRemoteEntry& e = vEntries[i];
        // The name goes out as listed, a link with its " -> target", and RunDownload cuts that off
        // when such an item comes back to it.
        vResult[i].Init(Utf8ToWide(e.sName), e.iSize, e.iDateMs, e.bFolder, e.bLink, -1, false);
    }
    m_task.SetResultList(std::move(vResult));
    return true;
}

bool TaskRunner::RunDownload()
{
    // With no items the task ends well, and no local folder is made.
    if (m_task.GetFileCount() == 0)
        return true;
    LocalFolder local;
    // This text is used when RunUnlessAborted does not call Open; when it does and Open fails,
    // Open's own error is reported.
    std::string sError = "The download was cancelled.";
    // The folder is made only while no cancel has thrown it away.
    if (!m_task.RunUnlessAborted([&] { return local.Open(WideToUtf8(m_task.GetLocal()), sError); }))
        return Fail(EPE_LocalWrite, sError);
    const std::string sRemote = RemoteBase();
    if (!RemoteNames::IsSafeText(sRemote))
        return Fail(EPE_RefusedName, "The remote folder \"" + sRemote + "\" holds characters that cannot be sent.");
    // The whole walk comes first, so that the total is known before the
    // first byte counts.
    std::vector<SDownloadFile> vFiles;
    bool bWalked = true;
    for (const FtpFileInfo& item : m_task.GetFileList())
    {
        const std::string sName = RemoteNames::RowName(WideToUtf8(item.GetName()));
        if (!RemoteNames::IsAcceptableRelativePath(sName))
            bWalked = Fail(EPE_RefusedName, "The item \"" + TraceSystem::RedactLine(sName) +
                                                "\" cannot be downloaded: its name cannot be a local path.");
        else
            bWalked = PlanItem(sName, item.IsFolder(), static_cast<uint64_t>(item.GetSize()), local, vFiles);
        if (!bWalked)
            break;
    }
    // After a cancel nothing more is fetched, whereas after any other stop the files planned so
    // far still are.
    if (!bWalked && m_task.IsAborted())
        return false;
    // A walk stopped on the way still brings the files met before the stop.
    for (const SDownloadFile& file : vFiles)
    {
        if (!DownloadFile(file, local))
            return false;
    }
    // False when the walk was stopped, so the task does not end as a success even if each planned
    // file arrived.
    return bWalked;
}

// Calls PlanFolder for a folder, which calls back here for each child, so the path check covers
// every level of the tree.
bool TaskRunner::PlanItem(const std::string& sRelative, bool bFolder, uint64_t iSize, LocalFolder& local,
                          std::vector<SDownloadFile>& vFiles)
{
    // Room for the temporary name the file is written under first.
    const std::string sLocalPath = local.PathOf(sRelative);
    // PATH_MAX includes the closing NUL and the suffix has 8 characters: with a limit of 4096 the
    // longest path let through has 4087.
    if (sLocalPath.size() + std::strlen("..lwpart") >= PATH_MAX)
        return Fail(EPE_LocalWrite, "The local path \"" + sLocalPath +
                                        "\" is longer than this system allows: the download stops there.");
    if (bFolder)
        return PlanFolder(sRelative, local, vFiles);
    vFiles.push_back({sRelative, iSize});
    m_task.AddTotal(static_cast<double>(iSize));
    return true;
}

bool TaskRunner::PlanFolder(const std::string& sRelative, LocalFolder& local, std::vector<SDownloadFile>& vFiles)
{
    const std::string sFolder = m_address.Absolute(ServerAddress::Join(RemoteBase(), sRelative), true);
    std::string sError;
    // Made while planning and not with the first file, so that a remote folder without files
    // exists locally too.
    if (!local.MakeFolder(sRelative, sError))
        return Fail(EPE_LocalWrite, sError);
    std::vector<SRemoteEntry> vEntries;
    if (!ListFolder(sFolder, vEntries, true))
        return false;
    const size_t iDigest = ListingDigest(vEntries);
    if (!CheckWalk(sFolder, iDigest))
        return false;
    // m_vWalk holds the folders from the chosen item down to this one. The entry is added after
    // CheckWalk, which would otherwise find the folder equal to itself, and is taken off once the
    // children are planned, so that two sibling folders with the same items are no error. A
    // failure leaves it in place, which does no harm as the walk ends there.
    m_vWalk.emplace_back(sFolder, iDigest);
    for (const SRemoteEntry& entry : vEntries)
    {
        // A link to a folder met inside a walk is not entered.
        if (entry.bLink && entry.bFolder)
            continue;
        const std::string sChild = ServerAddress::Join(sRelative, RemoteNames::RowName(entry.sName));
        if (!PlanItem(sChild, entry.bFolder, static_cast<uint64_t>(entry.iSize), local, vFiles))
            return false;
    }
    m_vWalk.pop_back();
    return true;
}

// A server that answers every folder alike, or with ever new folders, would
// keep a walk going for as long as it runs.
bool TaskRunner::CheckWalk(const std::string& sFolder, size_t iDigest)
{
    // The list holds only the folders above, so with 64 of them the 65th level is refused.
    if (m_vWalk.size() >= kDeepestWalk)
        return Fail(EPE_Endless, "The folder \"" + sFolder + "\" lies more than " + std::to_string(kDeepestWalk) +
                                     " folders deep: the download stops there.");
    // An empty folder cannot match here, since each folder above it lists at least the child that
    // led down to it.
    for (const auto& [sAbove, iAbove] : m_vWalk)
    {
        if (iAbove == iDigest)
            return Fail(EPE_Endless, "The server lists the folder \"" + sFolder + "\" with the same items as \"" + sAbove +
                                         "\", which holds it: the download stops there, as it would never end.");
    }
    return true;
}

bool TaskRunner::DownloadFile(const SDownloadFile& file, LocalFolder& local)
{
    const std::string sPath = m_address.Absolute(ServerAddress::Join(RemoteBase(), file.sRelative), false);
    // The job shows the folder with its closing slash: "/site/docs/a.txt" is reported under
    // "/site/docs/".
    const size_t iSlash = sPath.rfind('/');
    Update(m_task.AddJob(LastComponent(file.sRelative), sPath.substr(0, iSlash + 1)), false);
    m_bAnyJob = true;
    StartFile(file.iSize, false);
    const bool bReceived = m_pLink->Download(sPath, local, file.sRelative);
    // Called on failure too, so that m_iFileLeft is back at 0 before the next request.
    EndFile(bReceived);
    return bReceived || FailFromLink();
}

bool TaskRunner::RunUpload()
{
    SUploadPlan plan;
    // Planning touches local files only, so a bad name or an unreadable folder stops the task
    // before anything is sent.
    if (!PlanUpload(plan))
        return false;
    for (const std::string& sFolder : plan.vEmptyFolders)
    {
        if (!m_pLink->MakeFolder(sFolder))
            return FailFromLink();
    }
    for (const SUploadFile& file : plan.vFiles)
    {
        if (!UploadFile(file))
            return false;
    }
    return true;
}

bool TaskRunner::PlanUpload(SUploadPlan& plan)
{
    const std::string sRemote = RemoteBase();
    if (!RemoteNames::IsSafeText(sRemote))
        return Fail(EPE_RefusedName, "The remote folder \"" + sRemote + "\" holds characters that cannot be sent.");
    const std::string sFolder = m_address.Absolute(sRemote, true);
    for (const FtpFileInfo& item : m_task.GetFileList())
    {
        const std::string sLocal = WideToUtf8(item.GetName());
        // Only absolute local paths are taken, as a relative one would depend on the process's
        // current folder.
        if (!RemoteNames::IsSafeText(sLocal) || sLocal.empty() || sLocal[0] != '/')
            return Fail(EPE_RefusedName, "The local item \"" + TraceSystem::RedactLine(sLocal) + "\" cannot be uploaded.");
        // A new chain for each item: the chain is about loops inside one tree, and an item may
        // well be listed beside its own parent.
        std::vector<std::pair<dev_t, ino_t>> vChain;
        if (!WalkLocal(sLocal, sFolder, vChain, plan))
            return false;
    }
    return true;
}

// Adds a file to the plan, or goes down into a folder. sFolder is the remote folder that will
// receive the item and ends with "/".
bool TaskRunner::WalkLocal(const std::string& sPath, const std::string& sFolder,
                           std::vector<std::pair<dev_t, ino_t>>& vChain, SUploadPlan& plan)
{
    const std::string sName = LastComponent(sPath);
    if (!RemoteNames::IsAcceptableName(sName))
        return Fail(EPE_RefusedName, "The local item \"" + TraceSystem::RedactLine(sPath) + "\" has a name that cannot be sent.");
    struct stat st;
    // stat follows links, so a linked file is sent with its content and a linked folder is
    // entered. That is what makes the loop check further down necessary.
    if (stat(sPath.c_str(), &st) != 0)
        return Fail(EPE_LocalMissing, "The local item \"" + sPath + "\" cannot be found.");
    if (!S_ISDIR(st.st_mode))
    {
        plan.vFiles.push_back({sPath, sFolder, sName, static_cast<uint64_t>(st.st_size)});
        m_task.AddTotal(static_cast<double>(st.st_size));
        return true;
    }
    // Device and inode together name a folder whatever path led to it. If it is already in the
    // chain, a link has led back to a folder above, and it is passed over without an error.
    const std::pair<dev_t, ino_t> self(st.st_dev, st.st_ino);
    if (std::find(vChain.begin(), vChain.end(), self) != vChain.end())
        return true;
    vChain.push_back(self);
    std::string sError;
    const std::vector<std::string> vNames = FolderNames(sPath, sError);
    if (!sError.empty())
        return Fail(EPE_LocalMissing, sError);
    const std::string sInside = sFolder + sName + "/";
    // The counts are compared after the children are walked, to see whether anything below was
    // planned.
    const size_t iFilesBefore = plan.vFiles.size();
    const size_t iFoldersBefore = plan.vEmptyFolders.size();
    for (const std::string& sChild : vNames)
    {
        if (!m_settings.bIncludeHidden && sChild[0] == '.')
            continue;
        if (!WalkLocal(sPath + "/" + sChild, sInside, vChain, plan))
            return false;
    }
    // Taken off again so that the chain holds only folders above the current one; a folder reached
    // by two separate paths is sent twice.
    vChain.pop_back();
    // Files make their folders on the way; a folder without any needs its own.
    if (plan.vFiles.size() == iFilesBefore && plan.vEmptyFolders.size() == iFoldersBefore)
        plan.vEmptyFolders.push_back(sInside);
    return true;
}

bool TaskRunner::UploadFile(const SUploadFile& file)
{
    if (!RemoteNames::IsSafeText(file.sFolder))
        return Fail(EPE_RefusedName, "The remote folder \"" + file.sFolder + "\" holds characters that cannot be sent.");
    // The job is added before the file is opened, so that a file which cannot be read is still the
    // one named in the last update.
    Update(m_task.AddJob(file.sName, file.sFolder), false);
    m_bAnyJob = true;
    const int fd = open(file.sLocal.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fail(EPE_LocalMissing, "The local file \"" + file.sLocal + "\" cannot be read: " + std::strerror(errno) + ".");
    struct stat st;
    // The file may have changed since it was planned, so the size is taken again from the open
    // descriptor.
    const uint64_t iSize = fstat(fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : file.iSize;
    // The count uses the planned size, not the new one, because that is what WalkLocal added to
    // the total.
    StartFile(file.iSize, true);
    const bool bSent = m_pLink->Upload(fd, iSize, file.sFolder, file.sName);
    EndFile(bSent);
    // The descriptor belongs to this method and is closed whether or not the upload succeeded.
    close(fd);
    return bSent || FailFromLink();
}

// Takes the finished wget command from the task, runs it and judges the result by its exit status
// and by the number of saved files seen in its output. No session or link is made for this task
// type.
bool TaskRunner::RunWebsite()
{
    const std::vector<std::string>& vCommand = m_task.GetCommand();
    if (vCommand.empty() || vCommand[0].empty())
        return Fail(EPE_Wget, "The web site cannot be downloaded: wget is not installed.");
    const std::string sFolder = WideToUtf8(m_task.GetLocal());
    // The folder is made only while no cancel has thrown it away: a cancel
    // that came first has already removed what the download would fill.
    if (!m_task.RunUnlessAborted([&] { return Paths::MakeFolder(sFolder, 0755); }))
    {
        if (m_task.IsAborted())
            return Fail(EPE_Cancelled, "The web site download was cancelled.");
        return Fail(EPE_LocalWrite, "The local folder \"" + sFolder + "\" cannot be made.");
    }
    auto pProcess = std::make_shared<Process>(vCommand);
    // Both OnWgetOutput and WgetReason look for English words, which a translated wget would not
    // print.
    pProcess->SetVariable("LC_ALL", std::string("C"));
    pProcess->KeepOutput(Process::EPO_KeepTail, 16384);
    std::string sPending;
    int iSaved = 0;
    // The handler writes to sPending and iSaved by reference, so both have to live until Run has
    // returned.
    pProcess->SetOutputHandler([&](const char* pData, size_t iLength) { OnWgetOutput(pData, iLength, sPending, iSaved); });
    // The task holds the process only while it runs, hence the null right after Run on success and
    // failure alike.
    m_task.SetProcess(pProcess);
    SProcessResult result;
    const bool bStarted = pProcess->Run(result);
    m_task.SetProcess(nullptr);
    if (!bStarted)
        return Fail(EPE_Wget, "The web site cannot be downloaded: wget did not start (" + result.sStartError + ").");
    // Looked at before the exit status, since a wget that was stopped would otherwise be reported
    // as a failed download.
    if (result.bCancelled || m_task.IsAborted())
        return Fail(EPE_Cancelled, "The web site download was cancelled.");
    // Status 8 is wget's answer when a server returned an error for some request, which a single
    // dead link is enough to cause. At least one saved file is required, so even status 0 fails
    // when nothing was saved.
    if (result.bExited && iSaved > 0 && (result.iExitStatus == 0 || result.iExitStatus == 8))
    {
        if (result.iExitStatus == 8)
            TraceSystem::GetInstance().Write("Some pages of the web site answered with an error; the others were downloaded.");
        return true;
    }
    std::string sReason = WgetReason(result.sOutput);
    if (sReason.empty())
        sReason = iSaved == 0 ? "nothing was downloaded" : "wget ended with status " + std::to_string(result.iExitStatus);
    return Fail(EPE_Wget, "The web site download failed: " + sReason);
}

// Output comes in pieces that may end in the middle of a line. The pieces are collected in
// sPending, and only complete lines are taken out and looked at.
void TaskRunner::OnWgetOutput(const char* pData, size_t iLength, std::string& sPending, int& iSaved)
{
    sPending.append(pData, iLength);
    size_t iEnd;
    while ((iEnd = sPending.find('\n')) != std::string::npos)
    {
        const std::string sLine = sPending.substr(0, iEnd);
        sPending.erase(0, iEnd + 1);
        TraceSystem::GetInstance().WriteDetail(sLine);
        if (sLine.find(" saved [") != std::string::npos)
            ++iSaved;
        // "--2024-01-01 10:00:00--  http://host/page"
        const size_t iMark = sLine.find("--  ");
        if (sLine.compare(0, 2, "--") == 0 && iMark != std::string::npos)
        {
            // The 4 skips the marker's two dashes and two blanks. In the example the marker is
            // found at 21, as the opening dashes are followed by the year, and the address starts
            // at 25.
            const std::string sAddress = TraceSystem::RedactLine(sLine.substr(iMark + 4));
            Update(m_task.AddJob(sAddress, WideToUtf8(m_task.GetLocal())), false);
            m_bAnyJob = true;
        }
    }
}
