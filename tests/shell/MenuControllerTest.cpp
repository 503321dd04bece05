// The main menu on a real menu bar, with the real core on the test's own
// settings: the actions, check marks and titles, the menus built at run time
// and the shortcuts.
#include "CommandsFixture.h"
#include "CoreFixture.h"
#include "GuiTest.h"

#include "CustomMenuItem.h"
#include "GoToLineDialog.h"
#include "EIM_RefreshCode.h"
#include "EPM_RefreshCode.h"
#include "InterfaceBinder.h"
#include "MainMenu.h"
#include "MenuController.h"
#include "MenuQueries.h"
#include "MenuShortcuts.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "RemoteBinder.h"
#include "ServersInfo.h"
#include "SettingsBinder.h"
#include "ScintillaConstants.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The copy answer can be switched; everything else is enabled.
class SwitchQueries : public MenuQueries
{
public:
    // Starts false so that a test can first see Copy go grey, then flip this one answer and see it
    // come back.
    bool m_bCanCopy = false;
    // Two values leave each of these answers: the return value says that the question could be
    // answered, the out-parameter holds the answer. The comma expression assigns first and then
    // yields true, so canCopy() with m_bCanCopy false returns true and leaves b false.
    bool isPreferencesDialogShowedAndFocussed(bool& b) override { return (b = false, true); }
    bool getActiveEditorFileID(int& i) override { return (i = 1, true); }
    bool getSelectedItemsInProjectTree(std::vector<SSelectedTreeNode>&) override
    {
        // A menu update asks for the tree's selection, so this count shows whether updates ran.
        // The vector is left untouched and false is returned, meaning there is no selection to
        // report.
        ++m_iSelectionQueries;
        return false;
    }
    bool getInternalProjectID(int, int& i) override { return (i = -1, true); }
    bool isThereElementsInProjectTree(int, bool& b) override { return (b = true, true); }
    bool canUndo(bool& b) override { return (b = true, true); }
    bool canRedo(bool& b) override { return (b = true, true); }
    bool canCopy(bool& b) override { return (b = m_bCanCopy, true); }
    bool canPaste(bool& b) override { return (b = true, true); }
    bool canGoBookmark(bool& b) override { return (b = true, true); }
    bool canGoFileBookmark(bool& b) override { return (b = true, true); }
    bool canFindNext(bool& b) override { return (b = true, true); }
    bool isActiveMain(bool& b) override { return (b = true, true); }
    bool isProjectAreaCollapsed(bool& b) override { return (b = false, true); }
    bool isMainEditorAreaCollapsed(bool& b) override { return (b = false, true); }
    bool isEditor2AreaCollapsed(bool& b) override { return (b = false, true); }
    bool isPreviewOutside(bool& b) override { return (b = false, true); }
    bool getAmountOfOperations(int& i) override { return (i = 0, true); }
    bool validateUploadMenuItems(int, ENodeType, bool& b) override { return (b = true, true); }
    bool validateCancelMenuItems(int, ENodeType, bool& b) override { return (b = true, true); }
    bool validateConfigurationMenuItems(int, ENodeType, bool& b) override { return (b = true, true); }
    bool isLwSymbolicLinkCreated(bool& b) override { return (b = false, true); }
    void getCurrentSelectedTreeNode(SSelectedTreeNode& node) override { node = m_node; }
    bool projectOutlineViewHasFocus() override { return false; }
    SSelectedTreeNode m_node;
    int m_iSelectionQueries = 0;
};

// Runs the menu against a started core without any editor view. Calls the core makes go to
// m_recorder, so a test clicks an action and then reads what was sent, or sets m_fnOnRefresh to
// answer in the place of a window.
class MenuControllerTest : public CoreTest
{
protected:
    // The same id goes to the core as the active window and to the menu as its interface; the two
    // must agree for the menu's calls to concern the active window.
    static constexpr int kWindow = 0;

    void SetUp() override
    {
        // The core comes first because the menu and the binder calls below work through it.
        ASSERT_TRUE(StartCore(m_recorder));
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(40, 40), wxSize(800, 500));
        m_menu.installOn(m_pFrame);
        m_pFrame->Show();
        ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(kWindow));
        m_menu.setInterfaceId(kWindow);
        // Starting up and activating the window send calls of their own. They are dropped here so
        // that a test's expectations cover just what it does itself.
        m_recorder.Reset();
    }

    void TearDown() override
    {
        // The idle tests hand over a SwitchQueries that lives on the stack of the test body, which
        // has ended by now. The pointer has to go before events run again, or an idle update would
        // ask a dead object.
        m_menu.setQueries(nullptr);
        // Destroying a top-level window is deferred by wxWidgets, so the pending events are
        // processed next, while the core that the menu talks to still exists.
        m_pFrame->Destroy();
        wxTheApp->ProcessPendingEvents();
        CoreTest::TearDown();
    }

    // The interface codes the core sent, questions left out.
    std::vector<int> InterfaceCodes() const
    {
        std::vector<int> vCodes;
        // Codes keep the order in which they were sent. EIM_GetSelectedTreeNodes is the one
        // question filtered out; any other interface question a click causes would appear in the
        // result and has to be expected by the test.
        for (const auto& call : m_recorder.Calls())
            if (call.eManager == RecordingAppController::Interface && call.iCode != EIM_GetSelectedTreeNodes)
                vCodes.push_back(call.iCode);
        return vCodes;
    }

    // FindItem() searches the submenus too and gives null for an id the bar does not have. Title()
    // dereferences the result at once, so pass only ids that are on the bar.
    wxMenuItem* Item(int iId) const { return m_menu.menuBar()->FindItem(iId); }
    // The label text comes without mnemonics and without the shortcut after the tab. Tests that
    // care about the shortcut read GetItemLabel() instead and take what follows the tab.
    wxString Title(int iId) const { return Item(iId)->GetItemLabelText(); }

    // Calls the handler directly through the member pointer, past the toolkit's dispatch. A
    // disabled item can therefore be clicked, and a check item is not toggled by wxWidgets
    // beforehand: a mark that moves was moved by the program's code.
    void Click(MenuController::Action pfnAction, int iId)
    {
        wxCommandEvent event(wxEVT_MENU, iId);
        (m_menu.*pfnAction)(event);
    }

    // Separators become "-", so one comparison covers the entries, their order and the grouping.
    std::vector<wxString> Titles(const wxMenu& menu) const
    {
        std::vector<wxString> vTitles;
        for (const wxMenuItem* pItem : menu.GetMenuItems())
            vTitles.push_back(pItem->IsSeparator() ? wxString("-") : pItem->GetItemLabelText());
        return vTitles;
    }

    // As a fixture member the menu outlives the frame, which TearDown() destroys before the
    // members go.
    MenuController m_menu;
    wxFrame* m_pFrame = nullptr;
};

