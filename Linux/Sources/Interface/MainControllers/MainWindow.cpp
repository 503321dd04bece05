/*
 * Builds the application's main window in code and passes its window and splitter events on to the
 * application controller. The constructor creates the frame and the controllers, then lays out a
 * toolbar, three splits nested inside one another and a bottom bar. The views are stored in the
 * application controller's fields, which the later build steps read back, so a container has to be
 * built before its contents and a controller woken after its views are set. Once built, the
 * handlers translate toolkit events into the controller's window and split calls, and a one-shot
 * timer marks the end of a live resize.
 */
#include "MainWindow.h"

#include "AppController.h"
#include "AppDelegate.h"
#include "BackgroundView.h"
#include "CoreText.h"
#include "EditorBarView.h"
#include "EditorController.h"
#include "HiddenWebController.h"
#include "MainWindowFrame.h"
#include "MainMenu.h"
#include "MenuController.h"
#include "PSearchField.h"
#include "PSplitView.h"
#include "PView.h"
#include "PluginsController.h"
#include "ProjectController.h"
#include "SearchController.h"
#include "SplitGeometry.h"
#include "WebController.h"

#include <wx/activityindicator.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <utility>

// Milliseconds without a new size event after which a live resize counts as finished.
int MainWindow::s_iLiveResizeEndMs = 300;

