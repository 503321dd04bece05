#pragma once

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/timer.h>

#include <optional>

class wxTopLevelWindow;

// Keeps the main window's frame for the next start: its size and place while
// it is neither maximised nor full screen, and whether it is maximised. The
// frame is written once it has settled after a change, and when the window
// goes.
class MainWindowFrame : public wxEvtHandler
{
public:
    // What the last run left.
    struct SStored
    {
        wxRect frame;
        bool bMaximized = false;
    };

    explicit MainWindowFrame(wxTopLevelWindow* pWindow);
    ~MainWindowFrame() override;

    // Nothing before a frame was first kept.
    static std::optional<SStored> Stored();
    static void Store(const SStored& stored);

    // How long the frame must stay unchanged before it is written.
    static int s_iSettleMs;

private:
    void OnChange(wxEvent& event);
    void OnSettled(wxTimerEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    // Takes the window's state; false while it is iconised or full screen.
    bool Take();
    void Write();

    wxTopLevelWindow* m_pWindow;
    wxTimer m_settle;
    SStored m_kept;
    bool m_bTaken = false;
};
