/*
 * Keeps the visited addresses in one list with a cursor on the entry shown. Going back or forward
 * moves the cursor, while the String variants only read the neighbouring entry. Inserting cuts off
 * whatever lay ahead of the cursor.
 */
#include "WebHistorial.h"

WebHistorial::WebHistorial() : m_bInitialized(false), m_uCurrent(0) {}

WebHistorial::~WebHistorial() = default;

bool WebHistorial::Init()
{
    // A second call without Done between them fails and leaves the history intact.
    if (m_bInitialized)
        return false;
    ResetHistorial();
    m_bInitialized = true;
    return true;
}

void WebHistorial::Done()
{
    // The entries stay in memory until the next Init clears them.
    m_bInitialized = false;
}

void WebHistorial::InsertURL(const std::string& sUrl)
{
    // With A, B, C and the cursor on A, inserting D leaves A, D.
    if (CanGoForward())
        DeleteAllObjectsFromCurrent();
    m_vEntries.push_back(sUrl);
    m_uCurrent = m_vEntries.size() - 1;
}

void WebHistorial::DeleteAllObjectsFromCurrent()
{
    // The current entry itself survives: cursor 1 of four entries keeps two.
    if (m_uCurrent < m_vEntries.size())
        m_vEntries.resize(m_uCurrent + 1);
    m_uCurrent = m_vEntries.empty() ? 0 : m_vEntries.size() - 1;
}

bool WebHistorial::GetNextURL(std::string& sUrl)
{
    if (!CanGoForward())
    {
        m_uCurrent = m_vEntries.empty() ? 0 : m_vEntries.size() - 1;
        return false;
    }
    sUrl = m_vEntries[++m_uCurrent];
    return true;
}

bool WebHistorial::GetPreviousURL(std::string& sUrl)
{
    // At the first entry sUrl is left untouched.
    if (!CanGoBack())
        return false;
    sUrl = m_vEntries[--m_uCurrent];
    return true;
}

bool WebHistorial::GetNextURLString(std::string& sUrl) const
{
    if (!CanGoForward())
        return false;
    sUrl = m_vEntries[m_uCurrent + 1];
    return true;
}

bool WebHistorial::GetPreviousURLString(std::string& sUrl) const
{
    if (!CanGoBack())
        return false;
    sUrl = m_vEntries[m_uCurrent - 1];
    return true;
}

bool WebHistorial::CanGoBack() const
{
    return !m_vEntries.empty() && m_uCurrent > 0;
}

bool WebHistorial::CanGoForward() const
{
    return !m_vEntries.empty() && m_uCurrent + 1 < m_vEntries.size();
}

bool WebHistorial::ResetHistorial()
{
    m_vEntries.clear();
    m_uCurrent = 0;
    return true;
}
