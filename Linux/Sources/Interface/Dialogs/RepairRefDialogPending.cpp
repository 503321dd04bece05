/*
 * Empty bodies for the dialog's public calls: the setters keep neither folder nor kind, show opens
 * no panel and the alerts are dropped without an answer.
 */
#include "RepairRefDialog.h"

// Bodies until the class is built: each does nothing.

void RepairRefDialog::close() {}
void RepairRefDialog::alertInvalidFileReference(const SShow_RFR_NotValidReference&) {}
void RepairRefDialog::alertInvalidFolderReference(const SShow_RFOR_NotValidReference&) {}

void RepairRefDialog::setInterfaceId(int) {}
void RepairRefDialog::setFoldDialogInfo(const SShowRepairFolderRefDialog&) {}
void RepairRefDialog::setFileDialogInfo(const SShowRepairFileRefDialog&) {}
void RepairRefDialog::show(wxFrame*) {}
