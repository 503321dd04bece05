// The plug-in windows' pure rules and the errors and manager windows.
#include "GuiTest.h"
#include "TestWindowManager.h"
#include "WidgetPicture.h"
#include "Plugin.h"
#include "PluginErrorNode.h"
#include "PluginErrors.h"
#include "PluginErrorsController.h"
#include "PluginsController.h"
#include "PluginsManagerController.h"
#include "PluginsManagerDialog.h"
#include "EPLM_RefreshCode.h"
#include "PluginsRecords.h"

#include <wx/dataview.h>
#include <wx/uiaction.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{

// One row of the table below: a plug-in's requested position, measured from the display's
// bottom-left corner, its requested size, and the top-left based rectangle that must come out.
struct SGeometryCase
{
    int iPosX, iPosY, iWidth, iHeight;
    wxRect expected;
};

TEST(PluginGeometryTest, FrameFollowsTheBottomLeftOriginWithoutClamping)
{
    // The top edge is the display's top plus its height, less the requested y and the window's
    // height: 800 - 20 - 200 = 580 in the first row. Negative positions pass through, so a window
    // may lie outside the display, but a size below 1 becomes 1, which gives y = 799 in the third
    // row. With INT_MIN as y the sum no longer fits an int and stops at INT_MAX; with INT_MAX it
    // still fits, at -2147482857.
    const wxRect display(0, 0, 1280, 800);
    const std::vector<SGeometryCase> vCases = {
        {10, 20, 300, 200, wxRect(10, 800 - 20 - 200, 300, 200)},
        {-50, -60, 100, 100, wxRect(-50, 800 + 60 - 100, 100, 100)},
        {0, 0, 0, -5, wxRect(0, 799, 1, 1)},
        {INT_MAX, INT_MIN, 10, 10, wxRect(INT_MAX, INT_MAX, 10, 10)},
        {INT_MIN, INT_MAX, 10, 10, wxRect(INT_MIN, 800 - INT_MAX - 10, 10, 10)},
    };
    for (const SGeometryCase& c : vCases)
        EXPECT_EQ(c.expected, Plugin::FrameRect(display, c.iPosX, c.iPosY, c.iWidth, c.iHeight))
            << c.iPosX << "," << c.iPosY;
    // A display that does not start at 0,0 shifts both axes: x is 100 + 10 and y is 40 + 600 - 5 -
    // 50 = 585.
    EXPECT_EQ(wxRect(110, 40 + 600 - 5 - 50, 70, 50), Plugin::FrameRect(wxRect(100, 40, 800, 600), 10, 5, 70, 50));
}

class PluginWindowsTest : public GuiTest
{
protected:
    void TearDown() override
    {
        // The opener is static and a test may have set one that refers to its own local vector, so
        // it must be dropped before the next test. The condition given to the pump never holds, so
        // it runs for its whole 20 ms and lets the closing windows finish.
        PluginErrorsController::setFolderOpener({});
        m_controller.closeAll();
        PumpUntil([] { return false; }, 20);
    }

    // Flattens the two-level tree into text that one comparison can check: a header gets " +" when
    // it is expanded, and its rows follow with two spaces in front, as in "MyPlugin +", "  bad
    // key".
    static std::vector<std::string> Rows(wxTreeCtrl* pTree)
    {
        std::vector<std::string> vRows;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId header = pTree->GetFirstChild(pTree->GetRootItem(), cookie); header.IsOk();
             header = pTree->GetNextChild(pTree->GetRootItem(), cookie))
        {
            vRows.push_back(pTree->GetItemText(header).utf8_string() + (pTree->IsExpanded(header) ? " +" : ""));
            // The inner walk needs a cookie of its own; sharing the outer one would lose the place
            // among the headers.
            wxTreeItemIdValue inner;
            for (wxTreeItemId row = pTree->GetFirstChild(header, inner); row.IsOk(); row = pTree->GetNextChild(header, inner))
                vRows.push_back("  " + pTree->GetItemText(row).utf8_string());
        }
        return vRows;
    }

    PluginsController m_controller;
};

