/*
 * Sets up the main window's controls, connects the controller to the core through MasterBinder and
 * keeps track of windows that wxWidgets may destroy on its own. awakeFromNib drives the start.
 * m_vWatchedWindows pairs windows with functions to run when they are destroyed, and
 * m_vOwnedWindows holds entries that are released when the controller ends.
 */
#include "AppController.h"

#include "InterfaceBinder.h"
#include "LexariumWindow.h"
#include "MasterBinder.h"
#include "PSplitView.h"
#include "PView.h"
#include "ProjectController.h"

#include <wx/activityindicator.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/simplebook.h>
#include <wx/srchctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>

AppController::AppController() = default;

AppController::~AppController()
{
    stopUnpacking();
    // Done before the unbinding below, so that a window destroyed meanwhile still reaches
    // OnWindowDestroyed and leaves the watch list; the loop then touches just the windows that
    // remain.
    releaseWindows();
    // Windows that outlive the controller must not call back into it.
    for (const SWatchedWindow& watched : m_vWatchedWindows)
        watched.pWindow->Unbind(wxEVT_DESTROY, &AppController::OnWindowDestroyed, this);
}

// The newest first: a window may have been made by, or over, an older one.
void AppController::releaseWindows()
{
    while (!m_vOwnedWindows.empty())
    {
        // The entry is taken off the list before its function runs, so that function may change
        // the list without disturbing this loop.
        SOwnedWindow owned = std::move(m_vOwnedWindows.back());
        m_vOwnedWindows.pop_back();
        owned.fnForget();
    }
}

void AppController::awakeFromNib()
{
    initAllInitializations();
    watchOutlets();
    // The pointer is handed over before InitPostInterface, so MasterBinder has this controller by
    // the time that step runs.
    MasterBinder::GetInstance()->SetInterfacePointer(this);
    MasterBinder::GetInstance()->InitPostInterface();
    if (m_pOutlineviewScrollview != nullptr)
        m_pOutlineviewScrollview->Show();
    for (wxWindow* pHidden :
         {m_pFileTypeOutlineviewScrollview, m_pOpenFilesOutlineviewScrollview, m_pBookmarksOutlineviewScrollview})
    {
        if (pHidden != nullptr)
            pHidden->Hide();
    }
    // The tree view is handed on after watchOutlets and the core's start; without a project
    // controller the step is skipped.
    if (m_pProjectController != nullptr)
        m_pProjectController->setTreeView(m_pProjectTreeView);
    // The task message sits 3 pixels below the bottom of its bar, 100 from its left.
    if (m_pTaskMessage != nullptr && m_pTaskMessage->GetParent() != nullptr)
        m_pTaskMessage->Move(100, m_pTaskMessage->GetParent()->GetClientSize().y - m_pTaskMessage->GetSize().y + 3);
    if (m_pTaskMessage != nullptr)
        m_pTaskMessage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { textTaskClick(); });
}

void AppController::setMainLanguage(const std::string& name)
{
    m_pMainLanguage = name;
    // Records that a name was given, which the text alone could not tell if the name were empty.
    m_bMainLanguageSet = true;
    if (m_pLexariumWindow != nullptr)
        m_pLexariumWindow->setLangName(name);
}

// The answer is false in every case: closing is left to InterfaceBinder, which is given this
// interface's number.
bool AppController::windowShouldClose()
{
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->CloseInterface(m_iInterfaceId);
    return false;
}

// Called after initAllInitializations and before the core is started, so destructions during that
// start are already covered.
void AppController::watchOutlets()
{
    clearOnDestroy(m_pMainWindow);
    clearOnDestroy(m_pHiddenWindow);
    clearOnDestroy(m_pMainEditorBox);
    clearOnDestroy(m_pEditor2Box);
    clearOnDestroy(m_pProjectHorizontalLine);
    clearOnDestroy(m_pPreviewView);
    clearOnDestroy(m_pEditor2View);
    clearOnDestroy(m_pProjectView);
    clearOnDestroy(m_pProjectViewCollapsed);
    clearOnDestroy(m_pMainEditorView);
    clearOnDestroy(m_pGlobalRightView);
    clearOnDestroy(m_pProjectTreeView);
    clearOnDestroy(m_pOutlineviewScrollview);
    clearOnDestroy(m_pFileTypeOutlineviewScrollview);
    clearOnDestroy(m_pOpenFilesOutlineviewScrollview);
    clearOnDestroy(m_pBookmarksOutlineviewScrollview);
    clearOnDestroy(m_pEditorsView);
    clearOnDestroy(m_pProjTopButtonsView);
    clearOnDestroy(m_pGlobalSplitView);
    clearOnDestroy(m_pPreviewEditorSplitView);
    clearOnDestroy(m_pEditorSplitView);
    clearOnDestroy(m_pProjectTabView);
    clearOnDestroy(m_pToolBarSearchField);
    clearOnDestroy(m_pToolBar);
    clearOnDestroy(m_pCursorPosBox);
    clearOnDestroy(m_pCursorPosTextField);
    clearOnDestroy(m_pProgressIndicator);
    clearOnDestroy(m_pTaskMessage);
    clearOnDestroy(m_pCollapseProjectButton);
    clearOnDestroy(m_pMoreRightPopupButton);
    clearOnDestroy(m_pOpenFilesRightPopupButton);
    clearOnDestroy(m_pMoreRightImage);
    clearOnDestroy(m_pOpenRightImage);
    clearOnDestroy(m_pVerticalSeparatorImage);
}

void AppController::watchWindow(wxWindow* pWindow, std::function<void()> fnClear)
{
    if (pWindow == nullptr)
        return;
    // Several entries may name the same window, each with its own function, but the handler is
    // bound once. Two pointers to one window thus give two entries and a single call of
    // OnWindowDestroyed.
    const bool bBound = std::any_of(m_vWatchedWindows.begin(), m_vWatchedWindows.end(),
                                    [&](const SWatchedWindow& watched) { return watched.pWindow == pWindow; });
    if (!bBound)
        pWindow->Bind(wxEVT_DESTROY, &AppController::OnWindowDestroyed, this);
    m_vWatchedWindows.push_back({pWindow, std::move(fnClear)});
}

void AppController::OnWindowDestroyed(wxWindowDestroyEvent& event)
{
    // Lets other handlers of the same event run as well.
    event.Skip();
    // A child's destruction may reach its parent's handlers as well.
    wxObject* pGone = event.GetEventObject();
    // Entries are matched by the destroyed object itself, so a child's event leaves its parent's
    // entries in place. The partition keeps the order of both groups, and the functions run in the
    // order they were registered.
    auto it = std::stable_partition(m_vWatchedWindows.begin(), m_vWatchedWindows.end(),
                                    [&](const SWatchedWindow& watched) { return watched.pWindow != pGone; });
    std::vector<SWatchedWindow> vGone(std::make_move_iterator(it), std::make_move_iterator(m_vWatchedWindows.end()));
    // Erased before the functions run: they may then add or remove watched windows without
    // invalidating the loop below, which works on its own vector.
    m_vWatchedWindows.erase(it, m_vWatchedWindows.end());
    for (const SWatchedWindow& watched : vGone)
        watched.fnClear();
}
