#include "ServerSelection.h"

// Bodies until the class is built: each does nothing.

void ServerSelection::showWindow(wxFrame*) {}
void ServerSelection::setInterfaceID(int) {}
void ServerSelection::setDialogInfo(const SShowServerManagementDialog&) {}
void ServerSelection::setProjectController(ProjectController*) {}
