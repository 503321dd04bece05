// The go-to-line sheet: fed, begun and ended the way the menu's Go to Line
// does it; the line typed is kept for the next opening.
#include "GoToLineDialog.h"
#include "GuiTest.h"
#include "SheetHost.h"

#include <wx/frame.h>
#include <wx/spinctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace
{
class GoToLineDialogTest : public GuiTest
{
protected:
    GoToLineDialogTest() : m_pFrame(new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(500, 400)))
    {
        m_pFrame->Show();
    }

    ~GoToLineDialogTest() override
    {
        DestroyAndWait({m_pFrame});
    }

    // The menu's part: the highest line, the proposed line lowered to it when
    // not below it, the sheet begun; the line sent when it ends with OK.
    void open(GoToLineDialog& dialog, int iMaxLines)
    {
        m_sent.reset();
        dialog.setMaxLines(iMaxLines);
        if (dialog.line() >= iMaxLines)
            dialog.setLine(iMaxLines);
        SheetHost::begin(dialog.window(), m_pFrame,
                         [this, &dialog](wxWindow*, int iCode)
                         {
                             if (iCode == wxID_OK)
                                 m_sent = std::min(dialog.line(), dialog.maxLines()) - 1;
                         });
    }

    wxFrame* m_pFrame;
    std::optional<int> m_sent;
};
} // namespace

TEST_F(GoToLineDialogTest, TheTypedLineIsKeptAndLoweredToASmallerFile)
{
    GoToLineDialog dialog(m_pFrame);
    EXPECT_EQ(dialog.line(), 1);
    EXPECT_EQ(dialog.maxLines(), 5);

    open(dialog, 200);
    EXPECT_TRUE(SheetHost::isSheet(dialog.window()));
    dialog.numberField()->SetValue("150");
    dialog.okClick();
    EXPECT_FALSE(dialog.window()->IsShown());
    EXPECT_EQ(m_sent, 149);

    open(dialog, 300);
    EXPECT_EQ(dialog.numberField()->GetValue(), 150);
    dialog.numberField()->SetValue("999");
    dialog.okClick();
    EXPECT_EQ(dialog.line(), 300);
    EXPECT_EQ(m_sent, 299);

    open(dialog, 100);
    EXPECT_EQ(dialog.line(), 100);
    EXPECT_EQ(dialog.numberField()->GetValue(), 100);
    dialog.cancelClick();
    EXPECT_FALSE(m_sent.has_value());
    EXPECT_FALSE(SheetHost::isSheet(dialog.window()));
}

// With no editor the highest line is 0: the field still holds line 1 and
// the line sent is the one the core ignores.
TEST_F(GoToLineDialogTest, NoEditorSendsLineMinusOne)
{
    GoToLineDialog dialog(m_pFrame);
    open(dialog, 0);
    EXPECT_EQ(dialog.numberField()->GetMin(), 1);
    EXPECT_EQ(dialog.numberField()->GetMax(), 1);
    dialog.okClick();
    EXPECT_EQ(m_sent, -1);
}
