#pragma once

#include <string>

// One file template offered by the new-file dialogs.
struct STemplateInfo
{
    std::string sTemplateName;
    std::string sExtension;
    bool bDefaultForExtension = false;
};
