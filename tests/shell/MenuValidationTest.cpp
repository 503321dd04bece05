// The main menu's rules without a display: which item is enabled for which
// answers of the core, and which shortcut a plug-in's binding gets.
#include "MainMenu.h"
#include "MenuController.h"
#include "MenuQueries.h"
#include "MenuShortcuts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// Answers from a table; a query named in m_failing fails.
class TableQueries : public MenuQueries
{
public:
    // A name not in this map answers false, so a fresh table says no to each yes/no question until
    // a test sets a flag.
    std::map<std::string, bool> m_flags;
    // A failing query still writes its answer and only its return value changes, so the tests can
    // tell a rule that heeds the failure from one that just reads the answer.
    std::vector<std::string> m_failing;
    int m_iActiveFileId = 3;
    int m_iInternalProjectId = 9;
    int m_iOperations = 0;
    // The defaults fit together: one file row, file 5 of project 2, with file 3 active and project
    // 9 as the internal one, so the selection belongs to a real project. An id of -1 means there
    // is none.
    std::vector<SSelectedTreeNode> m_vSelected{SSelectedTreeNode{5, 2, "index.html", ENT_File}};
    bool m_bTextEdited = false;

    bool isPreferencesDialogShowedAndFocussed(bool& b) override { return Flag("prefs", b); }
    bool getActiveEditorFileID(int& i) override { return Value("editor", i, m_iActiveFileId); }
    bool getSelectedItemsInProjectTree(std::vector<SSelectedTreeNode>& v) override
    {
        v = m_vSelected;
        return !Fails("selection");
    }
    bool getInternalProjectID(int, int& i) override { return Value("internal", i, m_iInternalProjectId); }
    bool isThereElementsInProjectTree(int, bool& b) override { return Flag("elements", b); }
    bool canUndo(bool& b) override { return Flag("undo", b); }
    bool canRedo(bool& b) override { return Flag("redo", b); }
    bool canCopy(bool& b) override { return Flag("copy", b); }
    bool canPaste(bool& b) override { return Flag("paste", b); }
    bool canGoBookmark(bool& b) override { return Flag("bookmark", b); }
    bool canGoFileBookmark(bool& b) override { return Flag("filebookmark", b); }
    bool canFindNext(bool& b) override { return Flag("findnext", b); }
    bool isActiveMain(bool& b) override { return Flag("activemain", b); }
    bool isProjectAreaCollapsed(bool& b) override { return Flag("projectcollapsed", b); }
    bool isMainEditorAreaCollapsed(bool& b) override { return Flag("maincollapsed", b); }
    bool isEditor2AreaCollapsed(bool& b) override { return Flag("editor2collapsed", b); }
    bool isPreviewOutside(bool& b) override { return Flag("outside", b); }
    bool getAmountOfOperations(int& i) override { return Value("operations", i, m_iOperations); }
    bool validateUploadMenuItems(int, ENodeType, bool& b) override { return Flag("upload", b); }
    bool validateCancelMenuItems(int, ENodeType, bool& b) override { return Flag("cancel", b); }
    bool validateConfigurationMenuItems(int, ENodeType, bool& b) override { return Flag("configuration", b); }
    bool isLwSymbolicLinkCreated(bool& b) override { return Flag("link", b); }
    void getCurrentSelectedTreeNode(SSelectedTreeNode& node) override
    {
        // With no row or several rows selected there is no single current node, so both ids are
        // -1. Two selected files, for instance, give the same node as an empty selection.
        node = m_vSelected.size() == 1 ? m_vSelected[0] : SSelectedTreeNode{-1, -1, "", ENT_Project};
    }
    // This answer has no way to report failure, so it has no name for m_failing.
    bool projectOutlineViewHasFocus() override { return m_bTextEdited; }

private:
    bool Fails(const std::string& name) const
    {
        return std::find(m_failing.begin(), m_failing.end(), name) != m_failing.end();
    }
    bool Flag(const std::string& name, bool& b)
    {
        // Counting first keeps operator[] from adding the missing name to the map as a side effect
        // of asking.
        b = m_flags.count(name) != 0 && m_flags[name];
        return !Fails(name);
    }
    bool Value(const std::string& name, int& i, int iValue)
    {
        i = iValue;
        return !Fails(name);
    }
};

// The second argument is the same in each call, so a result depends only on the item and on the
// table.
bool Enabled(int iId, TableQueries& q) { return MenuController::validateMenuItem(iId, 1, q); }

