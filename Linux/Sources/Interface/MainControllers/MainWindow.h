#pragma once

#include <wx/event.h>
#include <wx/timer.h>

#include <memory>

class wxActivateEvent;
class wxBoxSizer;
class wxCloseEvent;
class wxFrame;
class wxIconizeEvent;
class wxMoveEvent;
class wxPanel;
class wxSizeEvent;
class wxSplitterEvent;
class wxWindow;
class AppController;
class AppDelegate;
class MenuController;
class ProjectController;
class EditorController;
class WebController;
class HiddenWebController;
class SearchController;
class PluginsController;
class PSplitView;
class MainWindowFrame;

// Builds the main window and the controller objects that live with it,
// connects their outlets and wakes them, the application controller last.
// It also passes the window's and the split views' events to the
// application controller. The frame belongs to wx; the controllers to this
// object.
class MainWindow : public wxEvtHandler
{
public:
    // A run of the window's size events closer together than this many
    // milliseconds is one live resize (300; tests on a loaded machine
    // lengthen it).
    static int s_iLiveResizeEndMs;

    // pController: the application controller to use, a new one when null.
    MainWindow(AppDelegate* pDelegate, AppController* pController = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    wxFrame* frame() const { return m_pFrame; }
    AppController* controller() const { return m_pAppController.get(); }
    // The editors area's sizer: the editor bar goes above the editors, at index 0.
    wxBoxSizer* editorsAreaSizer() const { return m_pEditorsSizer; }
    // Places the dividers for the window's present size: the project column
    // at its width, the preview two fifths of the rest, the editors halves.
    void placeDividers();

private:
    void buildToolBar(wxBoxSizer* pSizer);
    void buildProjectColumn(wxWindow* pParent);
    void buildEditorsArea(wxWindow* pParent);
    void buildBottomBar(wxBoxSizer* pSizer);
    void connectProjectPanel();
    void connectSplitView(PSplitView* pSplitView);

    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnIconize(wxIconizeEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLiveResizeEnd(wxTimerEvent& event);
    void OnSplitSize(wxSizeEvent& event);
    void OnSashChanging(wxSplitterEvent& event);
    void OnSplitChanged(wxSplitterEvent& event);
    void OnSashDoubleClick(wxSplitterEvent& event);

    // Declared first, so that it is deleted after the others.
    std::unique_ptr<AppController> m_pAppController;
    std::unique_ptr<MenuController> m_pMenuController;
    std::unique_ptr<ProjectController> m_pProjectController;
    std::unique_ptr<EditorController> m_pEditorController;
    std::unique_ptr<WebController> m_pWebController;
    std::unique_ptr<HiddenWebController> m_pHiddenWebController;
    std::unique_ptr<SearchController> m_pSearchController;
    std::unique_ptr<PluginsController> m_pPluginsController;
    wxFrame* m_pFrame = nullptr;
    wxBoxSizer* m_pEditorsSizer = nullptr;
    wxTimer m_liveResizeTimer;
    // Keeps the window's frame for the next start.
    std::unique_ptr<MainWindowFrame> m_pFrameKeeper;
};
