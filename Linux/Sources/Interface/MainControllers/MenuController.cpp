/*
 * Turns the main menu's commands into calls on the interface binder, sent through one helper that
 * drops a call when no binder exists. Commands that concern the project tree first read the
 * selected node from the current queries object and pass its ids along. Toggles and the layout
 * choice restore their check marks to the state stored here before sending the request, so a click
 * alone never changes that state. Installation builds the menu bar, binds three frame events and
 * starts the update trigger. The destructor takes this apart again while the frame still lives.
 */
#include "MenuController.h"

#include "AppDelegate.h"
#include "BinderMenuQueries.h"
#include "EditorBinder.h"
#include "GoToLineDialog.h"
#include "InterfaceBinder.h"
#include "MainMenu.h"
#include "MenuUpdateTrigger.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "SheetHost.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>

namespace
{
// Looks the binder up afresh for each command instead of caching it, so a command that comes
// before the binder is made, or after it is gone, gets null and not a stale pointer.
InterfaceBinder* Core()
{
    return InterfaceBinder::HasInstance() ? InterfaceBinder::GetThis() : nullptr;
}

// Sends one call to the interface binder; a missing binder sends nothing.
template <class... TArgs, class... TValues> void Send(bool (InterfaceBinder::*pfnCall)(TArgs...), TValues&&... values)
{
    // The method's parameter types and the given values are deduced separately, so a value may
    // convert to what the binder takes. The method's bool result is dropped here: callers cannot
    // tell a refusal from a missing binder.
    if (InterfaceBinder* pCore = Core())
        (pCore->*pfnCall)(std::forward<TValues>(values)...);
}

// The toggles' binder calls, as plain functions.
template <bool (InterfaceBinder::*pfnCall)(bool)> bool SendFlag(bool bFlag)
{
    // With the method as a template argument, each toggle gets a plain function without state,
    // which is what the function pointer parameter of sendToggle needs.
    Send(pfnCall, bFlag);
    // True comes back whatever the binder answered, and also when there is no binder.
    return true;
}
} // namespace

// The default queries object receives this controller while it is still under construction.
// Members declared after m_pOwnQueries, such as the menu bar pointer, are not initialised at that
// moment, so its constructor must not read them.
MenuController::MenuController() : m_pOwnQueries(std::make_unique<BinderMenuQueries>(*this))
{
    // From here on the pointer is not null, and setQueries keeps it so; queries() dereferences it
    // without a test.
    m_pQueries = m_pOwnQueries.get();
}

// The window may outlive this controller: it loses the menu bar and the
// handlers that would call here.
MenuController::~MenuController()
{
    // The trigger's callback captures this object and uses the menu bar, so it has to go before
    // the bar is deleted below.
    m_pUpdateTrigger.reset();
    // The weak reference turns null when the frame is destroyed. The menu bar then went with its
    // frame, and there is nothing left to unbind.
    wxFrame* pFrame = m_pInstalledOn.get();
    if (pFrame == nullptr)
        return;
    // This class is not a wxEvtHandler, so wx does not drop these bindings by itself. The
    // arguments must match those given to Bind in installOn, id range included, or a handler stays
    // bound to a deleted object.
    pFrame->Unbind(wxEVT_UPDATE_UI, &MenuController::OnUpdateMenuItem, this, EMM_First, EMM_Last);
    pFrame->Unbind(wxEVT_MENU_OPEN, &MenuController::OnMenuOpen, this);
    pFrame->Unbind(wxEVT_IDLE, &MenuController::OnIdle, this);
    // The bar is removed only if the frame still shows this one; a bar that somebody else has put
    // there since is left alone.
    if (pFrame->GetMenuBar() == m_pMenuBar && m_pMenuBar != nullptr)
    {
        // Detaching hands the bar back to the caller, which is why it is deleted next. Deleting it
        // while attached would leave the frame with a dangling pointer.
        pFrame->SetMenuBar(nullptr);
        delete m_pMenuBar;
    }
}

