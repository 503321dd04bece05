// The Preferences window over the real core, the real settings database and
// the real settings-transfer, behind the real main window controller.
#include "DialogFixture.h"
#include "StoredSetting.h"
#include "ChooserDriver.h"

#include "ColorWellCell.h"
#include "EditorSettingsController.h"
#include "EditorTypesInfo.h"
#include "ExportDialog.h"
#include "ExtraSettings.h"
#include "FadingLabel.h"
#include "ImportDialog.h"
#include "InterfaceBinder.h"
#include "InitialMenuDialog.h"
#include "PMouseOverButtonCell.h"
#include "SheetHost.h"
#include "OpenPanel.h"
#include "PreferencesDialog.h"
#include "SavePanel.h"
#include "SettingsBinder.h"
#include "SettingsRecord.h"
#include "SwapModifiedThemeAlert.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace
{

// Colours are packed as 0x00BBGGRR with red in the low byte, so 0xFF0000 is blue, not red. Both
// values fit in the 24 bits StoredForeground keeps and can be compared with its result directly.
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;

// Fixture that drives the window through the core's own entry and checks the settings database as
// well as the widgets. A test calls Open() first; Panes(), ChangeRowOne() and SetPreview() all
// reach through the dialog pointer, which they do not test for null.
class PreferencesTest : public DialogTest
{
protected:
    // Runs after a test that already closed the window too, since the dialog object outlives its
    // closing. Closing also stores the placeholders, so it has to come before the base class takes
    // down what it set up.
    void TearDown() override
    {
        if (m_app.m_pPreferencesDialog != nullptr)
            m_app.m_pPreferencesDialog->ClosePreferencesDialog();
        Settle();
        DialogTest::TearDown();
    }

    // Opened as the menu does: the core builds the record and sends code 1.
    PreferencesDialog& Open()
    {
        // The ASSERT_ macros return without a value and cannot be used in a function that returns
        // a reference, so this helper reports its failures with EXPECT_.
        EXPECT_TRUE(SettingsBinder::GetThis()->OnPreferences(false));
        PreferencesDialog* pDialog = m_app.m_pPreferencesDialog;
        EXPECT_NE(pDialog, nullptr);
        // The window is waited for, so that a test can read positions and button states of a
        // window that is really on the screen.
        EXPECT_TRUE(PumpUntil([&] { return pDialog->window() != nullptr && pDialog->window()->IsShown(); }));
        return *pDialog;
    }
    EditorSettingsController& Panes() { return *m_app.m_pPreferencesDialog->editorSettings(); }

    // In wxWidgets wxCheckBox::SetValue sends no event, so the click's event is built by hand
    // after the value is set. ProcessEvent runs the handler before it returns, which lets a test
    // read the stored setting on its next line.
    static void SetBox(wxCheckBox* pBox, bool bValue)
    {
        pBox->SetValue(bValue);
        wxCommandEvent event(wxEVT_CHECKBOX, pBox->GetId());
        event.SetEventObject(pBox);
        event.SetInt(bValue ? 1 : 0);
        pBox->GetEventHandler()->ProcessEvent(event);
    }

    // The colour of the selected language's row as the database holds it.
    static int StoredForeground(int iTypeIndex)
    {
        // The row is looked up by its type index, not by its place in the table; ChangeRowOne
        // returns that index. The mask drops whatever lies above the 24 colour bits, so that a
        // plain 0x00BBGGRR constant compares equal.
        EditorTypeInfo info;
        auto* pTypes = SettingsRecord<EditorTypesInfo>(ESM_EditorTypes);
        EXPECT_TRUE(pTypes != nullptr && pTypes->GetEditorTypeInfo(iTypeIndex, info));
        return info.Foreground & 0xFFFFFF;
    }

    // A new foreground for row 1 of the first language, as the chooser's OK gives it.
    int ChangeRowOne(int iColour)
    {
        // The order matters: the language fills the rows, the click chooses the cell, and
        // colorChanged is given only a colour, so it works on the cell clicked last. Whether the
        // colour reaches the database at once depends on the preview box.
        EditorSettingsController& panes = Panes();
        panes.setSelLangIndex(0);
        EXPECT_TRUE(panes.colorCellClick(1, EditorSettingsModel::kForegroundColumn));
        panes.colorChanged(iColour);
        return panes.model().row(1)->typeIndex;
    }

    // With the box on, a colour change is written to the database at once; with it off, the colour
    // stays in the window until OK or a change on the General pane stores the record.
    void SetPreview(bool bOn)
    {
        SetBox(Panes().previewBox(), bOn);
    }
};

// ---------------------------------------------------------------- the window

TEST_F(PreferencesTest, TheCoreOpensTheWindowFilledAndTheGeneralPaneIsStoredAtEveryChange)
{
    PreferencesDialog& dialog = Open();
    EditorSettingsController& panes = Panes();
    // Lower bounds rather than exact counts, so that another language or another row does not
    // break the test.
    EXPECT_GE(panes.model().GetLanguageCount(), 10);
    EXPECT_GT(panes.colorTable()->GetNumberRows(), 10);
    // Fatal on failure, because the next lines read items 0 and 1 of the pop-up.
    ASSERT_GE(panes.themesPopup()->GetCount(), 2u);
    EXPECT_EQ(panes.themesPopup()->GetString(0), "Light");
    EXPECT_EQ(panes.themesPopup()->GetString(1), "Midnight");
    EXPECT_EQ(dialog.activePane(), PreferencesDialog::EPD_General);
    EXPECT_FALSE(dialog.okButton()->IsShown());

    // The box is turned from whatever it shows, so the test does not lean on the default: a box
    // that was on must be stored as 0, one that was off as 1.
    const bool bAutoHide = dialog.generalBox(PreferencesDialog::EPD_AutoHideBox)->GetValue();
    SetBox(dialog.generalBox(PreferencesDialog::EPD_AutoHideBox), !bAutoHide);
    EXPECT_EQ(StoredSetting("AutoHidePanels"), bAutoHide ? 0 : 1);

    // Each keystroke stores the text as typed; a missing folder shows the warning.
    const std::string missing = Folder("here") + "/not-yet";
    // Unlike a check box, wxTextCtrl::SetValue does send its text event, so no event is built
    // here. The missing folder comes first and the existing one second, so the warning is seen
    // both to appear and to go; it does not keep the text from being stored.
    dialog.locationField()->SetValue(wxString::FromUTF8(missing));
    EXPECT_FALSE(dialog.warningLocationHidden());
    auto* pExtra = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    ASSERT_NE(pExtra, nullptr);
    EXPECT_EQ(pExtra->GetProgramSettingAsString("DefProjectLocation", ""), missing);
    dialog.locationField()->SetValue(wxString::FromUTF8(Folder("here")));
    EXPECT_TRUE(dialog.warningLocationHidden());
}

// A fresh profile: the window shows what the program does, and its OK
// without a change leaves every stored program setting as it was.
TEST_F(PreferencesTest, OkWithoutAChangeOnAFreshProfileStoresNothingDifferent)
{
    // The whole stored row is compared instead of single settings, so a value that OK writes
    // differently fails the test even if no line here names it.
    const std::string sBefore = SettingsRows().at("TExtraSettings");
    PreferencesDialog& dialog = Open();
    EXPECT_FALSE(dialog.generalBox(PreferencesDialog::EPD_AutoHideBox)->GetValue());
    EXPECT_TRUE(dialog.generalBox(PreferencesDialog::EPD_DailyTipsBox)->GetValue());
    EXPECT_FALSE(dialog.generalBox(PreferencesDialog::EPD_FullPathBox)->GetValue());
    // OK is hidden on the General pane, so the test goes to the Colours pane before it, as a user
    // would have to.
    dialog.attachView(PreferencesDialog::EPD_Colors);
    dialog.okClick();
    EXPECT_FALSE(dialog.window()->IsShown());
    EXPECT_EQ(sBefore, SettingsRows().at("TExtraSettings"));
}

// The panes differ in height, and a window's position in wxWidgets is its top-left corner. An
// unchanged position after each switch therefore means that the window grew or shrank at its lower
// edge.
TEST_F(PreferencesTest, ChangingPanesKeepsTheTopEdgeAndShowsTheButtonsOnlyWithColours)
{
    PreferencesDialog& dialog = Open();
    const wxPoint top = dialog.window()->GetPosition();
    dialog.attachView(PreferencesDialog::EPD_Colors);
    EXPECT_TRUE(dialog.okButton()->IsShown());
    EXPECT_TRUE(dialog.saveAsButton()->IsShown());
    EXPECT_EQ(dialog.window()->GetPosition(), top);
    dialog.attachView(PreferencesDialog::EPD_Placeholders);
    EXPECT_FALSE(dialog.cancelButton()->IsShown());
    EXPECT_EQ(dialog.window()->GetPosition(), top);
}

TEST_F(PreferencesTest, OkWithAnUnmodifiedThemeStoresAndCloses)
{
    PreferencesDialog& dialog = Open();
    SetPreview(false);
    // With the preview off the edit lives only in the window: the database still has the old
    // colour, while the model already counts the theme as changed. That mark would make OK deal
    // with the theme before storing.
    const int iType = ChangeRowOne(kGreen);
    EXPECT_NE(StoredForeground(iType), kGreen) << "the box is off";
    EXPECT_TRUE(Panes().model().anyThemesChanges());
    // Without the mark, OK stores the record at once.
    Panes().resetColorThemesParams();
    // The reset dropped the mark but not the edited colour, so green is still there for OK to
    // write.
    dialog.okClick();
    EXPECT_EQ(StoredForeground(iType), kGreen);
    EXPECT_FALSE(dialog.window()->IsShown());
}

// Closing by Escape keeps what the preview wrote, so green is the stored colour when the window
// opens again. Cancel must then return to green, the state at the second opening, and not to the
// colour from before the first.
TEST_F(PreferencesTest, EscapeStoresThePlaceholdersAndAReopenedWindowTakesANewSnapshot)
{
    PreferencesDialog& dialog = Open();
    SetPreview(true);
    const int iType = ChangeRowOne(kGreen);
    EXPECT_EQ(StoredForeground(iType), kGreen) << "applied live";
    // This fills only the table; the string is expected in the database after the close, which
    // writes it.
    Panes().loadDBPlaceholdersToTable("%A%:::1");
    dialog.ClosePreferencesDialog(); // Escape's route
    auto* pExtra = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    EXPECT_EQ(pExtra->GetProgramSettingAsString("Placeholders", ""), "%A%:::1");

    // The same dialog object is shown again, so the reference taken from the first opening stays
    // good and is used for the Cancel below.
    Open();
    SetPreview(true);
    ChangeRowOne(kBlue);
    EXPECT_EQ(StoredForeground(iType), kBlue);
    dialog.cancelClick();
    EXPECT_EQ(StoredForeground(iType), kGreen) << "the second opening's colours";
    EXPECT_FALSE(dialog.window()->IsShown());
}

// A change on the General pane stores the whole record, and with it a colour that was never
// previewed. Cancel then has to put back the colours but leave the General value, which counts as
// final once it is clicked.
TEST_F(PreferencesTest, CancelAfterAGeneralStoreRestoresTheColoursButKeepsTheGeneralValue)
{
    PreferencesDialog& dialog = Open();
    SetPreview(false);
    Panes().setUsedInEditor(false);
    const int iType = ChangeRowOne(kGreen);
    // Read after the edit, which works only because the preview is off and the edit has not
    // reached the database. The check that follows stops the test if green is already there, since
    // the later comparisons would then prove nothing.
    const int iBefore = StoredForeground(iType);
    ASSERT_NE(iBefore, kGreen);
    wxCheckBox* pFullPath = dialog.generalBox(PreferencesDialog::EPD_FullPathBox);
    const bool bFullPath = pFullPath->GetValue();
    SetBox(pFullPath, !bFullPath);
    EXPECT_EQ(StoredForeground(iType), kGreen) << "the whole record was stored";
    dialog.cancelClick();
    EXPECT_EQ(StoredForeground(iType), iBefore);
    EXPECT_EQ(StoredSetting("ShowFullPath"), bFullPath ? 0 : 1);
}

TEST_F(PreferencesTest, TheResetValuesAreReadBackSoTheNextClickKeepsThem)
{
    PreferencesDialog& dialog = Open();
    SetBox(dialog.generalBox(PreferencesDialog::EPD_CssAlertBox), false);
    EXPECT_EQ(StoredSetting("ShowCssSaveAlert"), 0);
    // The click runs inside Answer, which takes the alert's default button and hands back the
    // texts that were shown.
    const SShownAlert shown = Answer(AlertSheet::EAS_DefaultId, [&] { dialog.resetDoNotShowClick(); });
    EXPECT_EQ(shown.messageText, "Reset Dialog Warnings");
    EXPECT_EQ(shown.informativeText, "All \"Do not show again\" values have been properly resetted.");
    EXPECT_TRUE(dialog.generalBox(PreferencesDialog::EPD_CssAlertBox)->GetValue());
    wxCheckBox* pAutoHide = dialog.generalBox(PreferencesDialog::EPD_AutoHideBox);
    // Another General box is clicked on purpose, because each such click stores the values of them
    // all. Had the alert box not been read back after the reset, this click would write its old 0
    // over the restored 1.
    SetBox(pAutoHide, !pAutoHide->GetValue());
    EXPECT_EQ(StoredSetting("ShowCssSaveAlert"), 1);
}

TEST_F(PreferencesTest, TheTabWidthIsStoredOnlyAsAWholeNumberFromOne)
{
    Open();
    wxTextCtrl* pTab = Panes().tabField();
    EXPECT_EQ(pTab->GetValue(), "4");
    // The stored value is read instead of assumed, so the check below says only that emptying the
    // field left it alone. A field is empty for a moment whenever a user deletes the old number to
    // type a new one.
    const int iStored = StoredSetting("TabSpaces");
    pTab->SetValue("");
    EXPECT_EQ(StoredSetting("TabSpaces"), iStored) << "an empty field stores nothing";
    pTab->SetValue("2");
    EXPECT_EQ(StoredSetting("TabSpaces"), 2);
    EXPECT_EQ(Panes().getTabSpaces(), 2);
}

TEST_F(PreferencesTest, AStoredThemeIndexOutsideTheListOpensOnTheFirstTheme)
{
    auto* pExtra = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    // Written before the window opens, because the selection is worked out from the stored index
    // during opening.
    ASSERT_TRUE(pExtra != nullptr && pExtra->SetProgramSetting("CurrentTheme", 7));
    PreferencesDialog& dialog = Open();
    EXPECT_EQ(Panes().themesPopup()->GetSelection(), 0);
    dialog.cancelClick();
    // Opened a second time so that both ways out are tried after the bad index: Cancel above, and
    // OK here.
    Open();
    dialog.okClick();
    EXPECT_FALSE(dialog.window()->IsShown());
}

TEST_F(PreferencesTest, ApplyDefaultReachesTheStoreMarksTheThemeAndAThemeSwitchThenAsks)
{
    Open();
    // With the preview on, the default colour must be in the database as soon as Apply Default is
    // clicked, without OK.
    SetPreview(true);
    EditorSettingsController& panes = Panes();
    panes.setSelLangIndex(0);
    // A row set apart from the default, then set back with Apply Default.
    ChangeRowOne(kGreen);
    // The mark left by the green edit is cleared first, so that the mark checked further down can
    // only come from Apply Default.
    panes.resetColorThemesParams();
    ASSERT_FALSE(panes.model().anyThemesChanges());
    // The cell is chosen again because Apply Default works on the chosen cell; its button is
    // enabled here since green differs from the default.
    ASSERT_TRUE(panes.colorCellClick(1, EditorSettingsModel::kForegroundColumn));
    ASSERT_TRUE(panes.applyDefaultButton()->IsEnabled());
    panes.applyDefaultClick();
    const int iType = panes.model().row(1)->typeIndex;
    EXPECT_EQ(StoredForeground(iType), panes.model().defaultFG() & 0xFFFFFF);
    EXPECT_TRUE(panes.model().anyThemesChanges());
    // The changed theme is the one whose name ends in a star in the pop-up, and its index is kept
    // to see that Cancel comes back to it.
    const int iModified = panes.model().currentlyModifiedIndex();
    EXPECT_TRUE(panes.themesPopup()->GetString(static_cast<unsigned>(iModified)).EndsWith("*"));

    // Picking another theme brings the alert; its Cancel keeps the modified theme.
    wxChoice* pThemes = panes.themesPopup();
    // Picks whichever of the first two themes is not the changed one: index 0 gives 1, any other
    // gives 0. SetSelection sends no event in wxWidgets, so the handler is called by hand
    // afterwards.
    pThemes->SetSelection(iModified == 0 ? 1 : 0);
    panes.colorThemesClick();
    ASSERT_TRUE(PumpUntil([&] { return panes.modifiedThemeAlert() != nullptr && panes.modifiedThemeAlert()->IsShown(); }));
    SwapModifiedThemeAlert* pAlert = panes.modifiedThemeAlert();
    EXPECT_EQ(pAlert->titleLabel()->GetLabel(), "Change Color Scheme?");
    EXPECT_TRUE(pAlert->discardButton()->IsShown());
    pAlert->cancelClick();
    // The pop-up already showed the other theme when the alert came, so Cancel has to move the
    // selection back as well as keep the edits.
    EXPECT_EQ(pThemes->GetSelection(), iModified);
    EXPECT_TRUE(panes.model().anyThemesChanges());
    EXPECT_EQ(StoredSetting("ShowModifiedThemeAlert"), 1);
}

TEST_F(PreferencesTest, DontSaveInTheModifiedThemeAlertSwitchesToThePickedTheme)
{
    Open();
    EditorSettingsController& panes = Panes();
    ChangeRowOne(kGreen);
    ASSERT_TRUE(panes.model().anyThemesChanges());
    wxChoice* pThemes = panes.themesPopup();
    pThemes->SetSelection(1);
    panes.colorThemesClick();
    ASSERT_TRUE(PumpUntil([&] { return panes.modifiedThemeAlert() != nullptr && panes.modifiedThemeAlert()->IsShown(); }));
    panes.modifiedThemeAlert()->dontSaveClick();
    // The switch is not finished when the button's handler returns, so the stored index is polled.
    // The checks after it rely on this wait.
    EXPECT_TRUE(PumpUntil([] { return StoredSetting("CurrentTheme") == 1; }, 30000));
    EXPECT_FALSE(panes.model().anyThemesChanges());
    EXPECT_EQ(pThemes->GetSelection(), 1);
    // The name has no star, which shows that the edits were dropped and not carried along with the
    // first theme.
    EXPECT_EQ(pThemes->GetString(0), "Light");
}

// ---------------------------------------------------------------- theme files

TEST_F(PreferencesTest, SaveAsWritesAThemeFileThatBecomesTheCurrentTheme)
{
    PreferencesDialog& dialog = Open();
    dialog.attachView(PreferencesDialog::EPD_Colors);
    dialog.exportClick();
    ASSERT_TRUE(PumpUntil([&] { return dialog.exportDialog() != nullptr && dialog.exportDialog()->savePanel() != nullptr; }));
    SavePanel* pPanel = dialog.exportDialog()->savePanel();
    // The core's folder of user themes.
    const std::string folder = pPanel->locationUtf8();
    // wxPATH_MKDIR_FULL creates missing parents and also succeeds when the folder is already
    // there, so the test works with or without it.
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(folder), 0755, wxPATH_MKDIR_FULL));
    // The typed extension is replaced, not kept or added to: Mine.txt must become Mine.lwct on
    // disk and Mine in the pop-up.
    ChooserDriver::TypeName(*pPanel, "Mine.txt");
    pPanel->pressOk();
    const std::string written = folder + "/Mine.lwct";
    // The file is written and the list reloaded some time after the button, so the pop-up is
    // waited for first; only then is the file looked for.
    EXPECT_TRUE(PumpUntil([&] { return Panes().themesPopup()->GetStringSelection() == "Mine"; }, 30000));
    struct stat info {};
    EXPECT_EQ(stat(written.c_str(), &info), 0);
    EXPECT_EQ(dialog.exportDialog()->savePanel(), nullptr);
}

