#pragma once

#include "ClickFilter.h"

#include <functional>
#include <vector>
#include <wx/panel.h>

class wxDC;

// A row of toggle segments, one selected, each with a tag. Fast repeated
// clicks are dropped: a double click acts as one click.
class PKnobSegmentedControl : public wxPanel
{
public:
    struct SSegment
    {
        wxString label;
        int iTag;
    };
    using SelectFn = std::function<void(int iTag)>;

    PKnobSegmentedControl(wxWindow* pParent, std::vector<SSegment> vSegments, SelectFn fnSelect);

    int selectedSegment() const { return m_iSelected; }
    int selectedTag() const;
    void setSelectedSegment(int iSegment);
    // A press on a segment at a time in seconds, with its click count; -1
    // for no segment. True when it was let through.
    bool mouseDown(double dTime, int iClickCount, int iSegment);

private:
    int segmentAt(const wxPoint& point) const;
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    std::vector<SSegment> m_vSegments;
    SelectFn m_fnSelect;
    ClickFilter m_filter;
    int m_iSelected = 0;
};
