/*
 * Declares a save panel dialog that serves two requests of the core with one set of stored values.
 * Each request has its own record setter and its own three alerts, while the panel itself comes
 * from the base class. The setter called last decides what show proposes and where the answers go.
 */
#pragma once

#include "SProjectCodeRecords.h"
#include "SavePanelDialog.h"

#include <wx/string.h>

class wxFrame;

// The save-as dialog of quick projects, also when one is being closed. The
// record setter picks the kind, which decides the answers it sends.
class SaveProjectAsDialog : public SavePanelDialog
{
public:
    // Selects the binder calls for OK and for the alerts; a value added here needs a branch in
    // each of those places, or its answers are not sent.
    enum ESPA_SaveType
    {
        ESPA_SaveQuickProjectAs = 0,
        ESPA_CloseQuickProject = 1,
    };

    // ---- project codes ------------------------------------------------------
    virtual void alertEmptyFilenameSQPA(const SShow_SQPA_FileNameIsEmpty& record);
    virtual void alertInvalidFilenameSQPA(const SShow_SQPA_NotValidFileName& record);
    virtual void alertFileExistsSQPA(const SShow_SQPA_FileNameExistsInFS& record);
    virtual void alertEmptyFilenameCQP(const SShow_CQP_ProjectNameIsEmpty& record);
    virtual void alertInvalidFilenameCQP(const SShow_CQP_NotValidProjectName& record);
    virtual void alertFileExistsCQP(const SShow_CQP_ProjectNameExistsInFS& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setQuickAllDialogInfo(const SShowSaveQuickProjectAsDialog& record);
    virtual void setQuickCloseDialogInfo(const SShowCloseQuickProjectDialog2& record);
    virtual void show(wxFrame* pParent);

    // The proposed path from the last record, empty before the first one; not what the user has
    // typed.
    const wxString& filename() const { return m_pFilename; }
    int saveType() const { return m_SaveType; }

protected:
    void panelUserEnteredFilename(SavePanel& panel) override;

private:
    // Shared by both setters, so proposal and save type change together.
    void setRecord(const SShowNameLocationDialog& record, int iSaveType);
    void alertEmptyFilenameEnded(const SShowAlert& record);
    void alertInvalidFilenameEnded(const SShowAlert& record);
    void alertFileExistsEnded(const SShowAlert& record);

    wxString m_pFilename;
    wxString m_sName;
    wxString m_sLocation;
    int m_SaveType = ESPA_SaveQuickProjectAs;
};