// A file that cannot be opened gives an empty string, not an error, so a caller must check that
// the text is not empty before it compares two readings.
std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A theme is first saved as Mine, so that the theme being changed has a file of its own that OK
// can overwrite. The file's text is kept from before the edit to prove the overwriting later.
TEST_F(PreferencesTest, OkWithAModifiedUserThemeAsksOrSavesItThenStoresAndCloses)
{
    PreferencesDialog& dialog = Open();
    dialog.exportClick();
    ASSERT_TRUE(PumpUntil([&] { return dialog.exportDialog() != nullptr && dialog.exportDialog()->savePanel() != nullptr; }));
    SavePanel* pPanel = dialog.exportDialog()->savePanel();
    const std::string folder = pPanel->locationUtf8();
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(folder), 0755, wxPATH_MKDIR_FULL));
    ChooserDriver::TypeName(*pPanel, "Mine");
    pPanel->pressOk();
    ASSERT_TRUE(PumpUntil([&] { return Panes().themesPopup()->GetStringSelection() == "Mine"; }, 30000));
    const std::string path = folder + "/Mine.lwct";
    const std::string before = FileText(path);
    ASSERT_FALSE(before.empty());

    // With the preview off, green can reach the database only through OK, which makes the last
    // check of the test meaningful.
    SetPreview(false);
    ChangeRowOne(kGreen);
    EXPECT_EQ(Panes().themesPopup()->GetStringSelection(), "Mine*");

    // With the alert on, OK asks with Save and Cancel only; Cancel keeps the window.
    dialog.okClick();
    ASSERT_TRUE(PumpUntil([&] { return Panes().modifiedThemeAlert() != nullptr && Panes().modifiedThemeAlert()->IsShown(); }));
    SwapModifiedThemeAlert* pAlert = Panes().modifiedThemeAlert();
    EXPECT_EQ(pAlert->titleLabel()->GetLabel(), "Save Color Scheme?");
    // There is no Don't Save here, unlike the alert for switching themes. The message names the
    // theme as Mine, without the star that the pop-up shows.
    EXPECT_FALSE(pAlert->discardButton()->IsShown());
    EXPECT_TRUE(pAlert->messageLabel()->GetLabel().Contains("\"Mine\"?."));
    pAlert->cancelClick();
    // Gives a late closing the chance to happen before the window is checked to be still open.
    Settle();
    EXPECT_TRUE(dialog.window()->IsShown());
    EXPECT_TRUE(Panes().getModifiedThemeStatus());

    // With the alert off, OK overwrites the theme, then runs again and closes.
    auto* pExtra = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    ASSERT_TRUE(pExtra->SetProgramSetting("ShowModifiedThemeAlert", 0));
    dialog.okClick();
    // The theme is saved first and the window closes only after that, so the closing is waited
    // for. The file and the database are read once both are done.
    EXPECT_TRUE(PumpUntil([&] { return !dialog.window()->IsShown(); }, 30000));
    EXPECT_NE(FileText(path), before);
    EXPECT_EQ(StoredForeground(Panes().model().row(1)->typeIndex), kGreen);
}