TEST_F(MenuControllerTest, ActionsSendTheirCallToTheCore)
{
    using MC = MenuController;
    // An empty vExpected means that the click must send no interface code at all. The layout row
    // passes the id of Find to the layout handler, which shows that the handler goes by the id in
    // the event and ignores one that is not a layout.
    const struct
    {
        const char* what;
        MC::Action pfnAction;
        int iId;
        std::vector<int> vExpected;
    } cases[] = {
        {"about", &MC::showAboutBoxClick, EMM_ShowAbout, {EIM_BringInterfaceUp, EIM_ShowAboutBox}},
        {"find", &MC::findClick, EMM_Find, {EIM_ShowFindDialog}},
        {"layout from another item", &MC::layoutMenuClick, EMM_Find, {}},
        {"new project holder", &MC::newProjectClick, EMM_NewProject, {}},
    };
    for (const auto& c : cases)
    {
        // Without this reset the codes of the rows before would pile up in the comparison.
        m_recorder.Reset();
        Click(c.pfnAction, c.iId);
        EXPECT_EQ(c.vExpected, InterfaceCodes()) << c.what;
    }
}

// The click sends the negation; only the core's answer moves the mark.
TEST_F(MenuControllerTest, TheLineNumbersMarkFollowsTheCoresCode)
{
    // While this is false the recorder swallows the code, as if the core had not answered; once
    // true, the callback passes the new state back to the menu as the window would.
    bool bForward = false;
    std::vector<bool> vSent;
    m_recorder.m_fnOnRefresh = [&](RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        if (eManager != RecordingAppController::Interface || iCode != EIM_SetLineNumbersState)
            return;
        // The state travels in the pointer itself: null stands for off and non-null for on. The
        // record is never dereferenced.
        vSent.push_back(pRecord != nullptr);
        if (bForward)
            m_menu.setLineNumbersState(pRecord != nullptr);
    };
    m_menu.setLineNumbersState(true);
    Click(&MenuController::showLineNumbersClick, EMM_ShowLineNumbers);
    // The mark is on, so the click asks for off.
    ASSERT_EQ(std::vector<bool>{false}, vSent);
    EXPECT_TRUE(Item(EMM_ShowLineNumbers)->IsChecked()) << "the click alone leaves the mark";
    bForward = true;
    Click(&MenuController::showLineNumbersClick, EMM_ShowLineNumbers);
    // The first click left the mark on, so the second asks for off again instead of alternating.
    // This time the answer is forwarded, the mark goes off, and the third click asks for on.
    EXPECT_EQ((std::vector<bool>{false, false}), vSent);
    EXPECT_FALSE(Item(EMM_ShowLineNumbers)->IsChecked());
    Click(&MenuController::showLineNumbersClick, EMM_ShowLineNumbers);
    EXPECT_EQ((std::vector<bool>{false, false, true}), vSent);
    EXPECT_TRUE(Item(EMM_ShowLineNumbers)->IsChecked());
}

TEST_F(MenuControllerTest, TheSearchOptionPairsKeepOneMarkAndTellTheCore)
{
    wxMenu fieldMenu;
    // The table below copies the item pointers when it is built, so the field menu has to be
    // filled before it.
    MainMenu::fillSearchFieldMenu(m_menu, fieldMenu);
    EXPECT_TRUE(m_menu.m_pSearchFieldMenuInsen->IsChecked());
    EXPECT_TRUE(m_menu.m_pSearchFieldMenuAlp->IsChecked());
    // The rows build on each other and must stay in order. Starting from insensitive and
    // alphabetical, row one changes only the case option, row two only the order, and the last two
    // rows put them back, so each row also proves that the other pair was left alone.
    const struct
    {
        MenuController::Action pfnAction;
        wxMenuItem* pOn;
        wxMenuItem* pOff;
        bool bCaseSensitive;
        bool bAlphabetical;
    } cases[] = {
        {&MenuController::setCaseSensitiveSearchClick, m_menu.m_pSearchFieldMenuSen, m_menu.m_pSearchFieldMenuInsen, true, true},
        {&MenuController::setModificationDateOrderSearchClick, m_menu.m_pSearchFieldMenuMod, m_menu.m_pSearchFieldMenuAlp, true,
         false},
        {&MenuController::setCaseInsensitiveSearchClick, m_menu.m_pSearchFieldMenuInsen, m_menu.m_pSearchFieldMenuSen, false,
         false},
        {&MenuController::setAlphabeticalOrderSearchClick, m_menu.m_pSearchFieldMenuAlp, m_menu.m_pSearchFieldMenuMod, false,
         true},
    };
    for (const auto& c : cases)
    {
        Click(c.pfnAction, c.pOn->GetId());
        EXPECT_TRUE(c.pOn->IsChecked());
        EXPECT_FALSE(c.pOff->IsChecked());
        bool bCaseSensitive = false;
        bool bAlphabetical = false;
        // The marks could be right while the core was never told, so the core is asked for both
        // options as well.
        InterfaceBinder::GetThis()->IsCaseSensitiveSearch(bCaseSensitive);
        InterfaceBinder::GetThis()->IsAlphabeticalOrderSearch(bAlphabetical);
        EXPECT_EQ(c.bCaseSensitive, bCaseSensitive);
        EXPECT_EQ(c.bAlphabetical, bAlphabetical);
    }
}

