/*
 * Builds a fixed-size window around a picture in the user's language, with two buttons laid over
 * it. The window is made hidden in the constructor and then only shown and hidden, so one object
 * serves repeated use. The buy button hides it and passes the product page's address to the opener
 * set from outside.
 */
#include "GetPictorelDialog.h"

#include "BackgroundView.h"
#include "CancelOnEscape.h"
#include "CoreText.h"
#include "HideOnClose.h"
#include "ImageByName.h"
#include "InterfaceBinder.h"
#include "MakerPageUrl.h"
#include "RowFromRight.h"
#include "WindowPlacement.h"

#include <wx/button.h>

namespace
{
// English, or an empty language, uses the plain name; any other code is added before the ending,
// so "de" gives "_de.png". Without a binder the language stays "en".
std::string PictureName()
{
    std::string language = "en";
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->GetAppLanguage(language);
    return language == "en" || language.empty() ? "GetPictorel.png" : "GetPictorel_" + language + ".png";
}
} // namespace

GetPictorelDialog::GetPictorelDialog()
    : m_pWindow(new wxFrame(nullptr, wxID_ANY, "Pictorel", wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX)))
{
    const wxBitmap picture = ImageByName(PictureName());
    // A picture that fails to load still leaves a window of 600 by 400 with usable buttons.
    const wxSize size = picture.IsOk() ? picture.GetSize() : wxSize(600, 400);
    m_pWindow->SetClientSize(size);
    m_pPictorelView = new BackgroundView(m_pWindow.get());
    m_pPictorelView->SetSize(size);
    m_pPictorelView->setImage(picture);
    // The frames count y from the bottom of the picture.
    m_pCloseButton = new wxButton(m_pPictorelView, wxID_ANY, CoreText(TranslatedText(18, "Close")),
                                  wxPoint(530, size.y - 20 - 24), wxSize(50, 24));
    m_pGetPictorelButton = new wxButton(m_pPictorelView, wxID_ANY, CoreText(TranslatedText(73, "Buy Now")),
                                        wxPoint(450, size.y - 20 - 24), wxSize(70, 24));
    // The row ends at 580, the right edge of Close (530 + 50), with a gap of 10. At a height of
    // 400 the buttons span 356 to 380, and 368 is their middle.
    PlaceRowFromRight({m_pGetPictorelButton, m_pCloseButton}, 580, size.y - 20 - 12, 10);
    m_pCloseButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { customClose(); });
    m_pGetPictorelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { buyPictorel(); });
    HideOnClose(m_pWindow.get());
    CloseOnEscape(m_pWindow.get());
    PressOnEnter(m_pWindow.get(), m_pCloseButton);
    WindowPlacement::CentreOverMainWindow(m_pWindow.get());
}

GetPictorelDialog::~GetPictorelDialog()
{
    // The weak reference is null if the window was destroyed earlier, so it is not destroyed
    // twice.
    if (m_pWindow)
        m_pWindow->Destroy();
}

void GetPictorelDialog::showWindow()
{
    if (!m_pWindow)
        return;
    m_pWindow->Show();
    m_pWindow->Raise();
}

void GetPictorelDialog::customClose()
{
    if (m_pWindow)
        m_pWindow->Hide();
}

void GetPictorelDialog::buyPictorel()
{
    // The window goes first: an alert saying why the page did not open
    // stays on the main window.
    customClose();
    // Without an opener the click just hides the window.
    if (m_fnOpenBrowser)
        m_fnOpenBrowser(MakerPageUrl("/osx/pictorel/"));
}
