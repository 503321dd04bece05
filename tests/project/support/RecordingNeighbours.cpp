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
