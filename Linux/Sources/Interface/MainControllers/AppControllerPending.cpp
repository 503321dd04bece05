// Methods of the main window controller that later work builds; until then
// each does nothing.
#include "AppController.h"

// Life cycle.
void AppController::unzipMarrowbyTheme(const std::string&) {}
void AppController::unzipLwPlugin(const std::string&) {}

// Interface, editor, settings and remote codes.
void AppController::createLwSymbolicLink() {}
void AppController::isTheLwSymbolicLinkCreated(bool&) {}

// Project codes.
