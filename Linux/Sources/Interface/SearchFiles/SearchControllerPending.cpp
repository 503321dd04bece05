#include "SearchController.h"

// Bodies until the class is built: each does nothing.
void SearchController::projectViewExpanded() {}
void SearchController::projectViewCollapsed() {}
void SearchController::mainWindowMoved() {}
void SearchController::setInterfaceId(int) {}
void SearchController::searchFieldChange(wxSearchCtrl*) {}
