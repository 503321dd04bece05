#include "FocusReturn.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <map>

namespace
{

// One waiting give-back per window: a later end replaces an earlier one's.
std::map<wxWindow*, FocusReturn*>& Waiting()
{
    static std::map<wxWindow*, FocusReturn*> mWaiting;
    return mWaiting;
}

// The deepest control under pWindow whose widget holds pWidget.
wxWindow* ControlHolding(wxWindow* pWindow, GtkWidget* pWidget)
{
    for (wxWindow* pChild : pWindow->GetChildren())
    {
        GtkWidget* pHandle = pChild->IsTopLevel() ? nullptr : pChild->GetHandle();
        if (pHandle != nullptr && (pHandle == pWidget || gtk_widget_is_ancestor(pWidget, pHandle)))
        {
            wxWindow* pInner = ControlHolding(pChild, pWidget);
            return pInner != nullptr ? pInner : pChild;
        }
    }
    return nullptr;
}

// The first shown control of the window that takes the focus.
wxWindow* FirstTakingFocus(wxWindow* pWindow)
{
    for (wxWindow* pChild : pWindow->GetChildren())
    {
        if (pChild->IsTopLevel() || !pChild->IsShown())
            continue;
        if (pChild->AcceptsFocus())
            return pChild;
        if (wxWindow* pInner = FirstTakingFocus(pChild))
            return pInner;
    }
    return nullptr;
}

bool HoldsFocus(const wxWindow* pTop)
{
    const wxWindow* pNow = wxWindow::FindFocus();
    return pNow != nullptr && pNow->IsShownOnScreen() && wxGetTopLevelParent(const_cast<wxWindow*>(pNow)) == pTop;
}

} // namespace

// The toolkit keeps each window's focused control while another window is
// active, such as an earlier sheet over it.
wxWindow* FocusReturn::Note(wxWindow* pParent)
{
    wxWindow* pTop = pParent != nullptr ? wxGetTopLevelParent(pParent) : nullptr;
    if (pTop == nullptr)
        return nullptr;
    wxWindow* pFocus = wxWindow::FindFocus();
    if (pFocus != nullptr && wxGetTopLevelParent(pFocus) == pTop)
        return pFocus;
    GtkWidget* pWidget = GTK_IS_WINDOW(pTop->GetHandle()) ? gtk_window_get_focus(GTK_WINDOW(pTop->GetHandle())) : nullptr;
    pFocus = pWidget != nullptr ? ControlHolding(pTop, pWidget) : nullptr;
    return pFocus != nullptr ? pFocus : FirstTakingFocus(pTop);
}

void FocusReturn::GiveBack(wxWindow* pFocus)
{
    wxWindow* pTop = pFocus != nullptr ? wxGetTopLevelParent(pFocus) : nullptr;
    if (pTop == nullptr || pTop->IsBeingDeleted())
        return;
    auto* pReturn = new FocusReturn(pFocus, pTop);
    pReturn->giveBack();
    // A window the window manager has already activated again hears of no
    // activation: the next idle moment looks once.
    wxTheApp->CallAfter(
        [pTop, ulSerial = pReturn->m_ulSerial]
        {
            auto it = Waiting().find(pTop);
            if (it == Waiting().end() || it->second->m_ulSerial != ulSerial)
                return;
            auto* pWindow = wxDynamicCast(pTop, wxTopLevelWindow);
            if (pWindow != nullptr && pWindow->IsActive())
                it->second->settle();
        });
}

FocusReturn::FocusReturn(wxWindow* pFocus, wxWindow* pTop) : m_focus(pFocus), m_pTop(pTop)
{
    static unsigned long s_ulSerial = 0;
    m_ulSerial = ++s_ulSerial;
    // The earlier one's going takes it out of the list.
    auto it = Waiting().find(pTop);
    if (it != Waiting().end())
        delete it->second;
    Waiting()[pTop] = this;
    pTop->Bind(wxEVT_ACTIVATE, &FocusReturn::OnActivate, this);
    pTop->Bind(wxEVT_DESTROY, &FocusReturn::OnDestroy, this);
}

FocusReturn::~FocusReturn()
{
    m_pTop->Unbind(wxEVT_ACTIVATE, &FocusReturn::OnActivate, this);
    m_pTop->Unbind(wxEVT_DESTROY, &FocusReturn::OnDestroy, this);
    auto it = Waiting().find(m_pTop);
    if (it != Waiting().end() && it->second == this)
        Waiting().erase(it);
}

void FocusReturn::giveBack()
{
    if (m_focus && m_focus->IsEnabled() && m_focus->IsShownOnScreen())
        m_focus->SetFocus();
}

// What the end put in front (the editor of a file a panel made) keeps the
// focus the program gave it.
void FocusReturn::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (event.GetActive())
        settle();
}

void FocusReturn::settle()
{
    if (!HoldsFocus(m_pTop))
        giveBack();
    delete this;
}

// The destruction of the window's children passes here too.
void FocusReturn::OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == m_pTop)
        delete this;
}
