/*
 * Begins alerts over a plain frame and compares the number given to the callback, and the texts on
 * show, with what is expected. AlertSheet::begin only queues the alert, so the tests that use it
 * pump events afterwards. A modal expectation presses a button by id and can copy the shown texts
 * into an SShownAlert, while AlertDismisser closes an alert that is really on screen. The answers
 * are 1 for the default button, 0 for the alternate and -1 for the other; a callback that never
 * ran leaves the optional empty.
 */
#include "ExpectAlert.h"
#include "GuiTest.h"

#include "AlertSheet.h"

#include <wx/frame.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

// The order is message, default button, alternate button, other button, informative text.
const SAlertTexts kThreeButtons{"Save changes?", "Save", "Don't Save", "Cancel", "index.html was changed."};
// An empty title means that the alert has no button in that place.
const SAlertTexts kOneButton{"Upload failed", "OK", "", "", "The server did not answer."};

class AlertSheetTest : public GuiTest
{
protected:
    AlertSheetTest() : m_pFrame(new wxFrame(nullptr, wxID_ANY, "main")) { m_pFrame->Show(); }
    // Destroy, not delete, because wxWidgets may still have events pending for a top-level window.
    ~AlertSheetTest() override { m_pFrame->Destroy(); }

    // Begins an alert, lets it come up, answers it with the button and
    // returns what the callback was given.
    std::optional<int> AnswerWith(const SAlertTexts& texts, int iButtonId, SShownAlert* pShown = nullptr)
    {
        // An optional keeps "no answer yet" apart from 0, which is the alternate button's answer.
        std::optional<int> answer;
        bool bDone = false;
        wxTEST_DIALOG(
            {
                AlertSheet::begin(m_pFrame, texts, [&](int iAnswer) { answer = iAnswer; });
                PumpUntil([&] { return answer.has_value(); }, 2000);
                bDone = true;
            },
            wxExpectModal<AlertSheet>(iButtonId, pShown));
        // Shows that the block ran to its end and did not stop while the alert was up.
        EXPECT_TRUE(bDone);
        return answer;
    }

    wxFrame* m_pFrame;
};

TEST_F(AlertSheetTest, EachButtonAnswersByItsPositionWhateverItsTitle)
{
    const struct
    {
        int iButtonId;
        int iAnswer;
    } cases[] = {
        {AlertSheet::EAS_DefaultId, 1},
        {AlertSheet::EAS_AlternateId, 0},
        {AlertSheet::EAS_OtherId, -1},
    };
    // Titles that a title-based mapping would take for other buttons.
    const SAlertTexts swapped{"Replace?", "Cancel", "OK", "Yes", ""};
    for (const SAlertTexts& texts : {kThreeButtons, swapped})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE(texts.defaultButton + " / " + std::to_string(c.iAnswer));
            EXPECT_EQ(AnswerWith(texts, c.iButtonId), c.iAnswer);
        }
    }
}

TEST_F(AlertSheetTest, BeginReturnsBeforeTheAlertComesUp)
{
    SShownAlert shown;
    std::optional<int> answer;
    wxTEST_DIALOG(
        {
            AlertSheet::begin(m_pFrame, kOneButton, [&](int iAnswer) { answer = iAnswer; });
            EXPECT_FALSE(shown.bShown);
            EXPECT_FALSE(answer.has_value());
            PumpUntil([&] { return answer.has_value(); }, 2000);
        },
        wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &shown));
    EXPECT_TRUE(shown.bShown);
    EXPECT_EQ(answer, 1);
}

TEST_F(AlertSheetTest, TheTextsAreCopiedDuringTheCall)
{
    SShownAlert shown;
    bool bAnswered = false;
    wxTEST_DIALOG(
        {
            {
                SAlertTexts texts = kThreeButtons;
                AlertSheet::begin(m_pFrame, texts, [&](int) { bAnswered = true; });
                texts.messageText.assign(100, 'x');
            }
            PumpUntil([&] { return bAnswered; }, 2000);
        },
        wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &shown));
    EXPECT_EQ(shown.messageText, "Save changes?");
}

TEST_F(AlertSheetTest, AnAlertWhoseParentHasGoneNeverComesUp)
{
    wxFrame* pPanel = new wxFrame(m_pFrame, wxID_ANY, "panel");
    bool bAnswered = false;
    AlertSheet::begin(pPanel, kOneButton, [&](int) { bAnswered = true; });
    // The parent goes before any event is handled, while the alert is still waiting to be shown.
    pPanel->Destroy();
    // An alert that came up here would find no expectation and fail the test.
    wxTEST_DIALOG(PumpUntil([] { return false; }, 200), wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId).Optional());
    EXPECT_FALSE(bAnswered);
}

