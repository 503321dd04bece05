// Every window the menus open, behind the real main window controller over
// the real core, under the C locale and a UTF-8 one: each button shows a
// label (or a picture) with room for it, a button without words says what it
// does in its tooltip, the window opens centred over the main window and
// inside the screen, Escape closes it, and the toolkit warns of nothing.
#include "DialogFixture.h"
#include "ToolkitWarnings.h"

#include "EPLM_RefreshCode.h"
#include "InterfaceRecords.h"
#include "PluginsController.h"
#include "PluginsRecords.h"
#include "RecentProjects.h"
#include "SProjectCodeRecords.h"
#include "SRemoteCodeRecords.h"
#include "PreferencesDialog.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"

#include <wx/anybutton.h>
#include <wx/app.h>
#include <wx/dataview.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>
#include <wx/webview.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace
{
std::filesystem::path OwnFolder();

void Buttons(wxWindow* pWindow, std::vector<wxAnyButton*>& vButtons)
{
    if (!pWindow->IsShown())
        return;
    if (auto* pButton = dynamic_cast<wxAnyButton*>(pWindow))
        vButtons.push_back(pButton);
    for (wxWindow* pChild : pWindow->GetChildren())
        if (!pChild->IsTopLevel())
            Buttons(pChild, vButtons);
}

bool HasWords(const std::string& text)
{
    for (unsigned char c : text)
        if (std::isalnum(c) || c >= 0x80)
            return true;
    return false;
}

bool Narrower(GtkWidget* pWidget)
{
    int iMinimum = 0, iNatural = 0;
    gtk_widget_get_preferred_width(pWidget, &iMinimum, &iNatural);
    return gtk_widget_get_allocated_width(pWidget) < iMinimum;
}

// Each shown button of the window, as the toolkit holds it once a layout
// under way has ended.
void ExpectButtonsFinished(wxWindow* pWindow, const std::string& sWhere)
{
    std::vector<wxAnyButton*> vButtons;
    Buttons(pWindow, vButtons);
    PumpUntil(
        [&]
        {
            return std::none_of(vButtons.begin(), vButtons.end(),
                                [](wxAnyButton* pButton) { return Narrower(pButton->GetHandle()); });
        },
        3000);
    for (size_t i = 0; i < vButtons.size(); ++i)
        for (size_t j = i + 1; j < vButtons.size(); ++j)
            if (vButtons[i]->GetParent() == vButtons[j]->GetParent() && HasWords(vButtons[i]->GetLabel().utf8_string()) &&
                HasWords(vButtons[j]->GetLabel().utf8_string()))
                EXPECT_FALSE(vButtons[i]->GetRect().Inflate(1).Intersects(vButtons[j]->GetRect()))
                    << sWhere << " buttons \"" << vButtons[i]->GetLabel() << "\" and \"" << vButtons[j]->GetLabel() << "\" touch";
    for (wxAnyButton* pButton : vButtons)
    {
        GtkWidget* pWidget = pButton->GetHandle();
        if (!GTK_IS_BUTTON(pWidget))
            continue;
        const char* pszLabel = gtk_button_get_label(GTK_BUTTON(pWidget));
        const std::string label = pszLabel != nullptr ? pszLabel : "";
        const bool bPicture = gtk_button_get_image(GTK_BUTTON(pWidget)) != nullptr ||
                              GTK_IS_IMAGE(gtk_bin_get_child(GTK_BIN(pWidget)));
        const std::string sButton = sWhere + " button \"" + label + "\"";
        EXPECT_TRUE(!label.empty() || bPicture) << sButton << " has neither label nor picture";
        EXPECT_FALSE(Narrower(pWidget)) << sButton << " is narrower than its content";
        if (!label.empty() && !HasWords(label))
        {
            gchar* pszTip = gtk_widget_get_tooltip_text(pWidget);
            EXPECT_TRUE(pszTip != nullptr && *pszTip != '\0') << sButton << " has no tooltip";
            g_free(pszTip);
        }
    }
}

// Inside the work area, and centred over the main window as far as the
// work area lets it be.
void ExpectPlacedOver(const wxWindow* pWindow, const wxWindow* pMain, const std::string& sWhere)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    const wxRect frame = pWindow->GetScreenRect();
    EXPECT_TRUE(area.Contains(frame)) << sWhere << " lies outside the screen";
    const wxRect main = pMain->GetScreenRect();
    const wxPoint centre(frame.x + frame.width / 2, frame.y + frame.height / 2);
    const wxPoint mainCentre(main.x + main.width / 2, main.y + main.height / 2);
    const bool bPushedX = frame.x == area.x || frame.GetRight() == area.GetRight();
    const bool bPushedY = frame.y == area.y || frame.GetBottom() == area.GetBottom();
    const std::string sFrames = " (" + std::to_string(frame.x) + "," + std::to_string(frame.y) + " " +
                                std::to_string(frame.width) + "x" + std::to_string(frame.height) + " over " +
                                std::to_string(main.x) + "," + std::to_string(main.y) + " " + std::to_string(main.width) +
                                "x" + std::to_string(main.height) + ")";
    EXPECT_TRUE(bPushedX || std::abs(centre.x - mainCentre.x) <= 2) << sWhere << " is not centred over the main window" << sFrames;
    EXPECT_TRUE(bPushedY || std::abs(centre.y - mainCentre.y) <= 2) << sWhere << " is not centred over the main window" << sFrames;
}

