#pragma once

#include <string>

// One code template (a TTemplates row). Names need not be unique.
class TemplateInfo
{
public:
    TemplateInfo();

    // The key is left as it is.
    void Set(const std::string& sName, const std::string& sDescriptionText, const std::string& sCodeText, int iType);

    std::string sTemplateName;
    std::string sDescription;
    std::string sCode;
    int iCodeType;
    int iIDTemplate;
};