// Meant to be called once per controller: a second call would replace m_pInstalledOn and
// m_pMenuBar, and the destructor undoes only what those two refer to.
void MenuController::installOn(wxFrame* pMainWindow)
{
    // A null window leaves the controller as it was, with no menu bar and no trigger.
    if (pMainWindow == nullptr)
        return;
    m_pMainWindow = pMainWindow;
    // A second, weak pointer to the same frame: the plain one serves the commands, this one tells
    // the destructor whether the frame still exists.
    m_pInstalledOn = pMainWindow;
    m_pMenuBar = MainMenu::build(*this, *pMainWindow);
    pMainWindow->SetMenuBar(m_pMenuBar);
    // Reapplies the stored layout after the build, when there is a menu bar to show it.
    setLayoutModeState(m_iLayout);
    // The id range keeps this handler to the main menu's fixed ids; update events for other ids
    // pass it by.
    pMainWindow->Bind(wxEVT_UPDATE_UI, &MenuController::OnUpdateMenuItem, this, EMM_First, EMM_Last);
    pMainWindow->Bind(wxEVT_MENU_OPEN, &MenuController::OnMenuOpen, this);
    pMainWindow->Bind(wxEVT_IDLE, &MenuController::OnIdle, this);
    // Created last, when the menu bar pointer is set. The callback may capture this because the
    // controller owns the trigger and resets it first on destruction.
    m_pUpdateTrigger = std::make_unique<MenuUpdateTrigger>(
        [this]
        {
            // UpdateMenus makes wx send an update event for the menu items, and those in the bound
            // range arrive at OnUpdateMenuItem.
            if (m_pMenuBar != nullptr)
                m_pMenuBar->UpdateMenus();
        });
}

void MenuController::setQueries(MenuQueries* pQueries)
{
    // A given object is not owned and has to stay alive until it is replaced or the controller is
    // gone.
    m_pQueries = pQueries != nullptr ? pQueries : m_pOwnQueries.get();
    // New answers can enable or disable items, so what the menus show now is out of date. Before
    // installOn there is no trigger to tell.
    if (m_pUpdateTrigger != nullptr)
        m_pUpdateTrigger->markStale();
}

// ---- application and help ----------------------------------------------------

void MenuController::showInitialMenuClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowInitialMenuClick); }
void MenuController::showPreferencesClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowPreferencesClick); }
void MenuController::showCommandLineUtilityClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowCommandLineUtilityClick); }
void MenuController::showAboutBoxClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowAboutBoxClick); }
// The id is the one last given to setInterfaceId, and -1 before the first such call. The other
// commands that send an interface id follow the same rule.
void MenuController::showHelpDialogClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowHelpDialogClick, m_iInterfaceId); }
void MenuController::getOnlineHelpClick(wxCommandEvent&) { Send(&InterfaceBinder::GetOnlineHelpClick, m_iInterfaceId); }
void MenuController::getSupportClick(wxCommandEvent&) { Send(&InterfaceBinder::GetSupportClick, m_iInterfaceId); }
void MenuController::openOurSampleProjectClick(wxCommandEvent&) { Send(&InterfaceBinder::OpenOurSampleProjectClick); }
void MenuController::keyboardShortcutsClick(wxCommandEvent&) { Send(&InterfaceBinder::KeyboardShortcutsClick, m_iInterfaceId); }
void MenuController::dailyTipsClick(wxCommandEvent&) { Send(&InterfaceBinder::DailyTipsClick, m_iInterfaceId); }
void MenuController::startSpeakingClick(wxCommandEvent&) { Send(&InterfaceBinder::StartSpeakingClick); }
void MenuController::stopSpeakingClick(wxCommandEvent&) { Send(&InterfaceBinder::StopSpeakingClick); }

void MenuController::quitClick(wxCommandEvent&)
{
    // Quitting goes to the application object and not through the binder, so it works without a
    // core. If wxTheApp is null or of another class, the cast gives null and the click does
    // nothing.
    if (auto* pDelegate = dynamic_cast<AppDelegate*>(wxTheApp))
        pDelegate->terminate();
}

// ---- file ----------------------------------------------------------------------

void MenuController::quickNewFileClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuQuickFile); }
void MenuController::newFileClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuNewFile); }
void MenuController::newProjectClick(wxCommandEvent&) {}
void MenuController::quickNewProjectClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuQuickNewProject); }
void MenuController::newProjectFromTemplateClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuNewProjectFromTemplate); }
void MenuController::newProjectFilesFoldersClick(wxCommandEvent&)
{
    Send(&InterfaceBinder::FileMenuNewProjectFromFilesFolders);
}
void MenuController::newProjectServerClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuNewProjectFromServer); }
void MenuController::newProjectWebsiteClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuNewProjectFromWebsite); }
void MenuController::addExistingFileClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuAddFileToProject); }
void MenuController::openFileClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuOpenFile); }
void MenuController::openProjectClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuOpenProject); }
void MenuController::closeFileClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuCloseFile); }

