/*
 * Shows modified files, quick files and quick projects in one table and turns the selected rows
 * into save flags for the project binder. Each request is copied by kind and laid out by
 * TakeRequest as m_pFilesArray, whose index is the table row; drawing, selection and answering all
 * find their item through it. Selection changes pass through a correction that keeps headings out,
 * with m_vLastSelection as the state to return to. Answer then writes the flags into the stored
 * request, closes the sheet and calls the binder member for that kind.
 */
#include "SaveFilesProjectsAlert.h"

#include "ImageAndTextCell.h"
#include "ImageByName.h"
#include "ProjectBinder.h"
#include "ProjectController.h"

#include <wx/button.h>
#include <wx/dataview.h>

#include <algorithm>

namespace
{
constexpr int kProjectsSaveAllText = 59;
constexpr int kProjectsSaveSelectedText = 60;
constexpr int kProjectsText = 27;
constexpr int kFilesText = 28;
constexpr int kSelectableMargin = 8;
constexpr int kHeadingMargin = 3;

// The table's rows as the sheet describes them: before a row is drawn the
// store hands the sheet the cell, as the row's looks depend on its kind.
class FileProjStore : public wxDataViewListStore
{
public:
    explicit FileProjStore(const SaveFilesProjectsAlert& sheet) : m_sheet(sheet) {}

    // The call also sets up the cell renderer, so it matters even for rows whose attributes stay
    // default. The result only tells the control whether there are attributes to apply.
    bool GetAttrByRow(unsigned int iRow, unsigned int, wxDataViewItemAttr& attr) const override
    {
        m_sheet.tableViewWillDisplayCell(static_cast<int>(iRow), attr);
        return !attr.IsDefault();
    }

private:
    // Held by reference, so the sheet must outlive every use of this model.
    const SaveFilesProjectsAlert& m_sheet;
};
} // namespace

wxWindow* SaveFilesProjectsAlert::window()
{
    return SheetDialog::window();
}

void SaveFilesProjectsAlert::setInterfaceId(int iInterfaceId)
{
    ListSheet::setInterfaceId(iInterfaceId);
}

void SaveFilesProjectsAlert::setProjectController(ProjectController* pProjectController)
{
    m_pProjectController = pProjectController;
}

void SaveFilesProjectsAlert::setAlertIntCloseInfo(const SShowCloseInterfaceDialog& record)
{
    TakeRequest(ESP_CloseWindow, m_SaveCloseIntInfo, record);
}

void SaveFilesProjectsAlert::setAlertCloseAllInfo(const SShowCloseAllDialog& record)
{
    TakeRequest(ESP_CloseAll, m_SaveCloseAllInfo, record);
}

void SaveFilesProjectsAlert::setAlertAppCloseInfo(const SShowCloseApplicationDialog& record)
{
    TakeRequest(ESP_Quit, m_SaveCloseAppInfo, record);
}

void SaveFilesProjectsAlert::TakeRequest(int eDialogType, SShowSaveAllDialog& copy, const SShowSaveAllDialog& record)
{
    m_DialogType = eDialogType;
    copy = record;
    // Headings and the separator are not counted. Two modified files, one quick file and one quick
    // project give 4, while the table has 7 rows: heading, three files, separator, heading,
    // project.
    m_iFilesCount = static_cast<int>(copy.modifiedFiles.size() + copy.quickFiles.size() + copy.quickProjects.size());
    sheetWindow();
    m_pFilesArray.clear();
    // Files go first: the projects step looks at whether the array already has rows to decide on a
    // separator.
    displayFilesCandidates(copy.modifiedFiles, copy.quickFiles);
    displayProjectsCandidates(copy.quickProjects);
    // One label per item in the same order, so that table row i is m_pFilesArray[i]. Sorting or
    // skipping rows here would put the save flags on the wrong files.
    std::vector<wxVector<wxVariant>> vRows;
    for (const FileProjItem& item : m_pFilesArray)
        vRows.push_back(wxVector<wxVariant>(1, wxVariant(item.label())));
    fillTable(vRows);
}

ListSheet::STexts SaveFilesProjectsAlert::texts() const
{
    return {"Save Changes", "Do you want to save the changes made to these files and projects?",
            "Your changes will be lost if you don't save them.", "&Don't Save"};
}

