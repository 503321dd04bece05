/*
 * Asks which project the current file should go to. setDialogInfo() stores the question and the
 * project names, and showWindow() copies them into the controls, which Window() creates on first
 * use. OK stores the chosen index and Cancel leaves it alone; both only hide the dialog, so the
 * same window serves the next request.
 */
#include "AddCurrentFileDialog.h"

#include "CoreText.h"
#include "WindowPlacement.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// Its controls' handlers reach the dialog, so the window goes at once.
AddCurrentFileDialog::~AddCurrentFileDialog()
{
    delete m_pWindow.get();
}

void AddCurrentFileDialog::setInterfaceId(int iInterfaceId)
{
    m_iInterfaceId = iInterfaceId;
}

// The file's name takes the placeholder's place; the text is never a format.
void AddCurrentFileDialog::setDialogInfo(const SShowAddToProjectDialog& record)
{
    m_pProjectsArray = record.vTexts;
    // An empty list leaves the earlier index in place; the range check in showWindow() then
    // selects nothing.
    if (!m_pProjectsArray.empty())
        m_iSelProject = 0;
    m_iFileId = record.iNumber;
    const size_t iSlash = record.sText.rfind('/');
    // "/src/main.cpp" has its last slash at 4, so the name starts at 5: "main.cpp". Text without a
    // slash is used whole.
    const std::string sName = iSlash == std::string::npos ? record.sText : record.sText.substr(iSlash + 1);
    m_pInfoText = "Which project do you want to add " + CoreText(sName) + " to?";
}

void AddCurrentFileDialog::showWindow()
{
    // Comes first because it creates the label and the choice used below.
    wxDialog& window = Window();
    // SetLabelText() shows an ampersand in a file name as it is, where SetLabel() would take it
    // for a mnemonic marker.
    m_pInfo->SetLabelText(m_pInfoText);
    // The window is reused, so the rows of the previous request have to go first.
    m_pProjects->Clear();
    for (const std::string& entry : m_pProjectsArray)
        m_pProjects->Append(CoreText(entry));
    if (m_iSelProject >= 0 && static_cast<size_t>(m_iSelProject) < m_pProjectsArray.size())
        m_pProjects->SetSelection(m_iSelProject);
    // Sized only now, as the question and the project names set the width needed.
    window.Fit();
    WindowPlacement::ShowOverMainWindow(&window);
}

void AddCurrentFileDialog::okClick()
{
    // With nothing selected the stored index stays as it was. The choice is null if the window was
    // never built.
    if (m_pProjects != nullptr && m_pProjects->GetSelection() != wxNOT_FOUND)
        m_iSelProject = m_pProjects->GetSelection();
    CloseWindow();
}

void AddCurrentFileDialog::cancelClick()
{
    CloseWindow();
}

void AddCurrentFileDialog::CloseWindow()
{
    if (wxDialog* pWindow = m_pWindow.get())
        pWindow->Hide();
}

wxDialog& AddCurrentFileDialog::Window()
{
    if (wxDialog* pWindow = m_pWindow.get())
        return *pWindow;
    auto* pWindow = new wxDialog(nullptr, wxID_ANY, "Add to Project");
    m_pWindow = pWindow;
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    m_pInfo = new wxStaticText(pWindow, wxID_ANY, wxEmptyString);
    pColumn->Add(m_pInfo, 0, wxALL, 12);
    m_pProjects = new wxChoice(pWindow, wxID_ANY);
    pColumn->Add(m_pProjects, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    auto* pCancel = new wxButton(pWindow, wxID_CANCEL, "Cancel");
    auto* pOk = new wxButton(pWindow, wxID_OK, "OK");
    pOk->SetDefault();
    pButtons->Add(pCancel, 0, wxRIGHT, 8);
    pButtons->Add(pOk);
    pColumn->Add(pButtons, 0, wxEXPAND | wxALL, 12);
    pWindow->SetSizerAndFit(pColumn);
    pOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { okClick(); });
    pCancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
    // The event is not skipped, so the close box hides the dialog just as Cancel does and the
    // default handling does not run.
    pWindow->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { cancelClick(); });
    return *pWindow;
}
