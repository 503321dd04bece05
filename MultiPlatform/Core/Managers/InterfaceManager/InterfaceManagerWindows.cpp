// The open-files and preferences windows, activation and focus.
#include "InterfaceManager.h"

#include "EditorBinder.h"
#include "InterfaceManagerBinders.h"
#include "ProjectBinder.h"
#include "SettingsBinder.h"

using InterfaceManagerBinders::Ask;
using InterfaceManagerBinders::Find;

namespace
{
// Gives an empty list when no ProjectBinder is found, so the dialog can still be shown or
// refreshed.
std::vector<SFileInfoExtForOpenFiles> OpenEditableFiles()
{
    std::vector<SFileInfoExtForOpenFiles> vFiles;
    if (ProjectBinder* pProject = Find<ProjectBinder>())
        pProject->GetAllOpenEditableFiles(vFiles);
    return vFiles;
}
} // namespace

bool InterfaceManager::ShowOpenFilesDialog()
{
    if (!m_bInitialized)
        return false;
    BringUp();
    // The record stays on this stack frame, so the receiver must copy what it wants to keep before
    // Send returns.
    SShowOpenFilesDialog dialog;
    dialog.iInterfaceId = m_iActiveInterfaceId;
    dialog.bSplitHorizontal = m_bEditorSplitHorizontal;
    dialog.vFiles = OpenEditableFiles();
    Send(EIM_ShowOpenFilesDialog, &dialog);
    // The flag is what later clicks, refreshes and focus queries go by; without it they would
    // treat the window as hidden.
    m_bOpenFilesDialogShowed = true;
    return true;
}

// A toggle: a shown window that has the focus closes; one without it takes it.
bool InterfaceManager::ShowOpenFilesClick()
{
    if (!m_bInitialized)
        return false;
    if (!m_bOpenFilesDialogShowed)
        return ShowOpenFilesDialog();
    // Starts as false so that a query the interface leaves unanswered counts as not focussed; the
    // window is then given the focus instead of being closed.
    bool bFocussed = false;
    Send(EIM_IsOpenFilesDialogFocussed, &bFocussed);
    if (bFocussed)
    {
        Send(EIM_CloseOpenFilesDialog);
        m_bOpenFilesDialogShowed = false;
    }
    else
    {
        Send(EIM_FocusOpenFilesDialog);
    }
    return true;
}

bool InterfaceManager::CloseOpenFilesDialog()
{
    if (!m_bInitialized)
        return false;
    Send(EIM_CloseOpenFilesDialog);
    m_bOpenFilesDialogShowed = false;
    return true;
}

// Only records the state and sends no report, so the caller must already know whether the window
// is there.
bool InterfaceManager::SetOpenFilesDialogIsShowed(bool bShowed)
{
    if (!m_bInitialized)
        return false;
    m_bOpenFilesDialogShowed = bShowed;
    return true;
}

// A hidden window is no failure: nothing is collected or sent, and the answer is still true.
bool InterfaceManager::RefreshOpenFilesDialog()
{
    if (!m_bInitialized)
        return false;
    if (m_bOpenFilesDialogShowed)
    {
        std::vector<SFileInfoExtForOpenFiles> vFiles = OpenEditableFiles();
        Send(EIM_RefreshOpenFilesDialog, &vFiles);
    }
    return true;
}

// The return value says whether the question could be put, and bAnswer holds the result. Before
// initialization bAnswer keeps the caller's value.
bool InterfaceManager::IsOpenFilesDialogShowedAndFocussed(bool& bAnswer)
{
    if (!m_bInitialized)
        return false;
    if (m_bOpenFilesDialogShowed)
        Send(EIM_IsOpenFilesDialogFocussed, &bAnswer);
    else
        bAnswer = false;
    return true;
}

