#include "AppController.h"

#include "ScintillaQB.h"
#include "SepEditorController.h"

// On the path of every message of the core: two comparisons, one look-up for
// a separate window, nothing allocated. The window's two ids come first, so
// they win over an equal index of a separate window.
long AppController::sendScintilla(int editorId, int message, long wParam, long lParam)
{
    ScintillaQB* pView = nullptr;
    if (editorId == m_iMainEditorId)
        pView = m_pEditor;
    else if (editorId == m_iEditor2Id)
        pView = m_pEditor2;
    else if (static_cast<unsigned>(editorId) < m_pSepEditors.size() && m_pSepEditors[editorId] != nullptr)
        pView = m_pSepEditors[editorId]->editor();
    // A view not built yet answers as a missing one does.
    if (pView == nullptr)
        return -1;
    return static_cast<long>(pView->SendMsg(message, static_cast<wxUIntPtr>(wParam), static_cast<wxIntPtr>(lParam)));
}

void AppController::openExternalWindow(int editorId)
{
    SepEditorController* pWindow = nullptr;
    if (editorId >= 0 && static_cast<size_t>(editorId) < m_pSepEditors.size())
    {
        pWindow = m_pSepEditors[editorId];
    }
    else
    {
        pWindow = new SepEditorController();
        const size_t uIndex = m_pSepEditors.size();
        m_pSepEditors.push_back(pWindow);
        // The relay must never reach a window that is gone.
        watchWindow(pWindow, [this, uIndex] { m_pSepEditors[uIndex] = nullptr; });
    }
    if (pWindow == nullptr)
        return;
    pWindow->setEditorId(editorId);
    pWindow->Show();
}
