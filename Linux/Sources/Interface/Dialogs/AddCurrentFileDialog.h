#pragma once

#include "SProjectCodeRecords.h"

#include <wx/string.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

class wxButton;
class wxChoice;
class wxDialog;
class wxStaticText;

// The window that asks to which project the current file should be added.
// It answers nothing: the core has no answer for it.
class AddCurrentFileDialog
{
public:
    virtual ~AddCurrentFileDialog();

    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowAddToProjectDialog& record);
    virtual void showWindow();

    void okClick();
    void cancelClick();

    int interfaceId() const { return m_iInterfaceId; }
    int selProject() const { return m_iSelProject; }
    const wxString& infoText() const { return m_pInfoText; }
    const std::vector<std::string>& projectsArray() const { return m_pProjectsArray; }
    int fileId() const { return m_iFileId; }
    // Null until first shown.
    wxDialog* window() const { return m_pWindow.get(); }

private:
    wxDialog& Window();
    void CloseWindow();

    int m_iSelProject = -1;
    wxString m_pInfoText;
    std::vector<std::string> m_pProjectsArray;
    int m_iInterfaceId = -1;
    int m_iFileId = -1;
    wxWeakRef<wxDialog> m_pWindow;
    wxStaticText* m_pInfo = nullptr;
    wxChoice* m_pProjects = nullptr;
};
