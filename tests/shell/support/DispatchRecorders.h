/*
 * Turns calls on the controller's receivers into lines of text that a test can compare. The
 * subclasses override virtual methods, largely through the REC macros, which hand a receiver tag,
 * the method's name and its arguments to Record; Record renders each argument with a matching Arg
 * overload and appends the entry to the log. Whether a record counts as the sent one is decided by
 * address against CallLog::m_pSent, so that pointer must be set before the call under test. The
 * overrides do not call their base methods, so a recorded call has no effect beyond its log entry.
 */
#pragma once

// Recording stand-ins for every receiver the dispatch tables reach. Each call
// lands in one shared log as "<receiver> <method>[ <arguments>]". A record
// argument is logged as "&" when it is the very record the test sent and as
// "copy" otherwise; values are logged as they are.

#include "AppController.h"
#include "AppDelegate.h"
#include "BookmarksDialog.h"
#include "EditorController.h"
#include "HiddenWebController.h"
#include "LexariumWindow.h"
#include "MenuController.h"
#include "OpenFilesDialog.h"
#include "PluginsController.h"
#include "PreferencesDialog.h"
#include "ProjectController.h"
#include "ScintillaQB.h"
#include "SearchController.h"
#include "WebController.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Keeps the entries in the order of the calls, across receivers, so a test can check the sequence
// as well as the calls themselves.
class CallLog
{
public:
    void Add(const std::string& entry) { m_vEntries.push_back(entry); }
    const std::vector<std::string>& Entries() const { return m_vEntries; }
    // Empties the entries but leaves m_pSent as it was; a sender has to set that pointer anew for
    // each record.
    void Clear() { m_vEntries.clear(); }

    // The record the test is sending now.
    const void* m_pSent = nullptr;

private:
    std::vector<std::string> m_vEntries;
};

// Returns the same object on each call, created at the first one, so recorders and tests see one
// list.
CallLog& Log();

// These plain overloads win over the templates below for an exact type match, so flags, numbers
// and strings are logged by value and not as "&" or "copy".
std::string Arg(bool bValue);
std::string Arg(int iValue);
std::string Arg(const std::string& text);
// Tells an absent text from an empty one: the first gives nil, the second a pair of quotes with
// nothing between.
std::string Arg(const std::optional<std::string>& text);
// Takes any other type and compares addresses, not contents: a record passed on by reference gives
// "&", while an equal one that was copied on the way gives "copy".
template <typename T> std::string Arg(const T& record)
{
    return static_cast<const void*>(&record) == Log().m_pSent ? "&" : "copy";
}
// More specialised than the template above, so maps come here. The size is added because it shows
// whether the entries came along: a copied map of three keys gives "copy:3".
template <typename K, typename V> std::string Arg(const std::map<K, V>& map)
{
    return (static_cast<const void*>(&map) == Log().m_pSent ? "&:" : "copy:") + std::to_string(map.size());
}

// The arguments are taken by reference so that their addresses reach Arg unchanged; by value, each
// record would look like a copy. The fold appends them from left to right: "MC",
// "setShowEditor2AreaState", true and false give "MC setShowEditor2AreaState true false". Without
// arguments the entry is just receiver and method.
template <typename... A> void Record(const std::string& who, const char* method, const A&... args)
{
    std::string entry = who + " " + method;
    ((entry += " " + Arg(args)), ...);
    Log().Add(entry);
}

