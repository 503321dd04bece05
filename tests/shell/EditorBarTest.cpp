// The editor bar on the real core: clicks become the interface manager's
// commands, and the states it reports come back to the bar.
#include "AppController.h"
#include "BackgroundView.h"
#include "CoreFixture.h"
#include "EditorBarView.h"
#include "EditorController.h"
#include "GuiTest.h"
#include "ImageByName.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "ScintillaQB.h"

#include <cstring>
#include "SegmentedImageControl.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

#include <string>
#include <vector>

namespace
{
// Compares pixels, not handles. The colour data has three bytes for each pixel and the alpha one,
// so a third of the colour size covers the alpha: 47 by 23 gives 3243 and 1081 bytes.
bool SameImage(const wxBitmap& a, const wxBitmap& b)
{
    // Two invalid bitmaps count as different, so a picture that cannot be found fails the check
    // instead of matching another missing one. Equal sizes are needed before memcmp, which reads
    // the same length from both.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage ia = a.ConvertToImage();
    const wxImage ib = b.ConvertToImage();
    const size_t uBytes = static_cast<size_t>(ia.GetWidth()) * ia.GetHeight() * 3;
    if (memcmp(ia.GetData(), ib.GetData(), uBytes) != 0 || ia.HasAlpha() != ib.HasAlpha())
        return false;
    return !ia.HasAlpha() || memcmp(ia.GetAlpha(), ib.GetAlpha(), uBytes / 3) == 0;
}

// What the window's layout does with the areas, and the bar's selected
// segment each time an area changed.
class BarWindowController : public AppController
{
public:
    void collapseMainEditorView() override { Change(m_pMainEditorView, false); }
    void uncollapseMainEditorView() override { Change(m_pMainEditorView, true); }
    void collapseEditor2View() override { Change(m_pEditor2View, false); }
    void uncollapseEditor2View() override { Change(m_pEditor2View, true); }
    // Sends the new split mode straight back to the bar, which is how the bar learns the result of
    // its own click.
    void splitEditorArea(const SChangeSplitEditorMode& mode) override
    {
        m_pEditorController->setSplitEditorAreaModeButtonState(mode.bSplitHorizontal);
    }

    std::vector<int> m_vSegmentsSeen;

private:
    void Change(wxWindow* pArea, bool bShow)
    {
        // Read before the area changes, so the list holds the selection at the moment of the call.
        // Needs m_pEditorController and its view to be set already.
        m_vSegmentsSeen.push_back(m_pEditorController->barView()->segmentedControl()->selectedSegment());
        pArea->Show(bShow);
    }
};

class EditorBarTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "bar", wxDefaultPosition, wxSize(900, 600));
        m_pBar = new EditorBarView(m_pFrame, m_bar);
        m_pCaretLabel = new wxStaticText(m_pFrame, wxID_ANY, "");
        auto* pAreas = new wxBoxSizer(wxHORIZONTAL);
        // Walks over the addresses of the two pointer members, so each new panel is stored in the
        // controller as well as added to the sizer.
        for (wxWindow** ppArea : {&m_controller.m_pMainEditorView, &m_controller.m_pEditor2View})
        {
            *ppArea = new wxPanel(m_pFrame);
            pAreas->Add(*ppArea, 1, wxEXPAND);
        }
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pBar, 0, wxEXPAND);
        pSizer->Add(pAreas, 1, wxEXPAND);
        pSizer->Add(m_pCaretLabel);
        m_pFrame->SetSizer(pSizer);
        m_pFrame->Layout();
        m_bar.setAreaViews(m_controller.m_pMainEditorView, m_controller.m_pEditor2View, nullptr);
        m_bar.setCaretPosLabel(m_pCaretLabel);
        // Set before the core gets the controller, because the overrides above go through this
        // pointer without testing it.
        m_controller.m_pEditorController = &m_bar;
        MasterBinder* pMaster = MasterBinder::GetInstance();
        // The controller is handed over between the two halves of the start-up. If the first half
        // fails, ASSERT leaves SetUp before the second runs.
        ASSERT_TRUE(pMaster->InitPreInterface());
        pMaster->SetInterfacePointer(&m_controller);
        pMaster->InitPostInterface();
    }

    void TearDown() override
    {
        // The base class finishes first, while the panels the controller points to still exist.
        // Destroying the frame then takes its children with it.
        CoreTest::TearDown();
        DestroyAndWait({m_pFrame});
    }

    // Clicks as the toolkit reports them.
    void ClickSegment(int iSegment)
    {
        wxBitmapToggleButton* pButton = m_pBar->segmentedControl()->segment(iSegment);
        // SetValue sends no event of its own. A real click changes the button before the handler
        // runs, so the value is flipped first and the event then carries the new state.
        pButton->SetValue(!pButton->GetValue());
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, pButton->GetId());
        event.SetEventObject(pButton);
        event.SetInt(pButton->GetValue());
        pButton->GetEventHandler()->ProcessEvent(event);
    }

    void ClickButton(wxWindow* pButton)
    {
        wxCommandEvent event(wxEVT_BUTTON, pButton->GetId());
        event.SetEventObject(pButton);
        // The handler runs inside this call, so a test can check the result on its next line.
        pButton->GetEventHandler()->ProcessEvent(event);
    }

    bool MainShown() const { return m_controller.m_pMainEditorView->IsShown(); }
    bool Editor2Shown() const { return m_controller.m_pEditor2View->IsShown(); }

    BarWindowController m_controller;
    EditorController m_bar;
    wxFrame* m_pFrame = nullptr;
    EditorBarView* m_pBar = nullptr;
    wxStaticText* m_pCaretLabel = nullptr;
};

