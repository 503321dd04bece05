#pragma once

#include "RecordingAppController.h"

class wxFrame;
class wxStyledTextCtrl;

// The interface's part in the editor tests: a hidden frame with the two
// editor views of the window (ids 0 and 1). Every message is logged by the
// base and answered by the view; any other id answers -1 and reaches no
// view. The views' notifications reach the binders once a test turns the
// forwarding on, in the order the interface sends them.
class StcTestRelay : public RecordingAppController
{
public:
    StcTestRelay();
    ~StcTestRelay() override;
    StcTestRelay(const StcTestRelay&) = delete;
    StcTestRelay& operator=(const StcTestRelay&) = delete;

    long sendScintilla(int editorId, int message, long wParam, long lParam) override;

    // The view of editor id 0 or 1, null for any other id.
    wxStyledTextCtrl* View(int iEditorId) const;
    wxFrame* Frame() const { return m_pFrame; }
    void ForwardNotifications(bool bOn) { m_bForward = bOn; }

private:
    void BindNotifications(wxStyledTextCtrl* pView, int iEditorId);

    wxFrame* m_pFrame;
    wxStyledTextCtrl* m_apViews[2];
    bool m_bForward;
};
