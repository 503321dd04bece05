#include "BackgroundView.h"

#include "BackgroundDropTarget.h"
#include "ImageByName.h"

#include <wx/dcbuffer.h>

namespace
{
wxBitmap DefaultImage()
{
    return ImageByName("main_editor.png");
}
} // namespace

BackgroundView::BackgroundView(wxWindow* pParent, wxWindowID id)
{
    Create(pParent, id);
}

bool BackgroundView::Create(wxWindow* pParent, wxWindowID id)
{
    if (!wxPanel::Create(pParent, id))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetDropTarget(new BackgroundDropTarget(*this));
    Bind(wxEVT_PAINT, &BackgroundView::OnPaint, this);
    return true;
}

void BackgroundView::setImage(const wxBitmap& image)
{
    m_pImage = image;
    if (GetHandle() != nullptr)
        Refresh();
}

void BackgroundView::setDefaultImage()
{
    setImage(DefaultImage());
}

void BackgroundView::setDelegate(EditorController* pDelegate)
{
    m_pDelegate = pDelegate;
}

void BackgroundView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    drawRect(dc);
}

// The whole picture on every paint: the toolkit clips what lies outside the
// part to redraw.
void BackgroundView::drawRect(wxDC& dc)
{
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(wxPoint(0, 0), size);
    // Taken without a new paint request: a missing picture must not make the
    // view paint for ever.
    if (!m_pImage.IsOk())
        m_pImage = DefaultImage();
    if (!m_pImage.IsOk())
        return;
    const int iX = (size.x - m_pImage.GetWidth()) / 2;
    const int iY = (size.y - m_pImage.GetHeight()) / 2;
    dc.DrawBitmap(m_pImage, iX, iY, true);
}
