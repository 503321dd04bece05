#pragma once

#include <wx/eventfilter.h>

#include <functional>

class wxEvent;

// When the menu bar's enabling is brought up to date. GTK ignores the
// shortcut of an item that was disabled at its last update, and wx updates a
// menu only when it opens, so the bar must follow the state between menus
// too; but redoing it at every idle time costs an idle program its timers'
// worth of updates. The bar is updated once at the idle time after anything
// that may change what the items answer (input, calls from other threads,
// the program's own events; not timers, paints and updates), and at once
// when a key comes, before the key can reach a shortcut.
class MenuUpdateTrigger : public wxEventFilter
{
public:
    explicit MenuUpdateTrigger(std::function<void()> fnUpdate);
    ~MenuUpdateTrigger() override;
    MenuUpdateTrigger(const MenuUpdateTrigger&) = delete;
    MenuUpdateTrigger& operator=(const MenuUpdateTrigger&) = delete;

    int FilterEvent(wxEvent& event) override;
    // The program is idle: updates when something happened since the last update.
    void idle();
    // The state changed outside any event.
    void markStale() { m_bStale = true; }

private:
    static bool LeavesStateAlone(const wxEvent& event);
    void Update();

    std::function<void()> m_fnUpdate;
    bool m_bStale = true;
    bool m_bUpdating = false;
};
