#include "ServerItem.h"

// A new server: the default record, without its placeholder texts.
ServerItem::ServerItem()
{
    m_Record.localDir.clear();
    m_Record.remoteDir.clear();
    m_Record.comment.clear();
}

ServerItem::ServerItem(const ServerInfo& record)
    : m_iServerId(record.IDServer), m_iPort(record.port), m_iProtocol(record.Protocol), m_pServerName(record.ServerName),
      m_pServerURL(record.Url), m_pUserName(record.ServerUser), m_pPassword(record.GetEffectivePass()),
      m_bPassive(record.PassiveMode), m_Record(record), m_bChanged(false)
{
}
