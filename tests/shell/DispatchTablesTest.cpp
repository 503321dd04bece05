// Every code of the eight tables reaches the receiver, method and argument
// the tables of the design give it. Expected rows are written out by hand.
#include "DispatchFixture.h"
#include "DispatchTable.h"

#include "EHM_RefreshCode.h"

#include <climits>
#include <functional>

namespace
{

using Lines = std::vector<std::string>;

// One dispatch and the whole log it must leave. The full list is compared, so a missing call, an
// extra call or two calls in the wrong order all fail. An empty list means the code must reach no
// receiver. A code can have several rows, one for each branch its record selects.
struct SRow
{
    int iCode;
    void* pRecord;
    Lines expected;
};

// Some codes carry their argument in the pointer itself, not in memory behind it. V(11) is the
// number 11 in pointer form, so a handler for such a code must convert it back and must not read
// through it.
void* V(intptr_t value)
{
    return reinterpret_cast<void*>(value);
}

// Starting from a std::string makes each + a string concatenation; two bare character pointers
// could not be added. The quotes match the way the log prints text arguments.
std::string Site(const char* path)
{
    return std::string("'") + LW_MAKER_SITE + path + "'";
}

// One of each record the rows send; they outlive every dispatch.
struct SRecords
{
    bool bTrue = true;
    bool bFalse = false;
    bool bOut = false;
    int iThree = 3;
    SShowKeyboardShortcutsDialog shortcuts;
    SShowFloatingTextDialog floating;
    SShowOpenFilesDialog openFiles;
    std::vector<SFileInfoExtForOpenFiles> files;
    SChangeSplitEditorMode split;
    // Codes 33 to 35 log both members for the menu in this order. The button state differs between
    // the two one-sided records: {true, false} gives the bar false, and {false, true} gives it
    // true.
    SAreaSplitState mainCollapsed{true, false};
    SAreaSplitState editor2Shown{false, true};
    SAreaSplitState onlyEditor{true, true};
    SSelectedTreeNode node;
    std::vector<SSelectedTreeNode> nodes;
    // Six letters and the terminator. The array decays to a pointer to its first character, so the
    // rows send the text directly, without a record around it.
    char szFind[7] = "needle";

    std::string list = "div span";
    // The first member selects the editor: 10 is the main editor, 11 is editor 2, and 12 matches
    // neither, so nothing may be logged. These records hold the address of the list member above,
    // so a copied SRecords would still point into the original. That is why it is passed by
    // reference.
    SShowAutoComp autoComp{10, 2, &list};
    SShowAutoComp autoCompOther{12, 2, &list};
    // No list at all. The row for it expects an empty text and a count of 0, so the handler has to
    // test the pointer before reading the string.
    SShowAutoComp autoCompNoList{11, 0, nullptr};
    // The same three ids again, for code 4, which reads the id from behind the pointer.
    int iMain = 10;
    int iSecond = 11;
    int iOther = 12;
    SCaretPos caret{3, 4};
    SSetFocusIndicator indicator{11, true};
    SShowTooltip tip{11, "hint"};
    // An id that belongs to neither editor, and negative as well, so the tip must be dropped and
    // not fall through to one of the two.
    SShowTooltip tipOther{-5, "hint"};

    SPreferences preferences;
    SShowImportThemeDialog import;
    SShowExportThemeDialog exportTheme;
    SExportThemeName exportName{0, "Light.lwct"};
    SShowSettingsAlert alert{0, "Theme Alert.", "", "", "", ""};
    std::string theme = "Night";
    // The two maps have different sizes, so the logged copy:2 and copy:1 show which one arrived
    // and that its entries came along.
    std::map<int, std::vector<std::string>> vim{{1, {"a"}}, {2, {"b"}}};
    std::map<std::string, STMColor> textMate{{"comment", STMColor()}};

    SToolTipInfo toolTip{4, 5, "note"};
    SAddBookmark add;
    SUpdateBookmark update;
    SUpdateBookmarkFileName rename;
    SUpdateBookmarkImage image;
    int iRow = 2;
    int iDeleted = -1;

    SRenderFile render;
    SRelatedCSSInfo css{"/site/a.css"};
    SRenderFileDelayed delayed;
    CAddPFWebsite website;
    SRenderImage renderImage;
    SHeldPage held;
    std::list<int> ids{1, 2};
    int iFile = 7;
    SDOMRangeInfo range{3, "div"};
    std::string selector = ".nav";
    std::vector<SBrowserData> browsers;
    int iBrowser = 1;

