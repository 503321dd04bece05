// The panel's questions and name checks: alerts on the main window whose
// buttons answer the core.
#include "ProjectController.h"

#include "AlertSheet.h"
#include "ProjectBinder.h"

#include <wx/app.h>

namespace
{

using Answer = bool (ProjectBinder::*)(bool);
using Acknowledgement = bool (ProjectBinder::*)();

// What a button of a question does.
enum EQB_Button
{
    // As eAlternate or eOther, this makes AskQuestion clear the title the record supplied for that
    // button. eDefault gets no such treatment, so the default button must be given one of the
    // other three values.
    EQB_Hidden,  // not shown
    // Differs from EQB_No: the core is not called at all, whereas EQB_No calls it with false.
    EQB_Nothing, // shown; pressing it sends nothing
    EQB_Yes,
    EQB_No,
};

// Looked up when a button is pressed, not when the alert opens, so an answer that arrives after
// the core's instance is gone is dropped instead of going through a stale pointer.
ProjectBinder* Project()
{
    // HasInstance is asked first so that GetThis is reached only when there is an instance to
    // return.
    return ProjectBinder::HasInstance() ? ProjectBinder::GetThis() : nullptr;
}

// The message, the buttons of the table and the informative text. Closing
// the alert without a button sends nothing (the alert has several buttons).
void AskQuestion(wxWindow* pMainWindow, const SShowAlert& record, EQB_Button eDefault, EQB_Button eAlternate, EQB_Button eOther,
                 Answer pfnAnswer)
{
    // A local copy, because the record is const and button titles may be cleared below.
    SAlertTexts texts = AlertSheet::textsOf(record);
    if (eAlternate == EQB_Hidden)
        texts.alternateButton.clear();
    if (eOther == EQB_Hidden)
        texts.otherButton.clear();
    // The callback captures only enum values and a member pointer, all by value. It holds nothing
    // of the record or of this stack frame, so it can run after AskQuestion has returned.
    AlertSheet::begin(pMainWindow, texts,
                      [eDefault, eAlternate, eOther, pfnAnswer](int iAnswer)
                      {
                          // Turns the position of the pressed button into its meaning; any other
                          // result, such as a closed alert, becomes EQB_Nothing. For the project
                          // deletion below, EAS_Alternate gives EQB_Yes and the core gets true,
                          // EAS_Default gives EQB_No and it gets false, and EAS_Other gives
                          // EQB_Nothing and no call is made.
                          const EQB_Button eButton = iAnswer == AlertSheet::EAS_Default     ? eDefault
                                                     : iAnswer == AlertSheet::EAS_Alternate ? eAlternate
                                                     : iAnswer == AlertSheet::EAS_Other     ? eOther
                                                                                            : EQB_Nothing;
                          ProjectBinder* pBinder = Project();
                          // No is a real answer and must reach the core as false, so both values
                          // pass the test and the comparison in the call tells them apart. The
                          // bool the core returns is not used.
                          if (pBinder && (eButton == EQB_Yes || eButton == EQB_No))
                              (pBinder->*pfnAnswer)(eButton == EQB_Yes);
                      });
}

// Yes deletes, the other button (Cancel) answers no.
void AskDelete(wxWindow* pMainWindow, const SShowAlert& record, Answer pfnAnswer)
{
    // The arguments run default, alternate, other. The alternate is hidden, so the answer is true
    // from EAS_Default or false from EAS_Other.
    AskQuestion(pMainWindow, record, EQB_Yes, EQB_Hidden, EQB_No, pfnAnswer);
}

// Yes saves first, No goes on without saving, Cancel sends nothing.
void AskSaveFirst(wxWindow* pMainWindow, const SShowAlert& record, Answer pfnAnswer)
{
    // Cancel is the alternate and No is the third button. Swapping the last two values would make
    // Cancel call the core with false, which means going on without saving.
    AskQuestion(pMainWindow, record, EQB_Yes, EQB_Nothing, EQB_No, pfnAnswer);
}

// A refused name: the one button, or Escape and the close box, which count as
// it, acknowledge; the core then asks for the row to be edited again.
template <class TRecord> void ReportName(wxWindow* pMainWindow, const TRecord& record, Acknowledgement pfnAcknowledge)
{
    // A template because each refused name has its own record type, which is handed unchanged to
    // oneButtonTextsOf.
    AlertSheet::begin(pMainWindow, AlertSheet::oneButtonTextsOf(record),
                      [pfnAcknowledge](int iAnswer)
                      {
                          ProjectBinder* pBinder = Project();
                          // There is nothing to choose, so the core method takes no argument;
                          // results other than EAS_Default are ignored.
                          if (pBinder && iAnswer == AlertSheet::EAS_Default)
                              (pBinder->*pfnAcknowledge)();
                      });
}

} // namespace

