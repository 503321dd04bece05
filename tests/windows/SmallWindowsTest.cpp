// The About box, the tips, the agreement, the launcher window and the
// shortcut list, opened through the main window controller over the real
// core.
#include "DialogFixture.h"
#include "StoredSetting.h"

#include "BackgroundColorView.h"
#include "BackgroundView.h"
#include "CommandLineUtilityDialog.h"
#include "GetPictorelDialog.h"
#include "HelpDialog.h"
#include "PreferencesDialog.h"
#include "SheetHost.h"
#include "WindowKeyEvents.h"
#include "DailyTipsDialog.h"
#include "InterfaceBinder.h"
#include "KeyboardShortcutsController.h"
#include "KeyboardShortcutsDialog.h"
#include "PaddedAndColoredTextCell.h"
#include "QBSplashView.h"
#include "QBSplashWindow.h"
#include "QBTipsView.h"
#include "UserAgreementDialog.h"

#include <wx/checkbox.h>
#include <wx/dataview.h>
#include <wx/display.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <fstream>
#include <set>

namespace
{
// Windows are opened through m_app and then driven by calling their handlers directly, so what a
// click does is finished when the call returns. The dialogs outlive being closed, which is why the
// tests keep their pointers over a close and a reopen.
class SmallWindowsTest : public DialogTest
{
protected:
    AppController& App() { return m_app; }

    // Acts as a user's click on the box. SetValue changes the tick without sending an event, so
    // the checkbox event is built and processed here; without it the dialog would not learn of the
    // change. The handler runs before this returns and may set the tick back, as the failing write
    // below expects.
    static void Toggle(wxCheckBox* pBox)
    {
        pBox->SetValue(!pBox->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, pBox->GetId());
        event.SetEventObject(pBox);
        event.SetInt(pBox->GetValue() ? 1 : 0);
        pBox->GetEventHandler()->ProcessEvent(event);
    }