    SShowServerManagementDialog servers;
    SShowProjectServersConfDialog configuration;
    SDirectoryListResult listing;
    SDirectoryListFail failure;
    SShowAlert remoteAlert;
    SShowMultipleVantryOperations vantry;
    SopenUrlInBrowser url;
};

// The rows keep bare addresses into r, so r has to outlive the returned vector. The reference is
// not const because the records travel as void*.
std::vector<SRow> InterfaceRows(SRecords& r)
{
    // Codes 31 and 32 give the menu the opposite of what the button gets: true for 31 logs false
    // on the menu and true on the panel. Code 12 reads its flag from the pointer value, so null
    // means false, while code 24 reads a bool behind the pointer. Codes 16, 18 and 19 open the
    // same find dialog and differ in the last number, 0, 1 or 2, and code 18 passes no text.
    return {
        {0, nullptr, {"self showAboutBoxWithText"}},
        {1, nullptr, {"self showInitialMenu"}},
        {2, nullptr, {"self showCommandLineUtilityDialog"}},
        {3, nullptr, {"self showHelpDialogWithParams"}},
        {4, nullptr, {"self openInDefaultBrowser " + Site("/help/articles/1176/")}},
        {5, nullptr, {"self openInDefaultBrowser " + Site("/help/")}},
        {6, nullptr, {"self openInDefaultBrowser " + Site("/vantry/plans")}},
        {7, &r.shortcuts, {"self showKeyboardShortcutsDialogWithParams &"}},
        {8, &r.iThree, {"self showDailyTips 3"}},
        {9, &r.floating, {"self showFloatingTextDialogWithParams &"}},
        {10, V(1), {"self changeLayout 1"}},
        {12, nullptr, {"MC setLineNumbersState false"}},
        {12, V(1), {"MC setLineNumbersState true"}},
        {13, V(1), {"MC setWhiteSpaceState true"}},
        {14, nullptr, {"MC setSyntaxHighlightingState false"}},
        {15, V(1), {"MC setAutoCompletionState true"}},
        {16, r.szFind, {"self showFindDlgWithText 'needle' 0"}},
        {16, nullptr, {"self showFindDlgWithText nil 0"}},
        {17, nullptr, {"self closeFindDlg"}},
        {18, nullptr, {"self showFindDlgWithText nil 1"}},
        {19, r.szFind, {"self showFindDlgWithText 'needle' 2"}},
        {20, nullptr, {"self showBookmarks"}},
        {21, &r.openFiles, {"self showOpenFiles &"}},
        {22, nullptr, {"self closeOpenFiles"}},
        {23, &r.files, {"self refreshOpenFiles &"}},
        {24, &r.bTrue, {"self uncollapseProjectView", "SC projectViewExpanded"}},
        {24, &r.bFalse, {"self collapseProjectView", "SC projectViewCollapsed"}},
        {25, &r.bTrue, {"self uncollapsePreviewView"}},
        {25, &r.bFalse, {"self collapsePreviewView"}},
        {26, &r.bTrue, {"self uncollapseMainEditorView"}},
        {26, &r.bFalse, {"self collapseMainEditorView"}},
        {27, &r.bTrue, {"self uncollapseEditor2View"}},
        {27, &r.bFalse, {"self collapseEditor2View"}},
        {28, &r.bTrue, {"self showMainEditor"}},
        {28, &r.bFalse, {"self hideMainEditor"}},
        {29, &r.bTrue, {"self showEditor2"}},
        {29, &r.bFalse, {"self hideEditor2"}},
        {30, &r.bTrue, {"self showVerticalProjectView"}},
        {30, &r.bFalse, {"self hideVerticalProjectView"}},
        {31, &r.bTrue, {"MC setShowProjectAreaState false", "PC setProjectAreaButtonState true"}},
        {32, &r.bFalse, {"MC setShowPreviewAreaState true", "WC setPreviewAreaButtonState false"}},
        {33, &r.mainCollapsed, {"MC setShowMainEditorAreaState true false", "EC setMainEditorAreaButtonState false"}},
        {34, &r.editor2Shown, {"MC setShowEditor2AreaState false true", "EC setEditor2AreaButtonState true"}},
        {35, &r.onlyEditor, {"MC setShowOnlyEditorAreaState true true"}},
        {36, &r.bTrue, {"WC setEnableBrowsersList true"}},
        {37, &r.split, {"self splitEditorArea &"}},
        {38, &r.bTrue, {"WC setSplitPreviewAreaModeButtonState true"}},
        {39, &r.bTrue, {"WC resetHistorial"}},
        {40, &r.bFalse, {"WC insertPreview false"}},
        {41, &r.bTrue, {"WC setInOutPreviewButtonState true"}},
        {42, nullptr, {"self showLexarium"}},
        {43, &r.bTrue, {"self showGetPictorelDialog"}},
        {45, nullptr, {"PC selectFirstProject"}},
        {49, nullptr, {"OFD setFocus"}},
        {50, &r.node, {"PC getCurrentSelectedTreeNode &"}},
        {51, &r.nodes, {"PC getCurrentSelectedTreeNodes &"}},
        {52, nullptr, {"self manageInitialMenuAfterUserAgreement"}},
        {53, &r.bOut, {"self isPreferencesDialogFocussed &"}},
        {54, &r.bOut, {"self isOpenFilesDialogFocussed &"}},
        {55, &r.bTrue, {"PC showProjectTree"}},
        {56, &r.bTrue, {"PC showOrderedFilesByTypeTree"}},
        {57, &r.bTrue, {"PC showOpenFilesTree"}},
        {58, &r.bTrue, {"PC showBookmarksTree"}},
        {59, nullptr, {"self createLwSymbolicLink"}},
        {60, &r.bOut, {"self isTheLwSymbolicLinkCreated &"}},
    };
}

// These codes choose a receiver by editor id, and the id comes in three forms: inside a record for
// 0 and 7, as the pointer value for 1 and 3, and as an int behind the pointer for 4.
std::vector<SRow> EditorRows(SRecords& r)
{
    // Each form is also sent an id that matches no editor, with an empty log expected. V(12) and
    // &r.iOther carry the same number 12, one as the pointer and one behind it, so mixing up the
    // two forms shows here.
    return {
        {0, &r.autoComp, {"E1 showAutoComp 2 'div span'"}},
        {0, &r.autoCompNoList, {"E2 showAutoComp 0 ''"}},
        {0, &r.autoCompOther, {}},
        {1, V(11), {"E2 hideAutoComp"}},
        {1, V(12), {}},
        {3, V(10), {"self initScintillaMainEditor"}},
        {3, V(11), {"self initScintillaEditor2"}},
        {3, V(12), {}},
        {4, &r.iMain, {"self printEditor E1"}},
        {4, &r.iSecond, {"self printEditor E2"}},
        {4, &r.iOther, {}},
        {5, &r.caret, {"EC showCaretPos &"}},
        {6, &r.indicator, {"self setFocusIndicator &"}},
        {7, &r.tip, {"E2 showToopTip 'hint'"}},
        {7, &r.tipOther, {}},
    };
}

// This table begins at 1, unlike the others. Codes 5, 13 and 17 are known codes that do nothing,
// which is why their rows expect an empty log.
std::vector<SRow> SettingsRows(SRecords& r)
{
    // Codes 15 and 16 use the same two calls differently. Code 15 makes one of them: reset for
    // true, another OK attempt for false. Code 16 resets in both cases and adds the OK attempt
    // only for true, and the reset has to come first.
    return {
        {1, &r.preferences, {"self showPreferences &"}},
        {2, &r.import, {"PD showImportDialog &"}},
        {3, nullptr, {"PD closeImportDialog"}},
        {4, &r.alert, {"PD showWrongThemeFileImportAlert &"}},
        {5, &r.alert, {}},
        {6, &r.preferences, {"PD reloadPreferences &"}},
        {7, &r.exportTheme, {"PD showExportDialog &"}},
        {8, nullptr, {"PD closeExportDialog"}},
        {9, &r.alert, {"PD showEmptyFilenameExportAlert &"}},
        {10, &r.alert, {"PD showInvalidFilenameExportAlert &"}},
        {11, &r.alert, {"PD showFilenameExistsExportAlert &"}},
        {12, &r.exportName, {"PD showNameMatchAppThemeAlert &"}},
        {13, &r.alert, {}},
        {14, &r.theme, {"PD setThemeAfterExport 'Night'"}},
        {15, &r.bTrue, {"PD resetColorThemesParams"}},
        {15, &r.bFalse, {"PD attemptOkAgain"}},
        {16, &r.bTrue, {"PD resetColorThemesParams", "PD attemptOkAgain"}},
        {16, &r.bFalse, {"PD resetColorThemesParams"}},
        {17, &r.bTrue, {}},
        {18, nullptr, {"PD cancelModificationThemesControl"}},
        {19, &r.vim, {"PD loadVimColorScheme copy:2"}},
        {20, &r.textMate, {"PD loadTMColorScheme copy:1"}},
        {21, &r.alert, {"self showSettingsAlert copy"}},
    };
}

// Most changes go to two receivers, the bookmarks window first and the panel second, and the order
// is part of the expectation. Code 1 goes to an editor, and code 6 to the panel alone.
std::vector<SRow> ReferenceRows(SRecords& r)
{
    return {
        {0, nullptr, {"BD updateBookmarksList", "PC updateBookmarksList"}},
        {1, &r.toolTip, {"E1 showToolTip &"}},
        {2, &r.add, {"BD addBookmark &", "PC addBookmark &"}},
        {3, &r.iRow, {"BD deleteBookmark 2", "PC deleteBookmark 2"}},
        {4, &r.update, {"BD updateBookmark &", "PC updateBookmark &"}},
        {5, &r.rename, {"BD updateBookmarkFileName &", "PC updateBookmarkFileName &"}},
        {6, &r.image, {"PC updateBookmarkImage &"}},
        {7, &r.iRow, {"BD selectBookmark 2", "PC selectBookmark 2"}},
    };
}

// Codes 10 and 11 end at the controller itself and log the same lines as interface code 29 with
// false and true. The other rows go to the two web views' controllers.
std::vector<SRow> WebRenderRows(SRecords& r)
{
    // Code 1 makes two calls and their order matters: the style sheet's path is set before the
    // files are rendered. Code 15 expects a copy of the range and not the sender's address.
    return {
        {0, &r.render, {"WC renderFile &"}},
        {1, &r.css, {"HWC setCssToRender '/site/a.css'", "HWC renderPreviewableFiles &"}},
        {2, nullptr, {"WC disableRelatedFilesControl"}},
        {3, &r.delayed, {"WC renderFileDelayed &"}},
        {4, &r.website, {"HWC renderWebsite &"}},
        {5, &r.renderImage, {"WC renderImage &"}},
        {6, nullptr, {"WC reloadWebviewAfterImageEditedWithPictorel"}},
        {7, &r.ids, {"WC refreshRelatedFilesList &"}},
        {8, &r.ids, {"WC loadCssRelatedFilesList &"}},
        {9, &r.bTrue, {"WC reloadRelatedFilesList true"}},
        {10, nullptr, {"self hideEditor2"}},
        {11, nullptr, {"self showEditor2"}},
        {12, nullptr, {"WC setEditMode"}},
        {13, nullptr, {"WC setBrowseMode"}},
        {14, &r.iFile, {"WC selectRelatedFileId 7"}},
        {15, &r.range, {"WC highlightDOM copy"}},
        {16, &r.selector, {"WC highlightSelectorInDOM '.nav'"}},
        {17, &r.browsers, {"WC getAndUpdateBrowsers &"}},
        {18, &r.iBrowser, {"WC setFavoriteBrowser 1"}},
        {22, nullptr, {"WC startSpeaking"}},
        {23, nullptr, {"WC stopSpeaking"}},
        {24, nullptr, {"WC cut"}},
        {25, nullptr, {"WC copy"}},
        {26, nullptr, {"WC paste"}},
        {27, nullptr, {"WC undo"}},
        {28, nullptr, {"WC redo"}},
        {29, &r.held, {"WC showPageTooLarge &"}},
    };
}

// Every row ends at the controller itself. Codes 2 and 4 send the same listing and codes 3 and 5
// the same failure, so only the code can decide which of the two dialogs is filled.
std::vector<SRow> RemoteRows(SRecords& r)
{
    return {
        {0, &r.servers, {"self showServerSelectionDialogWithParams &"}},
        {1, &r.configuration, {"self showProjectServerConfigurationDialogWithParams &"}},
        {2, &r.listing, {"self loadFileInfoListInPSC &"}},
        {3, &r.failure, {"self treatFailInPSC &"}},
        {4, &r.listing, {"self loadFileInfoListInSSD &"}},
        {5, &r.failure, {"self treatFailInSSD &"}},
        {6, &r.remoteAlert, {"self showRemoteFailedAlert &"}},
        {7, &r.vantry, {"self showMultipleVantryOperationsteAlert &"}},
        {8, &r.remoteAlert, {"self showRemoteInvalidRemoteAlert &"}},
        {9, &r.remoteAlert, {"self showUploadProjectFailedAlert &"}},
        {10, &r.url, {"self openUrlInBrowser &"}},
    };
}

class DispatchTablesTest : public DispatchTest
{
protected:
    // EXPECT and not ASSERT, so one wrong row does not hide the rows after it. The code is added
    // to the message because the comparison alone shows only the two logs.
    void Check(int iManager, const std::vector<SRow>& rows)
    {
        for (const SRow& row : rows)
            EXPECT_EQ(Send(iManager, row.iCode, row.pRecord), row.expected) << "code " << row.iCode;
    }

