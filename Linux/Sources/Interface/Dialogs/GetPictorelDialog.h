#pragma once

#include <wx/frame.h>
#include <wx/weakref.h>

#include <functional>
#include <string>

class BackgroundView;
class wxButton;

// The window that presents the maker's image editor: its picture, Close and
// "Buy Now", which opens the product page in the default browser.
class GetPictorelDialog
{
public:
    GetPictorelDialog();
    virtual ~GetPictorelDialog();
    GetPictorelDialog(const GetPictorelDialog&) = delete;
    GetPictorelDialog& operator=(const GetPictorelDialog&) = delete;

    virtual void showWindow();
    void customClose();
    void buyPictorel();
    // What hands an address to the browser; its alert goes over the main window.
    void setBrowserOpener(std::function<void(const std::string&)> fnOpen) { m_fnOpenBrowser = std::move(fnOpen); }

    wxFrame* window() const { return m_pWindow.get(); }
    BackgroundView* pictureView() const { return m_pPictorelView; }

private:
    wxWeakRef<wxFrame> m_pWindow;
    BackgroundView* m_pPictorelView;
    wxButton* m_pCloseButton;
    wxButton* m_pGetPictorelButton;
    std::function<void(const std::string&)> m_fnOpenBrowser;
};
