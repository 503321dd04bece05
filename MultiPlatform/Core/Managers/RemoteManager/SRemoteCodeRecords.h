#pragma once

#include "FtpFileInfo.h"
#include "SProjectCodeRecords.h"
#include "ServerInfo.h"

#include <string>
#include <vector>

// The records of the remote manager's codes; each belongs to the sender and
// lives only during the report.

struct SShowServerManagementDialog
{
    int iInterfaceID = -1;
    std::vector<ServerInfo> vServers;
};

struct SShowProjectServersConfDialog
{
    int iInterfaceID = -1;
    int iServerID = -1;
    std::string sRemotePath;
    std::vector<ServerInfo> vServers;
};

struct SDirectoryListResult
{
    const std::vector<FtpFileInfo>* pFileList = nullptr;
};

struct SDirectoryListFail
{
    int iInterfaceID = -1;
    int iErrorCode = 0;
    std::string sErrorText;
};

// The alerts of codes 6, 8 and 9 have the layout of every other alert sheet.
using SShowRemoteFailedAlert = SShowAlert;
using SShowRemoteInvalidRemoteAlert = SShowAlert;
using SShowUploadProjectFailedAlert = SShowAlert;

struct SShowMultipleVantryOperations
{
    std::string messageText;
    std::string defaultButton;
    std::string alternateButton;
    std::string otherButton;
    std::string informativeText;
};

struct SopenUrlInBrowser
{
    std::string sAddress;
};
