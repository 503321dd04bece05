/*
 * Builds a frame around a single table and leaves its contents to a PluginsManagerController. The
 * table is a child window that the frame deletes, while the controller is owned through a
 * unique_ptr and only points to the table. Closing the frame normally just hides it, so one
 * instance can be shown and loaded many times.
 */
#include "PluginsManagerDialog.h"

#include "CancelOnEscape.h"
#include "PluginWindowClose.h"
#include "PluginsManagerController.h"
#include "WindowPlacement.h"

#include <wx/dataview.h>
#include <wx/sizer.h>

PluginsManagerDialog::PluginsManagerDialog()
    : wxFrame(nullptr, wxID_ANY, "Plugins Manager", wxDefaultPosition, wxSize(680, 320))
{
    // Single selection suits the controller, which asks for one selected row; variable line height
    // lets rows grow with wrapped descriptions.
    auto* pTable = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxDV_SINGLE | wxDV_ROW_LINES | wxDV_VARIABLE_LINE_HEIGHT);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pTable, 1, wxEXPAND);
    SetSizer(pSizer);
    m_pPluginsManagerController = std::make_unique<PluginsManagerController>(pTable);
    HideOnClose(*this);
    CloseOnEscape(this);
}

// Defined here because the unique_ptr needs the controller's complete type to delete it, and the
// header only declares that type.
PluginsManagerDialog::~PluginsManagerDialog() = default;

void PluginsManagerDialog::showWindow(wxWindow*)
{
    WindowPlacement::ShowOverMainWindow(this);
}

void PluginsManagerDialog::loadDialogInfo(std::vector<SPluginsManagerInfo> vPlugins)
{
    m_pPluginsManagerController->cleanTableview();
    for (const SPluginsManagerInfo& info : vPlugins)
        m_pPluginsManagerController->addPluginItem(info);
    m_pPluginsManagerController->updatePluginsList();
}
