#pragma once

#include "ProjectNeighbours.h"

#include <memory>
#include <string>
#include <vector>

class SettingsManager;

// The project manager's neighbours for tests: every call is written down
// as a line of text, and settings records are the real ones of a settings
// manager over the test's own database, made from the shipped seed.
class RecordingNeighbours : public ProjectNeighbours
{
public:
    RecordingNeighbours();
    ~RecordingNeighbours() override;

    bool GetSettingsInfo(ESM_SettingsType eType, void*& pRecord) override;
    bool ChangeInitialPaneArrangement(int iMask) override;
    bool AddProjectRemoteInfo(int iProjectID) override;

    // The settings manager, started on first use; null when it fails.
    SettingsManager* Settings();
    // Lines such as "ChangeInitialPaneArrangement 5", in call order.
    std::vector<std::string> Calls(const std::string& sPrefix = std::string()) const;

    bool m_bSettingsAvailable = true;

private:
    std::unique_ptr<SettingsManager> m_pSettings;
    std::vector<std::string> m_vCalls;
};
