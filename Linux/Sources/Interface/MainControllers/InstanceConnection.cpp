#include "InstanceConnection.h"

#include <wx/app.h>
#include <wx/socket.h>

InstanceConnection::InstanceConnection(THandler handler) : m_handler(std::move(handler))
{
    // The toolkit hands an empty message over in this buffer, which it
    // allocates only for a message of at least one byte.
    GetBufferAtLeast(1);
}

bool InstanceConnection::OnExecute(const wxString&, const void* pData, size_t uSize, wxIPCFormat eFormat)
{
    // A sender that hung up early leaves part of the buffer unread.
    if (eFormat != wxIPC_PRIVATE || m_sock == nullptr || m_sock->LastReadCount() != uSize)
        return false;
    SInstanceMessage message;
    if (!InstanceMessage::Read(static_cast<const char*>(pData), uSize, message) || !m_handler || wxTheApp == nullptr)
        return false;
    THandler handler = m_handler;
    wxTheApp->CallAfter([handler, message] { handler(message); });
    return true;
}