// A "/" leads into the folder it names, as in the chooser's own dialog; one
// that does not exist gets the panel's message, and the core hears nothing.
TEST_F(PreferencesTest, AnExportNameThroughAMissingFolderGetsThePanelsMessageAndNothingIsWritten)
{
    PreferencesDialog& dialog = Open();
    dialog.exportClick();
    ASSERT_TRUE(PumpUntil([&] { return dialog.exportDialog() != nullptr && dialog.exportDialog()->savePanel() != nullptr; }));
    SavePanel* pPanel = dialog.exportDialog()->savePanel();
    ChooserDriver::TypeName(*pPanel, "a/b");
    const SShownAlert shown = Answer(AlertSheet::EAS_DefaultId, [&] { pPanel->pressOk(); });
    EXPECT_EQ(shown.messageText, "The folder cannot be found");
    EXPECT_NE(dialog.exportDialog()->savePanel(), nullptr) << "the panel stays up";
    struct stat info {};
    // The file is looked for as b.lwct in the panel's own folder, where it would land if the part
    // before the slash were simply dropped.
    EXPECT_NE(stat((pPanel->locationUtf8() + "/b.lwct").c_str(), &info), 0);
    // The refused panel is still up and is closed by hand; the wait lets the export dialog let go
    // of it before the test ends.
    pPanel->Close();
    EXPECT_TRUE(PumpUntil([&] { return dialog.exportDialog()->savePanel() == nullptr; }));
}

