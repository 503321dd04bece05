#pragma once

#include "PluginsRecords.h"

#include <wx/frame.h>

#include <memory>
#include <vector>

class PluginsManagerController;

// The plug-in manager window: the installed plug-ins in a table.
class PluginsManagerDialog : public wxFrame
{
public:
    PluginsManagerDialog();
    ~PluginsManagerDialog() override;

    // Shows and raises the window.
    void showWindow(wxWindow* pSender);
    // Replaces the rows; every box is ticked again.
    void loadDialogInfo(std::vector<SPluginsManagerInfo> vPlugins);

    PluginsManagerController& controller() const { return *m_pPluginsManagerController; }

private:
    std::unique_ptr<PluginsManagerController> m_pPluginsManagerController;
};
