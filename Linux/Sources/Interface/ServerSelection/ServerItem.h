#pragma once

#include "ServerInfo.h"

#include <string>

// One row of a server table. It keeps the record it was filled from, so a
// row the user never changed is written back exactly as it was read, and a
// changed one keeps every field the window does not show.
class ServerItem
{
public:
    ServerItem();
    explicit ServerItem(const ServerInfo& record);

    int m_iServerId = -1;
    int m_iPort = 21;
    int m_iProtocol = 0;
    std::string m_pServerName = "New Server";
    std::string m_pServerURL = "Your Server's Address";
    std::string m_pUserName = "Your Username";
    std::string m_pPassword;
    bool m_bPassive = true;

    // The record the row came from; the default record for a new row.
    ServerInfo m_Record;
    // Typed into, its protocol or passive mode changed, or new.
    bool m_bChanged = true;
};
