/*
 * Builds the welcome dialog with four project choices, a recent project list and a description
 * that fades as the pointer moves. The window is made on the first call to window(), so recent
 * projects and the tick may be set earlier; they are kept in members and copied into the controls
 * by build. Hovering drives a single timer whose meaning depends on m_eFade: fade in, fade out, or
 * wait before the default text returns. A choice or a recent project ends the sheet first and then
 * calls the interface binder.
 */
#include "InitialMenuDialog.h"

#include "BackgroundView.h"
#include "CancelOnEscape.h"
#include "CoreText.h"
#include "ExtraSettings.h"
#include "FadingLabel.h"
#include "ImageByName.h"
#include "InterfaceBinder.h"
#include "PMouseOverButtonCell.h"
#include "SettingsRecord.h"
#include "SheetHost.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

#include <vector>

namespace
{

// One choice of the dialog. pPicture is shown at rest, pWhileHovered is put on the button by
// mouseOverEntered, and pHoverOfCell is handed to the hover cell. pfnCall is the binder method run
// on a click.
struct SChoice
{
    const char* pPicture;
    const char* pHoverOfCell;
    const char* pWhileHovered;
    const char* pTitle;
    const char* pDescription;
    bool (InterfaceBinder::*pfnCall)();
};

// A row's position is also the index of its button and its cell, so a reordering here moves all of
// them together.
const SChoice kChoiceTable[InitialMenuDialog::kChoices] = {
    {"welcome-blank", "welcome-blank-hover", "welcome-blank_hover", "Create Empty Project",
     "Create a Loomwright project and a basic directory structure in your local system, starting with an empty "
     "HTML and CSS files. You will be asked to name your project when you close it.",
     &InterfaceBinder::InitMenuNewBlankProject},
    {"welcome-sample", "welcome-sample-hover", "welcome-sample_hover", "Open our Sample Project",
     "In our Sample project you will find a website that will introduce you to some basic Loomwright features "
     "which will prove useful when creating your site. You will be asked to name your project when you close it.",
     &InterfaceBinder::InitMenuOpenSampleProject},
    {"welcome-from-files", "welcome-from-files-hover", "welcome-from-files_hover",
     "New project from Files and Folders",
     "Select a name for your project, then choose files or folders from your local file system and you will "
     "create a new Loomwright project with all required directory structures.",
     &InterfaceBinder::InitMenuOpenMyFilesInProject},
    {"welcome-template", "welcome-template-hover", "welcome-template_hover", "New Project from Theme",
     "Create a new Loomwright project starting from one of our cool Themes, creating an awesome website will "
     "never be easier!",
     &InterfaceBinder::InitMenuNewProjectFromTemplate},
};

const char* const kDefaultTitle = "New document options";
const char* const kDefaultDescription =
    "Mouse over an option to get a detailed explanation of the feature. Click it and you will be working instantly.";
// A fade takes about 100 steps of kAlphaStep, so at 3 ms a step it lasts roughly a third of a
// second.
constexpr int kFadeStepMs = 3;
constexpr int kDefaultDelayMs = 500;
constexpr double kAlphaStep = 0.01;
const wxSize kChoiceSize(120, 100);

// A missing picture leaves the button blank, never invalid.
wxBitmap Picture(const char* pName)
{
    wxBitmap bitmap = ImageByName(pName);
    if (bitmap.IsOk())
        return bitmap;
    wxBitmap blank(kChoiceSize);
    return blank;
}

// A title longer than the picture is wide goes on two lines, centred.
void WrapTitle(wxButton* pButton, int iWidth)
{
    // The title's label lies somewhere inside the native button, beside the picture, so the widget
    // tree is searched with a list of widgets still to visit. The C callback cannot capture, and
    // receives that list through its data pointer.
    std::vector<GtkWidget*> vPending{static_cast<GtkWidget*>(pButton->GetHandle())};
    while (!vPending.empty())
    {
        GtkWidget* pWidget = vPending.back();
        vPending.pop_back();
        if (GTK_IS_LABEL(pWidget))
        {
            gtk_label_set_line_wrap(GTK_LABEL(pWidget), TRUE);
            gtk_label_set_justify(GTK_LABEL(pWidget), GTK_JUSTIFY_CENTER);
            gtk_widget_set_size_request(pWidget, iWidth, -1);
        }
        else if (GTK_IS_CONTAINER(pWidget))
            gtk_container_forall(
                GTK_CONTAINER(pWidget),
                [](GtkWidget* pChild, gpointer pData) { static_cast<std::vector<GtkWidget*>*>(pData)->push_back(pChild); },
                &vPending);
    }
    // The button's best size may have been cached for a title on one line, so it has to be worked
    // out again before the layout.
    pButton->InvalidateBestSize();
}

InterfaceBinder* Interface()
{
    return InterfaceBinder::HasInstance() ? InterfaceBinder::GetThis() : nullptr;
}

} // namespace

