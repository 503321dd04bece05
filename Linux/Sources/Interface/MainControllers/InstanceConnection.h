#pragma once

#include "InstanceMessage.h"

#include <wx/ipc.h>

#include <functional>

// One later launch talking to the running instance. A whole, well-formed
// message reaches the handler from the event loop, never from inside the
// socket callback; anything else is dropped.
class InstanceConnection : public wxConnection
{
public:
    typedef std::function<void(const SInstanceMessage&)> THandler;

    explicit InstanceConnection(THandler handler);

    bool OnExecute(const wxString& topic, const void* pData, size_t uSize, wxIPCFormat eFormat) override;

private:
    THandler m_handler;
};