// Each shown control lies whole inside the window that holds it, so that
// none is cut off at an edge (what scrolls aside).
void ExpectControlsInsideTheirParents(wxWindow* pWindow, const std::string& sWhere)
{
    const bool bScrolls = dynamic_cast<wxScrollHelperBase*>(pWindow) != nullptr;
    const wxRect inside(wxPoint(0, 0), pWindow->GetClientSize());
    for (wxWindow* pChild : pWindow->GetChildren())
    {
        if (pChild->IsTopLevel() || !pChild->IsShown())
            continue;
        if (!bScrolls && dynamic_cast<wxControl*>(pChild) != nullptr)
        {
            const wxRect rect = pChild->GetRect();
            EXPECT_TRUE(inside.Contains(rect))
                << sWhere << " " << pChild->GetClassInfo()->GetClassName() << " \"" << pChild->GetLabel() << "\" at "
                << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height << " is cut by its parent of "
                << inside.width << "x" << inside.height;
        }
        ExpectControlsInsideTheirParents(pChild, sWhere);
    }
    // A table says what its columns hold.
    if (auto* pGrid = dynamic_cast<wxGrid*>(pWindow); pGrid != nullptr && pGrid->IsShown())
        for (int iCol = 0; iCol < pGrid->GetNumberCols(); ++iCol)
            EXPECT_TRUE(pGrid->GetColLabelSize() > 0 && !pGrid->GetColLabelValue(iCol).empty())
                << sWhere << " table column " << iCol << " has no title";
}

// What of each text of a list does not fit its cell.
std::vector<std::string> ListCellFaults(GtkTreeView* pView)
{
    std::vector<std::string> vFaults;
    GtkTreeModel* pModel = gtk_tree_view_get_model(pView);
    GtkTreeIter iter;
    for (bool bRow = pModel != nullptr && gtk_tree_model_get_iter_first(pModel, &iter); bRow;
         bRow = gtk_tree_model_iter_next(pModel, &iter))
    {
        GtkTreePath* pPath = gtk_tree_model_get_path(pModel, &iter);
        for (unsigned iCol = 0; iCol < gtk_tree_view_get_n_columns(pView); ++iCol)
        {
            GtkTreeViewColumn* pColumn = gtk_tree_view_get_column(pView, static_cast<int>(iCol));
            gtk_tree_view_column_cell_set_cell_data(pColumn, pModel, &iter, FALSE, FALSE);
            GdkRectangle cell;
            gtk_tree_view_get_cell_area(pView, pPath, pColumn, &cell);
            GList* pCells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(pColumn));
            for (GList* p = pCells; p != nullptr; p = p->next)
            {
                if (!GTK_IS_CELL_RENDERER_TEXT(p->data))
                    continue;
                GtkCellRenderer* pCell = GTK_CELL_RENDERER(p->data);
                gchar* pszText = nullptr;
                g_object_get(pCell, "text", &pszText, nullptr);
                const std::string text = pszText != nullptr ? pszText : "";
                g_free(pszText);
                // A text that wraps needs its least width, one that is
                // cut short with an ellipsis or not at all its whole width.
                int iMinimum = 0, iNatural = 0;
                gtk_cell_renderer_get_preferred_width(pCell, GTK_WIDGET(pView), &iMinimum, &iNatural);
                int iWrapWidth = -1;
                g_object_get(pCell, "wrap-width", &iWrapWidth, nullptr);
                const int iNeeded = iWrapWidth > 0 ? iMinimum : iNatural;
                if (iNeeded > cell.width)
                    vFaults.push_back(" cell \"" + text + "\" needs " + std::to_string(iNeeded) + " px in a column " +
                                      std::to_string(cell.width) + " wide");
                gtk_cell_renderer_get_preferred_height_for_width(pCell, GTK_WIDGET(pView), cell.width, &iMinimum, &iNatural);
                if (iNatural > cell.height)
                    vFaults.push_back(" cell \"" + text + "\" needs " + std::to_string(iNatural) + " px in a row " +
                                      std::to_string(cell.height) + " high");
            }
            g_list_free(pCells);
        }
        gtk_tree_path_free(pPath);
    }
    return vFaults;
}