TEST_F(PreferencesTest, TheImportPanelShowsTheWrongFileAlertAndAGoodFileClosesIt)
{
    PreferencesDialog& dialog = Open();
    const std::string folder = Folder("themes");
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before the panel is given it.
    std::ofstream(folder + "/Dark.LWCT") << "{}";
    ASSERT_TRUE(InterfaceBinder::GetThis()->PreferencesImportTheme(Window()));
    ASSERT_TRUE(PumpUntil([&] { return Panes().importDialog() != nullptr && Panes().importDialog()->openPanel() != nullptr; }));
    OpenPanel* pPanel = Panes().importDialog()->openPanel();
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {folder + "/Dark.LWCT"}));
    const SShownAlert shown = Answer(AlertSheet::EAS_DefaultId, [&] { pPanel->pressOk(); });
    EXPECT_TRUE(shown.bShown);
    // Because the panel stays up, its pointer is still good and the second file is chosen in the
    // same panel.
    ASSERT_NE(Panes().importDialog()->openPanel(), nullptr) << "the panel stays up";

    // A shipped theme is taken: the panel closes and the rows are reloaded.
    const int iType = Panes().model().row(0)->typeIndex;
    // Entry 1 of the list is taken for its path. The type index read before the import must still
    // be found afterwards, since reloading changes the colours of the types and not their indexes.
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {Panes().model().colorThemes()[1].sPath}));
    pPanel->pressOk();
    EXPECT_TRUE(PumpUntil([&] { return Panes().importDialog()->openPanel() == nullptr; }, 30000));
    EXPECT_TRUE(Panes().getUsedInEditor());
    EXPECT_EQ(Panes().getEdTypesInfoSettings().count(iType), 1u);
    dialog.cancelClick();
}

