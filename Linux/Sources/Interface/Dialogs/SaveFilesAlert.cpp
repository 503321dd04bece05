#include "SaveFilesAlert.h"

#include "ProjectBinder.h"
#include "ProjectController.h"

#include <wx/button.h>
#include <wx/dataview.h>

namespace
{
constexpr int kSaveAllText = 59;
constexpr int kSaveSelectedText = 60;
} // namespace

wxWindow* SaveFilesAlert::window()
{
    return SheetDialog::window();
}

void SaveFilesAlert::setInterfaceId(int iInterfaceId)
{
    ListSheet::setInterfaceId(iInterfaceId);
}

void SaveFilesAlert::setProjectController(ProjectController* pProjectController)
{
    m_pProjectController = pProjectController;
}

void SaveFilesAlert::setAlertProjCloseInfo(const SShowCloseNormalProjectDialog& record)
{
    setSaveType(ESF_CloseProject);
    m_ProjCloseInfo = record;
    displayCandidates(m_ProjCloseInfo.Files);
}

void SaveFilesAlert::setAlertProjDelInfo(const SShowDeleteProjectDialog2& record)
{
    setSaveType(ESF_DeleteProject);
    m_ProjDelInfo = record;
    displayCandidates(m_ProjDelInfo.Files);
}

void SaveFilesAlert::setAlertFoldRefDelInfo(const SShowDeleteFolderReferenceDialog& record)
{
    setSaveType(ESF_RemoveFolderReference);
    m_FoldRefDelInfo = record;
    displayCandidates(m_FoldRefDelInfo.Files);
}

// Only the types that the core asks for are built; each of them can be
// cancelled.
void SaveFilesAlert::setSaveType(int eSaveType)
{
    m_eSaveType = eSaveType;
    m_bShowCancelButton = true;
}

ListSheet::STexts SaveFilesAlert::texts() const
{
    return {"Save Changes", "Do you want to save the changes made to these files?",
            "Your changes will be lost if you don't save them.", "&Don't Save"};
}

void SaveFilesAlert::addColumns(wxDataViewListCtrl& table)
{
    table.AppendBitmapColumn("IDImagesColumn", 0, wxDATAVIEW_CELL_INERT, 24);
    table.AppendTextColumn("IDFilesColumn", wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_AUTOSIZE);
}

// The map is ordered by file id, which is the order of the rows.
void SaveFilesAlert::displayCandidates(const std::map<int, SSaveFile>& mFiles)
{
    const LabelTruncator truncate = labelTruncator();
    m_pFilesArray.clear();
    std::vector<wxVector<wxVariant>> vRows;
    for (const auto& entry : mFiles)
    {
        const SSaveFile& file = entry.second;
        FileItem item;
        item.setLabel(truncate(file.sNodeName));
        if (m_pProjectController != nullptr)
            item.setImage(m_pProjectController->iconForPath(wxString::FromUTF8(file.sNodeName), file.bIsModified,
                                                            false, file.bIsReference, file.bIsLink, false, true));
        item.setFileId(file.iNodeID);
        wxVariant image;
        image << item.image();
        wxVector<wxVariant> values;
        values.push_back(image);
        values.push_back(wxVariant(item.label()));
        vRows.push_back(values);
        m_pFilesArray.push_back(item);
    }
    fillTable(vRows);
}

void SaveFilesAlert::storeCandidates(std::map<int, SSaveFile>& mFiles) const
{
    for (size_t i = 0; i < m_pFilesArray.size(); ++i)
    {
        auto it = mFiles.find(m_pFilesArray[i].fileId());
        if (it != mFiles.end())
            it->second.bSaveFile = isRowSelected(static_cast<int>(i));
    }
}

void SaveFilesAlert::dontSaveCandidates(std::map<int, SSaveFile>& mFiles) const
{
    for (const FileItem& item : m_pFilesArray)
    {
        auto it = mFiles.find(item.fileId());
        if (it != mFiles.end())
            it->second.bSaveFile = false;
    }
}

// Save is disabled while nothing is selected: a Save that saves nothing
// would throw every change away. Don't Save stays the way to do that.
void SaveFilesAlert::tableViewSelectionDidChange()
{
    if (saveAllButton() == nullptr)
        return;
    const int iSelected = selectedRowCount();
    const bool bAll = iSelected >= static_cast<int>(m_pFilesArray.size());
    saveAllButton()->SetLabel(bAll ? InterfaceText(kSaveAllText, "Save All")
                                   : InterfaceText(kSaveSelectedText, "Save Selected"));
    saveAllButton()->Enable(iSelected > 0);
    saveAllButton()->GetParent()->Layout();
}

std::map<int, SSaveFile>* SaveFilesAlert::CurrentFiles()
{
    switch (m_eSaveType)
    {
    case ESF_CloseProject:
        return &m_ProjCloseInfo.Files;
    case ESF_DeleteProject:
        return &m_ProjDelInfo.Files;
    case ESF_RemoveFolderReference:
        return &m_FoldRefDelInfo.Files;
    default:
        return nullptr;
    }
}

void SaveFilesAlert::saveClick()
{
    if (selectedRowCount() > 0)
        Answer(true);
}

void SaveFilesAlert::dontSaveClick()
{
    Answer(false);
}

// The flags are written before the sheet ends, while the selection is
// still the user's; the core then goes on from inside the binder call.
void SaveFilesAlert::Answer(bool bSave)
{
    std::map<int, SSaveFile>* pFiles = CurrentFiles();
    if (pFiles == nullptr || !isUp())
        return;
    if (bSave)
        storeCandidates(*pFiles);
    else
        dontSaveCandidates(*pFiles);
    // A request that comes while the core works on this answer replaces the
    // sheet's copy, not the map the core reads.
    std::map<int, SSaveFile> mAnswer = *pFiles;
    close();
    if (!ProjectBinder::HasInstance())
        return;
    ProjectBinder& binder = *ProjectBinder::GetThis();
    if (m_eSaveType == ESF_CloseProject)
        binder.OnCloseNormalProjectDialogOK(mAnswer);
    else if (m_eSaveType == ESF_DeleteProject)
        binder.OnDeleteProjectDialog2OK(mAnswer);
    else
        binder.OnDeleteFolderReferenceDialogOK(mAnswer);
}
