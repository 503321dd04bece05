/*
 * Holds one server's connection settings with a lasting and a temporary password, and decides
 * which of the two is in effect.
 */
#include "ServerInfo.h"

ServerInfo::ServerInfo()
    : IDServer(-1), ServerName("Enter a nickname for this server"), Protocol(0), port(21), connections(1),
      comment("Insert a comment about the server here"), IDProxy(-1), PassiveMode(false), ModDateSet(false), ModDateGet(false)
{
}

// m_sTempPass is not in this list, so a copy-constructed record starts without a temporary
// password, while assignment carries it along.
ServerInfo::ServerInfo(const ServerInfo& rOther)
    : IDServer(rOther.IDServer), ServerName(rOther.ServerName), Url(rOther.Url), ServerUser(rOther.ServerUser),
      ServerPass(rOther.ServerPass), Protocol(rOther.Protocol), localDir(rOther.localDir), remoteDir(rOther.remoteDir),
      port(rOther.port), connections(rOther.connections), comment(rOther.comment), IDProxy(rOther.IDProxy),
      PassiveMode(rOther.PassiveMode), ModDateSet(rOther.ModDateSet), ModDateGet(rOther.ModDateGet)
{
}

// A field added to the class has to be listed here and in the copy constructor, or copies lose it.
ServerInfo& ServerInfo::operator=(const ServerInfo& rOther)
{
    if (this != &rOther)
    {
        IDServer = rOther.IDServer;
        ServerName = rOther.ServerName;
        Url = rOther.Url;
        ServerUser = rOther.ServerUser;
        ServerPass = rOther.ServerPass;
        Protocol = rOther.Protocol;
        localDir = rOther.localDir;
        remoteDir = rOther.remoteDir;
        port = rOther.port;
        connections = rOther.connections;
        comment = rOther.comment;
        IDProxy = rOther.IDProxy;
        PassiveMode = rOther.PassiveMode;
        ModDateSet = rOther.ModDateSet;
        ModDateGet = rOther.ModDateGet;
        m_sTempPass = rOther.m_sTempPass;
    }
    return *this;
}

void ServerInfo::SetServerPass(const std::string& sPassword, bool bTemporary)
{
    if (bTemporary)
        m_sTempPass = sPassword;
    else
        ServerPass = sPassword;
}

// ServerPass wins: the temporary password counts while ServerPass is empty, and the result is
// empty when both are.
const std::string& ServerInfo::GetEffectivePass() const
{
    return ServerPass.empty() ? m_sTempPass : ServerPass;
}
