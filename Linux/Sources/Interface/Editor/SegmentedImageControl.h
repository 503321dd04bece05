#pragma once

#include <wx/panel.h>

#include <functional>
#include <vector>

class wxBitmap;
class wxBitmapToggleButton;
class wxCommandEvent;

// A row of image toggle buttons of which exactly one is pressed. A click
// presses the clicked segment, also when it was pressed already, then
// reports the segment.
class SegmentedImageControl : public wxPanel
{
public:
    SegmentedImageControl(wxWindow* pParent, int iSegments, const wxSize& segmentSize);

    void setOnClick(std::function<void(int)> fnOnClick) { m_fnOnClick = std::move(fnOnClick); }
    void setImage(int iSegment, const wxBitmap& image);
    wxBitmap image(int iSegment) const;
    void setSelectedSegment(int iSegment);
    int selectedSegment() const;
    int segmentCount() const { return static_cast<int>(m_vSegments.size()); }
    wxBitmapToggleButton* segment(int iSegment) const;
    // As a click of the user on the segment.
    void click(int iSegment);

private:
    void OnToggle(wxCommandEvent& event);

    std::vector<wxBitmapToggleButton*> m_vSegments;
    std::function<void(int)> m_fnOnClick;
};