TEST_F(EditorBarTest, ClicksSwitchAndSwapTheEditorsAndTheBarFollows)
{
    enum EClick
    {
        // The first three values equal the segment indexes, which the cast in the default branch
        // below relies on. Keep them first and in order.
        Segment0,
        Segment1,
        Segment2,
        LeftSwitch,
        RightSwitch,
    };
    struct SCase
    {
        const char* what;
        EClick eClick;
        bool bMainShown;
        bool bEditor2Shown;
        int iSegment;
        // The bar's selection whenever an area changed during the click.
        std::vector<int> vSeen;
    };
    // The cases are one sequence: each starts from the state the one before it left, so they
    // cannot be reordered. A segment click already shows the new selection when the area changes,
    // as {2} in the first case. A switch still shows the old one: the left switch logs {1} and
    // ends at 2. A swap changes two areas and so logs two entries.
    const SCase cases[] = {
        {"both shown, segment 2: the main editor collapses", Segment2, false, true, 2, {2}},
        {"segment 2 again: the editors swap and segment 0 is selected", Segment2, true, false, 0, {2, 2}},
        {"segment 1: both shown", Segment1, true, true, 1, {1}},
        {"left switch: the main editor collapses, the state moves the bar", LeftSwitch, false, true, 2, {1}},
        {"segment 0 with the main editor collapsed: the editors swap", Segment0, true, false, 0, {0, 0}},
        {"right switch: editor 2 comes back", RightSwitch, true, true, 1, {0}},
        {"segment 0 with both shown: editor 2 collapses", Segment0, true, false, 0, {0}},
    };
    // The first case is only right from this start, so the test stops here if it does not hold.
    ASSERT_TRUE(MainShown() && Editor2Shown());
    ASSERT_EQ(1, m_bar.selectedSegment());
    for (const SCase& c : cases)
    {
        // Leaves only the changes of this one click in the list.
        m_controller.m_vSegmentsSeen.clear();
        switch (c.eClick)
        {
        case LeftSwitch: ClickButton(m_pBar->leftSwitchButton()); break;
        case RightSwitch: ClickButton(m_pBar->rightSwitchButton()); break;
        default: ClickSegment(static_cast<int>(c.eClick)); break;
        }
        EXPECT_EQ(c.bMainShown, MainShown()) << c.what;
        EXPECT_EQ(c.bEditor2Shown, Editor2Shown()) << c.what;
        EXPECT_EQ(c.iSegment, m_bar.selectedSegment()) << c.what;
        // The controller's number and the control's own selection are checked separately, since
        // one could move without the other.
        EXPECT_EQ(c.iSegment, m_pBar->segmentedControl()->selectedSegment()) << c.what;
        EXPECT_EQ(c.vSeen, m_controller.m_vSegmentsSeen) << c.what;
        EXPECT_TRUE(SameImage(ImageByName(c.bMainShown ? "switch_left_on" : "switch_left_off"),
                              m_pBar->leftSwitchButton()->GetBitmapLabel()))
            << c.what;
        EXPECT_TRUE(SameImage(ImageByName(c.bEditor2Shown ? "switch_right_on" : "switch_right_off"),
                              m_pBar->rightSwitchButton()->GetBitmapLabel()))
            << c.what;
    }
}

