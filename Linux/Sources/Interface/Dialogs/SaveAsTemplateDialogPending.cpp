/*
 * Gives the template dialog bodies to link against; SaveAsTemplateDialog.cpp defines the same
 * members, so a program can link only one of the two.
 */
#include "SaveAsTemplateDialog.h"

// Bodies until the class is built: each does nothing.

void SaveAsTemplateDialog::close() {}
void SaveAsTemplateDialog::alertEmptyFilename(const SShow_PSAT_ProjectNameIsEmpty&) {}
void SaveAsTemplateDialog::alertInvalidFilename(const SShow_PSAT_NotValidProjectName&) {}
void SaveAsTemplateDialog::alertFileExists(const SShow_PSAT_ProjectNameExistsInFS&) {}

void SaveAsTemplateDialog::setInterfaceId(int) {}
void SaveAsTemplateDialog::setDialogInfo(const SShowProjectSaveAsTemplateDialog&) {}
void SaveAsTemplateDialog::show(wxFrame*) {}