    // iStored is the value handed to the dialog, which may differ from the one in the database.
    // The reference stays good over later calls, because a second request brings up the same
    // dialog.
    DailyTipsDialog& OpenTips(int iStored)
    {
        // Naming the class in the call switches off virtual dispatch, so AppController's own
        // version runs even where the class of m_app overrides it.
        App().AppController::showDailyTips(iStored);
        return *App().m_pDailyTipsDialog;
    }
};

// ---------------------------------------------------------------- daily tips

TEST_F(SmallWindowsTest, TheTipsBoxIsTickedExactlyWhenTheStoredValueIsZero)
{
    // The box and the value are opposites: the value says whether to show tips, the box says not
    // to. A 1 therefore gives an unticked box and a 0 a ticked one.
    DailyTipsDialog& tips = OpenTips(1);
    wxCheckBox* pBox = tips.doNotShowBox();
    ASSERT_NE(nullptr, pBox);
    EXPECT_TRUE(tips.window()->IsShown());
    EXPECT_FALSE(pBox->GetValue());

    Toggle(pBox);
    EXPECT_TRUE(pBox->GetValue());
    EXPECT_EQ(0, StoredSetting("ShowDailyTips"));
    // Elsewhere the value goes back to 1: the reopened box follows it.
    ASSERT_TRUE(InterfaceBinder::GetThis()->ResetDoNotShowAgainValues());
    EXPECT_EQ(1, StoredSetting("ShowDailyTips"));
    // pBox is used again after this close, which relies on the window being hidden and not
    // destroyed.
    tips.closeClick();
    OpenTips(1);
    EXPECT_FALSE(pBox->GetValue());

    // The window is still up from the call before, so the box has to follow the new value on a
    // visible dialog too, not just on a reopened one.
    OpenTips(0);
    EXPECT_TRUE(pBox->GetValue());
    Toggle(pBox);
    EXPECT_FALSE(pBox->GetValue());
    EXPECT_EQ(1, StoredSetting("ShowDailyTips")) << "unticking writes 1 at once";
}

TEST_F(SmallWindowsTest, ATipsClickWhoseWriteFailsLeavesTheBoxAsStored)
{
    // The dialog comes up before the triggers exist, so that the click's write is the one they
    // refuse. Triggers are kept in the database file and thus bind the program's own connection as
    // well. Both UPDATE and INSERT are blocked, since a setting can be stored by either.
    DailyTipsDialog& tips = OpenTips(1);
    ASSERT_TRUE(ExecuteOnSettings("CREATE TRIGGER refuse_update BEFORE UPDATE ON TExtraSettings "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                        "CREATE TRIGGER refuse_insert BEFORE INSERT ON TExtraSettings "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    Toggle(tips.doNotShowBox());
    EXPECT_FALSE(tips.doNotShowBox()->GetValue());
    // Not compared with 1, because StoredSetting gives -1 when the setting has no row yet; what
    // matters is that no 0 was written.
    EXPECT_NE(0, StoredSetting("ShowDailyTips"));
}

// Over the shipped file: Next Tip goes through every tip, never an empty
// one, and comes back to the first.
TEST_F(SmallWindowsTest, NextTipCyclesThroughTheTipsWithoutAnEmptyOne)
{
    std::ifstream file(TestEnvironment::ResourcesFolder() + "DailyTips/TOTD_en.txt");
    // A set, so the order of the tips is left open and equal lines count once. A file that cannot
    // be read leaves it empty and stops the test at the size check.
    std::set<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.insert(line);
    ASSERT_GT(lines.size(), 2u);

    DailyTipsDialog& tips = OpenTips(1);
    const std::string first = tips.tipsView()->dailyTip();
    EXPECT_EQ(1u, lines.count(first)) << first;
    std::set<std::string> seen{first};
    // Starts at 1 because the first tip is already seen: three lines take two clicks, and the
    // third click, after the loop, must be back at the first.
    for (size_t i = 1; i < lines.size(); ++i)
    {
        tips.nextTipClick();
        const std::string tip = tips.tipsView()->dailyTip();
        EXPECT_FALSE(tip.empty());
        seen.insert(tip);
    }
    // Equality works both ways: no line was skipped and no tip came from outside the file.
    EXPECT_EQ(lines, seen);
    tips.nextTipClick();
    EXPECT_EQ(first, tips.tipsView()->dailyTip());
    // A second request shows the same window with the tip it had.
    tips.closeClick();
    EXPECT_EQ(&tips, &OpenTips(1));
    EXPECT_EQ(first, tips.tipsView()->dailyTip());
}

// ---------------------------------------------------------------- About box

TEST_F(SmallWindowsTest, AClickHidesTheAboutBoxADragMovesItWithinTheWorkArea)
{
    m_app.showAboutBoxWithText();
    QBSplashWindow* pAbout = App().m_pAbout;
    ASSERT_NE(nullptr, pAbout);
    wxWindow* pWindow = pAbout->window();
    ASSERT_NE(nullptr, pWindow);
    EXPECT_TRUE(pWindow->IsShown());
    EXPECT_TRUE(pAbout->okButton()->IsShown());
    EXPECT_FALSE(pAbout->view()->appVersion().empty());
    EXPECT_FALSE(pAbout->view()->appBuild().empty());

    const wxPoint start = pWindow->GetPosition();
    // Mouse points are on the screen, like the window's position. The press lies inside the
    // window, and the window has to move by the distance dragged, not jump so that its corner
    // meets the pointer.
    const wxPoint press = start + wxPoint(50, 50);
    pAbout->mouseDown(press);
    pAbout->mouseDragged(press + wxPoint(30, 20));
    pAbout->mouseUp();
    EXPECT_TRUE(pWindow->IsShown()) << "a drag does not hide it";
    EXPECT_EQ(start + wxPoint(30, 20), pWindow->GetPosition());

    const int iAreaTop = wxDisplay(0u).GetClientArea().y;
    pAbout->mouseDown(press);
    // The window now stands at start + (30, 20), so the same press is at (20, 30) inside it. Going
    // up 5000 pixels would take it far off the screen; it has to stop with its top at the top of
    // the first display's work area.
    pAbout->mouseDragged(press - wxPoint(0, 5000));
    pAbout->mouseUp();
    EXPECT_EQ(iAreaTop, pWindow->GetPosition().y);

    // A press and release with no drag between counts as a click. The drags before it must leave
    // nothing behind, or this release would be taken for the end of another drag.
    pAbout->mouseDown(press);
    pAbout->mouseUp();
    EXPECT_FALSE(pWindow->IsShown()) << "a click hides it";

    m_app.showAboutBoxWithText();
    // Hiding keeps both the object and its window, so the second request has to show the same
    // ones.
    EXPECT_EQ(pAbout, App().m_pAbout);
    EXPECT_EQ(pWindow, pAbout->window());
    EXPECT_TRUE(pWindow->IsShown());
    Click(pAbout->okButton());
    EXPECT_FALSE(pWindow->IsShown());
}

// ---------------------------------------------------------------- agreement

TEST_F(SmallWindowsTest, TheAgreementReadsUtf8Utf16WithAMarkAndSaysWhenItCannot)
{
    App().AppController::showUserAgreementParams();
    UserAgreementDialog* pAgreement = App().m_pUserAgreementDialog;
    ASSERT_NE(nullptr, pAgreement);
    EXPECT_NE(wxString::npos, pAgreement->textView()->GetValue().find("END-USER AGREEMENT"))
        << "the shipped text";

    // The text mixes a two-byte letter with characters that markup, mnemonics or a format string
    // would swallow; all of it has to come back unchanged.
    const std::string utf8 = m_env.WriteFile("eula8.txt", "Caf\xc3\xa9 <b> & 50% %@\n");
    pAgreement->loadEULA(utf8);
    EXPECT_EQ(wxString::FromUTF8("Caf\xc3\xa9 <b> & 50% %@\n"), pAgreement->textView()->GetValue());

    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 2 bytes of mark and 4 letters of 2 bytes make 10. The literal is split after the mark
    // because C is a hexadecimal digit and would otherwise be read as part of the escape before
    // it.
    const std::string utf16 = m_env.WriteFile("eula16.txt", std::string("\xff\xfe" "C\0a\0f\0\xe9\0", 10));
    pAgreement->loadEULA(utf16);
    EXPECT_EQ(wxString::FromUTF8("Caf\xc3\xa9"), pAgreement->textView()->GetValue());

    // The folder does not exist, so opening the file must fail. The message takes the place of the
    // text, so the agreement loaded before it is not left on view.
    const std::string missing = m_env.Root() + "missing/EULA.txt";
    pAgreement->loadEULA(missing);
    EXPECT_EQ("The agreement file could not be read: " + wxString::FromUTF8(missing),
              pAgreement->textView()->GetValue());
}

TEST_F(SmallWindowsTest, AcceptEndsTheSheetEnablesTheMainWindowAndTurnsTheAgreementOff)
{
    // Two steps: the first creates the dialog with its text, the second puts it up as a sheet over
    // the main window.
    App().AppController::showUserAgreementParams();
    m_app.showUserAgreementDialog();
    UserAgreementDialog* pAgreement = App().m_pUserAgreementDialog;
    ASSERT_NE(nullptr, pAgreement);
    EXPECT_TRUE(pAgreement->window()->IsShown());
    EXPECT_FALSE(m_pFrame->IsEnabled());
    // Close without force sends an event that the window may refuse, and here it has to.
    pAgreement->window()->Close();
    EXPECT_TRUE(pAgreement->window()->IsShown()) << "only Accept or Reject ends it";

    Click(pAgreement->acceptButton());
    EXPECT_FALSE(pAgreement->window()->IsShown());
    // The main window was disabled with the sheet, so ending the sheet without enabling it again
    // would leave the program unusable.
    EXPECT_TRUE(m_pFrame->IsEnabled());
    EXPECT_EQ(0, StoredSetting("ShowUserAgreement"));
}

// ---------------------------------------------------------------- launcher window

TEST_F(SmallWindowsTest, CancelInTheLauncherWindowInstallsNothing)
{
    m_app.showCommandLineUtilityDialog();
    CommandLineUtilityDialog* pLauncher = App().m_pCommandLineUtilityDialog;
    ASSERT_NE(nullptr, pLauncher);
    EXPECT_TRUE(pLauncher->window()->IsShown());
    pLauncher->cancelClick();
    EXPECT_FALSE(pLauncher->window()->IsShown());
    // The path lies under the test's own home folder, so a launcher the developer has installed
    // does not count.
    EXPECT_FALSE(Exists(m_env.Home() + ".local/bin/lw"));
    m_app.showCommandLineUtilityDialog();
    EXPECT_EQ(pLauncher, App().m_pCommandLineUtilityDialog);
    EXPECT_TRUE(pLauncher->window()->IsShown());
}

// ---------------------------------------------------------------- shortcut list

TEST_F(SmallWindowsTest, TheShortcutListShowsTheShippedRowsWithHeadingsAndNoSelection)
{
    SShowKeyboardShortcutsDialog request;
    request.iInterfaceId = Window();
    m_app.showKeyboardShortcutsDialogWithParams(request);
    KeyboardShortcutsDialog* pShortcuts = App().m_pKeyboardShortcutsDialog;
    ASSERT_NE(nullptr, pShortcuts);
    EXPECT_TRUE(pShortcuts->window()->IsShown());
    KeyboardShortcutsController* pController = pShortcuts->controller();
    EXPECT_EQ(Window(), pController->interfaceID());
    // The expected rows are read from the shipped file by the program's own reader, so the test
    // checks how they are shown and need not change when the list does.
    const auto expected =
        KeyboardShortcutsItem::ReadList(TestEnvironment::ResourcesFolder() + "ShortCuts/Shortcuts_en.txt");
    ASSERT_FALSE(expected.empty());
    wxDataViewListCtrl* pTable = pController->table();
    ASSERT_EQ(static_cast<int>(expected.size()), pTable->GetItemCount());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const int iRow = static_cast<int>(i);
        for (unsigned int iColumn : {0u, 1u})
        {
            wxVariant value;
            pTable->GetValue(value, iRow, iColumn);
            // A cell holds an array of strings with its text first. A heading is recognised by a
            // further entry, so the size tells bold rows from plain ones.
            const wxArrayString parts = value.GetArrayString();
            ASSERT_FALSE(parts.empty());
            EXPECT_EQ(expected[i].bold, parts.size() > 1) << i;
            EXPECT_EQ(wxString::FromUTF8(iColumn == 0 ? expected[i].explanation : expected[i].combination), parts[0]);
        }
    }
    EXPECT_FALSE(expected.back().bold) << "no empty band row at the end";

    // The selection event is sent by hand so that the handler runs within this call; it has to
    // take the selection off again at once.
    pTable->SelectRow(1);
    wxDataViewEvent changed(wxEVT_DATAVIEW_SELECTION_CHANGED, pTable, pTable->RowToItem(1));
    pTable->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(0, pTable->GetSelectedItemsCount());

    m_app.showKeyboardShortcutsDialogWithParams(request);
    EXPECT_EQ(pShortcuts, App().m_pKeyboardShortcutsDialog);
}
// ---------------------------------------------------------------- small views

class ClosingPreferences : public PreferencesDialog
{
public:
    // Counts instead of closing, so the test can tell keys that are merely taken from keys that
    // reach the delegate.
    void ClosePreferencesDialog() override { ++m_iCloses; }
    int m_iCloses = 0;
};

TEST_F(SmallWindowsTest, ThePreferencesKeysCloseThroughTheDelegateOnly)
{
    wxFrame* pFrame = new wxFrame(nullptr, wxID_ANY, "Preferences");
    {
        // The inner block ends the key handler before the frame it was given is destroyed.
        WindowKeyEvents keys(pFrame);
        EXPECT_TRUE(keys.keyDown(27, false)) << "without a delegate Escape does nothing";
        ClosingPreferences preferences;
        keys.setDelegate(&preferences);
        EXPECT_TRUE(keys.keyDown(27, false));
        EXPECT_TRUE(keys.keyDown('w', true));
        EXPECT_TRUE(keys.keyDown('w', false));
        EXPECT_TRUE(keys.keyDown(0, true));
        EXPECT_FALSE(keys.keyDown('a', false));
        // Four keys are taken while the delegate is set, yet just two of them ask it to close. The
        // Escape pressed before there was a delegate is not counted.
        EXPECT_EQ(2, preferences.m_iCloses);
        // preferences is declared after keys and so is destroyed first; without this, keys would
        // be left pointing at a dead object.
        keys.setDelegate(nullptr);
    }
    pFrame->Destroy();
}

TEST_F(SmallWindowsTest, TheColourViewThePromotionWindowAndTheHelpSheet)
{
    auto* pView = new BackgroundColorView(m_pFrame);
    EXPECT_EQ(*wxWHITE, pView->backgroundColor());
    pView->setBackgroundColor(wxColour(10, 20, 30));
    EXPECT_EQ(wxColour(10, 20, 30), pView->backgroundColor());
    // m_pFrame is the main window used by the rest of the test, so the extra child is taken out of
    // it.
    pView->Destroy();

    m_app.showGetPictorelDialog();
    GetPictorelDialog* pPromotion = m_app.m_pGetPictorelDialog;
    ASSERT_NE(nullptr, pPromotion);
    EXPECT_TRUE(pPromotion->window()->IsShown());
    EXPECT_TRUE(pPromotion->pictureView()->image().IsOk());
    pPromotion->customClose();
    EXPECT_FALSE(pPromotion->window()->IsShown());

    HelpDialog help;
    help.setHelpDialogInfo("Read <this> & 50% %@", "https://example.org/guide");
    // GetLabelText strips mnemonic ampersands, so the & comes back just when the label was set
    // with it escaped.
    EXPECT_EQ("Read <this> & 50% %@", help.helpMsg()->GetLabelText());
    EXPECT_EQ("https://example.org/guide", help.customizedMsg()->GetURL());
    // begin disables the main window, and okClick has to undo that as well as hide the sheet.
    SheetHost::begin(help.window(), m_pFrame);
    EXPECT_FALSE(m_pFrame->IsEnabled());
    help.okClick();
    EXPECT_TRUE(m_pFrame->IsEnabled());
    EXPECT_FALSE(help.window()->IsShown());
}
} // namespace
