#pragma once

#include <memory>

class wxFrame;
class wxCloseEvent;
class AppController;
class AppDelegate;
class MenuController;
class ProjectController;
class EditorController;
class WebController;
class HiddenWebController;
class SearchController;
class PluginsController;

// Builds the main window and the controller objects that live with it,
// connects their outlets and wakes them, the application controller last.
// The frame belongs to wx; the controllers to this object.
class MainWindow
{
public:
    // pController: the application controller to use, a new one when null.
    MainWindow(AppDelegate* pDelegate, AppController* pController = nullptr);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    wxFrame* frame() const { return m_pFrame; }
    AppController* controller() const { return m_pAppController.get(); }

private:
    void OnClose(wxCloseEvent& event);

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
};
