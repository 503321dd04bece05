/*
 * Connects real editor controls to the binders in both directions. Messages given to sendScintilla
 * are logged by the base and then carried out by the view; notifications from the views go through
 * the handlers of BindNotifications to whichever binders exist. The handlers are bound once, in
 * the constructor, and test m_bForward as each event arrives, so a test can switch forwarding at
 * any time.
 */
#include "StcTestRelay.h"

#include "EditorBinder.h"
#include "ProjectBinder.h"
#include "ReferenceBinder.h"

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stc/stc.h>

StcTestRelay::StcTestRelay() : m_pFrame(nullptr), m_apViews{nullptr, nullptr}, m_bForward(false)
{
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "editor views", wxDefaultPosition, wxSize(800, 600));
    auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 2; ++i)
    {
        m_apViews[i] = new wxStyledTextCtrl(m_pFrame, wxID_ANY);
        pSizer->Add(m_apViews[i], 1, wxEXPAND);
        BindNotifications(m_apViews[i], i);
    }
    m_pFrame->SetSizer(pSizer);
    m_pFrame->Layout();
}

// Deleting the frame deletes its child views too, and with them the handlers that hold this
// relay's address.
StcTestRelay::~StcTestRelay()
{
    // Destroyed at once: a test that ends must not leave views to later ones.
    delete m_pFrame;
}

wxStyledTextCtrl* StcTestRelay::View(int iEditorId) const
{
    // The id is tested before it is used as an index, as m_apViews has just two entries.
    return iEditorId == 0 || iEditorId == 1 ? m_apViews[iEditorId] : nullptr;
}

long StcTestRelay::sendScintilla(int editorId, int message, long wParam, long lParam)
{
    // The base's return value is dropped, since the view's own answer counts. m_fnOnScintilla runs
    // inside this call, so before the view acts on the message.
    RecordingAppController::sendScintilla(editorId, message, wParam, lParam);
    wxStyledTextCtrl* pView = View(editorId);
    if (pView == nullptr)
        return -1;
    return static_cast<long>(pView->SendMsg(message, static_cast<wxUIntPtr>(wParam), static_cast<wxIntPtr>(lParam)));
}

void StcTestRelay::BindNotifications(wxStyledTextCtrl* pView, int iEditorId)
{
    pView->Bind(wxEVT_STC_CHARADDED,
                [this](wxStyledTextEvent& event)
                {
                    // Skip lets the event go on to further handlers, even while forwarding is off.
                    event.Skip();
                    if (m_bForward && EditorBinder::HasInstance())
                        EditorBinder::GetThis()->OnChar(static_cast<unsigned char>(event.GetKey() & 0xFF));
                });
    pView->Bind(wxEVT_STC_UPDATEUI,
                [this, iEditorId](wxStyledTextEvent& event)
                {
                    event.Skip();
                    if (!m_bForward)
                        return;
                    if (ReferenceBinder::HasInstance())
                        ReferenceBinder::GetThis()->OnUIUpdated(iEditorId);
                    if (EditorBinder::HasInstance())
                    {
                        EditorBinder::GetThis()->OnUIUpdated(iEditorId);
                        EditorBinder::GetThis()->CheckBraceHighligthing(iEditorId);
                    }
                });
    pView->Bind(wxEVT_STC_MODIFIED,
                [this, iEditorId](wxStyledTextEvent& event)
                {
                    event.Skip();
                    if (!m_bForward)
                        return;
                    const int iType = event.GetModificationType();
                    // The type is a set of bits, so each is tested by itself; OnDelete comes
                    // before the reports of changed text below.
                    if ((iType & wxSTC_MOD_DELETETEXT) != 0 && EditorBinder::HasInstance())
                        EditorBinder::GetThis()->OnDelete();
                    // A change of style alone, for example, carries neither bit and ends here.
                    if ((iType & (wxSTC_MOD_DELETETEXT | wxSTC_MOD_INSERTTEXT)) == 0)
                        return;
                    // Once for a deletion, once more for an insertion.
                    const int iTimes = ((iType & wxSTC_MOD_DELETETEXT) != 0) + ((iType & wxSTC_MOD_INSERTTEXT) != 0);
                    // An event with only the insert bit gives 0 + 1, so one round.
                    for (int i = 0; i < iTimes; ++i)
                    {
                        if (ProjectBinder::HasInstance())
                            ProjectBinder::GetThis()->OnCurTextModified(iEditorId);
                        if (ReferenceBinder::HasInstance())
                            ReferenceBinder::GetThis()->OnLinesAdded();
                    }
                });
}
