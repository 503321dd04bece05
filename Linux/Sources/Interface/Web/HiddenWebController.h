#pragma once

#include "CAddPFWebsite.h"
#include "SRenderFile.h"

#include <string>

// The page scanner: a web view that is never shown, for pages read in the background.
class HiddenWebController
{
public:
    virtual ~HiddenWebController() = default;

    virtual void setCssToRender(const std::string& cssPath);
    virtual void renderPreviewableFiles(const SRelatedCSSInfo& info);
    virtual void renderWebsite(const CAddPFWebsite& website);
};