void SaveFilesProjectsAlert::addColumns(wxDataViewListCtrl& table)
{
    auto* pStore = new FileProjStore(*this);
    // The model has to be in place before AppendColumn, which also adds the column to the store
    // the table holds at that moment.
    table.AssociateModel(pStore);
    // A new model starts with one reference and the table takes its own; dropping ours leaves the
    // table as the owner.
    pStore->DecRef();
    table.SetFont(table.GetFont().Smaller());
    // The column owns this renderer; the pointer is kept only to set the image and margin row by
    // row.
    m_pCell = new ImageAndTextCell(wxDATAVIEW_CELL_INERT);
    table.AppendColumn(new wxDataViewColumn("IDFilesColumn", m_pCell, 0, wxCOL_WIDTH_AUTOSIZE), "string");
}

void SaveFilesProjectsAlert::selectAllRows()
{
    ListSheet::selectAllRows();
    // Rebuilt along with the selection, so that a first click on a heading has the full selection
    // to go back to. With the rows heading, three files, separator, heading, project it becomes 1,
    // 2, 3, 6.
    m_vLastSelection.clear();
    for (size_t i = 0; i < m_pFilesArray.size(); ++i)
    {
        if (m_pFilesArray[i].isSelectable())
            m_vLastSelection.push_back(static_cast<int>(i));
        else
            filesTableView()->UnselectRow(static_cast<unsigned>(i));
    }
}

void SaveFilesProjectsAlert::displayFilesCandidates(const std::map<int, SSaveFile>& mModifiedFiles,
                                                    const std::map<int, SSaveFile>& mQuickFiles)
{
    // A group without entries gets no heading either.
    if (mModifiedFiles.empty() && mQuickFiles.empty())
        return;
    const LabelTruncator truncate = labelTruncator();
    m_pFilesArray.emplace_back(FileProjItem::EFP_FilesHeader, InterfaceText(kFilesText, "Files"));
    for (const auto* pFiles : {&mModifiedFiles, &mQuickFiles})
        for (const auto& entry : *pFiles)
        {
            const SSaveFile& file = entry.second;
            // Without a project controller the image stays empty and the row shows its label
            // alone.
            wxBitmap image;
            if (m_pProjectController != nullptr)
                image = m_pProjectController->iconForPath(wxString::FromUTF8(file.sNodeName), file.bIsModified, false,
                                                          file.bIsReference, file.bIsLink, false, true);
            // The address of the map being walked tells the two kinds apart, and the type stored
            // here later leads the row back to the same map.
            const int iType = pFiles == &mModifiedFiles ? FileProjItem::EFP_ModifiedFile : FileProjItem::EFP_QuickFile;
            m_pFilesArray.emplace_back(iType, truncate(file.sNodeName), image, file.iNodeID);
        }
}

void SaveFilesProjectsAlert::displayProjectsCandidates(const std::map<int, SSaveProject>& mQuickProjects)
{
    if (mQuickProjects.empty())
        return;
    const LabelTruncator truncate = labelTruncator();
    // The separator only stands between two groups; with no files the projects heading is the
    // first row.
    if (!m_pFilesArray.empty())
        m_pFilesArray.emplace_back(FileProjItem::EFP_Separator, wxString());
    m_pFilesArray.emplace_back(FileProjItem::EFP_ProjectsHeader, InterfaceText(kProjectsText, "Projects"));
    const wxBitmap box = ImageByName("box_16.png");
    for (const auto& entry : mQuickProjects)
        m_pFilesArray.emplace_back(FileProjItem::EFP_QuickProject, truncate(entry.second.sProjectName), box,
                                   entry.second.iProjectID);
}

void SaveFilesProjectsAlert::storeFilesCandidates(std::map<int, SSaveFile>& mFiles, bool bIsQuick) const
{
    const int iType = bIsQuick ? FileProjItem::EFP_QuickFile : FileProjItem::EFP_ModifiedFile;
    for (size_t i = 0; i < m_pFilesArray.size(); ++i)
    {
        // The type is tested before the id, so a modified file, a quick file and a project that
        // share a number cannot take each other's flag. Rows of another type yield end() and are
        // skipped.
        auto it = m_pFilesArray[i].itemType() == iType ? mFiles.find(m_pFilesArray[i].itemId()) : mFiles.end();
        if (it != mFiles.end())
            it->second.bSaveFile = isRowSelected(static_cast<int>(i));
    }
}

