// The interface manager on a started core: the reports of its area rules,
// commands and questions as the main window controller receives them, the
// stored pane arrangement, the interface language, and starts without
// settings.
#include "InterfaceManager.h"
#include "CoreFixture.h"
#include "EditorCommon.h"
#include "ExtraSettings.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "Paths/Paths.h"
#include "ProjectBinder.h"
#include "SettingsBinder.h"
#include "UserDefaults/UserDefaults.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Recorder = RecordingAppController;
using Codes = std::vector<std::string>;

std::string Flag(bool b)
{
    return b ? "1" : "0";
}

// One report as text: the code, and what its record says while it is alive.
std::string Describe(int iCode, void* pRecord)
{
    // Several reports send records that are valid only during the callback, so everything a later
    // comparison needs is turned into text here.
    std::string s = std::to_string(iCode);
    // The code decides what the untyped pointer really is, so each code must sit in the group that
    // matches its record type. A code in the wrong group would be read through a wrong cast.
    switch (iCode)
    {
    case EIM_ShowAboutBox:
    case EIM_ChangeProjectAreaTab:
    case EIM_ShowFindDialog:
        // The null check is needed because building a string from a null char pointer is
        // undefined. A null record becomes "16:null", while an empty text gives just "11:".
        return s + ":" + (pRecord == nullptr ? "null" : static_cast<const char*>(pRecord));
    case EIM_ShowKeyboardShortcutsDialog:
        return s + ":{" + std::to_string(static_cast<SShowKeyboardShortcutsDialog*>(pRecord)->iInterfaceId) + "}";
    case EIM_ShowDailyTips:
    case EIM_SendInterfaceToDock:
    case EIM_BringInterfaceUp:
        // These records are pointers to an int and are dereferenced, unlike the next group.
        return s + ":" + std::to_string(*static_cast<int*>(pRecord));
    case EIM_ChangeLayout:
    case EIM_SetLineNumbersState:
    case EIM_SetWhiteSpaceState:
    case EIM_SetSyntaxHighlightingState:
    case EIM_SetAutoCompletionState:
        // Here the value travels in the pointer itself and must not be dereferenced: a layout
        // change to EIM_Stacked arrives as the pointer value 1 and reads "10:1".
        return s + ":" + std::to_string(reinterpret_cast<intptr_t>(pRecord));
    case EIM_SetMainEditorAreaState:
    case EIM_SetEditor2AreaState:
    case EIM_SetOnlyEditorAreaState:
    {
        auto* pState = static_cast<SAreaSplitState*>(pRecord);
        return s + ":{" + Flag(pState->bState) + "," + Flag(pState->bSplitHorizontal) + "}";
    }
    case EIM_SplitEditorArea:
    {
        auto* pMode = static_cast<SChangeSplitEditorMode*>(pRecord);
        // The order is main editor collapsed, editor 2 collapsed, only editor, split horizontal,
        // so "37:{0,0,0,1}" is a horizontal split with both editors shown.
        return s + ":{" + Flag(pMode->bMainEditorCollapsed) + "," + Flag(pMode->bEditor2Collapsed) + "," +
               Flag(pMode->bOnlyEditor) + "," + Flag(pMode->bSplitHorizontal) + "}";
    }
    case EIM_ShowProjectArea:
    case EIM_ShowPreviewArea:
    case EIM_ShowMainEditorArea:
    case EIM_ShowEditor2Area:
    case EIM_ShowMainEditor:
    case EIM_ShowEditor2:
    case EIM_ShowVerticalProjectView:
    case EIM_SetProjectAreaState:
    case EIM_SetPreviewAreaState:
    case EIM_EnableBrowsersList:
    case EIM_SplitPreviewArea:
    case EIM_ResetPreviewHistory:
    case EIM_InsertPreview:
    case EIM_SetInOutPreviewState:
    case EIM_ShowGetPictorelDialog:
    case EIM_ViewProjectFilesTree:
    case EIM_ViewFilesByTypeTree:
    case EIM_ViewOpenFilesTree:
    case EIM_ViewBookmarksTree:
        return s + ":" + Flag(*static_cast<bool*>(pRecord));
    default:
        // Codes without a case give the bare number, and their record is not looked at. The
        // questions the fixture answers, such as "54" and "51", end here too.
        return s;
    }
}

class InterfaceManagerTest : public CoreTest
{
protected:
    void SetUp() override
    {
        const char* szLanguage = std::getenv("LANGUAGE");
        // InitPreInterface sets LANGUAGE to "en" in the process environment, so the present value
        // goes through m_env before a manager exists. An unset variable becomes an empty optional,
        // since a string cannot be built from null.
        m_env.SetVariable("LANGUAGE", szLanguage == nullptr ? std::optional<std::string>() : std::string(szLanguage));
        // The hook must be in place before StartCore, because the start itself already sends
        // reports. Reports of other managers are dropped here and do not appear in m_vCodes.
        m_recorder.m_fnOnRefresh = [this](Recorder::EManager eManager, int iCode, void* pRecord)
        {
            if (eManager == Recorder::Interface)
                OnInterfaceReport(iCode, pRecord);
        };
    }