TEST_F(MenuControllerTest, AreaTitlesFollowStateAndOrientation)
{
    // The titles name what a click would do, not the present state. For the two area setters true
    // means collapsed, hence "Show"; for the editor-only setter true means that the editor already
    // stands alone, hence "Restore Areas". The second flag picks Top and Bottom over Left and
    // Right.
    const struct
    {
        void (MenuController::*pfnState)(bool, bool);
        int iId;
        bool bFirst;
        bool horizontal;
        const char* szTitle;
    } cases[] = {
        {&MenuController::setShowMainEditorAreaState, EMM_ShowMainEditorArea, true, true, "Show Top Editor Area"},
        {&MenuController::setShowMainEditorAreaState, EMM_ShowMainEditorArea, true, false, "Show Left Editor Area"},
        {&MenuController::setShowMainEditorAreaState, EMM_ShowMainEditorArea, false, true, "Hide Top Editor Area"},
        {&MenuController::setShowMainEditorAreaState, EMM_ShowMainEditorArea, false, false, "Hide Left Editor Area"},
        {&MenuController::setShowEditor2AreaState, EMM_ShowEditor2Area, true, true, "Show Bottom Editor Area"},
        {&MenuController::setShowEditor2AreaState, EMM_ShowEditor2Area, true, false, "Show Right Editor Area"},
        {&MenuController::setShowEditor2AreaState, EMM_ShowEditor2Area, false, true, "Hide Bottom Editor Area"},
        {&MenuController::setShowEditor2AreaState, EMM_ShowEditor2Area, false, false, "Hide Right Editor Area"},
        {&MenuController::setShowOnlyEditorAreaState, EMM_ShowOnlyEditor, true, true, "Restore Areas"},
        {&MenuController::setShowOnlyEditorAreaState, EMM_ShowOnlyEditor, false, true, "Show Top Editor Area Only"},
        {&MenuController::setShowOnlyEditorAreaState, EMM_ShowOnlyEditor, false, false, "Show Left Editor Area Only"},
    };
    for (const auto& c : cases)
    {
        (m_menu.*c.pfnState)(c.bFirst, c.horizontal);
        EXPECT_EQ(wxString(c.szTitle), Title(c.iId));
    }
    // These two setters have the opposite sense to the editor area ones: here true means visible,
    // so false yields "Show".
    m_menu.setShowProjectAreaState(false);
    EXPECT_EQ("Show Project Area", Title(EMM_ShowProjectArea));
    m_menu.setShowProjectAreaState(true);
    EXPECT_EQ("Hide Project Area", Title(EMM_ShowProjectArea));
    m_menu.setShowPreviewAreaState(false);
    EXPECT_EQ("Show Preview Area", Title(EMM_ShowPreviewArea));
    // A retitled item keeps its shortcut.
    EXPECT_EQ("Ctrl+Alt+1", Item(EMM_ShowProjectArea)->GetItemLabel().AfterFirst('\t'));
}

// One call has to bring two sets of titles up to date: the focus items, which depend on the
// orientation alone, and the area items, which depend on the orientation and on what is collapsed.
TEST_F(MenuControllerTest, TheSplitRetitlesTheFocusItemsThenTheAreas)
{
    SChangeSplitEditorMode mode;
    // The other flags keep their defaults, which stand for nothing collapsed: the main area's
    // title therefore offers "Hide".
    mode.bSplitHorizontal = true;
    m_menu.setSplitEditorState(mode);
    EXPECT_EQ("Focus To Top Editor", Title(EMM_FocusMainEditor));
    EXPECT_EQ("Focus To Bottom Editor", Title(EMM_FocusSecondaryEditor));
    EXPECT_EQ("Hide Top Editor Area", Title(EMM_ShowMainEditorArea));
    // The braces fill the fields by position, so reordering the structure would silently change
    // this case. It describes editors side by side, with one alone and the second area collapsed,
    // as the four titles below show.
    mode = SChangeSplitEditorMode{true, true, true, false};
    m_menu.setSplitEditorState(mode);
    EXPECT_EQ("Focus To Left Editor", Title(EMM_FocusMainEditor));
    EXPECT_EQ("Focus To Right Editor", Title(EMM_FocusSecondaryEditor));
    EXPECT_EQ("Restore Areas", Title(EMM_ShowOnlyEditor));
    EXPECT_EQ("Show Right Editor Area", Title(EMM_ShowEditor2Area));
}

