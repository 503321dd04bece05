// The Lexarium's Snippets panel over the real helper manager: helper code 0
// reaches the panel as the main window controller passes it on.
#include "EditorViewsFixture.h"
#include "ExpectAlert.h"
#include "GuiTest.h"

#include "LexariumWindow.h"
#include "SnippetsController.h"
#include "SnippetsDialog.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
constexpr int kPage = 601;

// Holds a Lexarium window on its Snippets panel beside an editor with one page, so a snippet can
// be followed from the dialog through the list into the text.
class SnippetsPanelTest : public EditorViewsTest
{
protected:
    void SetUp() override
    {
        EditorViewsTest::SetUp();
        // The page is a lone line break, so whatever a snippet inserts stands in front of it and
        // is easy to compare.
        Show(0, kPage, kHTML, "\n");
        ASSERT_TRUE(Editor().OnEditorActivate(0));
        // Set before the window is built, so refreshes can arrive while there is none; the check
        // on m_pLexarium drops those. For this code the record points to an int, the row to
        // select.
        m_relay.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
        {
            if (eManager == RecordingAppController::Helper && iCode == 0 && m_pLexarium)
                m_pLexarium->updateCurSnippetsForRow(*static_cast<int*>(pRecord));
        };
        m_pLexarium = std::make_unique<LexariumWindow>();
        m_pLexarium->setLangName("HTML 5");
        m_pLexarium->showWindow();
        m_pLexarium->selectorClick(1);
        // Language() indexes this list without a check, so an empty one has to stop the test here.
        ASSERT_FALSE(Panel().snippetLangsArray().empty());
    }
    void TearDown() override
    {
        // The condition is never true, so this handles events for the full 50 ms and lets pending
        // ones finish while the window still exists.
        PumpUntil([] { return false; }, 50);
        // The window goes before the base class takes down what it works on. Refreshes that come
        // later find a null pointer and are dropped.
        m_pLexarium.reset();
        EditorViewsTest::TearDown();
    }
    SnippetsController& Panel() { return *m_pLexarium->snippetsController(); }
    int Selected()
    {
        // The search starts before the first row and gives -1 when no row is selected.
        return static_cast<int>(Panel().tableView()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
    }
    void Select(int iRow)
    {
        Panel().tableView()->SetItemState(iRow, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        // Called directly so that the buttons and the description are up to date on return,
        // whether or not the list has sent its own event.
        Panel().updateSnippetSelection(iRow);
    }
    std::string Language() { return Panel().snippetLangsArray()[static_cast<size_t>(Panel().selLang())]; }
    // Adds a user snippet through the dialog; its row.
    int AddSnippet(const std::string& label, const std::string& value)
    {
        // The refresh that follows okClick selects the new row, which is how its number can be
        // read from the list. ChangeValue fills the fields without sending text events.
        Panel().addSnippetClick();
        SnippetsDialog& dialog = *Panel().dialog();
        dialog.labelField()->ChangeValue(wxString::FromUTF8(label));
        dialog.valueView()->ChangeValue(wxString::FromUTF8(value));
        dialog.okClick();
        return Selected();
    }
    // Presses Delete and answers the question with the given button. The alert may come up after
    // the click has returned, so events are pumped until it has been shown, at most 30 seconds,
    // and then 50 ms more for the answer to take effect. Both waits have to be inside the macro,
    // because the expected dialog is registered for its duration.
    SShownAlert AnswerDelete(int iButtonId)
    {
        SShownAlert shown;
        wxTEST_DIALOG(
            {
                Panel().deleteSnippetClick();
                PumpUntil([&] { return shown.bShown; }, 30000);
                PumpUntil([] { return false; }, 50);
            },
            wxExpectModal<AlertSheet>(iButtonId, &shown));
        return shown;
    }

    std::unique_ptr<LexariumWindow> m_pLexarium;
};

TEST_F(SnippetsPanelTest, AddingSelectsTheNewLastRowAndEditingKeepsIt)
{
    // Rows count from 0, so the old number of rows is also the index of the new last row. The
    // cancelled dialog below must not add one, or the count after the real addition would be off.
    const size_t uBefore = Panel().currentSnippets().size();
    Panel().addSnippetClick();
    EXPECT_EQ("New snippet", Panel().dialog()->labelField()->GetValue());
    EXPECT_EQ(Language(), Panel().dialog()->langName());
    Panel().dialog()->cancelClick();

    const int iRow = AddSnippet("Mine", "<mine/>");
    ASSERT_EQ(uBefore + 1, Panel().currentSnippets().size());
    EXPECT_EQ(static_cast<int>(uBefore), iRow) << "the new row is the last";
    EXPECT_TRUE(Panel().editButton()->IsEnabled());
    EXPECT_TRUE(Panel().deleteButton()->IsEnabled());
    EXPECT_NE(wxString::npos, Panel().descriptionView()->GetValue().find("\n\n\n<mine/>"));

    Panel().editSnippetClick();
    // The same dialog serves for adding and editing; this flag tells which of the two OK will do.
    EXPECT_FALSE(Panel().dialog()->addSnippet());
    Panel().dialog()->valueView()->ChangeValue("<changed/>");
    Panel().dialog()->okClick();
    EXPECT_EQ(iRow, Selected());
    EXPECT_EQ("<changed/>", Panel().currentSnippets()[static_cast<size_t>(iRow)].value);
    // No caret position is stored with the snippet, so after insertion the caret stands behind it:
    // at 10, the length of <changed/>.
    EXPECT_EQ(-1, Panel().currentSnippets()[static_cast<size_t>(iRow)].cursorPos);

    Panel().snippetsDoubleClick(iRow);
    EXPECT_EQ("<changed/>\n", Text(0));
    EXPECT_EQ(10, Msg(0, SCI_GETCURRENTPOS));
}

TEST_F(SnippetsPanelTest, DeleteAsksWithTheLabelAsTextAndClearsTheSelection)
{
    // The label would come out changed if it were used as a format string.
    const int iRow = AddSnippet("50% off %@", "x");
    ASSERT_GE(iRow, 0);
    const size_t uRows = Panel().currentSnippets().size();

    const SShownAlert cancelled = AnswerDelete(AlertSheet::EAS_AlternateId);
    EXPECT_TRUE(cancelled.bShown);
    EXPECT_EQ("Do you really want to delete 50% off %@?", cancelled.informativeText);
    EXPECT_EQ(uRows, Panel().currentSnippets().size());
    EXPECT_EQ(iRow, Selected());

    const SShownAlert deleted = AnswerDelete(AlertSheet::EAS_DefaultId);
    EXPECT_TRUE(deleted.bShown);
    EXPECT_EQ(uRows - 1, Panel().currentSnippets().size());
    // The selection is dropped and does not move to a neighbouring row. Edit and Delete need a
    // selected row and go off with it, while Add does not.
    EXPECT_EQ(-1, Selected());
    EXPECT_EQ("", Panel().descriptionView()->GetValue());
    EXPECT_FALSE(Panel().editButton()->IsEnabled());
    EXPECT_FALSE(Panel().deleteButton()->IsEnabled());
    EXPECT_TRUE(Panel().addButton()->IsEnabled());
}

TEST_F(SnippetsPanelTest, AShippedSnippetCannotBeChangedAndTheDialogKeepsItsLanguage)
{
    const auto& rows = Panel().currentSnippets();
    // Whether the chosen language has shipped snippets depends on the data, so this part is
    // skipped when it has none.
    const auto shipped = std::find_if(rows.begin(), rows.end(), [](const SnippetItem& item) { return !item.user; });
    if (shipped != rows.end())
    {
        Select(static_cast<int>(shipped - rows.begin()));
        EXPECT_FALSE(Panel().editButton()->IsEnabled());
        EXPECT_FALSE(Panel().deleteButton()->IsEnabled());
        EXPECT_TRUE(Panel().addButton()->IsEnabled());
        Panel().editSnippetClick();
        // The dialog may not have been created yet, so either no dialog or a hidden one shows that
        // Edit did nothing.
        EXPECT_TRUE(Panel().dialog() == nullptr || !Panel().dialog()->window()->IsShown());
    }

    Panel().addSnippetClick();
    const std::string language = Panel().dialog()->langName();
    // Any language but the chosen one: 1 when it is 0, otherwise 0. With a single language there
    // is nothing to switch to.
    const int iOther = Panel().selLang() == 0 ? 1 : 0;
    if (static_cast<size_t>(iOther) < Panel().snippetLangsArray().size())
    {
        Panel().setSelLang(iOther);
        EXPECT_EQ(language, Panel().dialog()->langName());
    }
}
} // namespace