// Every row of the rules, with the answers that decide it.
TEST(MenuValidationTest, EachItemFollowsItsAnswers)
{
    // These nine share the copy answer: folding, moving lines and using the selection for a search
    // are ruled by it just like Cut and Copy.
    const std::vector<int> kCopyItems = {EMM_Cut,    EMM_Copy,     EMM_Delete, EMM_ToggleFold,       EMM_MoveRight,
                                         EMM_MoveLeft, EMM_MoveUp, EMM_MoveDown, EMM_UseSelectionForFind};
    const struct
    {
        const char* what;
        std::vector<int> vItems;
        // The name must be one that TableQueries passes to Flag(). A misspelled one would change
        // nothing between the two checks below, and one of them would then fail.
        std::string flag; // set true for the enabled case
        // False marks items that the flag switches off: with "editor2collapsed" set,
        // EMM_Mode1Layout must be disabled, and with it cleared, enabled.
        bool bEnabledWhenSet;
    } flagCases[] = {
        {"undo", {EMM_Undo}, "undo", true},
        {"redo", {EMM_Redo}, "redo", true},
        {"copy", kCopyItems, "copy", true},
        {"paste", {EMM_Paste}, "paste", true},
        {"bookmarks", {EMM_NextBookmark, EMM_PrevBookmark}, "bookmark", true},
        {"file bookmarks", {EMM_NextDocBookmark, EMM_PrevDocBookmark}, "filebookmark", true},
        {"find next", {EMM_FindNext, EMM_FindPrevious}, "findnext", true},
        {"close all", {EMM_CloseAll, EMM_SaveAll}, "elements", true},
        {"editor 2 collapsed",
         {EMM_Mode1Layout, EMM_Mode2Layout, EMM_ShowMainEditorArea, EMM_FocusSecondaryEditor},
         "editor2collapsed",
         false},
        {"main editor collapsed", {EMM_ShowEditor2Area, EMM_ShowOnlyEditor, EMM_FocusMainEditor}, "maincollapsed", false},
        {"project collapsed", {EMM_FocusProjectExplorer}, "projectcollapsed", false},
        {"preview outside", {EMM_ShowInMainWindow}, "outside", true},
        {"upload", {EMM_Upload}, "upload", true},
        {"cancel", {EMM_Cancel}, "cancel", true},
        {"configuration", {EMM_Configuration}, "configuration", true},
        {"launcher link", {EMM_ShowCommandLineUtility}, "link", false},
    };
    for (const auto& c : flagCases)
        for (int iId : c.vItems)
        {
            // Items are shown as their distance from EMM_First, which is easier to find in the
            // enumeration than the raw id.
            SCOPED_TRACE(std::string(c.what) + " item " + std::to_string(iId - EMM_First));
            // A new table for each item leaves the other flags false, so only the flag of this row
            // can make the difference.
            TableQueries q;
            q.m_flags[c.flag] = true;
            // Both values are tried because an item that ignores its query would still pass one of
            // the two checks. For "undo" that means enabled when set, disabled when cleared.
            EXPECT_EQ(c.bEnabledWhenSet, Enabled(iId, q));
            q.m_flags[c.flag] = false;
            EXPECT_EQ(!c.bEnabledWhenSet, Enabled(iId, q));
        }
}

// The item has no action behind it: it stays disabled whatever the active
// editor.
TEST(MenuValidationTest, TheEditorWindowItemIsAlwaysDisabled)
{
    for (const bool bActiveMain : {true, false})
    {
        TableQueries q;
        q.m_flags["activemain"] = bActiveMain;
        EXPECT_FALSE(Enabled(EMM_OpenInSepWindow, q)) << bActiveMain;
    }
}

TEST(MenuValidationTest, EditCommandsFollowAFieldBeingEdited)
{
    TableQueries q;
    // The copy and paste flags stay unset, which alone would disable these items, so it is the
    // focus answer that enables them. Undo does not look at the focus and follows its own flag,
    // still false.
    q.m_bTextEdited = true;
    for (int iId : {EMM_Cut, EMM_Copy, EMM_Paste, EMM_Delete, EMM_UseSelectionForFind})
        EXPECT_TRUE(Enabled(iId, q)) << iId - EMM_First;
    EXPECT_FALSE(Enabled(EMM_Undo, q));
}

