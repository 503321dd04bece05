/*
 * Sees events before their handlers through wx's global filter chain, lets them all pass, and
 * redoes the menu bar at once for a key or later, through a stale flag, in idle().
 */
#include "MenuUpdateTrigger.h"

#include <wx/event.h>

MenuUpdateTrigger::MenuUpdateTrigger(std::function<void()> fnUpdate) : m_fnUpdate(std::move(fnUpdate))
{
    wxEvtHandler::AddFilter(this);
}

MenuUpdateTrigger::~MenuUpdateTrigger() { wxEvtHandler::RemoveFilter(this); }

bool MenuUpdateTrigger::LeavesStateAlone(const wxEvent& event)
{
    if (event.GetEventCategory() == wxEVT_CATEGORY_TIMER)
        return true;
    const wxEventType type = event.GetEventType();
    return type == wxEVT_IDLE || type == wxEVT_UPDATE_UI || type == wxEVT_PAINT || type == wxEVT_ERASE_BACKGROUND ||
           type == wxEVT_NC_PAINT || type == wxEVT_SET_CURSOR;
}

int MenuUpdateTrigger::FilterEvent(wxEvent& event)
{
    if (m_bUpdating || LeavesStateAlone(event))
        return Event_Skip;
    // A key reaches the shortcuts after the focused window has had it.
    if (event.GetEventType() == wxEVT_CHAR_HOOK || event.GetEventType() == wxEVT_KEY_DOWN)
        Update();
    // Set after a key's update as well, since the key's own handling is still to come and may
    // change the state.
    m_bStale = true;
    return Event_Skip;
}

void MenuUpdateTrigger::idle()
{
    if (m_bStale)
        Update();
}

void MenuUpdateTrigger::Update()
{
    m_bStale = false;
    // Events raised by the callback itself must not mark the bar stale, or updates would feed
    // themselves.
    m_bUpdating = true;
    m_fnUpdate();
    m_bUpdating = false;
}
