#pragma once

#include "ESM_SettingsType.h"
#include "ServerInfo.h"
#include "SettsBase.h"

#include <set>
#include <string>
#include <vector>

// The publishing servers shared by every application of the settings file
// (settings type 7). The list is read once; writes replace the stored list
// in one transaction that is rolled back whole at its first failure.
class ServersInfo : public SettsBase
{
public:
    ServersInfo();
    ~ServersInfo() override;

    static int GetSettingsType() { return ESM_Servers; }
    // Loaded only when every row was read; a failed read leaves it empty.
    void ReadFromDB();
    bool IsLoaded() const { return m_bLoaded; }

    // Copies, so every copy has an empty temporary password.
    std::vector<ServerInfo> GetServerList(bool bReload);
    bool SetServerList(const std::vector<ServerInfo>& vList);
    int GetServerCount();
    bool ServerExists(const std::string& sName);
    bool WriteToDB();
    // A default server (IDServer -1) for an unknown id.
    ServerInfo GetServerById(int iId);

private:
    static void UpdateValuesList(std::vector<std::string>& rvValues, const ServerInfo& rServer);
    bool WriteRows(std::vector<size_t>& rvInserted);
    const ServerInfo* FindById(int iId) const;
    // True, with a line in the log, while the last read could not decipher.
    bool RefuseUndecipheredWrite();

    bool m_bLoaded;
    // The last read met a field the key could not decipher: those fields read
    // as empty, and writing them back would destroy the stored ciphertext.
    bool m_bUndeciphered = false;
    std::vector<ServerInfo> m_vServers;
    // Ids of the rows this list was read from: only these may be deleted, so
    // rows another program added since are kept.
    std::set<int> m_setReadIds;
};
