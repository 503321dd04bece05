#pragma once

#include <wx/frame.h>
#include <wx/weakref.h>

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

    wxFrame* window() const { return m_pWindow.get(); }
    BackgroundView* pictureView() const { return m_pPictorelView; }

private:
    wxWeakRef<wxFrame> m_pWindow;
    BackgroundView* m_pPictorelView;
    wxButton* m_pCloseButton;
    wxButton* m_pGetPictorelButton;
};
