/*
 * Keeps a list of PluginManagerNode entries and mirrors it into a wxDataViewListCtrl, with custom
 * renderers for the status and launch cells. A reload runs cleanTableview, then addPluginItem for
 * each plug-in, then updatePluginsList, and only the last of these touches the table. Once they
 * are in step, an entry's index is also its table row, which the selection lookup and the check
 * box handling rely on. Resizing leads to a delayed wrapDescriptions, which gives the description
 * column the width left over.
 */
#include "PluginsManagerController.h"

#include "CoreText.h"

#include <wx/dataview.h>
#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>

namespace
{

// "Valid" in the status colour.
class StatusRenderer : public wxDataViewCustomRenderer
{
public:
    // The "string" here has to match the variant type given when the column is appended. An inert
    // cell takes no clicks of its own.
    StatusRenderer() : wxDataViewCustomRenderer("string", wxDATAVIEW_CELL_INERT) {}

    bool SetValue(const wxVariant& value) override
    {
        m_text = value.GetString();
        return true;
    }
    bool GetValue(wxVariant& value) const override
    {
        value = m_text;
        return true;
    }
    wxSize GetSize() const override { return GetTextExtent(m_text); }
    bool Render(wxRect rect, wxDC* pDC, int iState) override
    {
        pDC->SetTextForeground(PluginsManagerController::StatusColour((iState & wxDATAVIEW_CELL_SELECTED) != 0));
        // Centres the text vertically: a cell 24 high with characters 16 high starts the text 4
        // pixels down.
        pDC->DrawText(m_text, rect.x, rect.y + (rect.height - pDC->GetCharHeight()) / 2);
        return true;
    }

private:
    wxString m_text;
};

// A "Go!" push button that runs its action.
class LaunchRenderer : public wxDataViewCustomRenderer
{
public:
    // The activatable mode is what makes the table call ActivateCell. The controller is held by
    // reference, so it must outlive any click on the column.
    explicit LaunchRenderer(const PluginsManagerController& controller)
        : wxDataViewCustomRenderer("string", wxDATAVIEW_CELL_ACTIVATABLE), m_controller(controller)
    {
    }

    // The label is fixed, so the stored value is ignored; the column still needs one, and
    // RowValues supplies an empty string.
    bool SetValue(const wxVariant&) override { return true; }
    bool GetValue(wxVariant& value) const override
    {
        value = wxString();
        return true;
    }
    wxSize GetSize() const override { return wxSize(56, 24); }
    bool Render(wxRect rect, wxDC* pDC, int) override
    {
        // The renderer's owner is its column, and the column's owner is the table. Either may be
        // null while not attached, and then only the label is drawn.
        wxWindow* pWindow = GetOwner() != nullptr ? GetOwner()->GetOwner() : nullptr;
        if (pWindow != nullptr)
            wxRendererNative::Get().DrawPushButton(pWindow, *pDC, rect.Deflate(2), 0);
        const wxSize text = pDC->GetTextExtent("Go!");
        pDC->SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
        pDC->DrawText("Go!", rect.x + (rect.width - text.x) / 2, rect.y + (rect.height - text.y) / 2);
        return true;
    }
    bool ActivateCell(const wxRect&, wxDataViewModel*, const wxDataViewItem& item, unsigned int,
                      const wxMouseEvent*) override
    {
        // launchClick acts on the selected row, not on the clicked one, so the clicked row is
        // selected first.
        if (wxDataViewCtrl* pView = GetView())
            pView->Select(item);
        m_controller.launchClick();
        return true;
    }

private:
    const PluginsManagerController& m_controller;
};

} // namespace

