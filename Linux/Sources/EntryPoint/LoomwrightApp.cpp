#include "LoomwrightApp.h"

#include <wx/frame.h>

wxIMPLEMENT_APP(LoomwrightApp);

bool LoomwrightApp::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    SetAppName("Loomwright");
    wxFrame* pFrame = new wxFrame(nullptr, wxID_ANY, "Loomwright", wxDefaultPosition, wxSize(1024, 700));
    pFrame->Show();
    SetTopWindow(pFrame);
    return true;
}
