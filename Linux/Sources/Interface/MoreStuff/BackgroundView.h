#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

class EditorController;
class wxDC;
class wxPaintEvent;

// A picture centred on a white ground, behind an editor or in the welcome
// window. Files dropped on it go to its delegate, one by one.
class BackgroundView : public wxPanel
{
public:
    // Two-step creation: Create gives the window.
    BackgroundView() = default;
    explicit BackgroundView(wxWindow* pParent, wxWindowID id = wxID_ANY);
    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    virtual void setImage(const wxBitmap& image);
    // The picture of an empty editor.
    virtual void setDefaultImage();
    virtual void setDelegate(EditorController* pDelegate);
    EditorController* delegate() const { return m_pDelegate; }
    const wxBitmap& image() const { return m_pImage; }

    // Paints the whole view into the device context.
    void drawRect(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_pImage;
    EditorController* m_pDelegate = nullptr;
};
