#include "QBSplashWindow.h"

// Bodies until the class is built: each does nothing.

QBSplashWindow::QBSplashWindow(const std::string&, const std::string&, const std::string&) {}
wxWindow* QBSplashWindow::window() { return nullptr; }
void QBSplashWindow::showSplash(double) {}
