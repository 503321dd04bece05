#pragma once

#include "SProjectCodeRecords.h"
#include "SheetWindow.h"

#include <wx/weakref.h>

#include <functional>
#include <string>

class ProjectBinder;
class wxButton;
class wxFrame;
class wxTextCtrl;

// The sheet that asks for the name under which the current project is
// stored as one of the user's project templates.
class SaveAsTemplateDialog
{
public:
    virtual ~SaveAsTemplateDialog();

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertEmptyFilename(const SShow_PSAT_ProjectNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_PSAT_NotValidProjectName& record);
    virtual void alertFileExists(const SShow_PSAT_ProjectNameExistsInFS& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowProjectSaveAsTemplateDialog& record);
    virtual void show(wxFrame* pParent);

    void saveClick();
    void cancelClick();
    // Opens the folder of the user's project templates in the file manager.
    void templatesClick();

    int interfaceId() const { return m_iInterfaceId; }
    const std::string& location() const { return m_pLocation; }
    const std::string& filename() const { return m_pFilenameLabel; }
    // Null until the first showing; the window is kept from then on.
    SheetWindow* window() const { return m_pWindow.get(); }
    wxTextCtrl* filenameField() const { return m_pFilename; }
    wxButton* saveButton() const { return m_pSaveButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }

private:
    SheetWindow& Window(wxWindow* pParent);
    void textDidChange();
    void alertAcknowledged(const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge);

    int m_iInterfaceId = -1;
    std::string m_pLocation;
    std::string m_pFilenameLabel;
    wxWeakRef<SheetWindow> m_pWindow;
    wxTextCtrl* m_pFilename = nullptr;
    wxButton* m_pSaveButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
};
