#pragma once

#include "SProjectCodeRecords.h"
#include "SavePanelDialog.h"

#include <wx/string.h>
#include <wx/timer.h>

#include <string>
#include <vector>

class wxChoice;
class wxFrame;
class wxWindow;

// The new-file dialog: a save panel with the project and template choices.
// The name's extension and the chosen template follow each other: choosing
// a template rewrites the extension, and an extension typed that a default
// template has selects that template (looked at twice a second).
class NewFileDialog : public SavePanelDialog
{
public:
    NewFileDialog();
    ~NewFileDialog() override;

    // ---- project codes ------------------------------------------------------
    virtual void alertNoSelectedProject(const SShow_NFI_NoSelectedProject& record);
    virtual void alertEmptyFilename(const SShow_NFI_FileNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_NFI_NotValidFileName& record);
    virtual void alertFileExists(const SShow_NFI_FileNameExistsInFS& record);
    virtual void alertInProjectFilename(const std::string& fileName);
    virtual void setFocusProjectCombobox();
    virtual void focusFilenameField();

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowNewFileDialog& record);
    virtual void show(wxFrame* pParent);

    // ---- the steps that keep name and template in step ---------------------
    // Applies a template choice: the name takes the template's extension.
    void ChangedSeledtedTemplate(int iIndex, bool bFocusFieldNameField);
    // The template choice of the user.
    void setSelTemplate(int iIndex);
    // The timer's action: follows an extension typed in the name field.
    void checkFilenameForExt();

    // ---- what the dialog keeps ---------------------------------------------
    const wxString& filename() const { return m_pFilename; }
    const wxString& defaultLocation() const { return m_pDefaultLocation; }
    int selProject() const { return m_iSelProject; }
    int selTemplate() const { return m_iSelTemplate; }
    const std::vector<wxString>& projectsArray() const { return m_pProjectsArray; }
    const std::vector<wxString>& templatesArray() const { return m_pTemplatesArray; }
    bool projectEnabled() const { return m_bProjectEnabled; }
    bool forceToChangeProject() const { return m_bForceToChangeProject; }
    const std::string& currentExtension() const { return m_sCurrentFilename; }
    const wxTimer& timer() const { return m_timer; }
    // The accessory's choices while a panel runs, else null.
    wxChoice* projectChoice() const;
    wxChoice* templateChoice() const;

protected:
    void panelUserEnteredFilename(SavePanel& panel) override;
    void panelEnded() override;

private:
    wxWindow* makeAccessory(SavePanel& panel);
    // The name now shown: the panel's field while one runs.
    wxString currentName() const;

    std::string m_sCurrentFilename;
    wxString m_pFilename;
    wxString m_pDefaultLocation;
    int m_iSelProject = -1;
    int m_iSelTemplate = -1;
    std::vector<wxString> m_pTemplatesArray;
    std::vector<wxString> m_pExtensionsArray;
    std::vector<wxString> m_pProjectsArray;
    bool m_bProjectEnabled = true;
    bool m_bForceToChangeProject = false;
    std::vector<STemplateInfo> m_vTemplates;
    wxTimer m_timer;
    wxChoice* m_bProjectComboBox = nullptr;
    wxChoice* m_bTemplateComboBox = nullptr;
};
