#pragma once

#include "FileProjItem.h"
#include "ListSheet.h"
#include "SProjectCodeRecords.h"

#include <map>
#include <vector>

class ImageAndTextCell;
class ProjectController;
class wxDataViewItemAttr;

// The save-changes sheet of a window or of the program: modified files and
// quick files under "Files", quick projects under "Projects". The picks go
// to the core, which saves, runs save-as for each picked quick item, then
// closes the window, closes all or quits.
class SaveFilesProjectsAlert : public ListSheet
{
public:
    enum ESP_DialogType
    {
        ESP_CloseWindow = 0,
        ESP_CloseAll = 1,
        ESP_Quit = 2,
    };

    explicit SaveFilesProjectsAlert(wxWindow* pParent = nullptr) : ListSheet(pParent) {}

    // The window; null before the first request.
    virtual wxWindow* window();
    void setInterfaceId(int iInterfaceId) override;
    virtual void setProjectController(ProjectController* pProjectController);
    virtual void setAlertIntCloseInfo(const SShowCloseInterfaceDialog& record);
    virtual void setAlertCloseAllInfo(const SShowCloseAllDialog& record);
    virtual void setAlertAppCloseInfo(const SShowCloseApplicationDialog& record);

    int dialogType() const { return m_DialogType; }
    int filesCount() const { return m_iFilesCount; }
    bool showCancelButton() const { return m_bShowCancelButton; }
    const std::vector<FileProjItem>& filesArray() const { return m_pFilesArray; }

    void displayFilesCandidates(const std::map<int, SSaveFile>& mModifiedFiles,
                                const std::map<int, SSaveFile>& mQuickFiles);
    void displayProjectsCandidates(const std::map<int, SSaveProject>& mQuickProjects);
    void storeFilesCandidates(std::map<int, SSaveFile>& mFiles, bool bIsQuick) const;
    void dontSaveFilesCandidates(std::map<int, SSaveFile>& mFiles, bool bIsQuick) const;
    void storeProjectsCandidates(std::map<int, SSaveProject>& mProjects) const;
    void dontSaveProjectsCandidates(std::map<int, SSaveProject>& mProjects) const;
    // Adds every row of the type to the selection.
    void selectItemsOfType(int iItemType);

    void saveClick() override;
    void dontSaveClick() override;
    void tableViewSelectionDidChange() override;
    // A click that selected the heading's row: the selection before the
    // click, with the heading's group added.
    void tableClick(int iClickedRow);
    bool tableViewShouldSelectRow(int iRow) const;
    // The cell takes the row's image and margin; headings and the separator
    // are bold.
    void tableViewWillDisplayCell(int iRow, wxDataViewItemAttr& attr) const;

protected:
    STexts texts() const override;
    // Every file and project; the headings and the separator stay out.
    void selectAllRows() override;
    void addColumns(wxDataViewListCtrl& table) override;

private:
    void TakeRequest(int eDialogType, SShowSaveAllDialog& copy, const SShowSaveAllDialog& record);
    SShowSaveAllDialog* CurrentRequest();
    void Answer(bool bSave);
    bool IsHeaderRow(int iRow) const;

    std::vector<FileProjItem> m_pFilesArray;
    SShowCloseInterfaceDialog m_SaveCloseIntInfo;
    SShowCloseAllDialog m_SaveCloseAllInfo;
    SShowCloseApplicationDialog m_SaveCloseAppInfo;
    bool m_bShowCancelButton = true;
    int m_iFilesCount = 0;
    int m_DialogType = ESP_CloseWindow;
    ProjectController* m_pProjectController = nullptr;
    ImageAndTextCell* m_pCell = nullptr;
    // The selection as it stood after the last change, headings never in it.
    std::vector<int> m_vLastSelection;
};
