#include "ChangedFilesAlert.h"

// Bodies until the class is built: each does nothing.

wxWindow* ChangedFilesAlert::window() { return nullptr; }
void ChangedFilesAlert::setInterfaceId(int) {}
void ChangedFilesAlert::setChangedAlertInfo(const SShouldUpdateFilesFromFileSystem&) {}