    // Plays the part of the main window controller: it first writes the answers to the manager's
    // questions into the record, then notes the report. The manager reads the answer once the
    // callback returns, so it has to be filled in here.
    void OnInterfaceReport(int iCode, void* pRecord)
    {
        if (iCode == EIM_IsOpenFilesDialogFocussed || iCode == EIM_IsPreferencesDialogFocussed)
            *static_cast<bool*>(pRecord) = m_bFocussedAnswer;
        if (iCode == EIM_IsLwSymbolicLinkCreated)
            *static_cast<bool*>(pRecord) = true;
        // The node is appended to the caller's own vector, which is how
        // GetSelectedItemsInProjectTree gets its result.
        if (iCode == EIM_GetSelectedTreeNodes)
            static_cast<std::vector<SSelectedTreeNode>*>(pRecord)->push_back(SSelectedTreeNode{4, 2, "index.html", ENT_File});
        m_vCodes.push_back(Describe(iCode, pRecord));
    }

    // A started core with nothing recorded yet.
    InterfaceBinder& Started()
    {
        // EXPECT is used because the ASSERT macros need a function that returns void; a failed
        // start is noted and the test goes on. The clear drops the reports of the start, such as
        // 12 to 15.
        EXPECT_TRUE(StartCore(m_recorder));
        m_vCodes.clear();
        return *InterfaceBinder::GetThis();
    }

    // Project, preview, main editor and editor-2 collapsed, then the preview
    // as the windows menu sees it (GetInfo code 1).
    static std::string AreaState(InterfaceBinder& binder)
    {
        // A 1 means collapsed. "0100 1" is therefore a collapsed preview pane with a visible
        // preview, which is the case when the preview has been taken out of the window.
        bool bProject = false, bPreview = false, bMain = false, bEditor2 = false;
        binder.IsProjectAreaCollapsed(bProject);
        binder.IsPreviewAreaCollapsed(bPreview);
        binder.IsMainEditorAreaCollapsed(bMain);
        binder.IsEditor2AreaCollapsed(bEditor2);
        // The start value -9 is no valid answer, so a GetInfo that leaves the value alone shows up
        // in the text.
        int iPreviewVisible = -9;
        binder.GetInfo(EIM_PreviewVisible, iPreviewVisible);
        return Flag(bProject) + Flag(bPreview) + Flag(bMain) + Flag(bEditor2) + " " + std::to_string(iPreviewVisible);
    }

    static ExtraSettings* ProgramSettings()
    {
        // Starts as null so that a core without settings gives null here, which callers have to
        // check.
        void* pRecord = nullptr;
        SettingsBinder::GetThis()->GetInfo(ESM_ExtraSettings, pRecord);
        return static_cast<ExtraSettings*>(pRecord);
    }

    static int StoredInt(const char* szName)
    {
        ExtraSettings* pSettings = ProgramSettings();
        // The same -999 stands for missing settings and for a missing entry, so both fail a
        // comparison with an expected value.
        return pSettings == nullptr ? -999 : pSettings->GetProgramSettingAsInt(szName, -999);
    }

    static EditorCommon* EditorOptions()
    {
        void* pRecord = nullptr;
        SettingsBinder::GetThis()->GetInfo(ESM_EditorCommon, pRecord);
        return static_cast<EditorCommon*>(pRecord);
    }

    // A manager of the test's own on the started core, reporting to the
    // same recorder; its answers are visible where the binder's are not.
    std::unique_ptr<InterfaceManager> OwnManager()
    {
        // Callers need a manager with fresh state for each arrangement they try. The callback is
        // registered after InitPreInterface, and reports then take the same way through the
        // binder's static function as those of the started core.
        auto pManager = std::make_unique<InterfaceManager>();
        pManager->InitPreInterface();
        pManager->RegisterCallback(InterfaceBinder::ToInterfaceRefreshInterface, nullptr);
        return pManager;
    }

    // Reports in order of arrival. Tests clear it after their set-up, so that what remains belongs
    // to the operation under test.
    Codes m_vCodes;
    // What the fixture answers when the manager asks whether the open files or preferences window
    // has the focus.
    bool m_bFocussedAnswer = false;
};

// Area rules: from a start state, one operation gives these reports in this
// order and leaves this state. Start states are reached by the interface's
// own reports, which touch no previous-state field.
struct SAreaCase
{
    const char* szName;
    std::function<void(InterfaceBinder&)> fnSetUp;
    std::function<void(InterfaceBinder&)> fnOperation;
    // The complete list: a missing, extra or reordered report fails the case, and an empty list
    // means that nothing may be sent.
    Codes vCodes;
    // The text AreaState must return after the operation.
    const char* szState;
};

void PreviewOutsideAndCollapsed(InterfaceBinder& b)
{
    // The collapse has to come first. A click on a shown preview would make the manager collapse
    // it itself, as InOutOfAShownPreviewCollapsesAndTakesItOut shows, and the previous-state
    // fields would no longer be untouched.
    b.OnPreviewAreaCollapsed(true);
    b.InOutPreviewClick();
}

void AutoHideOn(InterfaceBinder&)
{
    void* pRecord = nullptr;
    SettingsBinder::GetThis()->GetInfo(ESM_ExtraSettings, pRecord);
    // The setting is changed after the core has started, so the manager must look it up when a
    // file is shown and not just once at the start. The record is used unchecked, which needs a
    // start with settings.
    static_cast<ExtraSettings*>(pRecord)->SetProgramSetting("AutoHidePanels", 1);
}

