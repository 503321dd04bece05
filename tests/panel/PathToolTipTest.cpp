// A row's tool tip, shown by the toolkit under the real pointer, makes way
// for the row's menu.
#include "PanelInteractionFixture.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <chrono>

namespace
{
// The toolkit's window of that kind that is on the screen now, if any: the
// tool tip, a menu.
GtkWindow* ShownPopup(GdkWindowTypeHint eHint)
{
    GtkWindow* pShown = nullptr;
    GList* pWindows = gtk_window_list_toplevels();
    for (GList* p = pWindows; p != nullptr; p = p->next)
        if (gtk_window_get_type_hint(GTK_WINDOW(p->data)) == eHint && gtk_widget_get_mapped(GTK_WIDGET(p->data)))
            pShown = GTK_WINDOW(p->data);
    g_list_free(pWindows);
    return pShown;
}

bool ToolTipShown() { return ShownPopup(GDK_WINDOW_TYPE_HINT_TOOLTIP) != nullptr; }

// Half a second after a tip goes, the toolkit drops its tool tip state, and
// with it a tip it was about to show; it asks again only when the pointer
// moves. A hover that starts inside that half second (the last test's tip
// went with its window) can thus wait for ever under a still pointer: it
// starts once the toolkit holds no tip.
bool NoToolTipHeld()
{
    const GQuark quark = g_quark_try_string("gdk-display-current-tooltip");
    return quark == 0 || g_object_get_qdata(G_OBJECT(gdk_display_get_default()), quark) == nullptr;
}
} // namespace

class PathToolTipTest : public PanelInteractionTest
{
protected:
    // Moves the pointer onto the row from the one above, as a hand moves,
    // and waits for the row's tip; its rectangle in the tree.
    wxRect HoverRow(const std::string& sPath)
    {
        wxRect row;
        EXPECT_TRUE(PumpUntil([this] { return Tree().IsShownOnScreen(); }, 5000));
        EXPECT_TRUE(PumpUntil(&NoToolTipHeld, 5000)) << "the toolkit kept a tip";
        EXPECT_TRUE(Tree().GetBoundingRect(Item(sPath), row, true));
        const wxPoint at = Tree().ClientToScreen(wxPoint(row.x + row.width / 2, row.y + row.height / 2));
        m_mouse.MouseMove(at - wxPoint(0, row.height));
        Pump();
        m_mouse.MouseMove(at);
        EXPECT_TRUE(PumpUntil(&ToolTipShown, 10000)) << "no tool tip over " << sPath;
        return row;
    }

    // The pointer leaves the window before it goes, so that the next test's
    // window does not come up under it.
    void TearDown() override
    {
        const wxRect frame = m_pFrame->GetScreenRect();
        m_mouse.MouseMove(frame.GetBottomRight() + wxPoint(20, 20));
        Pump();
        PanelInteractionTest::TearDown();
    }

    wxUIActionSimulator m_mouse;
};

TEST_F(PathToolTipTest, ARowsToolTipClosesWhenItsMenuOpensAndStaysClosedOverIt)
{
    HoverRow("site/index.html");
    ASSERT_TRUE(ToolTipShown());

    // Watched from inside the menu's own loop: the tool tip as the menu
    // shows, and for longer than the toolkit takes to show one, then the
    // menu is dismissed.
    bool bMenuSeen = false;
    bool bTipOverMenu = false;
    std::chrono::steady_clock::time_point menuShown;
    wxTimer watch;
    watch.Bind(wxEVT_TIMER,
               [&](wxTimerEvent&)
               {
                   GtkWindow* pMenu = ShownPopup(GDK_WINDOW_TYPE_HINT_POPUP_MENU);
                   if (pMenu == nullptr)
                       return;
                   if (!bMenuSeen)
                       menuShown = std::chrono::steady_clock::now();
                   bMenuSeen = true;
                   bTipOverMenu = bTipOverMenu || ToolTipShown();
                   if (std::chrono::steady_clock::now() - menuShown < std::chrono::milliseconds(1500))
                       return;
                   watch.Stop();
                   gtk_menu_shell_cancel(GTK_MENU_SHELL(gtk_bin_get_child(GTK_BIN(pMenu))));
               });
    watch.Start(20);
    m_mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(PumpUntil([&] { return bMenuSeen && !watch.IsRunning(); }, 15000)) << "the row's menu did not open";
    watch.Stop();
    EXPECT_FALSE(bTipOverMenu) << "the tool tip stayed or came back over the menu";

    // The next row the pointer moves onto shows its own tool tip again.
    wxRect row;
    ASSERT_TRUE(Tree().GetBoundingRect(Item("site/Makefile"), row, true));
    m_mouse.MouseMove(Tree().ClientToScreen(wxPoint(row.x + row.width / 2, row.y + row.height / 2)));
    EXPECT_TRUE(PumpUntil(&ToolTipShown, 10000)) << "no tool tip over the next row";
}

// A row's tool tip goes when the pointer leaves the rows for the empty space
// below them, and when a modal dialog comes up over the window.
TEST_F(PathToolTipTest, ARowsToolTipGoesOverEmptySpaceAndUnderADialog)
{
    const wxRect row = HoverRow("site/index.html");
    ASSERT_TRUE(ToolTipShown());

    // Below the last row, where no row is.
    const wxSize size = Tree().GetClientSize();
    m_mouse.MouseMove(Tree().ClientToScreen(wxPoint(row.x + row.width / 2, size.y - 5)));
    EXPECT_TRUE(PumpUntil([] { return !ToolTipShown(); }, 5000)) << "the tool tip stayed over empty space";

    // Back on a row, a modal dialog comes up; watched from inside its loop.
    HoverRow("site/index.html");
    ASSERT_TRUE(ToolTipShown());
    wxDialog dialog(Tree().GetParent(), wxID_ANY, "A dialog", wxDefaultPosition, wxSize(200, 100));
    bool bTipOverDialog = false;
    int iTicks = 0;
    wxTimer watch;
    watch.Bind(wxEVT_TIMER,
               [&](wxTimerEvent&)
               {
                   // Once the dialog is up, for longer than the toolkit takes
                   // to show a tip.
                   if (!dialog.IsShownOnScreen() || ++iTicks < 10)
                       return;
                   bTipOverDialog = bTipOverDialog || ToolTipShown();
                   if (iTicks < 75)
                       return;
                   watch.Stop();
                   dialog.EndModal(wxID_OK);
               });
    watch.Start(20);
    dialog.ShowModal();
    watch.Stop();
    EXPECT_FALSE(bTipOverDialog) << "the tool tip stayed over the dialog";
}

