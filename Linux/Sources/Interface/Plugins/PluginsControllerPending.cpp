#include "PluginsController.h"

void PluginsController::refreshWithIUserParam(int, void*) {}
