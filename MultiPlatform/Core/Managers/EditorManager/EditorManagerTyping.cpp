#include "EditorManager.h"

#include "AutoCompletionP.h"
#include "EditorCommon.h"

AutoCompletionP* EditorManager::TypingEngine()
{
    const SEditorInfo* pView = FindView(m_iActiveEditorId);
    AutoCompletionP* pEngine = pView != nullptr ? GetEngine(pView->iLangID) : nullptr;
    return pEngine != nullptr && CommonInfo().bAutoCompEnable ? pEngine : nullptr;
}

bool EditorManager::OnChar(unsigned char ch)
{
    if (!m_bInitialized)
        return false;
    if (AutoCompletionP* pEngine = TypingEngine())
    {
        const char c = static_cast<char>(ch);
        pEngine->OnChar(c);
    }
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

bool EditorManager::OnUIUpdated(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    const SEditorInfo* pView = FindView(iEditorID);
    AutoCompletionP* pEngine = pView != nullptr ? GetEngine(pView->iLangID) : nullptr;
    if (pEngine != nullptr)
        pEngine->HighlightTags();
    return true;
}
