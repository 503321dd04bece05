#pragma once

#include "ENodeType.h"
#include "ESM_SettingsType.h"
#include "SElementInfo.h"

#include <string>
#include <vector>

#include <wx/string.h>

class CAddPFWebsite;

// Every call the remote manager makes to another manager. This default
// forwards each to that manager's binder singleton; tests record them instead.
class RemoteNeighbours
{
public:
    virtual ~RemoteNeighbours() = default;

    // Settings: the settings manager's record of that type, null when none.
    virtual bool GetSettingsInfo(ESM_SettingsType eType, void*& pRecord);

    // Web render: the hidden view loads a site to collect its resources.
    virtual bool RenderWebsiteInHiddenWebview(CAddPFWebsite* pJob);

    // Project: paths and names.
    virtual bool GetCommLogFile(std::string& sPath);
    virtual bool GetPathRelativeToProject(int iProjectID, int iNodeID, ENodeType eType, std::string& sPath);
    virtual bool GetNodeName(int iNodeID, ENodeType eType, std::string& sName);

    // Project: the window's progress and task-bar message, a row's spinner.
    virtual bool ShowAndStartProgressBar();
    virtual bool HideAndStopProgressBar();
    virtual bool ShowTaskBarMessage();
    virtual bool SendTaskBarMessage(const wxString& sText, bool bClickable);
    virtual bool HideTaskBarMessage();
    virtual bool ShowAndStartProgressForItem(int iProjectID, int iNodeID, ENodeType eType);
    virtual bool HideAndStopProgressForItem(int iProjectID, int iNodeID, ENodeType eType);

    // Project: the ends of uploads and new-project downloads.
    virtual bool UploadProjectRemoteResponse(bool bOk);
    virtual bool UploadFolderRemoteResponse(bool bOk);
    virtual bool UploadFileRemoteResponse(bool bOk);
    virtual bool AddProjectFromServerRemoteOK(int iInterfaceID, const std::string& sLocalPath,
                                              std::vector<SElementInfo>& vItems, int iProjectID);
    virtual bool AddProjectFromServerRemoteCancel(int iInterfaceID, const std::string& sLocalPath, int iProjectID);
    virtual bool AddProjectFromWebsiteRemoteOK(int iInterfaceID, const std::string& sLocalFolder, int iProjectID);
    virtual bool AddProjectFromWebsiteRemoteCancel(int iInterfaceID, const std::string& sLocalFolder, int iProjectID);
};
