#pragma once

#include <string>

// One template offered by the new-project dialog.
struct SProjectTemplateInfo
{
    std::string sTemplateName;
    std::string sThumbnailPath;
};
