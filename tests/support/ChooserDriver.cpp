/*
 * Drives a file chooser panel from within the test's own process, by calling GTK on its widgets
 * instead of sending X input, and reads back what the panel then shows. GTK loads folders and
 * applies selections with a delay, so choosing items waits through PumpUntil until the state read
 * back matches. The typing and activating calls return without waiting, so a caller has to wait
 * for their effect itself. Nothing is kept between calls: the panel holds the state, and PanelOver
 * finds one that is up.
 */
#include "ChooserDriver.h"

#include "GuiTest.h"
#include "SavePanel.h"

#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace
{

std::string Parent(const std::string& sPath)
{
    // "/home/a.txt" gives "/home"; "/a.txt" has its only slash at 0 and gives "/", where the cut
    // alone would give an empty string. A path without a slash comes back whole.
    const size_t iSlash = sPath.rfind('/');
    return iSlash == 0 ? std::string("/") : sPath.substr(0, iSlash);
}

// The chooser's list of the folder's items.
GtkWidget* ListOf(const FileChooserPanel& panel)
{
    return panel.chooserPart([](GtkWidget* pWidget) { return GTK_IS_TREE_VIEW(pWidget); });
}

std::vector<std::string> Sorted(std::vector<std::string> vPaths)
{
    std::sort(vPaths.begin(), vPaths.end());
    return vPaths;
}

// The chooser selects one item at a time; the rows it selected are then
// selected together, as clicks with Ctrl held would.
bool SelectTogether(FileChooserPanel& panel, const std::vector<std::string>& vPaths)
{
    GtkTreeSelection* pSelection = gtk_tree_view_get_selection(GTK_TREE_VIEW(ListOf(panel)));
    std::vector<GtkTreePath*> vRows;
    bool bEach = true;
    for (size_t i = 0; i < vPaths.size() && bEach; ++i)
    {
        // Clearing first lets the check below expect exactly this one path, so the row read next
        // is surely the row of vPaths[i].
        gtk_file_chooser_unselect_all(panel.chooser());
        gtk_file_chooser_select_filename(panel.chooser(), vPaths[i].c_str());
        bEach = PumpUntil([&] { return ChooserDriver::Chosen(panel) == std::vector<std::string>{vPaths[i]}; }, 2000);
        GList* pRows = gtk_tree_selection_get_selected_rows(pSelection, nullptr);
        // The rows are copied because the list frees its own paths just below.
        for (GList* pRow = pRows; pRow != nullptr; pRow = pRow->next)
            vRows.push_back(gtk_tree_path_copy(static_cast<GtkTreePath*>(pRow->data)));
        g_list_free_full(pRows, reinterpret_cast<GDestroyNotify>(gtk_tree_path_free));
    }
    // After two paths only the second is still selected; this adds the first one's row to it. The
    // copies are freed even when a step failed.
    for (GtkTreePath* pRow : vRows)
    {
        if (bEach)
            gtk_tree_selection_select_path(pSelection, pRow);
        gtk_tree_path_free(pRow);
    }
    // Sorted, as the chooser may name the items in another order than vPaths. A path given twice
    // never matches, since its row is selected once.
    return bEach && PumpUntil([&] { return Sorted(ChooserDriver::Chosen(panel)) == Sorted(vPaths); }, 1000);
}

} // namespace

