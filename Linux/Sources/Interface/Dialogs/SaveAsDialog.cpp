/*
 * Runs one save panel for two kinds of save, told apart by m_bQuick. Both public setters go
 * through setRecord, which has to run before show fills the panel from the stored name and folder.
 * OK sends the panel's folder and name to the binder call of that kind. The alerts arrive through
 * separate methods for each kind but share three helpers, which pick the acknowledgement by the
 * flag.
 */
#include "SaveAsDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"
#include "SavePanel.h"

#include <wx/frame.h>

void SaveAsDialog::setDialogInfo(const SShowFileSaveAsDialog& record)
{
    setRecord(record, false);
}

void SaveAsDialog::setQuickDialogInfo(const SShowSaveQuickFileAsDialog& record)
{
    setRecord(record, true);
}

// The panel gets the folder and the name as the record has them, so a name
// is never split again out of the joined path.
void SaveAsDialog::setRecord(const SShowNameLocationDialog& record, bool bQuick)
{
    m_sName = CoreText(record.sName);
    m_sLocation = CoreText(record.sLocation);
    // Any trailing slash is taken off before one is added, so "/a" and "/a/" with the name "b"
    // both give "/a/b".
    m_pFilename = wxString::FromUTF8(SavePanel::withoutTrailingSlash(record.sLocation) + "/") + m_sName;
    m_bQuick = bQuick;
}

void SaveAsDialog::show(wxFrame* pParent)
{
    SavePanel& panel = makePanel(pParent, CoreText(TranslatedText(31, "Save As:")), "Save", m_sName, m_sLocation);
    panel.SetTitle("Save As");
    beginPanel(pParent);
}

void SaveAsDialog::panelUserEnteredFilename(SavePanel& panel)
{
    ProjectBinder* pBinder = PanelAlerts::Binder();
    if (pBinder == nullptr)
        return;
    // Folder and name are read from the panel, not from m_sLocation and m_sName, so what the user
    // changed there counts.
    if (m_bQuick)
        pBinder->OnSaveQuickFileAsDialogOK(panel.locationUtf8(), panel.nameUtf8());
    else
        pBinder->OnFileSaveAsDialogOK(panel.locationUtf8(), panel.nameUtf8());
}

void SaveAsDialog::alertEmptyFilename(const SShow_FSA_FileNameIsEmpty& record)
{
    alertEmptyFilenameEnded(record);
}

void SaveAsDialog::alertInvalidFilename(const SShow_FSA_NotValidFileName& record)
{
    alertInvalidFilenameEnded(record);
}

void SaveAsDialog::alertFileExists(const SShow_FSA_FileNameExistsInFS& record)
{
    alertFileExistsEnded(record);
}

void SaveAsDialog::alertEmptyQuickFilename(const SShow_SQFA_FileNameIsEmpty& record)
{
    alertEmptyFilenameEnded(record);
}

void SaveAsDialog::alertInvalidQuickFilename(const SShow_SQFA_NotValidFileName& record)
{
    alertInvalidFilenameEnded(record);
}

void SaveAsDialog::alertQuickFileExists(const SShow_SQFA_FileNameExistsInFS& record)
{
    alertFileExistsEnded(record);
}

// The kind is read when the alert ends, not when it was shown.
void SaveAsDialog::alertEmptyFilenameEnded(const SShowAlert& record)
{
    // The lambda holds this and no copy of m_bQuick: if setDialogInfo runs while a quick-file
    // alert is up, the answer goes to the FSA call. The dialog has to outlive the alert.
    alertAcknowledged(record, [this](ProjectBinder& binder)
                      { return m_bQuick ? binder.On_SQFA_FileNameIsEmpty_OK() : binder.On_FSA_FileNameIsEmpty_OK(); });
}

void SaveAsDialog::alertInvalidFilenameEnded(const SShowAlert& record)
{
    alertAcknowledged(record, [this](ProjectBinder& binder)
                      { return m_bQuick ? binder.On_SQFA_NotValidFileName_OK() : binder.On_FSA_NotValidFileName_OK(); });
}

void SaveAsDialog::alertFileExistsEnded(const SShowAlert& record)
{
    // The binder call takes no yes or no: the user only acknowledges that the name exists.
    alertAcknowledged(record, [this](ProjectBinder& binder)
                      { return m_bQuick ? binder.On_SQFA_FileNameExistsInFS_OK() : binder.On_FSA_FileNameExistsInFS_OK(); });
}
