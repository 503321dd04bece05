#pragma once

#include "HeadlessAppController.h"

#include <wx/app.h>

class LoomwrightApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;

private:
    void StartCore();

    HeadlessAppController m_controller;
};

wxDECLARE_APP(LoomwrightApp);
