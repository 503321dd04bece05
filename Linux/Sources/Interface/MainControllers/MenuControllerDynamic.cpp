// The menus built at run time: Open Recent, Plug-ins, and the Upload title.
#include "MenuController.h"

#include "CoreText.h"
#include "CustomMenuItem.h"
#include "InterfaceBinder.h"
#include "MainMenu.h"
#include "MenuQueries.h"
#include "MenuShortcuts.h"
#include "RemoteBinder.h"
#include "ServersInfo.h"
#include "SettingsBinder.h"

#include <wx/menu.h>

#include <algorithm>

namespace
{
// Gives null until the binder exists, so callers test the result before each use.
InterfaceBinder* MenuCore()
{
    return InterfaceBinder::HasInstance() ? InterfaceBinder::GetThis() : nullptr;
}

// Tells manageOpenRecentState whether a fixed row is present. The tags in the row list are 0 for
// the Projects header, 1 for a project, 2 for the separator, 3 for the Files header and 4 for a
// file.
bool HasTag(const std::vector<MenuController::SRecentRow>& vRows, int iTag)
{
    return std::any_of(vRows.begin(), vRows.end(), [iTag](const MenuController::SRecentRow& row) { return row.iTag == iTag; });
}
} // namespace

// Makes outside text fit for a wx label. A tab would start the shortcut part and a single & would
// mark a mnemonic, so control characters become spaces and & is doubled: "R&D<tab>x" comes out as
// "R&&D x". A shortcut must therefore be added after this call, as its tab would be lost here.
wxString MenuController::menuTitle(const std::string& text)
{
    wxString title = CoreText(text);
    for (auto it = title.begin(); it != title.end(); ++it)
        if (*it < ' ' || *it == 127)
            *it = ' ';
    title.Replace("&", "&&");
    // wx refuses an item without a title.
    return title.empty() ? wxString(" ") : title;
}

// ---- Open Recent ---------------------------------------------------------------------

void MenuController::initRecentProjects()
{
    // The three fixed rows set the order of the menu: projects go in after row 0, files after row
    // 3. replaceRecentRows finds its place by these headers, so this has to run before a list is
    // set.
    m_vRecentRows = {{0, TranslatedText(27, "Projects"), std::string(), false},
                     {2, std::string(), std::string(), false},
                     {3, TranslatedText(28, "Files"), std::string(), false}};
    rebuildRecentMenu();
}

// The list's last entry is shown first, right below its header.
void MenuController::replaceRecentRows(int iTag, int iHeaderTag, std::vector<SRecentRow> vRows)
{
    // The old rows of this kind go first, so a new list replaces the former one and an empty list
    // clears it. Rows of the other kind stay.
    m_vRecentRows.erase(std::remove_if(m_vRecentRows.begin(), m_vRecentRows.end(),
                                       [iTag](const SRecentRow& row) { return row.iTag == iTag; }),
                        m_vRecentRows.end());
    auto header = std::find_if(m_vRecentRows.begin(), m_vRecentRows.end(),
                               [iHeaderTag](const SRecentRow& row) { return row.iTag == iHeaderTag; });
    // The reverse iterators turn the order round: projects A, B, C give the rows header, C, B, A.
    // Without the header row nothing is inserted.
    if (!vRows.empty() && header != m_vRecentRows.end())
        m_vRecentRows.insert(header + 1, vRows.rbegin(), vRows.rend());
    // Counted after the insertion, so the total covers both kinds. With 3 projects in place and 2
    // new files, iTotal is 5 and iCount is 2, which leaves 3 for the projects.
    const int iTotal = static_cast<int>(std::count_if(m_vRecentRows.begin(), m_vRecentRows.end(),
                                                      [](const SRecentRow& row) { return row.iTag == 1 || row.iTag == 4; }));
    const int iCount = static_cast<int>(vRows.size());
    if (iTag == 1)
        manageOpenRecentState(iTotal, iTotal - iCount, iCount);
    else
        manageOpenRecentState(iTotal, iCount, iTotal - iCount);
    // Comes last because the menu is drawn from the bHidden flags that manageOpenRecentState has
    // just set.
    rebuildRecentMenu();
}

void MenuController::setRecentProjects(const RecentProjectList& projects)
{
    // The path travels in the tool tip field, from which recentProjectItemClick takes it when the
    // row is chosen.
    std::vector<SRecentRow> vRows;
    for (const RecentProject& project : projects)
        vRows.push_back({1, project.ProjectName, project.ProjectPath, false});
    replaceRecentRows(1, 0, std::move(vRows));
}

void MenuController::setRecentFiles(const RecentFileList& files)
{
    std::vector<SRecentRow> vRows;
    for (const RecentFile& file : files)
        vRows.push_back({4, file.ToShow, file.ToOpen, false});
    replaceRecentRows(4, 3, std::move(vRows));
}

