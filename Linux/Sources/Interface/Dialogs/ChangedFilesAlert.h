#pragma once

#include "ChangedFileItem.h"
#include "ListSheet.h"
#include "SProjectCodeRecords.h"

#include <map>
#include <vector>

// The sheet that offers open files changed on disk by other programs for
// reloading. The files not reloaded keep the editor's text and show as
// modified; dismissing the sheet answers so too, so that a file never
// silently differs from the disk.
class ChangedFilesAlert : public ListSheet
{
public:
    explicit ChangedFilesAlert(wxWindow* pParent = nullptr) : ListSheet(pParent) {}

    // The window; null before the first request.
    virtual wxWindow* window();
    void setInterfaceId(int iInterfaceId) override;
    virtual void setChangedAlertInfo(const SShouldUpdateFilesFromFileSystem& record);

    bool showCancelButton() const { return m_bShowCancelButton; }
    const std::vector<ChangedFileItem>& filesArray() const { return m_pFilesArray; }

    void displayCandidates(const std::map<int, SUpdateFile>& mFiles);
    void storeCandidates(std::map<int, SUpdateFile>& mFiles) const;
    void dontSaveCandidates(std::map<int, SUpdateFile>& mFiles) const;

    void saveClick() override;
    void dontSaveClick() override;
    void cancelClick() override;
    void tableViewSelectionDidChange() override;

protected:
    STexts texts() const override;
    void addColumns(wxDataViewListCtrl& table) override;

private:
    void Answer(bool bReloadSelected);

    std::vector<ChangedFileItem> m_pFilesArray;
    SShouldUpdateFilesFromFileSystem m_ChangedInfo;
    bool m_bShowCancelButton = true;
};