PluginsManagerController::PluginsManagerController(wxDataViewListCtrl* pTable) : m_pPluginsManagerTableView(pTable)
{
    // The columns must be appended in the order of the EPMC_ values: text columns take the next
    // free model index, while the others name theirs.
    pTable->AppendTextColumn("Name", wxDATAVIEW_CELL_INERT, 160);
    pTable->AppendColumn(new wxDataViewColumn("Status", new StatusRenderer(), EPMC_Status, 70), "string");
    m_pDescriptionColumn = pTable->AppendTextColumn("Desc", wxDATAVIEW_CELL_INERT, 240);
    // An ellipsized cell would cut a long description short instead of letting it wrap.
    m_pDescriptionColumn->GetRenderer()->DisableEllipsize();
    pTable->AppendColumn(new wxDataViewColumn("Active", new wxDataViewCheckIconTextRenderer(), EPMC_Active, 90),
                         "wxDataViewCheckIconText");
    pTable->AppendColumn(new wxDataViewColumn("Launch", new LaunchRenderer(*this), EPMC_Launch, 64), "string");
    pTable->Bind(wxEVT_DATAVIEW_ITEM_VALUE_CHANGED, &PluginsManagerController::OnValueChanged, this);
    // Set while the toolkit lays the table out, a column's width would be
    // dropped: it is set after.
    pTable->Bind(wxEVT_SIZE,
                 [this](wxSizeEvent& event)
                 {
                     event.Skip();
                     m_pPluginsManagerTableView->CallAfter([this] { wrapDescriptions(); });
                 });
}

// The description takes the width the other columns leave and wraps in it,
// its rows growing to hold every line.
void PluginsManagerController::wrapDescriptions()
{
    const int kLeastWidth = 120;
    // The cell's padding and the column's own margins.
    const int kCellMargins = 16;
    int iOthers = 0;
    for (unsigned i = 0; i < m_pPluginsManagerTableView->GetColumnCount(); ++i)
        if (wxDataViewColumn* pColumn = m_pPluginsManagerTableView->GetColumn(i); pColumn != m_pDescriptionColumn)
            iOthers += gtk_tree_view_column_get_fixed_width(GTK_TREE_VIEW_COLUMN(pColumn->GetGtkHandle()));
    // With the other columns at their initial 160, 70, 90 and 64 pixels, a client width of 680
    // leaves 680 - 384 - 4 = 292. A client width of 480 would leave 92, which is raised to 120.
    const int iWidth = std::max(kLeastWidth, m_pPluginsManagerTableView->GetClientSize().x - iOthers - 4);
    // A column given a width anew is laid out again from none.
    if (iWidth == m_iDescriptionWidth)
        return;
    // The field starts at -1 and a computed width is at least 120, so the first call always gets
    // this far.
    m_iDescriptionWidth = iWidth;
    m_pDescriptionColumn->SetWidth(iWidth);
    // What is left over goes to the description, not to the last column.
    gtk_tree_view_column_set_expand(GTK_TREE_VIEW_COLUMN(m_pDescriptionColumn->GetGtkHandle()), TRUE);
    // The wrap width leaves out the margins, so a column of 292 wraps its text at 276. Lines break
    // between words, or inside a word too long for one line; the final nullptr ends the property
    // list.
    g_object_set(m_pDescriptionColumn->GetRenderer()->GetGtkHandle(), "wrap-mode", PANGO_WRAP_WORD_CHAR, "wrap-width",
                 iWidth - kCellMargins, nullptr);
    // The row heights were measured with the old wrap width, so the column is asked to measure its
    // cells again.
    gtk_tree_view_column_queue_resize(GTK_TREE_VIEW_COLUMN(m_pDescriptionColumn->GetGtkHandle()));
}

void PluginsManagerController::cleanTableview()
{
    // The table keeps its old rows until updatePluginsList runs. In between, a row number can lie
    // past the end of the array, which is why selectedNode and setActive check the range.
    m_pPluginsArray.clear();
}

void PluginsManagerController::addPluginItem(const SPluginsManagerInfo& info)
{
    PluginManagerNode node = PluginManagerNode::nodeDataWithName(info.menuItem.sName);
    node.m_iPluginID = info.iPluginID;
    node.m_pDescription = info.sShortDescription;
    // Each load starts enabled, so a box the user cleared earlier comes back ticked.
    node.m_bEnabled = true;
    m_pPluginsArray.push_back(node);
}

