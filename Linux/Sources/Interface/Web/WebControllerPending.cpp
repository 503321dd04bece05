#include "WebController.h"

// Bodies until the class is built: each does nothing.

void WebController::setEnableBrowsersList(bool) {}
void WebController::setEnableEditBrowseControl(bool) {}