TEST_F(MenuControllerTest, TheLayoutMarksFollowTheCore)
{
    // The core starts with the editors side by side.
    EXPECT_TRUE(Item(EMM_Mode1Layout)->IsChecked());
    EXPECT_FALSE(Item(EMM_Mode2Layout)->IsChecked());
    EXPECT_EQ("Editors Side by Side", Title(EMM_Mode1Layout));
    EXPECT_EQ("Editors One Above the Other", Title(EMM_Mode2Layout));
    // The modes count from 0 while the items count from 1: mode 1 marks EMM_Mode2Layout.
    m_menu.setLayoutModeState(1);
    EXPECT_FALSE(Item(EMM_Mode1Layout)->IsChecked());
    EXPECT_TRUE(Item(EMM_Mode2Layout)->IsChecked());
    // No layout has the number 7. The marks must stay as the call with 1 left them, instead of
    // both going off.
    m_menu.setLayoutModeState(7);
    EXPECT_TRUE(Item(EMM_Mode2Layout)->IsChecked());
    m_menu.setLayoutModeState(0);
    EXPECT_TRUE(Item(EMM_Mode1Layout)->IsChecked());
    EXPECT_FALSE(Item(EMM_Mode2Layout)->IsChecked());
}

TEST_F(MenuControllerTest, TheUploadItemNamesNoServerWithoutOne)
{
    // No project is selected here, so there is no server to look up and the title falls back to
    // the bare word.
    m_menu.updateUploadItem();
    EXPECT_EQ("Upload", Title(EMM_Upload));
    EXPECT_EQ("Ctrl+Alt+U", Item(EMM_Upload)->GetItemLabel().AfterFirst('\t'));
}

// The selected row's project is looked up through the core; its server's
// name is shown as given, "&" included.
TEST_F(MenuControllerTest, TheUploadItemNamesTheSelectedProjectsServer)
{
    void* pRecord = nullptr;
    // The record comes back as an untyped pointer to the core's own data. The cast below holds
    // only for ESM_Servers, and changes made through it are changes to the core's server list.
    ASSERT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_Servers, pRecord));
    auto* pServers = static_cast<ServersInfo*>(pRecord);
    ServerInfo server;
    server.ServerName = "Tom & Jerry";
    ASSERT_TRUE(pServers->SetServerList({server}));
    // The test gives the server a name but no id, so the id is read back from the stored list
    // instead of being assumed.
    const int iServerId = pServers->GetServerList(false).at(0).IDServer;
    constexpr int kProject = 5;
    ASSERT_TRUE(RemoteBinder::GetThis()->AddProjectRemoteInfo(kProject));
    ASSERT_TRUE(RemoteBinder::GetThis()->SetProjectRemoteInfo(kProject, iServerId, "/www"));
    // The callback captures this by reference, so assigning another project later changes the next
    // answer without a new callback.
    int iSelectedProject = kProject;
    // Takes the part of the project tree: when the core asks for the selected row, the project id
    // is written into the record it passed.
    m_recorder.m_fnOnRefresh = [&](RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        if (eManager == RecordingAppController::Interface && iCode == EIM_GetSelectedTreeNode)
            static_cast<SSelectedTreeNode*>(pRecord)->iProjectId = iSelectedProject;
    };
    m_menu.updateUploadItem();
    // In a menu label a single "&" marks a mnemonic and would vanish from the text. Reading it
    // back here shows that the name was escaped on its way into the label.
    EXPECT_EQ("Upload to Tom & Jerry", Title(EMM_Upload));
    EXPECT_EQ("Ctrl+Alt+U", Item(EMM_Upload)->GetItemLabel().AfterFirst('\t'));

    // Project 6 was never given remote information. The title must lose the server's name again,
    // not keep the one from the call before.
    iSelectedProject = kProject + 1;
    m_menu.updateUploadItem();
    EXPECT_EQ("Upload", Title(EMM_Upload)) << "a project without remote information";
}

TEST_F(MenuControllerTest, OpenRecentShowsOnlyTheGroupsThatHaveEntries)
{
    m_menu.initRecentProjects();
    m_menu.setRecentProjects({});
    // With both groups empty the parent item is disabled, and not even a header is left behind.
    m_menu.setRecentFiles({});
    EXPECT_FALSE(m_menu.m_pRecentProjectsMenuItem->IsEnabled());
    EXPECT_TRUE(Titles(*m_menu.m_pRecentProjectsMenu).empty());

    RecentProjectList projects(3);
    // The list holds the newest project last, and the menu shows the newest first: first, Tom &
    // Jerry, third comes out as third, Tom & Jerry, first under the header.
    projects[0].Set("first", "/nowhere/first.lwproj");
    projects[1].Set("Tom & Jerry", "/nowhere/tom.lwproj");
    projects[2].Set("third", "/nowhere/third.lwproj");
    m_menu.setRecentProjects(projects);
    EXPECT_TRUE(m_menu.m_pRecentProjectsMenuItem->IsEnabled());
    EXPECT_EQ((std::vector<wxString>{"Projects", "third", "Tom & Jerry", "first"}), Titles(*m_menu.m_pRecentProjectsMenu));
    EXPECT_FALSE(m_menu.m_pRecentProjectsMenu->FindItemByPosition(0)->IsEnabled()) << "a header";

    RecentFileList files(1);
    files[0].ToShow = "page.html";
    files[0].ToOpen = "/nowhere/page.html";
    m_menu.setRecentFiles(files);
    // The separator stands between two groups, so it appears only now that both have entries.
    EXPECT_EQ((std::vector<wxString>{"Projects", "third", "Tom & Jerry", "first", "-", "Files", "page.html"}),
              Titles(*m_menu.m_pRecentProjectsMenu));
    // Emptying the projects takes away their header and the separator too; otherwise the menu
    // would begin with a stray line.
    m_menu.setRecentProjects({});
    EXPECT_EQ((std::vector<wxString>{"Files", "page.html"}), Titles(*m_menu.m_pRecentProjectsMenu));
}