InitialMenuDialog::InitialMenuDialog()
{
    // The handler looks at m_eFade on each tick, so a change of phase needs no rebinding. With
    // EIM_None a late tick does nothing.
    m_textTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (m_eFade == EIM_FadeIn)
            fadeInText();
        else if (m_eFade == EIM_FadeOut)
            fadeOutText();
        else if (m_eFade == EIM_WaitDefault)
            defaultText();
    });
}

InitialMenuDialog::~InitialMenuDialog()
{
    // The timer stops first so that no tick reaches the labels during teardown. The cells go
    // before the window because they were made on its buttons.
    m_textTimer.Stop();
    for (auto& pCell : m_aCells)
        pCell.reset();
    if (m_pWindow)
        m_pWindow->Destroy();
}

// Builds the dialog on first use and returns the same one afterwards.
wxWindow* InitialMenuDialog::window()
{
    if (!m_pWindow)
        build();
    return m_pWindow.get();
}

// English and an unknown language share the plain picture; "de" gives "Welcome_de.png".
std::string InitialMenuDialog::WelcomePictureName(const std::string& language)
{
    return language == "en" || language.empty() ? "Welcome.png" : "Welcome_" + language + ".png";
}

void InitialMenuDialog::build()
{
    auto* pDialog = new wxDialog(m_pMainWindow, wxID_ANY, "Welcome", wxDefaultPosition, wxDefaultSize, wxCAPTION);
    m_pWindow = pDialog;
    pDialog->SetBackgroundColour(*wxWHITE);
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    m_pWelcomeView = new BackgroundView(pDialog);
    m_pWelcomeView->SetMinSize(wxSize(560, 110));
    // Stays "en" when there is no interface binder to ask.
    std::string language = "en";
    if (Interface() != nullptr)
        Interface()->GetAppLanguage(language);
    m_pWelcomeView->setImage(ImageByName(WelcomePictureName(language)));
    pColumn->Add(m_pWelcomeView, 0, wxEXPAND);

    auto* pChoices = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < kChoices; ++i)
    {
        const SChoice& choice = kChoiceTable[i];
        // The picture above its title, which says what the choice does
        // before the pointer comes over it.
        auto* pButton = new wxButton(pDialog, wxID_ANY, choice.pTitle, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        pButton->SetBitmap(Picture(choice.pPicture), wxTOP);
        WrapTitle(pButton, kChoiceSize.x);
        m_aButtons[static_cast<size_t>(i)] = pButton;
        auto pCell = std::make_unique<PMouseOverButtonCell>(pButton);
        pCell->setInitialMenuDialogPointer(this);
        pCell->setHoverImage(ImageByName(choice.pHoverOfCell));
        m_aCells[static_cast<size_t>(i)] = std::move(pCell);
        // The index is captured by value, as the loop variable is gone when the click comes.
        pButton->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { choiceClick(i); });
        pChoices->Add(pButton, 0, wxALL, 8);
    }
    pColumn->Add(pChoices, 0, wxALIGN_CENTER_HORIZONTAL);
    m_pDetailedLabel = new FadingLabel(pDialog, wxSize(540, 20), true);
    m_pDetailedText = new FadingLabel(pDialog, wxSize(540, 54), false);
    pColumn->Add(m_pDetailedLabel, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    pColumn->Add(m_pDetailedText, 0, wxLEFT | wxRIGHT, 12);
    // Put in at full opacity, so the dialog opens with the default text already visible.
    setTexts(kDefaultTitle, kDefaultDescription);

    auto* pRecentRow = new wxBoxSizer(wxHORIZONTAL);
    m_pRecentLabel = new wxStaticText(pDialog, wxID_ANY, "Open a recent project:");
    m_pRecent = new wxChoice(pDialog, wxID_ANY, wxDefaultPosition, wxSize(260, -1));
    m_pLoadRecent = new wxButton(pDialog, wxID_ANY, "Load");
    pRecentRow->Add(m_pRecentLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pRecentRow->Add(m_pRecent, 0, wxRIGHT, 6);
    pRecentRow->Add(m_pLoadRecent);
    pColumn->Add(pRecentRow, 0, wxALL, 12);

    auto* pBottom = new wxBoxSizer(wxHORIZONTAL);
    m_pDoNotShow = new wxCheckBox(pDialog, wxID_ANY, "Do not show this dialog again");
    // The tick may have been set before the window existed, so it is taken from the member.
    m_pDoNotShow->SetValue(m_bDoNotShowTicked);
    // The cancel id makes Escape press this button, so Escape also ends in closeClick.
    auto* pClose = new wxButton(pDialog, wxID_CANCEL, "Close");
    pBottom->Add(m_pDoNotShow, 0, wxALIGN_CENTER_VERTICAL);
    pBottom->AddStretchSpacer();
    pBottom->Add(pClose);
    pColumn->Add(pBottom, 0, wxEXPAND | wxALL, 12);
    pDialog->SetSizerAndFit(pColumn);

    m_pLoadRecent->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { loadRecentProjectClick(); });
    m_pDoNotShow->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { doNotShowAgainClick(); });
    pClose->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { closeClick(); });
    // The event is not skipped, so a close request ends the sheet instead of running the default
    // close handling.
    pDialog->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { closeClick(); });
    // The choices are pictures: Enter loads the recent project, when there is one.
    PressOnEnter(pDialog, m_pLoadRecent);
    // Comes last because it needs the list, its label and the Load button, and it brings in
    // projects set before the build.
    fillRecentControls();
}

