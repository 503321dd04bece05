/*
 * Shows tips in a picture-sized view with the controls placed on it. The first showWindow calls
 * build, which makes the window, loads the picture for the program's language and fetches a random
 * tip; later showings raise the same window with the tip it last held. Next Tip replaces the text
 * through HelperBinder, and the tick box writes straight to the settings. setCheckedStatus has an
 * effect only once the box exists, so it has to follow showWindow.
 */
#include "DailyTipsDialog.h"

#include "CancelOnEscape.h"
#include "HideOnClose.h"
#include "CoreText.h"
#include "ExtraSettings.h"
#include "HelperBinder.h"
#include "ImageByName.h"
#include "InterfaceBinder.h"
#include "QBTipsView.h"
#include "RowFromRight.h"
#include "SettingsRecord.h"
#include "TipsCheckRule.h"
#include "WindowPlacement.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>

namespace
{
const wxSize kPictureSize(600, 300);

// English, an empty language and a core that is not running all give "totd.png"; any other
// language goes into the name, so "de" gives "totd_de.png".
std::string PictureName()
{
    std::string language = "en";
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->GetAppLanguage(language);
    return language == "en" || language.empty() ? "totd.png" : "totd_" + language + ".png";
}

// The controls' frames count y from the bottom of the picture.
wxPoint FromBottom(int iX, int iY, int iHeight)
{
    // A control 24 high and 20 above the bottom gets y = 300 - 20 - 24 = 256 from the top.
    return wxPoint(iX, kPictureSize.y - iY - iHeight);
}
} // namespace

DailyTipsDialog::~DailyTipsDialog()
{
    if (m_pWindow)
        m_pWindow->Destroy();
}

void DailyTipsDialog::build()
{
    m_pWindow = new wxFrame(nullptr, wxID_ANY, "Tip of the Day", wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX));
    // The client area takes the picture's size, so the title bar and borders cut nothing off it.
    m_pWindow->SetClientSize(kPictureSize);
    m_pTipsView = new QBTipsView(m_pWindow.get());
    m_pTipsView->SetSize(kPictureSize);
    m_pSplashImage = ImageByName(PictureName());
    std::string tip;
    if (HelperBinder::HasInstance())
        HelperBinder::GetThis()->GetRandomDailyTip(tip);
    m_pTipsView->setSplashImage(m_pSplashImage);
    m_pTipsView->setDailyTip(tip);
    const int iWidth = kPictureSize.x;
    m_pNextButton = new wxButton(m_pTipsView, wxID_ANY, CoreText(TranslatedText(53, "Next Tip")),
                                 FromBottom(iWidth - 94, 20, 24), wxSize(80, 24));
    m_pCloseButton = new wxButton(m_pTipsView, wxID_ANY, CoreText(TranslatedText(18, "Close")),
                                  FromBottom(iWidth - 155, 20, 24), wxSize(56, 24));
    m_pDoNotShow = new wxCheckBox(m_pTipsView, wxID_ANY, CoreText(TranslatedText(54, "Do not show this dialog again")),
                                  FromBottom(iWidth - 415, 20, 24), wxSize(250, 24));
    // Labels vary in width with the language, so the row is placed anew leftwards from x = 600 -
    // 14 = 586, the right edge Next Tip was made with. The y of 300 - 20 - 12 = 268 is the middle
    // of the 24-high frames above.
    PlaceRowFromRight({m_pDoNotShow, m_pCloseButton, m_pNextButton}, iWidth - 14, kPictureSize.y - 20 - 12, 6);
    m_pNextButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { nextTipClick(); });
    m_pCloseButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { closeClick(); });
    m_pDoNotShow->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { doNotShowAgainClick(); });
    HideOnClose(m_pWindow.get(), [this] { closeClick(); });
    CloseOnEscape(m_pWindow.get());
    PressOnEnter(m_pWindow.get(), m_pCloseButton);
    WindowPlacement::CentreOverMainWindow(m_pWindow.get());
    m_bLoaded = true;
}

void DailyTipsDialog::showWindow()
{
    if (!m_bLoaded)
        build();
    if (!m_pWindow)
        return;
    m_pWindow->Show();
    m_pWindow->Raise();
}

void DailyTipsDialog::setCheckedStatus(int iChecked)
{
    if (m_pDoNotShow != nullptr)
        m_pDoNotShow->SetValue(TipsCheckRule::tickedFor(iChecked));
}

// After the last tip the core gives the first again.
void DailyTipsDialog::nextTipClick()
{
    std::string tip;
    // Without a view, a core or a next tip, the tip on show stays.
    if (m_pTipsView == nullptr || !HelperBinder::HasInstance() || !HelperBinder::GetThis()->GetNextDailyTip(tip))
        return;
    m_pTipsView->setDailyTip(tip);
}

void DailyTipsDialog::closeClick()
{
    if (m_pWindow)
        m_pWindow->Hide();
}

// Written at each click; a write that fails leaves the box as stored.
void DailyTipsDialog::doNotShowAgainClick()
{
    const bool bTicked = m_pDoNotShow->GetValue();
    ExtraSettings* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    // Read before the write, so that a failed write still has the old value to go back to. Without
    // a settings record it counts as 1, for which the box is not ticked.
    const int iStored = pSettings != nullptr ? pSettings->GetProgramSettingAsInt("ShowDailyTips") : 1;
    const bool bWritten =
        pSettings != nullptr && pSettings->SetProgramSetting("ShowDailyTips", TipsCheckRule::valueFor(bTicked));
    // SetValue sends no wxEVT_CHECKBOX, so correcting the box here does not run this handler
    // again.
    m_pDoNotShow->SetValue(TipsCheckRule::tickedAfterClick(bTicked, bWritten, iStored));
}
