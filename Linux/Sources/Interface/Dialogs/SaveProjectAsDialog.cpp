/*
 * Asks for the name and folder of a quick project and passes them to the core. A record setter
 * stores the proposal and the save type, show opens a panel with them, and OK sends the panel's
 * current answer through the project binder. The save type then picks between two families of
 * binder calls, both for OK and for the alerts that the core raises about the name. A setter has
 * to run before show, which reads the stored strings.
 */
#include "SaveProjectAsDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"
#include "SavePanel.h"

#include <wx/frame.h>

void SaveProjectAsDialog::setQuickAllDialogInfo(const SShowSaveQuickProjectAsDialog& record)
{
    setRecord(record, ESPA_SaveQuickProjectAs);
}

void SaveProjectAsDialog::setQuickCloseDialogInfo(const SShowCloseQuickProjectDialog2& record)
{
    setRecord(record, ESPA_CloseQuickProject);
}

void SaveProjectAsDialog::setRecord(const SShowNameLocationDialog& record, int iSaveType)
{
    m_sName = CoreText(record.sName);
    m_sLocation = CoreText(record.sLocation);
    // One slash joins the two whether or not the location came with its own: "/tmp/work/" or
    // "/tmp/work" with the name "Song" both give "/tmp/work/Song". This is the proposal; what the
    // user types later does not change it.
    m_pFilename = wxString::FromUTF8(SavePanel::withoutTrailingSlash(record.sLocation) + "/") + m_sName;
    m_SaveType = iSaveType;
}

void SaveProjectAsDialog::show(wxFrame* pParent)
{
    // Each showing makes a new panel from the stored proposal, so edits made in an earlier panel
    // are not carried over.
    SavePanel& panel = makePanel(pParent, CoreText(TranslatedText(25, "Project:")), "Save", m_sName, m_sLocation);
    panel.SetTitle("Save Project As");
    beginPanel(pParent);
}

void SaveProjectAsDialog::panelUserEnteredFilename(SavePanel& panel)
{
    // Without a binder OK does nothing and the panel stays up. With one, the panel is not ended
    // here either: it stays until close() or Cancel, so the core can still put an alert on it.
    ProjectBinder* pBinder = PanelAlerts::Binder();
    if (pBinder == nullptr)
        return;
    if (m_SaveType == ESPA_SaveQuickProjectAs)
        pBinder->OnSaveQuickProjectAsDialogOK(panel.locationUtf8(), panel.nameUtf8());
    else if (m_SaveType == ESPA_CloseQuickProject)
        pBinder->OnCloseQuickProjectDialog2OK(panel.locationUtf8(), panel.nameUtf8());
}

void SaveProjectAsDialog::alertEmptyFilenameSQPA(const SShow_SQPA_FileNameIsEmpty& record)
{
    alertEmptyFilenameEnded(record);
}

void SaveProjectAsDialog::alertInvalidFilenameSQPA(const SShow_SQPA_NotValidFileName& record)
{
    alertInvalidFilenameEnded(record);
}

void SaveProjectAsDialog::alertFileExistsSQPA(const SShow_SQPA_FileNameExistsInFS& record)
{
    alertFileExistsEnded(record);
}

void SaveProjectAsDialog::alertEmptyFilenameCQP(const SShow_CQP_ProjectNameIsEmpty& record)
{
    alertEmptyFilenameEnded(record);
}

void SaveProjectAsDialog::alertInvalidFilenameCQP(const SShow_CQP_NotValidProjectName& record)
{
    alertInvalidFilenameEnded(record);
}

void SaveProjectAsDialog::alertFileExistsCQP(const SShow_CQP_ProjectNameExistsInFS& record)
{
    alertFileExistsEnded(record);
}

// The kind is read when the alert ends, not when it was shown; another kind
// answers nothing.
void SaveProjectAsDialog::alertEmptyFilenameEnded(const SShowAlert& record)
{
    // Both the SQPA and the CQP alert come through here, and the record does not choose the
    // answer. If setQuickCloseDialogInfo runs while an SQPA alert is up, its acknowledgement goes
    // to On_CQP_ProjectNameIsEmpty_OK.
    alertAcknowledged(record,
                      [this](ProjectBinder& binder)
                      {
                          return m_SaveType == ESPA_SaveQuickProjectAs  ? binder.On_SQPA_FileNameIsEmpty_OK()
                                 : m_SaveType == ESPA_CloseQuickProject ? binder.On_CQP_ProjectNameIsEmpty_OK()
                                                                        : false;
                      });
}

void SaveProjectAsDialog::alertInvalidFilenameEnded(const SShowAlert& record)
{
    alertAcknowledged(record,
                      [this](ProjectBinder& binder)
                      {
                          return m_SaveType == ESPA_SaveQuickProjectAs  ? binder.On_SQPA_NotValidFileName_OK()
                                 : m_SaveType == ESPA_CloseQuickProject ? binder.On_CQP_NotValidProjectName_OK()
                                                                        : false;
                      });
}

void SaveProjectAsDialog::alertFileExistsEnded(const SShowAlert& record)
{
    alertAcknowledged(record,
                      [this](ProjectBinder& binder)
                      {
                          return m_SaveType == ESPA_SaveQuickProjectAs  ? binder.On_SQPA_FileNameExistsInFS_OK()
                                 : m_SaveType == ESPA_CloseQuickProject ? binder.On_CQP_ProjectNameExistsInFS_OK()
                                                                        : false;
                      });
}
