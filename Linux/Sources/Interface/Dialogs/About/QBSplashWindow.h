#pragma once

#include <string>

class wxWindow;

// The About box: a picture with the version and the build.
class QBSplashWindow
{
public:
    QBSplashWindow(const std::string& imageName, const std::string& version, const std::string& build);
    virtual ~QBSplashWindow() = default;

    // The window itself; null until the class is built.
    virtual wxWindow* window();
    // Shows the box; it closes by itself after the seconds, 0 for never.
    virtual void showSplash(double dSeconds);
};
