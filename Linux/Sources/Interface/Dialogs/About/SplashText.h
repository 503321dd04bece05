#pragma once

#include <string>

// The About box's words and its drag rule, apart from the window.
class SplashText
{
public:
    // "Version <version>, build <build>", the parts put in as text.
    static std::string versionLine(const std::string& version, const std::string& build);
    // The top of a dragged window: never above the top of the area the
    // display leaves to windows.
    static int clampTop(int iTop, int iAreaTop);
};
