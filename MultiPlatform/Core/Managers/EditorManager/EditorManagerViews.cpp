// Which view shows which file, which view is active, and the focus.
#include "EditorManager.h"

#include "ScintillaConstants.h"

// The id is stored before the two refreshes, so that they can find the new language in the view's
// record.
bool EditorManager::SetLangId(int iEditorID, int iLangID)
{
    SEditorInfo* pView = m_bInitialized ? FindView(iEditorID) : nullptr;
    if (pView == nullptr)
        return false;
    pView->iLangID = iLangID;
    RefreshLangSetts(iEditorID);
    RefreshMixedSetts(iEditorID);
    return true;
}

// An unknown view is not an error here: the call returns true with file id -1, so callers must
// test the id. The getters for a window's editors and for the active view pass this on.
bool EditorManager::GetFileID(int iEditorID, int& iFileID)
{
    if (!m_bInitialized)
        return false;
    const SEditorInfo* pView = FindView(iEditorID);
    iFileID = pView != nullptr ? pView->iFileID : -1;
    return true;
}

bool EditorManager::SetFileID(int iEditorID, int iFileID)
{
    SEditorInfo* pView = m_bInitialized ? FindView(iEditorID) : nullptr;
    if (pView == nullptr)
        return false;
    pView->iFileID = iFileID;
    return true;
}

bool EditorManager::GetEditor1FileID(int iInterfaceID, int& iFileID)
{
    return m_bInitialized && GetFileID(WindowEditorID(iInterfaceID, true), iFileID);
}

bool EditorManager::GetEditor2FileID(int iInterfaceID, int& iFileID)
{
    return m_bInitialized && GetFileID(WindowEditorID(iInterfaceID, false), iFileID);
}

bool EditorManager::GetActiveEditorFileID(int& iFileID)
{
    return GetFileID(m_iActiveEditorId, iFileID);
}

bool EditorManager::GetEditorType(int iEditorID, EEM_EditorType& eType)
{
    const SEditorInfo* pView = m_bInitialized ? FindView(iEditorID) : nullptr;
    if (pView == nullptr)
        return false;
    eType = pView->eType;
    return true;
}

bool EditorManager::GetActiveEditorType(EEM_EditorType& eType)
{
    return GetEditorType(m_iActiveEditorId, eType);
}

// bMain is written only when the active view is known. Otherwise it keeps the caller's value
// although the result is true, so it should be set before the call.
bool EditorManager::IsActiveMain(bool& bMain)
{
    if (!m_bInitialized)
        return false;
    EEM_EditorType eType = EEM_MainEditor;
    if (GetActiveEditorType(eType))
        bMain = eType == EEM_MainEditor;
    return true;
}

bool EditorManager::SetActiveEditorID(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    m_iActiveEditorId = iEditorID;
    return true;
}

bool EditorManager::GetActiveEditorID(int& iEditorID)
{
    if (!m_bInitialized)
        return false;
    iEditorID = m_iActiveEditorId;
    return true;
}

bool EditorManager::OnEditorActivate(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    // Set before the refresh and the caret report, so that whatever they lead to already sees this
    // view as the active one.
    m_iActiveEditorId = iEditorID;
    SSetFocusIndicator indicator{iEditorID, true};
    Refresh(EEM_SetFocusIndicator, &indicator);
    // The view that takes the keyboard may report no update of its own.
    ReportCaret(iEditorID);
    return true;
}

// Clears the active view whatever iEditorID is. When the focus moves from one view to another,
// this must therefore run before OnEditorActivate, or the new view's id is lost.
bool EditorManager::OnEditorDeActivate(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    m_iActiveEditorId = -1;
    RefreshWithId(EEM_HideAutoComp, iEditorID);
    SSetFocusIndicator indicator{iEditorID, false};
    Refresh(EEM_SetFocusIndicator, &indicator);
    return true;
}

bool EditorManager::SetActiveEditor1(int iInterfaceID)
{
    return FocusWindowEditor(iInterfaceID, true);
}

bool EditorManager::SetActiveEditor2(int iInterfaceID)
{
    return FocusWindowEditor(iInterfaceID, false);
}

// Gives the keyboard to one of the window's two editors and puts its caret on the first line, so
// an earlier caret position is not kept. Fails when the window has no such editor.
bool EditorManager::FocusWindowEditor(int iInterfaceID, bool bMain)
{
    int iEditorID = m_bInitialized ? WindowEditorID(iInterfaceID, bMain) : -1;
    if (iEditorID == -1)
        return false;
    Refresh(EEM_FocusEditor, &iEditorID);
    Ask(iEditorID, SCI_GOTOLINE, 0);
    return true;
}

bool EditorManager::SetFocus(int iEditorID, bool bFlag)
{
    if (!m_bInitialized)
        return false;
    // Sets the focus flag inside Scintilla, which governs how the view draws itself; moving the
    // keyboard focus is what EEM_FocusEditor is for.
    Ask(iEditorID, SCI_SETFOCUS, bFlag, bFlag);
    return true;
}

bool EditorManager::SetFocusEditor1(int iInterfaceID, bool bFlag)
{
    int iEditorID = m_bInitialized ? WindowEditorID(iInterfaceID, true) : -1;
    return iEditorID != -1 && SetFocus(iEditorID, bFlag);
}

bool EditorManager::SetFocusEditor2(int iInterfaceID, bool bFlag)
{
    int iEditorID = m_bInitialized ? WindowEditorID(iInterfaceID, false) : -1;
    return iEditorID != -1 && SetFocus(iEditorID, bFlag);
}

bool EditorManager::PrintCurContent()
{
    if (!m_bInitialized)
        return false;
    // A copy, because Refresh takes an address and a receiver should not be able to change the
    // active id through it.
    int iEditorID = m_iActiveEditorId;
    Refresh(EEM_PrintEditor, &iEditorID);
    return true;
}
