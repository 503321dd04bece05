#include "LoomwrightApp.h"

#include "MasterBinder.h"

#include <wx/frame.h>

wxIMPLEMENT_APP(LoomwrightApp);

bool LoomwrightApp::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    SetAppName("Loomwright");
    StartCore();
    wxFrame* pFrame = new wxFrame(nullptr, wxID_ANY, "Loomwright", wxDefaultPosition, wxSize(1024, 700));
    pFrame->Show();
    SetTopWindow(pFrame);
    return true;
}

// Settings, user folders and the first window's model. A settings file that
// cannot be opened has been reported on standard error; the rest still runs.
void LoomwrightApp::StartCore()
{
    MasterBinder* pMaster = MasterBinder::GetInstance();
    pMaster->InitPreInterface();
    pMaster->SetInterfacePointer(&m_controller);
    pMaster->InitPostInterface();
}

int LoomwrightApp::OnExit()
{
    MasterBinder::GetInstance()->Done();
    MasterBinder::ReleaseInstance();
    return wxApp::OnExit();
}
