#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <string>

class wxDC;

// The tips window's content: the picture with the tip word-wrapped over it.
class QBTipsView : public wxPanel
{
public:
    explicit QBTipsView(wxWindow* pParent);

    void setSplashImage(const wxBitmap& image);
    void setDailyTip(const std::string& tip);
    const std::string& dailyTip() const { return m_sDailyTip; }
    void drawRect(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_pSplashImage;
    std::string m_sDailyTip;
};