bool MenuController::isRealProject(const SSelectedTreeNode& node)
{
    // With no project binder this stays -1, and the second test below then only repeats the first.
    int iInternalProjectId = -1;
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->GetInternalProjectID(m_iInterfaceId, iInternalProjectId);
    // For example, with an internal project id of 3, a node of project 7 passes, a node of project
    // 3 fails, and a node with -1, which belongs to no project, fails too.
    return node.iProjectId != -1 && node.iProjectId != iInternalProjectId;
}

void MenuController::closeProjectClick(wxCommandEvent&)
{
    // The selection is read at the moment of the click, and the project is tested again here, so
    // the command does not rely on the menu item having been disabled in time.
    SSelectedTreeNode node;
    queries().getCurrentSelectedTreeNode(node);
    if (isRealProject(node))
        Send(&InterfaceBinder::FileMenuCloseProject, m_iInterfaceId, node.iProjectId);
}

void MenuController::closeAllClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuCloseAll, m_iInterfaceId); }
void MenuController::saveClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuSaveFile); }
void MenuController::saveAsClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuSaveFileAs); }

void MenuController::saveProjectClick(wxCommandEvent&)
{
    SSelectedTreeNode node;
    queries().getCurrentSelectedTreeNode(node);
    // The same guard as for closing: the holder of the loose files cannot be saved as a project.
    if (isRealProject(node))
        Send(&InterfaceBinder::FileMenuSaveProject, m_iInterfaceId, node.iProjectId);
}

void MenuController::saveAllClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuSaveAll); }
void MenuController::pageSetupClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuPageSetup); }
void MenuController::printClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuPrint); }
void MenuController::openSolutionClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuOpenSolution, m_iInterfaceId); }
void MenuController::saveSolutionClick(wxCommandEvent&) { Send(&InterfaceBinder::FileMenuSaveSolution, m_iInterfaceId); }

// ---- edit ------------------------------------------------------------------------

void MenuController::undoClick(wxCommandEvent&) { Send(&InterfaceBinder::UndoClick); }
void MenuController::redoClick(wxCommandEvent&) { Send(&InterfaceBinder::RedoClick); }

// A text field being edited in the main window takes the edit command itself;
// the core's route and the field's never both run.
void MenuController::cutClick(wxCommandEvent&)
{
    // The outlet is tested first, so without a project controller the focus is not even asked for
    // and the core gets the command.
    if (m_pProjectController != nullptr && queries().projectOutlineViewHasFocus())
        m_pProjectController->cutActionInOutlineView();
    else
        Send(&InterfaceBinder::CutClick);
}

void MenuController::copyClick(wxCommandEvent&)
{
    // Copy and paste choose their route as cut does; a change to the rule belongs in all three
    // methods.
    if (m_pProjectController != nullptr && queries().projectOutlineViewHasFocus())
        m_pProjectController->copyActionInOutlineView();
    else
        Send(&InterfaceBinder::CopyClick);
}

void MenuController::pasteClick(wxCommandEvent&)
{
    if (m_pProjectController != nullptr && queries().projectOutlineViewHasFocus())
        m_pProjectController->pasteActionInOutlineView();
    else
        Send(&InterfaceBinder::PasteClick);
}

// Delete and Select All have no branch for the project tree: they go to the core even when the
// tree has the focus.
void MenuController::deleteClick(wxCommandEvent&) { Send(&InterfaceBinder::EditDeleteClick); }
void MenuController::selectAllClick(wxCommandEvent&) { Send(&InterfaceBinder::SelectAllClick); }

