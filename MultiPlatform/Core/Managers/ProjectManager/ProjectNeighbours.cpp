#include "ProjectNeighbours.h"

#include "EditorBinder.h"
#include "InterfaceBinder.h"
#include "ReferenceBinder.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"

bool ProjectNeighbours::GetSettingsInfo(ESM_SettingsType eType, void*& pRecord)
{
    return SettingsBinder::HasInstance() && SettingsBinder::GetThis()->GetInfo(eType, pRecord);
}

bool ProjectNeighbours::ChangeInitialPaneArrangement(int iMask)
{
    return InterfaceBinder::HasInstance() &&
           InterfaceBinder::GetThis()->ChangeInitialPaneArrangement(static_cast<EPM_pane_arrangement>(iMask));
}

bool ProjectNeighbours::AddProjectRemoteInfo(int iProjectID)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->AddProjectRemoteInfo(iProjectID);
}

bool ProjectNeighbours::GetActiveEditorFileID(int& iFileID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetActiveEditorFileID(iFileID);
}

bool ProjectNeighbours::RemoveFileBookmarks(int iFileID)
{
    return ReferenceBinder::HasInstance() && ReferenceBinder::GetThis()->RemoveFileBookmarks(iFileID);
}

bool ProjectNeighbours::SetBookmarkFilename(int iFileID, const std::string& sPath)
{
    return ReferenceBinder::HasInstance() && ReferenceBinder::GetThis()->SetBookmarkFilename(iFileID, sPath);
}

bool ProjectNeighbours::RefreshOpenFilesDialog()
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->RefreshOpenFilesDialog();
}