// Hides a header whose list is empty, and the separator unless both lists have entries. With 3
// projects and no files, the Projects header stays while the separator and the Files header are
// hidden.
void MenuController::manageOpenRecentState(int iTotal, int iFiles, int iProjects)
{
    // Does nothing until the three fixed rows are present, so the parent item's enabling is left
    // alone as well.
    if (!HasTag(m_vRecentRows, 0) || !HasTag(m_vRecentRows, 3) || !HasTag(m_vRecentRows, 2))
        return;
    if (m_pRecentProjectsMenuItem != nullptr)
        m_pRecentProjectsMenuItem->Enable(iTotal >= 1);
    for (SRecentRow& row : m_vRecentRows)
    {
        if (row.iTag == 3)
            row.bHidden = iFiles == 0;
        else if (row.iTag == 0)
            row.bHidden = iProjects == 0;
        else if (row.iTag == 2)
            row.bHidden = iFiles == 0 || iProjects == 0;
    }
}

// wx menus cannot hide an item: the sub-menu is made again from the rows.
void MenuController::rebuildRecentMenu()
{
    if (m_pRecentProjectsMenu == nullptr)
        return;
    // Destroy takes the item out of the menu and deletes it, so position 0 holds the next one each
    // time until none is left.
    while (m_pRecentProjectsMenu->GetMenuItemCount() > 0)
        m_pRecentProjectsMenu->Destroy(m_pRecentProjectsMenu->FindItemByPosition(0));
    // An item's id is EMM_RecentFirst plus its row index, and hidden rows and the separator use up
    // an index too. With rows 0, C, B, the entry B gets EMM_RecentFirst + 2. Rows past
    // EMM_RecentLast are not shown.
    for (size_t i = 0; i < m_vRecentRows.size() && EMM_RecentFirst + static_cast<int>(i) <= EMM_RecentLast; ++i)
    {
        const SRecentRow& row = m_vRecentRows[i];
        if (row.bHidden)
            continue;
        if (row.iTag == 2)
        {
            m_pRecentProjectsMenu->AppendSeparator();
            continue;
        }
        wxMenuItem* pItem =
            m_pRecentProjectsMenu->Append(EMM_RecentFirst + static_cast<int>(i), menuTitle(row.sTitle), CoreText(row.sToolTip));
        // Headers are captions, so they are greyed and cannot be chosen.
        if (row.iTag == 0 || row.iTag == 3)
            pItem->Enable(false);
    }
}

void MenuController::recentProjectItemClick(wxCommandEvent& event)
{
    // Reverses the id rule of rebuildRecentMenu. It holds as long as the menu is rebuilt after
    // each change to the rows; otherwise an id would lead to another row.
    const int iIndex = event.GetId() - EMM_RecentFirst;
    if (iIndex < 0 || iIndex >= static_cast<int>(m_vRecentRows.size()))
        return;
    const SRecentRow& row = m_vRecentRows[static_cast<size_t>(iIndex)];
    // Header and separator rows have no path to open, so the tag is tested as well as the index.
    if ((row.iTag == 1 || row.iTag == 4) && MenuCore() != nullptr)
        MenuCore()->FileMenuOpenRecent(row.sToolTip);
}

// ---- Plug-ins --------------------------------------------------------------------------

void MenuController::appendPluginItem(wxMenu* pMenu, int iPluginId, const SMenuItemInfo& info,
                                      std::vector<MenuShortcuts::SKey>& vTaken)
{
    // The counter runs from 0 to EMM_PluginLast - EMM_PluginFirst, both included. Once the range
    // is used up, further items are left out instead of taking ids that belong to other commands.
    if (m_iNextPluginId > EMM_PluginLast - EMM_PluginFirst)
        return;
    wxString label = menuTitle(info.sName);
    const wxString shortcut = MenuShortcuts::pluginShortcut(info, vTaken);
    MenuShortcuts::SKey key;
    // An empty shortcut does not parse, so such an item gets no tab and no key.
    if (MenuShortcuts::parse(shortcut, key))
    {
        label << '\t' << shortcut;
        // Recorded at once, so a later item asking for the same key gets none: the first in the
        // list wins.
        vTaken.push_back(key);
    }
    // The wx id is unique within the menu and finds the item again on a click; the plug-in's own
    // id is kept beside it, as several items may share it.
    auto* pItem = new CustomMenuItem(pMenu, EMM_PluginFirst + m_iNextPluginId++, label, CoreText(info.sTooltip));
    pItem->setItemID(iPluginId);
    pItem->setMenuItemType(0);
    pMenu->Append(pItem);
}

