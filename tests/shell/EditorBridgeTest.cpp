// The editor views on the real core: the core's messages through the relay,
// the views' notifications to the binders.
#include "AppController.h"
#include "CoreFixture.h"
#include "EditorDropTarget.h"
#include "EditorBinder.h"
#include "EditorCommon.h"
#include "SettingsBinder.h"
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
constexpr int kHTML = 1;  // language ids of the seed
constexpr int kText = 10;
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
        DestroyAndWait({m_pFrame});
    }

    ScintillaQB& View(int iEditorId) { return iEditorId == 0 ? *m_controller.m_pEditor : *m_controller.m_pEditor2; }
    EditorBinder& Editor() { return *EditorBinder::GetThis(); }

    void Show(int iEditorId, int iFileId, const std::string& text, int iLangId = kText)
    {
        if (iEditorId == 0)
            ASSERT_TRUE(Editor().SetCurStrContent(0, iFileId, iLangId, text, false, true));
        else
            ASSERT_TRUE(Editor().SetContentInEditor2(m_controller.m_iInterfaceId, iFileId, iLangId, text, false, true));
    }

    void SetOption(const char* pKey, bool bOn)
    {
        void* pRecord = nullptr;
        ASSERT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_EditorCommon, pRecord));
        ASSERT_NE(nullptr, pRecord);
        ASSERT_TRUE(static_cast<EditorCommon*>(pRecord)->SetBoolValueByKey(pKey, bOn));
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

    // One keystroke as the toolkit delivers it. Whether the component took it
    // too shows in the text: each of these keys would change it again.
    void Press(int iEditorId, wxEventType type, int iKeyCode, wxChar cChar, bool bShift = false)
    {
        wxKeyEvent event(type);
        event.SetEventObject(&View(iEditorId));
        event.m_keyCode = iKeyCode;
        event.m_uniChar = cChar;
        event.SetShiftDown(bShift);
        View(iEditorId).GetEventHandler()->ProcessEvent(event);
    }

    // A key that types a character: pressed, then its character.
    void Type(int iEditorId, wxChar cChar, bool bShift)
    {
        Press(iEditorId, wxEVT_KEY_DOWN, cChar, cChar, bShift);
        Press(iEditorId, wxEVT_CHAR, cChar, cChar, bShift);
    }

    AppController m_controller;
    wxFrame* m_pFrame = nullptr;
};

// The editor engine's document scenario, with the window's views in place of
// its test relay: the same results.
TEST_F(EditorBridgeTest, DocumentsTravelThroughTheRelay)
{
    // A, then B, then A again: A comes back with its history while its text
    // is unchanged, and without it once reloaded.
    Show(0, kFileA, "hello");
    EXPECT_FALSE(View(0).CanUndo()) << "the load is no undo step";
    View(0).AppendText(" world");
    Show(0, kFileB, "b");
    EXPECT_EQ("b", View(0).GetText().ToStdString());
    Show(0, kFileA, "hello world");
    EXPECT_EQ(0, View(0).GetCurrentPos());
    View(0).Undo();
    EXPECT_EQ("hello", Text(0));
    View(0).AppendText("!");
    Show(0, kFileB, "b");
    Show(0, kFileA, "reloaded");
    EXPECT_FALSE(View(0).CanUndo());

    // One document in both views, still recording undo.
    Show(0, kFileA, "a");
    Show(1, kFileA, "a");
    EXPECT_EQ(View(0).GetDocPointer(), View(1).GetDocPointer());
    Show(0, kFileB, "b");
    View(1).AppendText("x");
    EXPECT_EQ("ax", Text(1));
    EXPECT_TRUE(View(1).CanUndo());
    View(1).Undo();
    EXPECT_EQ("a", Text(1));

    // Text of any bytes comes back unchanged, and a change is one undo step.
    for (const std::string& text : {std::string(), std::string("plain ASCII <p>"),
                                    std::string("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"),
                                    std::string("bad \xFF\xFE \xC3 utf-8"), std::string("crlf\r\nlf\ncr\rend"),
                                    std::string("a\0b", 3)})
    {
        Show(0, kFileA, text);
        EXPECT_EQ(text, Text(0)) << "shown: " << text;
        ASSERT_TRUE(Editor().ModifyCurStrContent(0, text + "+", false, false));
        EXPECT_EQ(text + "+", Text(0));
        View(0).Undo();
        EXPECT_EQ(text, Text(0)) << "after undo: " << text;
    }
    std::string large(50 * 1024 * 1024, 'x');
    for (size_t i = 0; i < large.size(); i += 4096)
        large[i] = static_cast<char>(i % 251);
    Show(0, kFileB, large);
    EXPECT_TRUE(Text(0) == large);
    std::string untouched = "caller's";
    EXPECT_FALSE(Editor().GetCurStrContent(2, untouched));
    EXPECT_EQ("caller's", untouched);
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
    // Tab on selected lines does what the core's block indent does, and
    // nothing more: the component never sees it.
    Show(0, kFileA, "a\nb\nc");
    View(0).SetSelection(0, 3);
    ASSERT_TRUE(Editor().MoveBlockRight());
    const std::string indented = View(0).GetText().ToStdString();
    ASSERT_NE("a\nb\nc", indented);
    Show(0, kFileB, "a\nb\nc");
    View(0).focusChanged(true);
    View(0).SetSelection(0, 3);
    Press(0, wxEVT_KEY_DOWN, WXK_TAB, WXK_TAB);
    EXPECT_EQ(indented, View(0).GetText().ToStdString());
    EXPECT_EQ(0, View(0).GetLineIndentation(2));

    // Without a selection the component inserts the tab.
    Show(0, kFileA, "x");
    View(0).focusChanged(true);
    View(0).GotoPos(1);
    Press(0, wxEVT_KEY_DOWN, WXK_TAB, WXK_TAB);
    EXPECT_EQ("x\t", View(0).GetText().ToStdString());

    // A quote typed over a selection wraps it while the option is on; else
    // the component types it over the selection.
    for (bool bWrap : {true, false})
    {
        SetOption("wrapSelectionWithQuotes", bWrap);
        Show(0, kFileB, "word");
        View(0).focusChanged(true);
        View(0).SetSelection(0, 4);
        Type(0, '"', true);
        EXPECT_EQ(bWrap ? "\"word\"" : "\"", View(0).GetText().ToStdString()) << bWrap;
    }
}

TEST_F(EditorBridgeTest, AClosingBracketEndsASimultaneousTagEdit)
{
    SetOption("autoCompCloseTags", false);
    Show(0, kFileA, "<div></div>", kHTML);
    View(0).focusChanged(true);
    View(0).Colourise(0, -1);
    View(0).GotoPos(4);
    // The caret's move reaches the core, which edits the tag pair together.
    wxStyledTextEvent moved(wxEVT_STC_UPDATEUI, View(0).GetId());
    moved.SetEventObject(&View(0));
    View(0).GetEventHandler()->ProcessEvent(moved);
    // Typing in the name starts the pair edit: the partner gets its caret.
    Press(0, wxEVT_CHAR, 'x', 'x');
    ASSERT_EQ("<divx></divx>", View(0).GetText().ToStdString());
    ASSERT_EQ(2, View(0).GetSelections());

    Type(0, '>', true);
    EXPECT_EQ("<divx>></divx>", View(0).GetText().ToStdString()) << "typed once";
    EXPECT_EQ(1, View(0).GetSelections());
    EXPECT_EQ(6, View(0).GetCurrentPos());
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
