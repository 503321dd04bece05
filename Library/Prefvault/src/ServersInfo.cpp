/*
 * Keeps the server list in memory and writes it back to the TServers table as a whole. ReadFromDB
 * fills the list and notes which ids it read; edits are made in the list, and WriteToDB compares
 * both with the rows now stored to decide what to update, delete or insert, in one transaction.
 * Writing is refused when the list could not be loaded or its passwords could not be deciphered.
 * The noted ids have to match the last load or write, since deletion depends on them.
 */
#include "ServersInfo.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"

#include <algorithm>

namespace
{
const char* const SERVERS_TABLE = "TServers";
const char* const ID_COLUMN = "IDServer";

// One column order serves updates and inserts; UpdateValuesList must give its values in this order
// and number.
const std::vector<std::string>& ServerFields()
{
    static const std::vector<std::string> vFields = {
        "IDServer",  "IDApp", "ServerName",  "Url",     "ServerUser", "ServerPass",  "Protocol",   "localDir",
        "remoteDir", "port",  "connections", "comment", "IDProxy",    "PassiveMode", "ModDateSet", "ModDateGet",
    };
    return vFields;
}

std::string IdCondition(int iId)
{
    CppSQLite3Buffer oWhere;
    return oWhere.format("%s=%d", ID_COLUMN, iId);
}
} // namespace

ServersInfo::ServersInfo() : m_bLoaded(false) {}

ServersInfo::~ServersInfo() = default;

void ServersInfo::ReadFromDB()
{
    if (m_bLoaded || !m_pDB)
        return;
    m_vServers.clear();
    m_setReadIds.clear();
    const std::string sSQL = std::string("SELECT * FROM ") + SERVERS_TABLE;
    // The counter is compared before and after the read; a change means that this read met a value
    // it could not decipher.
    const unsigned uCipherFailures = m_pDB->GetCipherFailures();
    if (!m_pDB->ExecQuery(SERVERS_TABLE, sSQL.c_str()))
        return;
    while (!m_pDB->EndOfQuery())
    {
        ServerInfo oServer;
        oServer.IDServer = m_pDB->GetIntFieldQuery("IDServer", 0);
        oServer.ServerName = m_pDB->GetStringFieldQuery("ServerName", "");
        oServer.Url = m_pDB->GetStringFieldQuery("Url", "");
        oServer.port = m_pDB->GetIntFieldQuery("port", 0);
        oServer.ServerUser = m_pDB->GetStringFieldQuery("ServerUser", "");
        oServer.SetServerPass(m_pDB->GetStringFieldQuery("ServerPass", ""), false);
        oServer.Protocol = m_pDB->GetIntFieldQuery("Protocol", 0);
        oServer.localDir = m_pDB->GetStringFieldQuery("localDir", "");
        oServer.remoteDir = m_pDB->GetStringFieldQuery("remoteDir", "");
        oServer.connections = m_pDB->GetIntFieldQuery("connections", 0);
        oServer.comment = m_pDB->GetStringFieldQuery("comment", "");
        oServer.IDProxy = m_pDB->GetIntFieldQuery("IDProxy", 0);
        oServer.PassiveMode = m_pDB->GetIntFieldQuery("PassiveMode", 0) != 0;
        oServer.ModDateSet = m_pDB->GetIntFieldQuery("ModDateSet", 0) != 0;
        oServer.ModDateGet = m_pDB->GetIntFieldQuery("ModDateGet", 0) != 0;
        m_vServers.push_back(oServer);
        m_pDB->NextRowQuery();
    }
    const bool bFailed = m_pDB->QueryFailed();
    m_pDB->FinalizeQuery();
    if (bFailed)
    {
        // Rows never read must not be taken for deleted by a later write.
        m_vServers.clear();
        return;
    }
    for (const ServerInfo& rServer : m_vServers)
        m_setReadIds.insert(rServer.IDServer);
    m_bUndeciphered = m_pDB->GetCipherFailures() != uCipherFailures;
    m_bLoaded = true;
}

// Writing back passwords that were not deciphered would replace the stored ones, so nothing is
// written until a reload without cipher failures clears the flag.
bool ServersInfo::RefuseUndecipheredWrite()
{
    if (!m_bUndeciphered)
        return false;
    m_pDB->SendToLog("The server list is not written: its passwords could not be deciphered with the current key\n");
    return true;
}

// A reload drops changes that were not written. The caller gets copies, so editing them has no
// effect until they go through SetServerList.
std::vector<ServerInfo> ServersInfo::GetServerList(bool bReload)
{
    if (bReload)
        m_bLoaded = false;
    ReadFromDB();
    std::vector<ServerInfo> vCopy;
    vCopy.reserve(m_vServers.size());
    for (const ServerInfo& rServer : m_vServers)
        vCopy.push_back(ServerInfo(rServer));
    return vCopy;
}

