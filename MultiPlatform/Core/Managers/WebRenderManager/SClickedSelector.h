#pragma once

#include <string>

// One selector of an element clicked in the page, with its style sheet.
struct SClickedSelector
{
    std::string sSelector;
    std::string sCssPath;
    int iFileID = -1;
};