TEST(PluginErrorsRulesTest, HeaderNamesAndErrorLines)
{
    // The name is what follows the last slash once one "/info.json" is taken out.
    // "/a/info.json/b/info.json" becomes "/a/b/info.json" and so gives "info.json"; a path that
    // ends in a slash gives an empty name, and a bare "info.json" has no slash to match and stays.
    for (const auto& [sPath, sName] : std::vector<std::pair<std::string, std::string>>{
             {"/home/u/Plugins/MyPlugin/info.json", "MyPlugin"},
             {"info.json", "info.json"},
             // Only the first "/info.json" goes.
             {"/a/info.json/b/info.json", "info.json"},
             {"/a/Plug/", ""}})
        EXPECT_EQ(sName, PluginErrorsController::HeaderName(sPath)) << sPath;
    using Lines = std::vector<std::string>;
    // A newline ends a line rather than separating two, so "one\ntwo\n" has no empty third line,
    // while blank lines in between are kept. "\n\n" is thus two empty lines and the empty text is
    // none.
    for (const auto& [sText, vLines] : std::vector<std::pair<std::string, Lines>>{
             {"one\ntwo\n", Lines{"one", "two"}},
             {"one\n\nthree", Lines{"one", "", "three"}},
             {"", Lines{}},
             {"\n\n", Lines{"", ""}}})
        EXPECT_EQ(vLines, PluginErrorsController::ErrorLines(sText)) << sText;
}

TEST_F(PluginWindowsTest, ErrorsWindowShowsTheLastListAndAHeaderOpensItsFolder)
{
    SShowPluginsErrors first{{{"/p/First/info.json", "old\n"}}};
    // The record travels as a bare address, so the code and the type of the record must always be
    // changed together.
    m_controller.refreshWithIUserParam(EPLM_ShowPluginsErrors, &first);
    PluginErrors* pErrors = m_controller.pluginErrors();
    ASSERT_NE(pErrors, nullptr);
    EXPECT_TRUE(pErrors->IsShown());
    // The second list covers a blank line between errors, a path without any slash, and a byte
    // that is not UTF-8; the explicit length 2 covers that byte and its newline.
    SShowPluginsErrors second{{{"/p/MyPlugin/info.json", "bad key\n\nlast"}, {"nameonly", std::string("\xFF\n", 2)}}};
    m_controller.refreshWithIUserParam(EPLM_ShowPluginsErrors, &second);
    // A second list reuses the open window and replaces its content: "First" must be gone from the
    // rows, the blank line keeps a row, and the bad byte shows as U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(pErrors, m_controller.pluginErrors());
    wxTreeCtrl* pTree = pErrors->controller().outlineView();
    EXPECT_EQ((std::vector<std::string>{"MyPlugin +", "  bad key", "  ", "  last", "nameonly +", "  \xEF\xBF\xBD"}),
              Rows(pTree));

    std::vector<std::string> vOpened;
    // Records the folder in place of opening it, which lets the test see both that nothing was
    // opened and what was.
    PluginErrorsController::setFolderOpener([&](const std::string& sFolder) { vOpened.push_back(sFolder); });
    wxTreeItemIdValue cookie;
    const wxTreeItemId header = pTree->GetFirstChild(pTree->GetRootItem(), cookie);
    // An error row is selected first: a double click there must open nothing. Only the header row
    // stands for a folder, and it opens the path without its "/info.json".
    pTree->SelectItem(pTree->GetFirstChild(header, cookie));
    pErrors->controller().errorDoubleClick();
    EXPECT_TRUE(vOpened.empty());
    pTree->SelectItem(header);
    pErrors->controller().errorDoubleClick();
    EXPECT_EQ(std::vector<std::string>{"/p/MyPlugin"}, vOpened);
}

// The record of code 7 for one plug-in, "Installed Plugins".
SShowPluginsManager OnePlugin(int iPluginID, const std::string& sDescription)
{
    // Fields not set here keep their defaults, and the manager test relies on them for the "Valid"
    // status and the checked box.
    SPluginsManagerInfo info;
    info.iPluginID = iPluginID;
    info.menuItem.sName = "Installed Plugins";
    info.sShortDescription = sDescription;
    return SShowPluginsManager{{info}};
}

