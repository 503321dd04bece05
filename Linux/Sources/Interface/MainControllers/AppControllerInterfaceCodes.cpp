/*
 * Turns the core's interface codes into actions on the controller, its menus, panels and editors.
 * Each row of kEntries ties a code to a plain function that takes the controller and an untyped
 * pointer, and InterfaceCodesTable hands the rows out. The pointer's meaning depends on the code
 * alone: a bool, a string, a struct, or a flag held in the pointer value itself, so a row and the
 * sender of its code must agree on it. The handlers test for missing parts of the window and skip
 * them. The two browser methods at the end serve the help rows and raise an alert when a page
 * cannot be opened.
 */
#include "AppController.h"
#include "AppDelegate.h"
#include "Browsers/Browsers.h"
#include "DispatchHelpers.h"
#include "DispatchTable.h"
#include "EditorController.h"
#include "MakerPageUrl.h"
#include "MenuController.h"
#include "OpenFilesDialog.h"
#include "PSplitView.h"
#include "PWebView.h"
#include "ProjectController.h"
#include "ScintillaQB.h"
#include "SearchController.h"
#include "WebController.h"

#include "EIM_RefreshCode.h"

#include <wx/frame.h>
#include <wx/simplebook.h>
#include <wx/splitter.h>
#include <wx/srchctrl.h>