TEST_F(MenuControllerTest, ARecentEntryIsOpenedThroughTheCore)
{
    m_menu.initRecentProjects();
    RecentFileList files(1);
    files[0].ToShow = "page.html";
    // The file is really written, because the click further down has the core open it by this
    // path.
    files[0].ToOpen = m_env.WriteFile("site/page.html", "<p>hello</p>");
    m_menu.setRecentFiles(files);
    // Position 0 is the "Files" header, so the first real entry is at 1.
    const wxMenuItem* pEntry = m_menu.m_pRecentProjectsMenu->FindItemByPosition(1);
    ASSERT_EQ("page.html", pEntry->GetItemLabelText());
    m_recorder.Reset();
    // A header is disabled for the user, but Click() bypasses that. The handler itself has to
    // recognise that this id belongs to no entry.
    Click(&MenuController::recentProjectItemClick, m_menu.m_pRecentProjectsMenu->FindItemByPosition(0)->GetId());
    EXPECT_TRUE(m_recorder.Calls().empty()) << "a header opens nothing";
    Click(&MenuController::recentProjectItemClick, pEntry->GetId());
    // The core sends the recent files anew when it opens one, which serves here as the sign that
    // the click got through.
    EXPECT_GT(m_recorder.Count(RecordingAppController::Project, EPM_SetRecentFiles), 0u) << "the file is opened";
}

// The key and the modifier mask are stored apart, as a plug-in supplies them; turning them into a
// shortcut text is left to the menu. As the expected labels show, 0x100000 becomes Ctrl and
// 0x80000 becomes Alt.
SMenuItemInfo PluginItem(const std::string& sName, const std::string& sKey, int iMask)
{
    SMenuItemInfo info;
    info.sName = sName;
    info.sTooltip = "tip of " + sName;
    info.sKey = sKey;
    info.iModifierMask = iMask;
    return info;
}

// Builds the record afresh for each call, so a test can alter its copy. It holds one plug-in with
// a single item and one with a submenu, and both shapes contain a shortcut that must be refused.
SSetPluginsMenuItems PluginsRecord()
{
    SSetPluginsMenuItems record;
    record.sCreateTitle = "New Plug-in";
    record.sRefreshTitle = "Refresh";
    record.sErrorsTitle = "Errors";
    SMainMenuItemsInfo single;
    single.iPluginID = 4;
    // This asks for Ctrl+S, which Save on the menu bar already has.
    single.menuItem = PluginItem("Saver", "s", 0x100000);
    SMainMenuItemsInfo twoItems;
    twoItems.iPluginID = 7;
    twoItems.menuItem = PluginItem("Tools & More", "", 0);
    // Both items ask for Ctrl+Alt+K. The second also carries a tab in its name, and wxWidgets
    // takes the text after a tab in a label for the shortcut: passed through as it is, the name
    // would register Ctrl+Q.
    twoItems.vMenuItems = {PluginItem("First", "k", 0x100000 | 0x80000), PluginItem("Second\tCtrl+Q", "k", 0x100000 | 0x80000)};
    record.vPlugins = {single, twoItems};
    return record;
}

TEST_F(MenuControllerTest, ThePluginsMenuIsBuiltFromTheRecord)
{
    m_menu.setPluginsMenuItems(PluginsRecord());
    // The reference is used again after the second call below, so the controller has to refill
    // this menu and not replace it with a new one.
    const wxMenu& menu = *m_menu.m_pPluginsMenu;
    EXPECT_EQ((std::vector<wxString>{"Saver", "Tools & More", "-", "New Plug-in", "Refresh", "Errors"}), Titles(menu));
    // Ctrl+S stays Save's.
    EXPECT_EQ("", menu.FindItemByPosition(0)->GetItemLabel().AfterFirst('\t'));
    EXPECT_EQ("Ctrl+S", Item(EMM_Save)->GetItemLabel().AfterFirst('\t'));
    const wxMenu* pSub = menu.FindItemByPosition(1)->GetSubMenu();
    ASSERT_NE(nullptr, pSub);
    EXPECT_EQ((std::vector<wxString>{"First", "Second Ctrl+Q"}), Titles(*pSub));
    // The first binding of a key wins; a tab in a name registers nothing.
    EXPECT_EQ("Ctrl+Alt+K", pSub->FindItemByPosition(0)->GetItemLabel().AfterFirst('\t'));
    EXPECT_EQ("", pSub->FindItemByPosition(1)->GetItemLabel().AfterFirst('\t'));
    // Each entry of the submenu carries the id of the plug-in it belongs to, not a number of its
    // own.
    for (const wxMenuItem* pItem : pSub->GetMenuItems())
        EXPECT_EQ(7, dynamic_cast<const CustomMenuItem*>(pItem)->getItemID());
    EXPECT_EQ(4, dynamic_cast<const CustomMenuItem*>(menu.FindItemByPosition(0))->getItemID());
    EXPECT_TRUE(menu.FindItemByPosition(3)->IsEnabled());
    EXPECT_TRUE(menu.FindItemByPosition(4)->IsEnabled());
    EXPECT_FALSE(menu.FindItemByPosition(5)->IsEnabled()) << "no errors";

    // A second record replaces the first instead of adding to it. With one plug-in left, the fixed
    // entries move up by one, so Errors is now at position 4, and it is enabled because errors
    // were found.
    SSetPluginsMenuItems again = PluginsRecord();
    again.bErrorsFound = true;
    again.vPlugins.resize(1);
    m_menu.setPluginsMenuItems(again);
    EXPECT_EQ((std::vector<wxString>{"Saver", "-", "New Plug-in", "Refresh", "Errors"}), Titles(menu));
    EXPECT_TRUE(menu.FindItemByPosition(4)->IsEnabled());
}