void MenuController::goToLineClick(wxCommandEvent&)
{
    // The dialog is made at first use and then kept, so it can still hold a line number chosen for
    // another, longer document.
    if (!m_pGoToLineDialog)
        m_pGoToLineDialog = std::make_unique<GoToLineDialog>(m_pMainWindow);
    int iLineCount = 0;
    // A missing editor binder and a failed query both end as 0, which also overwrites anything a
    // failed call may have left. goToLineDidEnd takes 0 to mean that there is no editor.
    if (!EditorBinder::HasInstance() || !EditorBinder::GetThis()->GetLineCount(iLineCount))
        iLineCount = 0;
    // The limit is renewed at each opening, since the document or its length may have changed
    // since the last one.
    m_pGoToLineDialog->setMaxLines(iLineCount);
    // Brings a leftover number into range: with 500 still in the dialog and a document of 120
    // lines, it becomes 120.
    if (m_pGoToLineDialog->line() >= iLineCount)
        m_pGoToLineDialog->setLine(iLineCount);
    // The outcome arrives through the callback, which captures this, so the controller must
    // outlive an open sheet.
    SheetHost::begin(m_pGoToLineDialog->window(), m_pMainWindow,
                     [this](wxWindow* pSheet, int iCode) { goToLineDidEnd(pSheet, iCode); });
}

// The core counts lines from 0. With no editor there is no line to go to, so
// nothing is sent; nor when the sheet was cancelled (Escape, Cancel, its
// close box).
void MenuController::goToLineDidEnd(wxWindow*, int iCode)
{
    if (iCode != wxID_OK || !m_pGoToLineDialog || m_pGoToLineDialog->maxLines() <= 0)
        return;
    // The upper bound is applied again, whatever the dialog let through. With 120 lines, an entry
    // of 150 becomes 120 and is sent as 119, the last line counted from 0; an entry of 1 is sent
    // as 0.
    Send(&InterfaceBinder::GoToLineClick, std::min(m_pGoToLineDialog->line(), m_pGoToLineDialog->maxLines()) - 1);
}

void MenuController::viewBookmarkListClick(wxCommandEvent&) { Send(&InterfaceBinder::ViewBookmarkListClick); }
void MenuController::toggleBookmarkClick(wxCommandEvent&) { Send(&InterfaceBinder::ToggleBookmarkClick); }
void MenuController::nextBookmarkClick(wxCommandEvent&) { Send(&InterfaceBinder::NextBookmarkClick); }
void MenuController::prevBookmarkClick(wxCommandEvent&) { Send(&InterfaceBinder::PrevBookmarkClick); }
void MenuController::nextDocBookmarkClick(wxCommandEvent&) { Send(&InterfaceBinder::NextDocBookmarkClick); }
void MenuController::prevDocBookmarkClick(wxCommandEvent&) { Send(&InterfaceBinder::PrevDocBookmarkClick); }
void MenuController::toggleFoldClick(wxCommandEvent&) { Send(&InterfaceBinder::AddFoldClick); }
void MenuController::moveBlockRightClick(wxCommandEvent&) { Send(&InterfaceBinder::MoveBlockRightClick); }
void MenuController::moveBlockLeftClick(wxCommandEvent&) { Send(&InterfaceBinder::MoveBlockLeftClick); }
void MenuController::moveBlockUpClick(wxCommandEvent&) { Send(&InterfaceBinder::MoveBlockUpClick); }
void MenuController::moveBlockDownClick(wxCommandEvent&) { Send(&InterfaceBinder::MoveBlockDownClick); }

// ---- find ------------------------------------------------------------------------

void MenuController::findClick(wxCommandEvent&) { Send(&InterfaceBinder::FindClick); }
void MenuController::findNextClick(wxCommandEvent&) { Send(&InterfaceBinder::FindNextClick); }
void MenuController::findPreviousClick(wxCommandEvent&) { Send(&InterfaceBinder::FindPreviousClick); }
void MenuController::useSelectionForFindClick(wxCommandEvent&) { Send(&InterfaceBinder::UseSelectionForFindClick); }
void MenuController::jumpToSelectionClick(wxCommandEvent&) { Send(&InterfaceBinder::JumpToSelectionClick); }
void MenuController::findFileClick(wxCommandEvent&) { Send(&InterfaceBinder::FindFileClick); }
void MenuController::findInOpenFilesClick(wxCommandEvent&) { Send(&InterfaceBinder::FindInOpenFilesClick); }
void MenuController::findInAllFilesClick(wxCommandEvent&) { Send(&InterfaceBinder::FindInAllFilesClick); }

