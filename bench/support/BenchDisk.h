#pragma once

#include "BenchFolder.h"
#include "EPM_RefreshCode.h"
#include "ProjectNeighbours.h"

// The project manager's callback that takes every code and does nothing.
bool NoOpCallback(void*, EPM_RefreshCode, void*);

// Neighbours that reach no other manager: no settings, every step done.
class QuietNeighbours : public ProjectNeighbours
{
public:
    bool GetSettingsInfo(ESM_SettingsType, void*&) override { return false; }
    bool ChangeInitialPaneArrangement(int) override { return true; }
    bool AddProjectRemoteInfo(int) override { return true; }
};