void SaveFilesProjectsAlert::dontSaveFilesCandidates(std::map<int, SSaveFile>& mFiles, bool bIsQuick) const
{
    const int iType = bIsQuick ? FileProjItem::EFP_QuickFile : FileProjItem::EFP_ModifiedFile;
    for (const FileProjItem& item : m_pFilesArray)
    {
        auto it = item.itemType() == iType ? mFiles.find(item.itemId()) : mFiles.end();
        // The selection is not consulted: every row of this type is marked as not to be saved.
        if (it != mFiles.end())
            it->second.bSaveFile = false;
    }
}

void SaveFilesProjectsAlert::storeProjectsCandidates(std::map<int, SSaveProject>& mProjects) const
{
    for (size_t i = 0; i < m_pFilesArray.size(); ++i)
    {
        const FileProjItem& item = m_pFilesArray[i];
        auto it = item.itemType() == FileProjItem::EFP_QuickProject ? mProjects.find(item.itemId()) : mProjects.end();
        if (it != mProjects.end())
            it->second.bSaveProject = isRowSelected(static_cast<int>(i));
    }
}

void SaveFilesProjectsAlert::dontSaveProjectsCandidates(std::map<int, SSaveProject>& mProjects) const
{
    for (const FileProjItem& item : m_pFilesArray)
    {
        auto it = item.itemType() == FileProjItem::EFP_QuickProject ? mProjects.find(item.itemId()) : mProjects.end();
        if (it != mProjects.end())
            it->second.bSaveProject = false;
    }
}

void SaveFilesProjectsAlert::selectItemsOfType(int iItemType)
{
    // Starts from the present selection, so the type is added to it, not put in its place. Rows
    // already selected end up in the list twice, which setSelectedRows has to accept.
    std::vector<int> vRows = selectedRows();
    for (size_t i = 0; i < m_pFilesArray.size(); ++i)
        if (m_pFilesArray[i].itemType() == iItemType)
            vRows.push_back(static_cast<int>(i));
    setSelectedRows(vRows);
}

bool SaveFilesProjectsAlert::IsHeaderRow(int iRow) const
{
    return iRow >= 0 && iRow < static_cast<int>(m_pFilesArray.size()) && m_pFilesArray[iRow].isHeader();
}

bool SaveFilesProjectsAlert::tableViewShouldSelectRow(int iRow) const
{
    // A row outside the array counts as selectable, so it does not set off the correction in
    // tableViewSelectionDidChange.
    if (iRow < 0 || iRow >= static_cast<int>(m_pFilesArray.size()))
        return true;
    return m_pFilesArray[iRow].isSelectable();
}

void SaveFilesProjectsAlert::tableClick(int iClickedRow)
{
    if (!IsHeaderRow(iClickedRow))
        return;
    if (m_pFilesArray[iClickedRow].itemType() == FileProjItem::EFP_FilesHeader)
    {
        // The Files heading covers two item types; the second call keeps what the first one
        // selected.
        selectItemsOfType(FileProjItem::EFP_ModifiedFile);
        selectItemsOfType(FileProjItem::EFP_QuickFile);
    }
    else
        selectItemsOfType(FileProjItem::EFP_QuickProject);
}

