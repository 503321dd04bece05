#pragma once

#include "OpenPanelOwner.h"
#include "SProjectCodeRecords.h"

#include <string>
#include <vector>

class wxCheckBox;
class wxChoice;
class wxFrame;

// The dialog that adds existing files and folders: to a chosen project
// (kind 0), to a given project (kind 1), or copied or linked into a folder
// (kind 2).
class AddExistingFileDialog
{
public:
    virtual ~AddExistingFileDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertFileExists(const SShow_CLEFF_FFExistsInFS& record);
    virtual void alertInParentFilename(const SShow_CLEFF_FFExistsInParent& record);
    virtual void alertNoSelectedProject(const SShow_AEFOF_NoSelectedProject& record);
    virtual void alertInProjectFilename(const SShow_AEFOF_FFExistsInProjectRoot& record);
    virtual void setFocusProjectCombobox();

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowAddExistingFilesOrFoldersDialog& record);
    virtual void setDialogInfoProj(const SShowProjectAddExistingFilesOrFoldersDialog& record);
    virtual void setDialogInfoFold(const SShowCopyLinkExistingFFDialog& record);
    virtual void show(wxFrame* pParent);

    int interfaceId() const { return m_iInterfaceId; }
    int dialogType() const { return m_DialogType; }
    int selProject() const { return m_iSelProject; }
    const std::vector<std::string>& projectsArray() const { return m_pProjectsArray; }
    const std::string& defaultLocation() const { return m_pDefaultLocation; }
    bool symbolicLink() const { return m_bSymbolicLink; }
    // Null while no panel runs; the accessory controls live in the panel.
    OpenPanel* openPanel() const { return m_pOpenPanel.panel(); }
    wxChoice* projectComboBox() const;
    wxCheckBox* symLinkView() const;

private:
    wxWindow* MakeAccessoryView(OpenPanel& panel);
    void ReadControls();
    void panelValidateURL(OpenPanel& panel);

    int m_DialogType = 0;
    int m_iSelProject = -1;
    std::vector<std::string> m_pProjectsArray;
    std::string m_pDefaultLocation;
    bool m_bSymbolicLink = false;
    int m_iInterfaceId = -1;
    OpenPanelOwner m_pOpenPanel;
    wxChoice* m_bProjectComboBox = nullptr;
    wxCheckBox* m_pSymLinkView = nullptr;
};