namespace ChooserDriver
{

bool ShowsFolder(const FileChooserPanel& panel, const std::string& sFolder, int iTimeoutMs)
{
    return PumpUntil(
        [&]
        {
            // GTK hands over a new string, or null when there is no local folder. The match is
            // exact text, so a trailing slash in sFolder fails it.
            gchar* pszFolder = gtk_file_chooser_get_current_folder(panel.chooser());
            const bool bShown = pszFolder != nullptr && sFolder == pszFolder;
            g_free(pszFolder);
            return bShown;
        },
        iTimeoutMs);
}

bool ChooseItems(FileChooserPanel& panel, const std::vector<std::string>& vPaths)
{
    if (vPaths.empty())
        return false;
    // The first path alone decides the folder, so the others must lie in it too.
    const std::string sFolder = Parent(vPaths.front());
    gtk_file_chooser_set_current_folder(panel.chooser(), sFolder.c_str());
    if (!ShowsFolder(panel, sFolder))
        return false;
    // A chooser shown meanwhile may read its folder again and select the
    // first item of it, so the choice is made until it holds.
    return PumpUntil([&] { return SelectTogether(panel, vPaths); }, 20000);
}

std::vector<std::string> Chosen(const FileChooserPanel& panel)
{
    std::vector<std::string> vPaths;
    GSList* pList = gtk_file_chooser_get_filenames(panel.chooser());
    for (GSList* pItem = pList; pItem != nullptr; pItem = pItem->next)
        vPaths.push_back(static_cast<const char*>(pItem->data));
    g_slist_free_full(pList, g_free);
    return vPaths;
}

void TypeLocation(FileChooserPanel& panel, const std::string& sPath)
{
    // GTK's own key bindings for typing a path emit this signal; its argument is the text the
    // location entry starts with.
    g_signal_emit_by_name(panel.chooser(), "location-popup", sPath.c_str());
}

void TypeName(SavePanel& panel, const wxString& name)
{
    gtk_file_chooser_set_current_name(panel.chooser(), name.utf8_str());
}

void PressEnterInName(SavePanel& panel)
{
    gtk_widget_activate(panel.nameEntry());
}

bool ActivateSelected(FileChooserPanel& panel)
{
    GtkWidget* pView = ListOf(panel);
    GList* pRows = gtk_tree_selection_get_selected_rows(gtk_tree_view_get_selection(GTK_TREE_VIEW(pView)), nullptr);
    // Activation, like a double click, needs one row: with none or several selected, nothing is
    // activated and the result is false.
    const bool bOne = pRows != nullptr && pRows->next == nullptr;
    if (bOne)
        gtk_tree_view_row_activated(GTK_TREE_VIEW(pView), static_cast<GtkTreePath*>(pRows->data),
                                    gtk_tree_view_get_column(GTK_TREE_VIEW(pView), 0));
    g_list_free_full(pRows, reinterpret_cast<GDestroyNotify>(gtk_tree_path_free));
    return bOne;
}

std::pair<int, int> NameSelection(const SavePanel& panel)
{
    gint iFrom = -1, iTo = -1;
    // With nothing selected both ends are the cursor's place, so {3, 3} means a cursor after the
    // third character. Positions count characters, not bytes.
    if (!gtk_editable_get_selection_bounds(GTK_EDITABLE(panel.nameEntry()), &iFrom, &iTo))
        iFrom = iTo = gtk_editable_get_position(GTK_EDITABLE(panel.nameEntry()));
    return {iFrom, iTo};
}

std::string NameLabel(const SavePanel& panel)
{
    GtkWidget* pLabel = panel.nameLabelWidget();
    return pLabel != nullptr ? gtk_label_get_text(GTK_LABEL(pLabel)) : std::string();
}

std::string Heading(const FileChooserPanel& panel)
{
    for (wxWindow* pChild : panel.GetChildren())
        if (auto* pText = dynamic_cast<wxStaticText*>(pChild); pText != nullptr && pText->IsShown())
            return pText->GetLabelText().utf8_string();
    return std::string();
}

FileChooserPanel* PanelOver(const wxWindow* pParent)
{
    // A null pParent accepts a panel of any parent; with several up, the first in
    // wxTopLevelWindows wins.
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pPanel = dynamic_cast<FileChooserPanel*>(pWindow);
            pPanel != nullptr && pPanel->isUp() && (pParent == nullptr || pPanel->GetParent() == pParent))
            return pPanel;
    return nullptr;
}

FileChooserPanel* AnyPanel()
{
    return PanelOver(nullptr);
}

} // namespace ChooserDriver