// A plain click in the control replaces the selection, and nothing stops it
// from taking a heading or the separator: a selection that holds one goes
// back to what it was before, with the group of each heading clicked added.
void SaveFilesProjectsAlert::tableViewSelectionDidChange()
{
    const std::vector<int> vNow = selectedRows();
    const bool bUnselectable =
        std::any_of(vNow.begin(), vNow.end(), [this](int iRow) { return !tableViewShouldSelectRow(iRow); });
    if (bUnselectable)
    {
        // With rows heading, three files, separator, heading, project and row 1 selected, a plain
        // click on row 5 leaves only 5. Row 1 is restored here, tableClick(5) adds the project,
        // and the selection ends as 1 and 6.
        setSelectedRows(m_vLastSelection);
        for (int iRow : vNow)
            if (std::find(m_vLastSelection.begin(), m_vLastSelection.end(), iRow) == m_vLastSelection.end())
                tableClick(iRow);
    }
    // Read back from the table, as the steps above may have changed it. This is done before the
    // button test so that the record is kept even when there is no button.
    m_vLastSelection = selectedRows();
    if (saveAllButton() == nullptr)
        return;
    const int iSelected = static_cast<int>(m_vLastSelection.size());
    // Compared with the count of files and projects, not with the array's size, which headings
    // make larger. With 4 entries, 4 selected rows read "Save All" and 3 read "Save Selected".
    saveAllButton()->SetLabel(iSelected >= m_iFilesCount ? InterfaceText(kProjectsSaveAllText, "Save All")
                                                         : InterfaceText(kProjectsSaveSelectedText, "Save Selected"));
    saveAllButton()->Enable(iSelected > 0);
    // The two labels differ in width, so the buttons have to be laid out again.
    saveAllButton()->GetParent()->Layout();
}

void SaveFilesProjectsAlert::tableViewWillDisplayCell(int iRow, wxDataViewItemAttr& attr) const
{
    if (m_pCell == nullptr || iRow < 0 || iRow >= static_cast<int>(m_pFilesArray.size()))
        return;
    const FileProjItem& item = m_pFilesArray[iRow];
    // One renderer serves every row, so both values are set each time, even an empty image;
    // otherwise a heading would show the image of the row drawn before it.
    m_pCell->setImage(item.image());
    m_pCell->setLeftMargin(item.isSelectable() ? kSelectableMargin : kHeadingMargin);
    if (!item.isSelectable())
        attr.SetBold(true);
}

SShowSaveAllDialog* SaveFilesProjectsAlert::CurrentRequest()
{
    switch (m_DialogType)
    {
    case ESP_CloseWindow:
        return &m_SaveCloseIntInfo;
    case ESP_CloseAll:
        return &m_SaveCloseAllInfo;
    case ESP_Quit:
        return &m_SaveCloseAppInfo;
    default:
        return nullptr;
    }
}

void SaveFilesProjectsAlert::saveClick()
{
    // Saving with nothing selected would mark every entry as not to be saved, the same as Don't
    // Save, so it is ignored.
    if (selectedRowCount() > 0)
        Answer(true);
}

void SaveFilesProjectsAlert::dontSaveClick()
{
    Answer(false);
}

// The flags are written while the selection is the user's; the sheet ends
// before the core saves, runs its save panels and closes or quits.
void SaveFilesProjectsAlert::Answer(bool bSave)
{
    SShowSaveAllDialog* pRequest = CurrentRequest();
    // An answer counts only while the sheet is up and the dialog type has a stored request.
    if (pRequest == nullptr || !isUp())
        return;
    if (bSave)
    {
        storeFilesCandidates(pRequest->modifiedFiles, false);
        storeFilesCandidates(pRequest->quickFiles, true);
        storeProjectsCandidates(pRequest->quickProjects);
    }
    else
    {
        dontSaveFilesCandidates(pRequest->modifiedFiles, false);
        dontSaveFilesCandidates(pRequest->quickFiles, true);
        dontSaveProjectsCandidates(pRequest->quickProjects);
    }
    // A request that comes while the core works on this answer replaces the
    // sheet's copy, not the maps the core reads.
    SShowSaveAllDialog answer = *pRequest;
    close();
    // Without a binder the sheet has still closed, but no answer is sent.
    if (!ProjectBinder::HasInstance())
        return;
    ProjectBinder& binder = *ProjectBinder::GetThis();
    // CurrentRequest has already ruled out unknown types, so the last branch is ESP_Quit alone. A
    // new type needs a case there and a branch here.
    if (m_DialogType == ESP_CloseWindow)
        binder.OnCloseInterfaceDialogOK(answer.modifiedFiles, answer.quickFiles, answer.quickProjects);
    else if (m_DialogType == ESP_CloseAll)
        binder.OnCloseAllDialogOK(answer.modifiedFiles, answer.quickFiles, answer.quickProjects);
    else
        binder.OnCloseApplicationDialogOK(answer.modifiedFiles, answer.quickFiles, answer.quickProjects);
}