// The receiver is an expression evaluated inside the method, so a member such as m_sWho works as
// well as a literal. The name is also turned into text, which keeps log and method in step, and
// override makes the build fail when the base signature changes.
#define REC0(who, name)                                                                                                          \
    void name() override                                                                                                         \
    {                                                                                                                            \
        Record(who, #name);                                                                                                      \
    }
// T must be the exact parameter type of the base method, since it also decides what is logged for
// a record: with a reference the sender's object can show as "&", by value it shows as "copy". A
// type with a comma outside parentheses, such as a map, would be split into two macro arguments,
// so those methods are written out by hand.
#define REC1(who, name, T)                                                                                                       \
    void name(T a) override                                                                                                      \
    {                                                                                                                            \
        Record(who, #name, a);                                                                                                   \
    }
// Logs both arguments in parameter order.
#define REC2(who, name, T, U)                                                                                                    \
    void name(T a, U b) override                                                                                                 \
    {                                                                                                                            \
        Record(who, #name, a, b);                                                                                                \
    }

class RecMenuController : public MenuController
{
public:
    REC1("MC", setLineNumbersState, bool)
    REC1("MC", setWhiteSpaceState, bool)
    REC1("MC", setSyntaxHighlightingState, bool)
    REC1("MC", setAutoCompletionState, bool)
    REC1("MC", setShowProjectAreaState, bool)
    REC1("MC", setShowPreviewAreaState, bool)
    REC2("MC", setShowMainEditorAreaState, bool, bool)
    REC2("MC", setShowEditor2AreaState, bool, bool)
    REC2("MC", setShowOnlyEditorAreaState, bool, bool)
};

// The methods that take a plain reference to be filled in, such as getCurrentSelectedTreeNode,
// only log it: the sender's record comes back unchanged.
class RecProjectController : public ProjectController
{
public:
    REC1("PC", setProjectAreaButtonState, bool)
    REC0("PC", selectFirstProject)
    REC0("PC", setFocusProjectOutlineView)
    REC1("PC", getCurrentSelectedTreeNode, SSelectedTreeNode&)
    REC1("PC", getCurrentSelectedTreeNodes, std::vector<SSelectedTreeNode>&)
    REC0("PC", showProjectTree)
    REC0("PC", showOrderedFilesByTypeTree)
    REC0("PC", showOpenFilesTree)
    REC0("PC", showBookmarksTree)
    REC0("PC", updateBookmarksList)
    REC1("PC", addBookmark, const SAddBookmark&)
    REC1("PC", deleteBookmark, int)
    REC1("PC", updateBookmark, const SUpdateBookmark&)
    REC1("PC", updateBookmarkFileName, const SUpdateBookmarkFileName&)
    REC1("PC", updateBookmarkImage, const SUpdateBookmarkImage&)
    REC1("PC", selectBookmark, int)
};

// Flags are logged by value, but a caret record shows only whether it is the sent one, not its
// fields.
class RecEditorController : public EditorController
{
public:
    REC1("EC", setMainEditorAreaButtonState, bool)
    REC1("EC", setEditor2AreaButtonState, bool)
    REC1("EC", showCaretPos, const SCaretPos&)
};

class RecSearchController : public SearchController
{
public:
    REC0("SC", projectViewExpanded)
    REC0("SC", projectViewCollapsed)
};

// Lists of file ids are logged as "&" or "copy", without their numbers. highlightDOM takes its
// record by value and so logs "copy" even for the sent one, while highlightSelectorInDOM, by value
// too, logs its text. getAndUpdateBrowsers leaves the sender's vector as it was.
class RecWebController : public WebController
{
public:
    REC1("WC", setPreviewAreaButtonState, bool)
    REC1("WC", setEnableBrowsersList, bool)
    REC1("WC", setSplitPreviewAreaModeButtonState, bool)
    REC0("WC", resetHistorial)
    REC1("WC", insertPreview, bool)
    REC1("WC", setInOutPreviewButtonState, bool)
    REC1("WC", renderFile, const SRenderFile&)
    REC0("WC", disableRelatedFilesControl)
    REC1("WC", renderFileDelayed, const SRenderFileDelayed&)
    REC1("WC", renderImage, const SRenderImage&)
    REC0("WC", reloadWebviewAfterImageEditedWithPictorel)
    REC1("WC", refreshRelatedFilesList, const std::list<int>&)
    REC1("WC", loadCssRelatedFilesList, const std::list<int>&)
    REC1("WC", reloadRelatedFilesList, bool)
    REC0("WC", setEditMode)
    REC0("WC", setBrowseMode)
    REC1("WC", selectRelatedFileId, int)
    REC1("WC", highlightDOM, SDOMRangeInfo)
    REC1("WC", highlightSelectorInDOM, std::string)
    REC1("WC", getAndUpdateBrowsers, std::vector<SBrowserData>&)
    REC1("WC", setFavoriteBrowser, int)
    REC0("WC", startSpeaking)
    REC0("WC", stopSpeaking)
    REC0("WC", cut)
    REC0("WC", copy)
    REC0("WC", paste)
    REC0("WC", undo)
    REC0("WC", redo)
    REC1("WC", showPageTooLarge, const SHeldPage&)
};

// setCssToRender logs the text itself; the two records are logged by identity, and renderWebsite
// changes nothing in the one it gets.
class RecHiddenWebController : public HiddenWebController
{
public:
    REC1("HWC", setCssToRender, const std::string&)
    REC1("HWC", renderPreviewableFiles, const SRelatedCSSInfo&)
    REC1("HWC", renderWebsite, CAddPFWebsite&)
};

// Written by hand because the record comes as an untyped pointer, which has to be compared itself;
// Arg would compare the address of the parameter.
class RecPluginsController : public PluginsController
{
public:
    void refreshWithIUserParam(int iCode, void* pRecord) override
    {
        // A null record that is passed on as null also gives " &", since both pointers are then
        // equal.
        Log().Add("PLC refreshWithIUserParam " + std::to_string(iCode) + (pRecord == Log().m_pSent ? " &" : " other"));
    }
};

// Shares several method names with the project receiver, so the tag at the start of an entry tells
// which of the two was called, and the log order tells which came first.
class RecBookmarksDialog : public BookmarksDialog
{
public:
    REC0("BD", updateBookmarksList)
    REC1("BD", addBookmark, const SAddBookmark&)
    REC1("BD", deleteBookmark, int)
    REC1("BD", updateBookmark, const SUpdateBookmark&)
    REC1("BD", updateBookmarkFileName, const SUpdateBookmarkFileName&)
    REC1("BD", selectBookmark, int)
};

class RecOpenFilesDialog : public OpenFilesDialog
{
public:
    REC0("OFD", setFocus)
};

class RecLexariumWindow : public LexariumWindow
{
public:
    REC1("LW", updateCurSnippetsForRow, int)
};

// The theme dialogs' records are logged by identity, the theme name of setThemeAfterExport by its
// text.
class RecPreferencesDialog : public PreferencesDialog
{
public:
    REC1("PD", showImportDialog, const SShowImportThemeDialog&)
    REC0("PD", closeImportDialog)
    REC1("PD", showWrongThemeFileImportAlert, const SShow_IT_WrongThemeFile&)
    REC1("PD", reloadPreferences, const SPreferences&)
    REC1("PD", showExportDialog, const SShowExportThemeDialog&)
    REC0("PD", closeExportDialog)
    REC1("PD", showEmptyFilenameExportAlert, const SShow_ET_FileNameIsEmpty&)
    REC1("PD", showInvalidFilenameExportAlert, const SShow_ET_NotValidFileName&)
    REC1("PD", showFilenameExistsExportAlert, const SShow_ET_FileNameExistsInFS&)
    REC1("PD", showNameMatchAppThemeAlert, const SExportThemeName&)
    REC1("PD", setThemeAfterExport, const std::string&)
    REC0("PD", resetColorThemesParams)
    REC0("PD", attemptOkAgain)
    REC0("PD", cancelModificationThemesControl)
    // The copies are the receiver's own: emptying them must not reach the sender.
    void loadVimColorScheme(std::map<int, std::vector<std::string>> scheme) override
    {
        // Recorded before the map is emptied, so the entry carries the size that arrived: "copy:2"
        // for two keys.
        Record("PD", "loadVimColorScheme", scheme);
        scheme.clear();
    }
    void loadTMColorScheme(std::map<std::string, STMColor> scheme) override
    {
        // The same order matters here: after clear the entry would end in 0 whatever was sent.
        Record("PD", "loadTMColorScheme", scheme);
        scheme.clear();
    }
};

// One class serves both editors; the name given at construction is what sets their entries apart.
class RecScintillaQB : public ScintillaQB
{
public:
    // The base constructor runs as usual, so each recorder is also an editor below the given
    // parent window.
    RecScintillaQB(wxWindow* pParent, const std::string& who) : ScintillaQB(pParent), m_sWho(who) {}

    // The macro puts m_sWho into the method body, where it is read at each call.
    REC2(m_sWho, showAutoComp, int, const std::string&)
    REC0(m_sWho, hideAutoComp)
    REC1(m_sWho, showToopTip, const std::string&)
    REC1(m_sWho, showToolTip, const SToolTipInfo&)

private:
    std::string m_sWho;
};

// Overrides the actions that the controller calls on itself, hence the tag "self". The
// refresh...IUserParam methods are not overridden, so the dispatch code that runs is the
// controller's own.
class RecAppController : public AppController
{
public:
    REC0("self", showAboutBoxWithText)
    REC0("self", showInitialMenu)
    REC0("self", showCommandLineUtilityDialog)
    REC0("self", showHelpDialogWithParams)
    REC1("self", showKeyboardShortcutsDialogWithParams, const SShowKeyboardShortcutsDialog&)
    REC1("self", showDailyTips, int)
    REC1("self", showFloatingTextDialogWithParams, const SShowFloatingTextDialog&)
    REC1("self", changeLayout, int)
    REC2("self", showFindDlgWithText, const std::optional<std::string>&, int)
    REC0("self", closeFindDlg)
    REC0("self", showBookmarks)
    REC1("self", showOpenFiles, const SShowOpenFilesDialog&)
    REC0("self", closeOpenFiles)
    REC1("self", refreshOpenFiles, const std::vector<SFileInfoExtForOpenFiles>&)
    REC0("self", uncollapseProjectView)
    REC0("self", collapseProjectView)
    REC0("self", uncollapsePreviewView)
    REC0("self", collapsePreviewView)
    REC0("self", uncollapseMainEditorView)
    REC0("self", collapseMainEditorView)
    REC0("self", uncollapseEditor2View)
    REC0("self", collapseEditor2View)
    REC0("self", showMainEditor)
    REC0("self", hideMainEditor)
    REC0("self", showEditor2)
    REC0("self", hideEditor2)
    REC0("self", showVerticalProjectView)
    REC0("self", hideVerticalProjectView)
    REC1("self", splitEditorArea, const SChangeSplitEditorMode&)
    REC0("self", showLexarium)
    REC0("self", showGetPictorelDialog)
    REC0("self", manageInitialMenuAfterUserAgreement)
    void isPreferencesDialogFocussed(bool& b) override { Log().Add(OutArg("isPreferencesDialogFocussed", b)); }
    void isOpenFilesDialogFocussed(bool& b) override { Log().Add(OutArg("isOpenFilesDialogFocussed", b)); }
    REC0("self", createLwSymbolicLink)
    void isTheLwSymbolicLinkCreated(bool& b) override { Log().Add(OutArg("isTheLwSymbolicLinkCreated", b)); }
    REC1("self", openInDefaultBrowser, const std::string&)

    REC0("self", initScintillaMainEditor)
    REC0("self", initScintillaEditor2)
    void printEditor(ScintillaQB& view) override
    {
        // Tells the editors apart by address; a view that is neither of the two is logged as "?".
        Log().Add(std::string("self printEditor ") + (&view == m_pEditor ? "E1" : &view == m_pEditor2 ? "E2" : "?"));
    }
    REC1("self", setFocusIndicator, const SSetFocusIndicator&)

    REC1("self", showPreferences, const SPreferences&)
    void showSettingsAlert(SShowSettingsAlert alert) override
    {
        // Taken by value, so the entry says "copy"; it is logged before the text is emptied.
        Record("self", "showSettingsAlert", alert);
        // Touches this method's own record only, so a test can check that the sender's text is
        // still there.
        alert.messageText.clear();
    }

    // The methods ending in InPSC and InSSD take the same record types, so only the method name in
    // the entry shows which dialog a result went to.
    REC1("self", showServerSelectionDialogWithParams, const SShowServerManagementDialog&)
    REC1("self", showProjectServerConfigurationDialogWithParams, const SShowProjectServersConfDialog&)
    REC1("self", loadFileInfoListInPSC, const SDirectoryListResult&)
    REC1("self", treatFailInPSC, const SDirectoryListFail&)
    REC1("self", loadFileInfoListInSSD, const SDirectoryListResult&)
    REC1("self", treatFailInSSD, const SDirectoryListFail&)
    REC1("self", showRemoteFailedAlert, const SShowRemoteFailedAlert&)
    REC1("self", showMultipleVantryOperationsteAlert, const SShowMultipleVantryOperations&)
    REC1("self", showRemoteInvalidRemoteAlert, const SShowRemoteInvalidRemoteAlert&)
    REC1("self", showUploadProjectFailedAlert, const SShowUploadProjectFailedAlert&)
    REC1("self", openUrlInBrowser, const SopenUrlInBrowser&)

private:
    // For flags that the receiver is meant to fill in: their value says nothing yet, so the entry
    // tells whether the reference is the sender's own flag. The flag itself is not written.
    static std::string OutArg(const char* method, const bool& b)
    {
        return std::string("self ") + method + (static_cast<const void*>(&b) == Log().m_pSent ? " &" : " other");
    }
};

// The application object is the running test's; this one only records the
// termination request that code 63 makes.
class RecAppDelegate : public AppDelegate
{
public:
    // Logs what terminated() answers at the moment of the request. The base method is not called,
    // so the request goes no further than the log.
    void terminate() override { Log().Add(std::string("delegate terminate, terminated ") + Arg(terminated())); }
};
