#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <string>

class wxDC;

// The About box's content: its picture with the version line over it.
class QBSplashView : public wxPanel
{
public:
    QBSplashView(wxWindow* pParent, const wxBitmap& splashImage, const std::string& appVersion,
                 const std::string& appBuild);

    const std::string& appVersion() const { return m_sAppVersion; }
    const std::string& appBuild() const { return m_sAppBuild; }
    void drawRect(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_pSplashImage;
    std::string m_sAppVersion;
    std::string m_sAppBuild;
};
