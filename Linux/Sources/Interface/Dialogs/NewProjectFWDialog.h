#pragma once

#include "SProjectCodeRecords.h"

#include <string>

class wxFrame;

// The new-project-from-a-web-site dialog; its alerts build their message from the project name.
class NewProjectFWDialog
{
public:
    virtual ~NewProjectFWDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertEmptyProjectName();
    virtual void alertInvalidProjectName(const std::string& projectName);
    virtual void alertProjectExists(const std::string& projectName);
    virtual void alertInInterfaceProjectName(const std::string& projectName);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowNewProjectFromWebsiteDialog& record);
    virtual void show(wxFrame* pParent);
};