TEST_F(MenuControllerTest, HundredsOfPluginsAndOddRecordsBuildAMenu)
{
    SSetPluginsMenuItems record;
    for (int i = 0; i < 300; ++i)
    {
        SMainMenuItemsInfo plugin;
        plugin.iPluginID = i;
        // Every third name is empty and the others contain a control character. Even numbers ask
        // for "q", odd ones for "xy", which is not a single key, and the mask runs through 0 to
        // 299, so many requests collide or make no sense.
        plugin.menuItem = PluginItem(i % 3 == 0 ? std::string() : "p\x01" + std::to_string(i), i % 2 ? "xy" : "q", i);
        record.vPlugins.push_back(plugin);
    }
    m_menu.setPluginsMenuItems(record);
    // 300 plug-ins, one separator and the three fixed entries: a plug-in without a name still gets
    // its place.
    EXPECT_EQ(304u, m_menu.m_pPluginsMenu->GetMenuItemCount());
    // The keys are gathered from the whole bar, so a plug-in's clash with a built-in item is
    // caught as well as one between two plug-ins.
    std::vector<MenuShortcuts::SKey> vKeys = MenuShortcuts::menuBarKeys(*m_menu.menuBar());
    for (size_t i = 0; i < vKeys.size(); ++i)
        for (size_t j = i + 1; j < vKeys.size(); ++j)
            EXPECT_FALSE(vKeys[i] == vKeys[j]) << "duplicate shortcut";
}

// The keys X and GNOME keep for themselves: a program never gets them.
const char* const kDesktopKeys[] = {
    "Ctrl+Alt+F1",   "Ctrl+Alt+F2",   "Ctrl+Alt+F7", "Ctrl+Alt+F12", "Ctrl+Alt+Shift+F2", "Ctrl+Alt+Del",
    "Ctrl+Alt+Back", "Ctrl+Alt+T",    "Ctrl+Alt+Tab", "Ctrl+Alt+Up", "Ctrl+Alt+Shift+Down", "Alt+Tab",
    "Alt+Shift+Tab", "Alt+F1",        "Alt+F2",      "Alt+F4",       "Alt+F7",            "Alt+F8",
    "Alt+F10",       "Alt+Space",     "Alt+Esc",     "Print",
};

// Compares against the list above instead of calling MenuShortcuts::isDesktopKey(), so the audit
// does not rest on the function it also tests. Parsing both sides makes the comparison one of
// keys, not of spellings.
bool IsDesktopKey(const MenuShortcuts::SKey& key)
{
    return std::any_of(std::begin(kDesktopKeys), std::end(kDesktopKeys),
                       [&](const char* pszKey)
                       {
                           MenuShortcuts::SKey desktop;
                           return MenuShortcuts::parse(pszKey, desktop) && desktop == key;
                       });
}

// Every shortcut of the bar: none twice, none of the editor's or the
// desktop's, each listed; the list names no key of the desktop either, and
// a plug-in may not take one.
TEST_F(MenuControllerTest, TheShortcutAudit)
{
    // Each entry has to parse: IsDesktopKey() passes over one that does not, and the checks below
    // would then quietly cover less.
    for (const char* pszKey : kDesktopKeys)
    {
        MenuShortcuts::SKey key;
        ASSERT_TRUE(MenuShortcuts::parse(pszKey, key)) << pszKey;
        EXPECT_TRUE(MenuShortcuts::isDesktopKey(key)) << pszKey;
    }
    // Ctrl+Alt+T, Ctrl+Alt+Shift+R (Control 0x40000, Option 0x80000, Shift 0x20000).
    for (const auto& [pszChar, iMask] : {std::pair<const char*, int>{"t", 0xC0000}, {"R", 0xC0000}, {"r", 0xE0000}})
    {
        // 0xC0000 is Control plus Option, and 0xE0000 adds Shift. The capital "R" implies Shift,
        // so the second and third pairs are two ways to write the same combination, and both must
        // be refused.
        SMenuItemInfo item;
        item.sKey = pszChar;
        item.iModifierMask = iMask;
        // The empty list says that no key is taken yet, so an empty result can only come from the
        // key itself being reserved.
        const wxString shortcut = MenuShortcuts::pluginShortcut(item, {});
        EXPECT_TRUE(shortcut.empty()) << pszChar << " gets " << shortcut;
    }

    const std::string text = ReadFileText(TestEnvironment::ResourcesFolder() + "ShortCuts/Shortcuts_en.txt");
    std::vector<std::pair<wxString, MenuShortcuts::SKey>> vListed;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        // A line of the list has the form title*shortcut. Lines without a star, or with something
        // after it that does not parse, are skipped as text; the star is tested first because star
        // + 1 means nothing when none was found.
        const size_t star = line.find('*');
        MenuShortcuts::SKey key;
        if (star != std::string::npos && MenuShortcuts::parse(line.substr(star + 1), key))
        {
            EXPECT_FALSE(IsDesktopKey(key)) << line;
            vListed.emplace_back(wxString::FromUTF8(line.substr(0, star)), key);
        }
    }
    std::vector<MenuShortcuts::SKey> vSeen;
    // The menus still to visit. Submenus are pushed as they are met, so nesting of any depth is
    // walked without recursion.
    std::vector<const wxMenu*> vMenus;
    for (size_t i = 0; i < m_menu.menuBar()->GetMenuCount(); ++i)
        vMenus.push_back(m_menu.menuBar()->GetMenu(i));
    int iShortcuts = 0;
    while (!vMenus.empty())
    {
        const wxMenu* pMenu = vMenus.back();
        vMenus.pop_back();
        for (const wxMenuItem* pItem : pMenu->GetMenuItems())
        {
            if (pItem->GetSubMenu() != nullptr)
                vMenus.push_back(pItem->GetSubMenu());
            // Gives an empty string when the label has no tab, which also covers separators and
            // parents of submenus.
            const wxString shortcut = pItem->GetItemLabel().AfterFirst('\t');
            if (shortcut.empty())
                continue;
            ++iShortcuts;
            const wxString title = pItem->GetItemLabelText();
            MenuShortcuts::SKey key;
            ASSERT_TRUE(MenuShortcuts::parse(shortcut, key)) << title;
            // The check has to come before the key is added to vSeen, or each shortcut would clash
            // with itself.
            EXPECT_FALSE(MenuShortcuts::isTaken(key, vSeen)) << title << " " << shortcut;
            EXPECT_FALSE(IsDesktopKey(key)) << title << " " << shortcut;
            vSeen.push_back(key);
            // Title and key must match in the same line of the list. Renaming a menu item or
            // changing its shortcut therefore calls for the same change in the English shortcut
            // list.
            const bool bListed = std::any_of(vListed.begin(), vListed.end(),
                                             [&](const auto& entry) { return entry.first == title && entry.second == key; });
            EXPECT_TRUE(bListed) << title << " " << shortcut;
        }
    }
    // Guards against an empty success: if the walk found no shortcuts, all the checks above would
    // pass without having run.
    EXPECT_GT(iShortcuts, 20);
}

