#pragma once

#include "SProjectCodeRecords.h"
#include "SheetDialog.h"

#include <functional>
#include <string>

class ProjectBinder;
class wxButton;
class wxFrame;
class wxTextCtrl;

// The sheet that asks for the name under which the current project is
// stored as one of the user's project templates.
class SaveAsTemplateDialog : public SheetDialog
{
public:
    // ---- project codes ------------------------------------------------------
    virtual void alertEmptyFilename(const SShow_PSAT_ProjectNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_PSAT_NotValidProjectName& record);
    virtual void alertFileExists(const SShow_PSAT_ProjectNameExistsInFS& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowProjectSaveAsTemplateDialog& record);
    virtual void show(wxFrame* pParent);

    void saveClick();
    // Opens the folder of the user's project templates in the file manager.
    void templatesClick();

    const std::string& location() const { return m_pLocation; }
    const std::string& filename() const { return m_pFilenameLabel; }
    wxTextCtrl* filenameField() const { return m_pFilename; }
    wxButton* saveButton() const { return m_pSaveButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }

protected:
    void buildWindow(SheetWindow& window) override;
    void windowGone() override;

private:
    void textDidChange();

    std::string m_pLocation;
    std::string m_pFilenameLabel;
    wxTextCtrl* m_pFilename = nullptr;
    wxButton* m_pSaveButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
};