// The other item of a pair is unchecked before the core hears of the choice.
void MenuController::checkPair(wxMenuItem* pOn, wxMenuItem* pOff)
{
    // Either item may be null, as before the menu is built, and the other is still set. Unchecking
    // first means the two are not both checked in between.
    if (pOff != nullptr)
        pOff->Check(false);
    if (pOn != nullptr)
        pOn->Check(true);
}

void MenuController::setCaseSensitiveSearchClick(wxCommandEvent&)
{
    // Unlike the view toggles, the search options show the choice at once and do not wait for the
    // core to report it.
    checkPair(m_pSearchFieldMenuSen, m_pSearchFieldMenuInsen);
    Send(&InterfaceBinder::SetCaseSensitiveSearch, true);
}

void MenuController::setCaseInsensitiveSearchClick(wxCommandEvent&)
{
    checkPair(m_pSearchFieldMenuInsen, m_pSearchFieldMenuSen);
    Send(&InterfaceBinder::SetCaseSensitiveSearch, false);
}

void MenuController::setAlphabeticalOrderSearchClick(wxCommandEvent&)
{
    checkPair(m_pSearchFieldMenuAlp, m_pSearchFieldMenuMod);
    // One flag carries both orders: true asks for alphabetical, false for modification date.
    Send(&InterfaceBinder::SetOrderSearch, true);
}

void MenuController::setModificationDateOrderSearchClick(wxCommandEvent&)
{
    checkPair(m_pSearchFieldMenuMod, m_pSearchFieldMenuAlp);
    Send(&InterfaceBinder::SetOrderSearch, false);
}

// ---- view ------------------------------------------------------------------------

void MenuController::layoutMenuClick(wxCommandEvent& event)
{
    // The event carries only an id, so the items are compared by id. A null outlet matches
    // nothing.
    const bool bMode1 = m_pMode1LayoutMenuItem != nullptr && event.GetId() == m_pMode1LayoutMenuItem->GetId();
    const bool bMode2 = m_pMode2LayoutMenuItem != nullptr && event.GetId() == m_pMode2LayoutMenuItem->GetId();
    if (!bMode1 && !bMode2)
        return;
    // The check marks follow the core's answer, not the click.
    setLayoutModeState(m_iLayout);
    // Past the return above at least one of the two matched, so a false bMode1 means the second
    // item, the stacked layout.
    Send(&InterfaceBinder::ChangeLayout, bMode1 ? EIM_SideBySide : EIM_Stacked);
}

// The area commands carry no wanted state, so it is for the core to decide between showing and
// hiding.
void MenuController::showProjectAreaClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowProjectAreaClick); }
void MenuController::showPreviewAreaClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowPreviewAreaClick); }
void MenuController::insertPreviewClick(wxCommandEvent&) { Send(&InterfaceBinder::InOutPreviewClick); }
void MenuController::showMainEditorAreaClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowMainEditorAreaClick); }
void MenuController::showEditor2AreaClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowEditor2AreaClick); }
void MenuController::showOnlyEditorAreaClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowOnlyEditorClick); }

// GTK has already toggled a check item when its event comes: the mark goes
// back to the core's last state, and only the core's answer changes it.
void MenuController::sendToggle(wxCommandEvent&, wxMenuItem* pItem, bool bChecked, bool (*pfnSend)(bool))
{
    // The mark is restored before the request goes out. The core may answer during the call, and a
    // restore placed after it would wipe out the mark that the answer has just set.
    if (pItem != nullptr)
        pItem->Check(bChecked);
    // The new value comes from the stored state, not from the item. With a stored false, GTK has
    // ticked the item, the line above unticks it, and true is sent.
    pfnSend(!bChecked);
}

void MenuController::showLineNumbersClick(wxCommandEvent& event)
{
    // The stored state is passed by value, so a report that changes the member during the call
    // does not alter what is sent.
    sendToggle(event, m_pShowLineNumbersMenuItem, m_bLineNumbers, &SendFlag<&InterfaceBinder::ShowLineNumbers>);
}

void MenuController::showWhiteSpaceClick(wxCommandEvent& event)
{
    sendToggle(event, m_pShowWhiteSpaceMenuItem, m_bWhiteSpace, &SendFlag<&InterfaceBinder::ShowWhiteSpace>);
}

void MenuController::enablesyntaxHighlightingClick(wxCommandEvent& event)
{
    sendToggle(event, m_pEnableSyntaxHighlightingMenuItem, m_bSyntaxHighlighting,
               &SendFlag<&InterfaceBinder::EnableSyntaxHighlighting>);
}

