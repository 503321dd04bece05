#pragma once

#include "FtpFileInfo.h"
#include "SRemoteCodeRecords.h"

#include <vector>

class wxFrame;

// The server and remote folder of a project.
class ProjectServerConfiguration
{
public:
    virtual ~ProjectServerConfiguration() = default;

    virtual void showWindow(wxFrame* pMainWindow);
    virtual void setInterfaceID(int iInterfaceId);
    virtual void setDialogInfo(const SShowProjectServersConfDialog& record);
    virtual void loadFileInfoList(const std::vector<FtpFileInfo>& files);
    virtual void treatFail();
};
