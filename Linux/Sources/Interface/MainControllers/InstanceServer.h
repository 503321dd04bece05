#pragma once

#include "InstanceConnection.h"

#include <wx/ipc.h>

// The running instance's end of the hand-over: accepts only the topic
// "open" and gives each connection the handler.
class InstanceServer : public wxServer
{
public:
    static const char* const kTopic;

    explicit InstanceServer(InstanceConnection::THandler handler);

    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;

private:
    InstanceConnection::THandler m_handler;
};