    // The test framework builds a new fixture object for each test, so a record changed by one
    // test is fresh in the next.
    SRecords m_records;
    bool bTrue = true;
    bool bFalse = false;
};

TEST_F(DispatchTablesTest, InterfaceCodes)
{
    Check(MInterface, InterfaceRows(m_records));
}

TEST_F(DispatchTablesTest, EditorCodes)
{
    Check(MEditor, EditorRows(m_records));
}

TEST_F(DispatchTablesTest, EditorCodeThreeBeforeTheIdsAreKnownSetsUpEditor2)
{
    // With both ids at -1, the value -1 matches either editor. The expected line shows which
    // comparison is made first: editor 2 wins. Swapping the two tests in the handler would pass
    // the normal rows and fail here.
    m_controller.m_iMainEditorId = -1;
    m_controller.m_iEditor2Id = -1;
    EXPECT_EQ(Send(MEditor, 3, V(-1)), Lines{"self initScintillaEditor2"});
    // With both ids alike, printing also takes editor 2 first.
    int iId = -1;
    EXPECT_EQ(Send(MEditor, 4, &iId), Lines{"self printEditor E2"});
}

TEST_F(DispatchTablesTest, SettingsCodes)
{
    // The rows have to run before the size checks, which look at what the dispatches left behind
    // in the sender's maps.
    Check(MSettings, SettingsRows(m_records));
    // The receivers emptied their copies; the sender's records are whole.
    EXPECT_EQ(m_records.vim.size(), 2u);
    EXPECT_EQ(m_records.textMate.size(), 1u);
    // This one record went through codes 4, 5, 9, 10, 11, 13 and 21, so a change made by any of
    // them would show.
    EXPECT_EQ(m_records.alert.messageText, "Theme Alert.");
}

TEST_F(DispatchTablesTest, ReferenceCodes)
{
    Check(MReference, ReferenceRows(m_records));
}

TEST_F(DispatchTablesTest, ReferenceCodesWithoutTheBookmarksWindowReachOnlyThePanel)
{
    // The two receivers are checked separately: a missing window must not keep the panel from
    // being told. Returning early on the first null pointer would leave these logs empty.
    m_controller.m_pBookmarksDialog = nullptr;
    SAddBookmark add;
    // Row 0 is a real row. It must be passed on and not be taken for a missing argument.
    int iRow = 0;
    Check(MReference, {
                          {0, nullptr, {"PC updateBookmarksList"}},
                          {2, &add, {"PC addBookmark &"}},
                          {3, &iRow, {"PC deleteBookmark 0"}},
                          {7, &iRow, {"PC selectBookmark 0"}},
                      });
}

TEST_F(DispatchTablesTest, HelperCodeZeroReadsTheRowBehindThePointer)
{
    // The row is passed on as it is, including -1. A null pointer is different: there is no row to
    // read, so no call is made.
    int iRow = 4;
    int iDeleted = -1;
    Check(MHelper, {
                       {0, &iRow, {"LW updateCurSnippetsForRow 4"}},
                       {0, &iDeleted, {"LW updateCurSnippetsForRow -1"}},
                       {0, nullptr, {}},
                   });
    // The same valid record again, now without the window. The empty log can only come from the
    // check of the receiver.
    m_controller.m_pLexariumWindow = nullptr;
    EXPECT_EQ(Send(MHelper, 0, &iRow), Lines{});
}

TEST_F(DispatchTablesTest, WebRenderCodes)
{
    Check(MWebRender, WebRenderRows(m_records));
}

TEST_F(DispatchTablesTest, RemoteCodes)
{
    Check(MRemote, RemoteRows(m_records));
}

TEST_F(DispatchTablesTest, PluginCodesAreForwardedWithTheSamePointer)
{
    int iRecord = 0;
    // No range applies here: 1000 and -1 are passed on like 0 and 42, and a null record is
    // forwarded too. The receiver decides what a code means.
    Check(MPlugins, {
                        {0, &iRecord, {"PLC refreshWithIUserParam 0 &"}},
                        {42, &iRecord, {"PLC refreshWithIUserParam 42 &"}},
                        {1000, &iRecord, {"PLC refreshWithIUserParam 1000 &"}},
                        {-1, nullptr, {"PLC refreshWithIUserParam -1 &"}},
                    });
}

TEST_F(DispatchTablesTest, CodesOutsideEachTableDoNothing)
{
    // One manager and codes that lie outside its table. The plugin manager is absent because it
    // forwards any code.
    struct SOutside
    {
        int iManager;
        std::vector<int> codes;
    };
    // The values sit just below the first code and just past the last, with the extremes of int
    // added. Settings runs from 1 to 21, so both 0 and 22 are outside. INT_MIN matters most there:
    // subtracting the first code, 1, from it would overflow an int, so the range has to be tested
    // before any such subtraction.
    const SOutside outside[] = {
        {MInterface, {-1, 64, INT_MIN, INT_MAX}},
        {MEditor, {-1, 8, INT_MIN}},
        {MSettings, {0, 22, -1, INT_MIN}},
        {MReference, {-1, 8, INT_MIN}},
        {MHelper, {1, -1, INT_MIN}},
        {MWebRender, {-1, 30, INT_MIN}},
        {MRemote, {-1, 11, INT_MIN}},
    };
    // A real address, so that an empty log comes from the code being refused and not from a check
    // for a null record.
    int iRecord = 0;
    for (const SOutside& manager : outside)
    {
        for (int iCode : manager.codes)
            EXPECT_EQ(Send(manager.iManager, iCode, &iRecord), Lines{}) << manager.iManager << " code " << iCode;
    }
}

TEST_F(DispatchTablesTest, NothingCodesLeadStraightToTheReturn)
{
    // An int and not an alert: these codes must return without reading the record, whatever it is.
    int iRecord = 1;
    for (int iCode : {5, 13, 17})
        EXPECT_EQ(Send(MSettings, iCode, &iRecord), Lines{}) << "settings code " << iCode;
}

// Each table has one entry per code, in order; tests read the tables by kind.
TEST(DispatchTableShape, OneEntryPerCodeInOrder)
{
    struct SShape
    {
        // A reference, so the test looks at the very table the dispatcher's accessor returns.
        const SDispatchTable& table;
        size_t nCount;
        int iFirst;
    };
    // The count and the first code together fix the last one: settings has 21 entries from 1 and
    // so ends at 21, while interface has 64 from 0 and ends at 63.
    const SShape shapes[] = {
        {InterfaceCodesTable(), 64, 0}, {EditorCodesTable(), 8, 0}, {SettingsCodesTable(), 21, 1},
        {ReferenceCodesTable(), 8, 0},  {HelperCodesTable(), 1, 0}, {WebRenderCodesTable(), 30, 0},
        {RemoteCodesTable(), 11, 0},
    };
    for (const SShape& shape : shapes)
    {
        // ASSERT stops the test before the loop walks a table whose size is not the expected one.
        ASSERT_EQ(shape.table.nCount, shape.nCount);
        EXPECT_EQ(shape.table.iFirstCode, shape.iFirst);
        for (size_t i = 0; i < shape.table.nCount; ++i)
        {
            const SDispatchEntry& entry = shape.table.pEntries[i];
            // An entry's position must follow from its code, because the table is indexed by code
            // minus first code. In settings, index 4 has to hold code 5. An entry inserted or left
            // out would shift all those behind it.
            EXPECT_EQ(entry.iCode, shape.iFirst + static_cast<int>(i));
            // This holds in both directions: a code that does nothing has no handler, and every
            // other kind must have one.
            EXPECT_EQ(entry.eKind == EDP_Nothing, entry.pfnHandler == nullptr) << "code " << entry.iCode;
        }
    }
}

TEST(DispatchTableShape, KindsOfTheMarkedEntries)
{
    struct SKind
    {
        const SDispatchTable& table;
        int iCode;
        EDP_Kind eKind;
    };
    // The kind has to agree with how the rows above send and log the code. The EDP_Value codes
    // here get their argument from V or null, and the EDP_Copied ones log a copy instead of the
    // sender's address.
    const SKind kinds[] = {
        {InterfaceCodesTable(), 10, EDP_Value},   {InterfaceCodesTable(), 12, EDP_Value},
        {InterfaceCodesTable(), 15, EDP_Value},   {InterfaceCodesTable(), 23, EDP_Hop},
        {InterfaceCodesTable(), 49, EDP_Guarded}, {EditorCodesTable(), 1, EDP_Value},
        {EditorCodesTable(), 3, EDP_Value},       {SettingsCodesTable(), 5, EDP_Nothing},
        {SettingsCodesTable(), 12, EDP_Guarded},  {SettingsCodesTable(), 13, EDP_Nothing},
        {SettingsCodesTable(), 17, EDP_Nothing},  {SettingsCodesTable(), 19, EDP_Copied},
        {SettingsCodesTable(), 20, EDP_Copied},   {SettingsCodesTable(), 21, EDP_Copied},
        {WebRenderCodesTable(), 15, EDP_Copied},  {RemoteCodesTable(), 2, EDP_Hop},
        {RemoteCodesTable(), 9, EDP_Hop},         {RemoteCodesTable(), 10, EDP_Direct},
    };
    for (const SKind& kind : kinds)
    {
        // Turns a code into an index, as settings code 21 into 20. A code added to the list above
        // must exist in its table, since the index is not checked here.
        const SDispatchEntry& entry = kind.table.pEntries[kind.iCode - kind.table.iFirstCode];
        EXPECT_EQ(entry.eKind, kind.eKind) << "code " << kind.iCode;
    }
}

} // namespace

