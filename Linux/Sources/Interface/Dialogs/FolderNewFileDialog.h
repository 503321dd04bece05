#pragma once

#include "SProjectCodeRecords.h"
#include "SheetDialog.h"

#include <functional>
#include <string>
#include <vector>

class ProjectBinder;
class wxButton;
class wxChoice;
class wxFrame;
class wxTextCtrl;

// The new-file-in-a-folder dialog: a name and a template, in a sheet. The
// name's extension and the chosen template follow each other.
class FolderNewFileDialog : public SheetDialog
{
public:
    // ---- project codes ------------------------------------------------------
    virtual void alertEmptyFilename(const SShow_FNFI_FileNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_FNFI_NotValidFileName& record);
    virtual void alertFileExists(const SShow_FNFI_FileNameExistsInFS& record);
    virtual void alertInParentFilename(const SShow_FNFI_FileExistsInParent& record);
    virtual void focusFilenameField();

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowFolderNewFileDialog& record);
    virtual void show(wxFrame* pParent);

    // The template pop-up's choice: applies the template to the name.
    void setSelTemplate(int iIndex);
    // Selects the default template of the typed extension.
    void checkFilenameForExt();
    void okClick();

    int selTemplate() const { return m_iSelTemplate; }
    const std::vector<wxString>& templatesArray() const { return m_pTemplatesArray; }
    const wxString& filename() const { return m_pFilename; }
    bool okEnabled() const { return m_bOkEnabled; }
    // The extension in force, without ".".
    const std::string& currentExtension() const { return m_sCurrentFilename; }
    wxTextCtrl* filenameTextField() const { return m_pFilenameTextField; }
    wxChoice* templateComboBox() const { return m_bTemplateComboBox; }
    wxButton* okButton() const { return m_pOkButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }

protected:
    void buildWindow(SheetWindow& window) override;
    void windowGone() override;

private:
    void controlTextDidChange();
    void setFilename(const wxString& name);
    void setOkEnabled(bool bEnabled);

    std::string m_sCurrentFilename = "txt";
    wxString m_pFilename;
    int m_iSelTemplate = -1;
    std::vector<wxString> m_pTemplatesArray;
    std::vector<wxString> m_pExtensionsArray;
    bool m_bOkEnabled = false;
    std::vector<STemplateInfo> m_vTemplates;

    wxTextCtrl* m_pFilenameTextField = nullptr;
    wxChoice* m_bTemplateComboBox = nullptr;
    wxButton* m_pOkButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
};
