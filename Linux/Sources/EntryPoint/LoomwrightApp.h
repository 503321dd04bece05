/*
 * Starts the core before the main window and keeps the controller that takes its reports.
 */
#pragma once

#include "HeadlessAppController.h"

#include <wx/app.h>

class LoomwrightApp : public wxApp
{
public:
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

private:
    bool StartCore();

    HeadlessAppController m_controller;
    bool m_bCoreStarted = false;
};

wxDECLARE_APP(LoomwrightApp);