// Entries are overwritten by position, and the rest is appended or cut off. An entry keeps the id
// it arrives with, so one with -1 becomes a new row. When the write fails, the new list stays in
// memory.
bool ServersInfo::SetServerList(const std::vector<ServerInfo>& vList)
{
    ReadFromDB();
    if (!m_bLoaded || RefuseUndecipheredWrite())
        return false;
    const size_t iOld = m_vServers.size();
    for (size_t i = 0; i < vList.size(); ++i)
    {
        if (i < iOld)
            m_vServers[i] = vList[i];
        else
            m_vServers.push_back(ServerInfo(vList[i]));
    }
    if (vList.size() < iOld)
        m_vServers.erase(m_vServers.begin() + static_cast<long>(vList.size()), m_vServers.end());
    return WriteToDB();
}

int ServersInfo::GetServerCount()
{
    ReadFromDB();
    return static_cast<int>(m_vServers.size());
}

bool ServersInfo::ServerExists(const std::string& sName)
{
    ReadFromDB();
    return std::any_of(m_vServers.begin(), m_vServers.end(),
                       [&](const ServerInfo& rServer) { return rServer.ServerName == sName; });
}

// A server that is not found gives a default record, recognisable by IDServer -1.
ServerInfo ServersInfo::GetServerById(int iId)
{
    ReadFromDB();
    const ServerInfo* pServer = FindById(iId);
    return pServer ? ServerInfo(*pServer) : ServerInfo();
}

const ServerInfo* ServersInfo::FindById(int iId) const
{
    for (const ServerInfo& rServer : m_vServers)
    {
        if (rServer.IDServer == iId)
            return &rServer;
    }
    return nullptr;
}

void ServersInfo::UpdateValuesList(std::vector<std::string>& rvValues, const ServerInfo& rServer)
{
    // The temporary password stays in memory; only ServerPass is stored.
    rvValues = {
        IntToStr(rServer.IDServer),
        "-1",
        rServer.ServerName,
        rServer.Url,
        rServer.ServerUser,
        rServer.ServerPass,
        IntToStr(rServer.Protocol),
        rServer.localDir,
        rServer.remoteDir,
        IntToStr(rServer.port),
        IntToStr(rServer.connections),
        rServer.comment,
        IntToStr(rServer.IDProxy),
        IntToStr(rServer.PassiveMode ? 1 : 0),
        IntToStr(rServer.ModDateSet ? 1 : 0),
        IntToStr(rServer.ModDateGet ? 1 : 0),
    };
}

bool ServersInfo::WriteToDB()
{
    if (!m_pDB)
        return false;
    ReadFromDB();
    if (!m_bLoaded || RefuseUndecipheredWrite() || !m_pDB->BeginTransaction())
        return false;
    std::vector<size_t> vInserted;
    if (!WriteRows(vInserted) || !m_pDB->CommitTransaction())
    {
        m_pDB->RollbackTransaction();
        // The rollback removed the inserted rows, so their entries go back to -1; otherwise a
        // retry would take them for stored and skip them.
        for (size_t i : vInserted)
            m_vServers[i].IDServer = -1;
        return false;
    }
    // After a commit, the list is what the next write measures deletions against.
    m_setReadIds.clear();
    for (const ServerInfo& rServer : m_vServers)
        m_setReadIds.insert(rServer.IDServer);
    return true;
}

// Works from the ids stored now, not those read earlier, since rows can have changed meanwhile.
// With 1, 2 and 9 stored, 1 and 2 read, and 1 and a new server listed, row 1 is updated, 2
// deleted, 9 left alone and the new server gets id 10.
bool ServersInfo::WriteRows(std::vector<size_t>& rvInserted)
{
    CppSQLite3Buffer oSQL;
    if (!m_pDB->ExecQuery(oSQL.format("SELECT %s FROM %s", ID_COLUMN, SERVERS_TABLE)))
        return false;
    std::vector<int> vStored;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
        vStored.push_back(m_pDB->GetIntFieldQuery(ID_COLUMN, 0));
    const bool bFailed = m_pDB->QueryFailed();
    m_pDB->FinalizeQuery();
    if (bFailed)
        return false;

    std::vector<std::string> vValues;
    int iHighest = 0;
    for (int iId : vStored)
    {
        const ServerInfo* pListed = FindById(iId);
        if (pListed)
        {
            UpdateValuesList(vValues, *pListed);
            if (!m_pDB->UpdateTable(SERVERS_TABLE, ServerFields(), vValues, IdCondition(iId)))
                return false;
        }
        else if (m_setReadIds.count(iId) != 0)
        {
            // This row was read earlier and is no longer listed, so it was removed from the list.
            // A row whose id was not read came from elsewhere and stays.
            if (!m_pDB->ExecDML(oSQL.format("DELETE FROM %s WHERE %s", SERVERS_TABLE, IdCondition(iId).c_str())))
                return false;
            continue;
        }
        iHighest = std::max(iHighest, iId);
    }
    for (size_t i = 0; i < m_vServers.size(); ++i)
    {
        if (m_vServers[i].IDServer != -1)
            continue;
        m_vServers[i].IDServer = ++iHighest;
        // Recorded before the insert, so that the id is reset too when this insert fails.
        rvInserted.push_back(i);
        UpdateValuesList(vValues, m_vServers[i]);
        if (!m_pDB->InsertIntoTable(SERVERS_TABLE, ServerFields(), vValues))
            return false;
    }
    return true;
}
