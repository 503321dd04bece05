#pragma once

#include "SProjectCodeRecords.h"

// The save-as dialog of quick projects, also when one is closed.
class SaveProjectAsDialog
{
public:
    virtual ~SaveProjectAsDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertEmptyFilenameSQPA(const SShow_SQPA_FileNameIsEmpty& record);
    virtual void alertInvalidFilenameSQPA(const SShow_SQPA_NotValidFileName& record);
    virtual void alertFileExistsSQPA(const SShow_SQPA_FileNameExistsInFS& record);
    virtual void alertEmptyFilenameCQP(const SShow_CQP_ProjectNameIsEmpty& record);
    virtual void alertInvalidFilenameCQP(const SShow_CQP_NotValidProjectName& record);
    virtual void alertFileExistsCQP(const SShow_CQP_ProjectNameExistsInFS& record);
};
