#pragma once

#include "InterfaceRecords.h"
#include "RecentFile.h"
#include "RecentProject.h"

// The main menu: its actions, their validation and the menus built at run time.
class MenuController
{
public:
    virtual ~MenuController() = default;

    // ---- states the interface manager reports ------------------------------
    virtual void setLineNumbersState(bool bOn);
    virtual void setWhiteSpaceState(bool bOn);
    virtual void setSyntaxHighlightingState(bool bOn);
    virtual void setAutoCompletionState(bool bOn);
    virtual void setShowProjectAreaState(bool bShown);
    virtual void setShowPreviewAreaState(bool bShown);
    virtual void setShowMainEditorAreaState(bool bCollapsed, bool horizontal);
    virtual void setShowEditor2AreaState(bool bCollapsed, bool horizontal);
    virtual void setShowOnlyEditorAreaState(bool bOnlyEditor, bool horizontal);
    virtual void setLayoutModeState(int iLayout);
    virtual void setSplitEditorState(const SChangeSplitEditorMode& mode);

    // ---- the main window ----------------------------------------------------
    virtual void mainWindowBecomeKey(bool bKey);

    // ---- project codes ------------------------------------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void initRecentProjects();
    virtual void setRecentProjects(const RecentProjectList& projects);
    virtual void setRecentFiles(const RecentFileList& files);

    // ---- the open-files menu item (nothing sends it yet) ----------------------
    virtual void invalidateOpenFilesMenuItem(char cValue);
};