TEST_F(PluginWindowsTest, ManagerWindowRowsBoxesAndButtonsOnlyPrint)
{
    SShowPluginsManager record = OnePlugin(4, "Lists them");
    m_controller.refreshWithIUserParam(EPLM_ShowPluginsManager, &record);
    PluginsManagerDialog* pDialog = m_controller.pluginsManagerDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->IsShown());
    PluginsManagerController& controller = pDialog->controller();
    wxDataViewListCtrl* pTable = controller.tableView();
    ASSERT_EQ(1, pTable->GetItemCount());
    // The name cell carries a leading space that the record does not have.
    EXPECT_EQ(" Installed Plugins", pTable->GetTextValue(0, PluginsManagerController::EPMC_Name));
    EXPECT_EQ("Valid", pTable->GetTextValue(0, PluginsManagerController::EPMC_Status));
    EXPECT_EQ("Lists them", pTable->GetTextValue(0, PluginsManagerController::EPMC_Desc));
    EXPECT_EQ(wxColour(34, 139, 34), PluginsManagerController::StatusColour(false));
    EXPECT_EQ(*wxWHITE, PluginsManagerController::StatusColour(true));

    // With no row selected both buttons must do nothing, not even print, so this part has to come
    // before the row is selected.
    testing::internal::CaptureStdout();
    controller.launchClick();
    controller.enableClick();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());

    pTable->SelectRow(0);
    testing::internal::CaptureStdout();
    // setActive names its row itself, while launchClick works on the selected one. Switching the
    // plug-in off does not stop it from being launched, so both lines are printed, in this order.
    controller.setActive(0, false);
    controller.launchClick();
    EXPECT_EQ("disabling plugin with ID=4\nexecute plugin with ID=4\n", testing::internal::GetCapturedStdout());
    EXPECT_FALSE(controller.plugins()[0].m_bEnabled);

    // The same record sent again rebuilds the rows from its own values, so the switch-off made in
    // the window is lost and the box is checked once more.
    m_controller.refreshWithIUserParam(EPLM_ShowPluginsManager, &record);
    EXPECT_TRUE(controller.plugins()[0].m_bEnabled);
    wxVariant value;
    pTable->GetValue(value, 0, PluginsManagerController::EPMC_Active);
    wxDataViewCheckIconText active;
    active << value;
    EXPECT_EQ(wxCHK_CHECKED, active.GetCheckedState());
    EXPECT_EQ("Enabled", active.GetText());
}

// For each column, the pixels of the first row's cell, as the table draws
// itself now, that stand out from the cell's ground (its most common colour):
// its text, its box, its button. -1 for a column without room in the row.
std::vector<int> InkPerColumn(wxDataViewListCtrl* pTable)
{
    std::vector<int> vInk;
    GtkTreeView* pView = GTK_TREE_VIEW(pTable->GtkGetTreeView());
    const wxImage picture = WidgetPicture(GTK_WIDGET(pView));
    // The empty result means that there is nothing to measure yet; the caller sees a size other
    // than 5 and goes on waiting.
    if (pTable->GetItemCount() == 0 || !picture.IsOk())
        return vInk;
    GtkTreePath* pPath = gtk_tree_path_new_first();
    for (unsigned iCol = 0; iCol < gtk_tree_view_get_n_columns(pView); ++iCol)
    {
        GdkRectangle cell;
        // GTK gives the cell relative to the area that holds the rows, while the picture covers
        // the whole widget with its header, so the corner has to be converted before pixels are
        // read.
        gtk_tree_view_get_background_area(pView, pPath, gtk_tree_view_get_column(pView, static_cast<int>(iCol)), &cell);
        int iLeft = 0, iTop = 0;
        gtk_tree_view_convert_bin_window_to_widget_coords(pView, cell.x, cell.y, &iLeft, &iTop);
        // Clipping keeps the reads inside the picture. A column of no width, or one pushed out of
        // view, leaves an empty area, hence no counts and -1.
        const wxRect area = wxRect(iLeft, iTop, cell.width, cell.height).Intersect(wxRect(picture.GetSize()));
        std::map<unsigned long, int> counts;
        // GetBottom and GetRight name the last pixel inside the rectangle, so one is added for the
        // exclusive bound.
        for (int iY = area.y; iY < area.GetBottom() + 1 && !area.IsEmpty(); ++iY)
            for (int iX = area.x; iX < area.GetRight() + 1; ++iX)
                ++counts[(picture.GetRed(iX, iY) << 16) | (picture.GetGreen(iX, iY) << 8) | picture.GetBlue(iX, iY)];
        if (counts.empty())
        {
            vInk.push_back(-1);
            continue;
        }
        const unsigned long ground =
            std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
        // Sums the differences of red, green and blue, from 0 to 765. On a white ground, grey 200
        // is 3 * 55 = 165 away and counts as ink, while grey 224 is 93 away and does not, so faint
        // shading is left out.
        const auto distance = [ground](unsigned long colour)
        {
            int iSum = 0;
            for (int iShift : {0, 8, 16})
                iSum += std::abs(static_cast<int>((colour >> iShift) & 255) - static_cast<int>((ground >> iShift) & 255));
            return iSum;
        };
        int iInk = 0;
        for (const auto& [colour, iCount] : counts)
            if (distance(colour) > 120)
                iInk += iCount;
        vInk.push_back(iInk);
    }
    // The path belongs to this function and is needed by every turn of the loop, so it is freed
    // only here.
    gtk_tree_path_free(pPath);
    return vInk;
}