// ---- questions ---------------------------------------------------------------------

void ProjectController::alertDeleteFilename(const SShowDeleteFileDialog& record)
{
    // Alerts are windows, and wxWidgets windows belong to the main thread. The check is a
    // debugging aid that can be compiled out, so callers must keep to the rule themselves; it
    // opens each method below as well.
    wxASSERT(wxIsMainThread());
    AskDelete(m_pMainWindow, record, &ProjectBinder::OnDeleteFileDialogOK);
}

void ProjectController::alertDeleteFolderName(const SShowDeleteFolderDialog& record)
{
    wxASSERT(wxIsMainThread());
    // All the question methods of the core share one signature, so passing the wrong one would
    // still compile. Check the record type against the method when adding or changing a pair.
    AskDelete(m_pMainWindow, record, &ProjectBinder::OnDeleteFolderDialogOK);
}

void ProjectController::alertDeleteFileRef(const SShowDeleteFileReferenceDialog& record)
{
    wxASSERT(wxIsMainThread());
    AskDelete(m_pMainWindow, record, &ProjectBinder::OnDeleteFileReferenceDialogOK);
}

// "Delete Definition Only" keeps the files (no), "Delete All Files" is the
// alternate (yes), Cancel sends nothing.
void ProjectController::alertDeleteProjectName(const SShowDeleteProjectDialog1& record)
{
    wxASSERT(wxIsMainThread());
    // AskDelete does not fit here: it would hide the alternate and make the default button answer
    // yes, while in this question the default must keep the files.
    AskQuestion(m_pMainWindow, record, EQB_No, EQB_Yes, EQB_Nothing, &ProjectBinder::OnDeleteProjectDialog1OK);
}

void ProjectController::alertSaveProjectBeforeUpload(const SShowUploadProjectDialog& record)
{
    wxASSERT(wxIsMainThread());
    // Save sends true and No sends false. After Cancel the core hears nothing, so it must not
    // count on an answer to every question.
    AskSaveFirst(m_pMainWindow, record, &ProjectBinder::OnUploadProjectDialogOK);
}

void ProjectController::alertSaveFolderBeforeUpload(const SShowUploadFolderDialog& record)
{
    wxASSERT(wxIsMainThread());
    AskSaveFirst(m_pMainWindow, record, &ProjectBinder::OnUploadFolderDialogOK);
}

void ProjectController::alertSaveFileBeforeUpload(const SShowUploadFileDialog& record)
{
    wxASSERT(wxIsMainThread());
    AskSaveFirst(m_pMainWindow, record, &ProjectBinder::OnUploadFileDialogOK);
}

void ProjectController::alertSaveFileBeforeDuplicate(const SShowDuplicateFileDialog& record)
{
    wxASSERT(wxIsMainThread());
    AskSaveFirst(m_pMainWindow, record, &ProjectBinder::OnDuplicateFileDialogOK);
}

void ProjectController::alertSaveFolderBeforeDuplicate(const SShowDuplicateFolderDialog& record)
{
    wxASSERT(wxIsMainThread());
    AskSaveFirst(m_pMainWindow, record, &ProjectBinder::OnDuplicateFolderDialogOK);
}

