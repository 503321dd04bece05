/*
 * Draws a row of equally wide segments and turns mouse presses into selections. OnMouse reduces an
 * event to seconds, a click count and a segment index; mouseDown puts these through the click
 * filter, moves the selection and reports the new tag. Calling setSelectedSegment directly
 * repaints without running the callback.
 */
#include "PKnobSegmentedControl.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace
{
constexpr int kSegmentWidth = 90;
constexpr int kHeight = 24;
} // namespace

// The base class is built first, so the width is taken from vSegments before it is moved into the
// member.
PKnobSegmentedControl::PKnobSegmentedControl(wxWindow* pParent, std::vector<SSegment> vSegments, SelectFn fnSelect)
    : wxPanel(pParent, wxID_ANY, wxDefaultPosition,
              wxSize(kSegmentWidth * static_cast<int>(vSegments.size()), kHeight)),
      m_vSegments(std::move(vSegments)), m_fnSelect(std::move(fnSelect))
{
    SetMinSize(GetSize());
    // wxAutoBufferedPaintDC needs this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PKnobSegmentedControl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &PKnobSegmentedControl::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &PKnobSegmentedControl::OnMouse, this);
}

int PKnobSegmentedControl::selectedTag() const
{
    return m_iSelected >= 0 && static_cast<size_t>(m_iSelected) < m_vSegments.size()
               ? m_vSegments[static_cast<size_t>(m_iSelected)].iTag
               : -1;
}

void PKnobSegmentedControl::setSelectedSegment(int iSegment)
{
    if (iSegment < 0 || static_cast<size_t>(iSegment) >= m_vSegments.size())
        return;
    m_iSelected = iSegment;
    Refresh();
}

bool PKnobSegmentedControl::mouseDown(double dTime, int iClickCount, int iSegment)
{
    // The filter sees a press before its index is checked, so a press outside the segments can
    // also return true.
    if (!m_filter.pass(dTime, iClickCount))
        return false;
    if (iSegment >= 0 && static_cast<size_t>(iSegment) < m_vSegments.size())
    {
        // Selected first, so the callback already finds the new state; it also runs when the
        // segment was selected before.
        setSelectedSegment(iSegment);
        if (m_fnSelect)
            m_fnSelect(selectedTag());
    }
    return true;
}

int PKnobSegmentedControl::segmentAt(const wxPoint& point) const
{
    // The max avoids dividing by zero without segments. With 3 segments in 200 pixels the width is
    // 66, so x = 199 gives 3, which mouseDown ignores.
    const int iWidth = GetClientSize().x / std::max<int>(1, static_cast<int>(m_vSegments.size()));
    return iWidth > 0 && point.x >= 0 ? point.x / iWidth : -1;
}

void PKnobSegmentedControl::OnMouse(wxMouseEvent& event)
{
    const int iCount = event.ButtonDClick() ? 2 : std::max(1, event.GetClickCount());
    mouseDown(event.GetTimestamp() / 1000.0, iCount, segmentAt(event.GetPosition()));
}

// The knob is the selected segment's filled band.
void PKnobSegmentedControl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    const int iCount = static_cast<int>(m_vSegments.size());
    const int iWidth = size.x / std::max(1, iCount);
    dc.SetFont(GetFont());
    for (int i = 0; i < iCount; ++i)
    {
        const wxRect segment(i * iWidth, 0, iWidth, size.y);
        const bool bSelected = i == m_iSelected;
        dc.SetPen(wxPen(wxColour(160, 160, 160)));
        dc.SetBrush(bSelected ? wxBrush(wxColour(96, 120, 160)) : *wxWHITE_BRUSH);
        dc.DrawRectangle(segment);
        dc.SetTextForeground(bSelected ? *wxWHITE : *wxBLACK);
        dc.DrawLabel(m_vSegments[static_cast<size_t>(i)].label, segment, wxALIGN_CENTER);
    }
}