// Each panel of the Preferences window is the chooser with the label its
// dialog gives; none makes folders where none may be made, and only the
// theme import narrows the list to its type. Cancel sends nothing; the
// folder chooser closes once a folder is taken.
TEST_F(PreferencesTest, EachPanelCarriesItsLabelAndMakesFoldersOnlyWhereAllowed)
{
    PreferencesDialog& dialog = Open();
    const std::string chosen = Folder("chosen");
    // One kind of panel: how it is asked for and what the chooser must then report. The label is
    // looked for beside the name field in a save panel and in the heading of the others; an empty
    // one means that no heading is expected.
    struct SRow
    {
        const char* pszKind;
        std::function<void()> fnRequest;
        GtkFileChooserAction eAction;
        const char* pszLabel;
        bool bCreateFolders;
        int iFilters;
    };
    const SRow rows[] = {
        {"theme export", [&] { dialog.exportClick(); }, GTK_FILE_CHOOSER_ACTION_SAVE, "Export:", false, 0},
        {"theme import", [&] { InterfaceBinder::GetThis()->PreferencesImportTheme(Window()); },
         GTK_FILE_CHOOSER_ACTION_OPEN, "Import:", false, 1},
        {"scheme import", [&] { Panes().ImportVIMSchemeClick(); }, GTK_FILE_CHOOSER_ACTION_OPEN, "VIM Color Scheme:",
         false, 0},
        {"default project location",
         [&] { Click(dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel("Choose...", dialog.window()))); },
         GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "", true, 0},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.pszKind);
        FileChooserPanel* pPanel = nullptr;
        // Asks for the panel and waits until one is up, setting pPanel inside the condition. A
        // true result therefore also means that pPanel is not null.
        auto request = [&]
        {
            row.fnRequest();
            return PumpUntil([&] { return (pPanel = ChooserDriver::AnyPanel()) != nullptr; });
        };
        ASSERT_TRUE(request());
        EXPECT_EQ(gtk_file_chooser_get_action(pPanel->chooser()), row.eAction);
        EXPECT_EQ(gtk_file_chooser_get_create_folders(pPanel->chooser()), row.bCreateFolders);
        EXPECT_TRUE(gtk_file_chooser_get_local_only(pPanel->chooser()));
        // GTK hands over the list but keeps the filters in it, so only the list itself is freed.
        GSList* pFilters = gtk_file_chooser_list_filters(pPanel->chooser());
        EXPECT_EQ(static_cast<int>(g_slist_length(pFilters)), row.iFilters);
        g_slist_free(pFilters);
        if (auto* pSave = dynamic_cast<SavePanel*>(pPanel))
            EXPECT_EQ(ChooserDriver::NameLabel(*pSave), row.pszLabel);
        else
            EXPECT_EQ(ChooserDriver::Heading(*pPanel), row.pszLabel);
        // Cleared after the panel is up and just before Cancel, so that codes sent while opening
        // it are not counted against the cancelling.
        ResetCodes();
        Click(pPanel->cancelButton());
        // The old panel must be gone before the next row, or AnyPanel would find it in place of
        // the new one.
        EXPECT_TRUE(PumpUntil([] { return ChooserDriver::AnyPanel() == nullptr; }));
        EXPECT_TRUE(ProjectCodes().empty());
    }

    // A folder taken for the default project location closes the panel and
    // fills the field.
    Click(dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel("Choose...", dialog.window())));
    FileChooserPanel* pPanel = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (pPanel = ChooserDriver::AnyPanel()) != nullptr; }));
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {chosen}));
    pPanel->pressOk();
    EXPECT_TRUE(PumpUntil([] { return ChooserDriver::AnyPanel() == nullptr; }));
    EXPECT_EQ(dialog.locationField()->GetValue().utf8_string(), chosen);
    dialog.cancelClick();
}

