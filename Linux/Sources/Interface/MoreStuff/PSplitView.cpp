#include "PSplitView.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>

#include <algorithm>

namespace
{
// The toolkit takes a divider's thickness from the renderer; this one answers
// for our split views and leaves every other window to the native one.
class DividerRenderer : public wxDelegateRendererNative
{
public:
    explicit DividerRenderer(wxRendererNative& native) : wxDelegateRendererNative(native) {}

    wxSplitterRenderParams GetSplitterParams(const wxWindow* pWindow) override
    {
        if (dynamic_cast<const PSplitView*>(pWindow) != nullptr)
            return wxSplitterRenderParams(PSplitView::kDividerThickness, 0, false);
        return wxDelegateRendererNative::GetSplitterParams(pWindow);
    }
};

void InstallDividerRenderer()
{
    static bool s_bInstalled = false;
    if (s_bInstalled)
        return;
    s_bInstalled = true;
    // The renderer replaced stays alive: the new one delegates to it.
    wxRendererNative& current = wxRendererNative::Get();
    wxRendererNative::Set(new DividerRenderer(current));
}
} // namespace

PSplitView::PSplitView(wxWindow* pParent, bool bVertical)
{
    InstallDividerRenderer();
    Create(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE | wxSP_NOBORDER);
    SetSplitMode(bVertical ? wxSPLIT_VERTICAL : wxSPLIT_HORIZONTAL);
    // Our handlers decide what a drag to the edge does.
    SetMinimumPaneSize(0);
}

void PSplitView::setPanes(wxWindow* pFirst, wxWindow* pSecond, int iPosition)
{
    m_pFirst = pFirst;
    m_pSecond = pSecond;
    restore(iPosition);
}

int PSplitView::paneIndex(const wxWindow* pPane) const
{
    if (pPane == nullptr)
        return -1;
    return pPane == m_pFirst ? 0 : pPane == m_pSecond ? 1 : -1;
}

void PSplitView::setVertical(bool bVertical)
{
    SetSplitMode(bVertical ? wxSPLIT_VERTICAL : wxSPLIT_HORIZONTAL);
    if (IsSplit())
        retile();
    else
        UpdateSize();
}

void PSplitView::collapse(wxWindow* pPane)
{
    if (IsSplit() && paneIndex(pPane) >= 0)
        Unsplit(pPane);
}

void PSplitView::restore(int iPosition)
{
    if (m_pFirst == nullptr || m_pSecond == nullptr)
        return;
    // A position of 0 would mean the middle to the toolkit.
    iPosition = std::max(1, iPosition);
    if (IsSplit())
    {
        SetSashPosition(iPosition);
        return;
    }
    if (isVertical())
        SplitVertically(m_pFirst, m_pSecond, iPosition);
    else
        SplitHorizontally(m_pFirst, m_pSecond, iPosition);
}

void PSplitView::retile()
{
    if (!IsSplit())
        return;
    const long lFirst = std::max(0, along(m_pFirst->GetSize()));
    const long lSecond = std::max(0, along(m_pSecond->GetSize()));
    const int iAvailable = std::max(0, along(GetClientSize()) - dividerThickness());
    const int iPosition = lFirst + lSecond > 0 ? static_cast<int>(iAvailable * lFirst / (lFirst + lSecond)) : iAvailable / 2;
    SetSashPosition(std::max(1, iPosition));
}

void PSplitView::DrawSash(wxDC& dc)
{
    if (!IsSplit() || IsSashInvisible())
        return;
    // The toolkit also draws the divider at once after placing the panes.
    // Drawn outside a paint event it can land anywhere on the screen: it is
    // left to the next paint.
    if (dynamic_cast<wxClientDC*>(&dc) != nullptr && dynamic_cast<wxPaintDC*>(&dc) == nullptr)
    {
        Refresh();
        return;
    }
    static const wxColour kGrey(199, 199, 199);
    const wxSize size = GetClientSize();
    const int iPosition = GetSashPosition();
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int i = 0; i < kDividerThickness; ++i)
    {
        dc.SetBrush(wxBrush(i == 1 ? *wxWHITE : kGrey));
        if (isVertical())
            dc.DrawRectangle(iPosition + i, 0, 1, size.y);
        else
            dc.DrawRectangle(0, iPosition + i, size.x, 1);
    }
}
