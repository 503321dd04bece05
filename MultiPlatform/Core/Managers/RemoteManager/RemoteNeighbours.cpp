/*
 * Passes each call on to the settings, web render or project binder, provided that binder exists.
 * HasInstance stands first in each condition, so GetThis is not reached without an instance. A
 * false result therefore has two meanings, that the other manager is absent or that it returned
 * false itself, and callers cannot tell them apart. No state is kept here, and arguments go
 * through unchanged.
 */
#include "RemoteNeighbours.h"

#include "ProjectBinder.h"
#include "SettingsBinder.h"
#include "WebRenderBinder.h"

// Without a settings binder pRecord is not written, so a caller that tests it afterwards must set
// it to null first.
bool RemoteNeighbours::GetSettingsInfo(ESM_SettingsType eType, void*& pRecord)
{
    return SettingsBinder::HasInstance() && SettingsBinder::GetThis()->GetInfo(eType, pRecord);
}

// Nothing here takes over or frees pJob; when the binder is absent the job has not been touched.
bool RemoteNeighbours::RenderWebsiteInHiddenWebview(CAddPFWebsite* pJob)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->RenderWebsiteInHiddenWebview(pJob);
}

// sPath keeps the caller's value when there is no project binder; the same holds for the path and
// name lookups that follow.
bool RemoteNeighbours::GetCommLogFile(std::string& sPath)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetCommLogFile(sPath);
}

bool RemoteNeighbours::GetPathRelativeToProject(int iProjectID, int iNodeID, ENodeType eType, std::string& sPath)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetPathRelativeToProject(iProjectID, iNodeID, eType, sPath);
}

bool RemoteNeighbours::GetNodeName(int iNodeID, ENodeType eType, std::string& sName)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetNodeName(iNodeID, eType, sName);
}

// RemoteManager::ShowBar ignores this result, so without a project manager a transfer still runs,
// just with no bar.
bool RemoteNeighbours::ShowAndStartProgressBar()
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->ShowAndStartProgressBar();
}

bool RemoteNeighbours::HideAndStopProgressBar()
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->HideAndStopProgressBar();
}

bool RemoteNeighbours::ShowTaskBarMessage()
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->ShowTaskBarMessage();
}

bool RemoteNeighbours::SendTaskBarMessage(const wxString& sText, bool bClickable)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->SendTaskBarMessage(sText, bClickable);
}

bool RemoteNeighbours::HideTaskBarMessage()
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->HideTaskBarMessage();
}

bool RemoteNeighbours::ShowAndStartProgressForItem(int iProjectID, int iNodeID, ENodeType eType)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->ShowAndStartProgressForItem(iProjectID, iNodeID, eType);
}

bool RemoteNeighbours::HideAndStopProgressForItem(int iProjectID, int iNodeID, ENodeType eType)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->HideAndStopProgressForItem(iProjectID, iNodeID, eType);
}

// RemoteManager::UploadResponse calls this with true after a finished upload and with false after
// a failed or cancelled one.
bool RemoteNeighbours::UploadProjectRemoteResponse(bool bOk)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->UploadProjectRemoteResponse(bOk);
}

bool RemoteNeighbours::UploadFolderRemoteResponse(bool bOk)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->UploadFolderRemoteResponse(bOk);
}

bool RemoteNeighbours::UploadFileRemoteResponse(bool bOk)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->UploadFileRemoteResponse(bOk);
}

// vItems is a non-const reference handed straight on, so the project binder works on the caller's
// own vector and may change it.
bool RemoteNeighbours::AddProjectFromServerRemoteOK(int iInterfaceID, const std::string& sLocalPath,
                                                    std::vector<SElementInfo>& vItems, int iProjectID)
{
    return ProjectBinder::HasInstance() &&
           ProjectBinder::GetThis()->AddProjectFromServerRemoteOK(iInterfaceID, sLocalPath, vItems, iProjectID);
}

bool RemoteNeighbours::AddProjectFromServerRemoteCancel(int iInterfaceID, const std::string& sLocalPath, int iProjectID)
{
    return ProjectBinder::HasInstance() &&
           ProjectBinder::GetThis()->AddProjectFromServerRemoteCancel(iInterfaceID, sLocalPath, iProjectID);
}

bool RemoteNeighbours::AddProjectFromWebsiteRemoteOK(int iInterfaceID, const std::string& sLocalFolder, int iProjectID)
{
    return ProjectBinder::HasInstance() &&
           ProjectBinder::GetThis()->AddProjectFromWebsiteRemoteOK(iInterfaceID, sLocalFolder, iProjectID);
}

bool RemoteNeighbours::AddProjectFromWebsiteRemoteCancel(int iInterfaceID, const std::string& sLocalFolder, int iProjectID)
{
    return ProjectBinder::HasInstance() &&
           ProjectBinder::GetThis()->AddProjectFromWebsiteRemoteCancel(iInterfaceID, sLocalFolder, iProjectID);
}
