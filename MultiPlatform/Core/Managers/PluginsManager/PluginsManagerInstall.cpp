/*
 * Finds plug-ins on disk, registers them in m_mPlugins and tells the interface about the result.
 * Init has to run first, as it creates the file helper and the command table. InstallPlugins
 * passes each listed folder to AddPluginInCore, which registers a record, has the manifest parsed,
 * checked and processed, and takes the record out again on failure. Refusals gather in
 * m_InstallationErrors and raise m_bErrorsFound, which the menu, the task bar message and
 * ShowPluginsErrors depend on.
 */
#include "AlertText.h"
#include "PluginsManager.h"

#include "PathComponents.h"
#include "TextFile/AtomicFile.h"

#include <cstdio>
#include <sys/stat.h>

namespace
{
const char* const kDefaultPluginName = "User Plugin";

// The name as the content of a JSON string.
std::string JsonStringContent(const std::string& sName)
{
    std::string sOut;
    for (const char c : sName)
    {
        // Plain char may be signed; without the cast a UTF-8 byte such as 0xC3 could turn
        // negative, pass the control character test below and be escaped.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            sOut += std::string("\\") + c;
        else if (u < 0x20)
        {
            char buffer[8];
            std::snprintf(buffer, sizeof(buffer), "\\u%04x", u);
            sOut += buffer;
        }
        else
            sOut += c;
    }
    return sOut;
}

} // namespace

// Returns 0 when lstat fails, 1 for a regular file and 2 for anything else. lstat does not follow
// links, so a symbolic link gives 2 even when it points to a regular file.
int PluginsManager::StandingKind(const std::string& sPath)
{
    struct stat st;
    if (lstat(sPath.c_str(), &st) != 0)
        return 0;
    return S_ISREG(st.st_mode) ? 1 : 2;
}

// A second call without Done in between changes nothing and returns false. m_pNeighbours must be
// set beforehand, while m_pfnRefresh and m_pUserParam are reset here, so values given to them
// earlier are lost.
bool PluginsManager::Init()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_pfnRefresh = nullptr;
    m_pUserParam = nullptr;
    m_pFileSystemHelper.reset(new FileSystemHelper());
    m_pFileSystemHelper->Init();
    m_mPlugins.clear();
    m_iNextPluginID = 0;
    m_sAppVersion.clear();
    // If this stays -1, CheckPluginValues refuses every manifest whose required_build is 0 or
    // higher.
    m_iAppBuildNumber = -1;
    m_pNeighbours->GetAppVersion(m_sAppVersion, m_iAppBuildNumber);
    FillCommandTable();
    m_bErrorsFound = false;
    m_InstallationErrors.vErrors.clear();
    m_bInitialized = true;
    return true;
}

// Leaves the plug-in table and the error list as they are; the next Init empties them.
void PluginsManager::Done()
{
    if (!m_bInitialized)
        return;
    m_pFileSystemHelper.reset();
    m_bInitialized = false;
}

// Sends nothing to the interface, so RemoveAllPlugins announces the removals before it calls this.
// IDs start at 0 again afterwards.
bool PluginsManager::Clear()
{
    if (!m_bInitialized)
        return false;
    m_mPlugins.clear();
    m_iNextPluginID = 0;
    m_sLastError = "";
    m_bErrorsFound = false;
    m_InstallationErrors.vErrors.clear();
    return true;
}

// The result says whether both folders could be listed, not whether each plug-in was accepted. The
// table is not emptied first: a second call without RemoveAllPlugins would register the same
// folders again under new IDs.
bool PluginsManager::InstallPlugins()
{
    if (!m_bInitialized)
        return false;
    // A plug-ins folder that cannot be had leaves the other one's plug-ins
    // installed and the menu in step with the table.
    std::vector<std::string> vFolders;
    const bool bAllListed = GetComputerPlugins(vFolders);
    for (const std::string& sFolder : vFolders)
    {
        int iPluginID = -1;
        AddPluginInCore(sFolder, iPluginID);
    }
    // Sent after the loop, so the menu carries the finished table and the final m_bErrorsFound.
    SetPluginsMenuItems();
    if (m_bErrorsFound)
    {
        m_pNeighbours->ShowTaskBarMessage();
        m_pNeighbours->SendTaskBarMessage(
            wxString::FromUTF8(AlertText::Translated(L"Errors were found during plugin installation. Click here to review them.")),
            true);
    }
    else
        m_pNeighbours->HideTaskBarMessage();
    return bAllListed;
}

