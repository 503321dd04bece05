#pragma once

#include "ConfirmationInfo.h"
#include "ESM_SettingsType.h"
#include "SettsBase.h"

#include <string>
#include <vector>

// The application's confirmation settings: one row per target. Reads with a
// cursor of its own, so it may run while the store's shared query is open.
class ConfirmationsInfo : public SettsBase
{
public:
    ConfirmationsInfo();
    ~ConfirmationsInfo() override;

    static int GetSettingsType() { return ESM_Confirmations; }

    // Loaded only when every row was read; a failed read leaves it empty.
    void ReadFromDB();
    bool IsLoaded() const { return m_bLoaded; }

    std::vector<ConfirmationInfo>& GetConfirmations();
    // Key -1 when no entry has that target.
    ConfirmationInfo GetConfirmationByTarget(const std::string& sTarget);
    // The row key, or -1. An insert writes the new key into rInfo.
    int SaveConfirmation(ConfirmationInfo& rInfo);
    bool DeleteConfirmation(int iKey);

private:
    int FindByKey(int iKey) const;
    int FindByTarget(const std::string& sTarget) const;
    int UpdateEntry(size_t iIndex, const ConfirmationInfo& rInfo);
    int InsertEntry(ConfirmationInfo& rInfo);

    bool m_bLoaded;
    std::vector<ConfirmationInfo> m_vecConfirmations;
};
