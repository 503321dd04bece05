// The edit actions reach the label editor only while it holds the keyboard
// focus, so these cases run alone on the display.
#include "RenameTest.h"

#include "EPM_RefreshCode.h"
#include "ExpectAlert.h"

using RenameFocusTest = PanelRenameTest;

TEST_F(RenameFocusTest, TheEditActionsWorkOnTheOpenEditor)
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

// The editor opened again after the refusal ends when the window loses the
// focus, which would send the empty name once more.
TEST_F(RenameFocusTest, AnEmptyNameIsRefusedTheRowIsEditedAgainAndEscapeRestoresIt)
{
    Node* pRow = Row("site/index.html");
    ASSERT_NE(EditFile("site/index.html"), nullptr);
    Editor()->ChangeValue("");
    SShownAlert shown;
    wxTEST_DIALOG(
        {
            Type(WXK_RETURN);
            PumpUntil([&] { return shown.bShown; }, 30000);
        },
        wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &shown));
    EXPECT_TRUE(shown.bShown);
    EXPECT_EQ(m_app.ProjectCodes(EPM_Show_FIR_FileNameIsEmpty), 1);
    EXPECT_EQ((*pRow)->name(), "");
    ASSERT_TRUE(PumpUntil([&] { return Editor() != nullptr; }));
    EXPECT_EQ(m_app.ProjectCodes(EPM_SetFileInEditionMode), 1);
    Type(WXK_ESCAPE);
    EXPECT_EQ((*pRow)->name(), "index.html");
    EXPECT_EQ((*pRow)->filename(), m_sSite + "index.html");
    EXPECT_EQ(Tree().GetItemText(Tree().itemOfNode(pRow)), "index.html");
    EXPECT_EQ(m_app.ProjectCodes(EPM_RenameFile), 0);
}