TEST_F(EditorBarTest, TheCentreShowsWhichEditorIsAlone)
{
    const struct
    {
        bool bLeft;
        const char* centre;
        int iSegment;
    } steps[] = {
        {true, "switch_arrow_left", 2},
        {true, "switch_arrow_none", 1},
        {false, "switch_arrow_right", 0},
        {false, "switch_arrow_none", 1},
    };
    // Each switch is pressed twice, the second press undoing the first, so every pair starts with
    // both editors shown. Hiding the left one gives the left arrow and segment 2; hiding the right
    // one gives the right arrow and segment 0.
    for (const auto& step : steps)
    {
        ClickButton(step.bLeft ? m_pBar->leftSwitchButton() : m_pBar->rightSwitchButton());
        EXPECT_TRUE(SameImage(ImageByName(step.centre), m_pBar->centerSwitchImage()->GetBitmap())) << step.centre;
        EXPECT_EQ(step.iSegment, m_pBar->segmentedControl()->selectedSegment()) << step.centre;
    }
}

TEST_F(EditorBarTest, TheSelectedMiddleSegmentTogglesTheSplit)
{
    ASSERT_EQ(1, m_bar.selectedSegment());
    const bool bVertical = m_bar.isVertical();
    // Two clicks, there and back, whichever mode the bar starts in. If it starts vertical, the
    // expected values are false and then true.
    for (bool bExpected : {!bVertical, bVertical})
    {
        ClickSegment(1);
        EXPECT_EQ(bExpected, m_bar.isVertical());
        EXPECT_EQ(!bExpected, m_pBar->splitButton()->GetValue());
        // The picture is the opposite of the current mode: a vertical split shows the horizontal
        // icon. The split button is likewise down only while the mode is not vertical.
        const char* picture =
            bExpected ? "application_osx_split_horizontal_c_16" : "application_osx_split_vertical_c_16";
        EXPECT_TRUE(SameImage(ImageByName(picture), m_pBar->segmentedControl()->image(1))) << picture;
        EXPECT_TRUE(MainShown() && Editor2Shown());
        EXPECT_EQ(1, m_pBar->segmentedControl()->selectedSegment());
    }
    // The split button does the same.
    wxCommandEvent toggle(wxEVT_TOGGLEBUTTON, m_pBar->splitButton()->GetId());
    toggle.SetEventObject(m_pBar->splitButton());
    m_pBar->splitButton()->GetEventHandler()->ProcessEvent(toggle);
    // The two clicks above ended in the starting mode, so a single toggle has to give the opposite
    // one.
    EXPECT_EQ(!bVertical, m_bar.isVertical());
}

