/*
 * Draws an icon and a text side by side in one wxDataViewCtrl cell and edits the text alone.
 * SetValue stores the text; Render, GetSize and the text height work from it and from the image
 * set beforehand. Drawing, measuring and the editor's frame share the same margin, icon width and
 * gap, so a change to one must reach the others. Without a valid image the cell is laid out as
 * plain text.
 */
#include "ImageAndTextCell.h"

#include <wx/dc.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <cmath>

namespace
{
constexpr int kGapAfterImage = 2;
}

ImageAndTextCell::ImageAndTextCell(wxDataViewCellMode eMode, const wxString& variantType)
    : wxDataViewCustomRenderer(variantType, eMode, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL)
{
    EnableEllipsize(wxELLIPSIZE_END);
}

// With a margin of 3 and an icon 16 wide the text starts 3 + 16 + 2 = 21 to the right of the
// cell's left edge.
int ImageAndTextCell::ImageSliceWidth() const { return m_iLeftMargin + m_pImage.GetWidth() + kGapAfterImage; }

int ImageAndTextCell::TextHeight() const
{
    // An empty text is measured by a sample with an ascender and a descender, so the editor of an
    // empty cell still gets a full line's height.
    const wxString sample = m_text.empty() ? wxString("Ag") : m_text;
    // Only a cell placed in a column has a view.
    if (const wxWindow* pView = GetOwner() ? GetView() : nullptr)
        return pView->GetTextExtent(sample).GetHeight();
    wxScreenDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    return dc.GetTextExtent(sample).GetHeight();
}

wxRect ImageAndTextCell::CentredVertically(const wxRect& frame) const
{
    const int iText = TextHeight();
    // A row no taller than the text keeps its whole frame; centring would give a negative offset
    // and move the text above the row.
    if (frame.height <= iText)
        return frame;
    return wxRect(frame.x, frame.y + (frame.height - iText) / 2, frame.width, iText);
}

wxRect ImageAndTextCell::imageRectForBounds(const wxRect& bounds) const
{
    if (!m_pImage.IsOk())
        return bounds;
    const int iHeight = m_pImage.GetHeight();
    // The half difference is rounded up, then one is taken off: an icon 16 high sits 1 below the
    // top of a row of 20, and 2 below that of a row of 21.
    const int iY = bounds.y + static_cast<int>(std::ceil((bounds.height - iHeight) / 2.0)) - 1;
    return wxRect(bounds.x + m_iLeftMargin, iY, m_pImage.GetWidth(), iHeight);
}

wxRect ImageAndTextCell::titleRectForBounds(const wxRect& bounds) const
{
    if (!m_pImage.IsOk())
        return bounds;
    const int iSlice = ImageSliceWidth();
    return CentredVertically(wxRect(bounds.x + iSlice, bounds.y, bounds.width - iSlice, bounds.height));
}

bool ImageAndTextCell::isOnImage(const wxPoint& point, const wxRect& bounds) const
{
    if (!m_pImage.IsOk())
        return false;
    return wxRect(bounds.x + m_iLeftMargin, bounds.y, m_pImage.GetWidth(), m_pImage.GetHeight()).Contains(point);
}

bool ImageAndTextCell::SetValue(const wxVariant& value)
{
    m_text = value.GetString();
    return true;
}

bool ImageAndTextCell::GetValue(wxVariant& value) const
{
    value = m_text;
    return true;
}

bool ImageAndTextCell::Render(wxRect cell, wxDC* pDC, int iState)
{
    if (!m_pImage.IsOk())
    {
        RenderText(m_text, 0, cell, pDC, iState);
        return true;
    }
    const wxRect icon = imageRectForBounds(cell);
    pDC->DrawBitmap(m_pImage, icon.x, icon.y, true);
    const int iSlice = ImageSliceWidth();
    RenderText(m_text, 0, wxRect(cell.x + iSlice, cell.y, cell.width - iSlice, cell.height), pDC, iState);
    return true;
}

wxSize ImageAndTextCell::GetSize() const
{
    const wxSize text = GetTextExtent(m_text);
    if (!m_pImage.IsOk())
        return text;
    return wxSize(text.x + m_pImage.GetWidth() + kGapAfterImage + m_iLeftMargin,
                  std::max(text.y, m_pImage.GetHeight()));
}

wxWindow* ImageAndTextCell::CreateEditorCtrl(wxWindow* pParent, wxRect labelRect, const wxVariant& value)
{
    // The editor takes the text's frame, not the whole label rectangle, which keeps the icon
    // visible while editing.
    const wxRect frame = titleRectForBounds(labelRect);
    auto* pEditor = new wxTextCtrl(pParent, wxID_ANY, value.GetString(), frame.GetPosition(), frame.GetSize(),
                                   wxTE_PROCESS_ENTER);
    pEditor->SelectAll();
    return pEditor;
}

bool ImageAndTextCell::GetValueFromEditorCtrl(wxWindow* pEditor, wxVariant& value)
{
    auto* pText = wxDynamicCast(pEditor, wxTextCtrl);
    if (!pText)
        return false;
    value = pText->GetValue();
    return true;
}

// A click on the icon is taken here, so it never starts an edit.
bool ImageAndTextCell::ActivateCell(const wxRect& cell, wxDataViewModel*, const wxDataViewItem&, unsigned int,
                                    const wxMouseEvent* pMouseEvent)
{
    // An activation without a mouse event came from the keyboard, so there is no point to test.
    if (!pMouseEvent)
        return false;
    // The mouse position is relative to the cell, while isOnImage expects the coordinates of the
    // bounds, so the cell's origin is added.
    return isOnImage(pMouseEvent->GetPosition() + cell.GetPosition(), cell);
}
