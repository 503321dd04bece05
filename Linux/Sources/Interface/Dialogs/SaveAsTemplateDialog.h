#pragma once

#include "SProjectCodeRecords.h"

// The dialog that saves a project as a template.
class SaveAsTemplateDialog
{
public:
    virtual ~SaveAsTemplateDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertEmptyFilename(const SShow_PSAT_ProjectNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_PSAT_NotValidProjectName& record);
    virtual void alertFileExists(const SShow_PSAT_ProjectNameExistsInFS& record);
};
