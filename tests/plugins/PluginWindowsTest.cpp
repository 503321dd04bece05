// The plug-in windows' pure rules and the errors and manager windows.
#include "GuiTest.h"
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
#include <wx/frame.h>
#include <wx/treectrl.h>

#include <climits>
#include <string>
#include <vector>

namespace
{

struct SGeometryCase
{
    int iPosX, iPosY, iWidth, iHeight;
    wxRect expected;
};

TEST(PluginGeometryTest, FrameFollowsTheBottomLeftOriginWithoutClamping)
{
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
    EXPECT_EQ(wxRect(110, 40 + 600 - 5 - 50, 70, 50), Plugin::FrameRect(wxRect(100, 40, 800, 600), 10, 5, 70, 50));
}

class PluginWindowsTest : public GuiTest
{
protected:
    void TearDown() override
    {
        PluginErrorsController::setFolderOpener({});
        m_controller.closeAll();
        PumpUntil([] { return false; }, 20);
    }

    static std::vector<std::string> Rows(wxTreeCtrl* pTree)
    {
        std::vector<std::string> vRows;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId header = pTree->GetFirstChild(pTree->GetRootItem(), cookie); header.IsOk();
             header = pTree->GetNextChild(pTree->GetRootItem(), cookie))
        {
            vRows.push_back(pTree->GetItemText(header).utf8_string() + (pTree->IsExpanded(header) ? " +" : ""));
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
    for (const auto& [sPath, sName] : std::vector<std::pair<std::string, std::string>>{
             {"/home/u/Plugins/MyPlugin/info.json", "MyPlugin"},
             {"info.json", "info.json"},
             // Only the first "/info.json" goes.
             {"/a/info.json/b/info.json", "info.json"},
             {"/a/Plug/", ""}})
        EXPECT_EQ(sName, PluginErrorsController::HeaderName(sPath)) << sPath;
    using Lines = std::vector<std::string>;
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
    m_controller.refreshWithIUserParam(EPLM_ShowPluginsErrors, &first);
    PluginErrors* pErrors = m_controller.pluginErrors();
    ASSERT_NE(pErrors, nullptr);
    EXPECT_TRUE(pErrors->IsShown());
    SShowPluginsErrors second{{{"/p/MyPlugin/info.json", "bad key\n\nlast"}, {"nameonly", std::string("\xFF\n", 2)}}};
    m_controller.refreshWithIUserParam(EPLM_ShowPluginsErrors, &second);
    EXPECT_EQ(pErrors, m_controller.pluginErrors());
    wxTreeCtrl* pTree = pErrors->controller().outlineView();
    EXPECT_EQ((std::vector<std::string>{"MyPlugin +", "  bad key", "  ", "  last", "nameonly +", "  \xEF\xBF\xBD"}),
              Rows(pTree));

    std::vector<std::string> vOpened;
    PluginErrorsController::setFolderOpener([&](const std::string& sFolder) { vOpened.push_back(sFolder); });
    wxTreeItemIdValue cookie;
    const wxTreeItemId header = pTree->GetFirstChild(pTree->GetRootItem(), cookie);
    pTree->SelectItem(pTree->GetFirstChild(header, cookie));
    pErrors->controller().errorDoubleClick();
    EXPECT_TRUE(vOpened.empty());
    pTree->SelectItem(header);
    pErrors->controller().errorDoubleClick();
    EXPECT_EQ(std::vector<std::string>{"/p/MyPlugin"}, vOpened);
}

TEST_F(PluginWindowsTest, ManagerWindowRowsBoxesAndButtonsOnlyPrint)
{
    SPluginsManagerInfo info;
    info.iPluginID = 4;
    info.menuItem.sName = "Installed Plugins";
    info.sShortDescription = "Lists them";
    SShowPluginsManager record{{info}};
    m_controller.refreshWithIUserParam(EPLM_ShowPluginsManager, &record);
    PluginsManagerDialog* pDialog = m_controller.pluginsManagerDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->IsShown());
    PluginsManagerController& controller = pDialog->controller();
    wxDataViewListCtrl* pTable = controller.tableView();
    ASSERT_EQ(1, pTable->GetItemCount());
    EXPECT_EQ(" Installed Plugins", pTable->GetTextValue(0, PluginsManagerController::EPMC_Name));
    EXPECT_EQ("Valid", pTable->GetTextValue(0, PluginsManagerController::EPMC_Status));
    EXPECT_EQ("Lists them", pTable->GetTextValue(0, PluginsManagerController::EPMC_Desc));
    EXPECT_EQ(wxColour(34, 139, 34), PluginsManagerController::StatusColour(false));
    EXPECT_EQ(*wxWHITE, PluginsManagerController::StatusColour(true));

    testing::internal::CaptureStdout();
    controller.launchClick();
    controller.enableClick();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());

    pTable->SelectRow(0);
    testing::internal::CaptureStdout();
    controller.setActive(0, false);
    controller.launchClick();
    EXPECT_EQ("disabling plugin with ID=4\nexecute plugin with ID=4\n", testing::internal::GetCapturedStdout());
    EXPECT_FALSE(controller.plugins()[0].m_bEnabled);

    m_controller.refreshWithIUserParam(EPLM_ShowPluginsManager, &record);
    EXPECT_TRUE(controller.plugins()[0].m_bEnabled);
    wxVariant value;
    pTable->GetValue(value, 0, PluginsManagerController::EPMC_Active);
    wxDataViewCheckIconText active;
    active << value;
    EXPECT_EQ(wxCHK_CHECKED, active.GetCheckedState());
    EXPECT_EQ("Enabled", active.GetText());
}

} // namespace
