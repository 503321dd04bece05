// The yardstick of the start-up benchmark: the least wx program with the two
// heavy controls the editor's main window holds.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stc/stc.h>
#include <wx/webview.h>

namespace
{
class ReferenceApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxFrame* pFrame = new wxFrame(nullptr, wxID_ANY, "Startup reference", wxDefaultPosition, wxSize(1024, 700));
        wxBoxSizer* pSizer = new wxBoxSizer(wxHORIZONTAL);
        pSizer->Add(new wxStyledTextCtrl(pFrame, wxID_ANY), 1, wxEXPAND);
        pSizer->Add(wxWebView::New(pFrame, wxID_ANY, "about:blank"), 1, wxEXPAND);
        pFrame->SetSizer(pSizer);
        pFrame->Show();
        return true;
    }
};
} // namespace

wxIMPLEMENT_APP(ReferenceApp);