void MenuController::enableAutoCompletionClick(wxCommandEvent& event)
{
    sendToggle(event, m_pEnableAutoCompletionMenuItem, m_bAutoCompletion, &SendFlag<&InterfaceBinder::EnableAutoCompletion>);
}

void MenuController::viewProjectTreeClick(wxCommandEvent&) { Send(&InterfaceBinder::ViewProjectFilesTree); }
void MenuController::viewFilesByTypeClick(wxCommandEvent&) { Send(&InterfaceBinder::ViewFilesByTypeTree); }
void MenuController::viewOpenFilesTreeClick(wxCommandEvent&) { Send(&InterfaceBinder::ViewOpenFilesTree); }
void MenuController::viewBookmarksTreeClick(wxCommandEvent&) { Send(&InterfaceBinder::ViewBookmarksTree); }

void MenuController::toggleFullScreenClick(wxCommandEvent&)
{
    // The frame itself is asked each time, so the command stays right when full screen was entered
    // or left by other means. No call goes to the core.
    if (m_pMainWindow != nullptr)
        m_pMainWindow->ShowFullScreen(!m_pMainWindow->IsFullScreen());
}

void MenuController::openInSepWindowClick(wxCommandEvent&) {}
// Docks the preview as closing its own window does.
void MenuController::showInMainWindowClick(wxCommandEvent&) { Send(&InterfaceBinder::OutsidePreviewCloseClick); }
void MenuController::foucusProjectExplorerClick(wxCommandEvent&) { Send(&InterfaceBinder::SetFocusProjectArea); }
void MenuController::foucusPreviewAreaClick(wxCommandEvent&) { Send(&InterfaceBinder::SetFocusPreviewWindow); }
void MenuController::foucusMainEditorClick(wxCommandEvent&) { Send(&InterfaceBinder::SetFocusMainEditorWindow); }
void MenuController::foucusSecondaryEditorClick(wxCommandEvent&) { Send(&InterfaceBinder::SetFocusSecondaryEditor); }
void MenuController::showLexariumClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowLexariumClick); }
void MenuController::showBookmarksClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowBookmarksClick); }
void MenuController::showOpenFilesClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowOpenFilesClick); }

// ---- remote and plug-ins ---------------------------------------------------------

void MenuController::ServerManagementClick(wxCommandEvent&) { Send(&InterfaceBinder::ServerManagement); }

void MenuController::uploadClick(wxCommandEvent&)
{
    // There is no isRealProject test here, unlike in saveProjectClick: the core receives the ids
    // as the query left them, also when nothing is selected.
    SSelectedTreeNode node;
    queries().getCurrentSelectedTreeNode(node);
    Send(&InterfaceBinder::UploadClick, node.iProjectId, node.iItemId, node.eType);
}

void MenuController::cancelClick(wxCommandEvent&)
{
    SSelectedTreeNode node;
    queries().getCurrentSelectedTreeNode(node);
    // A cancel names its target by item and type alone; no project id goes with it.
    Send(&InterfaceBinder::CancelClick, node.iItemId, node.eType);
}

void MenuController::configurationClick(wxCommandEvent&)
{
    SSelectedTreeNode node;
    queries().getCurrentSelectedTreeNode(node);
    // Only the project id matters here, so any node inside a project opens the configuration of
    // that project.
    Send(&InterfaceBinder::ConfigurationClick, node.iProjectId);
}

void MenuController::pluginRefreshClick(wxCommandEvent&) { Send(&InterfaceBinder::PluginRefresh); }
void MenuController::showPluginsErrrorsClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowPluginsErrors); }
void MenuController::showPluginsManagerClick(wxCommandEvent&) { Send(&InterfaceBinder::ShowPluginsManager); }
void MenuController::createNewPluginClick(wxCommandEvent&) { Send(&InterfaceBinder::CreateNewPlugin); }

// ---- the main window ---------------------------------------------------------------

void MenuController::mainWindowBecomeKey(bool bKey) { m_bMainWindowKey = bKey; }
// Only stores the id: later commands send the new one, and nothing already sent or shown is
// refreshed.
void MenuController::setInterfaceId(int iInterfaceId) { m_iInterfaceId = iInterfaceId; }