void ProjectController::alertSaveProjectBeforeSaveAsTemplate(const SShowSaveAsTemplateSaveProjectDialog& record)
{
    wxASSERT(wxIsMainThread());
    AskSaveFirst(m_pMainWindow, record, &ProjectBinder::OnProjectSaveAsTemplateSaveProjectDialogOK);
}

// ---- refused names -----------------------------------------------------------------

void ProjectController::alertEmptyFolderName(const SShow_NF_FolderNameIsEmpty& record)
{
    wxASSERT(wxIsMainThread());
    // Dismissing the alert is what triggers this call, so the core learns that the message was
    // seen only then, not when the alert opens.
    ReportName(m_pMainWindow, record, &ProjectBinder::On_NF_FolderNameIsEmpty_OK);
}

void ProjectController::alertInvalidFolderName(const SShow_NF_NotValidFolderName& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_NF_NotValidFolderName_OK);
}

void ProjectController::alertFolderExists(const SShow_NF_FolderNameExistsInFS& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_NF_FolderNameExistsInFS_OK);
}

void ProjectController::alertInParentFolderName(const SShow_NF_FolderExistsInParent& record)
{
    wxASSERT(wxIsMainThread());
    // The record says FolderExists where the core method says FolderNameExists, so a search for
    // one name will not find the other.
    ReportName(m_pMainWindow, record, &ProjectBinder::On_NF_FolderNameExistsInParent_OK);
}

void ProjectController::alertEmptyProjectName(const SShow_PR_ProjectNameIsEmpty& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_PR_ProjectNameIsEmpty_OK);
}

void ProjectController::alertInvalidProjectName(const SShow_PR_NotValidProjectName& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_PR_NotValidProjectName_OK);
}

void ProjectController::alertProjectExists(const SShow_PR_ProjectNameExistsInFS& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_PR_ProjectNameExistsInFS_OK);
}

void ProjectController::alertInInterfaceProjectName(const SShow_PR_ProjectExistsInInterface& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_PR_ProjectNameExistsInInterface_OK);
}

void ProjectController::alertEmptyFolderNameRF(const SShow_FR_FolderNameIsEmpty& record)
{
    wxASSERT(wxIsMainThread());
    // The FR records answer to their own On_FR_ methods. The NF methods above have near-identical
    // names and the same signature, so a mix-up would compile and acknowledge the wrong check.
    ReportName(m_pMainWindow, record, &ProjectBinder::On_FR_FolderNameIsEmpty_OK);
}

void ProjectController::alertInvalidFolderNameRF(const SShow_FR_NotValidFolderName& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_FR_NotValidFolderName_OK);
}

void ProjectController::alertFolderExistsRF(const SShow_FR_FolderNameExistsInFS& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_FR_FolderNameExistsInFS_OK);
}

void ProjectController::alertInParentFolderNameRF(const SShow_FR_FolderExistsInParent& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_FR_FolderNameExistsInParent_OK);
}

void ProjectController::alertEmptyFilename(const SShow_FIR_FileNameIsEmpty& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_FIR_FileNameIsEmpty_OK);
}

void ProjectController::alertInvalidFilename(const SShow_FIR_NotValidFileName& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_FIR_NotValidFileName_OK);
}

void ProjectController::alertFileExists(const SShow_FIR_FileNameExistsInFS& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_FIR_FileNameExistsInFS_OK);
}

void ProjectController::alertInParentFilename(const SShow_FIR_FileExistsInParent& record)
{
    wxASSERT(wxIsMainThread());
    ReportName(m_pMainWindow, record, &ProjectBinder::On_FIR_FileNameExistsInParent_OK);
}

// The project-load alert carries no interface id; its acknowledgement
// changes nothing in the core.
void ProjectController::alertInInterfaceProjectNameLP(const SShowProjectIsCurrentlyInInterfaceLP& record)
{
    wxASSERT(wxIsMainThread());
    // Shares the one-button path of the refused names, so closing the alert still calls the core,
    // but no row goes back to editing afterwards.
    ReportName(m_pMainWindow, record, &ProjectBinder::OnLoadProjectProjectInInterface);
}