TEST(MenuValidationTest, EditorSelectionAndProjectRules)
{
    TableQueries q;
    // File 3 is active by default, and that is what enables these four.
    for (int iId : {EMM_GoToLine, EMM_ToggleBookmark, EMM_Print, EMM_CloseFile})
        EXPECT_TRUE(Enabled(iId, q)) << iId - EMM_First;
    q.m_flags["prefs"] = true;
    EXPECT_FALSE(Enabled(EMM_CloseFile, q)) << "the preferences window is key";
    // Cleared again before the file id changes, so that the next round of disabled items can only
    // come from the missing active file.
    q.m_flags["prefs"] = false;
    q.m_iActiveFileId = -1;
    for (int iId : {EMM_GoToLine, EMM_ToggleBookmark, EMM_Print, EMM_CloseFile})
        EXPECT_FALSE(Enabled(iId, q)) << iId - EMM_First;

    // One row of a real project.
    EXPECT_TRUE(Enabled(EMM_Save, q));
    // Project 2 of the default row differs from internal project 9, so the project commands apply
    // to it.
    EXPECT_TRUE(Enabled(EMM_SaveAs, q));
    EXPECT_TRUE(Enabled(EMM_CloseProject, q));
    EXPECT_TRUE(Enabled(EMM_SaveProject, q));
    // The loose files' header: the internal project.
    q.m_vSelected = {SSelectedTreeNode{-1, 9, "", ENT_Project}};
    // The row's project id, 9, now equals m_iInternalProjectId, and the internal project can be
    // neither closed nor saved as a project.
    EXPECT_FALSE(Enabled(EMM_CloseProject, q));
    EXPECT_FALSE(Enabled(EMM_SaveProject, q));
    q.m_vSelected = {SSelectedTreeNode{-1, -1, "", ENT_Project}};
    // A header with project id -1 names no project at all, which must disable closing just as the
    // internal one does.
    EXPECT_FALSE(Enabled(EMM_CloseProject, q));
    // Two rows.
    q.m_vSelected = {SSelectedTreeNode{5, 2, "a", ENT_File}, SSelectedTreeNode{6, 2, "b", ENT_File}};
    // Save accepts several rows, while Save As and Close Project need exactly one, even though
    // both rows here belong to the same project 2.
    EXPECT_TRUE(Enabled(EMM_Save, q));
    EXPECT_FALSE(Enabled(EMM_SaveAs, q));
    EXPECT_FALSE(Enabled(EMM_CloseProject, q));
    // None.
    q.m_vSelected.clear();
    EXPECT_FALSE(Enabled(EMM_Save, q));
}

TEST(MenuValidationTest, NewProjectFromAServerWaitsForTheTransfers)
{
    TableQueries q;
    EXPECT_TRUE(Enabled(EMM_NewProjectServer, q));
    EXPECT_TRUE(Enabled(EMM_NewProjectWebsite, q));
    q.m_iOperations = 2;
    // Two running operations are enough to disable both items; the checks above ran with the
    // default count of 0.
    EXPECT_FALSE(Enabled(EMM_NewProjectServer, q));
    EXPECT_FALSE(Enabled(EMM_NewProjectWebsite, q));
}

// A query that fails leaves the item enabled, except for the remote items and
// the one that docks a preview that may not be out.
TEST(MenuValidationTest, FailingQueriesEnableAllButTheRemoteItems)
{
    TableQueries q;
    // Each query that can report failure is named here. A query added to TableQueries under a new
    // name belongs in this list too, or it would go on succeeding in this test.
    q.m_failing = {"prefs", "editor", "selection", "internal", "elements", "undo", "redo", "copy", "paste",
                   "bookmark", "filebookmark", "findnext", "activemain", "projectcollapsed", "maincollapsed",
                   "editor2collapsed", "outside", "operations", "upload", "cancel", "configuration", "link"};
    // The remote answers are set to true so that a disabled item must come from the failed return
    // value and not from a false answer.
    q.m_flags = {{"upload", true}, {"cancel", true}, {"configuration", true}};
    // EMM_OpenInSepWindow is here because it is disabled for whatever answer, not because of a
    // failure.
    const std::vector<int> vDisabled = {EMM_NewProjectServer, EMM_NewProjectWebsite, EMM_Upload,         EMM_Cancel,
                                        EMM_Configuration,    EMM_OpenInSepWindow,   EMM_ShowInMainWindow};
    // The loop covers the whole id range, so a new item between the two ends is expected to be
    // enabled on failure unless it is added to vDisabled.
    for (int iId = EMM_First; iId <= EMM_Last; ++iId)
    {
        const bool bDisabled = std::find(vDisabled.begin(), vDisabled.end(), iId) != vDisabled.end();
        EXPECT_EQ(!bDisabled, Enabled(iId, q)) << iId - EMM_First;
    }
}

