#pragma once

class wxFrame;
class AppController;
class AppDelegate;

// Builds the main window and the controller objects that live with it,
// connects their outlets and wakes them, the application controller last.
class MainWindow
{
public:
    explicit MainWindow(AppDelegate* pDelegate);
    ~MainWindow();

    wxFrame* frame() const { return m_pFrame; }
    AppController* controller() const { return m_pAppController; }

private:
    wxFrame* m_pFrame = nullptr;
    AppController* m_pAppController = nullptr;
};
