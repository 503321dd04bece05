#pragma once

#include "SProjectCodeRecords.h"

class wxFrame;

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

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setQuickAllDialogInfo(const SShowSaveQuickProjectAsDialog& record);
    virtual void setQuickCloseDialogInfo(const SShowCloseQuickProjectDialog2& record);
    virtual void show(wxFrame* pParent);
};
