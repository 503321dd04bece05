#pragma once

#include <wx/app.h>

class LoomwrightApp : public wxApp
{
public:
    bool OnInit() override;
};

wxDECLARE_APP(LoomwrightApp);
