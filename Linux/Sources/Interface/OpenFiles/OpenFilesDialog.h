#pragma once

#include "SFileInfo.h"

#include <memory>
#include <vector>
#include <wx/frame.h>
#include <wx/weakref.h>

class OpenFilesController;
class ProjectController;

// The open-files switcher: a window without a taskbar entry over its
// controller. Escape, the core's close code and the close box all end in one
// close, which tells the core once that the switcher is gone.
class OpenFilesDialog
{
public:
    OpenFilesDialog();
    virtual ~OpenFilesDialog();
    OpenFilesDialog(const OpenFilesDialog&) = delete;
    OpenFilesDialog& operator=(const OpenFilesDialog&) = delete;

    virtual void setFocus();

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual wxWindow* window();
    virtual void showWindow();
    virtual void splitEditorArea(bool bSplitHorizontal);
    virtual void setInterfaceID(int iInterfaceId);
    virtual void setProjectController(ProjectController* pProjectController);
    virtual void setOpenFilesList(const std::vector<SFileInfoExtForOpenFiles>& files);
    virtual void close();

    OpenFilesController* controller() const { return m_pOpenFilesController.get(); }

private:
    void windowWillClose();

    wxWeakRef<wxFrame> m_pWindow;
    std::unique_ptr<OpenFilesController> m_pOpenFilesController;
};
