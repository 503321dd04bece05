/*
 * An empty definition: setTreeView ignores the control it is given.
 */
#include "ProjectController.h"

void ProjectController::setTreeView(wxDataViewCtrl*) {}
