// Entries picked in the completion list reach the real core, which inserts
// them into the editor.
#include "AppController.h"
#include "CoreFixture.h"
#include "CustomHighlightTableView.h"
#include "EditorBinder.h"
#include "EditorCommon.h"
#include "GuiTest.h"
#include "MasterBinder.h"
#include "ScintillaQB.h"
#include "SettingsBinder.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <string>
#include <vector>

namespace
{
constexpr int kHtml = 1; // language id of HTML in the seed
constexpr int kFile = 101;
const std::string kBefore = "<p c></p>";

class AutoCompPickTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The main editor alone: the core's messages to editor 2 find no view.
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "picks", wxDefaultPosition, wxSize(700, 500));
        m_controller.m_pEditor = new ScintillaQB(m_pFrame);
        m_pFrame->Show();
        MasterBinder* pMaster = MasterBinder::GetInstance();
        ASSERT_TRUE(pMaster->InitPreInterface());
        pMaster->SetInterfacePointer(&m_controller);
        pMaster->InitPostInterface();
        View().setEditorId(m_controller.m_iMainEditorId);
        View().setInterfaceId(m_controller.m_iInterfaceId);
    }

    void TearDown() override
    {
        CoreTest::TearDown();
        DestroyAndWait({m_pFrame});
    }

    ScintillaQB& View() { return *m_controller.m_pEditor; }
    CustomHighlightTableView& List() { return *View().listBoxTableView(); }
    EditorBinder& Editor() { return *EditorBinder::GetThis(); }

    static void AllowSeveralPicks(bool bAllow)
    {
        void* pRecord = nullptr;
        ASSERT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_EditorCommon, pRecord));
        ASSERT_TRUE(static_cast<EditorCommon*>(pRecord)->SetMultipleAutoCompEnable(bAllow));
    }

    // The attribute names of a tag, offered as the core offers them after a
    // typed letter; answers the entries shown.
    std::vector<std::string> Offer()
    {
        std::vector<std::string> vEntries;
        // Coloured before the letter was typed, as after a paint.
        EXPECT_TRUE(Editor().SetCurStrContent(0, kFile, kHtml, "<p ></p>", false, true));
        View().Colourise(0, -1);
        View().InsertText(3, "c");
        View().GotoPos(4);
        EXPECT_TRUE(Editor().OnChar('c'));
        EXPECT_TRUE(View().isAutoCompActive());
        for (size_t i = 0; i < View().autoCompEntryCount(); ++i)
            vEntries.push_back(View().autoCompEntry(i));
        return vEntries;
    }

    void Click(int iRow, bool bCtrl)
    {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetEventObject(&List());
        event.SetPosition(wxPoint(10, iRow * CustomHighlightTableView::kRowHeight + 5));
        event.SetControlDown(bCtrl);
        List().GetEventHandler()->ProcessEvent(event);
    }

    // Answers whether the view let the key through to the component.
    bool PressReturn()
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.SetEventObject(&View());
        event.m_keyCode = WXK_RETURN;
        View().GetEventHandler()->ProcessEvent(event);
        return event.GetSkipped();
    }

    std::string Text() { return View().GetText().ToStdString(); }

    AppController m_controller;
    wxFrame* m_pFrame = nullptr;
};

TEST_F(AutoCompPickTest, ReturnAfterClicksCommitsEverySelectedRowInOrder)
{
    const std::vector<std::string> vEntries = Offer();
    ASSERT_GE(vEntries.size(), 3u);
    // Rows 1 and 3, clicked from the bottom up; the core still gets them top
    // to bottom.
    Click(2, false);
    Click(0, true);
    EXPECT_TRUE(View().isAutoCompActive());
    EXPECT_EQ((std::vector<int>{0, 2}), List().selectedRows());
    EXPECT_EQ(kBefore, Text());
    EXPECT_FALSE(PressReturn());
    EXPECT_FALSE(View().isAutoCompActive());
    const std::string picked = Text();
    EXPECT_NE(std::string::npos, picked.find(vEntries[0])) << picked;
    EXPECT_NE(std::string::npos, picked.find(vEntries[2])) << picked;
    EXPECT_LT(picked.find(vEntries[0]), picked.find(vEntries[2])) << picked;

    // The same picks handed to the engine directly give the same text.
    Offer();
    ASSERT_TRUE(Editor().OnMultipleAutoSelection(vEntries[0], false, true));
    ASSERT_TRUE(Editor().OnMultipleAutoSelection(vEntries[2], true, false));
    EXPECT_EQ(Text(), picked);
}

TEST_F(AutoCompPickTest, ReturnWithoutAClickCommitsTheSelectedRowAlone)
{
    const std::vector<std::string> vEntries = Offer();
    ASSERT_GE(vEntries.size(), 3u);
    View().moveSelection(2);
    EXPECT_FALSE(PressReturn());
    const std::string picked = Text();

    Offer();
    ASSERT_TRUE(Editor().OnAutoSelection(vEntries[2]));
    EXPECT_EQ(Text(), picked);
}

TEST_F(AutoCompPickTest, AClickCommitsWhenOnlyOnePickIsAllowed)
{
    AllowSeveralPicks(false);
    const std::vector<std::string> vEntries = Offer();
    ASSERT_GE(vEntries.size(), 3u);
    // Ctrl adds nothing to the selection: the row is committed at once.
    Click(2, true);
    const std::string picked = Text();
    EXPECT_NE(kBefore, picked);

    Offer();
    ASSERT_TRUE(Editor().OnAutoSelection(vEntries[2]));
    EXPECT_EQ(Text(), picked);
}
} // namespace
