#pragma once

#include "ESM_SettingsType.h"

#include <string>

// Every call the project manager makes to another manager. This default
// forwards each to that manager's binder singleton; tests put a recorder in
// its place.
class ProjectNeighbours
{
public:
    virtual ~ProjectNeighbours() = default;

    // Settings: the settings manager's record of that type, null when none.
    virtual bool GetSettingsInfo(ESM_SettingsType eType, void*& pRecord);

    // Interface manager.
    virtual bool ChangeInitialPaneArrangement(int iMask);

    // Remote manager.
    virtual bool AddProjectRemoteInfo(int iProjectID);

    // Editor manager: the file of the active editor.
    virtual bool GetActiveEditorFileID(int& iFileID);

    // Bookmarks of a file node, and the open-files window.
    virtual bool RemoveFileBookmarks(int iFileID);
    virtual bool SetBookmarkFilename(int iFileID, const std::string& sPath);
    virtual bool RefreshOpenFilesDialog();
};
