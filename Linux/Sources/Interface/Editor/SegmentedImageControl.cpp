/*
 * Builds a horizontal row of bitmap toggle buttons that behaves like a radio group. A user's
 * toggle arrives in OnToggle, is mapped back to an index and goes through click, which also serves
 * calls from code: it first sets the state of the whole row, then calls the handler if one is set.
 * setSelectedSegment changes the state alone and reports nothing.
 */
#include "SegmentedImageControl.h"

#include <wx/sizer.h>
#include <wx/tglbtn.h>

SegmentedImageControl::SegmentedImageControl(wxWindow* pParent, int iSegments, const wxSize& segmentSize)
    : wxPanel(pParent)
{
    auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < iSegments; ++i)
    {
        // This bitmap only gives the button its size until setImage supplies the picture.
        auto* pButton = new wxBitmapToggleButton(this, wxID_ANY, wxBitmap(segmentSize.x, segmentSize.y),
                                                 wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        pButton->Bind(wxEVT_TOGGLEBUTTON, &SegmentedImageControl::OnToggle, this);
        m_vSegments.push_back(pButton);
        pSizer->Add(pButton, 0, wxALIGN_CENTER_VERTICAL);
    }
    SetSizerAndFit(pSizer);
}

void SegmentedImageControl::setImage(int iSegment, const wxBitmap& image)
{
    if (wxBitmapToggleButton* pButton = segment(iSegment))
        pButton->SetBitmapLabel(image);
}

wxBitmap SegmentedImageControl::image(int iSegment) const
{
    wxBitmapToggleButton* pButton = segment(iSegment);
    return pButton != nullptr ? pButton->GetBitmapLabel() : wxBitmap();
}

void SegmentedImageControl::setSelectedSegment(int iSegment)
{
    // SetValue sends no toggle event, so the loop does not re-enter OnToggle. An index outside the
    // row releases every button, and selectedSegment then returns -1.
    for (int i = 0; i < segmentCount(); ++i)
        m_vSegments[i]->SetValue(i == iSegment);
}

int SegmentedImageControl::selectedSegment() const
{
    for (int i = 0; i < segmentCount(); ++i)
        if (m_vSegments[i]->GetValue())
            return i;
    return -1;
}

wxBitmapToggleButton* SegmentedImageControl::segment(int iSegment) const
{
    if (iSegment < 0 || iSegment >= segmentCount())
        return nullptr;
    return m_vSegments[iSegment];
}

void SegmentedImageControl::click(int iSegment)
{
    if (segment(iSegment) == nullptr)
        return;
    // The toggle has already flipped its own button, so a click on the pressed one has just
    // released it. Setting the whole row presses it again before the handler runs.
    setSelectedSegment(iSegment);
    if (m_fnOnClick)
        m_fnOnClick(iSegment);
}

void SegmentedImageControl::OnToggle(wxCommandEvent& event)
{
    for (int i = 0; i < segmentCount(); ++i)
        if (event.GetEventObject() == m_vSegments[i])
            click(i);
}
