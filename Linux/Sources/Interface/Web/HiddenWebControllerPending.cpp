/*
 * Gives three HiddenWebController methods empty bodies, so calling them has no effect.
 */
#include "HiddenWebController.h"

void HiddenWebController::setCssToRender(const std::string&) {}
void HiddenWebController::renderPreviewableFiles(const SRelatedCSSInfo&) {}
void HiddenWebController::renderWebsite(const CAddPFWebsite&) {}