// A suite of its own runs in a process of its own, where the window manager
// is up before the first window: one started later leaves the windows that
// follow without a layout.
using PluginsManagerOpeningsTest = PluginWindowsTest;

// Opened, closed with Escape and opened again, the manager window shows its
// row with each cell in its own column: the description, the box and the
// button, and the button still does what it did.
TEST_F(PluginsManagerOpeningsTest, TheManagerWindowShowsItsRowInItsColumnsAtEveryOpening)
{
    SShowPluginsManager record = OnePlugin(7, "Lists every installed plug-in with its version and description.");
    TestWindowManager manager;
    ASSERT_TRUE(manager.Ready());
    for (int iOpening = 1; iOpening <= 3; ++iOpening)
    {
        SCOPED_TRACE("opening " + std::to_string(iOpening));
        m_controller.refreshWithIUserParam(EPLM_ShowPluginsManager, &record);
        PluginsManagerDialog* pDialog = m_controller.pluginsManagerDialog();
        ASSERT_NE(pDialog, nullptr);
        wxDataViewListCtrl* pTable = pDialog->controller().tableView();
        std::vector<int> vInk;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                // The list lives outside the lambda so that a failure can print the last
                // measurement. Asking for more than 10 pixels in all five columns also rejects the
                // -1 of a column that has no room.
                vInk = InkPerColumn(pTable);
                return vInk.size() == 5 && std::all_of(vInk.begin(), vInk.end(), [](int i) { return i > 10; });
            },
            10000))
            << "pixels standing out per column: " << testing::PrintToString(vInk);
        // A click on the button where it is drawn.
        const wxRect go = pTable->GetItemRect(pTable->RowToItem(0), pTable->GetColumn(PluginsManagerController::EPMC_Launch));
        // Without a selection beforehand, row 0 can only become selected through the click, which
        // makes it a usable sign that the click has arrived.
        pTable->UnselectAll();
        testing::internal::CaptureStdout();
        wxUIActionSimulator mouse;
        // The item's rectangle is in the table's client coordinates but the simulator moves in
        // screen coordinates; the middle of the cell is taken.
        mouse.MouseMove(pTable->ClientToScreen(wxPoint(go.x + go.width / 2, go.y + go.height / 2)));
        mouse.MouseClick();
        // The button selects its row, then runs.
        PumpUntil([&] { return pTable->GetSelectedRow() == 0; }, 5000);
        EXPECT_EQ("execute plugin with ID=7\n", testing::internal::GetCapturedStdout());
        // Escape only hides the dialog: the pointer is still asked for IsShown afterwards, and the
        // next turn shows the window again through the controller.
        mouse.Char(WXK_ESCAPE);
        ASSERT_TRUE(PumpUntil([&] { return !pDialog->IsShown(); }, 5000)) << "Escape left the window up";
    }
}

} // namespace