void StyleSheetThenPage(InterfaceBinder& b)
{
    // The first call ends with "29:1" and the second with "36:1". Both run on the same manager,
    // because the second depends on what the first remembered about the areas it hid.
    b.ActionsForShowNonPreviewableFiles(true);
    b.ActionsForShowPreviewableFiles(true);
}

// To read the lists: codes 24 to 27 show (1) or hide (0) the project area, preview, main editor
// and editor 2, and 31 to 34 follow with the opposite flag as the collapsed state. In the first
// case "25:0", "32:1" hides the preview and "26:0", "33:{1,0}" the main editor; the page then
// brings both back, main editor first.
const std::vector<SAreaCase> kAreaCases = {
    {"AutoHiddenPreviewComesBackWithAPreviewableFile",
     AutoHideOn,
     StyleSheetThenPage,
     {"25:0", "32:1", "35:{0,0}", "26:0", "33:{1,0}", "35:{0,0}", "62:-1", "48", "29:1", "26:1", "33:{0,0}",
      "35:{0,0}", "25:1", "32:0", "35:{0,0}", "28:1", "36:1"},
     "0000 1"},
    {"PreviewHiddenByHandStaysHiddenWithAPreviewableFile",
     [](InterfaceBinder& b)
     {
         // The preview is hidden by a click before the style sheet is shown, so the automatic
         // hiding has nothing to hide and nothing to bring back. That is why no 25 report appears
         // and the state stays "0100 0".
         AutoHideOn(b);
         b.ShowPreviewAreaClick();
     },
     StyleSheetThenPage,
     {"26:0", "33:{1,0}", "35:{0,0}", "62:-1", "48", "29:1", "26:1", "33:{0,0}", "35:{0,0}", "28:1", "36:1"},
     "0100 0"},
    {"WithoutAutoHideANonPreviewableFileHidesNothing",
     [](InterfaceBinder&) {},
     [](InterfaceBinder& b) { b.ActionsForShowNonPreviewableFiles(true); },
     {"29:1"},
     "0000 1"},

    {"MainEditorNotCollapsedWhileEditor2Is",
     [](InterfaceBinder& b) { b.OnEditor2AreaCollapsed(true); },
     [](InterfaceBinder& b) { b.MainEditorClick(false); },
     {},
     "0001 1"},
    {"Editor2NotCollapsedWhileMainIs",
     [](InterfaceBinder& b) { b.OnMainEditorAreaCollapsed(true); },
     [](InterfaceBinder& b) { b.ShowEditor2AreaClick(); },
     {"62:-1"},
     "0010 1"},
    {"OnlyEditorTwiceRestoresTheAreas",
     [](InterfaceBinder&) {},
     [](InterfaceBinder& b)
     {
         // The first click hides project area, preview and editor 2 ("24:0", "25:0", "27:0"); the
         // second shows them in the same order. The focus reports "62:-1", "47" come after the
         // hiding, and the restoring sends none.
         b.ShowOnlyEditorClick();
         b.ShowOnlyEditorClick();
     },
     {"24:0", "31:1", "35:{0,0}", "25:0",     "32:1", "35:{0,0}", "27:0",     "34:{1,0}", "35:{1,0}", "62:-1",
      "47",   "24:1", "31:0",     "35:{0,0}", "25:1", "32:0",     "35:{0,0}", "27:1",     "34:{0,0}", "35:{0,0}"},
     "0000 1"},
    {"OnlyEditorTwiceKeepsAnAreaThatWasCollapsed",
     [](InterfaceBinder& b) { b.ShowProjectAreaClick(); },
     [](InterfaceBinder& b)
     {
         // The project area was collapsed before the first click, so that click sends no "24:0"
         // and the second no "24:1". Restoring goes by the remembered state and does not simply
         // show everything, which leaves "1000 1".
         b.ShowOnlyEditorClick();
         b.ShowOnlyEditorClick();
     },
     {"25:0", "32:1", "35:{0,0}", "27:0", "34:{1,0}", "35:{1,0}", "62:-1", "47", "25:1", "32:0", "35:{0,0}", "27:1", "34:{0,0}",
      "35:{0,0}"},
     "1000 1"},
    {"ShowPreviewDocksItFirst",
     PreviewOutsideAndCollapsed,
     [](InterfaceBinder& b) { b.ShowPreviewAreaClick(); },
     {"62:-1", "40:1", "41:0", "25:1", "32:0", "35:{0,0}"},
     "0000 1"},
    {"InOutOfAShownPreviewCollapsesAndTakesItOut",
     [](InterfaceBinder&) {},
     [](InterfaceBinder& b) { b.InOutPreviewClick(); },
     {"25:0", "32:1", "35:{0,0}", "40:0", "41:1"},
     "0100 1"},
    {"InOutOfAnOutsidePreviewDocksAndShowsIt",
     PreviewOutsideAndCollapsed,
     [](InterfaceBinder& b) { b.InOutPreviewClick(); },
     {"40:1", "41:0", "25:1", "32:0", "35:{0,0}"},
     "0000 1"},
    {"InOutOfACollapsedDockedPreviewTakesItOut",
     [](InterfaceBinder& b) { b.OnPreviewAreaCollapsed(true); },
     [](InterfaceBinder& b) { b.InOutPreviewClick(); },
     {"40:0", "41:1"},
     "0100 1"},
    {"CollapsedDockedPreviewIsNotVisible",
     [](InterfaceBinder& b) { b.OnPreviewAreaCollapsed(true); },
     [](InterfaceBinder&) {},
     {},
     "0100 0"},
    {"ClosingTheOutsidePreviewsWindowDocksAndShowsIt",
     PreviewOutsideAndCollapsed,
     [](InterfaceBinder& b) { b.OutsidePreviewCloseClick(); },
     {"40:1", "41:0", "25:1", "32:0", "35:{0,0}"},
     "0000 1"},
    {"ShownPreviewIsNotTakenOut",
     [](InterfaceBinder&) {},
     [](InterfaceBinder& b) { b.OutsidePreviewCloseClick(); },
     {},
     "0000 1"},
    {"SplittingACollapsedPreviewDoesNothing",
     [](InterfaceBinder& b) { b.OnPreviewAreaCollapsed(true); },
     [](InterfaceBinder& b) { b.SplitPreviewAreaModeClick(); },
     {},
     "0100 0"},
    {"SplittingThePreviewSplitsTheEditorsAcross",
     [](InterfaceBinder&) {},
     [](InterfaceBinder& b) { b.SplitPreviewAreaModeClick(); },
     {"38:0", "37:{0,0,0,1}"},
     "0000 1"},
    {"SwitchBothShownIsRefused", [](InterfaceBinder&) {}, [](InterfaceBinder& b) { b.SwitchClick(true, true); }, {}, "0000 1"},
    {"SwitchNeitherShownIsRefused",
     [](InterfaceBinder&) {},
     [](InterfaceBinder& b) { b.SwitchClick(false, false); },
     {},
     "0000 1"},
    {"SwitchToEditor2ShowsBeforeItHides",
     [](InterfaceBinder& b) { b.OnEditor2AreaCollapsed(true); },
     [](InterfaceBinder& b) { b.SwitchClick(false, true); },
     {"27:1", "34:{0,0}", "35:{0,0}", "26:0", "33:{1,0}", "35:{0,0}", "62:-1", "48"},
     "0010 1"},
    {"LayoutUnchangedSendsNothing",
     [](InterfaceBinder&) {},
     [](InterfaceBinder& b) { b.ChangeLayout(EIM_SideBySide); },
     {},
     "0000 1"},
    {"LayoutChangeCarriesTheValue",
     [](InterfaceBinder&) {},
     [](InterfaceBinder& b) { b.ChangeLayout(EIM_Stacked); },
     {"10:1"},
     "0000 1"},
    {"DividerReportsSendNoEditorOnlyState",
     [](InterfaceBinder&) {},
     [](InterfaceBinder& b)
     {
         // These calls tell the manager what has already happened in the window, so it does not
         // send "24:0" or "26:0" back. It reports the new states, but not the editor-only state
         // 35.
         b.OnProjectAreaCollapsed(true);
         b.OnMainEditorAreaCollapsed(true);
     },
     {"30:1", "31:1", "33:{1,0}"},
     "1010 1"},
    {"ImagesForceThePreviewOpen",
     [](InterfaceBinder& b) { b.OnPreviewAreaCollapsed(true); },
     [](InterfaceBinder& b) { b.ActionsForShowImages(); },
     {"25:1", "32:0", "35:{0,0}", "36:0"},
     "0000 1"},
    {"ProjectTabShowsTheAreaAndChangesOnce",
     [](InterfaceBinder& b) { b.OnProjectAreaCollapsed(true); },
     [](InterfaceBinder& b)
     {
         // The click shows the collapsed area before it changes the tab. The same tab asked for
         // again sends nothing, and a null name arrives as an empty text, "11:", not as "11:null".
         b.ProjectAreaButtonClick("files");
         b.ChangeProjectAreaTab("files", true);
         b.ChangeProjectAreaTab(nullptr, false);
     },
     {"24:1", "31:0", "35:{0,0}", "11:files", "11:"},
     "0000 1"},
};