TEST(MenuValidationTest, ItemsWithoutARuleAreAlwaysEnabled)
{
    TableQueries q;
    // No active file, no selection and no flag set: the answers that disable other items must not
    // touch these.
    q.m_iActiveFileId = -1;
    q.m_vSelected.clear();
    for (int iId : {EMM_ShowProjectArea, EMM_ShowPreviewArea, EMM_ShowLineNumbers, EMM_ShowWhiteSpace, EMM_FocusPreview,
                    EMM_ViewFilesByType, EMM_ShowOpenFiles, EMM_ToggleFullScreen, EMM_Find, EMM_ShowAbout})
        EXPECT_TRUE(Enabled(iId, q)) << iId - EMM_First;
}

MenuShortcuts::SKey Key(const char* szText)
{
    MenuShortcuts::SKey key;
    // A fatal ASSERT cannot be used in a function that returns a value, so a text that does not
    // parse is reported and the key is returned all the same.
    EXPECT_TRUE(MenuShortcuts::parse(szText, key)) << szText;
    return key;
}

// The mask bits: 0x20000 Shift, 0x40000 Control, 0x80000 Option, 0x100000 Command.
TEST(MenuShortcutsTest, APluginsBindingGetsAShortcutOnlyWhenValidAndFree)
{
    // These stand for shortcuts that other items already hold. "u" with Command and Option becomes
    // Ctrl+Alt+U, which is in the list, so that binding gets nothing.
    const std::vector<MenuShortcuts::SKey> vTaken = {Key("Ctrl+S"), Key("Ctrl+Alt+U")};
    const struct
    {
        const char* what;
        const char* szKey;
        int iMask;
        // Empty means that the binding gets no shortcut. Command, 0x100000, with Option, 0x80000,
        // turns "k" into Ctrl+Alt+K, while one unknown bit such as 0x1 rejects the whole binding.
        const char* szExpected;
    } cases[] = {
        {"Ctrl+S is Save's", "s", 0x100000, ""},
        {"Ctrl+Alt+K is free", "k", 0x100000 | 0x80000, "Ctrl+Alt+K"},
        {"Command and Control are one Ctrl", "k", 0x100000 | 0x40000, "Ctrl+K"},
        {"Control alone", "j", 0x40000, "Ctrl+J"},
        {"no Ctrl nor Alt", "k", 0x20000, ""},
        {"no modifier", "k", 0, ""},
        {"an upper-case letter means Shift", "K", 0x100000, "Ctrl+Shift+K"},
        {"a lower-case one does not", "k", 0x100000, "Ctrl+K"},
        {"Alt alone", "y", 0x80000, "Alt+Y"},
        {"a key of two characters", "kk", 0x100000, ""},
        {"no key", "", 0x100000, ""},
        {"an unknown bit", "k", 0x100000 | 0x1, ""},
        {"a tab", "\t", 0x100000, ""},
        {"Ctrl+Space is the editor's", " ", 0x100000, ""},
        {"Ctrl+Shift+T is the editor's", "T", 0x100000, ""},
        {"taken with Alt too", "u", 0x100000 | 0x80000, ""},
        {"not ASCII", "\xc3\xa9", 0x100000, ""},
    };
    for (const auto& c : cases)
    {
        SMenuItemInfo info;
        info.sName = "Run";
        info.sKey = c.szKey;
        info.iModifierMask = c.iMask;
        EXPECT_EQ(std::string(c.szExpected), MenuShortcuts::pluginShortcut(info, vTaken).ToStdString()) << c.what;
    }
}

TEST(MenuTitleTest, TitlesShowTheTextAsGiven)
{
    // In a wx menu title a single ampersand marks the mnemonic letter, so it is doubled to be
    // shown as text.
    EXPECT_EQ("Tom && Jerry", MenuController::menuTitle("Tom & Jerry"));
    // wx reads what follows a tab in a title as the shortcut, so the tab has to become a space.
    EXPECT_EQ("a b", MenuController::menuTitle("a\tb"));
    EXPECT_EQ("x y", MenuController::menuTitle("x\ny"));
    // wx expects an empty label only for items with a stock id, so an empty title becomes one
    // space.
    EXPECT_EQ(" ", MenuController::menuTitle(""));
    EXPECT_EQ(wxString::FromUTF8("caf\xc3\xa9"), MenuController::menuTitle("caf\xc3\xa9"));
}
} // namespace
