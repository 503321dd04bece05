/*
 * Shows plug-in errors in a tree whose rows are managed by PluginErrorsController. The frame is
 * built once, and closing it only hides it, so the tree keeps its contents until loadDialogInfo
 * replaces them.
 */
#include "PluginErrors.h"

#include "CancelOnEscape.h"
#include "PluginErrorsController.h"
#include "PluginWindowClose.h"
#include "WindowPlacement.h"

#include <wx/sizer.h>
#include <wx/treectrl.h>

PluginErrors::PluginErrors()
    : wxFrame(nullptr, wxID_ANY, "Plugin Errors", wxDefaultPosition, wxSize(480, 360))
{
    auto* pTree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_LINES_AT_ROOT | wxTR_SINGLE);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pTree, 1, wxEXPAND);
    SetSizer(pSizer);
    m_pPluginErrorsController = std::make_unique<PluginErrorsController>(pTree);
    // The controller prepares the tree before loadDialogInfo can add errors to it.
    m_pPluginErrorsController->initOutlineViewData();
    HideOnClose(*this);
    CloseOnEscape(this);
}

PluginErrors::~PluginErrors() = default;

// The window argument is ignored; placement is always over the main window.
void PluginErrors::showWindow(wxWindow*)
{
    WindowPlacement::ShowOverMainWindow(this);
}

void PluginErrors::loadDialogInfo(std::vector<SPluginErrorInfo> vErrors)
{
    // Wiped first so that a new load does not add to the previous errors.
    m_pPluginErrorsController->WipeOutlineView();
    for (const SPluginErrorInfo& info : vErrors)
        m_pPluginErrorsController->addErrorItem(info);
}
