#include "ServerSetts.h"

// Bodies until the class is built: each does nothing.

void ServerSetts::closeServerSettsDialog() {}
void ServerSetts::alertNoServerSelected(const SShow_NPFFS_NoServerSelected&) {}
void ServerSetts::alertLocalPathIsEmpty(const SShow_NPFFS_LocalPathIsEmpty&) {}
void ServerSetts::alertNoSelectedItems(const SShow_NPFFS_NoSelectedItems&) {}