// GTK honours a shortcut only while its item is enabled: idle keeps every
// item current without a menu being opened.
TEST_F(MenuControllerTest, IdleUpdatesKeepTheItemsCurrent)
{
    SwitchQueries queries;
    m_menu.setQueries(&queries);
    // No menu is opened here. The item can go grey only through an update made while events are
    // pumped.
    EXPECT_TRUE(PumpUntil([&] { return !Item(EMM_Copy)->IsEnabled(); }));
    queries.m_bCanCopy = true;
    // Idle handling follows the processing of events, and changing a variable raises none. The
    // empty event does nothing but wake the loop so that another idle pass comes.
    m_pFrame->GetEventHandler()->AddPendingEvent(wxCommandEvent(wxEVT_NULL));
    EXPECT_TRUE(PumpUntil([&] { return Item(EMM_Copy)->IsEnabled(); }));
    // The queries have no question of their own for Cut; it is expected to be enabled along with
    // Copy.
    EXPECT_TRUE(Item(EMM_Cut)->IsEnabled());
}

// What keeps an idle program busy (a blinking caret, a spinner) is timers: a
// menu update asks the project tree for its selection, so they must not
// bring one each.
TEST_F(MenuControllerTest, TimersAloneBringNoMenuUpdates)
{
    SwitchQueries queries;
    m_menu.setQueries(&queries);
    // Shows first that updates do reach these queries. Without it the zero expected at the end
    // would also hold for a menu that never updates.
    ASSERT_TRUE(PumpUntil([&] { return queries.m_iSelectionQueries > 0; }));
    queries.m_iSelectionQueries = 0;
    int iTicks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++iTicks; });
    timer.Start(5);
    // Twenty ticks at 5 ms give the loop many chances to go idle, with timer events as the one
    // thing the test itself adds.
    ASSERT_TRUE(PumpUntil([&] { return iTicks >= 20; }));
    timer.Stop();
    EXPECT_EQ(0, queries.m_iSelectionQueries);
}

TEST_F(MenuControllerTest, GoToLineWithNoEditorSendsNothing)
{
    m_recorder.Reset();
    Click(&MenuController::goToLineClick, EMM_GoToLine);
    // The click returns while the dialog is still open, which lets the test go on and press OK
    // itself.
    ASSERT_NE(nullptr, m_menu.goToLineDialog());
    // With no editor active there are no lines to count, so the limit is 0 and OK has no valid
    // line to send.
    EXPECT_EQ(0, m_menu.goToLineDialog()->maxLines());
    // The sheet disables its parent instead of running a loop of its own; okClick() has to enable
    // the frame again or the main window would stay dead.
    EXPECT_FALSE(m_pFrame->IsEnabled()) << "the sheet is up";
    m_menu.goToLineDialog()->okClick();
    EXPECT_TRUE(m_pFrame->IsEnabled());
    EXPECT_TRUE(m_recorder.ScintillaCalls().empty());
}

// The menu with real editor views behind it.
class MenuWithEditorTest : public EditorCommandsTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first: it provides the core, the editor views and the
        // m_iInterfaceID used below.
        EditorCommandsTest::SetUp();
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(40, 40), wxSize(800, 500));
        m_menu.installOn(m_pFrame);
        m_pFrame->Show();
        m_menu.setInterfaceId(m_iInterfaceID);
        ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(m_iInterfaceID));
    }

    void TearDown() override
    {
        // The frame goes while the core and the editors are still up, as its menu may still turn
        // to them until it is deleted.
        m_pFrame->Destroy();
        wxTheApp->ProcessPendingEvents();
        EditorCommandsTest::TearDown();
    }

    void Click(MenuController::Action pfnAction, int iId)
    {
        wxCommandEvent event(wxEVT_MENU, iId);
        (m_menu.*pfnAction)(event);
    }

    void Open()
    {
        wxCommandEvent event(wxEVT_MENU, EMM_GoToLine);
        m_menu.goToLineClick(event);
    }

    // Counted from 0, as Scintilla does, and taken from the first editor's caret position.
    long CaretLine() { return Msg(0, SCI_LINEFROMPOSITION, Msg(0, SCI_GETCURRENTPOS)); }

    // The lines the editor was told to go to; the view itself would clamp any.
    std::vector<long> LinesSent()
    {
        std::vector<long> vLines;
        // Reads the argument from the logged messages, so a number beyond the text would show here
        // even though the caret ends up on a valid line.
        for (const auto& call : Logged(SCI_GOTOLINE))
            vLines.push_back(call.lWParam);
        return vLines;
    }

    // Outlives the menu, which may ask it about the focus until it goes.
    ProjectController m_project;
    MenuController m_menu;
    wxFrame* m_pFrame = nullptr;
};

