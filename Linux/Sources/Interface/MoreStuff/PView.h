#pragma once

#include <wx/panel.h>

class PView;

// What a view tells its delegate.
class PViewDelegate
{
public:
    virtual ~PViewDelegate() = default;
    virtual void viewDidDoubleClick(PView* pView, const wxMouseEvent& event) = 0;
};

// A panel that fills itself with a vertical gradient once both its colours
// are set, and reports double clicks to its delegate.
class PView : public wxPanel
{
public:
    explicit PView(wxWindow* pParent);

    // Both colours at once; the start colour is at the top.
    void gradientWithStartColor(const wxColour& startColor, const wxColour& endColor);
    const wxColour& startColor() const { return m_startColor; }
    const wxColour& endColor() const { return m_endColor; }

    void setDelegate(PViewDelegate* pDelegate) { m_pDelegate = pDelegate; }
    PViewDelegate* delegate() const { return m_pDelegate; }

    // Paints the gradient of this size, when both colours are set.
    void draw(wxDC& dc, const wxSize& size) const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    wxColour m_startColor;
    wxColour m_endColor;
    PViewDelegate* m_pDelegate = nullptr;
    bool m_bSecondClick = false;
};
