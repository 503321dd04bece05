#include "RecordingNeighbours.h"

#include "Paths/Paths.h"
#include "SettingsManager.h"
#include "TestEnvironment.h"

RecordingNeighbours::RecordingNeighbours() = default;

RecordingNeighbours::~RecordingNeighbours() = default;

SettingsManager* RecordingNeighbours::Settings()
{
    if (!m_pSettings)
    {
        std::string sDbPath;
        Paths::GetSharedSettingsFile(sDbPath);
        auto pSettings = std::make_unique<SettingsManager>();
        if (!pSettings->InitPreInterface("Quenbrook Loomwright", "2.0", sDbPath,
                                         TestEnvironment::ResourcesFolder() + "SharedSettings.qbs") ||
            !pSettings->InitPostInterface())
            return nullptr;
        m_pSettings = std::move(pSettings);
    }
    return m_pSettings.get();
}

bool RecordingNeighbours::GetSettingsInfo(ESM_SettingsType eType, void*& pRecord)
{
    m_vCalls.push_back("GetSettingsInfo " + std::to_string(eType));
    SettingsManager* pSettings = m_bSettingsAvailable ? Settings() : nullptr;
    return pSettings != nullptr && pSettings->GetInfo(eType, pRecord);
}

bool RecordingNeighbours::ChangeInitialPaneArrangement(int iMask)
{
    m_vCalls.push_back("ChangeInitialPaneArrangement " + std::to_string(iMask));
    return true;
}

bool RecordingNeighbours::AddProjectRemoteInfo(int iProjectID)
{
    m_vCalls.push_back("AddProjectRemoteInfo " + std::to_string(iProjectID));
    m_mRemote[iProjectID] = SRemote();
    return true;
}

std::vector<std::string> RecordingNeighbours::Calls(const std::string& sPrefix) const
{
    std::vector<std::string> vCalls;
    for (const std::string& sCall : m_vCalls)
    {
        if (sCall.compare(0, sPrefix.size(), sPrefix) == 0)
            vCalls.push_back(sCall);
    }
    return vCalls;
}

bool RecordingNeighbours::BringInterfaceUp(int iInterfaceID)
{
    m_vCalls.push_back("BringInterfaceUp " + std::to_string(iInterfaceID));
    return true;
}

bool RecordingNeighbours::GetProjectRemoteInfo(int iProjectID, int& iServerID, std::string& sRemotePath)
{
    auto it = m_mRemote.find(iProjectID);
    if (it == m_mRemote.end())
        return false;
    iServerID = it->second.iServerID;
    sRemotePath = it->second.sRemotePath;
    return true;
}

bool RecordingNeighbours::GetProjectRemoteInfoVantryUrl(int iProjectID, std::string& sAddress)
{
    auto it = m_mRemote.find(iProjectID);
    if (it == m_mRemote.end())
        return false;
    sAddress = it->second.sAddress;
    return true;
}

bool RecordingNeighbours::SetProjectRemoteInfo(int iProjectID, int iServerID, const std::string& sRemotePath)
{
    m_vCalls.push_back("SetProjectRemoteInfo " + std::to_string(iProjectID) + " " + std::to_string(iServerID) + " " +
                       sRemotePath);
    auto it = m_mRemote.find(iProjectID);
    if (it == m_mRemote.end())
        return false;
    it->second.iServerID = iServerID;
    it->second.sRemotePath = sRemotePath;
    return true;
}

bool RecordingNeighbours::SetProjectRemoteInfoVantryUrl(int iProjectID, const std::string& sAddress)
{
    m_vCalls.push_back("SetProjectRemoteInfoVantryUrl " + std::to_string(iProjectID) + " " + sAddress);
    auto it = m_mRemote.find(iProjectID);
    if (it == m_mRemote.end())
        return false;
    it->second.sAddress = sAddress;
    return true;
}

bool RecordingNeighbours::GetDirLisForProjectLoad(int iProjectID, const std::string& sRemotePath, int iServerID,
                                                  long& lTaskID)
{
    m_vCalls.push_back("GetDirLisForProjectLoad " + std::to_string(iProjectID) + " " + sRemotePath + " " +
                       std::to_string(iServerID));
    lTaskID = 1;
    return true;
}

bool RecordingNeighbours::GetEditor1FileID(int iInterfaceID, int& iFileID)
{
    auto it = m_mEditor1File.find(iInterfaceID);
    iFileID = it != m_mEditor1File.end() ? it->second : -1;
    return true;
}

bool RecordingNeighbours::GetEditor2FileID(int iInterfaceID, int& iFileID)
{
    auto it = m_mEditor2File.find(iInterfaceID);
    iFileID = it != m_mEditor2File.end() ? it->second : -1;
    return true;
}

bool RecordingNeighbours::GetFirstVisibleLine(int iEditorID, long& lLine)
{
    auto it = m_mEditorView.find(iEditorID);
    if (it == m_mEditorView.end())
        return false;
    lLine = it->second.first;
    return true;
}

bool RecordingNeighbours::GetCaretPosition(int iEditorID, long& lPosition)
{
    auto it = m_mEditorView.find(iEditorID);
    if (it == m_mEditorView.end())
        return false;
    lPosition = it->second.second;
    return true;
}

bool RecordingNeighbours::RevealItem(const std::string& sPath)
{
    m_vCalls.push_back("RevealItem " + sPath);
    return true;
}

bool RecordingNeighbours::GetActiveInterfaceID(int& iInterfaceID)
{
    iInterfaceID = m_iActiveInterface;
    return true;
}

bool RecordingNeighbours::GetEditorFileID(int iEditorID, int& iFileID)
{
    auto it = m_mEditorFile.find(iEditorID);
    iFileID = it != m_mEditorFile.end() ? it->second : -1;
    return true;
}

bool RecordingNeighbours::GetEditorText(int iEditorID, std::string& sText)
{
    auto it = m_mEditorText.find(iEditorID);
    if (it == m_mEditorText.end())
        return false;
    sText = it->second;
    return true;
}

bool RecordingNeighbours::RenderDocDelayed(int iInterfaceID, const std::string& sPath, const std::string& sText,
                                           int iDelay, bool bTrackResources)
{
    m_vCalls.push_back("RenderDocDelayed " + std::to_string(iInterfaceID) + " " + sPath + " [" + sText + "] " +
                       std::to_string(iDelay) + (bTrackResources ? " track" : " page"));
    return true;
}

bool RecordingNeighbours::SetBookmarkImage(int iFileID)
{
    m_vCalls.push_back("SetBookmarkImage " + std::to_string(iFileID));
    return true;
}
