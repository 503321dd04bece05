/*
 * Declares the class that holds the welcome window's state: weak and plain pointers to its
 * controls, the recent-project lists, and a timer with the fade phase and opacity it works on.
 * Hover events come in from the PMouseOverButtonCell objects, which call mouseOverEntered() and
 * mouseOverExited() with themselves as the argument. The dialog owns those cells, while each cell
 * keeps only a plain pointer back to the dialog.
 */
#pragma once

#include "RecentProject.h"

#include <wx/timer.h>
#include <wx/weakref.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class BackgroundView;
class FadingLabel;
class PMouseOverButtonCell;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxDialog;
class wxFrame;
class wxStaticText;
class wxWindow;

// The welcome window: the four ways to start, the recent projects and the
// do-not-show-again box. Hovering a choice fades its title and description
// in; leaving it fades them out and brings the default texts back.
class InitialMenuDialog
{
public:
    // Which timer drives the texts.
    enum EIM_Fade
    {
        EIM_None,
        EIM_FadeIn,
        EIM_FadeOut,
        EIM_WaitDefault,
    };
    static constexpr int kChoices = 4;

    InitialMenuDialog();
    virtual ~InitialMenuDialog();
    InitialMenuDialog(const InitialMenuDialog&) = delete;
    InitialMenuDialog& operator=(const InitialMenuDialog&) = delete;

    // The window itself, made on first use.
    virtual wxWindow* window();
    virtual void setRecentProjects(const RecentProjectList& projects);
    virtual void setMainWindow(wxFrame* pMainWindow);
    virtual void checkDoNotShowAgainControl();

    void mouseOverEntered(PMouseOverButtonCell* pCell);
    void mouseOverExited(PMouseOverButtonCell* pCell);
    void fadeInText();
    void fadeOutText();
    void defaultText();

    void choiceClick(int iChoice);
    void loadRecentProjectClick();
    void closeClick();
    void doNotShowAgainClick();

    double alpha() const { return m_dAlpha; }
    EIM_Fade fade() const { return m_eFade; }
    static std::string WelcomePictureName(const std::string& language);
    FadingLabel* titleLabel() const { return m_pDetailedLabel; }
    FadingLabel* descriptionLabel() const { return m_pDetailedText; }
    // The index is not checked: iChoice must lie in 0 to kChoices - 1, that is 0 to 3. A negative
    // value would turn into a huge size_t.
    wxButton* choiceButton(int iChoice) const { return m_aButtons[static_cast<size_t>(iChoice)]; }
    // Same range as choiceButton(). The array keeps ownership, and the result is null while the
    // slot is empty.
    PMouseOverButtonCell* choiceCell(int iChoice) const { return m_aCells[static_cast<size_t>(iChoice)].get(); }
    wxChoice* recentPopup() const { return m_pRecent; }
    wxButton* loadRecentButton() const { return m_pLoadRecent; }
    wxStaticText* recentLabel() const { return m_pRecentLabel; }
    wxCheckBox* doNotShowBox() const { return m_pDoNotShow; }
    BackgroundView* welcomeView() const { return m_pWelcomeView; }

private:
    void build();
    void fillRecentControls();
    void endSheet();
    void startTimer(EIM_Fade eFade);
    void stopTimer();
    void setTexts(const std::string& title, const std::string& description);
    int choiceOf(const PMouseOverButtonCell* pCell) const;

    // Becomes null by itself when wxWidgets destroys the dialog. The plain control pointers below
    // do not, so test this one before using them.
    wxWeakRef<wxDialog> m_pWindow;
    wxFrame* m_pMainWindow = nullptr;
    wxCheckBox* m_pDoNotShow = nullptr;
    int m_iSelRecent = 0;
    std::vector<std::string> m_vRecentArray;
    std::vector<std::string> m_vRecentPathsArray;
    bool m_bEnableRecentProjects = false;
    bool m_bDoNotShowTicked = false;
    BackgroundView* m_pWelcomeView = nullptr;
    FadingLabel* m_pDetailedLabel = nullptr;
    FadingLabel* m_pDetailedText = nullptr;
    wxStaticText* m_pRecentLabel = nullptr;
    wxChoice* m_pRecent = nullptr;
    wxButton* m_pLoadRecent = nullptr;
    std::array<wxButton*, kChoices> m_aButtons{};
    // Each cell binds handlers that capture it to its button, so a cell must stay alive for as
    // long as its button can send mouse events.
    std::array<std::unique_ptr<PMouseOverButtonCell>, kChoices> m_aCells;
    wxTimer m_textTimer;
    EIM_Fade m_eFade = EIM_None;
    double m_dAlpha = 1.0;
};