namespace
{

using C = AppController;

// Reads the bool the record points at; false when there is none.
bool ReadBool(void* p, bool& bValue)
{
    // On null bValue is left untouched, so the return value is what separates "nothing sent" from
    // "false sent".
    if (p == nullptr)
        return false;
    bValue = *static_cast<bool*>(p);
    return true;
}

// Runs one of two methods of the controller by the bool the record points at.
template <void (C::*pfnTrue)(), void (C::*pfnFalse)()> void ByBool(C& c, void* p)
{
    // A null pointer runs neither method. Both methods are template arguments, so each pair
    // becomes an ordinary function that fits in a table row.
    bool b = false;
    if (ReadBool(p, b))
        (c.*(b ? pfnTrue : pfnFalse))();
}

// A menu state whose value stands in the pointer itself: null is off.
template <void (MenuController::*pfnState)(bool)> void FlagTo(C& c, void* p)
{
    // The pointer is not followed here, unlike in ReadBool. A pointer to a bool holding false
    // would count as on, so codes using this handler must send the value itself.
    if (c.m_pMenuController != nullptr)
        (c.m_pMenuController->*pfnState)(p != nullptr);
}

// The find window with the text, or with none to keep its own.
template <int iMode> void ShowFind(C& c, void* p)
{
    // Null and an empty string differ: null passes no text at all, an empty string passes a text
    // of length zero. The mode comes from the table row: 0 for the plain find, 1 for open files, 2
    // for all files.
    std::optional<std::string> text;
    if (p != nullptr)
        text = static_cast<const char*>(p);
    c.showFindDlgWithText(text, iMode);
}

// An area's collapsed state: the menu shows the opposite, the button the state.
template <void (MenuController::*pfnMenu)(bool), auto pField, auto pfnButton> void AreaCollapsed(C& c, void* p)
{
    // With true sent, the menu gets false, as the area is not showing, and the button gets true.
    // The field and button method are template arguments, so the same code serves the project
    // panel and the web controller. Each target is tested on its own, and a missing one does not
    // hold back the other.
    bool bCollapsed = false;
    if (!ReadBool(p, bCollapsed))
        return;
    if (c.m_pMenuController != nullptr)
        (c.m_pMenuController->*pfnMenu)(!bCollapsed);
    if (c.*pField != nullptr)
        ((c.*pField)->*pfnButton)(bCollapsed);
}

void OpenMakerPage(C& c, const char* pszPath)
{
    c.openInDefaultBrowser(MakerPageUrl(pszPath));
}

// Gives the keyboard focus to a control of the main window.
void Focus(C& c, wxWindow* pTarget)
{
    // A null target is accepted, so the table rows can pass members that may not exist yet.
    if (c.m_pMainWindow != nullptr && pTarget != nullptr)
        pTarget->SetFocus();
}

void SelectProjectTab(C& c, void* p)
{
    if (c.m_pProjectTabView == nullptr || p == nullptr)
        return;
    // Tabs are matched by the window name of their page, not by title or position. The first match
    // wins, and an unknown name leaves the selection as it was.
    const wxString identifier = wxString::FromUTF8(static_cast<const char*>(p));
    for (size_t i = 0; i < c.m_pProjectTabView->GetPageCount(); ++i)
    {
        if (c.m_pProjectTabView->GetPage(i)->GetName() == identifier)
        {
            c.m_pProjectTabView->SetSelection(i);
            return;
        }
    }
}

bool SearchFieldIsEdited(C& c)
{
    if (c.m_pToolBarSearchField == nullptr)
        return false;
    // A search control may hold an inner text field that has the real focus, so the walk goes from
    // the focused window up through its parents until it meets the control.
    for (wxWindow* pWindow = wxWindow::FindFocus(); pWindow != nullptr; pWindow = pWindow->GetParent())
    {
        if (pWindow == c.m_pToolBarSearchField)
            return true;
    }
    return false;
}

void ShowProjectArea(C& c, void* p)
{
    bool bShow = false;
    if (!ReadBool(p, bShow))
        return;
    // Read before anything is moved, since collapsing or expanding can itself take the focus away
    // from the field.
    const bool bEdited = SearchFieldIsEdited(c);
    if (bShow)
    {
        // The view changes first and the search controller is told afterwards, so it acts on the
        // new layout. The collapsing branch keeps the same order.
        c.uncollapseProjectView();
        if (c.m_pSearchController != nullptr)
            c.m_pSearchController->projectViewExpanded();
    }
    else
    {
        c.collapseProjectView();
        if (c.m_pSearchController != nullptr)
            c.m_pSearchController->projectViewCollapsed();
    }
    // If the user was in the search field, the focus goes to the project outline once the change
    // is complete.
    if (bEdited && c.m_pProjectController != nullptr)
        c.m_pProjectController->setFocusProjectOutlineView();
}

// The sense is the reverse of AreaCollapsed: the menu gets the state as sent, together with the
// split direction, and the button gets its opposite. With bState true the menu receives true and
// the button false. A null pfnButton means the area has no button to update.
void AreaState(C& c, void* p, void (MenuController::*pfnMenu)(bool, bool), void (EditorController::*pfnButton)(bool))
{
    const SAreaSplitState* pState = static_cast<SAreaSplitState*>(p);
    if (pState == nullptr)
        return;
    if (c.m_pMenuController != nullptr)
        (c.m_pMenuController->*pfnMenu)(pState->bState, pState->bSplitHorizontal);
    if (pfnButton != nullptr && c.m_pEditorController != nullptr)
        (c.m_pEditorController->*pfnButton)(!pState->bState);
}

void SplitPreviewArea(C& c, void* p)
{
    bool bValue = false;
    if (!ReadBool(p, bValue))
        return;
    if (c.m_pPreviewEditorSplitView != nullptr)
    {
        // SetSplitMode only records the direction, so UpdateSize is needed to lay the panes out
        // again at once. wxSPLIT_HORIZONTAL puts them one above the other.
        c.m_pPreviewEditorSplitView->SetSplitMode(bValue ? wxSPLIT_HORIZONTAL : wxSPLIT_VERTICAL);
        c.m_pPreviewEditorSplitView->UpdateSize();
    }
    if (c.m_pWebController != nullptr)
        c.m_pWebController->setSplitPreviewAreaModeButtonState(bValue);
}

// Shows one of the project panel's four views, hiding the others when it was
// hidden, and tells the panel which one it is.
template <int iView, void (ProjectController::*pfnShow)()> void ShowPanelView(C& c, void*)
{
    // The order of this array gives iView its meaning: 0 project files, 1 files by type, 2 open
    // files, 3 bookmarks. The numbers in the table rows must follow any change made here.
    wxWindow* const apViews[] = {c.m_pOutlineviewScrollview, c.m_pFileTypeOutlineviewScrollview,
                                 c.m_pOpenFilesOutlineviewScrollview, c.m_pBookmarksOutlineviewScrollview};
    wxWindow* pTarget = apViews[iView];
    if (pTarget != nullptr && !pTarget->IsShown())
    {
        for (wxWindow* pView : apViews)
        {
            // One pass shows the target and hides the rest, so two views are not left visible
            // together. The parent is laid out afterwards because a different child now fills the
            // space.
            if (pView != nullptr)
                pView->Show(pView == pTarget);
        }
        if (pTarget->GetParent() != nullptr)
            pTarget->GetParent()->Layout();
    }
    // Runs even when the view was already visible, so the panel's own record of the current view
    // is refreshed.
    if (c.m_pProjectController != nullptr)
        (c.m_pProjectController->*pfnShow)();
}

void SendInterfaceToDock(C& c, void*)
{
    // The window is only hidden and keeps its contents; BringInterfaceUp shows it again.
    if (c.m_pMainWindow != nullptr)
        c.m_pMainWindow->Hide();
}

void BringInterfaceUp(C& c, void* p)
{
    // The code carries the id of the interface it is meant for, and a controller with another id
    // ignores it.
    if (p == nullptr || c.m_pMainWindow == nullptr || *static_cast<int*>(p) != c.m_iInterfaceId)
        return;
    // Show undoes a hide and Iconize(false) undoes a minimise; they come before Raise, which has
    // no useful effect on a window that is not on screen.
    c.m_pMainWindow->Show();
    if (c.m_pMainWindow->IsIconized())
        c.m_pMainWindow->Iconize(false);
    c.m_pMainWindow->Raise();
}

// The core has finished quitting. The delegate ends the program only after
// the core's call has returned.
void CloseApplication(C& c, void*)
{
    if (c.m_pAppDelegate == nullptr)
        return;
    // The flag is set at once, while CallAfter leaves terminate waiting in the event queue. Code
    // that runs in between can therefore already see that the program is ending.
    c.m_pAppDelegate->setTerminated(true);
    c.m_pAppDelegate->CallAfter(&AppDelegate::terminate);
}

using MC = MenuController;
using WC = WebController;
using PC = ProjectController;
// These member pointers are template arguments in the rows below, which is why they must be
// compile-time constants.
constexpr auto kMC = &C::m_pMenuController;
constexpr auto kWC = &C::m_pWebController;
constexpr auto kPC = &C::m_pProjectController;

// A row holds the code, the way its argument is delivered, the names of the target and method, and
// the function that does the work. The functions have no state: lambdas used here must not
// capture, or they would not convert to a function pointer. A new code needs a row whose function
// reads the pointer as the type the core sends.
const SDispatchEntry kEntries[] = {
    {EIM_ShowAboutBox, EDP_Direct, "self", "showAboutBoxWithText", CallSelf<&C::showAboutBoxWithText>},
    {EIM_ShowInitialMenu, EDP_Direct, "self", "showInitialMenu", CallSelf<&C::showInitialMenu>},
    {EIM_ShowCommandLineUtilityDialog, EDP_Direct, "self", "showCommandLineUtilityDialog",
     CallSelf<&C::showCommandLineUtilityDialog>},
    {EIM_ShowHelpDialog, EDP_Direct, "self", "showHelpDialogWithParams", CallSelf<&C::showHelpDialogWithParams>},
    {EIM_GetOnlineHelp, EDP_Direct, "self", "openInDefaultBrowser",
     [](C& c, void*) { OpenMakerPage(c, "/help/articles/1176/"); }},
    {EIM_GetSupport, EDP_Direct, "self", "openInDefaultBrowser", [](C& c, void*) { OpenMakerPage(c, "/help/"); }},
    {EIM_GetFreeHosting, EDP_Direct, "self", "openInDefaultBrowser", [](C& c, void*) { OpenMakerPage(c, "/vantry/plans"); }},
    {EIM_ShowKeyboardShortcutsDialog, EDP_Direct, "self", "showKeyboardShortcutsDialogWithParams",
     PassToSelf<SShowKeyboardShortcutsDialog, &C::showKeyboardShortcutsDialogWithParams>},
    {EIM_ShowDailyTips, EDP_Converted, "self", "showDailyTips", PassToSelf<int, &C::showDailyTips>},
    {EIM_ShowFloatingTextDialog, EDP_Direct, "self", "showFloatingTextDialogWithParams",
     PassToSelf<SShowFloatingTextDialog, &C::showFloatingTextDialogWithParams>},
    {EIM_ChangeLayout, EDP_Value, "self", "changeLayout", [](C& c, void* p) { c.changeLayout(PointerValue(p)); }},
    {EIM_ChangeProjectAreaTab, EDP_Converted, "m_pProjectTabView", "SetSelection", SelectProjectTab},
    {EIM_SetLineNumbersState, EDP_Value, "m_pMenuController", "setLineNumbersState", FlagTo<&MC::setLineNumbersState>},
    {EIM_SetWhiteSpaceState, EDP_Value, "m_pMenuController", "setWhiteSpaceState", FlagTo<&MC::setWhiteSpaceState>},
    {EIM_SetSyntaxHighlightingState, EDP_Value, "m_pMenuController", "setSyntaxHighlightingState",
     FlagTo<&MC::setSyntaxHighlightingState>},
    {EIM_SetAutoCompletionState, EDP_Value, "m_pMenuController", "setAutoCompletionState", FlagTo<&MC::setAutoCompletionState>},
    {EIM_ShowFindDialog, EDP_Converted, "self", "showFindDlgWithText", ShowFind<0>},
    {EIM_CloseFindDialog, EDP_Direct, "self", "closeFindDlg", CallSelf<&C::closeFindDlg>},
    {EIM_ShowFindInOpenFilesDialog, EDP_Converted, "self", "showFindDlgWithText", ShowFind<1>},
    {EIM_ShowFindInAllFilesDialog, EDP_Converted, "self", "showFindDlgWithText", ShowFind<2>},
    {EIM_ShowBookmarks, EDP_Direct, "self", "showBookmarks", CallSelf<&C::showBookmarks>},
    {EIM_ShowOpenFilesDialog, EDP_Direct, "self", "showOpenFiles", PassToSelf<SShowOpenFilesDialog, &C::showOpenFiles>},
    {EIM_CloseOpenFilesDialog, EDP_Direct, "self", "closeOpenFiles", CallSelf<&C::closeOpenFiles>},
    {EIM_RefreshOpenFilesDialog, EDP_Hop, "self", "refreshOpenFiles",
     PassToSelf<std::vector<SFileInfoExtForOpenFiles>, &C::refreshOpenFiles>},
    {EIM_ShowProjectArea, EDP_Converted, "self", "uncollapseProjectView/collapseProjectView", ShowProjectArea},
    {EIM_ShowPreviewArea, EDP_Converted, "self", "uncollapsePreviewView/collapsePreviewView",
     ByBool<&C::uncollapsePreviewView, &C::collapsePreviewView>},
    {EIM_ShowMainEditorArea, EDP_Converted, "self", "uncollapseMainEditorView/collapseMainEditorView",
     ByBool<&C::uncollapseMainEditorView, &C::collapseMainEditorView>},
    {EIM_ShowEditor2Area, EDP_Converted, "self", "uncollapseEditor2View/collapseEditor2View",
     ByBool<&C::uncollapseEditor2View, &C::collapseEditor2View>},
    {EIM_ShowMainEditor, EDP_Converted, "self", "showMainEditor/hideMainEditor", ByBool<&C::showMainEditor, &C::hideMainEditor>},
    {EIM_ShowEditor2, EDP_Converted, "self", "showEditor2/hideEditor2", ByBool<&C::showEditor2, &C::hideEditor2>},
    {EIM_ShowVerticalProjectView, EDP_Converted, "self", "showVerticalProjectView/hideVerticalProjectView",
     ByBool<&C::showVerticalProjectView, &C::hideVerticalProjectView>},
    {EIM_SetProjectAreaState, EDP_Converted, "m_pMenuController", "setShowProjectAreaState",
     AreaCollapsed<&MC::setShowProjectAreaState, kPC, &PC::setProjectAreaButtonState>},
    {EIM_SetPreviewAreaState, EDP_Converted, "m_pMenuController", "setShowPreviewAreaState",
     AreaCollapsed<&MC::setShowPreviewAreaState, kWC, &WC::setPreviewAreaButtonState>},
    {EIM_SetMainEditorAreaState, EDP_Converted, "m_pMenuController", "setShowMainEditorAreaState",
     [](C& c, void* p) { AreaState(c, p, &MC::setShowMainEditorAreaState, &EditorController::setMainEditorAreaButtonState); }},
    {EIM_SetEditor2AreaState, EDP_Converted, "m_pMenuController", "setShowEditor2AreaState",
     [](C& c, void* p) { AreaState(c, p, &MC::setShowEditor2AreaState, &EditorController::setEditor2AreaButtonState); }},
    {EIM_SetOnlyEditorAreaState, EDP_Converted, "m_pMenuController", "setShowOnlyEditorAreaState",
     [](C& c, void* p) { AreaState(c, p, &MC::setShowOnlyEditorAreaState, nullptr); }},
    {EIM_EnableBrowsersList, EDP_Converted, "m_pWebController", "setEnableBrowsersList",
     PassTo<bool, kWC, &WC::setEnableBrowsersList>},
    {EIM_SplitEditorArea, EDP_Direct, "self", "splitEditorArea", PassToSelf<SChangeSplitEditorMode, &C::splitEditorArea>},
    {EIM_SplitPreviewArea, EDP_Converted, "m_pPreviewEditorSplitView", "SetSplitMode", SplitPreviewArea},
    {EIM_ResetPreviewHistory, EDP_Direct, "m_pWebController", "resetHistorial", CallOn<kWC, &WC::resetHistorial>},
    {EIM_InsertPreview, EDP_Converted, "m_pWebController", "insertPreview", PassTo<bool, kWC, &WC::insertPreview>},
    {EIM_SetInOutPreviewState, EDP_Converted, "m_pWebController", "setInOutPreviewButtonState",
     PassTo<bool, kWC, &WC::setInOutPreviewButtonState>},
    {EIM_ShowLexarium, EDP_Direct, "self", "showLexarium", CallSelf<&C::showLexarium>},
    {EIM_ShowGetPictorelDialog, EDP_Direct, "self", "showGetPictorelDialog", CallSelf<&C::showGetPictorelDialog>},
    {EIM_FocusFileSearch, EDP_Direct, "m_pMainWindow", "SetFocus", [](C& c, void*) { Focus(c, c.m_pToolBarSearchField); }},
    {EIM_FocusProjectArea, EDP_Direct, "m_pMainWindow", "SetFocus",
     [](C& c, void* p)
     {
         // The outline gets the focus first, then the panel selects its first project. Focus does
         // nothing without a main window, but the selection is still asked for.
         Focus(c, c.m_pOutlineviewScrollview);
         CallOn<kPC, &PC::selectFirstProject>(c, p);
     }},
    {EIM_FocusPreview, EDP_Direct, "m_pMainWindow", "SetFocus",
     [](C& c, void*) { Focus(c, c.m_pWebController != nullptr ? c.m_pWebController->focusTarget() : nullptr); }},
    {EIM_FocusMainEditor, EDP_Direct, "m_pMainWindow", "SetFocus", [](C& c, void*) { Focus(c, c.m_pEditor); }},
    {EIM_FocusEditor2, EDP_Direct, "m_pMainWindow", "SetFocus", [](C& c, void*) { Focus(c, c.m_pEditor2); }},
    {EIM_FocusOpenFilesDialog, EDP_Guarded, "m_pOpenFilesDialog", "setFocus",
     CallOn<&C::m_pOpenFilesDialog, &OpenFilesDialog::setFocus>},
    {EIM_GetSelectedTreeNode, EDP_Direct, "m_pProjectController", "getCurrentSelectedTreeNode",
     PassTo<SSelectedTreeNode, kPC, &PC::getCurrentSelectedTreeNode>},
    {EIM_GetSelectedTreeNodes, EDP_Direct, "m_pProjectController", "getCurrentSelectedTreeNodes",
     PassTo<std::vector<SSelectedTreeNode>, kPC, &PC::getCurrentSelectedTreeNodes>},
    {EIM_AfterUserAgreement, EDP_Direct, "self", "manageInitialMenuAfterUserAgreement",
     CallSelf<&C::manageInitialMenuAfterUserAgreement>},
    {EIM_IsPreferencesDialogFocussed, EDP_Direct, "self", "isPreferencesDialogFocussed",
     PassToSelf<bool, &C::isPreferencesDialogFocussed>},
    {EIM_IsOpenFilesDialogFocussed, EDP_Direct, "self", "isOpenFilesDialogFocussed",
     PassToSelf<bool, &C::isOpenFilesDialogFocussed>},
    {EIM_ViewProjectFilesTree, EDP_Direct, "m_pProjectController", "showProjectTree", ShowPanelView<0, &PC::showProjectTree>},
    {EIM_ViewFilesByTypeTree, EDP_Direct, "m_pProjectController", "showOrderedFilesByTypeTree",
     ShowPanelView<1, &PC::showOrderedFilesByTypeTree>},
    {EIM_ViewOpenFilesTree, EDP_Direct, "m_pProjectController", "showOpenFilesTree", ShowPanelView<2, &PC::showOpenFilesTree>},
    {EIM_ViewBookmarksTree, EDP_Direct, "m_pProjectController", "showBookmarksTree", ShowPanelView<3, &PC::showBookmarksTree>},
    {EIM_CreateLwSymbolicLink, EDP_Direct, "self", "createLwSymbolicLink", CallSelf<&C::createLwSymbolicLink>},
    {EIM_IsLwSymbolicLinkCreated, EDP_Direct, "self", "isTheLwSymbolicLinkCreated",
     PassToSelf<bool, &C::isTheLwSymbolicLinkCreated>},
    {EIM_SendInterfaceToDock, EDP_Direct, "m_pMainWindow", "Hide", SendInterfaceToDock},
    {EIM_BringInterfaceUp, EDP_Converted, "m_pMainWindow", "Raise", BringInterfaceUp},
    {EIM_CloseApplication, EDP_Direct, "m_pAppDelegate", "terminate", CloseApplication},
};

} // namespace

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference. The row count is computed from the array and follows it when rows are added.
const SDispatchTable& InterfaceCodesTable()
{
    static const SDispatchTable table{kEntries, sizeof(kEntries) / sizeof(kEntries[0]), 0};
    return table;
}

// A page no server can answer is not handed to the browser: the alert says
// so, as it says why the desktop could not open one.
void AppController::openInDefaultBrowser(const std::string& url)
{
    // A null window means the caller has no particular window for a possible alert to cover.
    openInDefaultBrowserOver(nullptr, url);
}

// Tests the address before trying the desktop, so an address that cannot be answered starts no
// browser. Otherwise OpenDefault reports failure by returning false and puts the reason in sWhy,
// which becomes part of the alert. Success is silent. pOver is used only to place the alert.
void AppController::openInDefaultBrowserOver(wxWindow* pOver, const std::string& url)
{
    const std::string sMessage = "The page could not be opened.";
    std::string sWhy;
    if (Browsers::IsUnanswerable(url))
        alertCannotOpen(sMessage,
                        "This build of Loomwright names no web site for its pages: \"" + url +
                            "\" is a placeholder address that no server answers.",
                        pOver);
    else if (!Browsers::OpenDefault(url, sWhy))
        alertCannotOpen(sMessage, "The desktop could not open \"" + url + "\": " + sWhy + ".", pOver);
}