namespace
{

// True for an empty log as well: doing nothing is as acceptable as a call on the controller.
bool OnlyTheControllerItself(const Lines& lines)
{
    for (const std::string& line : lines)
    {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and the line is not scanned any further.
        if (line.rfind("self ", 0) != 0)
            return false;
    }
    return true;
}

// Callbacks can come before the outlets are connected, or after a window has
// gone: every receiver field is checked, and nothing is touched.
TEST_F(DispatchTablesTest, EveryCodeWithAllReceiversNullReachesOnlyTheControllerItself)
{
    // A second controller that nothing has been connected to, in place of the fixture's, whose
    // receivers are set.
    RecAppController bare;
    struct SManagerRows
    {
        int iManager;
        std::vector<SRow> rows;
        // The last code of the manager's table. The plugin manager has no table, so its 8 is only
        // a stopping point for the loop.
        int iLast;
    };
    // The expected lists are not read in this test, so the rows serve only as pairs of code and
    // record. The empty lists in the hand-written rows stand for nothing.
    const SManagerRows managers[] = {
        {MInterface, InterfaceRows(m_records), 63}, {MEditor, EditorRows(m_records), 7},
        {MSettings, SettingsRows(m_records), 21},   {MReference, ReferenceRows(m_records), 7},
        {MHelper, {{0, &m_records.iRow, {}}}, 0},   {MWebRender, WebRenderRows(m_records), 29},
        {MRemote, RemoteRows(m_records), 10},       {MPlugins, {{7, &m_records.iRow, {}}}, 8},
    };
    for (const SManagerRows& manager : managers)
    {
        for (const SRow& row : manager.rows)
        {
            // The entries are read directly from the log here, so it has to be emptied before each
            // dispatch, or an earlier line would be blamed on the wrong code.
            Log().Clear();
            SendTo(bare, manager.iManager, row.iCode, row.pRecord);
            EXPECT_TRUE(OnlyTheControllerItself(Log().Entries())) << manager.iManager << " code " << row.iCode;
        }
        // A second pass with a null record, from one code before the table to one past it. For
        // interface that is -1 to 64, so codes without a row are reached too, and handlers that
        // read a record meet a null one.
        for (int iCode = -1; iCode <= manager.iLast + 1; ++iCode)
        {
            Log().Clear();
            SendTo(bare, manager.iManager, iCode, nullptr);
            // Calls on the controller itself remain allowed, because codes such as web render 10
            // and 11 need no other receiver.
            EXPECT_TRUE(OnlyTheControllerItself(Log().Entries())) << manager.iManager << " code " << iCode;
        }
    }
}

} // namespace
