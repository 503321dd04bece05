/*
 * Passes typing events on to the completion engine of the active view's language. Each handler
 * fails before initialization and otherwise returns true, whether or not an engine took the event.
 * They all get the engine from TypingEngine, so the completion setting and the choice of language
 * are checked in one place.
 */
#include "EditorManager.h"

#include "AutoCompletionP.h"
#include "EditorCommon.h"

AutoCompletionP* EditorManager::TypingEngine()
{
    const SEditorInfo* pView = FindView(m_iActiveEditorId);
    AutoCompletionP* pEngine = pView != nullptr ? GetEngine(pView->iLangID) : nullptr;
    // Null when the active view is unknown, its language has no engine or completion is switched
    // off; callers then skip the event.
    return pEngine != nullptr && CommonInfo().bAutoCompEnable ? pEngine : nullptr;
}

bool EditorManager::StepOverInsertedBrace(int iEditorID, bool& bStepped)
{
    if (!m_bInitialized)
        return false;
    // Cleared before the early returns below, so a caller never reads an old value as a step that
    // was made.
    bStepped = false;
    // The engine works on the active view, which is the one typed in.
    if (iEditorID != m_iActiveEditorId)
        return true;
    if (AutoCompletionP* pEngine = TypingEngine())
        bStepped = pEngine->StepOverInsertedBrace();
    return true;
}

bool EditorManager::OnDelete()
{
    if (!m_bInitialized)
        return false;
    if (AutoCompletionP* pEngine = TypingEngine())
        pEngine->OnDelete();
    return true;
}

bool EditorManager::ProcessTextModified(bool bForced)
{
    if (!m_bInitialized)
        return false;
    if (AutoCompletionP* pEngine = TypingEngine())
        pEngine->ProcessTextModified(bForced);
    return true;
}

bool EditorManager::OnAutoSelection(const std::string& sWord)
{
    if (!m_bInitialized)
        return false;
    if (AutoCompletionP* pEngine = TypingEngine())
        pEngine->OnAutoSelection(sWord);
    return true;
}

bool EditorManager::OnMultipleAutoSelection(const std::string& sWord, bool bIsLast, bool bIsFirst)
{
    if (!m_bInitialized)
        return false;
    if (AutoCompletionP* pEngine = TypingEngine())
        pEngine->OnMultipleAutoSelection(sWord, bIsLast, bIsFirst);
    return true;
}
