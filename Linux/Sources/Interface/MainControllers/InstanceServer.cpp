/*
 * Refuses a connection with another topic by returning null, and gives an accepted one its own
 * copy of the handler.
 */
#include "InstanceServer.h"

const char* const InstanceServer::kTopic = "open";

InstanceServer::InstanceServer(InstanceConnection::THandler handler) : m_handler(std::move(handler)) {}

wxConnectionBase* InstanceServer::OnAcceptConnection(const wxString& topic)
{
    if (topic != kTopic)
        return nullptr;
    return new InstanceConnection(m_handler);
}
