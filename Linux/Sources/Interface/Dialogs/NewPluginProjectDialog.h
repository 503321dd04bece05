/*
 * Interface of the new plug-in project dialog, for a host that feeds it with setDialogInfo and
 * then calls show. Each alert takes its own record type. The members are virtual, so a subclass
 * can replace single calls and still be used through this type.
 */
#pragma once

#include "SProjectCodeRecords.h"

class wxFrame;

// The new plug-in project dialog.
class NewPluginProjectDialog
{
public:
    virtual ~NewPluginProjectDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertEmptyFilename(const SShow_NPP_ProjectNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_NPP_NotValidProjectName& record);
    virtual void alertFileExists(const SShow_NPP_ProjectNameExistsInFS& record);
    virtual void alertInInterfaceProjectName(const SShow_NPP_ProjectExistsInInterface& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowNewPluginProjectDialog& record);
    virtual void show(wxFrame* pParent);
};
