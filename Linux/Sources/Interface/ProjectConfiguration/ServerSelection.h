/*
 * Declares the calls that feed and show a server list, all virtual, so that a derived class can
 * replace the empty default bodies.
 */
#pragma once

#include "SRemoteCodeRecords.h"

class wxFrame;
class ProjectController;

// The server list of the remote publishing.
class ServerSelection
{
public:
    virtual ~ServerSelection() = default;

    virtual void showWindow(wxFrame* pMainWindow);
    virtual void setInterfaceID(int iInterfaceId);
    virtual void setDialogInfo(const SShowServerManagementDialog& record);
    virtual void setProjectController(ProjectController* pProjectController);
};
