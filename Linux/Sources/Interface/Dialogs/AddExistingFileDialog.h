#pragma once

#include "OpenPanelDialog.h"
#include "SProjectCodeRecords.h"

#include <string>
#include <vector>

class wxCheckBox;
class wxChoice;
class wxFrame;

// The dialog that adds existing files and folders: to a chosen project
// (kind 0), to a given project (kind 1), or copied or linked into a folder
// (kind 2).
class AddExistingFileDialog : public OpenPanelDialog
{
public:
    // ---- project codes ------------------------------------------------------
    virtual void alertFileExists(const SShow_CLEFF_FFExistsInFS& record);
    virtual void alertInParentFilename(const SShow_CLEFF_FFExistsInParent& record);
    virtual void alertNoSelectedProject(const SShow_AEFOF_NoSelectedProject& record);
    virtual void alertInProjectFilename(const SShow_AEFOF_FFExistsInProjectRoot& record);
    virtual void setFocusProjectCombobox();

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowAddExistingFilesOrFoldersDialog& record);
    virtual void setDialogInfoProj(const SShowProjectAddExistingFilesOrFoldersDialog& record);
    virtual void setDialogInfoFold(const SShowCopyLinkExistingFFDialog& record);
    virtual void show(wxFrame* pParent);

    int dialogType() const { return m_DialogType; }
    int selProject() const { return m_iSelProject; }
    const std::vector<std::string>& projectsArray() const { return m_pProjectsArray; }
    bool symbolicLink() const { return m_bSymbolicLink; }
    // The accessory's controls while a panel runs, else null.
    wxChoice* projectComboBox() const;
    wxCheckBox* symLinkView() const;

protected:
    void panelValidateURL(OpenPanel& panel) override;

private:
    wxWindow* MakeAccessoryView(OpenPanel& panel);
    void ReadControls();

    int m_DialogType = 0;
    int m_iSelProject = -1;
    std::vector<std::string> m_pProjectsArray;
    bool m_bSymbolicLink = false;
    wxChoice* m_bProjectComboBox = nullptr;
    wxCheckBox* m_pSymLinkView = nullptr;
};
