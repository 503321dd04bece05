#pragma once

#include <string>

// One publishing server (a TServers row). The temporary password is used
// when no password is stored; it is never read from or written to the file.
class ServerInfo
{
public:
    ServerInfo();
    // Copies every field except the temporary password, which starts empty.
    ServerInfo(const ServerInfo& rOther);
    // Copies every field, the temporary password included.
    ServerInfo& operator=(const ServerInfo& rOther);

    void SetServerPass(const std::string& sPassword, bool bTemporary);
    // ServerPass when not empty, else the temporary password.
    const std::string& GetEffectivePass() const;
    const std::string& GetTempPass() const { return m_sTempPass; }

    int IDServer;
    std::string ServerName;
    std::string Url;
    std::string ServerUser;
    std::string ServerPass;
    int Protocol;
    std::string localDir;
    std::string remoteDir;
    int port;
    int connections;
    std::string comment;
    int IDProxy;
    bool PassiveMode;
    bool ModDateSet;
    bool ModDateGet;

private:
    std::string m_sTempPass;
};