// Each text of a list or an outline shows whole in its cell: long ones wrap
// rather than run past the column's or the window's edge.
void ExpectListTextsWhole(wxWindow* pWindow, const std::string& sWhere)
{
    for (wxWindow* pChild : pWindow->GetChildren())
        if (!pChild->IsTopLevel() && pChild->IsShown())
            ExpectListTextsWhole(pChild, sWhere);
    if (auto* pTree = dynamic_cast<wxTreeCtrl*>(pWindow))
    {
        const int iWidth = pTree->GetClientSize().x;
        std::vector<wxTreeItemId> vItems;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = pTree->GetFirstChild(pTree->GetRootItem(), cookie); item.IsOk();
             item = pTree->GetNextChild(pTree->GetRootItem(), cookie))
        {
            vItems.push_back(item);
            wxTreeItemIdValue inner;
            for (wxTreeItemId row = pTree->GetFirstChild(item, inner); row.IsOk(); row = pTree->GetNextChild(item, inner))
                vItems.push_back(row);
        }
        for (const wxTreeItemId& item : vItems)
        {
            wxRect text;
            if (pTree->GetBoundingRect(item, text, true))
                EXPECT_LE(text.GetRight(), iWidth) << sWhere << " row \"" << pTree->GetItemText(item) << "\" ends at "
                                                   << text.GetRight() << " in an outline " << iWidth << " wide";
        }
    }
    auto* pList = dynamic_cast<wxDataViewCtrl*>(pWindow);
    if (pList == nullptr || !GTK_IS_TREE_VIEW(pList->GtkGetTreeView()))
        return;
    // The toolkit sizes a list's columns in its own turns after the window
    // shows: the cells are judged once that is done.
    GtkTreeView* pView = GTK_TREE_VIEW(pList->GtkGetTreeView());
    std::vector<std::string> vFaults;
    PumpUntil([&] { return (vFaults = ListCellFaults(pView)).empty(); }, 10000);
    for (const std::string& sFault : vFaults)
        ADD_FAILURE() << sWhere << sFault;
}

// A window with a least size keeps room in it for all its content: nothing
// is squeezed when it is made as small as it goes.
void ExpectLeastSizeHoldsContent(wxWindow* pWindow, const std::string& sWhere)
{
    if (pWindow->GetSizer() == nullptr || pWindow->GetMinSize() == wxDefaultSize)
        return;
    const wxSize content = pWindow->GetSizer()->GetMinSize();
    const wxSize least = pWindow->GetMinClientSize();
    EXPECT_TRUE(least.x >= content.x && least.y >= content.y)
        << sWhere << " goes down to " << least.x << "x" << least.y << " around content of " << content.x << "x" << content.y;
}

void WebViews(wxWindow* pWindow, std::vector<wxWebView*>& rvViews)
{
    if (auto* pView = dynamic_cast<wxWebView*>(pWindow))
        rvViews.push_back(pView);
    for (wxWindow* pChild : pWindow->GetChildren())
        WebViews(pChild, rvViews);
}

// A key pressed and released on the window, through the toolkit's own event
// handling as a keyboard's would be.
void PressKey(wxWindow* pWindow, guint iKey)
{
    GdkWindow* pGdkWindow = gtk_widget_get_window(pWindow->GetHandle());
    GdkDisplay* pDisplay = gdk_window_get_display(pGdkWindow);
    guint16 iCode = 0;
    GdkKeymapKey* pKeys = nullptr;
    gint iKeys = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(pDisplay), iKey, &pKeys, &iKeys) && iKeys > 0)
        iCode = static_cast<guint16>(pKeys[0].keycode);
    g_free(pKeys);
    for (GdkEventType eType : {GDK_KEY_PRESS, GDK_KEY_RELEASE})
    {
        GdkEvent* pEvent = gdk_event_new(eType);
        pEvent->key.window = GDK_WINDOW(g_object_ref(pGdkWindow));
        pEvent->key.send_event = TRUE;
        pEvent->key.time = GDK_CURRENT_TIME;
        pEvent->key.keyval = iKey;
        pEvent->key.hardware_keycode = iCode;
        gdk_event_set_device(pEvent, gdk_seat_get_keyboard(gdk_display_get_default_seat(pDisplay)));
        gtk_main_do_event(pEvent);
        gdk_event_free(pEvent);
    }
}