class AreaRuleTest : public InterfaceManagerTest, public ::testing::WithParamInterface<SAreaCase>
{
};

TEST_P(AreaRuleTest, ReportsAndStateAfter)
{
    const SAreaCase& area = GetParam();
    InterfaceBinder& binder = Started();
    area.fnSetUp(binder);
    // The set-up sends reports of its own, which must not be compared with the operation's list.
    m_vCodes.clear();
    area.fnOperation(binder);
    EXPECT_EQ(area.vCodes, m_vCodes);
    EXPECT_EQ(area.szState, AreaState(binder));
}

// The case name becomes part of the test name, so szName must be unique and made of letters and
// digits; GoogleTest refuses other names.
INSTANTIATE_TEST_SUITE_P(Areas, AreaRuleTest, ::testing::ValuesIn(kAreaCases),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST_F(InterfaceManagerTest, SwitchRefusesUnlessExactlyOneEditorIsAsked)
{
    Started();
    auto pManager = OwnManager();
    EXPECT_FALSE(pManager->SwitchClick(true, true));
    EXPECT_FALSE(pManager->SwitchClick(false, false));
    // From both editors shown this hides editor 2, so the next call starts with the main editor
    // alone and has to swap the two.
    EXPECT_TRUE(pManager->SwitchClick(true, false));
    EXPECT_TRUE(pManager->SwitchClick(false, true));
}

TEST_F(InterfaceManagerTest, GetInfoCodes)
{
    InterfaceBinder& binder = Started();
    int iValue = 42;
    // A code the manager does not fill is still answered with true and leaves the value alone. The
    // return value therefore does not tell whether the value was set, and callers must give it a
    // start value.
    EXPECT_TRUE(binder.GetInfo(EIM_TypeInfo(4), iValue));
    EXPECT_EQ(42, iValue);
    binder.OnInterfaceActivate(3);
    EXPECT_TRUE(binder.GetInfo(EIM_ActiveInterfaceId, iValue));
    EXPECT_EQ(3, iValue);
    // Editor 2 is shown after the start, so one click collapses it and the code answers 1.
    binder.ShowEditor2AreaClick();
    EXPECT_TRUE(binder.GetInfo(EIM_Editor2AreaCollapsed, iValue));
    EXPECT_EQ(1, iValue);
    EXPECT_TRUE(binder.GetInfo(EIM_ProjectAreaCollapsed, iValue));
    EXPECT_EQ(0, iValue);
}

// Every arrangement the window can have is given back at quit; bits beyond
// the six, and a mask asking for both editors collapsed, are cut down.
TEST_F(InterfaceManagerTest, PaneArrangementRoundTrips)
{
    Started();
    // Six bits give 64 masks. The 16 with both editors collapsed are skipped, which leaves 48 that
    // must come back unchanged.
    for (int iMask = 0; iMask < 64; ++iMask)
    {
        // 24 is 8 + 16, the two editor bits together; kCutDown covers that combination.
        if ((iMask & 24) == 24)
            continue;
        // A new manager for each mask, so that the areas and splits of the previous one do not mix
        // with it.
        auto pManager = OwnManager();
        ASSERT_TRUE(pManager->ChangeInitialPaneArrangement(EPM_pane_arrangement(iMask)));
        pManager->QuitLoomwright();
        EXPECT_EQ(iMask, StoredInt("PaneArrangement")) << iMask;
    }
    // 24 keeps just its lower bit, 8. 97 loses the 64 and leaves 33. -1 has all bits set: cutting
    // to six gives 63, and dropping 16 for the second editor gives 47.
    const std::vector<std::pair<int, int>> kCutDown = {{24, 8}, {64 + 33, 33}, {-1, 63 - 16}};
    for (const auto& cut : kCutDown)
    {
        auto pManager = OwnManager();
        pManager->ChangeInitialPaneArrangement(EPM_pane_arrangement(cut.first));
        pManager->QuitLoomwright();
        EXPECT_EQ(cut.second, StoredInt("PaneArrangement")) << cut.first;
    }
}

TEST_F(InterfaceManagerTest, PaneArrangementSplits)
{
    Started();
    struct SSplit
    {
        int iMask;
        Codes vCodes;
    };
    // Bits 2 and 4: the editor split ends horizontal exactly when bit 4 is
    // set, the preview split vertical exactly when bit 2 is not.
    const std::vector<SSplit> kSplits = {
        {2, {"38:0", "37:{0,0,0,1}", "37:{0,0,0,0}"}},
        {4, {"37:{0,0,0,1}"}},
        {6, {"38:0", "37:{0,0,0,1}"}},
    };
    // With mask 2, splitting the preview also turns the editor split horizontal, so a second 37
    // report turns it back. With mask 6 the horizontal split is wanted anyway and the extra report
    // is absent. Mask 4 leaves the preview split alone.
    for (const auto& split : kSplits)
    {
        auto pManager = OwnManager();
        // Cleared after the manager is made, since its set-up and the previous round's quit may
        // have added reports.
        m_vCodes.clear();
        pManager->ChangeInitialPaneArrangement(EPM_pane_arrangement(split.iMask));
        EXPECT_EQ(split.vCodes, m_vCodes) << split.iMask;
        pManager->QuitLoomwright();
        // The splits must also survive the way back: the stored mask is worked out again from the
        // state the reports led to.
        EXPECT_EQ(split.iMask, StoredInt("PaneArrangement"));
    }
}

TEST_F(InterfaceManagerTest, QuitStoresTheArrangementInTheDatabase)
{
    Started();
    {
        // The inner block ends this manager's life before the binders it reports through are
        // released.
        auto pManager = OwnManager();
        pManager->ChangeInitialPaneArrangement(EPM_pane_arrangement(EPM_ProjectCollapsed | EPM_EditorSplitHorizontal));
        // The manager's answer is the project binder's: the save prompts and
        // the closing are the project manager's.
        EXPECT_EQ(ProjectBinder::GetThis()->OnCloseApplication(), pManager->QuitLoomwright());
    }
    // Releasing and starting again means the value has to be read from storage; without it the
    // test could pass on a value kept in memory.
    ReleaseAllBinders();
    Started();
    EXPECT_EQ(EPM_ProjectCollapsed | EPM_EditorSplitHorizontal, StoredInt("PaneArrangement"));
}

struct SCommandCase
{
    const char* szName;
    // Returns the command's answer, which has to be true in each case, even where no report is
    // sent.
    std::function<bool(InterfaceBinder&)> fnCommand;
    Codes vCodes;
};

// Code 62 goes ahead of a command that opens a window and carries the interface id, as in "62:7",
// "7:{7}", or -1 where the command takes no id. A node type that is not known and a save without
// an editor are accepted quietly: true, with no report.
const std::vector<SCommandCase> kCommandCases = {
    {"AboutBox", [](InterfaceBinder& b) { return b.ShowAboutBoxClick(); }, {"62:-1", "0:Version 0.9"}},
    {"KeyboardShortcuts", [](InterfaceBinder& b) { return b.KeyboardShortcutsClick(7); }, {"62:7", "7:{7}"}},
    {"HelpDialog", [](InterfaceBinder& b) { return b.ShowHelpDialogClick(5); }, {"62:5", "3"}},
    {"Find", [](InterfaceBinder& b) { return b.FindClick(); }, {"16:null"}},
    {"FindInAllFiles", [](InterfaceBinder& b) { return b.FindInAllFilesClick(); }, {"19"}},
    {"CloseApplication", [](InterfaceBinder& b) { return b.CloseApplication(); }, {"63"}},
    {"SendToDock", [](InterfaceBinder& b) { return b.SendInterfaceToDock(2); }, {"61:2"}},
    {"OnlineHelp", [](InterfaceBinder& b) { return b.GetOnlineHelpClick(9); }, {"4"}},
    {"Lexarium", [](InterfaceBinder& b) { return b.ShowLexariumClick(); }, {"62:-1", "42"}},
    {"Pictorel", [](InterfaceBinder& b) { return b.GetPictorel(); }, {"43:1"}},
    {"FocusEditorWithNoWindow", [](InterfaceBinder& b) { return b.SetFocusEditor(3); }, {"62:-1", "48"}},
    {"ProjectTreeView", [](InterfaceBinder& b) { return b.ViewOpenFilesTree(); }, {"57:1"}},
    {"UploadOfAnUnknownNodeType", [](InterfaceBinder& b) { return b.UploadClick(1, 2, ENodeType(9)); }, {}},
    {"SaveFromTheMenuWithNoEditor", [](InterfaceBinder& b) { return b.FileMenuSaveFile(); }, {}},
    {"OpenFilesShownAndRefreshed",
     [](InterfaceBinder& b) { return b.ShowOpenFilesDialog() && b.RefreshOpenFilesDialog(); },
     {"62:-1", "21", "23"}},
    {"PreferencesWindowNotShownAnswersNo",
     [](InterfaceBinder& b)
     {
         // Starts as true so that the false must have been written by the manager. The empty
         // report list shows that it does not ask the interface about a window it has not shown.
         bool bFocussed = true;
         return b.IsPreferencesDialogShowedAndFocussed(bFocussed) && !bFocussed;
     },
     {}},
};

class CommandTest : public InterfaceManagerTest, public ::testing::WithParamInterface<SCommandCase>
{
};

TEST_P(CommandTest, Reports)
{
    const SCommandCase& command = GetParam();
    InterfaceBinder& binder = Started();
    EXPECT_TRUE(command.fnCommand(binder));
    EXPECT_EQ(command.vCodes, m_vCodes);
    // No command may make the project manager report code 197. The list above could not show this,
    // since the hook keeps interface reports only.
    EXPECT_EQ(0u, m_recorder.Count(Recorder::Project, 197));
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandTest, ::testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST_F(InterfaceManagerTest, PhaseTwoReportsTheEditorMenuStates)
{
    // Started() is not used here, because it clears the very reports this test looks at.
    EXPECT_TRUE(StartCore(m_recorder));
    EditorCommon* pOptions = EditorOptions();
    ASSERT_NE(nullptr, pOptions);
    // Built from the options in force, so the test does not depend on particular default values.
    Codes vExpected = {"12:" + Flag(pOptions->GetLineNumberEnable()), "13:" + Flag(pOptions->GetWhiteSpaceEnable()),
                       "14:" + Flag(pOptions->GetSyntaxEnable()), "15:" + Flag(pOptions->GetAutoCompEnable())};
    // Stops the test before the iterator below could run past the end of a shorter list. Further
    // reports after the first four are allowed.
    ASSERT_LE(4u, m_vCodes.size());
    EXPECT_EQ(vExpected, Codes(m_vCodes.begin(), m_vCodes.begin() + 4));
}

TEST_F(InterfaceManagerTest, ViewOptionsAreStoredAndReported)
{
    InterfaceBinder& binder = Started();
    EXPECT_TRUE(binder.ShowLineNumbers(false));
    EXPECT_TRUE(binder.ShowWhiteSpace(true));
    EXPECT_TRUE(binder.EnableSyntaxHighlighting(false));
    EXPECT_TRUE(binder.EnableAutoCompletion(false));
    // White space is the one switched on, so a report or a stored value that took the wrong option
    // would stand out.
    EXPECT_EQ(Codes({"12:0", "13:1", "14:0", "15:0"}), m_vCodes);
    EditorCommon* pOptions = EditorOptions();
    ASSERT_NE(nullptr, pOptions);
    EXPECT_FALSE(pOptions->GetLineNumberEnable());
    EXPECT_TRUE(pOptions->GetWhiteSpaceEnable());
    EXPECT_FALSE(pOptions->GetSyntaxEnable());
    EXPECT_FALSE(pOptions->GetAutoCompEnable());
}

TEST_F(InterfaceManagerTest, ProgramSettingsOfTheCommands)
{
    InterfaceBinder& binder = Started();
    ExtraSettings* pSettings = ProgramSettings();
    ASSERT_NE(nullptr, pSettings);
    // Each setting with the value it must have after the reset: 0 for InitialSituation and 1 for
    // the others.
    const std::vector<std::pair<const char*, int>> kReset = {{"ShowDailyTips", 1},    {"InitialSituation", 0},
                                                             {"ShowCssSaveAlert", 1}, {"ShowModifiedThemeAlert", 1},
                                                             {"ShowFullPath", 1},     {"ShowPluginLoadAlert", 1}};
    for (const auto& setting : kReset)
        pSettings->SetProgramSetting(setting.first, 7);
    EXPECT_TRUE(binder.ResetDoNotShowAgainValues());
    for (const auto& setting : kReset)
        EXPECT_EQ(setting.second, StoredInt(setting.first)) << setting.first;

    // The report "8:0" carries this setting and not the 3 passed to DailyTipsClick.
    pSettings->SetProgramSetting("ShowDailyTips", 0);
    pSettings->SetProgramSetting("ShowUserAgreement", 1);
    EXPECT_TRUE(binder.DailyTipsClick(3));
    EXPECT_TRUE(binder.AcceptEULA());
    EXPECT_EQ(Codes({"8:0", "52"}), m_vCodes);
    EXPECT_EQ(0, StoredInt("ShowUserAgreement"));
}

TEST_F(InterfaceManagerTest, QuestionsReturnWhatTheInterfaceFilledIn)
{
    InterfaceBinder& binder = Started();
    std::vector<SSelectedTreeNode> vNodes;
    EXPECT_TRUE(binder.GetSelectedItemsInProjectTree(vNodes));
    ASSERT_EQ(1u, vNodes.size());
    EXPECT_EQ("index.html", vNodes[0].sName);
    EXPECT_EQ(ENT_File, vNodes[0].eType);
    // Starts as false, so the true can come only from the fixture's answer passing back through
    // manager and binder.
    bool bCreated = false;
    EXPECT_TRUE(binder.IsLwSymbolicLinkCreated(bCreated));
    EXPECT_TRUE(bCreated);
    EXPECT_EQ(Codes({"51", "60"}), m_vCodes);
}

TEST_F(InterfaceManagerTest, OpenFilesClickClosesAFocussedWindowAndFocusesAnother)
{
    InterfaceBinder& binder = Started();
    // The window is not shown yet, so it is opened without asking for the focus. Once it is shown,
    // each click first asks with code 54 and then sends 49 to focus it or 22 to close it,
    // depending on the answer.
    EXPECT_TRUE(binder.ShowOpenFilesClick());
    EXPECT_EQ(Codes({"62:-1", "21"}), m_vCodes);

    m_vCodes.clear();
    m_bFocussedAnswer = false;
    EXPECT_TRUE(binder.ShowOpenFilesClick());
    EXPECT_EQ(Codes({"54", "49"}), m_vCodes);

    m_vCodes.clear();
    m_bFocussedAnswer = true;
    EXPECT_TRUE(binder.ShowOpenFilesClick());
    EXPECT_EQ(Codes({"54", "22"}), m_vCodes);

    // Closed now: the next click shows it again, and a refresh of a closed
    // window sends nothing.
    m_vCodes.clear();
    // Starts as true to show that the manager writes false itself. The check for an empty list at
    // the end covers this question as well as the refresh.
    bool bFocussed = true;
    EXPECT_TRUE(binder.IsOpenFilesDialogShowedAndFocussed(bFocussed));
    EXPECT_FALSE(bFocussed);
    EXPECT_TRUE(binder.RefreshOpenFilesDialog());
    EXPECT_TRUE(m_vCodes.empty());
}

// Settings that could not be opened hand out no records: the commands skip
// their reads and writes and go on.
TEST_F(InterfaceManagerTest, CommandsGoOnWithoutSettings)
{
    std::string sFolder;
    ASSERT_TRUE(Paths::GetCommonFolder(sFolder));
    // Takes off the closing slash, so that a plain file can be written where the settings folder
    // should be. WriteFile takes a path relative to the test root, hence the cut on the next line.
    sFolder.pop_back();
    m_env.WriteFile(sFolder.substr(m_env.Root().size()), "not a folder");
    // The failed start is expected, so what it prints is kept out of the test output.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartCore(m_recorder));
    testing::internal::GetCapturedStderr();
    // Without editor options there are no states to report at the start. rfind with position 0
    // tests the beginning of the text only.
    for (const std::string& sCode : m_vCodes)
        EXPECT_TRUE(sCode.rfind("12:", 0) != 0 && sCode.rfind("15:", 0) != 0) << sCode;
    m_vCodes.clear();

    // The binder can be used although StartCore answered false.
    InterfaceBinder& binder = *InterfaceBinder::GetThis();
    EXPECT_TRUE(binder.QuitLoomwright());
    EXPECT_TRUE(binder.DailyTipsClick(0));
    EXPECT_TRUE(binder.AcceptEULA());
    EXPECT_TRUE(binder.ShowLineNumbers(false));
    EXPECT_TRUE(binder.ResetDoNotShowAgainValues());
    EXPECT_TRUE(binder.ActionsForShowNonPreviewableFiles(false));
    // Quit with nothing to save ends at once (code 63).
    EXPECT_EQ(Codes({"63", "8:1", "52", "12:0", "29:1"}), m_vCodes);
}

// The interface language: English stored as the first preferred language,
// and English in the process environment, with no restart.
class LanguageTest : public InterfaceManagerTest
{
protected:
    static std::string DefaultsFile()
    {
        std::string sFile;
        Paths::GetUserDefaultsFile(sFile);
        return sFile;
    }
};

TEST_F(LanguageTest, AnyOtherLanguageIsReplacedByEnglish)
{
    // An empty content means no file at all. "de, en" contains English but not in first place, so
    // it has to be replaced as well.
    const std::vector<std::pair<const char*, std::string>> kFiles = {
        {"missing", ""},
        {"german", "AppleLanguages=de\n"},
        {"german first", "AppleLanguages=de, en\n"},
        {"malformed", "[[[\n=\x01\xff\nAppleLanguages\n"},
    };
    for (const auto& file : kFiles)
    {
        // The previous round left a file with "en" stored, which would make the missing-file case
        // meaningless.
        std::remove(DefaultsFile().c_str());
        if (!file.second.empty())
            m_env.WriteFile(DefaultsFile().substr(m_env.Root().size()), file.second);
        // Set again in each round, because the manager before has already changed it to "en".
        m_env.SetVariable("LANGUAGE", std::string("de"));
        // The language set-up is part of InitPreInterface and is tested here without starting a
        // core.
        InterfaceManager manager;
        EXPECT_TRUE(manager.InitPreInterface()) << file.first;
        const char* szLanguage = std::getenv("LANGUAGE");
        EXPECT_STREQ("en", szLanguage == nullptr ? "" : szLanguage) << file.first;
        std::string sStored;
        EXPECT_TRUE(UserDefaults::ReadText("AppleLanguages", sStored)) << file.first;
        EXPECT_EQ("en", sStored) << file.first;
    }
}

TEST_F(LanguageTest, EnglishAlreadyStoredIsNotWrittenAgain)
{
    // The comment line, the uneven spaces and the second key would hardly survive a rewrite, so
    // comparing the whole text shows that the file was left alone. It also checks that "en ,de" is
    // read as English first.
    const std::string sContent = "# kept as it is\nAppleLanguages = en ,de\nOther=1\n";
    std::string sFile = m_env.WriteFile(DefaultsFile().substr(m_env.Root().size()), sContent);
    m_env.SetVariable("LANGUAGE", std::string("de"));
    InterfaceManager manager;
    EXPECT_TRUE(manager.InitPreInterface());
    // The environment is changed even when the stored language needs no change.
    EXPECT_STREQ("en", std::getenv("LANGUAGE"));
    EXPECT_EQ(sContent, ReadFileText(sFile));
}

TEST_F(LanguageTest, UnwritableDefaultsDoNotFailTheStart)
{
    std::string sFile = DefaultsFile();
    ASSERT_TRUE(Paths::MakeFolder(sFile.substr(0, sFile.rfind('/') + 1), 0700));
    // A folder in the place of the defaults file makes opening it for writing fail, whatever the
    // rights of the user running the test. Its parent has to exist first.
    ASSERT_EQ(0, mkdir(sFile.c_str(), 0700));
    m_env.SetVariable("LANGUAGE", std::string("de"));
    InterfaceManager manager;
    EXPECT_TRUE(manager.InitPreInterface());
    EXPECT_STREQ("en", std::getenv("LANGUAGE"));
}

// Keeps each message that reaches it, whatever its level, in place of showing it.
class CapturingLog : public wxLog
{
public:
    std::vector<std::string> m_vMessages;

protected:
    void DoLogRecord(wxLogLevel, const wxString& msg, const wxLogRecordInfo&) override
    {
        m_vMessages.push_back(msg.ToStdString(wxConvUTF8));
    }
};

// Where the machine has no English locale the locale set-up fails quietly.
TEST_F(LanguageTest, LocaleSetUpLogsNothing)
{
    m_env.SetVariable("LANGUAGE", std::string("de"));
    auto* pLog = new CapturingLog();
    wxLog* pPrevious = wxLog::SetActiveTarget(pLog);
    bool bStarted = false;
    {
        // The block ends the manager before the log is looked at, so messages from its destruction
        // count too.
        InterfaceManager manager;
        bStarted = manager.InitPreInterface();
    }
    // Flushed while the capturing log is still active, so that held-back messages reach it and not
    // the previous target.
    wxLog::FlushActive();
    // wxLog does not delete the target it gives up, so the test owns pLog. It must be replaced
    // before the delete, or wxWidgets would go on logging to a destroyed object.
    wxLog::SetActiveTarget(pPrevious);
    // Copied because the expectations below run after the log has been deleted.
    std::vector<std::string> vMessages = pLog->m_vMessages;
    delete pLog;
    EXPECT_TRUE(bStarted);
    EXPECT_TRUE(vMessages.empty()) << (vMessages.empty() ? "" : vMessages.front());
}
} // namespace
