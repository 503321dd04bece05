#include "AppController.h"

#include "BackgroundView.h"
#include "ClipboardWatch.h"
#include "EditorFocusIndicator.h"
#include "EditorPrintout.h"
#include "FloatingTextDialog.h"
#include "ScintillaQB.h"
#include "SepEditorController.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace
{
constexpr int kCanPaste = 2173; // SCI_CANPASTE

// An editor view with its focus strip under it, in the box the layout made
// for it, or in a box of its own inside the area when the layout made none.
ScintillaQB* BuildEditorInBox(wxWindow& area, int iEditorId, int iInterfaceId, wxWindow*& rBox,
                              EditorFocusIndicator*& rStrip)
{
    if (rBox == nullptr)
    {
        rBox = new wxPanel(&area);
        if (area.GetSizer() == nullptr)
            area.SetSizer(new wxBoxSizer(wxVERTICAL));
        area.GetSizer()->Add(rBox, 1, wxEXPAND);
    }
    if (rBox->GetSizer() == nullptr)
        rBox->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* pView = new ScintillaQB(rBox);
    pView->setEditorId(iEditorId);
    pView->setInterfaceId(iInterfaceId);
    pView->setEditorBox(rBox);
    rStrip = new EditorFocusIndicator(rBox);
    rBox->GetSizer()->Add(pView, 1, wxEXPAND);
    rBox->GetSizer()->Add(rStrip, 0, wxEXPAND);
    rBox->Layout();
    area.Layout();
    return pView;
}
} // namespace

// On the path of every message of the core: a few comparisons, one look-up for
// a separate window, nothing allocated. The window's two ids come first, so
// they win over an equal index of a separate window. Whether a view can paste
// is answered from the clipboard watch: the component would ask the clipboard
// in a nested event loop, in which a page's click could reach the editors.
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
    if (message == kCanPaste)
        return !pView->GetReadOnly() && ClipboardWatch::HasText() ? 1 : 0;
    if (message == ScintillaQB::kColourise)
        return static_cast<long>(pView->colourise(static_cast<wxUIntPtr>(wParam), static_cast<wxIntPtr>(lParam)));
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

// Each view is built once, when the core has created its editor, and only in
// an area the window has.
void AppController::initScintillaMainEditor()
{
    if (buildEditorView(m_pEditor, m_pMainEditorView, m_pMainEditorBackView, m_iMainEditorId, m_pMainEditorBox,
                        m_pMainEditorFocusIndicator))
        showMainEditor();
}

void AppController::initScintillaEditor2()
{
    if (buildEditorView(m_pEditor2, m_pEditor2View, m_pEditor2BackView, m_iEditor2Id, m_pEditor2Box,
                        m_pEditor2FocusIndicator))
        showEditor2();
}

bool AppController::buildEditorView(ScintillaQB*& rEditor, wxWindow* pAreaView, wxWindow* pBackView, int iEditorId,
                                    wxWindow*& rBox, EditorFocusIndicator*& rStrip)
{
    if (rEditor != nullptr || pAreaView == nullptr)
        return false;
    rEditor = BuildEditorInBox(pBackView != nullptr ? *pBackView : *pAreaView, iEditorId, m_iInterfaceId, rBox, rStrip);
    clearOnDestroy(rEditor);
    clearOnDestroy(rBox);
    clearOnDestroy(rStrip);
    return true;
}

// The print dialog runs once the core's call has returned, never inside it;
// a view destroyed meanwhile takes its pending print with it.
void AppController::printEditor(ScintillaQB& editor)
{
    ScintillaQB* pEditor = &editor;
    editor.CallAfter([pEditor] { EditorPrintout::printWithDialog(*pEditor, wxGetTopLevelParent(pEditor)); });
}

void AppController::showFloatingTextDialogWithParams(const SShowFloatingTextDialog& request)
{
    if (m_pFloatingTextDialog == nullptr)
    {
        m_pFloatingTextDialog = new FloatingTextDialog(m_pMainWindow);
        clearOnDestroy(m_pFloatingTextDialog);
    }
    m_pFloatingTextDialog->setInterfaceID(request.iInterfaceId);
    m_pFloatingTextDialog->Show();
    m_pFloatingTextDialog->setEmbeddedText(request.sText);
}