class EveryWindowTest : public DialogTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A main window away from the screen's centre, so that a window
        // centred on the screen is told apart.
        m_pFrame->SetSize(wxRect(60, 40, 760, 520));
        m_plugins.m_pMainWindow = m_pFrame;
        m_app.m_pPluginsController = &m_plugins;
        m_pFrame->Show();
        wxTheApp->SetTopWindow(m_pFrame);
        PumpUntil([this] { return m_pFrame->IsShownOnScreen(); });
        Settle(200);
    }

    void TearDown() override
    {
        wxTheApp->SetTopWindow(nullptr);
        m_plugins.closeAll();
        m_app.m_pPluginsController = nullptr;
        std::error_code error;
        std::filesystem::remove_all(OwnFolder(), error);
        DialogTest::TearDown();
    }

    PluginsController m_plugins;

    // The top-level windows shown now, but the main window.
    std::set<wxWindow*> Shown() const
    {
        std::set<wxWindow*> shown;
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (pWindow != m_pFrame && pWindow->IsShown())
                shown.insert(pWindow);
        return shown;
    }

    // The window that fnOpen brings up, once the toolkit has laid it out.
    wxWindow* Open(const std::function<void()>& fnOpen)
    {
        const std::set<wxWindow*> before = Shown();
        fnOpen();
        wxWindow* pOpened = nullptr;
        PumpUntil(
            [&]
            {
                for (wxWindow* pWindow : Shown())
                    if (before.count(pWindow) == 0 && pWindow->IsShownOnScreen())
                        pOpened = pWindow;
                return pOpened != nullptr;
            },
            30000);
        Settle(300);
        return pOpened;
    }

    // Escape closes the window; what stays is hidden so that the next
    // window is seen alone.
    void ExpectEscapeCloses(wxWindow* pWindow, const std::string& sWhere)
    {
        wxWeakRef<wxWindow> window(pWindow);
        // A web view hands each key to its page's process first and gives the
        // window only what the page leaves: until that process has the page,
        // the key waits with it.
        std::vector<wxWebView*> vViews;
        WebViews(pWindow, vViews);
        const auto idle = [](wxWebView* pView) { return !pView->IsBusy(); };
        EXPECT_TRUE(PumpUntil([&] { return std::all_of(vViews.begin(), vViews.end(), idle); }, 30000))
            << sWhere << ": its page did not load";
        // The page's process hands the key back only once it is scheduled: on a
        // loaded machine that alone has taken several seconds.
        PressKey(pWindow, GDK_KEY_Escape);
        EXPECT_TRUE(PumpUntil([&] { return !window || !window->IsShown(); }, 30000)) << sWhere << " stays after Escape";
        if (window && window->IsShown())
            window->Hide();
        Settle(100);
    }
};

struct SWindowCase
{
    const char* pszName;
    std::function<void(AppController&, int)> fnOpen;
};

