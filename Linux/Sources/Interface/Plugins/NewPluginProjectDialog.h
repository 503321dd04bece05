#pragma once

#include "SProjectCodeRecords.h"
#include "SheetDialog.h"

class wxButton;
class wxFrame;
class wxTextCtrl;

// The new plug-in project dialog: a name for the project, judged by the
// core, which closes the dialog or answers with an alert on it.
class NewPluginProjectDialog : public SheetDialog
{
public:
    // ---- project codes ------------------------------------------------------
    virtual void alertEmptyFilename(const SShow_NPP_ProjectNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_NPP_NotValidProjectName& record);
    virtual void alertFileExists(const SShow_NPP_ProjectNameExistsInFS& record);
    virtual void alertInInterfaceProjectName(const SShow_NPP_ProjectExistsInInterface& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowNewPluginProjectDialog& record);
    // Save follows the proposed name: enabled when it is not empty.
    virtual void show(wxFrame* pParent);

    // Sends the typed name; the dialog stays up until the core answers.
    void saveClick();

    const wxString& filename() const { return m_pFilenameLabel; }
    wxTextCtrl* filenameField() const { return m_pFilename; }
    wxButton* saveButton() const { return m_pSaveButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }

protected:
    void buildWindow(SheetWindow& window) override;
    void windowGone() override;

private:
    void textDidChange();

    wxString m_pFilenameLabel;
    wxButton* m_pSaveButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
    wxTextCtrl* m_pFilename = nullptr;
};