TEST_F(MenuWithEditorTest, ALineAboveTheCountGoesToTheLastLineAndIsLoweredNextTime)
{
    // The "|" marks the caret and is not part of the text, which leaves four lines with the caret
    // on the first.
    Load("|zero\none\ntwo\nthree");
    Open();
    GoToLineDialog* pDialog = m_menu.goToLineDialog();
    ASSERT_NE(nullptr, pDialog);
    EXPECT_EQ(4, pDialog->maxLines());
    // The dialog counts from 1 and the editor from 0. A request for 40 is cut to 4, the last line,
    // and goes out as 3.
    pDialog->setLine(40);
    // Clears the log so that LinesSent() returns just the jump of this click.
    m_relay.Reset();
    pDialog->okClick();
    EXPECT_TRUE(PumpUntil([&] { return CaretLine() == 3; })) << "the last line, counted from 0";
    EXPECT_EQ(std::vector<long>{3}, LinesSent());

    Load("|one\ntwo");
    // Leaves a proposal from a longer text: 4 is beyond the two lines now loaded. Opening again
    // must recount and lower it, and the same dialog object is used the second time.
    pDialog->setLine(4);
    Open();
    EXPECT_EQ(2, pDialog->maxLines());
    EXPECT_EQ(2, pDialog->line()) << "the proposal is lowered to the count";
    pDialog->setLine(1);
    m_relay.Reset();
    pDialog->okClick();
    EXPECT_TRUE(PumpUntil([&] { return CaretLine() == 0; }));
    EXPECT_EQ(std::vector<long>{0}, LinesSent());
}

// Save reads the active editor's file: with none active the core is handed
// file id -1, and nothing is written.
TEST_F(MenuWithEditorTest, SaveWithNoEditorWritesNothing)
{
    const std::string sPath = m_env.WriteFile("site/page.html", "<p>old</p>");
    ASSERT_TRUE(InterfaceBinder::GetThis()->FileMenuOpenRecent(sPath));
    ASSERT_TRUE(PumpUntil([&] { return Text(0) == "<p>old</p>"; }));
    int iEditorId = -1;
    ASSERT_TRUE(Editor().GetActiveEditorID(iEditorId));
    // The text has to differ from the file, or a save that wrongly went through could not be told
    // from none.
    Type(iEditorId, "new");
    // The editor window reports the change this way.
    ASSERT_TRUE(ProjectBinder::GetThis()->OnCurTextModified(iEditorId));

    ASSERT_TRUE(Editor().SetActiveEditorID(-1));
    Click(&MenuController::saveClick, EMM_Save);
    // Lets work that the click may have queued run first, so that a late write would be seen by
    // the check below.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ("<p>old</p>", ReadFileText(sPath));

    // The counterpart: the text was modified all along, so the first click wrote nothing because
    // no editor was active and not because there was nothing to save.
    ASSERT_TRUE(Editor().SetActiveEditorID(iEditorId));
    Click(&MenuController::saveClick, EMM_Save);
    EXPECT_TRUE(PumpUntil([&] { return ReadFileText(sPath) != "<p>old</p>"; })) << "the same click with the editor active saves";
}

// A text field of the main window being edited takes Paste itself; the
// editor gets it only once the field has lost the focus.
TEST_F(MenuWithEditorTest, PasteGoesToTheFocusedFieldOfTheMainWindowOnly)
{
    if (wxTheClipboard->Open())
    {
        // The clipboard takes over the data object, so it must not be deleted here.
        wxTheClipboard->SetData(new wxTextDataObject("clip"));
        wxTheClipboard->Close();
    }
    auto* pField = new wxTextCtrl(m_pFrame, wxID_ANY, "", wxPoint(10, 10), wxSize(200, 30));
    auto* pButton = new wxButton(m_pFrame, wxID_ANY, "other", wxPoint(10, 60));
    // The menu reaches the main window through the project controller, and needs it to tell
    // whether the focused field belongs to that window.
    m_project.m_pMainWindow = m_pFrame;
    m_menu.m_pProjectController = &m_project;
    Load("ab|c");
    m_pFrame->Raise();
    pField->SetFocus();
    // The focus change may arrive only after events have run. Clicking earlier could send the text
    // to the editor and make the test depend on timing.
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == pField; }));

    Click(&MenuController::pasteClick, EMM_Paste);
    EXPECT_TRUE(PumpUntil([&] { return pField->GetValue() == "clip"; }));
    EXPECT_EQ("ab|c", Marked()) << "the editor is untouched";

    // The focus moves to a control that is no text field but sits in the same window, so what
    // decides is the kind of the focused control and not just its window.
    pButton->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == pButton; }));
    Click(&MenuController::pasteClick, EMM_Paste);
    // The clip goes in at the caret: "ab|c" becomes "abclip|c", with the caret after the new text.
    // The field keeps its single "clip", so one click never serves both.
    EXPECT_TRUE(PumpUntil([&] { return Marked() == "abclip|c"; }));
    EXPECT_EQ("clip", pField->GetValue());
}
} // namespace
