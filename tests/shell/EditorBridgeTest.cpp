// The editor views on the real core: the core's messages through the relay,
// the views' notifications to the binders.
#include "AppController.h"
#include "CoreFixture.h"
#include "EditorDropTarget.h"
#include "EditorBinder.h"
#include "GuiTest.h"
#include "MasterBinder.h"
#include "ScintillaQB.h"

#include <gtest/gtest.h>
#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <string>

namespace
{
constexpr int kText = 10; // language id of plain text in the seed
constexpr int kHtml5 = 12;
constexpr int kFileA = 101;
constexpr int kFileB = 102;

class EditorBridgeTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "editors", wxDefaultPosition, wxSize(800, 600));
        auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
        for (ScintillaQB** ppView : {&m_controller.m_pEditor, &m_controller.m_pEditor2})
        {
            *ppView = new ScintillaQB(m_pFrame);
            pSizer->Add(*ppView, 1, wxEXPAND);
        }
        m_pFrame->SetSizer(pSizer);
        m_pFrame->Layout();
        MasterBinder* pMaster = MasterBinder::GetInstance();
        ASSERT_TRUE(pMaster->InitPreInterface());
        pMaster->SetInterfacePointer(&m_controller);
        pMaster->InitPostInterface();
        ASSERT_EQ(0, m_controller.m_iMainEditorId);
        ASSERT_EQ(1, m_controller.m_iEditor2Id);
        View(0).setEditorId(0);
        View(1).setEditorId(1);
        View(0).setInterfaceId(m_controller.m_iInterfaceId);
        View(1).setInterfaceId(m_controller.m_iInterfaceId);
    }

    void TearDown() override
    {
        CoreTest::TearDown();
        m_pFrame->Destroy();
        PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 2000);
    }

    ScintillaQB& View(int iEditorId) { return iEditorId == 0 ? *m_controller.m_pEditor : *m_controller.m_pEditor2; }
    EditorBinder& Editor() { return *EditorBinder::GetThis(); }

    void Show(int iEditorId, int iFileId, const std::string& text)
    {
        if (iEditorId == 0)
            ASSERT_TRUE(Editor().SetCurStrContent(0, iFileId, kText, text, false, true));
        else
            ASSERT_TRUE(Editor().SetContentInEditor2(m_controller.m_iInterfaceId, iFileId, kText, text, false, true));
    }

    std::string Text(int iEditorId)
    {
        std::string text;
        EXPECT_TRUE(Editor().GetCurStrContent(iEditorId, text));
        return text;
    }

    // A drop the way the component reports it; answers the drag result.
    wxDragResult Drop(int iEditorId, const std::string& text, int iPosition)
    {
        wxStyledTextEvent event(wxEVT_STC_DO_DROP, View(iEditorId).GetId());
        event.SetEventObject(&View(iEditorId));
        event.SetDragResult(wxDragMove);
        event.SetPosition(iPosition);
        event.SetDragText(wxString::FromUTF8(text));
        View(iEditorId).GetEventHandler()->ProcessEvent(event);
        return event.GetDragResult();
    }

    // One keystroke as the toolkit delivers it; answers whether the view
    // let it through to the component.
    bool Press(int iEditorId, wxEventType type, int iKeyCode, wxChar cChar, bool bShift = false)
    {
        wxKeyEvent event(type);
        event.SetEventObject(&View(iEditorId));
        event.m_keyCode = iKeyCode;
        event.m_uniChar = cChar;
        event.SetShiftDown(bShift);
        View(iEditorId).GetEventHandler()->ProcessEvent(event);
        return event.GetSkipped();
    }

    AppController m_controller;
    wxFrame* m_pFrame = nullptr;
};

TEST_F(EditorBridgeTest, DocumentsTravelThroughTheRelay)
{
    Show(0, kFileA, "first");
    Show(0, kFileB, "second");
    EXPECT_EQ("second", View(0).GetText().ToStdString());
    Show(0, kFileA, "first");
    EXPECT_EQ("first", Text(0));
    // One document in both views.
    Show(1, kFileA, "first");
    View(1).AppendText(" and more");
    EXPECT_EQ("first and more", View(0).GetText().ToStdString());
    EXPECT_EQ("first and more", Text(0));
}

