#pragma once

#include "SProjectCodeRecords.h"
#include "SavePanelDialog.h"

#include <wx/string.h>

class wxFrame;

// The save-as dialog of files and quick files. One object serves both: the
// record setter decides which answers and acknowledgements it sends.
class SaveAsDialog : public SavePanelDialog
{
public:
    // ---- project codes ------------------------------------------------------
    virtual void alertEmptyFilename(const SShow_FSA_FileNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_FSA_NotValidFileName& record);
    virtual void alertFileExists(const SShow_FSA_FileNameExistsInFS& record);
    virtual void alertEmptyQuickFilename(const SShow_SQFA_FileNameIsEmpty& record);
    virtual void alertInvalidQuickFilename(const SShow_SQFA_NotValidFileName& record);
    virtual void alertQuickFileExists(const SShow_SQFA_FileNameExistsInFS& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowFileSaveAsDialog& record);
    virtual void setQuickDialogInfo(const SShowSaveQuickFileAsDialog& record);
    virtual void show(wxFrame* pParent);

    // The proposed path: the record's folder joined with its name.
    const wxString& filename() const { return m_pFilename; }
    bool isQuick() const { return m_bQuick; }

protected:
    void panelUserEnteredFilename(SavePanel& panel) override;

private:
    void setRecord(const SShowNameLocationDialog& record, bool bQuick);
    // The acknowledgements of one case, by the current kind.
    void alertEmptyFilenameEnded(const SShowAlert& record);
    void alertInvalidFilenameEnded(const SShowAlert& record);
    void alertFileExistsEnded(const SShowAlert& record);

    wxString m_pFilename;
    wxString m_sName;
    wxString m_sLocation;
    bool m_bQuick = false;
};
