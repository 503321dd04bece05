/*
 * Gives the members of the chooser bodies that do nothing, so its callers can link and run
 * already. window() answers null, so a host has to test the result before placing it.
 */
#include "ServerSetts.h"

// Bodies until the class is built: each does nothing.

void ServerSetts::closeServerSettsDialog() {}
void ServerSetts::alertNoServerSelected(const SShow_NPFFS_NoServerSelected&) {}
void ServerSetts::alertLocalPathIsEmpty(const SShow_NPFFS_LocalPathIsEmpty&) {}
void ServerSetts::alertNoSelectedItems(const SShow_NPFFS_NoSelectedItems&) {}

wxWindow* ServerSetts::window() { return nullptr; }
void ServerSetts::setInterfaceID(int) {}
void ServerSetts::setDialogInfo(const SShowNewProjectFromServerServerDialog&) {}
void ServerSetts::loadFileInfoList(const std::vector<FtpFileInfo>&) {}
void ServerSetts::treatFail() {}
