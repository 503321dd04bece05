#pragma once

#include "FileItem.h"
#include "ListSheet.h"
#include "SProjectCodeRecords.h"

#include <map>
#include <vector>

class ProjectController;

// The save-changes sheet of one project or folder reference: the files
// concerned, every one selected at first; Save saves the selected ones, and
// the core then closes or deletes the project or removes the reference.
class SaveFilesAlert : public ListSheet
{
public:
    enum ESF_SaveType
    {
        ESF_CloseProject = 4,
        ESF_DeleteProject = 5,
        ESF_RemoveFolderReference = 6,
    };

    explicit SaveFilesAlert(wxWindow* pParent = nullptr) : ListSheet(pParent) {}

    // The window; null before the first request.
    virtual wxWindow* window();
    void setInterfaceId(int iInterfaceId) override;
    virtual void setProjectController(ProjectController* pProjectController);
    virtual void setAlertProjCloseInfo(const SShowCloseNormalProjectDialog& record);
    virtual void setAlertProjDelInfo(const SShowDeleteProjectDialog2& record);
    virtual void setAlertFoldRefDelInfo(const SShowDeleteFolderReferenceDialog& record);

    void setSaveType(int eSaveType);
    int saveType() const { return m_eSaveType; }
    bool showCancelButton() const { return m_bShowCancelButton; }
    const std::vector<FileItem>& filesArray() const { return m_pFilesArray; }

    void displayCandidates(const std::map<int, SSaveFile>& mFiles);
    void storeCandidates(std::map<int, SSaveFile>& mFiles) const;
    void dontSaveCandidates(std::map<int, SSaveFile>& mFiles) const;

    void saveClick() override;
    void dontSaveClick() override;
    void tableViewSelectionDidChange() override;

protected:
    STexts texts() const override;
    void addColumns(wxDataViewListCtrl& table) override;

private:
    // The copy of the request the sheet answers; null for none.
    std::map<int, SSaveFile>* CurrentFiles();
    void Answer(bool bSave);

    std::vector<FileItem> m_pFilesArray;
    SShowCloseNormalProjectDialog m_ProjCloseInfo;
    SShowDeleteProjectDialog2 m_ProjDelInfo;
    SShowDeleteFolderReferenceDialog m_FoldRefDelInfo;
    int m_eSaveType = ESF_CloseProject;
    bool m_bShowCancelButton = true;
    ProjectController* m_pProjectController = nullptr;
};