// ---------------------------------------------------------------- recent projects

// An empty list keeps the names, but the controls always follow the flag.
void InitialMenuDialog::setRecentProjects(const RecentProjectList& projects)
{
    m_bEnableRecentProjects = !projects.empty();
    if (!projects.empty())
    {
        m_vRecentArray.clear();
        m_vRecentPathsArray.clear();
        // The list is turned round, so the last project received is shown first: A, B, C appears
        // as C, B, A. Names and paths are filled together and share their indexes.
        for (auto it = projects.rbegin(); it != projects.rend(); ++it)
        {
            m_vRecentArray.push_back(it->ProjectName);
            m_vRecentPathsArray.push_back(it->ProjectPath);
        }
        m_iSelRecent = 0;
    }
    fillRecentControls();
}

void InitialMenuDialog::fillRecentControls()
{
    // Before the window is built the data just waits in the members; build calls this again.
    if (m_pRecent == nullptr)
        return;
    m_pRecent->Clear();
    // This heading takes item 0, so the project at index n is item n + 1. loadRecentProjectClick
    // subtracts that one again.
    m_pRecent->Append("Recent Projects");
    for (const std::string& name : m_vRecentArray)
        m_pRecent->Append(CoreText(name));
    m_pRecent->SetSelection(m_iSelRecent);
    m_pRecentLabel->Enable(m_bEnableRecentProjects);
    m_pRecent->Enable(m_bEnableRecentProjects);
    m_pLoadRecent->Enable(m_bEnableRecentProjects);
}

void InitialMenuDialog::setMainWindow(wxFrame* pMainWindow)
{
    m_pMainWindow = pMainWindow;
    // A window built earlier moves to the new parent. With null it keeps the parent it has.
    if (m_pWindow && pMainWindow != nullptr)
        m_pWindow->Reparent(pMainWindow);
}

// Only shows the tick and remembers it for a later build. Setting the box from code sends no
// event, so doNotShowAgainClick does not run and the setting is not written.
void InitialMenuDialog::checkDoNotShowAgainControl()
{
    m_bDoNotShowTicked = true;
    if (m_pDoNotShow != nullptr)
        m_pDoNotShow->SetValue(true);
}

// ---------------------------------------------------------------- hovering

int InitialMenuDialog::choiceOf(const PMouseOverButtonCell* pCell) const
{
    for (int i = 0; i < kChoices; ++i)
        if (m_aCells[static_cast<size_t>(i)].get() == pCell)
            return i;
    return -1;
}

void InitialMenuDialog::setTexts(const std::string& title, const std::string& description)
{
    // Both labels are made together in build, so testing one covers the other.
    if (m_pDetailedLabel == nullptr)
        return;
    m_pDetailedLabel->setText(title);
    m_pDetailedText->setText(description);
}

void InitialMenuDialog::startTimer(EIM_Fade eFade)
{
    m_eFade = eFade;
    // The wait fires once, while a fade repeats until its handler stops the timer.
    if (eFade == EIM_WaitDefault)
        m_textTimer.StartOnce(kDefaultDelayMs);
    else
        m_textTimer.Start(kFadeStepMs);
}

void InitialMenuDialog::stopTimer()
{
    m_textTimer.Stop();
    m_eFade = EIM_None;
}

