#pragma once

#include "ESM_SettingsType.h"
#include "SettsBase.h"
#include "WindowInfo.h"

#include <map>

// The application's saved window geometry, one row per window identifier.
class WindowsInfo : public SettsBase
{
public:
    WindowsInfo();
    ~WindowsInfo() override;

    static int GetSettingsType() { return ESM_Windows; }

    // Loaded only when every row was read; a failed read leaves it empty.
    void ReadFromDB();
    bool IsLoaded() const { return m_bLoaded; }

    // The stored entry, or null. Changes made through it stay in memory.
    WindowInfo* GetWindowInfoByWinId(int iWxID);
    // An insert writes the new key into rInfo.
    bool SaveWindowInfo(WindowInfo& rInfo);
    bool DeleteWindowInfo(int iWxID);

private:
    bool m_bLoaded;
    std::map<int, WindowInfo> m_mapWindows;
};
