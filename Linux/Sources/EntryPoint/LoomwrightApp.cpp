#include "LoomwrightApp.h"

#include "MasterBinder.h"

#include <wx/frame.h>

wxIMPLEMENT_APP(LoomwrightApp);

bool LoomwrightApp::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    SetAppName("Loomwright");
    m_bCoreStarted = StartCore();
    if (!m_bCoreStarted)
        return true;
    wxFrame* pFrame = new wxFrame(nullptr, wxID_ANY, "Loomwright", wxDefaultPosition, wxSize(1024, 700));
    pFrame->Show();
    SetTopWindow(pFrame);
    return true;
}

// Without its settings the editor cannot work: it ends at once, and OnExit
// still releases what the first phase made. The reason is on standard error.
int LoomwrightApp::OnRun()
{
    return m_bCoreStarted ? wxApp::OnRun() : 1;
}

// Settings, user folders and the first window's model.
bool LoomwrightApp::StartCore()
{
    MasterBinder* pMaster = MasterBinder::GetInstance();
    if (!pMaster->InitPreInterface())
        return false;
    pMaster->SetInterfacePointer(&m_controller);
    pMaster->InitPostInterface();
    return true;
}

int LoomwrightApp::OnExit()
{
    MasterBinder::GetInstance()->Done();
    MasterBinder::ReleaseInstance();
    return wxApp::OnExit();
}