bool InterfaceManager::ShowPreferencesDialog()
{
    if (!m_bInitialized)
        return false;
    // The flag below is set only after the settings binder agrees, so a refused dialog is not
    // taken for a shown one.
    if (!Ask<SettingsBinder>([&](SettingsBinder& b) { return b.OnPreferences(m_bEditorSplitHorizontal); }))
        return false;
    m_bPreferencesDialogShowed = true;
    return true;
}

// Unlike CloseOpenFilesDialog this sends nothing to the interface; it only clears the flag that
// the focus query depends on.
bool InterfaceManager::ClosePreferencesDialog()
{
    if (!m_bInitialized)
        return false;
    m_bPreferencesDialogShowed = false;
    return true;
}

bool InterfaceManager::IsPreferencesDialogShowedAndFocussed(bool& bAnswer)
{
    if (!m_bInitialized)
        return false;
    if (m_bPreferencesDialogShowed)
        Send(EIM_IsPreferencesDialogFocussed, &bAnswer);
    else
        bAnswer = false;
    return true;
}

bool InterfaceManager::OnInterfaceActivate(int iInterfaceId)
{
    if (!m_bInitialized)
        return false;
    // Stored before the project is brought up to date, and kept even if no ProjectBinder is found;
    // ShowOpenFilesDialog and SetFocusEditor read it later.
    m_iActiveInterfaceId = iInterfaceId;
    if (ProjectBinder* pProject = Find<ProjectBinder>())
    {
        pProject->CheckForUpdateFilesFromFileSystem();
        pProject->UpdateMissingItemsInProjectArea();
        pProject->UpdateNewItemsInProjectArea();
    }
    return true;
}

bool InterfaceManager::OnEditorActivate(int iInterfaceId, int iEditorId)
{
    if (!m_bInitialized)
        return false;
    m_iActiveInterfaceId = iInterfaceId;
    // The editor binder goes first, and if it refuses, the project binder is not told. The active
    // interface id has changed by then and is not put back.
    if (!Ask<EditorBinder>([&](EditorBinder& b) { return b.OnEditorActivate(iEditorId); }))
        return false;
    return Ask<ProjectBinder>([&](ProjectBinder& b) { return b.OnEditorActivate(iInterfaceId, iEditorId); });
}

// Leaves m_iActiveInterfaceId alone, so the last activated interface remains the target until
// another one is activated.
bool InterfaceManager::OnEditorDeActivate(int, int iEditorId)
{
    if (!m_bInitialized)
        return false;
    return Ask<EditorBinder>([&](EditorBinder& b) { return b.OnEditorDeActivate(iEditorId); });
}

bool InterfaceManager::SetFocusProjectArea()
{
    if (!m_bInitialized)
        return false;
    BringUp();
    Send(EIM_FocusProjectArea);
    return true;
}

bool InterfaceManager::SetFocusPreviewWindow()
{
    if (!m_bInitialized)
        return false;
    BringUp();
    Send(EIM_FocusPreview);
    return true;
}

bool InterfaceManager::SetFocusMainEditorWindow()
{
    if (!m_bInitialized)
        return false;
    BringUp();
    Send(EIM_FocusMainEditor);
    return true;
}

bool InterfaceManager::SetFocusSecondaryEditor()
{
    if (!m_bInitialized)
        return false;
    BringUp();
    Send(EIM_FocusEditor2);
    return true;
}

bool InterfaceManager::SetFocusEditor(int iEditorId)
{
    if (!m_bInitialized)
        return false;
    // The main editor's id is looked up for the active interface, with -1 standing if no
    // ProjectBinder is found. If the main editor is 3, then 3 focusses the main window and 5 the
    // secondary editor. An id that matches nothing also ends at the secondary editor, as there is
    // no third case.
    int iMainEditorId = -1;
    if (ProjectBinder* pProject = Find<ProjectBinder>())
        pProject->GetMainEditorID(m_iActiveInterfaceId, iMainEditorId);
    if (iMainEditorId == iEditorId)
        return SetFocusMainEditorWindow();
    return SetFocusSecondaryEditor();
}
