/*
 * Builds the dialog that asks about unsaved theme changes and passes the answer to SettingsBinder.
 * The constructor leaves title and message empty; setSwapModifiedThemeAlertInfo() stores the
 * theme's details and derives texts and buttons from them, so call it before showing the dialog.
 * Each click handler first runs finish(), which ends the sheet and stores the checkbox, and then
 * reports its own answer if a binder exists.
 */
#include "SwapModifiedThemeAlert.h"

#include "CoreText.h"
#include "ExtraSettings.h"
#include "SettingsRecord.h"
#include "SheetHost.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

// The search resumes after the inserted name, not at its start. With the name "%s" itself, each
// insertion would otherwise be found again and the loop would never end.
std::string Replaced(std::string text, const std::string& name)
{
    for (size_t i = text.find("%s"); i != std::string::npos; i = text.find("%s", i + name.size()))
        text.replace(i, 2, name);
    return text;
}

} // namespace

SwapModifiedThemeAlert::SwapModifiedThemeAlert(wxWindow* pParent)
    : wxDialog(pParent, wxID_ANY, "Color Scheme", wxDefaultPosition, wxDefaultSize, wxCAPTION)
{
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    m_pCustomizedTitle = new wxStaticText(this, wxID_ANY, wxString());
    m_pCustomizedTitle->SetFont(m_pCustomizedTitle->GetFont().Bold());
    m_pCustomizedMsg = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(420, -1));
    m_pSuppression = new wxCheckBox(this, wxID_ANY, "Do not show this message again");
    pColumn->Add(m_pCustomizedTitle, 0, wxALL, 12);
    pColumn->Add(m_pCustomizedMsg, 0, wxLEFT | wxRIGHT, 12);
    pColumn->Add(m_pSuppression, 0, wxALL, 12);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    m_pDiscardButton = new wxButton(this, wxID_ANY, "Don't Save");
    // With the id wxID_CANCEL, the Escape key also counts as a click on this button.
    m_pCancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    m_pSaveButton = new wxButton(this, wxID_OK, "Save");
    pButtons->Add(m_pDiscardButton, 0, wxRIGHT, 24);
    pButtons->AddStretchSpacer();
    pButtons->Add(m_pCancelButton, 0, wxRIGHT, 8);
    pButtons->Add(m_pSaveButton);
    pColumn->Add(pButtons, 0, wxEXPAND | wxALL, 12);
    SetSizerAndFit(pColumn);
    // These handlers do not call Skip(), so wxDialog's own treatment of the OK and Cancel ids does
    // not run as well, and finish() alone ends the dialog.
    m_pSaveButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { saveClick(); });
    m_pDiscardButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { dontSaveClick(); });
    m_pCancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
    // A close request from the window manager counts as Cancel, so the binder still gets an
    // answer.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { cancelClick(); });
}

std::string SwapModifiedThemeAlert::TitleFor(bool bFromPreferencesOK)
{
    return bFromPreferencesOK ? "Save Color Scheme?" : "Change Color Scheme?";
}

// An application theme is saved to a new file, while a user theme is overwritten, so the user
// texts hold the name twice. For a user theme "Dusk" both places receive "Dusk", because
// Replaced() handles every "%s".
std::string SwapModifiedThemeAlert::MessageFor(bool bApplicationTheme, bool bFromPreferencesOK,
                                               const std::string& name)
{
    const char* pText = nullptr;
    if (bApplicationTheme)
        pText = bFromPreferencesOK
                    ? "You have made changes to the application theme \"%s\". If you close the Preferences window, "
                      "all these changes will be lost. Do you want to save them first? You will be asked to save "
                      "them in a new file."
                    : "You have made changes to the application theme \"%s\". If you select another theme, all "
                      "these changes will be lost. Do you want to save them first? You will be asked to save them "
                      "in a new file.";
    else
        pText = bFromPreferencesOK ? "You have made changes to the user theme \"%s\". If you close the Preferences "
                                     "window, all these changes will be lost. Do you want to overwrite \"%s\"?."
                                   : "You have made changes to the user theme \"%s\". If you select another theme, "
                                     "all these changes will be lost. Do you want to overwrite \"%s\"?";
    return Replaced(pText, name);
}

void SwapModifiedThemeAlert::setSwapModifiedThemeAlertInfo(const std::string& name, const std::string& path,
                                                           bool bApplicationTheme, bool bFromPreferencesOK,
                                                           bool bFromModifiedDropdown)
{
    m_sModifiedThemeName = name;
    m_sModifiedThemePath = path;
    m_bModifiedThemeType = bApplicationTheme;
    m_bShownFromPreferencesOK = bFromPreferencesOK;
    m_bFromModifiedDropdown = bFromModifiedDropdown;
    // The order matters: the texts are made from the fields just stored, and positionButtons()
    // then fits the window to the new text height.
    loadCustomizedMessage();
    positionButtons();
}

void SwapModifiedThemeAlert::loadCustomizedMessage()
{
    m_pCustomizedTitle->SetLabel(CoreText(TitleFor(m_bShownFromPreferencesOK)));
    m_pCustomizedMsg->SetLabel(CoreText(MessageFor(m_bModifiedThemeType, m_bShownFromPreferencesOK,
                                                   m_sModifiedThemeName)));
    // Wrap() puts line breaks into the current label, so it has to follow each SetLabel().
    m_pCustomizedMsg->Wrap(420);
}

// After OK the user can only save or cancel.
void SwapModifiedThemeAlert::positionButtons()
{
    // A hidden button takes no room in the sizer, so the row is laid out again and the window
    // refitted.
    m_pDiscardButton->Show(!m_bShownFromPreferencesOK);
    Layout();
    Fit();
}

// The sheet ends with wxID_OK for all three answers, so the return code does not tell them apart;
// only the SMT_ call does. The dialog must outlive end(), since the checkbox and the stored fields
// are read afterwards.
void SwapModifiedThemeAlert::finish()
{
    SheetHost::end(this, wxID_OK);
    storeSupressionState();
}

// A ticked box stores 0 and an unticked one stores 1. This happens on every answer, Cancel
// included; without a settings record nothing is stored.
void SwapModifiedThemeAlert::storeSupressionState()
{
    if (auto* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings))
        pSettings->SetProgramSetting("ShowModifiedThemeAlert", m_pSuppression->GetValue() ? 0 : 1);
}

void SwapModifiedThemeAlert::saveClick()
{
    finish();
    // The hook is optional, and calling an empty std::function would throw. It runs after the
    // sheet has ended but before the binder gets the theme.
    if (m_fnBeforeSave)
        m_fnBeforeSave();
    if (SettingsBinder::HasInstance())
        SettingsBinder::GetThis()->SMT_SaveModifications(m_iInterfaceId, m_sModifiedThemePath, m_bModifiedThemeType,
                                                         m_bShownFromPreferencesOK, m_bFromModifiedDropdown);
}

// Only the origin is passed on. After OK this button is hidden, so a click on it reports false.
void SwapModifiedThemeAlert::dontSaveClick()
{
    finish();
    if (SettingsBinder::HasInstance())
        SettingsBinder::GetThis()->SMT_DiscardModifications(m_bShownFromPreferencesOK);
}

void SwapModifiedThemeAlert::cancelClick()
{
    finish();
    if (SettingsBinder::HasInstance())
        SettingsBinder::GetThis()->SMT_CancelModifications(m_bShownFromPreferencesOK);
}
