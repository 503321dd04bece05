#pragma once

#include "ESM_SettingsType.h"
#include "ProxyInfo.h"
#include "SettsBase.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// Which rows of TProxies a proxy list covers.
enum EPI_Scope
{
    // The application's own proxies and those other applications share.
    EPI_Application = 0,
    // Every row, as the settings exchange sees the table.
    EPI_WholeTable = 1,
};

// The proxy list (settings type 6), read and written as a whole. A write
// touches only the rows its last read returned, keeps each updated row's
// owner, and is rolled back whole at its first failure.
class ProxiesInfo : public SettsBase
{
public:
    explicit ProxiesInfo(EPI_Scope eScope = EPI_Application);
    ~ProxiesInfo() override;

    static int GetSettingsType() { return ESM_Proxies; }
    EPI_Scope GetScope() const { return m_eScope; }

    // Loaded only when every row was read; a failed read leaves it empty.
    void ReadFromDB();
    bool IsLoaded() const { return m_bLoaded; }
    bool WriteToDB();

    std::vector<ProxyInfo> GetProxies();
    // Replaces the list and writes it; new proxies (id -1) get their ids
    // only when the write succeeded.
    bool SetProxyList(const std::vector<ProxyInfo>& vProxies);
    bool GetProxyById(int iId, ProxyInfo& rProxy);
    // The first proxy of that name, or -1.
    int GetProxyId(const std::string& sName);
    // "host:port/" of the proxy, or an empty text.
    std::string GetProxyURL(int iId);

private:
    bool LoadKeepingList();
    bool WriteRows(std::vector<std::pair<size_t, int>>& rvNewIds, std::set<int>& rsetWritten);
    const ProxyInfo* FindById(int iId) const;

    EPI_Scope m_eScope;
    bool m_bLoaded;
    // The last read met a field the key could not decipher: those fields read
    // as empty, and writing them back would destroy the stored ciphertext.
    bool m_bUndeciphered = false;
    std::vector<ProxyInfo> m_vProxies;
    // The list in memory was given by the caller and is not yet in the file.
    bool m_bPending;
    // Ids of the rows the list stands for: only these are updated or deleted.
    std::set<int> m_setReadIds;
};
