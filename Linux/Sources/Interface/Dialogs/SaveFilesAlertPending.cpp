#include "SaveFilesAlert.h"

// Bodies until the class is built: each does nothing.

wxWindow* SaveFilesAlert::window() { return nullptr; }
void SaveFilesAlert::setInterfaceId(int) {}
void SaveFilesAlert::setProjectController(ProjectController*) {}
void SaveFilesAlert::setAlertProjCloseInfo(const SShowCloseNormalProjectDialog&) {}
void SaveFilesAlert::setAlertProjDelInfo(const SShowDeleteProjectDialog2&) {}
void SaveFilesAlert::setAlertFoldRefDelInfo(const SShowDeleteFolderReferenceDialog&) {}