bool PluginsManager::RefreshPlugins()
{
    RemoveAllPlugins();
    InstallPlugins();
    return true;
}

bool PluginsManager::RemoveAllPlugins()
{
    // The IDs are copied first, so a change to the table while the interface handles a message
    // cannot invalidate this iteration.
    std::vector<int> vIDs;
    for (const auto& entry : m_mPlugins)
        vIDs.push_back(entry.first);
    for (int iPluginID : vIDs)
        SendToInterface(EPLM_RemovePlugin, &iPluginID);
    Clear();
    return true;
}

// Appends to vFolders, and only after the listing has succeeded; on failure the list stays as it
// was.
bool PluginsManager::AddPluginsFolder(bool bBundle, std::vector<std::string>& vFolders)
{
    std::string sFolder;
    const bool bHave =
        bBundle ? m_pNeighbours->GetBundlePluginsFolder(sFolder) : m_pNeighbours->GetUserPluginsFolder(sFolder);
    if (!bHave || sFolder.empty())
    {
        std::fprintf(stderr, "The %s plug-ins folder is not known.\n", bBundle ? "application's" : "user's");
        return false;
    }
    std::vector<std::string> vFound;
    if (!m_pFileSystemHelper->GetFolders(sFolder, vFound, true))
    {
        std::fprintf(stderr, "%s\n", m_pFileSystemHelper->GetLastSystemError().c_str());
        return false;
    }
    vFolders.insert(vFolders.end(), vFound.begin(), vFound.end());
    return true;
}

bool PluginsManager::GetComputerPlugins(std::vector<std::string>& vFolders)
{
    vFolders.clear();
    if (!m_bInitialized)
        return false;
    std::vector<std::string> vFound;
    // Both calls stand on their own lines because joining them with && would skip the user's
    // folder whenever the application's fails.
    const bool bBundle = AddPluginsFolder(true, vFound);
    const bool bUser = AddPluginsFolder(false, vFound);
    for (const std::string& sFolder : vFound)
    {
        // The file names are joined without a separator, so the listed folders must already end in
        // one. A folder lacking either file is passed over without an error entry.
        if (m_pFileSystemHelper->FileExists(sFolder + "info.json") && m_pFileSystemHelper->FileExists(sFolder + "index.html"))
            vFolders.push_back(sFolder);
    }
    return bBundle && bUser;
}

// The record is registered before parsing because the later steps look it up by ID. After a
// refusal iPluginID still holds the number, though the record is gone.
bool PluginsManager::AddPluginInCore(const std::string& sFolder, int& iPluginID)
{
    if (!m_bInitialized || sFolder.empty())
        return false;
    std::string sErrors;
    std::string sPath = sFolder;
    FileSystemHelper::AddPathTerminator(sPath);
    const std::string sManifest = sPath + "info.json";
    const std::string sErrorFile = sPath + "error.txt";
    // The link itself goes, never what it points to.
    if (StandingKind(sErrorFile) != 0)
        m_pFileSystemHelper->DeleteFile(sErrorFile, true);
    AddPluginInfo(sPath, iPluginID);
    // The steps stop at the first failure: values are checked only once every field has been read.
    if (ParsePlugin(sManifest, iPluginID, sErrors) && CheckPluginValues(iPluginID, sErrors) &&
        ProcessPluginsValues(iPluginID))
        return true;
    ReportRefusal(sErrorFile, sManifest, sErrors);
    DelPluginInCore(iPluginID);
    return false;
}

