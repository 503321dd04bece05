#pragma once

#include "PluginManagerNode.h"
#include "PluginsRecords.h"

#include <wx/colour.h>
#include <wx/variant.h>
#include <wx/vector.h>

#include <vector>

class wxDataViewColumn;
class wxDataViewEvent;
class wxDataViewListCtrl;

// The table of the plug-in manager window. Its buttons only write a line to
// standard output: nothing here acts on a plug-in.
class PluginsManagerController
{
public:
    enum EPMC_Column
    {
        EPMC_Name = 0,
        EPMC_Status,
        EPMC_Desc,
        EPMC_Active,
        EPMC_Launch,
    };

    explicit PluginsManagerController(wxDataViewListCtrl* pTable);

    void cleanTableview();
    void addPluginItem(const SPluginsManagerInfo& info);
    void updatePluginsList();
    // The "Go!" button and the "Enabled" box of the selected row.
    void launchClick() const;
    void enableClick() const;
    // The box of a row was set to bEnabled by the user.
    void setActive(int iRow, bool bEnabled);

    // The colour of "Valid": white while its row is selected.
    static wxColour StatusColour(bool bSelected);
    static wxString NameValue(const std::string& sName);
    // The table's values of a row, column by column.
    static wxVector<wxVariant> RowValues(const PluginManagerNode& node);

    const std::vector<PluginManagerNode>& plugins() const { return m_pPluginsArray; }
    wxDataViewListCtrl* tableView() const { return m_pPluginsManagerTableView; }

private:
    void OnValueChanged(wxDataViewEvent& event);
    void wrapDescriptions();
    const PluginManagerNode* selectedNode() const;

    std::vector<PluginManagerNode> m_pPluginsArray;
    wxDataViewListCtrl* m_pPluginsManagerTableView;
    wxDataViewColumn* m_pDescriptionColumn = nullptr;
    int m_iDescriptionWidth = -1;
};
