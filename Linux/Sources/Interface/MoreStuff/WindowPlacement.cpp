#include "WindowPlacement.h"

#include "MainWindowFrame.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace
{
// The main window's share of the work area at a first start, in percent.
const int kMainWidthShare = 85;
const int kMainHeightShare = 88;

// The toolkit may grow a window to its content once it is shown: the first
// such growth is centred again.
void RecentreOnFirstGrowth(wxWindow* pWindow, const wxWindow* pOwner)
{
    auto pDone = std::make_shared<bool>(false);
    const wxSize centred = pWindow->GetSize();
    pWindow->Bind(wxEVT_SIZE,
                  [pWindow, pOwner, pDone, centred](wxSizeEvent& event)
                  {
                      event.Skip();
                      if (*pDone || pWindow->GetSize() == centred)
                          return;
                      *pDone = true;
                      WindowPlacement::CentreOverMainWindow(pWindow, pOwner);
                  });
}

gboolean OnMainWindowMapped(GtkWidget* pWidget, GdkEvent*, gpointer pData)
{
    g_signal_handlers_disconnect_by_func(pWidget, reinterpret_cast<gpointer>(&OnMainWindowMapped), pData);
    auto* pMainWindow = static_cast<wxTopLevelWindow*>(pData);
    // A maximised window keeps the frame the manager gave it.
    if (pMainWindow->IsMaximized())
        return FALSE;
    WindowPlacement::PlaceMainWindow(pMainWindow);
    return FALSE;
}

int Clamped(int iStart, int iLength, int iAreaStart, int iAreaLength)
{
    return std::max(iAreaStart, std::min(iStart, iAreaStart + iAreaLength - iLength));
}
} // namespace

wxRect WindowPlacement::FirstMainFrame(const wxRect& workArea)
{
    const wxSize size(workArea.width * kMainWidthShare / 100, workArea.height * kMainHeightShare / 100);
    return CentredOver(size, workArea, workArea);
}

wxRect WindowPlacement::Inside(const wxRect& frame, const wxRect& workArea)
{
    wxRect inside(frame.GetPosition(), wxSize(std::min(frame.width, workArea.width), std::min(frame.height, workArea.height)));
    inside.x = Clamped(inside.x, inside.width, workArea.x, workArea.width);
    inside.y = Clamped(inside.y, inside.height, workArea.y, workArea.height);
    return inside;
}

wxRect WindowPlacement::CentredOver(const wxSize& size, const wxRect& owner, const wxRect& workArea)
{
    const wxRect centred(owner.x + (owner.width - size.x) / 2, owner.y + (owner.height - size.y) / 2, size.x, size.y);
    return Inside(centred, workArea);
}

wxRect WindowPlacement::WorkAreaOf(const wxWindow* pWindow)
{
    const int iFound = pWindow != nullptr ? wxDisplay::GetFromWindow(pWindow) : wxNOT_FOUND;
    return wxDisplay(iFound != wxNOT_FOUND ? static_cast<unsigned>(iFound) : 0u).GetClientArea();
}

// The frame the last run left, inside the screen that shows most of it; the
// first start's frame otherwise.
void WindowPlacement::PlaceMainWindow(wxTopLevelWindow* pMainWindow)
{
    if (pMainWindow == nullptr)
        return;
    const std::optional<MainWindowFrame::SStored> stored = MainWindowFrame::Stored();
    if (!stored)
    {
        pMainWindow->SetSize(FirstMainFrame(WorkAreaOf(pMainWindow)));
        return;
    }
    const int iDisplay = wxDisplay::GetFromPoint(stored->frame.GetPosition() + stored->frame.GetSize() / 2);
    const wxRect workArea = wxDisplay(iDisplay != wxNOT_FOUND ? static_cast<unsigned>(iDisplay) : 0u).GetClientArea();
    pMainWindow->SetSize(Inside(stored->frame, workArea));
    if (stored->bMaximized)
        pMainWindow->Maximize();
}

void WindowPlacement::PlaceMainWindowOnceMapped(wxTopLevelWindow* pMainWindow)
{
    GtkWidget* pWidget = pMainWindow != nullptr ? pMainWindow->GetHandle() : nullptr;
    if (pWidget != nullptr)
        g_signal_connect(pWidget, "map-event", G_CALLBACK(&OnMainWindowMapped), pMainWindow);
}

// Until the window manager has told the frame's extents, the toolkit lays a
// window that was never shown out at a stand-in width of 2 pixels, below the
// least width of content such as a menu bar. The window's own size stands in.
void WindowPlacement::SizeFirstLayout(wxWindow* pWindow)
{
    GtkWidget* pWidget = pWindow != nullptr ? pWindow->GetHandle() : nullptr;
    if (pWidget == nullptr || !GTK_IS_WINDOW(pWidget) || gtk_widget_get_realized(pWidget))
        return;
    GtkAllocation allocation;
    gtk_widget_get_allocation(pWidget, &allocation);
    if (allocation.width > 1)
        return;
    const wxSize size = pWindow->GetSize();
    allocation = {0, 0, std::max(1, size.x), std::max(1, size.y)};
    gtk_widget_set_allocation(pWidget, &allocation);
}

void WindowPlacement::CentreOverMainWindow(wxWindow* pWindow, const wxWindow* pOwner)
{
    if (pWindow == nullptr)
        return;
    if (pOwner == nullptr && wxTheApp != nullptr)
        pOwner = wxTheApp->GetTopWindow();
    if (pOwner == pWindow || (pOwner != nullptr && !pOwner->IsShown()))
        pOwner = nullptr;
    const wxRect workArea = WorkAreaOf(pOwner != nullptr ? pOwner : pWindow);
    const wxRect frame = CentredOver(pWindow->GetSize(), pOwner != nullptr ? pOwner->GetScreenRect() : workArea, workArea);
    pWindow->SetSize(frame);
}

void WindowPlacement::ShowOverMainWindow(wxWindow* pWindow, const wxWindow* pOwner)
{
    if (pWindow == nullptr)
        return;
    if (!pWindow->IsShown())
    {
        CentreOverMainWindow(pWindow, pOwner);
        SizeFirstLayout(pWindow);
        // The toolkit gives each child the size it has at the show: a list
        // never laid out would get none, and its scroll bars less than none.
        pWindow->Layout();
        RecentreOnFirstGrowth(pWindow, pOwner);
    }
    pWindow->Show();
    pWindow->Raise();
}