// The test process's own folder: the plug-in's page, and where the file
// panels open. Other tests add and remove files in the shared temporary
// folder all the time, and a panel's toolkit list aborts on some of those
// changes.
std::filesystem::path OwnFolder()
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("every-window-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// A plug-in whose manifest puts its window partly past the screen's right
// edge, run from its menu.
void RunPlugin(AppController& app)
{
    const std::filesystem::path folder = OwnFolder();
    std::ofstream(folder / "index.html") << "<html><body><p>A plug-in page.</p></body></html>\n";
    SCreatePluginWindow create;
    create.iPluginID = 41;
    create.sPagePath = (folder / "index.html").string();
    create.bModal = false;
    create.iPositionX = 1000;
    create.iPositionY = 30;
    create.iWidth = 420;
    create.iHeight = 300;
    app.refreshPluginsManagerWithIUserParam(EPLM_CreatePluginWindow, &create);
    SExecutePlugin run;
    run.iPluginID = create.iPluginID;
    run.sTitle = "Sample Plug-in";
    app.refreshPluginsManagerWithIUserParam(EPLM_ExecutePlugin, &run);
}

const std::vector<SWindowCase>& Windows()
{
    static const std::vector<SWindowCase> vCases = {
        {"About", [](AppController& app, int) { app.showAboutBoxWithText(); }},
        {"Tip of the Day", [](AppController& app, int) { app.AppController::showDailyTips(1); }},
        {"Keyboard Shortcuts", [](AppController& app, int) { app.showKeyboardShortcutsDialogWithParams({}); }},
        {"Command-Line Launcher", [](AppController& app, int) { app.showCommandLineUtilityDialog(); }},
        {"Bookmarks", [](AppController& app, int) { app.showBookmarks(); }},
        {"Open Files", [](AppController& app, int) { app.showOpenFiles({}); }},
        {"Lexarium", [](AppController& app, int) { app.showLexarium(); }},
        {"Preferences", [](AppController&, int) { SettingsBinder::GetThis()->OnPreferences(false); }},
        {"Servers", [](AppController&, int iWindow) { RemoteBinder::GetThis()->ShowServerManagementDialog(iWindow); }},
        {"Project Server Configuration",
         [](AppController& app, int iWindow)
         {
             SShowProjectServersConfDialog request;
             request.iInterfaceID = iWindow;
             app.showProjectServerConfigurationDialogWithParams(request);
         }},
        {"Welcome", [](AppController& app, int) { app.showInitialMenu(); }},
        {"Plug-in window", [](AppController& app, int) { RunPlugin(app); }},
        {"Plugins Manager",
         [](AppController& app, int)
         {
             SShowPluginsManager record;
             SPluginsManagerInfo info;
             info.iPluginID = 3;
             info.menuItem.sName = "Installed Plugins";
             info.sShortDescription = "Lists every installed plug-in with its manifest's fields, its menu items and "
                                      "their keys, its version and its author, in a page of its own.";
             record.vPlugins.push_back(info);
             app.refreshPluginsManagerWithIUserParam(EPLM_ShowPluginsManager, &record);
         }},
        {"Plugin Errors",
         [](AppController& app, int)
         {
             SShowPluginsErrors record;
             record.vErrors.push_back({"/home/someone/.local/share/Loomwright/Plugins/Broken Sample/info.json",
                                       "Can't parse the file \"/home/someone/.local/share/Loomwright/Plugins/Broken "
                                       "Sample/info.json\": the text ends inside an object, after \"menu_name\"."});
             app.refreshPluginsManagerWithIUserParam(EPLM_ShowPluginsErrors, &record);
         }},
        {"Pictorel", [](AppController& app, int) { app.showGetPictorelDialog(); }},
        {"Find", [](AppController& app, int) { app.showFindDlgWithText(std::nullopt, 0); }},
        {"New Plugin", [](AppController& app, int) { app.showNewPluginProjDialog({}); }},
        {"New Project", [](AppController& app, int) { app.showNewProjDialog({}); }},
        {"New File", [](AppController& app, int) { app.showNewFileDialog({}); }},
        {"Open File",
         [](AppController& app, int iWindow)
         {
             SShowOpenFileDialog request;
             request.iInterfaceID = iWindow;
             request.sLocation = OwnFolder().string();
             app.showOpenFileDialog(request);
         }},
        {"Save As",
         [](AppController& app, int iWindow)
         {
             SShowFileSaveAsDialog request;
             request.iInterfaceID = iWindow;
             request.sName = "index.html";
             request.sLocation = OwnFolder().string();
             app.showSaveFileAsDialog(request);
         }},
        {"Save as Template",
         [](AppController& app, int iWindow)
         {
             SShowProjectSaveAsTemplateDialog request;
             request.iInterfaceID = iWindow;
             request.sName = "Untitled";
             app.showSaveAsProjectTemplateDialog(request);
         }},
    };
    return vCases;
}

TEST_P(EveryWindowTest, EveryButtonIsLabelledEveryWindowOpensOverTheMainWindowAndEscapeClosesIt)
{
    const std::string locale = GetParam();
    ASSERT_NE(setlocale(LC_ALL, locale.c_str()), nullptr) << locale;
    TakeToolkitWarnings();
    for (const SWindowCase& entry : Windows())
    {
        const std::string sWhere = std::string(entry.pszName) + " (" + locale + ")";
        wxWindow* pWindow = Open([&] { entry.fnOpen(m_app, Window()); });
        ASSERT_NE(pWindow, nullptr) << sWhere << " did not open";
        ExpectButtonsFinished(pWindow, sWhere);
        ExpectPlacedOver(pWindow, m_pFrame, sWhere);
        ExpectLeastSizeHoldsContent(pWindow, sWhere);
        ExpectControlsInsideTheirParents(pWindow, sWhere);
        ExpectListTextsWhole(pWindow, sWhere);
        if (m_app.m_pPreferencesDialog != nullptr && pWindow == m_app.m_pPreferencesDialog->window())
            for (PreferencesDialog::EPD_Pane ePane : {PreferencesDialog::EPD_Editor, PreferencesDialog::EPD_Colors,
                                                      PreferencesDialog::EPD_Extensions, PreferencesDialog::EPD_Placeholders})
            {
                m_app.m_pPreferencesDialog->attachView(ePane);
                Settle(200);
                ExpectButtonsFinished(pWindow, sWhere + " pane " + std::to_string(ePane));
                ExpectControlsInsideTheirParents(pWindow, sWhere + " pane " + std::to_string(ePane));
            }
        ExpectEscapeCloses(pWindow, sWhere);
    }
    for (const std::string& warning : TakeToolkitWarnings())
        ADD_FAILURE() << locale << ": " << warning;
    setlocale(LC_ALL, "");
}

INSTANTIATE_TEST_SUITE_P(Locales, EveryWindowTest, testing::Values("C", "C.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param) == "C" ? std::string("C") : std::string("CUtf8"); });

// The button with that label among the window's shown buttons.
wxAnyButton* ButtonLabelled(wxWindow* pWindow, const std::string& label)
{
    std::vector<wxAnyButton*> vButtons;
    Buttons(pWindow, vButtons);
    for (wxAnyButton* pButton : vButtons)
        if (pButton->GetLabelText().ToStdString(wxConvUTF8) == label)
            return pButton;
    return nullptr;
}

// Enter presses the window's default button, wherever the window put the
// focus when it opened. (New Project, New File and New Plugin enable their
// default Save only once a name is typed; the launcher's Install would
// install.)
TEST_F(EveryWindowTest, EnterPressesTheDefaultButton)
{
    struct SEnterCase
    {
        const char* pszWindow;
        const char* pszDefault;
        // What the press does is left undone: it would open a project.
        bool bRunPress = true;
    };
    const SEnterCase aCases[] = {
        {"About", "Close"},
        {"Tip of the Day", "Close"},
        {"Project Server Configuration", "OK"},
        {"Pictorel", "Close"},
        {"Preferences", "OK"},
        {"Welcome", "Load", false},
    };
    void* pRecord = nullptr;
    ASSERT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_RecentProjects, pRecord));
    RecentProject recent;
    recent.Set("site", "/nowhere/site/site.lwproj");
    static_cast<RecentProjects*>(pRecord)->GetRecentProjects()->push_back(recent);
    for (const SEnterCase& c : aCases)
    {
        const auto entry = std::find_if(Windows().begin(), Windows().end(),
                                        [&](const SWindowCase& w) { return std::string(w.pszName) == c.pszWindow; });
        ASSERT_NE(entry, Windows().end()) << c.pszWindow;
        wxWindow* pWindow = Open([&] { entry->fnOpen(m_app, Window()); });
        ASSERT_NE(pWindow, nullptr) << c.pszWindow << " did not open";
        // Preferences has its OK and Cancel on the Colors pane alone.
        if (m_app.m_pPreferencesDialog != nullptr && pWindow == m_app.m_pPreferencesDialog->window())
        {
            m_app.m_pPreferencesDialog->attachView(PreferencesDialog::EPD_Colors);
            Settle(200);
        }
        wxAnyButton* pButton = ButtonLabelled(pWindow, c.pszDefault);
        ASSERT_NE(pButton, nullptr) << c.pszWindow << " has no button \"" << c.pszDefault << "\"";
        // Kept alive by the handler: a press may destroy the window with it.
        const auto pClicked = std::make_shared<bool>(false);
        pButton->Bind(wxEVT_BUTTON, [pClicked, bRun = c.bRunPress](wxCommandEvent& event) {
            *pClicked = true;
            event.Skip(bRun);
        });
        PressKey(pWindow, GDK_KEY_Return);
        EXPECT_TRUE(PumpUntil([&] { return *pClicked; }, 5000)) << c.pszWindow << ": Enter did not press " << c.pszDefault;
        for (wxWindow* pShown : Shown())
            pShown->Hide();
        Settle(100);
    }
}

} // namespace
