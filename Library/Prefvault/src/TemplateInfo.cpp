#include "TemplateInfo.h"

TemplateInfo::TemplateInfo() : iCodeType(0), iIDTemplate(-1) {}

void TemplateInfo::Set(const std::string& sName, const std::string& sDescriptionText, const std::string& sCodeText, int iType)
{
    sTemplateName = sName;
    sDescription = sDescriptionText;
    sCode = sCodeText;
    iCodeType = iType;
}