TEST_F(EditorBridgeTest, DroppedTextIsInsertedOnceByTheCore)
{
    struct SCase
    {
        const char* what;
        int iSelStart, iSelEnd;
        std::string dropped;
        int iPosition;
        std::string expected;
    };
    const SCase cases[] = {
        {"a new text", 0, 0, "new ", 6, "hello new world"},
        {"the selection moved after itself", 0, 5, "hello", 11, " worldhello"},
        {"the selection moved before itself", 6, 11, "world", 0, "worldhello "},
        {"the selection dropped inside itself", 0, 5, "hello", 2, "hello world"},
    };
    for (const SCase& c : cases)
    {
        Show(0, kFileA, "hello world");
        View(0).SetSelection(c.iSelStart, c.iSelEnd);
        EXPECT_EQ(wxDragNone, Drop(0, c.dropped, c.iPosition)) << c.what;
        EXPECT_EQ(c.expected, View(0).GetText().ToStdString()) << c.what;
    }
}

TEST_F(EditorBridgeTest, FocusMakesTheViewTheActiveEditor)
{
    Show(0, kFileA, "main");
    Show(1, kFileB, "second");
    bool bMain = true;
    View(1).focusChanged(true);
    ASSERT_TRUE(Editor().IsActiveMain(bMain));
    EXPECT_FALSE(bMain);
    View(0).focusChanged(true);
    ASSERT_TRUE(Editor().IsActiveMain(bMain));
    EXPECT_TRUE(bMain);
}

TEST_F(EditorBridgeTest, OnlyAClickInTheFirstMarginMovesToItsLine)
{
    Show(0, kFileA, "one\ntwo\nthree\n");
    for (int iMargin : {1, 2, 0})
    {
        View(0).GotoPos(0);
        wxStyledTextEvent event(wxEVT_STC_MARGINCLICK, View(0).GetId());
        event.SetMargin(iMargin);
        event.SetPosition(View(0).PositionFromLine(2));
        View(0).sendNotificationFromEditor(ScintillaQB::NotificationCode(event.GetEventType()), event);
        EXPECT_EQ(iMargin == 0 ? 2 : 0, View(0).GetCurrentLine()) << "margin " << iMargin;
    }
}

TEST_F(EditorBridgeTest, KeysReachTheCoreBeforeTheComponent)
{
    Show(0, kFileA, "a\nb\nc");
    View(0).focusChanged(true);

    // Tab on selected lines indents them and is consumed.
    View(0).SetSelection(0, 3);
    Press(0, wxEVT_KEY_DOWN, WXK_TAB, WXK_TAB);
    EXPECT_EQ(3, View(0).GetLineCount());
    EXPECT_GT(View(0).GetLineIndentation(0), 0);
    EXPECT_GT(View(0).GetLineIndentation(1), 0);
    EXPECT_EQ(0, View(0).GetLineIndentation(2));

    // Without a selection the component inserts the tab.
    Show(0, kFileB, "x");
    View(0).focusChanged(true);
    View(0).GotoPos(1);
    Press(0, wxEVT_KEY_DOWN, WXK_TAB, WXK_TAB);
    EXPECT_EQ("x\t", View(0).GetText().ToStdString());

    // A quote typed over a selection wraps it.
    Show(0, kFileA, "word");
    View(0).focusChanged(true);
    View(0).SetSelection(0, 4);
    EXPECT_FALSE(Press(0, wxEVT_CHAR, '"', '"', true));
    EXPECT_EQ("\"word\"", View(0).GetText().ToStdString());
}

TEST_F(EditorBridgeTest, ACharacterTypedInATagNameReachesItsPartnerInOneUndoStep)
{
    ASSERT_TRUE(Editor().SetCurStrContent(0, kFileA, kHtml5, "<div>x</div>", false, true));
    View(0).focusChanged(true);
    View(0).Colourise(0, -1);
    View(0).GotoPos(2);
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    EXPECT_EQ(1, View(0).GetSelections()) << "a caret that only moved";

    Press(0, wxEVT_CHAR, 'x', 'x');
    EXPECT_EQ("<dxiv>x</dxiv>", View(0).GetText().ToStdString());
    View(0).Undo();
    EXPECT_EQ("<div>x</div>", View(0).GetText().ToStdString());
}

TEST_F(EditorBridgeTest, TextDroppedOnAViewIsInsertedByTheCore)
{
    Show(0, kFileA, "hello");
    View(0).SetEmptySelection(0);
    auto* pTarget = static_cast<EditorDropTarget*>(View(0).GetDropTarget());
    auto* pData = static_cast<wxDataObjectComposite*>(pTarget->GetDataObject());
    const std::string text = "say ";
    ASSERT_TRUE(pData->SetData(wxDF_UNICODETEXT, text.size(), text.data()));
    const wxPoint start = View(0).PointFromPosition(0);
    EXPECT_EQ(wxDragNone, pTarget->Deliver(start.x + 1, start.y + 1));
    EXPECT_EQ("say hello", View(0).GetText().ToStdString());
}
} // namespace
