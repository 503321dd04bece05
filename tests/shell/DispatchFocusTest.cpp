// The entries that move the keyboard focus. They need the main window to be
// the active one, so these tests run alone on the display.
#include "DispatchFixture.h"

#include <wx/panel.h>
#include <wx/srchctrl.h>

namespace
{

using Lines = std::vector<std::string>;

// Sends focus codes through the dispatch and checks which window really ends up with the keyboard
// focus, alongside the calls recorded on the way. The constructor adds a search field and an
// outline to the inherited frame, hands them to the controller and waits for the frame to become
// active. Focus changes may arrive late, so the tests poll for them with FocusReaches().
class DispatchFocusTest : public DispatchTest
{
protected:
    DispatchFocusTest()
    {
        m_pSearchField = new wxSearchCtrl(m_pFrame, wxID_ANY);
        m_pOutline = new wxPanel(m_pFrame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
        m_pOutline->SetCanFocus(true);
        m_controller.m_pToolBarSearchField = m_pSearchField;
        m_controller.m_pOutlineviewScrollview = m_pOutline;
        m_pFrame->SetSize(600, 400);
        m_pFrame->Show();
        m_pFrame->Raise();
        PumpUntil([this] { return m_pFrame->IsActive(); }, 5000);
    }

    // Walks up from the focused window, because a composite control such as the search field may
    // give the focus to a child of its own.
    static bool FocusIn(wxWindow* pWindow)
    {
        for (wxWindow* pFocus = wxWindow::FindFocus(); pFocus != nullptr; pFocus = pFocus->GetParent())
        {
            if (pFocus == pWindow)
                return true;
        }
        return false;
    }

    bool FocusReaches(wxWindow* pWindow)
    {
        return PumpUntil([pWindow] { return FocusIn(pWindow); }, 3000);
    }

    wxSearchCtrl* m_pSearchField;
    wxPanel* m_pOutline;
};

TEST_F(DispatchFocusTest, FocusCodesGiveTheFocusToTheirTargets)
{
    struct SCase
    {
        int iCode;
        wxWindow* pTarget;
        Lines sent;
    };
    // Neighbouring cases have different targets, so a code that does nothing cannot pass on the
    // focus left by the one before.
    const SCase cases[] = {
        {44, m_pSearchField, {}},
        {47, m_pEditor, {}},
        {45, m_pOutline, {"PC selectFirstProject"}},
        {48, m_pEditor2, {}},
    };
    for (const SCase& test : cases)
    {
        EXPECT_EQ(Send(MInterface, test.iCode, nullptr), test.sent);
        EXPECT_TRUE(FocusReaches(test.pTarget)) << "code " << test.iCode;
    }
}

TEST_F(DispatchFocusTest, ProjectAreaMovesTheFocusOnlyWhileTheSearchFieldIsEdited)
{
    m_pSearchField->SetFocus();
    ASSERT_TRUE(FocusReaches(m_pSearchField));
    bool bShow = false;
    // Collapsing with the focus in the search field adds a third call, which hands the focus to
    // the project outline. Expanding from the editor, below, sends just the two view calls.
    EXPECT_EQ(Send(MInterface, 24, &bShow),
              (Lines{"self collapseProjectView", "SC projectViewCollapsed", "PC setFocusProjectOutlineView"}));

    m_pEditor->SetFocus();
    ASSERT_TRUE(FocusReaches(m_pEditor));
    bShow = true;
    EXPECT_EQ(Send(MInterface, 24, &bShow), (Lines{"self uncollapseProjectView", "SC projectViewExpanded"}));
}

TEST_F(DispatchFocusTest, EditorFocusCodeTakesTheEditorById)
{
    int iSecond = 11;
    EXPECT_EQ(Send(MEditor, 2, &iSecond), Lines{});
    EXPECT_TRUE(FocusReaches(m_pEditor2));

    int iForeign = 12;
    Send(MEditor, 2, &iForeign);
    // Id 12 belongs to neither editor. Polling would succeed at once, as the focus is already
    // where it should stay, so pending events are handled first to let a wrong move show.
    wxTheApp->Yield(true);
    EXPECT_TRUE(FocusIn(m_pEditor2));

    int iMain = 10;
    Send(MEditor, 2, &iMain);
    EXPECT_TRUE(FocusReaches(m_pEditor));
}

} // namespace