TEST_F(PreferencesTest, AnUnreadableTextMateThemeIsReportedAndTheTableStays)
{
    PreferencesDialog& dialog = Open();
    Panes().setSelLangIndex(0);
    // Held as a copy, so that later changes in the window cannot alter what the result is compared
    // with.
    const auto before = Panes().getEdTypesInfoSettings();
    const std::string path = Folder("schemes") + "/x.tmTheme";
    std::ofstream(path) << "not a property list";
    wxWindow* pParent = nullptr;
    SShownAlert shown;
    // The wait stands inside the macro because the alert may come after OnParseColorScheme has
    // returned; outside it, nothing would be there to answer the modal dialog.
    wxTEST_DIALOG(
        {
            SettingsBinder::GetThis()->OnParseColorScheme(path);
            PumpUntil([&] { return shown.bShown; }, 30000);
        },
        wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &shown, &pParent));
    EXPECT_TRUE(shown.bShown);
    EXPECT_EQ(pParent, dialog.window());
    const auto after = Panes().getEdTypesInfoSettings();
    // Fatal on a difference in size, since at() below throws for an index that is no longer there.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [iIndex, type] : before)
        EXPECT_EQ(after.at(iIndex).Foreground, type.Foreground) << iIndex;
}

// ---------------------------------------------------------------- fonts

// ---------------------------------------------------------------- the colour table as drawn

// A cell of the colour table as its own renderer draws it.
wxImage DrawnCell(wxGrid& grid, int iRow, int iCol)
{
    // The cell is drawn at the origin of its own bitmap, so pixel positions are counted from the
    // cell's corner, wherever the grid shows it.
    const wxRect rect(0, 0, grid.GetColSize(iCol), grid.GetRowSize(iRow));
    wxBitmap bitmap(rect.width, rect.height, 24);
    {
        // The inner scope ends the memory DC before the conversion, because a bitmap should not be
        // read while it is still selected into a DC. The last argument of Draw is false so that no
        // selection colour covers the row's own.
        wxMemoryDC dc(bitmap);
        const wxGridCellAttrPtr pAttr = grid.GetTable()->GetAttrPtr(iRow, iCol, wxGridCellAttr::Any);
        pAttr->GetRendererPtr(&grid, iRow, iCol)->Draw(grid, *pAttr, dc, rect, iRow, iCol, false);
    }
    return bitmap.ConvertToImage();
}

