#pragma once

#include "SFileInfo.h"

#include <vector>

class wxWindow;
class ProjectController;

// The open-files switcher.
class OpenFilesDialog
{
public:
    virtual ~OpenFilesDialog() = default;

    virtual void setFocus();

    // ---- hosting: created once, fed, then shown ----------------------------
    // The window itself; null until the class is built.
    virtual wxWindow* window();
    virtual void showWindow();
    virtual void splitEditorArea(bool bSplitHorizontal);
    virtual void setInterfaceID(int iInterfaceId);
    virtual void setProjectController(ProjectController* pProjectController);
    virtual void setOpenFilesList(const std::vector<SFileInfoExtForOpenFiles>& files);
    virtual void close();
};
