#pragma once

#include <wx/panel.h>

#include <cstddef>
#include <string>

class wxButton;
class wxSizeEvent;
class wxStaticText;

// What the preview area shows in place of a page too large to be rendered
// on its own: the page's size, and a button that renders it once. The
// preview's controller acts on the button.
class PreviewSizeNotice : public wxPanel
{
public:
    explicit PreviewSizeNotice(wxWindow* pParent);

    void setPage(std::size_t uBytes, std::size_t uLimit);
    wxButton* renderButton() const { return m_pRenderButton; }
    // The notice's text as shown.
    std::string text() const;

private:
    void OnSize(wxSizeEvent& event);
    void wrapText();

    wxStaticText* m_pTitle = nullptr;
    wxStaticText* m_pText = nullptr;
    wxButton* m_pRenderButton = nullptr;
    wxString m_sText;
};