void MenuController::setPluginsMenuItems(const SSetPluginsMenuItems& items)
{
    if (m_pPluginsMenu == nullptr)
        return;
    // The old items go before the bar's keys are read below. If this menu hangs in that bar, their
    // shortcuts would otherwise count as taken and the same plug-ins would lose them on a refresh.
    while (m_pPluginsMenu->GetMenuItemCount() > 0)
        m_pPluginsMenu->Destroy(m_pPluginsMenu->FindItemByPosition(0));
    // The former items are gone, so their ids can be given out again from the start.
    m_iNextPluginId = 0;
    // The menu bar's keys and those given out so far are taken.
    std::vector<MenuShortcuts::SKey> vTaken;
    if (m_pMenuBar != nullptr)
        vTaken = MenuShortcuts::menuBarKeys(*m_pMenuBar);
    for (const SMainMenuItemsInfo& plugin : items.vPlugins)
    {
        // A plug-in without a list of items becomes one entry in the menu itself; one with a list
        // gets a sub-menu.
        if (plugin.vMenuItems.empty())
        {
            appendPluginItem(m_pPluginsMenu, plugin.iPluginID, plugin.menuItem, vTaken);
            continue;
        }
        auto* pSubMenu = new wxMenu();
        for (const SMenuItemInfo& info : plugin.vMenuItems)
            appendPluginItem(pSubMenu, plugin.iPluginID, info, vTaken);
        // The holder only opens the sub-menu, so wxID_ANY is enough and no id of the plug-in range
        // is spent on it. The item takes the sub-menu over.
        auto* pHolder = new CustomMenuItem(m_pPluginsMenu, wxID_ANY, menuTitle(plugin.menuItem.sName),
                                           CoreText(plugin.menuItem.sTooltip), pSubMenu);
        pHolder->setItemID(plugin.iPluginID);
        m_pPluginsMenu->Append(pHolder);
    }
    m_pPluginsMenu->AppendSeparator();
    m_pPluginsMenu->Append(EMM_CreateNewPlugin, menuTitle(items.sCreateTitle), CoreText(items.sCreateTooltip));
    m_pPluginsMenu->Append(EMM_PluginRefresh, menuTitle(items.sRefreshTitle), CoreText(items.sRefreshTooltip));
    // Can be chosen only when the last list of plug-ins reported errors.
    m_pPluginsMenu->Append(EMM_ShowPluginsErrors, menuTitle(items.sErrorsTitle), CoreText(items.sErrorsTooltip))
        ->Enable(items.bErrorsFound);
}

// Every item of one plug-in carries its id; the plug-in tells them apart by
// their titles.
void MenuController::pluginItemClick(wxCommandEvent& event)
{
    if (m_pPluginsMenu == nullptr)
        return;
    // FindItem searches the sub-menus too. The cast gives null for an id that is not found or an
    // item of another class, and the click is then ignored.
    auto* pItem = dynamic_cast<CustomMenuItem*>(m_pPluginsMenu->FindItem(event.GetId()));
    // GetItemLabelText drops the shortcut and undoes the doubled &, so "R&&D<tab>Ctrl+K" is sent
    // as "R&D".
    if (pItem != nullptr && MenuCore() != nullptr)
        MenuCore()->ExecutePlugin(pItem->getItemID(), pItem->GetItemLabelText().ToStdString(wxConvUTF8));
}

// ---- the Upload title ----------------------------------------------------------------

void MenuController::updateUploadItem()
{
    if (m_pUploadMenuItem == nullptr)
        return;
    SSelectedTreeNode node;
    // Stays -1 when nothing is selected, a binder does not exist or no server is set, and the
    // plain title is then used.
    int iServerId = -1;
    if (MenuCore() != nullptr && MenuCore()->GetSelectedItemInProjectTree(node) && RemoteBinder::HasInstance())
        RemoteBinder::GetThis()->GetProjectRemoteInfoServerID(node.iProjectId, iServerId);
    void* pRecord = nullptr;
    wxString title;
    // The record is cast without a type check, so the ESM_Servers kind asked for here and the
    // ServersInfo cast below must stay together.
    if (iServerId != -1 && SettingsBinder::HasInstance() && SettingsBinder::GetThis()->GetInfo(ESM_Servers, pRecord) &&
        pRecord != nullptr)
        title = menuTitle(TranslatedText(17, "Upload to ") +
                          ShownName(static_cast<ServersInfo*>(pRecord)->GetServerById(iServerId).ServerName));
    else
        title = menuTitle(TranslatedText(16, "Upload"));
    // Setting a label replaces the shortcut with it, so the part after the tab is read first and
    // put back. AfterFirst gives an empty string when there is no tab.
    const wxString shortcut = m_pUploadMenuItem->GetItemLabel().AfterFirst('\t');
    if (!shortcut.empty())
        title << '\t' << shortcut;
    m_pUploadMenuItem->SetItemLabel(title);
}

void MenuController::OnMenuOpen(wxMenuEvent& event)
{
    // Lets other handlers of the same event run too.
    event.Skip();
    // The title depends on the tree's selection, so it is worked out when its menu opens and not
    // on each change of selection.
    if (m_pUploadMenuItem != nullptr && event.GetMenu() == m_pUploadMenuItem->GetMenu())
        updateUploadItem();
}
