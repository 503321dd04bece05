#include "SearchController.h"

void SearchController::projectViewExpanded() {}
void SearchController::projectViewCollapsed() {}