TEST_F(AlertSheetTest, TextsAreShownAsTheyStand)
{
    // The UTF-8 form of U+FFFD, which stands in for each byte that is not valid UTF-8. In
    // "\xE9t\xE9" the t is kept and both bytes around it are replaced.
    const std::string replacement = "\xEF\xBF\xBD";
    // Per cent signs must not be taken for formats, nor the & in "&Don't" for a keyboard mnemonic.
    const struct
    {
        SAlertTexts texts;
        SShownAlert expected;
    } cases[] = {
        {{"100% of %s done", "Save %@", "&Don't", "%d", "100% of %s done %@ %n"},
         {true, "100% of %s done", "100% of %s done %@ %n", {"Save %@", "&Don't", "%d"}}},
        {{"Two\nlines", "OK", "", "", "first line\nsecond line\n\nfourth"},
         {true, "Two\nlines", "first line\nsecond line\n\nfourth", {"OK", "", ""}}},
        {{"caf\xC3\xA9 \xFF", "OK", "", "", "bad \xE9t\xE9 bytes"},
         {true, "caf\xC3\xA9 " + replacement, "bad " + replacement + "t" + replacement + " bytes", {"OK", "", ""}}},
        // No title at all still gives one button to close the alert with.
        {{"", "", "", "", ""}, {true, "", "", {"OK", "", ""}}},
        {{"Only other", "", "", "Other", "x"}, {true, "Only other", "x", {"OK", "", "Other"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expected.messageText);
        SShownAlert shown;
        // The default button answers 1 in every case, also where its title was empty and "OK" took
        // its place.
        EXPECT_EQ(AnswerWith(c.texts, AlertSheet::EAS_DefaultId, &shown), 1);
        EXPECT_EQ(shown.messageText, c.expected.messageText);
        EXPECT_EQ(shown.informativeText, c.expected.informativeText);
        EXPECT_EQ(shown.buttons, c.expected.buttons);
    }
}

TEST_F(AlertSheetTest, AVeryLongTextIsShownWhole)
{
    std::string informative;
    // Four hundred lines are far more than fit on a screen, and none of them may be cut.
    for (int i = 0; i < 400; ++i)
        informative += "line " + std::to_string(i) + " of a long report\n";
    SShownAlert shown;
    AnswerWith({"Long", "OK", "", "", informative}, AlertSheet::EAS_DefaultId, &shown);
    EXPECT_EQ(shown.informativeText, informative);
}

// Real Escape keys and close boxes on a shown alert.
TEST_F(AlertSheetTest, EscapeAndTheCloseBoxAnswerOnlyAOneButtonAlert)
{
    // With one button, Escape and the close box count as pressing it. With two or three they close
    // the alert without calling back, so no choice is made for the user.
    const struct
    {
        SAlertTexts texts;
        AlertDismisser::EAD_Way eWay;
        std::optional<int> expected;
    } cases[] = {
        {kOneButton, AlertDismisser::EAD_Escape, 1},
        {kOneButton, AlertDismisser::EAD_CloseBox, 1},
        {kThreeButtons, AlertDismisser::EAD_Escape, std::nullopt},
        {kThreeButtons, AlertDismisser::EAD_CloseBox, std::nullopt},
        {{"Two", "Yes", "No", "", ""}, AlertDismisser::EAD_Escape, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.texts.messageText + (c.eWay == AlertDismisser::EAD_Escape ? " escape" : " close box"));
        std::optional<int> answer;
        // Made before the alert is begun, so that it is ready when the alert appears.
        AlertDismisser dismisser(c.eWay);
        AlertSheet::begin(m_pFrame, c.texts, [&](int iAnswer) { answer = iAnswer; });
        ASSERT_TRUE(PumpUntil([&] { return dismisser.Done(); }, 5000));
        // The modal loop has ended once no alert is left.
        PumpUntil(
            [&]
            {
                // Looks for an alert among all the top-level windows, as the main frame stays open
                // throughout.
                for (wxWindow* pWindow : wxTopLevelWindows)
                    if (dynamic_cast<AlertSheet*>(pWindow) != nullptr)
                        return false;
                return true;
            },
            5000);
        EXPECT_EQ(answer, c.expected);
    }
}

TEST_F(AlertSheetTest, NoButtonSharesTheIdOfEscapeOrTheCloseBox)
{
    // Constructed but never shown, so the ids can be read without a modal loop.
    AlertSheet alert(m_pFrame, kThreeButtons);
    for (int iAnswer : {1, 0, -1})
    {
        ASSERT_NE(alert.button(iAnswer), nullptr);
        EXPECT_NE(alert.button(iAnswer)->GetId(), wxID_CANCEL);
        EXPECT_NE(alert.button(iAnswer)->GetId(), wxID_OK);
    }
    // Escape and the close box end a dialog with wxID_CANCEL. With three buttons it must map to no
    // answer, not to the -1 of the button titled Cancel.
    EXPECT_EQ(alert.answerFor(wxID_CANCEL), std::nullopt);
    EXPECT_EQ(alert.buttonCount(), 3);
}

} // namespace