namespace
{
// The project column's starting width in pixels; the toolbar's search field is sized from it too,
// so the two line up.
const int kProjectWidth = 240;
const int kBarHeight = 24;

// A flat button of the bottom bar.
wxButton* BarButton(wxWindow* pParent, const wxArtID& art)
{
    // The exact-fit style lets the button shrink to its bitmap; with an empty label it would
    // otherwise keep the platform's default button width.
    auto* pButton = new wxButton(pParent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
    pButton->SetBitmap(wxArtProvider::GetBitmap(art, wxART_BUTTON, wxSize(16, 16)));
    return pButton;
}

wxStaticBitmap* BarImage(wxWindow* pParent, const wxBitmap& bitmap)
{
    return new wxStaticBitmap(pParent, wxID_ANY, bitmap);
}

// The bottom bar's divider: a grey line with a white one beside it.
wxBitmap SeparatorBitmap()
{
    wxBitmap bitmap(2, 16);
    wxMemoryDC dc(bitmap);
    dc.SetPen(wxPen(wxColour(199, 199, 199)));
    // DrawLine leaves out the end point, so going from 0 to 16 paints rows 0 to 15, the bitmap's
    // full height.
    dc.DrawLine(0, 0, 0, 16);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(1, 0, 1, 16);
    // The bitmap has to be released from the device context before it is used elsewhere; some
    // platforms cannot draw or copy one that is still selected.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// Gives back an empty panel that already has a vertical sizer, so callers can add children through
// GetSizer() without a null check. The panel owns the sizer.
wxPanel* Container(wxWindow* pParent)
{
    auto* pPanel = new wxPanel(pParent);
    pPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    return pPanel;
}

// A share of what a split holds, or a fallback before it has a size.
int Share(PSplitView* pSplitView, int iPercent, int iFallback)
{
    // The divider's own thickness is taken off first. With an extent of 790 and a 6 pixel divider,
    // 784 pixels are left, and 40 percent gives 313 after integer division. The lower bound of 1
    // matters for tiny splits, where the division would round down to 0.
    const int iAvailable = pSplitView->along(pSplitView->GetClientSize()) - pSplitView->dividerThickness();
    return iAvailable > 0 ? std::max(1, iAvailable * iPercent / 100) : iFallback;
}
} // namespace

// The delegate must not be null, and it must outlive the frame, because the frame's destroy
// handler still uses it. A null pController makes the window create an application controller of
// its own.
MainWindow::MainWindow(AppDelegate* pDelegate, AppController* pController)
    : m_pAppController(pController != nullptr ? pController : new AppController()),
      m_pMenuController(std::make_unique<MenuController>()), m_pProjectController(std::make_unique<ProjectController>()),
      m_pEditorController(std::make_unique<EditorController>()), m_pWebController(std::make_unique<WebController>()),
      m_pHiddenWebController(std::make_unique<HiddenWebController>()), m_pSearchController(std::make_unique<SearchController>()),
      m_pPluginsController(std::make_unique<PluginsController>()), m_liveResizeTimer(this)
{
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "Loomwright", wxDefaultPosition, wxSize(1024, 700));
    AppController& controller = *m_pAppController;
    controller.m_pMainWindow = m_pFrame;
    controller.m_pAppDelegate = pDelegate;
    // Ownership stays with this object's unique_ptr members; the application controller receives
    // plain pointers that are valid only while this object lives.
    controller.m_pMenuController = m_pMenuController.get();
    controller.m_pProjectController = m_pProjectController.get();
    controller.m_pEditorController = m_pEditorController.get();
    controller.m_pWebController = m_pWebController.get();
    controller.m_pHiddenWebController = m_pHiddenWebController.get();
    controller.m_pSearchController = m_pSearchController.get();
    controller.m_pPluginsController = m_pPluginsController.get();
    // The window that holds the views that are never shown.
    controller.m_pHiddenWindow = new wxFrame(nullptr, wxID_ANY, "Loomwright background pages");
    m_pHiddenWebController->setHiddenWindow(controller.m_pHiddenWindow);

    m_pMenuController->m_pProjectController = m_pProjectController.get();
    m_pPluginsController->m_pMenuController = m_pMenuController.get();
    m_pPluginsController->m_pMainWindow = m_pFrame;
    m_pMenuController->installOn(m_pFrame);
    // Read after installOn, so the copies hold the items the menu controller has once its menus
    // are in place.
    controller.m_pMode1LayoutMenuItem = m_pMenuController->m_pMode1LayoutMenuItem;
    controller.m_pMode2LayoutMenuItem = m_pMenuController->m_pMode2LayoutMenuItem;

    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    // The calls that add to pSizer run in screen order: toolbar, split, bottom bar. The toolbar
    // also needs the menu controller, which fills the search field's menu.
    buildToolBar(pSizer);
    controller.m_pGlobalSplitView = new PSplitView(m_pFrame, true);
    buildProjectColumn(controller.m_pGlobalSplitView);
    controller.m_pGlobalRightView = Container(controller.m_pGlobalSplitView);
    buildEditorsArea(controller.m_pGlobalRightView);
    // The preview view is created by buildEditorsArea, so the web controller can be given it only
    // from here on.
    m_pWebController->awakeFromNib(controller.m_pPreviewView);
    // Proportion 1 gives the split all the height left over by the toolbar and the bottom bar,
    // which are added with proportion 0.
    pSizer->Add(controller.m_pGlobalSplitView, 1, wxEXPAND);
    buildBottomBar(pSizer);
    m_pFrame->SetSizer(pSizer);
    // The widths passed to the three setPanes calls are only starting values. The views have not
    // been laid out yet, and placeDividers sets the positions again once they have real sizes.
    controller.m_pGlobalSplitView->setPanes(controller.m_pProjectView, controller.m_pGlobalRightView, kProjectWidth);
    PSplitView* pPreviewSplit = controller.m_pPreviewEditorSplitView;
    pPreviewSplit->setPanes(controller.m_pPreviewView, controller.m_pEditorsView, 300);
    PSplitView* pEditorSplit = controller.m_pEditorSplitView;
    pEditorSplit->setPanes(controller.m_pMainEditorView, controller.m_pEditor2View, 300);
    // Comes before the splits' events are bound, so that events sent while the dividers are first
    // placed do not reach the application controller, which is woken only at the end of the
    // constructor.
    placeDividers();
    for (PSplitView* pSplitView : {controller.m_pGlobalSplitView, pPreviewSplit, pEditorSplit})
        connectSplitView(pSplitView);
    m_pEditorController->setAreaViews(controller.m_pMainEditorView, controller.m_pEditor2View, controller.m_pProjectView);
    // The caret label is made in buildBottomBar, so this has to follow it.
    m_pEditorController->setCaretPosLabel(controller.m_pCursorPosTextField);
    // The toolbar's field is the quick search's own (built above).
    m_pSearchController->setViews(static_cast<PSearchField*>(controller.m_pToolBarSearchField),
                                  controller.m_pProjectTabView, m_pFrame);
    // The callback asks the application controller anew at each call, so the search sees the
    // current count and not the one at start-up.
    m_pSearchController->setProjectCodeCount([pController = &controller] { return pController->projectCodeCount(); });
    // Search results take their icons from the project panel. The search supplies the modified,
    // reference, link and valid flags; the two remaining flags of iconForPath are fixed at false.
    m_pSearchController->setIconForPath(
        [pPanel = m_pProjectController.get()](const std::string& sPath, bool bModified, bool bReference, bool bLink,
                                              bool bValid)
        { return pPanel->iconForPath(CoreText(sPath), bModified, false, bReference, bLink, false, bValid); });

    pDelegate->m_pMainWindow = m_pFrame;
    pDelegate->m_pAppController = &controller;
    m_pFrame->Bind(wxEVT_CLOSE_WINDOW, &MainWindow::OnClose, this);
    m_pFrame->Bind(wxEVT_ACTIVATE, &MainWindow::OnActivate, this);
    m_pFrame->Bind(wxEVT_MOVE, &MainWindow::OnMove, this);
    m_pFrame->Bind(wxEVT_ICONIZE, &MainWindow::OnIconize, this);
    m_pFrame->Bind(wxEVT_SIZE, &MainWindow::OnSize, this);
    m_pFrameKeeper = std::make_unique<MainWindowFrame>(m_pFrame);
    // The timer was constructed with this object as its owner, so its event arrives here and not
    // at the frame. The id limits the handler to this one timer.
    Bind(wxEVT_TIMER, &MainWindow::OnLiveResizeEnd, this, m_liveResizeTimer.GetId());
    // Destroy events of child windows travel up to the frame as well, hence the test on the event
    // object. The second test leaves the delegate alone if it already points at another window.
    // The lambda captures the delegate and the frame but not this object, so it still works when
    // the frame is destroyed later than the MainWindow.
    m_pFrame->Bind(wxEVT_DESTROY,
                   [pDelegate, pFrame = m_pFrame](wxWindowDestroyEvent& event)
                   {
                       event.Skip();
                       if (event.GetEventObject() == pFrame && pDelegate->m_pMainWindow == pFrame)
                           pDelegate->m_pMainWindow = nullptr;
                   });
    // Needs both the project column and the bottom bar, since the panel takes containers from the
    // one and buttons from the other. The open-files menu is fetched only after the panel has been
    // woken in this call.
    connectProjectPanel();
    // The bottom bar's open-files button pops up the panel's list of open files.
    controller.m_pOpenFilesMenu = m_pProjectController->openFilesMenu();
    // The application controller comes last: the core's second phase
    // already reports to the others.
    controller.awakeFromNib();
}

MainWindow::~MainWindow()
{
    // Stopped first, so that no pending end of a resize is reported during teardown.
    m_liveResizeTimer.Stop();
    // The controller's field is null once the frame is gone.
    if (m_pAppController->m_pMainWindow == m_pFrame && m_pFrame != nullptr)
        m_pFrame->Unbind(wxEVT_CLOSE_WINDOW, &MainWindow::OnClose, this);
}

// Each split is placed once its parent has been laid out at its size.
void MainWindow::placeDividers()
{
    AppController& c = *m_pAppController;
    // Work goes from the outermost split inwards, because moving one divider changes the room its
    // inner split has. Taken in another order, the percentages below would be worked out from
    // outdated sizes, or fall back to 300.
    m_pFrame->Layout();
    c.m_pGlobalSplitView->SetSashPosition(kProjectWidth);
    c.m_pGlobalRightView->Layout();
    c.m_pPreviewEditorSplitView->SetSashPosition(Share(c.m_pPreviewEditorSplitView, 40, 300));
    c.m_pEditorsView->Layout();
    c.m_pEditorSplitView->SetSashPosition(Share(c.m_pEditorSplitView, 50, 300));
}

// The toolbar holds the quick-search field, as wide as the project column.
void MainWindow::buildToolBar(wxBoxSizer* pSizer)
{
    AppController& c = *m_pAppController;
    c.m_pToolBar = new wxPanel(m_pFrame);
    c.m_pToolBarSearchField = new PSearchField(c.m_pToolBar);
    c.m_pSearchFieldMenu = new wxMenu();
    // The two case-sensitivity items are read from the menu controller below, so the menu has to
    // be filled before them.
    MainMenu::fillSearchFieldMenu(*m_pMenuController, *c.m_pSearchFieldMenu);
    c.m_pSearchFieldMenuSen = m_pMenuController->m_pSearchFieldMenuSen;
    c.m_pSearchFieldMenuInsen = m_pMenuController->m_pSearchFieldMenuInsen;
    // The search control takes ownership of the menu; the controller's pointer only gives access
    // to it and must not be used to delete it.
    c.m_pToolBarSearchField->SetMenu(c.m_pSearchFieldMenu);
    // The border of 5 pixels on both sides makes up the difference: 230 + 5 + 5 = 240, the project
    // column's starting width.
    c.m_pToolBarSearchField->SetMinSize(wxSize(kProjectWidth - 10, -1));
    auto* pBar = new wxBoxSizer(wxHORIZONTAL);
    pBar->Add(c.m_pToolBarSearchField, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Takes up the spare width, so the field stays at the left when the window grows.
    pBar->AddStretchSpacer();
    c.m_pToolBar->SetSizer(pBar);
    pSizer->Add(c.m_pToolBar, 0, wxEXPAND);
}

// The project column: the tree buttons' bar above the pages of trees and of
// search results. The project panel fills the four tree containers.
void MainWindow::buildProjectColumn(wxWindow* pParent)
{
    AppController& c = *m_pAppController;
    c.m_pProjectView = Container(pParent);
    c.m_pProjTopButtonsView = new PView(c.m_pProjectView);
    // A width of -1 leaves that direction to the sizer. The height is set here because the bar is
    // still empty; its buttons are added later by connectProjectPanel.
    c.m_pProjTopButtonsView->SetMinSize(wxSize(-1, 28));
    c.m_pProjTopButtonsView->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    c.m_pProjTopButtonsView->gradientWithStartColor(wxColour(242, 242, 242), wxColour(214, 214, 214));
    c.m_pProjectTabView = new wxSimplebook(c.m_pProjectView);
    c.m_pProjectTreeView = Container(c.m_pProjectTabView);
    c.m_pProjectTreeView->SetName("IDProjectTreeView");
    // The loop runs over the addresses of the four fields, so that each container can be stored
    // where the project panel later picks it up. All four share one sizer with equal proportions,
    // and a sizer gives no room to hidden windows, so a container shown alone fills the page.
    for (wxWindow** ppView : {&c.m_pOutlineviewScrollview, &c.m_pFileTypeOutlineviewScrollview,
                              &c.m_pOpenFilesOutlineviewScrollview, &c.m_pBookmarksOutlineviewScrollview})
    {
        *ppView = Container(c.m_pProjectTreeView);
        c.m_pProjectTreeView->GetSizer()->Add(*ppView, 1, wxEXPAND);
    }
    wxPanel* pSearchView = Container(c.m_pProjectTabView);
    pSearchView->SetName("IDSearchView");
    // The order fixes the page numbers: the trees are page 0 and the search results page 1. A
    // wxSimplebook draws no tabs, so the titles can stay empty.
    c.m_pProjectTabView->AddPage(c.m_pProjectTreeView, wxString());
    c.m_pProjectTabView->AddPage(pSearchView, wxString());
    c.m_pProjectView->GetSizer()->Add(c.m_pProjTopButtonsView, 0, wxEXPAND);
    c.m_pProjectView->GetSizer()->Add(c.m_pProjectTabView, 1, wxEXPAND);
}

// The preview beside the editors; above the editors a place for the editor
// bar; each editor's box in its view, hidden until the editor is built.
void MainWindow::buildEditorsArea(wxWindow* pParent)
{
    AppController& c = *m_pAppController;
    c.m_pPreviewEditorSplitView = new PSplitView(pParent, true);
    // The parent must already have a sizer; the constructor passes in a panel made by Container.
    pParent->GetSizer()->Add(c.m_pPreviewEditorSplitView, 1, wxEXPAND);
    c.m_pPreviewView = Container(c.m_pPreviewEditorSplitView);
    c.m_pPreviewView->SetBackgroundColour(*wxWHITE);
    c.m_pEditorsView = new wxPanel(c.m_pPreviewEditorSplitView);
    // The sizer is kept in a member because the editor bar is inserted above the split at the end
    // of this function.
    m_pEditorsSizer = new wxBoxSizer(wxVERTICAL);
    c.m_pEditorsView->SetSizer(m_pEditorsSizer);
    c.m_pEditorSplitView = new PSplitView(c.m_pEditorsView, true);
    m_pEditorsSizer->Add(c.m_pEditorSplitView, 1, wxEXPAND);
    c.m_pMainEditorView = Container(c.m_pEditorSplitView);
    c.m_pEditor2View = Container(c.m_pEditorSplitView);
    // Both editors get the same three layers: the view, a BackgroundView filling it, and a box
    // inside that. While the box is hidden the sizer gives it no room, and only the background
    // shows.
    for (wxWindow* pView : {c.m_pMainEditorView, c.m_pEditor2View})
    {
        pView->SetBackgroundColour(*wxWHITE);
        auto* pBack = new BackgroundView(pView);
        pBack->SetSizer(new wxBoxSizer(wxVERTICAL));
        pView->GetSizer()->Add(pBack, 1, wxEXPAND);
        wxPanel* pBox = Container(pBack);
        pBox->Hide();
        pBack->GetSizer()->Add(pBox, 1, wxEXPAND);
        // The conditional expressions below yield the controller's field itself, not a copy, so
        // one assignment fills either the main editor's field or the second editor's.
        const bool bMain = pView == c.m_pMainEditorView;
        (bMain ? c.m_pMainEditorBox : c.m_pEditor2Box) = pBox;
        (bMain ? c.m_pMainEditorBackView : c.m_pEditor2BackView) = pBack;
    }
    // The editor bar sits above the two editors.
    m_pEditorsSizer->Insert(0, new EditorBarView(c.m_pEditorsView, *m_pEditorController), 0, wxEXPAND);
}

// The bottom bar: the collapsed column's controls first, shown only while
// the project column is collapsed, then the caret position, the progress
// indicator and the task-bar message.
void MainWindow::buildBottomBar(wxBoxSizer* pSizer)
{
    AppController& c = *m_pAppController;
    auto* pBar = new wxPanel(m_pFrame);
    pBar->SetMinSize(wxSize(-1, kBarHeight));
    c.m_pMoreRightPopupButton = BarButton(pBar, wxART_GO_FORWARD);
    c.m_pMoreRightImage = BarImage(pBar, wxArtProvider::GetBitmap(wxART_GO_DOWN, wxART_BUTTON, wxSize(8, 8)));
    c.m_pOpenFilesRightPopupButton = BarButton(pBar, wxART_NORMAL_FILE);
    c.m_pOpenRightImage = BarImage(pBar, wxArtProvider::GetBitmap(wxART_GO_DOWN, wxART_BUTTON, wxSize(8, 8)));
    c.m_pCollapseProjectButton = BarButton(pBar, wxART_GO_BACK);
    c.m_pCursorPosBox = new wxPanel(pBar);
    c.m_pCursorPosTextField = new wxStaticText(c.m_pCursorPosBox, wxID_ANY, wxString());
    // The minimum width holds the caret position's place while its label is still empty.
    c.m_pCursorPosBox->SetMinSize(wxSize(60, -1));
    auto* pCursorSizer = new wxBoxSizer(wxHORIZONTAL);
    pCursorSizer->Add(c.m_pCursorPosTextField, 1, wxALIGN_CENTER_VERTICAL);
    c.m_pCursorPosBox->SetSizer(pCursorSizer);
    c.m_pVerticalSeparatorImage = BarImage(pBar, SeparatorBitmap());
    c.m_pProgressIndicator = new wxActivityIndicator(pBar, wxID_ANY, wxDefaultPosition, wxSize(16, 16));
    c.m_pTaskMessage = new wxButton(pBar, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    // The order of this list is the order on screen, from left to right.
    for (wxWindow* pControl :
         std::initializer_list<wxWindow*>{c.m_pMoreRightPopupButton, c.m_pMoreRightImage, c.m_pOpenFilesRightPopupButton,
                                          c.m_pOpenRightImage, c.m_pCollapseProjectButton, c.m_pCursorPosBox,
                                          c.m_pVerticalSeparatorImage, c.m_pProgressIndicator, c.m_pTaskMessage})
        pRow->Add(pControl, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pRow->AddStretchSpacer();
    pBar->SetSizer(pRow);
    // Only the collapse button, the caret box and the separator start out visible. Hidden controls
    // take no room in the sizer, so the others close up to the left; code that shows or hides one
    // later has to lay out the bar again for the row to adjust.
    for (wxWindow* pHidden :
         std::initializer_list<wxWindow*>{c.m_pMoreRightPopupButton, c.m_pMoreRightImage, c.m_pOpenFilesRightPopupButton,
                                          c.m_pOpenRightImage, c.m_pProgressIndicator, c.m_pTaskMessage})
        pHidden->Hide();
    pSizer->Add(pBar, 0, wxEXPAND);
}

// The project panel's outlets: the tree containers, which it fills with its
// views, the tree buttons above them and the bottom bar's two buttons.
void MainWindow::connectProjectPanel()
{
    AppController& c = *m_pAppController;
    ProjectController& panel = *m_pProjectController;
    panel.m_pMainWindow = m_pFrame;
    panel.m_pOutlineviewScrollview = c.m_pOutlineviewScrollview;
    panel.m_pFileTypeOutlineviewScrollview = c.m_pFileTypeOutlineviewScrollview;
    panel.m_pOpenFilesOutlineviewScrollview = c.m_pOpenFilesOutlineviewScrollview;
    panel.m_pBookmarksOutlineviewScrollview = c.m_pBookmarksOutlineviewScrollview;
    // The panel's two bottom bar buttons are the same objects the application controller holds,
    // not copies, so a change made through either pointer shows in both.
    panel.m_pProjectAreaButton = c.m_pCollapseProjectButton;
    panel.m_pOpenFilesButton = c.m_pOpenFilesRightPopupButton;
    // Pairs the address of a panel field with the icon of its button, so the loop can create the
    // button and store it in one go. The table's order is the buttons' order from left to right.
    const std::pair<wxAnyButton**, wxArtID> treeButtons[] = {
        {&panel.m_pShowProjectTreeButton, wxART_FOLDER},
        {&panel.m_pShowFilesByTypeTreeButton, wxART_REPORT_VIEW},
        {&panel.m_pShowOpenFilesTreeButton, wxART_NORMAL_FILE},
        {&panel.m_pShowBookmarksTreeButton, wxART_ADD_BOOKMARK},
    };
    for (const auto& [ppButton, art] : treeButtons)
    {
        wxButton* pButton = BarButton(c.m_pProjTopButtonsView, art);
        c.m_pProjTopButtonsView->GetSizer()->Add(pButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
        *ppButton = pButton;
    }
    // Called once the containers and buttons are set, since waking the panel is what lets it start
    // using them.
    panel.awakeFromNib();
}

// The three splits share these handlers, which find out from the event object which split is
// meant.
void MainWindow::connectSplitView(PSplitView* pSplitView)
{
    pSplitView->Bind(wxEVT_SIZE, &MainWindow::OnSplitSize, this);
    pSplitView->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, &MainWindow::OnSashChanging, this);
    pSplitView->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &MainWindow::OnSplitChanged, this);
    // Removing a pane and releasing the divider both leave the panes with new sizes, so both go to
    // the same handler.
    pSplitView->Bind(wxEVT_SPLITTER_UNSPLIT, &MainWindow::OnSplitChanged, this);
    pSplitView->Bind(wxEVT_SPLITTER_DOUBLECLICKED, &MainWindow::OnSashDoubleClick, this);
}

// The close button never closes the window by itself: the core decides.
void MainWindow::OnClose(wxCloseEvent& event)
{
    // The controller is asked first, even when its answer cannot stop the close. A refusal counts
    // only if the event can be vetoed; otherwise, as when it agrees, the event is skipped and the
    // toolkit's default handling destroys the frame.
    if (!m_pAppController->windowShouldClose() && event.CanVeto())
    {
        event.Veto();
        return;
    }
    event.Skip();
}

void MainWindow::OnActivate(wxActivateEvent& event)
{
    // Skipping lets the toolkit's own activation handling run as well; the other window handlers
    // below do the same.
    event.Skip();
    if (event.GetActive())
        m_pAppController->windowDidBecomeKey();
    else
        m_pAppController->windowDidResignKey();
}

void MainWindow::OnMove(wxMoveEvent& event)
{
    event.Skip();
    m_pAppController->windowDidMove();
}

void MainWindow::OnIconize(wxIconizeEvent& event)
{
    event.Skip();
    // The event is also sent when the window is restored; that case is not reported here.
    if (event.IsIconized())
        m_pAppController->windowDidMiniaturize();
}

// The toolkit has no start and end of a live resize: a run of size events is
// one. This handler runs before the window lays out its views.
void MainWindow::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // An idle timer means this is the first size event of a run. With events at 0, 100 and 250 ms
    // and a delay of 300, the start is reported once at 0, the resize three times, and the end at
    // 550. A pause longer than the delay ends the run even if the user is still dragging.
    if (!m_liveResizeTimer.IsRunning())
        m_pAppController->windowWillStartLiveResize();
    // Restarting a running timer pushes the end back, so this must come after the IsRunning test,
    // which would otherwise never see an idle timer.
    m_liveResizeTimer.StartOnce(s_iLiveResizeEndMs);
    m_pAppController->windowDidResize();
}

void MainWindow::OnLiveResizeEnd(wxTimerEvent&)
{
    // The one-shot timer is idle again by now, so the next size event opens a new run.
    m_pAppController->windowDidEndLiveResize();
}

// Runs before the split places its panes for the new size.
void MainWindow::OnSplitSize(wxSizeEvent& event)
{
    event.Skip();
    auto* pSplitView = dynamic_cast<PSplitView*>(event.GetEventObject());
    if (pSplitView == nullptr)
        return;
    // The controller is first asked to fit the panes to the new size, with lastSize() as the old
    // one, and only then told that they were resized.
    m_pAppController->splitViewResizeSubviewsWithOldSize(pSplitView, pSplitView->lastSize());
    m_pAppController->splitViewDidResizeSubviews(pSplitView);
}

// A split's events reach its parents too; each is handled by its own split only.
void MainWindow::OnSashChanging(wxSplitterEvent& event)
{
    // The event is not skipped, so it stops at the split that sent it and does not travel on to an
    // outer split, where the same handler is bound.
    auto* pSplitView = dynamic_cast<PSplitView*>(event.GetEventObject());
    if (pSplitView == nullptr)
        return;
    AppController& c = *m_pAppController;
    const int iExtent = pSplitView->along(pSplitView->GetClientSize());
    const int iDivider = pSplitView->dividerThickness();
    // A split narrower than its divider would give a negative length; it is treated as having no
    // room at all.
    const int iAvailable = std::max(0, iExtent - iDivider);
    // The drag limits come from the controller, which is handed 0 and iAvailable as the two ends.
    // With an extent of 790 and a 6 pixel divider those are 0 and 784. The last two arguments say
    // whether the first and the second pane may be collapsed.
    const SplitGeometry::SSashMove move = SplitGeometry::dragDivider(
        event.GetSashPosition(), iExtent, iDivider, c.splitViewConstrainMinCoordinate(pSplitView, 0, 0),
        c.splitViewConstrainMaxCoordinate(pSplitView, iAvailable, 0),
        c.splitViewCanCollapseSubview(pSplitView, pSplitView->firstPane()),
        c.splitViewCanCollapseSubview(pSplitView, pSplitView->secondPane()));
    // At an edge the split takes the pane away when the button is released.
    event.SetSashPosition(move.iPosition);
}

void MainWindow::OnSplitChanged(wxSplitterEvent& event)
{
    if (auto* pSplitView = dynamic_cast<PSplitView*>(event.GetEventObject()))
        m_pAppController->splitViewDidResizeSubviews(pSplitView);
}

void MainWindow::OnSashDoubleClick(wxSplitterEvent& event)
{
    // The veto keeps the splitter from its default reaction to a double-click, which can remove a
    // pane by itself. It comes before the cast, so it holds whatever the event object is.
    event.Veto();
    auto* pSplitView = dynamic_cast<PSplitView*>(event.GetEventObject());
    if (pSplitView == nullptr)
        return;
    // The first pane is asked first, and the loop ends at the first yes, so one double-click
    // collapses at most one pane even if the controller would allow both.
    for (wxWindow* pPane : {pSplitView->firstPane(), pSplitView->secondPane()})
    {
        if (m_pAppController->splitViewShouldCollapseSubview(pSplitView, pPane, 0))
        {
            pSplitView->collapse(pPane);
            break;
        }
    }
    // Reported even when neither pane was collapsed.
    m_pAppController->splitViewDidResizeSubviews(pSplitView);
}