void InitialMenuDialog::mouseOverEntered(PMouseOverButtonCell* pCell)
{
    // Cancels a fade-out or wait left by the previous button, which would otherwise put the
    // default text over this one's description.
    stopTimer();
    m_dAlpha = 0;
    if (m_pDetailedLabel != nullptr)
    {
        // The text is hidden before it is changed, so the new description is first seen as it
        // fades in. A cell that is not in the table keeps the present text, which fades in again.
        m_pDetailedLabel->setAlpha(0);
        m_pDetailedText->setAlpha(0);
    }
    const int iChoice = choiceOf(pCell);
    if (iChoice != -1)
    {
        const SChoice& choice = kChoiceTable[iChoice];
        m_aButtons[static_cast<size_t>(iChoice)]->SetBitmap(Picture(choice.pWhileHovered), wxTOP);
        setTexts(choice.pTitle, choice.pDescription);
    }
    startTimer(EIM_FadeIn);
}

void InitialMenuDialog::mouseOverExited(PMouseOverButtonCell* pCell)
{
    const int iChoice = choiceOf(pCell);
    if (iChoice != -1)
        m_aButtons[static_cast<size_t>(iChoice)]->SetBitmap(Picture(kChoiceTable[iChoice].pPicture), wxTOP);
    stopTimer();
    // The fade-out starts from full opacity even when the fade-in was cut short, so the text may
    // jump to full before it fades.
    m_dAlpha = 1.0;
    if (m_pDetailedLabel != nullptr)
    {
        m_pDetailedLabel->setAlpha(1.0);
        m_pDetailedText->setAlpha(1.0);
    }
    startTimer(EIM_FadeOut);
}

void InitialMenuDialog::fadeInText()
{
    // Tested before the step, so the last value may pass 1.0 slightly. The label limits it to the
    // range 0 to 1.
    if (m_dAlpha > 1.0)
        return stopTimer();
    m_dAlpha += kAlphaStep;
    if (m_pDetailedLabel != nullptr)
    {
        m_pDetailedLabel->setAlpha(m_dAlpha);
        m_pDetailedText->setAlpha(m_dAlpha);
    }
}

void InitialMenuDialog::fadeOutText()
{
    // The text is swapped once it is fully transparent, so the change is not seen. The default
    // text then waits kDefaultDelayMs, and entering a button in that time cancels it.
    if (m_dAlpha < 0.0)
    {
        stopTimer();
        setTexts(kDefaultTitle, kDefaultDescription);
        startTimer(EIM_WaitDefault);
        return;
    }
    m_dAlpha -= kAlphaStep;
    if (m_pDetailedLabel != nullptr)
    {
        m_pDetailedLabel->setAlpha(m_dAlpha);
        m_pDetailedText->setAlpha(m_dAlpha);
    }
}

// Runs when the wait is over and fades the default text in, using the same steps as a hovered
// choice.
void InitialMenuDialog::defaultText()
{
    stopTimer();
    m_dAlpha = 0;
    startTimer(EIM_FadeIn);
}

// ---------------------------------------------------------------- choices

void InitialMenuDialog::endSheet()
{
    // No fade should go on in a dialog that is being put away.
    stopTimer();
    if (m_pWindow)
        SheetHost::end(m_pWindow.get(), wxID_OK);
}

void InitialMenuDialog::choiceClick(int iChoice)
{
    // The sheet ends before the project call, which may open windows of its own. The dialog
    // therefore closes even when there is no binder to take the choice.
    endSheet();
    if (iChoice < 0 || iChoice >= kChoices || Interface() == nullptr)
        return;
    const auto pfnCall = kChoiceTable[static_cast<size_t>(iChoice)].pfnCall;
    (Interface()->*pfnCall)();
}

void InitialMenuDialog::loadRecentProjectClick()
{
    endSheet();
    m_iSelRecent = m_pRecent != nullptr ? m_pRecent->GetSelection() : 0;
    // Item 3 loads path 2. The heading at 0 and an empty selection at -1 both fall outside the
    // range, so the sheet closes and nothing is loaded.
    if (m_iSelRecent >= 1 && m_iSelRecent <= static_cast<int>(m_vRecentPathsArray.size()) && Interface() != nullptr)
        Interface()->InitMenuGo(m_vRecentPathsArray[static_cast<size_t>(m_iSelRecent - 1)]);
}

void InitialMenuDialog::closeClick()
{
    endSheet();
}

void InitialMenuDialog::doNotShowAgainClick()
{
    m_bDoNotShowTicked = m_pDoNotShow != nullptr && m_pDoNotShow->GetValue();
    // Stores 1 when ticked and 0 when not. Without a settings record only the member keeps the
    // choice.
    if (auto* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings))
        pSettings->SetProgramSetting("InitialSituation", m_bDoNotShowTicked ? 1 : 0);
}
