/*
 * Hosts one ScintillaQB in a top-level frame, inside a panel that lies on a background view. The
 * constructor creates both containers before it calls initScintillaEditor, which uses them as
 * parents. The document methods only keep an id, set the title, move the focus or close the
 * window; they load no text.
 */
#include "SepEditorController.h"

#include "BackgroundView.h"
#include "ScintillaQB.h"

#include <wx/panel.h>
#include <wx/sizer.h>

SepEditorController::SepEditorController() : wxFrame(nullptr, wxID_ANY, "", wxDefaultPosition, wxSize(600, 500))
{
    m_pEditorBackView = new BackgroundView(this);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pEditorBackView, 1, wxEXPAND);
    SetSizer(pSizer);
    m_pEditorBox = new wxPanel(m_pEditorBackView);
    Bind(wxEVT_CLOSE_WINDOW, &SepEditorController::OnClose, this);
    initScintillaEditor();
}

void SepEditorController::initScintillaEditor()
{
    // A second call keeps the existing view, so neither the view nor its sizers are built twice.
    if (m_pEditor != nullptr)
        return;
    m_pEditor = new ScintillaQB(m_pEditorBox);
    // From the constructor this hands over the initial id, 0; setEditorId later updates the frame
    // and the view together.
    m_pEditor->setEditorId(m_iEditorId);
    m_pEditor->setEditorBox(m_pEditorBox);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pEditor, 1, wxEXPAND | wxRIGHT | wxBOTTOM, 2);
    m_pEditorBox->SetSizer(pSizer);
    // The box covers its background view.
    auto* pBackSizer = new wxBoxSizer(wxVERTICAL);
    pBackSizer->Add(m_pEditorBox, 1, wxEXPAND);
    m_pEditorBackView->SetSizer(pBackSizer);
    Layout();
}

void SepEditorController::setEditorId(int iEditorId)
{
    m_iEditorId = iEditorId;
    if (m_pEditor != nullptr)
        m_pEditor->setEditorId(iEditorId);
}

void SepEditorController::setEditorFocus()
{
    if (m_pEditor != nullptr)
        m_pEditor->SetFocus();
}

void SepEditorController::selectDocWithId(int iDocId)
{
    m_iDocId = iDocId;
    setEditorFocus();
}

void SepEditorController::addDocWithId(int iDocId, const std::string& label)
{
    m_iDocId = iDocId;
    SetTitle(wxString::FromUTF8(label));
}

void SepEditorController::updateDocWithId(int iDocId, const std::string& label)
{
    // Only the id last added or selected may change the title; a label for another document is
    // dropped.
    if (iDocId == m_iDocId)
        SetTitle(wxString::FromUTF8(label));
}

void SepEditorController::closeDocWithId(int)
{
    // The forced close cannot be vetoed, so OnClose goes on to Destroy. The id is not looked at:
    // closing any document closes the window.
    Close(true);
}

// The close button never closes the window; the program's exit still does.
void SepEditorController::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto())
    {
        event.Veto();
        return;
    }
    // For a frame, Destroy delays the deletion until pending events are handled, so it can be
    // called from the frame's own handler.
    Destroy();
}