// The rows are changed in place, and only the difference added or taken
// away: emptying the table resets its model, which leaves a shown table's
// description column without width until the window is resized, and the
// cells after it drawn in its place.
void PluginsManagerController::updatePluginsList()
{
    wxDataViewListCtrl* pTable = m_pPluginsManagerTableView;
    // Rows are taken from the end, so those before them keep their numbers. With 5 rows and 3
    // entries, rows 4 and 3 go and rows 0 to 2 are overwritten; with 3 rows and 5 entries, two are
    // appended.
    while (static_cast<size_t>(pTable->GetItemCount()) > m_pPluginsArray.size())
        pTable->DeleteItem(static_cast<unsigned>(pTable->GetItemCount() - 1));
    for (size_t i = 0; i < m_pPluginsArray.size(); ++i)
    {
        const wxVector<wxVariant> vRow = RowValues(m_pPluginsArray[i]);
        if (i >= static_cast<size_t>(pTable->GetItemCount()))
        {
            pTable->AppendItem(vRow);
            continue;
        }
        for (unsigned iCol = 0; iCol < vRow.size(); ++iCol)
            pTable->SetValue(vRow[iCol], static_cast<unsigned>(i), iCol);
    }
}

// The values must stand in the order of the EPMC_ columns, one for each, since updatePluginsList
// uses their position as the column number. The status is the same text for every row.
wxVector<wxVariant> PluginsManagerController::RowValues(const PluginManagerNode& node)
{
    wxVector<wxVariant> vRow;
    vRow.push_back(NameValue(node.m_pName));
    vRow.push_back(wxString("Valid"));
    vRow.push_back(CoreText(node.m_pDescription));
    wxDataViewCheckIconText active("Enabled");
    active.SetCheckedState(node.m_bEnabled ? wxCHK_CHECKED : wxCHK_UNCHECKED);
    wxVariant activeValue;
    activeValue << active;
    vRow.push_back(activeValue);
    vRow.push_back(wxString());
    return vRow;
}

void PluginsManagerController::launchClick() const
{
    if (const PluginManagerNode* pNode = selectedNode())
    {
        std::printf("execute plugin with ID=%d\n", pNode->m_iPluginID);
        // Flushing makes the line appear at once even when standard output is a pipe or a file.
        std::fflush(stdout);
    }
}

void PluginsManagerController::enableClick() const
{
    if (const PluginManagerNode* pNode = selectedNode())
    {
        // The wording describes the change about to happen, so an entry that is still enabled
        // prints "disabling".
        std::printf("%s plugin with ID=%d\n", pNode->m_bEnabled ? "disabling" : "enabling", pNode->m_iPluginID);
        std::fflush(stdout);
    }
}

void PluginsManagerController::setActive(int iRow, bool bEnabled)
{
    if (iRow < 0 || static_cast<size_t>(iRow) >= m_pPluginsArray.size())
        return;
    // This must precede the assignment: enableClick reads the old state, and would name the
    // opposite action if the entry were updated first.
    enableClick();
    m_pPluginsArray[static_cast<size_t>(iRow)].m_bEnabled = bEnabled;
}

void PluginsManagerController::OnValueChanged(wxDataViewEvent& event)
{
    if (event.GetColumn() != EPMC_Active)
        return;
    const int iRow = m_pPluginsManagerTableView->ItemToRow(event.GetItem());
    if (iRow == wxNOT_FOUND)
        return;
    wxVariant value;
    // The table already holds the new state when this event arrives, so it is read back from there
    // and passed on to the array.
    m_pPluginsManagerTableView->GetValue(value, static_cast<unsigned>(iRow), EPMC_Active);
    wxDataViewCheckIconText active;
    active << value;
    setActive(iRow, active.GetCheckedState() == wxCHK_CHECKED);
}

wxColour PluginsManagerController::StatusColour(bool bSelected)
{
    return bSelected ? *wxWHITE : wxColour(34, 139, 34);
}

wxString PluginsManagerController::NameValue(const std::string& sName)
{
    // The leading space exists only in the table's value; the node keeps the name without it.
    return " " + CoreText(sName);
}

// Null when nothing is selected or the row has no entry. The pointer goes into the vector, so it
// must not be kept across cleanTableview or addPluginItem.
const PluginManagerNode* PluginsManagerController::selectedNode() const
{
    const int iRow = m_pPluginsManagerTableView->GetSelectedRow();
    if (iRow == wxNOT_FOUND || static_cast<size_t>(iRow) >= m_pPluginsArray.size())
        return nullptr;
    return &m_pPluginsArray[static_cast<size_t>(iRow)];
}
