#pragma once

#include "PluginsRecords.h"

#include <wx/frame.h>

#include <memory>
#include <vector>

class PluginErrorsController;

// The plug-in errors window: the plug-ins the last installation refused.
class PluginErrors : public wxFrame
{
public:
    PluginErrors();
    ~PluginErrors() override;

    // Shows and raises the window.
    void showWindow(wxWindow* pSender);
    // Replaces the list shown.
    void loadDialogInfo(std::vector<SPluginErrorInfo> vErrors);

    PluginErrorsController& controller() const { return *m_pPluginErrorsController; }

private:
    std::unique_ptr<PluginErrorsController> m_pPluginErrorsController;
};