// Relative luminance as used for contrast ratios, from three bytes in the order red, green, blue:
// 0 for black, 1 for white. Small values are scaled linearly: byte 10 gives 0.0392 and stays below
// the limit, byte 11 gives 0.0431 and takes the power curve.
double Luminance(const unsigned char* pRgb)
{
    double l = 0;
    const double aWeights[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i)
    {
        const double v = pRgb[i] / 255.0;
        l += aWeights[i] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return l;
}

// The strongest contrast of any pixel of the label with the cell's ground
// (its top-left pixel, left of the text).
double LabelContrast(const wxImage& image)
{
    // The 0.05 belongs to the contrast formula and keeps a black ground from dividing by zero.
    // Black on white gives 1.05 / 0.05 = 21, and a cell with no visible text gives 1, the starting
    // value of best.
    const double ground = Luminance(image.GetData()) + 0.05;
    double best = 1;
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
    {
        // The lighter value is divided by the darker one, so light text on dark counts like dark
        // on light. The strongest pixel is taken because smoothed glyph edges blend into the
        // ground and would pull an average down.
        const double l = Luminance(image.GetData() + 3 * i) + 0.05;
        best = std::max(best, l > ground ? l / ground : ground / l);
    }
    return best;
}

// Midnight's light caret colour has no ground of its own in the table: every
// label of every language stays readable on its row.
TEST_F(PreferencesTest, EveryLabelOfTheColourTableIsReadableInMidnight)
{
    Open();
    EditorSettingsController& panes = Panes();
    panes.themesPopup()->SetSelection(1);
    panes.colorThemesClick();
    ASSERT_TRUE(PumpUntil([] { return StoredSetting("CurrentTheme") == 1; }, 30000));
    // The stored index does not yet prove that the rows were reloaded. Each try selects the
    // language again and looks for a background that is no longer white; without this the old
    // theme's rows could be measured.
    ASSERT_TRUE(PumpUntil([&] {
        panes.setSelLangIndex(0);
        return panes.model().row(0) != nullptr && (panes.model().row(0)->background & 0xFFFFFF) != 0xFFFFFF;
    }, 30000));
    wxGrid& grid = *panes.colorTable();
    for (int iLang = 0; iLang < panes.model().GetLanguageCount(); ++iLang)
    {
        panes.setSelLangIndex(iLang);
        // The row count is asked for again for each language, since choosing one refills the
        // table.
        for (int iRow = 0; iRow < grid.GetNumberRows(); ++iRow)
            EXPECT_GE(LabelContrast(DrawnCell(grid, iRow, EditorSettingsModel::kElementColumn)), 2.0)
                << "language " << iLang << " row " << iRow << " " << panes.model().row(iRow)->typeName;
    }
}

// A Vim scheme gives the margins its Normal colours, the language default:
// their swatches still show what the margins will be.
TEST_F(PreferencesTest, MarginSwatchesShowAfterAVimImport)
{
    Open();
    EditorSettingsController& panes = Panes();
    panes.setSelLangIndex(0);
    panes.loadVimColorScheme({{1, {"0000ff", "102030"}}});
    wxGrid& grid = *panes.colorTable();
    // Counts the rows that were really checked. Without the final comparison with 2, a renamed
    // margin setting would be skipped by the filter and the test would pass having looked at
    // nothing.
    int iMargins = 0;
    for (int iRow = 0; iRow < grid.GetNumberRows(); ++iRow)
    {
        const EditorTypeData* pRow = panes.model().row(iRow);
        if (pRow->settName != "BookmarksIndicator" && pRow->settName != "FoldingMargin")
            continue;
        ++iMargins;
        for (int iCol : {EditorSettingsModel::kForegroundColumn, EditorSettingsModel::kBackgroundColumn})
        {
            const wxImage image = DrawnCell(grid, iRow, iCol);
            const int iColour = iCol == EditorSettingsModel::kForegroundColumn ? pRow->foreground : pRow->background;
            // Three bytes per pixel, rows one after another. For a cell of 60 by 17 the centre is
            // column 30 of row 8, at byte 3 * (8 * 60 + 30) = 1530.
            const unsigned char* pCentre = image.GetData() + 3 * (image.GetHeight() / 2 * image.GetWidth() + image.GetWidth() / 2);
            // Puts the image's red, green and blue bytes into the table's order: 10 20 30 in hex
            // becomes 0x302010.
            EXPECT_EQ(pCentre[0] | pCentre[1] << 8 | pCentre[2] << 16, iColour & 0xFFFFFF)
                << pRow->settName << " column " << iCol;
        }
    }
    EXPECT_EQ(iMargins, 2);
}

TEST_F(PreferencesTest, AChosenFontIsStoredByItsNamesAndTruncatedSize)
{
    Open();
    EditorSettingsController& panes = Panes();
    // A size of 12.7 must be stored as 12; rounding would give 13. The bold face shows that the
    // style goes into the stored font name but not into the family name.
    wxFont font(wxFontInfo(12.7).FaceName("DejaVu Sans Mono").Bold());
    ASSERT_TRUE(font.IsOk());
    EXPECT_TRUE(panes.changeFont(font));
    auto* pExtra = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    EXPECT_EQ(pExtra->GetProgramSettingAsString("LeftEditorFont", ""), "DejaVuSansMono-Bold");
    EXPECT_EQ(pExtra->GetProgramSettingAsInt("LeftEditorSize", 0), 12);
    EXPECT_EQ(pExtra->GetProgramSettingAsString("LeftEditorFontName", ""), "DejaVu Sans Mono");
    EXPECT_EQ(panes.leftFontLabel()->GetLabel(), "Font: DejaVuSansMono-Bold   Size: 12");
    // The refused text counts anywhere in the name, at its start as well as between other letters,
    // while a hyphen inside it is enough for the font to be taken.
    for (const char* pName : {"PTSans-Regular", "XPTSansY"})
        EXPECT_TRUE(EditorSettingsController::IsRefusedFont(pName)) << pName;
    EXPECT_FALSE(EditorSettingsController::IsRefusedFont("PT-Sans"));
    panes.splitEditorArea(true);
    EXPECT_EQ(panes.leftFontButton()->GetLabel(), "Top Editor");
    EXPECT_EQ(panes.rightFontButton()->GetLabel(), "Bottom Editor");
}

// ---------------------------------------------------------------- the colour cell

TEST(ColorWellCellTest, TheSwatchSquareAndItsLook)
{
    // The side is the shorter edge less 2, so 17 gives 15 and 10 gives 8. The square is centred
    // along the longer edge: (60 - 15) / 2 = 22.5 becomes 23. The last case pins the uneven result
    // for a square cell, x 1 but y 2.
    const struct
    {
        int iWidth;
        int iHeight;
        ColorWellCell::SSquare square;
    } kGeometry[] = {{60, 17, {23, 1, 15}}, {17, 60, {1, 23, 15}}, {10, 10, {1, 2, 8}}};
    for (const auto& c : kGeometry)
    {
        const ColorWellCell::SSquare s = ColorWellCell::Geometry(0, 0, c.iWidth, c.iHeight);
        EXPECT_EQ(s.x, c.square.x) << c.iWidth << "x" << c.iHeight;
        EXPECT_EQ(s.y, c.square.y) << c.iWidth << "x" << c.iHeight;
        EXPECT_EQ(s.side, c.square.side) << c.iWidth << "x" << c.iHeight;
    }
    using CW = ColorWellCell;
    // The first argument decides alone when it is false. With it true, the third chooses between
    // the blank or light frame and the filled swatch, and the second picks one of each pair.
    EXPECT_EQ(CW::Look(false, true, true), CW::ECW_NoColour);
    EXPECT_EQ(CW::Look(true, false, true), CW::ECW_Blank);
    EXPECT_EQ(CW::Look(true, true, true), CW::ECW_LightFrame);
    EXPECT_EQ(CW::Look(true, false, false), CW::ECW_Swatch);
    EXPECT_EQ(CW::Look(true, true, false), CW::ECW_ActiveSwatch);

    wxBitmap bitmap(60, 17, 24);
    wxMemoryDC dc(bitmap);
    // A new bitmap's contents are undefined, so it is cleared to white; a black pixel found later
    // must then have been drawn.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    ColorWellCell::DrawSwatch(dc, wxRect(0, 0, 60, 17), CW::ECW_ActiveSwatch, 0x0000FF);
    wxColour pixel;
    // By the geometry above the square starts at x 23 and is 15 wide, so this point lies on its
    // left edge and x 30 in its middle, both at half height.
    ASSERT_TRUE(dc.GetPixel(23, 8, &pixel));
    EXPECT_EQ(pixel, *wxBLACK) << "the frame";
    ASSERT_TRUE(dc.GetPixel(30, 8, &pixel));
    EXPECT_EQ(pixel, wxColour(255, 0, 0)) << "the fill, red in 0x00BBGGRR";
}

// ---------------------------------------------------------------- the welcome window

RecentProject Recent(const std::string& name, const std::string& path)
{
    RecentProject project;
    project.Set(name, path);
    return project;
}

TEST_F(PreferencesTest, TheWelcomeWindowListsRecentProjectsNewestFirstAndKeepsThemWhenNoneCome)
{
    InitialMenuDialog welcome;
    welcome.setMainWindow(m_pFrame);
    welcome.setRecentProjects({});
    ASSERT_NE(welcome.window(), nullptr);
    EXPECT_FALSE(welcome.recentPopup()->IsEnabled());
    // The projects are given oldest first and shown the other way round, below a title item that
    // is no project; hence three items for two projects.
    welcome.setRecentProjects({Recent("Old", "/p/old"), Recent("New", "/p/new")});
    EXPECT_TRUE(welcome.recentPopup()->IsEnabled());
    EXPECT_TRUE(welcome.loadRecentButton()->IsEnabled());
    ASSERT_EQ(welcome.recentPopup()->GetCount(), 3u);
    EXPECT_EQ(welcome.recentPopup()->GetString(0), "Recent Projects");
    EXPECT_EQ(welcome.recentPopup()->GetString(1), "New");
    EXPECT_EQ(welcome.recentPopup()->GetString(2), "Old");
    // An empty list turns the controls off but leaves the earlier items in the pop-up.
    welcome.setRecentProjects({});
    EXPECT_EQ(welcome.recentPopup()->GetCount(), 3u);
    EXPECT_FALSE(welcome.recentPopup()->IsEnabled());
    EXPECT_FALSE(welcome.recentLabel()->IsEnabled());

    // Load with the title item ends the sheet and opens nothing.
    SheetHost::begin(welcome.window(), m_pFrame);
    welcome.recentPopup()->SetSelection(0);
    welcome.loadRecentProjectClick();
    EXPECT_FALSE(SheetHost::isSheet(welcome.window()));

    SetBox(welcome.doNotShowBox(), true);
    EXPECT_EQ(StoredSetting("InitialSituation"), 1);
    SetBox(welcome.doNotShowBox(), false);
    EXPECT_EQ(StoredSetting("InitialSituation"), 0);
    EXPECT_EQ(InitialMenuDialog::WelcomePictureName("en"), "Welcome.png");
    EXPECT_EQ(InitialMenuDialog::WelcomePictureName("de"), "Welcome_de.png");
}

TEST_F(PreferencesTest, AHoveredChoiceKeepsItsPictureAboveItsTitle)
{
    InitialMenuDialog welcome;
    welcome.setMainWindow(m_pFrame);
    ASSERT_NE(welcome.window(), nullptr);
    for (int iChoice = 0; iChoice < 4; ++iChoice)
    {
        wxButton* pButton = welcome.choiceButton(iChoice);
        // Beside its title the picture would widen the button past the window.
        const int iWidth = pButton->GetBestSize().x;
        // The handlers are called directly and the real pointer is not moved, so the result does
        // not depend on where it happens to be.
        welcome.choiceCell(iChoice)->mouseEntered();
        EXPECT_EQ(pButton->GetBestSize().x, iWidth) << iChoice << " hovered";
        welcome.choiceCell(iChoice)->mouseExited();
        EXPECT_EQ(pButton->GetBestSize().x, iWidth) << iChoice << " left";
    }
    welcome.closeClick();
}

TEST_F(PreferencesTest, HoveringFadesTheChoiceTextsInAndTheDefaultTextsBack)
{
    InitialMenuDialog welcome;
    welcome.setMainWindow(m_pFrame);
    ASSERT_NE(welcome.window(), nullptr);
    FadingLabel* pTitle = welcome.titleLabel();
    EXPECT_EQ(pTitle->text(), "New document options");

    welcome.choiceCell(0)->mouseEntered();
    EXPECT_EQ(welcome.fade(), InitialMenuDialog::EIM_FadeIn);
    EXPECT_DOUBLE_EQ(welcome.alpha(), 0.0);
    EXPECT_EQ(pTitle->text(), "Create Empty Project");
    // The steps of the fade are called by hand, so the test needs no waiting and can count them.
    // One step adds 0.01; the tolerance is there because that has no exact binary form.
    welcome.fadeInText();
    EXPECT_NEAR(pTitle->alpha(), 0.01, 1e-9);

    // Straight onto the next choice: its entry stops the fade-out at once.
    welcome.choiceCell(0)->mouseExited();
    // Leaving sets the fade to full strength even though the label had reached only 0.01, so a
    // fade-out always starts from 1.
    EXPECT_EQ(welcome.fade(), InitialMenuDialog::EIM_FadeOut);
    EXPECT_DOUBLE_EQ(welcome.alpha(), 1.0);
    welcome.choiceCell(1)->mouseEntered();
    EXPECT_EQ(welcome.fade(), InitialMenuDialog::EIM_FadeIn);
    EXPECT_DOUBLE_EQ(welcome.alpha(), 0.0);
    EXPECT_EQ(pTitle->text(), "Open our Sample Project");

    // Leaving onto nothing: the texts fade out, the defaults wait, then fade in.
    welcome.choiceCell(1)->mouseExited();
    int iSteps = 0;
    // The limit of 200 lets a fade that never ends fail the test instead of hanging it.
    while (welcome.fade() == InitialMenuDialog::EIM_FadeOut && iSteps < 200)
    {
        welcome.fadeOutText();
        ++iSteps;
    }
    // From 1 down in steps of 0.01 takes 100 calls; rounding in the sums may need one or two more
    // before the end is noticed.
    EXPECT_GE(iSteps, 100);
    EXPECT_LE(iSteps, 102);
    EXPECT_EQ(welcome.fade(), InitialMenuDialog::EIM_WaitDefault);
    EXPECT_EQ(pTitle->text(), "New document options");
    EXPECT_DOUBLE_EQ(pTitle->alpha(), 0.0);
    welcome.defaultText();
    EXPECT_EQ(welcome.fade(), InitialMenuDialog::EIM_FadeIn);
    welcome.closeClick();
    // The first colour is the text and the second its ground: at 0 the text has vanished into the
    // ground, at 1 it shows fully.
    EXPECT_EQ(FadingLabel::Blend(*wxBLACK, *wxWHITE, 0.0), *wxWHITE);
    EXPECT_EQ(FadingLabel::Blend(*wxBLACK, *wxWHITE, 1.0), *wxBLACK);
}

TEST_F(PreferencesTest, CreateEmptyProjectEndsTheWelcomeSheetAndLeadsToAQuickProject)
{
    InitialMenuDialog welcome;
    welcome.setMainWindow(m_pFrame);
    SheetHost::begin(welcome.window(), m_pFrame);
    ASSERT_TRUE(SheetHost::isSheet(welcome.window()));
    ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(Window()));
    // Kept from before the click, because the new project is recognised only by the id changing,
    // and it arrives some time after the sheet has ended.
    const int iBefore = m_iLastProjectId;
    welcome.choiceClick(0);
    EXPECT_FALSE(SheetHost::isSheet(welcome.window()));
    // The frame has to take input again once the sheet is gone.
    EXPECT_TRUE(m_pFrame->IsEnabled());
    EXPECT_TRUE(PumpUntil([&] { return m_iLastProjectId != iBefore; }, 30000));
}

} // namespace