TEST_F(EditorBarTest, TheCaretPositionCountsFromOne)
{
    const struct
    {
        long lLine, lColumn;
        const char* expected;
    } cases[] = {{0, 0, "1:1"}, {9, 4, "10:5"}, {123456, 0, "123457:1"}};
    // Lines and columns arrive counted from zero and both get one added, so 9 and 4 become 10:5.
    // The large line number must appear without a thousands separator.
    for (const auto& c : cases)
    {
        SCaretPos position;
        position.lLine = c.lLine;
        position.lColumn = c.lColumn;
        // Goes in through the editor manager's code 5, so the way from the dispatch to the label
        // is covered too.
        m_controller.refreshEditorManagerWithIUserParam(5, &position);
        EXPECT_EQ(c.expected, m_bar.caretPosDisplay());
        EXPECT_EQ(c.expected, m_pCaretLabel->GetLabel().ToStdString());
    }
}

TEST_F(EditorBarTest, TheLanguagesAreTheOuterSegmentsLabels)
{
    for (const std::string& name : {std::string("HTML"), std::string(""), std::string("A very long language name")})
    {
        // The size stays the same for an empty name and for one too long to fit, so the segments
        // do not change width with the language.
        const wxBitmap label = EditorController::imageForLang(name);
        EXPECT_EQ(wxSize(47, 23), label.GetSize()) << name;
        const wxImage image = label.ConvertToImage();
        // Without an alpha channel GetAlpha returns null, and the loop below would read through
        // it.
        ASSERT_TRUE(image.HasAlpha());
        int iInked = 0;
        // Counts the pixels that are more than half opaque. An empty name must leave none, and the
        // other names at least one.
        for (int i = 0; i < 47 * 23; ++i)
            iInked += image.GetAlpha()[i] > 128 ? 1 : 0;
        EXPECT_EQ(name.empty(), iInked == 0) << name;
    }
    SSetLanguage main;
    main.sLangShortName = "PHP";
    SSetLanguage second;
    second.sLangShortName = "JS";
    // Code 179 sets the main editor's language and 180 the second one's. They end up on segments 0
    // and 2; the middle segment keeps the split picture.
    m_controller.refreshProjectManagerWithIUserParam(179, &main);
    m_controller.refreshProjectManagerWithIUserParam(180, &second);
    EXPECT_EQ("PHP", m_bar.mainLanguageShort());
    EXPECT_EQ("JS", m_bar.secondLanguageShort());
    EXPECT_TRUE(SameImage(EditorController::imageForLang("PHP"), m_pBar->segmentedControl()->image(0)));
    EXPECT_TRUE(SameImage(EditorController::imageForLang("JS"), m_pBar->segmentedControl()->image(2)));
}

TEST_F(EditorBarTest, AFileDroppedOnAnEmptyEditorAreaOpensInTheMainEditor)
{
    const std::string path = m_env.WriteFile("site/dropped.html", "<p>dropped</p>\n");
    // The interface is made active before the drop, and the test stops if that fails.
    ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(m_controller.m_iInterfaceId));
    auto* pBack = new BackgroundView(m_controller.m_pMainEditorView);
    pBack->setDelegate(&m_bar);
    // The cast is not checked at run time, so the view has to install a file drop target. A null
    // pointer stays null and is caught on the next line.
    auto* pTarget = static_cast<wxFileDropTarget*>(pBack->GetDropTarget());
    ASSERT_NE(nullptr, pTarget);
    wxArrayString files;
    files.Add(wxString::FromUTF8(path));
    // A move is offered and the target must answer with a copy, so the dropped file is not treated
    // as moved away. The target is called directly, without a real drag.
    ASSERT_EQ(wxDragCopy, pTarget->OnDragOver(5, 5, wxDragMove));
    ASSERT_TRUE(pTarget->OnDropFiles(5, 5, files));
    // The core made the main editor, and the window built its view.
    ASSERT_NE(nullptr, m_controller.m_pEditor);
    // The editor is not a direct child of the area: one window lies between them, hence the two
    // steps up.
    EXPECT_EQ(m_controller.m_pMainEditorView, m_controller.m_pEditor->GetParent()->GetParent());
    // The text must match what was written to disk, including the final newline.
    EXPECT_EQ("<p>dropped</p>\n", m_controller.m_pEditor->GetText().ToStdString());
}
} // namespace
