/*
 * Builds the version line and limits how high a dragged window may go.
 */
#include "SplashText.h"

#include <algorithm>

std::string SplashText::versionLine(const std::string& version, const std::string& build)
{
    return "Version " + version + ", build " + build;
}

int SplashText::clampTop(int iTop, int iAreaTop)
{
    // With an area top of 25, a top of 10 becomes 25 and a top of 40 stays.
    return std::max(iTop, iAreaTop);
}