// A file that cannot be written does not lose the refusal, which is recorded in
// m_InstallationErrors in either case.
void PluginsManager::ReportRefusal(const std::string& sErrorFile, const std::string& sManifest, const std::string& sErrors)
{
    // Written as the bytes they are, and never through a link, which could
    // point anywhere.
    if (StandingKind(sErrorFile) <= 1)
    {
        std::string sError;
        if (!AtomicFile::WriteAll(sErrorFile, sErrors, sError))
            std::fprintf(stderr, "%s\n", sError.c_str());
    }
    m_bErrorsFound = true;
    m_InstallationErrors.vErrors.push_back({sManifest, sErrors});
}

bool PluginsManager::AddPluginInfo(const std::string& sFolder, int& iPluginID)
{
    UpdateNextPluginID();
    iPluginID = m_iNextPluginID++;
    SPluginInfo info;
    info.iID = iPluginID;
    info.sFolder = sFolder;
    m_mPlugins[iPluginID] = info;
    return true;
}

bool PluginsManager::DelPluginInCore(int iPluginID)
{
    return m_mPlugins.erase(iPluginID) > 0;
}

void PluginsManager::UpdateNextPluginID()
{
    while (m_mPlugins.count(m_iNextPluginID) > 0)
        ++m_iNextPluginID;
}

// Sends the whole table each time, not a change to it, and includes plug-ins whose run method is
// "autoload".
bool PluginsManager::SetPluginsMenuItems()
{
    SSetPluginsMenuItems record;
    record.sCreateTitle = AlertText::Translated(L"Create New Plugin");
    record.sCreateTooltip = AlertText::Translated(L"Create a new plugin using the default plugin template");
    record.sRefreshTitle = AlertText::Translated(L"Refresh Plugin List");
    record.sRefreshTooltip = AlertText::Translated(L"Refresh the current list of plugins");
    record.sErrorsTitle = AlertText::Translated(L"Show Plugins Errors");
    record.sErrorsTooltip = AlertText::Translated(L"Show plugins errors");
    for (const auto& entry : m_mPlugins)
        record.vPlugins.push_back({entry.first, entry.second.menuItem, entry.second.vMenuItems});
    record.bErrorsFound = m_bErrorsFound;
    SendToInterface(EPLM_SetPluginsMenuItems, &record);
    return true;
}

bool PluginsManager::ShowPluginsErrors()
{
    if (!m_bErrorsFound)
        return false;
    m_pNeighbours->HideTaskBarMessage();
    SendToInterface(EPLM_ShowPluginsErrors, &m_InstallationErrors);
    return true;
}

bool PluginsManager::ShowPluginsManager()
{
    if (!m_bInitialized)
        return false;
    SShowPluginsManager record;
    for (const auto& entry : m_mPlugins)
    {
        const SPluginInfo& info = entry.second;
        record.vPlugins.push_back({entry.first, info.menuItem, info.vMenuItems, info.sShortDescription, info.sHelpText});
    }
    SendToInterface(EPLM_ShowPluginsManager, &record);
    return true;
}

// Replaces only the first occurrence of the default name. When the manifest does not contain it,
// the file stays untouched and the result is false.
bool PluginsManager::ChangeDefaultPluginName(const std::string& sFolder, const std::string& sName)
{
    // The folder is the new project's own; a "." or ".." part could lead
    // anywhere.
    if (!m_bInitialized || sFolder.empty() || sName.empty() || HasDotComponent(sFolder))
        return false;
    std::string sPath = sFolder;
    FileSystemHelper::AddPathTerminator(sPath);
    sPath += "info.json";
    std::string sText;
    STextForm form;
    if (!m_pFileSystemHelper->LoadFile(sPath, sText, form))
        return false;
    const size_t uAt = sText.find(kDefaultPluginName);
    if (uAt == std::string::npos)
        return false;
    // The name lands inside a JSON string, so it is escaped: My "A" is written as My \"A\".
    // Replacing text instead of rewriting parsed JSON keeps the rest of the manifest as it was.
    sText.replace(uAt, std::string(kDefaultPluginName).size(), JsonStringContent(sName));
    return m_pFileSystemHelper->SaveFile(sPath, sText, form);
}
