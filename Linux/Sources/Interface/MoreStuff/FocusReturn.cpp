#include "FocusReturn.h"

#include <wx/app.h>

FocusReturn::Token FocusReturn::For(wxWindow* pFocus)
{
    wxWindow* pTop = pFocus != nullptr ? wxGetTopLevelParent(pFocus) : nullptr;
    return pTop != nullptr ? Token((new FocusReturn(pFocus, pTop))->m_pAlive) : Token();
}

void FocusReturn::Arm(const Token& token)
{
    if (auto pThis = token.lock())
        (*pThis)->arm();
}

FocusReturn::FocusReturn(wxWindow* pFocus, wxWindow* pTop) : m_focus(pFocus), m_pTop(pTop)
{
    pTop->Bind(wxEVT_ACTIVATE, &FocusReturn::OnActivate, this);
    pTop->Bind(wxEVT_DESTROY, &FocusReturn::OnDestroy, this);
}

void FocusReturn::arm()
{
    m_bArmed = true;
    wxTheApp->CallAfter(
        [alive = Token(m_pAlive)]
        {
            const wxWindow* pNow = wxWindow::FindFocus();
            if (auto pThis = alive.lock(); pThis != nullptr && (pNow == nullptr || !pNow->IsShownOnScreen()))
                (*pThis)->giveBack();
        });
}

void FocusReturn::giveBack()
{
    if (m_focus && m_focus->IsEnabled())
        m_focus->SetFocus();
}

void FocusReturn::go()
{
    m_pTop->Unbind(wxEVT_ACTIVATE, &FocusReturn::OnActivate, this);
    m_pTop->Unbind(wxEVT_DESTROY, &FocusReturn::OnDestroy, this);
    delete this;
}

// What the panel's end put in front (the editor of a file it made) keeps the
// focus the program gave it.
void FocusReturn::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!m_bArmed || !event.GetActive())
        return;
    wxWindow* pNow = wxWindow::FindFocus();
    if (pNow == nullptr || !pNow->IsShownOnScreen() || wxGetTopLevelParent(pNow) != m_pTop)
        giveBack();
    go();
}

// The destruction of the window's children passes here too.
void FocusReturn::OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == m_pTop)
        go();
}
