// The edit actions reach the label editor only while it holds the keyboard
// focus, so these cases run alone on the display.
#include "RenameTest.h"

TEST_F(RenameTest, TheEditActionsWorkOnTheOpenEditor)
{
    ASSERT_NE(EditFile("site/index.html"), nullptr);
    Editor()->SetFocus();
    ASSERT_TRUE(PumpUntil([this] { return m_pPanel->projectOutlineViewHasFocus(); }, 5000));
    Editor()->SetSelection(0, 5);
    m_pPanel->cutActionInOutlineView();
    EXPECT_EQ(Editor()->GetValue(), ".html");
    Editor()->SetInsertionPointEnd();
    m_pPanel->pasteActionInOutlineView();
    EXPECT_EQ(Editor()->GetValue(), ".htmlindex");
    Type(WXK_ESCAPE);
    EXPECT_FALSE(m_pPanel->projectOutlineViewHasFocus());
}
