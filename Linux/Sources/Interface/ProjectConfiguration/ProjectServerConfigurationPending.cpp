#include "ProjectServerConfiguration.h"

// Bodies until the class is built: each does nothing.

void ProjectServerConfiguration::showWindow(wxFrame*) {}
void ProjectServerConfiguration::setInterfaceID(int) {}
void ProjectServerConfiguration::setDialogInfo(const SShowProjectServersConfDialog&) {}
void ProjectServerConfiguration::loadFileInfoList(const std::vector<FtpFileInfo>&) {}
void ProjectServerConfiguration::treatFail() {}
