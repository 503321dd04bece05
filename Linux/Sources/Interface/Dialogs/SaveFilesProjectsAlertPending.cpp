/*
 * Gives the alert's setters and window() empty bodies: whatever record, id or controller is passed
 * in is dropped, and a caller asking for the window gets null.
 */
#include "SaveFilesProjectsAlert.h"

// Bodies until the class is built: each does nothing.

wxWindow* SaveFilesProjectsAlert::window() { return nullptr; }
void SaveFilesProjectsAlert::setInterfaceId(int) {}
void SaveFilesProjectsAlert::setProjectController(ProjectController*) {}
void SaveFilesProjectsAlert::setAlertIntCloseInfo(const SShowCloseInterfaceDialog&) {}
void SaveFilesProjectsAlert::setAlertCloseAllInfo(const SShowCloseAllDialog&) {}
void SaveFilesProjectsAlert::setAlertAppCloseInfo(const SShowCloseApplicationDialog&) {}
