#pragma once

#include <string>

// One installed web browser.
struct SBrowserData
{
    std::string sName;
    std::string sPath;
    std::string sVersion;
};
